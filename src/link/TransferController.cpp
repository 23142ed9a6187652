#include "link/TransferController.h"

#include "app/ProgramState.h"
#include "base/UserSettings.h"
#include "codeplug/ImageBackups.h"
#include "editors/ImageDiff.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/ProgramDoc.h"
#include "link/PortNames.h"
#include "link/ProcessDlg.h"
#include "link/SerialLink.h"
#include "link/WritePreviewDlg.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QAbstractButton>
#include <QCheckBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QThread>
#include <QWidget>

// The session's host on the worker thread: forwards everything to the
// controller on the user-interface thread.
class TransferController::WorkerHost : public SessionHost {
public:
    explicit WorkerHost(TransferController* controller)
        : controller_(controller)
    {
    }

    void setProgressRange(int maximum) override
    {
        post([maximum](CProcessDlg* dlg) { dlg->setProgressRange(maximum); });
    }
    void setProgress(int position) override
    {
        post([position](CProcessDlg* dlg) { dlg->setProgressPosition(position); });
    }
    void setStatusText(const QString& text) override
    {
        post([text](CProcessDlg* dlg) { dlg->setStatusText(text); });
    }
    MessageAnswer showMessage(const SessionMessage& message) override
    {
        if (controller_->closing_)
            return MessageAnswer::Cancel;
        MessageAnswer answer = MessageAnswer::Cancel;
        QMetaObject::invokeMethod(
            controller_, [&] { answer = controller_->present(message); }, Qt::BlockingQueuedConnection);
        return answer;
    }
    bool cancelRequested() override { return controller_->cancel_ || controller_->closing_; }

private:
    template <typename Update>
    void post(Update update)
    {
        TransferController* controller = controller_;
        QMetaObject::invokeMethod(
            controller,
            [controller, update] {
                if (controller->dialog_)
                    update(controller->dialog_.data());
            },
            Qt::QueuedConnection);
    }

    TransferController* controller_;
};

TransferController::TransferController(QWidget* view, CProgramDoc* document)
    : QObject(view)
    , view_(view)
    , document_(document)
    , linkFactory_(&TransferController::serialLinkForCurrentPort)
    , presenter_(&TransferController::showMessageBox)
{
    qRegisterMetaType<SessionResult>();
}

TransferController::~TransferController()
{
    if (!thread_)
        return;
    // The view goes away mid-session: stop the worker at its next cancel
    // check and answer any question it still asks with Cancel.
    closing_ = true;
    while (thread_ && !thread_->wait(10))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    delete thread_;
    delete dialog_;
}

TransferController* TransferController::start(QWidget* view, CProgramDoc* document, bool write)
{
    auto* controller = view->findChild<TransferController*>(QString(), Qt::FindDirectChildrenOnly);
    if (!controller)
        controller = new TransferController(view, document);
    controller->show(write);
    return controller;
}

void TransferController::show(bool write)
{
    if (isRunning())
        return;
    if (write && document_)
        document_->storeViews();
    // The preview comes once per window: not again when the write window
    // is already open.
    const bool alreadyWriting = dialog_ && write_;
    if (write && document_ && !alreadyWriting && !confirmWrite())
        return;
    write_ = write;
    if (dialog_) {
        showVerifyOption();
        return; // the window stays; only the direction changes
    }
    dialog_ = new CProcessDlg(view_);
    dialog_->verifyBox()->setChecked(UserSettings(programState().appName).verifyAfterWrite());
    connect(dialog_->verifyBox(), &QCheckBox::toggled, this,
            [](bool on) { UserSettings(programState().appName).setVerifyAfterWrite(on); });
    showVerifyOption();
    dialog_->setAttribute(Qt::WA_DeleteOnClose); // Cancel before Start
    const bool chinese = programState().chinese;
    dialog_->setWindowTitle(write ? SessionTexts::writeTitle(chinese) : SessionTexts::readTitle(chinese));
    connect(dialog_, &CProcessDlg::startRequested, this, &TransferController::startSession);
    connect(dialog_, &CProcessDlg::cancelRequested, this, &TransferController::onCancel);
    cancel_ = false;
    dialog_->show();
    if (view_ && view_->window()) {
        const QRect frame = view_->window()->geometry();
        dialog_->move(frame.center() - dialog_->rect().center());
    }
}

bool TransferController::confirmWrite()
{
    const ProgramState& state = programState();
    if (UserSettings(state.appName).writePreviewHidden())
        return true;
    const std::optional<ImageBackups::Entry> newest = ImageBackups::ofProgram().newest();
    RadioImage last;
    // Without a readable backup there is nothing to compare with.
    if (!newest || !DatFile::load(newest->path, &last).ok)
        return true;
    CWritePreviewDlg preview(imagediff::lines(last, document_->image(), state.chinese), newest->time, view_);
    const bool accepted = preview.exec() == QDialog::Accepted;
    if (preview.doNotShowAgain())
        UserSettings(state.appName).setWritePreviewHidden(true);
    return accepted;
}

