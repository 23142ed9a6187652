// The progress window and the runner of Program > Read / Write against a
// scripted radio, and the Port Setting dialog.

#include "ScriptedLink.h"
#include "TestSupport.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "link/PortSettingDlg.h"
#include "link/ProcessDlg.h"
#include "link/TransferController.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Same layout as the other tests' images: a pattern with (i * 31 + 7), band code byte 1 at 0x0FD1,
// and six 0xFF bytes from 0x0FE2.
RadioImage radioMemory()
{
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 31 + 7) & 0xFF);
    image[0x0FD1] = 0x01;
    image.fill(0x0FE2, 6, 0xFF);
    return image;
}

// Lets the worker thread use a link the test keeps.
class BorrowedLink : public RadioLink {
public:
    // Forwards each call to the test's ScriptedLink, which the test must keep alive until the
    // transfer ends, so the test can inspect the link afterwards.
    explicit BorrowedLink(ScriptedLink& link, std::function<void()> onRead = {})
        : link_(link)
        , onRead_(std::move(onRead))
    {
    }
    bool open(const TimeoutProfile& p) override { return link_.open(p); }
    QString openError() const override { return link_.openError(); }
    void close() override { link_.close(); }
    bool write(const QByteArray& b) override { return link_.write(b); }
    bool read(int n, QByteArray* r) override
    {
        // The hook runs on the thread that calls read before each read, which lets a test act
        // between two reads of the worker.
        if (onRead_)
            onRead_();
        return link_.read(n, r);
    }
    void purge(Purge m) override { link_.purge(m); }
    void sleepMs(int ms) override { link_.sleepMs(ms); }

private:
    ScriptedLink& link_;
    std::function<void()> onRead_;
};

class TransferGui : public ::testing::Test {
protected:
    void SetUp() override
    {
        // programState is shared by the whole process, so each test starts and ends from defaults.
        programState().resetToDefaults();
        // Reads leave their backups here, not where a later write would
        // find them and preview itself.
        programState().backupFolder = backups_.path();
        document_.initNew(QString());
        original_ = document_.image();
        view_.resize(600, 400);
        view_.show();
    }
    void TearDown() override { programState().resetToDefaults(); }

    TransferController* open(bool write, ScriptedLink& link, std::function<void()> onRead = {})
    {
        auto* controller = TransferController::start(&view_, &document_, write);
        // Each link the controller creates wraps the same ScriptedLink, and the lambda captures it
        // by reference.
        controller->setLinkFactory([&link, onRead] { return std::make_unique<BorrowedLink>(link, onRead); });
        // Records every message and answers from answers_ in order, falling back to Cancel once
        // the list is empty.
        controller->setMessagePresenter([this](QWidget*, const SessionMessage& message) {
            EXPECT_EQ(QThread::currentThread(), qApp->thread()) << "message boxes belong to the user-interface thread";
            shown_.append(message);
            return answers_.isEmpty() ? MessageAnswer::Cancel : answers_.takeFirst();
        });
        return controller;
    }

    SessionResult runToEnd(TransferController* controller)
    {
        QSignalSpy finished(controller, &TransferController::sessionFinished);
        QTest::mouseClick(controller->dialog()->startButton(), Qt::LeftButton);
        EXPECT_TRUE(finished.wait(20000));
        // Returns a default SessionResult if sessionFinished never arrives within 20 seconds.
        return finished.isEmpty() ? SessionResult{} : finished.first().first().value<SessionResult>();
    }

    QTemporaryDir backups_;
    QWidget view_;
    CProgramDoc document_;
    RadioImage original_;
    QList<SessionMessage> shown_;
    QList<MessageAnswer> answers_;
};

} // namespace

