#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <queue>

// Answers modal dialogs and message boxes that a test's action opens: each
// step runs once on the next modal window that appears.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;

    ModalScript()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    void then(Step step) { steps_.push(std::move(step)); }
    bool finished() const { return steps_.empty(); }
    // Texts of the message boxes the steps answered, in order.
    QStringList seenTexts;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || steps_.empty())
            return;
        last_ = modal;
        if (const QVariant text = modal->property("text"); text.isValid())
            seenTexts << text.toString();
        Step step = std::move(steps_.front());
        steps_.pop();
        step(modal);
    }

    QTimer timer_;
    QPointer<QWidget> last_;
    std::queue<Step> steps_;
};
