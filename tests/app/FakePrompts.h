#pragma once

#include "app/UserPrompts.h"

#include <QStringList>
#include <deque>

// Answers the application's questions from a script and records them.
class FakePrompts : public CUserPrompts {
public:
    // One recorded message box, kept in the order the boxes were shown.
    struct Shown {
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons) override
    {
        shown->push_back({caption, text, buttons});
        // With no scripted answer left, a box that offers Ok is answered Ok, and any other box
        // gets NoButton.
        if (answers->empty())
            return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
        const auto answer = answers->front();
        answers->pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const QString&) override { return takeFile(); }
    QString saveFileName(QWidget*, const QString& suggested) override
    {
        // The suggested name is kept so a test can check what the save dialog proposed.
        suggestions->append(suggested);
        return takeFile();
    }

    // Shared with the test, which keeps the pointers after the app took
    // ownership of the prompts.
    std::shared_ptr<std::vector<Shown>> shown = std::make_shared<std::vector<Shown>>();
    std::shared_ptr<std::deque<QMessageBox::StandardButton>> answers = std::make_shared<std::deque<QMessageBox::StandardButton>>();
    std::shared_ptr<QStringList> files = std::make_shared<QStringList>();
    std::shared_ptr<QStringList> suggestions = std::make_shared<QStringList>();

private:
    // Names are used up in order; once the list is empty, every dialog gets an empty string.
    QString takeFile() { return files->isEmpty() ? QString() : files->takeFirst(); }
};