TEST_F(TransferGui, ProgressWindowStartsAsTheCommandLeavesIt)
{
    ScriptedLink link(radioMemory());
    auto* controller = open(false, link);
    CProcessDlg* dlg = controller->dialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    EXPECT_EQ(dlg->windowTitle(), "Read Data");
    EXPECT_EQ(dlg->startButton()->text(), "Start");
    EXPECT_EQ(dlg->cancelButton()->text(), "Cancel");
    EXPECT_EQ(dlg->statusLabel()->text(), "Not start yet");
    EXPECT_EQ(dlg->progressBar()->maximum(), 191);
    EXPECT_EQ(dlg->progressBar()->value(), 0);
    bool hasProgressLabel = false;
    for (QLabel* label : dlg->findChildren<QLabel*>())
        hasProgressLabel = hasProgressLabel || label->text() == QString::fromUtf8("Progress：");
    EXPECT_TRUE(hasProgressLabel);

    // The Write command on the open window changes only the direction.
    EXPECT_EQ(TransferController::start(&view_, &document_, true), controller);
    EXPECT_EQ(controller->dialog(), dlg);
    EXPECT_EQ(dlg->windowTitle(), "Read Data");
}

TEST_F(TransferGui, CompletedReadReplacesTheDocumentImageOnce)
{
    const RadioImage memory = radioMemory();
    ScriptedLink link(memory);
    programState().newDocument = true;
    QSignalSpy replaced(&document_, &CProgramDoc::imageReplaced);
    bool flagAtReplace = true;
    // Takes the flag's value at the moment imageReplaced fires, to prove the flag is cleared
    // before that.
    QObject::connect(&document_, &CProgramDoc::imageReplaced, [&] { flagAtReplace = programState().newDocument; });
    auto* controller = open(false, link);
    QPointer<CProcessDlg> dlg = controller->dialog();

    const SessionResult result = runToEnd(controller);

    EXPECT_TRUE(result.completed());
    EXPECT_EQ(document_.image(), memory);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_FALSE(flagAtReplace) << "the new-document flag is cleared before the views decode";
    EXPECT_FALSE(programState().newDocument);
    EXPECT_TRUE(shown_.isEmpty());
    // The progress window deletes itself after a completed read; QPointer turns null once that
    // happens.
    QTRY_VERIFY(dlg.isNull());
}

