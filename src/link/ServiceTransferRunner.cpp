/*
 * Runs one service job on a worker thread and keeps the calling thread turning events until the
 * job ends. The worker gets a fresh link from the factory and a ForwardingHost. The host drops
 * progress and status updates and never reports a cancel. Each message it gets is handed to the
 * calling thread, and the worker blocks until that message has been answered. The link factory and
 * the message presenter are function-local statics: an empty one means the default is used.
 */
#include "link/ServiceTransferRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace {

// Empty until setLinkFactory stores one; run then falls back to the serial link of the current
// port.
TransferController::LinkFactory& linkFactory()
{
    static TransferController::LinkFactory factory;
    return factory;
}

TransferController::MessagePresenter& presenter()
{
    static TransferController::MessagePresenter current;
    return current;
}

bool isSuccess(const SessionMessage& message)
{
    return message.id == SessionMessageId::ServiceReadDone || message.id == SessionMessageId::ServiceWriteDone;
}

// A presenter set for tests takes every message. Otherwise failures go through the shared box with
// their own buttons, while a read or write success gets a plain information box with only OK and
// always answers Ok.
MessageAnswer present(QWidget* parent, const SessionMessage& message)
{
    if (presenter())
        return presenter()(parent, message);
    if (!isSuccess(message))
        return TransferController::showMessageBox(parent, message);
    QMessageBox box(QMessageBox::Information, programState().applicationName, message.text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("TransferController", "OK"));
    box.exec();
    return MessageAnswer::Ok;
}

// The host on the worker thread: every message goes to the user-interface
// thread and the worker waits for the answer.
class ForwardingHost : public SessionHost {
public:
    ForwardingHost(QObject* uiContext, QPointer<QWidget> parent)
        : uiContext_(uiContext)
        , parent_(parent)
    {
    }
    void setProgressRange(int) override {}
    void setProgress(int) override {}
    void setStatusText(const QString&) override {}
    // The blocking queued call returns only after the lambda has run on the context's thread, so
    // capturing answer by reference is sound. Cancel stays the answer if the call never runs.
    MessageAnswer showMessage(const SessionMessage& message) override
    {
        MessageAnswer answer = MessageAnswer::Cancel;
        QPointer<QWidget> parent = parent_;
        QMetaObject::invokeMethod(
            uiContext_, [&] { answer = present(parent, message); }, Qt::BlockingQueuedConnection);
        return answer;
    }
    bool cancelRequested() override { return false; }

private:
    QObject* uiContext_;
    QPointer<QWidget> parent_;
};

} // namespace

namespace ServiceTransferRunner {

void run(QWidget* parent, const Job& job)
{
    // Created on the calling thread, so the host's queued calls run there; run waits for the
    // thread, so this outlives every use.
    QObject uiContext;
    const TransferController::LinkFactory factory =
        linkFactory() ? linkFactory() : TransferController::LinkFactory(&TransferController::serialLinkForCurrentPort);
    QPointer<QWidget> guardedParent(parent);
    QThread* thread = QThread::create([&] {
        std::unique_ptr<RadioLink> link = factory();
        ForwardingHost host(&uiContext, guardedParent);
        job(*link, host);
    });
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // Repaint, and answer the worker's messages; clicks and keys wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop quits on finished, but wait makes sure the thread has fully returned before it is
    // deleted.
    thread->wait();
    delete thread;
}

void setLinkFactory(TransferController::LinkFactory factory)
{
    linkFactory() = std::move(factory);
}

void setMessagePresenter(TransferController::MessagePresenter presenter_)
{
    presenter() = std::move(presenter_);
}

} // namespace ServiceTransferRunner