void TransferController::showVerifyOption()
{
    if (dialog_)
        dialog_->verifyBox()->setVisible(write_);
}

SessionRequest TransferController::takeSnapshot() const
{
    const ProgramState& state = programState();
    SessionRequest request;
    request.direction = write_ ? TransferDirection::Write : TransferDirection::Read;
    request.image = document_->image();
    // The limits of the document being written (its views stored them into
    // its image), not of whichever window is active.
    request.bandLimits = decodeBandLimits(request.image);
    request.serviceMode = state.serviceMode;
    request.squelchWrite = state.squelchWrite != 0;
    request.chinese = state.chinese;
    request.verify = write_ && dialog_ && dialog_->verifyBox()->isChecked();
    return request;
}

void TransferController::startSession()
{
    if (isRunning() || !document_)
        return;
    // The view commits its open cell and encodes the grid before a write.
    if (write_)
        document_->storeViews();
    cancel_ = false;
    SessionRequest request = takeSnapshot();
    LinkFactory factory = linkFactory_;
    sessionTime_.start();
    thread_ = QThread::create([this, request = std::move(request), factory] {
        std::unique_ptr<RadioLink> link = factory();
        WorkerHost host(this);
        CodeplugSession session(*link, host, request);
        const SessionResult result = session.run();
        link.reset();
        QMetaObject::invokeMethod(
            this, [this, result] { onSessionEnded(result); }, Qt::QueuedConnection);
    });
    thread_->start();
}

void TransferController::onCancel()
{
    cancel_ = true;
}

void TransferController::onSessionEnded(const SessionResult& result)
{
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    if (closing_)
        return;

    if (result.completed() && result.image && document_) {
        // Cleared first: the views decode the new image on imageReplaced,
        // and a set flag would stamp new-document defaults over it.
        programState().newDocument = false;
        document_->replaceImage(*result.image);
    }
    if (result.completed() && result.image)
        keepBackup(*result.image);
    if (dialog_)
        dialog_->closeWindow();
    reportOutcome(result);
    emit sessionFinished(result);
}

// Every complete read is also kept in the backup folder; a failure there
// is reported (reportOutcome) but never undoes the read.
void TransferController::keepBackup(const RadioImage& image)
{
    lastBackup_ = ImageBackups::ofProgram().save(image);
}

// A completed transfer is noted in the main window's status bar; a write
// that stopped after blocks were sent warns that the radio is not usable.
void TransferController::reportOutcome(const SessionResult& result)
{
    const bool chinese = programState().chinese;
    if (result.completed()) {
        auto* window = view_ ? qobject_cast<QMainWindow*>(view_->window()) : nullptr;
        QString status = SessionTexts::completedStatus(write_, sessionTime_.elapsed() / 1000.0, chinese);
        if (result.image)
            status += QLatin1Char(' ') + (lastBackup_.ok ? backuptexts::saved(lastBackup_.path, chinese)
                                                         : backuptexts::failed(lastBackup_.error, chinese));
        if (window)
            window->statusBar()->showMessage(status);
        return;
    }
    // A write whose verify failed or stopped was complete: the verify's own
    // message said what went wrong.
    if (write_ && result.radioChanged && !result.writeComplete)
        present(SessionTexts::message(SessionMessageId::PartlyWritten, chinese));
}

MessageAnswer TransferController::present(const SessionMessage& message)
{
    if (closing_)
        return MessageAnswer::Cancel;
    QWidget* parent = dialog_ ? static_cast<QWidget*>(dialog_.data()) : view_;
    return presenter_(parent, message);
}

std::unique_ptr<RadioLink> TransferController::serialLinkForCurrentPort()
{
    const ProgramState& state = programState();
    const QMap<int, QString> devices = state.portDevices;
    const PortMap map([devices](int number) { return devices.value(number); });
    QString device = map.devicePath(state.portNumber);
    if (device.isEmpty())
        device = PortNames::nameOf(state.portNumber);
    return std::make_unique<SerialLink>(device, state.chinese);
}

MessageAnswer TransferController::showMessageBox(QWidget* parent, const SessionMessage& message)
{
    QMessageBox box(parent);
    box.setWindowTitle(message.caption.isEmpty() ? programState().applicationName : message.caption);
    box.setText(message.text);
    switch (message.buttons) {
    case MessageButtons::Ok:
        box.setIcon(message.id == SessionMessageId::Verified ? QMessageBox::Information : QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::RetryCancel:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    // The buttons speak the program's language even where Qt's own
    // translations are not installed.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(tr("OK"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(tr("Cancel"));
    if (QAbstractButton* retry = box.button(QMessageBox::Retry))
        retry->setText(tr("Retry"));
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    default:
        return MessageAnswer::Cancel;
    }
}
