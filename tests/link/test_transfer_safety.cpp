// The program's side of safe transfers: the backup of a read, the verify
// option of the progress window and the write preview.

#include "ScriptedLink.h"
#include "TestSupport.h"
#include "base/UserSettings.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageBackups.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "link/ProcessDlg.h"
#include "link/TransferController.h"
#include "link/WritePreviewDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The scripted radio's memory: the default image with layout::BandCode set to 0x01. The verify
// test puts the same byte into the document before it writes.
RadioImage radioMemory()
{
    RadioImage image = makeDefaultImage();
    image[layout::BandCode] = 0x01;
    return image;
}

// Forwards every RadioLink call to a ScriptedLink that the test owns. The controller's factory can
// then hand out a new unique_ptr for each session, while one scripted radio, with its memory and
// event log, serves several sessions in a test. The ScriptedLink must outlive every session that
// uses it.
class SharedLink : public RadioLink {
public:
    explicit SharedLink(ScriptedLink& link)
        : link_(link)
    {
    }
    bool open(const TimeoutProfile& p) override { return link_.open(p); }
    QString openError() const override { return link_.openError(); }
    void close() override { link_.close(); }
    bool write(const QByteArray& b) override { return link_.write(b); }
    bool read(int n, QByteArray* r) override { return link_.read(n, r); }
    void purge(Purge m) override { link_.purge(m); }
    void sleepMs(int ms) override { link_.sleepMs(ms); }

private:
    // Held by reference only; this adapter never owns or copies the scripted link.
    ScriptedLink& link_;
};

// Each test gets a new document, a shown main window and a temporary backup folder. State that
// SetUp writes to programState() is undone in TearDown.
class TransferSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset first, then set the name: UserSettings is keyed by appName. The two switches below
        // are written under "SafetyTest", so every test starts with verify off and the preview
        // shown, whatever an earlier test stored.
        programState().resetToDefaults();
        programState().appName = QStringLiteral("SafetyTest");
        // Backups go into this fixture's empty temporary directory. The first test relies on that
        // when it expects exactly one entry after one read.
        programState().backupFolder = backups_.filePath("backups");
        UserSettings(programState().appName).setVerifyAfterWrite(false);
        UserSettings(programState().appName).setWritePreviewHidden(false);
        document_.initNew(QString());
        // The frame takes ownership of view_, which the member initializer allocates with new. The
        // tests read status messages from this frame's status bar, even though the controller is
        // started on view_.
        frame_.setCentralWidget(view_);
        frame_.resize(700, 500);
        frame_.show();
    }
    // Restores the defaults, so the temporary backup path and the test app name do not reach later
    // tests.
    void TearDown() override { programState().resetToDefaults(); }

    // Starts a read (write false) or a write session on the document. For a write, the preview may
    // appear and be answered inside start(). When it is cancelled, the returned controller has no
    // dialog. The presenter records every message and answers Ok, so no message box ever blocks
    // and the tests can inspect what would have been shown.
    TransferController* open(bool write, ScriptedLink& link)
    {
        auto* controller = TransferController::start(view_, &document_, write);
        controller->setLinkFactory([&link] { return std::make_unique<SharedLink>(link); });
        controller->setMessagePresenter([this](QWidget*, const SessionMessage& message) {
            shown_.append(message);
            return MessageAnswer::Ok;
        });
        return controller;
    }
    // Precondition: the controller has a progress window. Clicks Start, waits up to 20 s for
    // sessionFinished, then polls for at most about 2 s until the window is gone, without failing
    // if it stays. Returns the first emitted SessionResult, or a default one when the signal never
    // came.
    SessionResult runToEnd(TransferController* controller)
    {
        // The spy must exist before the click, or an emission that happens during the click would
        // be missed.
        QSignalSpy finished(controller, &TransferController::sessionFinished);
        QTest::mouseClick(controller->dialog()->startButton(), Qt::LeftButton);
        EXPECT_TRUE(finished.wait(20000));
        for (int i = 0; i < 200 && controller->dialog(); ++i)
            QTest::qWait(10); // the window is gone before the next command
        // The first argument of the first emission of sessionFinished.
        return finished.isEmpty() ? SessionResult{} : finished.first().first().value<SessionResult>();
    }

    QTemporaryDir backups_;
    QMainWindow frame_;
    QWidget* view_ = new QWidget;
    CProgramDoc document_;
    // Messages the presenter received, in order. An empty list means no message box would have
    // interrupted the user.
    QList<SessionMessage> shown_;
};

} // namespace

