#pragma once

#include "codeplug/ImageBackups.h"
#include "link/CodeplugSession.h"
#include "link/ProcessDlg.h"
#include "link/RadioLink.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

class CProgramDoc;
class QThread;
class QWidget;

// Runs Program > Read and Program > Write for one channel view: shows the
// progress window, and on Start runs the session on a worker thread so the
// window stays live. Every question of the session is still asked on the
// user-interface thread, in order, while the worker waits for the answer.
// A read changes the document only once the whole image has arrived.
class TransferController : public QObject {
    Q_OBJECT
public:
    using LinkFactory = std::function<std::unique_ptr<RadioLink>()>;
    using MessagePresenter = std::function<MessageAnswer(QWidget* parent, const SessionMessage& message)>;

    TransferController(QWidget* view, CProgramDoc* document);
    ~TransferController() override;

    // The Read / Write command of the view: the controller of that view
    // (created on first use) shows its progress window.
    static TransferController* start(QWidget* view, CProgramDoc* document, bool write);

    void show(bool write);
    bool isRunning() const { return thread_ != nullptr; }
    CProcessDlg* dialog() const { return dialog_; }

    // The link of the next session; by default the serial port of the
    // current port number.
    void setLinkFactory(LinkFactory factory) { linkFactory_ = std::move(factory); }
    // How a message box is shown; by default a QMessageBox.
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

    // The backup of the last complete read (ok false when it failed).
    const ImageBackups::Result& lastBackup() const { return lastBackup_; }

    static std::unique_ptr<RadioLink> serialLinkForCurrentPort();
    static MessageAnswer showMessageBox(QWidget* parent, const SessionMessage& message);

signals:
    void sessionFinished(const SessionResult& result);

private:
    class WorkerHost;

    void startSession();
    void onCancel();
    void onSessionEnded(const SessionResult& result);
    void reportOutcome(const SessionResult& result);
    SessionRequest takeSnapshot() const;
    MessageAnswer present(const SessionMessage& message);
    void keepBackup(const RadioImage& image);
    void showVerifyOption();
    // Program > Write first: what the write changes against the last image
    // read from a radio (WritePreviewDlg). false: the user cancelled.
    bool confirmWrite();

    QWidget* view_;
    QPointer<CProgramDoc> document_;
    QPointer<CProcessDlg> dialog_;
    bool write_ = false;
    QThread* thread_ = nullptr;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> closing_{false};
    QElapsedTimer sessionTime_;
    LinkFactory linkFactory_;
    MessagePresenter presenter_;
    ImageBackups::Result lastBackup_;
};