TEST_F(TransferGui, FailedOrCancelledReadLeavesTheDocumentUntouched)
{
    struct Case {
        const char* name;
        int shortReply;   // read request that comes back short
        int cancelAtRead; // read call at which Cancel is pressed
    };
    // A cancelAtRead of 0 never matches, because the counter is already 1 at the first read.
    const Case cases[] = {{"short reply in row 120", 2 + 241, 0}, {"Cancel in row 40", 0, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualRadioOptions options;
        options.shortReplyBlock = c.shortReply;
        ScriptedLink link(radioMemory(), options);
        programState().newDocument = true;
        QSignalSpy replaced(&document_, &CProgramDoc::imageReplaced);
        std::atomic<int> reads{0};
        std::atomic<bool> cancelPressed{false};
        TransferController* controller = nullptr;
        // The hook blocks the worker until cancelRequested sets the atomic flag on the
        // user-interface thread. The click is queued so that it runs on that thread, not on the
        // worker.
        controller = open(false, link, [&] {
            if (++reads != c.cancelAtRead)
                return;
            // Press Cancel on the window and let the worker go on only once
            // the press went through, as a user would between two rows.
            QMetaObject::invokeMethod(controller->dialog()->cancelButton(), "click", Qt::QueuedConnection);
            while (!cancelPressed)
                QThread::msleep(1);
        });
        QObject::connect(controller->dialog(), &CProcessDlg::cancelRequested, [&] { cancelPressed = true; });
        const SessionResult result = runToEnd(controller);

        EXPECT_FALSE(result.completed());
        EXPECT_EQ(document_.image(), original_) << "not one byte of a partial read may reach the document";
        EXPECT_EQ(replaced.count(), 0);
        EXPECT_FALSE(document_.isModified());
        EXPECT_TRUE(programState().newDocument);
        // A short reply shows one failure message, while a Cancel the user pressed shows none.
        EXPECT_EQ(shown_.size(), c.shortReply ? 1 : 0);
        EXPECT_FALSE(link.isOpen);
        shown_.clear();
        QTRY_VERIFY(controller->dialog() == nullptr);
    }
}

// A write that stops once blocks went out says the radio is left partly
// written; one that stops before any block does not.
TEST_F(TransferGui, WriteThatStopsMidwayWarnsThatTheRadioIsPartlyWritten)
{
    struct Case {
        const char* name;
        int noAck;        // block request that gets no acknowledge
        std::uint8_t bandCode; // the document's; the radio's is 1
        QList<SessionMessageId> expected;
    };
    const Case cases[] = {
        {"no acknowledge in row 50", 1 + 100, 0x01, {SessionMessageId::ProgramInterrupt, SessionMessageId::PartlyWritten}},
        {"band code refused before any block", 0, 0x02, {SessionMessageId::BandNotMatch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualRadioOptions options;
        options.noAckAfterBlock = c.noAck;
        ScriptedLink link(radioMemory(), options);
        // Band code 0x02 differs from the radio's 1, so the write is refused before any block goes
        // out.
        document_.image()[0x0FD1] = c.bandCode;
        TransferController* controller = open(true, link);
        const SessionResult result = runToEnd(controller);
        EXPECT_FALSE(result.completed());
        QList<SessionMessageId> ids;
        for (const SessionMessage& message : shown_)
            ids << message.id;
        EXPECT_EQ(ids, c.expected);
        shown_.clear();
        QTRY_VERIFY(controller->dialog() == nullptr);
    }
}

// The band-range check of a write uses the limits of the document written,
// not those of the active window (held in the process-wide state).
TEST_F(TransferGui, WriteChecksTheBandsOfTheDocumentItWrites)
{
    VirtualRadioOptions options;
    options.band = {400, 470};
    ScriptedLink link(radioMemory(), options);
    document_.image()[0x0FD1] = 0x01;
    // The document's limits must pass against the radio's band. The process-wide limits, with a
    // higher upper value, must not be the ones checked.
    encodeBandLimits(document_.image(), BandLimits{13600000, 17400000, 40000000, 47000000});
    programState().bandLimits = BandLimits{13600000, 17400000, 40000000, 48000000};

    const SessionResult result = runToEnd(open(true, link));
    EXPECT_TRUE(result.completed()) << result.failureText.toStdString();
    EXPECT_TRUE(shown_.isEmpty()) << shown_.value(0).text.toStdString();
}

// A completed transfer is noted in the main window's status bar.
TEST(TransferStatus, CompletedReadIsNotedInTheStatusBar)
{
    programState().resetToDefaults();
    QMainWindow window;
    auto* view = new QWidget;
    window.setCentralWidget(view);
    window.show();
    CProgramDoc document;
    document.initNew(QString());
    ScriptedLink link(radioMemory());
    auto* controller = TransferController::start(view, &document, false);
    controller->setLinkFactory([&link] { return std::make_unique<BorrowedLink>(link); });
    QSignalSpy finished(controller, &TransferController::sessionFinished);
    QTest::mouseClick(controller->dialog()->startButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(20000));
    const QString status = window.statusBar()->currentMessage();
    EXPECT_TRUE(status.startsWith("Read completed in ")) << status.toStdString();
    // The time, then where the read's backup went.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Read completed in [0-9]+\\.[0-9] s\\. Backup of the read saved as "))
                    .match(status)
                    .hasMatch())
        << status.toStdString();
    // Resets the process-wide state, because this test has no fixture to do it.
    programState().resetToDefaults();
}

TEST_F(TransferGui, CancelBeforeStartClosesTheWindowWithoutTouchingThePort)
{
    ScriptedLink link(radioMemory());
    auto* controller = open(false, link);
    QPointer<CProcessDlg> dlg = controller->dialog();
    QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(dlg.isNull());
    // The port must never be opened: the link's event log stays empty.
    EXPECT_TRUE(link.eventLog().isEmpty());
    EXPECT_FALSE(controller->isRunning());
}

TEST_F(TransferGui, WriteStoresTheViewsAndAsksItsQuestionsInOrder)
{
    RadioImage before;
    before.fill(0, RadioImage::Size, 0x00);
    before[0x0FD1] = 0x01;
    VirtualRadioOptions options;
    options.band = {400, 470};
    options.silentWakeUps = 15; // one Retry/Cancel prompt first
    ScriptedLink link(before, options);
    document_.image()[0x0FD1] = 0x01;
    int stores = 0;
    QObject::connect(&document_, &CProgramDoc::aboutToStore, [&] {
        ++stores;
        // The radio must receive this byte, which shows the views are stored into the image before
        // the write sends it.
        document_.image()[0x0100] = 0x42; // what the grid would encode
    });
    // Retry answers the communication prompt from the silent wake-ups; Ok accepts the
    // band-over-range warning that follows.
    answers_ = {MessageAnswer::Retry, MessageAnswer::Ok};
    auto* controller = open(true, link);
    EXPECT_EQ(controller->dialog()->windowTitle(), "Write Data");
    const SessionResult result = runToEnd(controller);

    EXPECT_TRUE(result.completed()) << result.failureText.toStdString();
    EXPECT_GE(stores, 1);
    ASSERT_EQ(shown_.size(), 2);
    EXPECT_EQ(shown_[0].id, SessionMessageId::CommunicationError);
    EXPECT_EQ(shown_[1].id, SessionMessageId::BandOverRange);
    EXPECT_EQ(link.radio.memory()[0x0100], 0x42);
    EXPECT_EQ(document_.image()[0x0100], 0x42);
}

TEST(PortSettingDlg, ProbesEveryPortAndChecksTheCurrentOne)
{
    // Only port 3 is mapped, to /dev/pts/9. The probe accepts that path and /dev/ttyS1, and port
    // 14 is expected to be enabled.
    const PortMap ports([](int n) { return n == 3 ? QStringLiteral("/dev/pts/9") : QString(); });
    QStringList probed;
    const auto probe = [&](const QString& device) {
        probed.append(device);
        return device == "/dev/pts/9" || device == "/dev/ttyS1";
    };
    CPortSettingDlg dlg(ports, 3, probe);
    EXPECT_EQ(dlg.windowTitle(), "Port Setting");
    // All sixteen ports are probed, then the current port a second time to decide whether it
    // starts checked.
    EXPECT_EQ(probed.size(), 17) << "sixteen ports, then the current one again";
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(dlg.portButton(n)->text(), QStringLiteral("COM%1").arg(n));
        EXPECT_EQ(dlg.portButton(n)->isEnabled(), n == 3 || n == 14) << n;
    }
    EXPECT_EQ(dlg.selectedPort(), 3);
    // Checking port 14 unchecks port 3, so selectedPort follows the last checked button.
    dlg.portButton(14)->setChecked(true);
    EXPECT_EQ(dlg.selectedPort(), 14);
    EXPECT_FALSE(dlg.portButton(3)->isChecked());
}

TEST(PortSettingDlg, CurrentPortThatDoesNotOpenLeavesNothingChecked)
{
    CPortSettingDlg dlg(PortMap(), 12, [](const QString&) { return false; });
    // A current port whose device does not open leaves no button checked, and selectedPort reports
    // 0.
    EXPECT_EQ(dlg.selectedPort(), 0);

    programState().portNumber = 5;
    int stored = -1;
    // A choice of 0 is refused: it returns false, and neither portNumber nor the store callback
    // changes.
    EXPECT_FALSE(CPortSettingDlg::applyChoice(dlg.selectedPort(), [&](int n) { stored = n; }));
    EXPECT_EQ(programState().portNumber, 5);
    EXPECT_EQ(stored, -1);
    EXPECT_TRUE(CPortSettingDlg::applyChoice(12, [&](int n) { stored = n; }));
    EXPECT_EQ(programState().portNumber, 12);
    EXPECT_EQ(stored, 12);
    programState().resetToDefaults();
}