TEST_F(TransferSafety, ReadIsBackedUpAndAnUnwritableFolderNeverFailsIt)
{
    ScriptedLink link(radioMemory());
    TransferController* controller = open(false, link);
    ASSERT_TRUE(runToEnd(controller).completed());
    // The folder was empty before this read, so a single entry is the backup that this read made.
    const std::vector<ImageBackups::Entry> entries = ImageBackups::ofProgram().list();
    ASSERT_EQ(entries.size(), 1u);
    RadioImage backup;
    ASSERT_TRUE(DatFile::load(entries.front().path, &backup).ok);
    EXPECT_EQ(backup, radioMemory());
    EXPECT_TRUE(frame_.statusBar()->currentMessage().contains(entries.front().path));

    // A file where the folder should be: the read still completes.
    QFile blocker(backups_.filePath("blocker"));
    // A plain file named "blocker" means "blocker/backups" cannot be created as a directory, so
    // the second read's backup save must fail.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    programState().backupFolder = backups_.filePath("blocker/backups");
    RadioImage changed = radioMemory();
    // Byte 0 differs from the first read's image. Finding it in the document proves that the
    // second read's data was taken even though its backup failed.
    changed[0] = 0x42;
    ScriptedLink second(changed);
    controller = open(false, second);
    const SessionResult result = runToEnd(controller);
    EXPECT_TRUE(result.completed());
    EXPECT_EQ(document_.image(), changed);
    // The backup failure shows only in the controller's lastBackup() and in the status bar text
    // checked next.
    EXPECT_FALSE(controller->lastBackup().ok);
    EXPECT_TRUE(frame_.statusBar()->currentMessage().contains("The read succeeded, but its backup could not be saved"))
        << frame_.statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(shown_.isEmpty()) << "no message box interrupts the user";
}

TEST_F(TransferSafety, VerifyOptionIsRememberedAndNamesAFaultyChannel)
{
    VirtualRadioOptions faulty;
    // The scripted radio is told to fault at channelOffset(7). The mismatch text below shows that
    // this address is 0x0090.
    faulty.corruptAddress = layout::channelOffset(7);
    ScriptedLink link(radioMemory(), faulty);
    TransferController* controller = open(false, link);
    QCheckBox* verify = controller->dialog()->verifyBox();
    EXPECT_TRUE(verify->isHidden()) << "a read has nothing to verify";
    controller = open(true, link);
    EXPECT_FALSE(verify->isHidden());
    EXPECT_FALSE(verify->isChecked()) << "off until the user turns it on";
    // Ticking the box stores the setting at once, before any transfer runs.
    verify->setChecked(true);
    EXPECT_TRUE(UserSettings(programState().appName).verifyAfterWrite());

    // The document gets the radio's band code, and the byte at the faulty address is set so that
    // the read-back can differ there.
    document_.image()[layout::BandCode] = 0x01;
    document_.image()[layout::channelOffset(7)] = 0x00;
    const SessionResult result = runToEnd(controller);
    EXPECT_FALSE(result.completed());
    // A failed verify is not a completed session. It is reported by field name and address, and in
    // exactly one message.
    EXPECT_EQ(result.mismatches, QStringList{"Channel 7 Rx Frequency (0x0090)"});
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_TRUE(shown_[0].text.contains("Channel 7 Rx Frequency")) << shown_[0].text.toStdString();

    // The next progress window starts with the box checked.
    ScriptedLink good(radioMemory());
    shown_.clear();
    // A radio without faults: the box starts checked because of the setting stored above, and this
    // session verifies.
    controller = open(true, good);
    ASSERT_NE(controller->dialog(), nullptr);
    EXPECT_TRUE(controller->dialog()->verifyBox()->isChecked());
    EXPECT_TRUE(runToEnd(controller).verified);
    ASSERT_EQ(shown_.size(), 1);
    EXPECT_EQ(shown_[0].id, SessionMessageId::Verified);
}

TEST_F(TransferSafety, WritePreviewListsTheChangesAndRemembersDoNotShowAgain)
{
    // A backup of the unchanged document is saved before Squelch Level is changed. The test then
    // expects the preview to list exactly that one field.
    ASSERT_TRUE(ImageBackups::ofProgram().save(document_.image()).ok);
    document_.image()[layout::features::SquelchLevel] = 9;
    ScriptedLink link(radioMemory());

    // Cancel: no progress window.
    QStringList listed;
    // Posted before open(): the preview runs a modal loop inside start(), where this queued call
    // runs and finds the preview as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<CWritePreviewDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        listed = preview->changeList()->toPlainText().split('\n');
        preview->cancelButton()->click();
    });
    TransferController* controller = open(true, link);
    // A cancelled preview means start() returns a controller with no progress window.
    EXPECT_EQ(controller->dialog(), nullptr);
    EXPECT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed.value(0).startsWith("Optional Features / Squelch Level: ")) << listed.join('\n').toStdString();

    // Write with "Do not show again": the progress window opens, and the
    // preview stays away afterwards.
    QTimer::singleShot(0, [] {
        auto* preview = qobject_cast<CWritePreviewDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        preview->doNotShowBox()->setChecked(true);
        preview->writeButton()->click();
    });
    controller = open(true, link);
    ASSERT_NE(controller->dialog(), nullptr);
    // "Do not show again" is stored as soon as Write is clicked, before any transfer.
    EXPECT_TRUE(UserSettings(programState().appName).writePreviewHidden());
    // Closes the progress window without running a transfer, then waits until the controller drops
    // its dialog.
    controller->dialog()->reject();
    QTRY_VERIFY(controller->dialog() == nullptr);
    // No timer is posted this time, so a modal preview would have nothing to dismiss it.
    controller = open(true, link); // would hang here if the preview came back
    EXPECT_NE(controller->dialog(), nullptr);
}
