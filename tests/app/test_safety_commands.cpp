// File > Open Backup... and File > Compare With... on the whole program.

#include "FakePrompts.h"
#include "TestSupport.h"
#include "app/BackupListDlg.h"
#include "app/CompareDlg.h"
#include "app/ProgramApp.h"
#include "app/ProgramState.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageBackups.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "frame/MainFrame.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Starts the program with English texts and a company name. It then points the backup folder into
// the temporary folder, where the backups saved by the tests are looked for.
class SafetyCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        programState().resetToDefaults();
        for (const char* bundle : {"English.qm", "Chinese.qm"})
            QFile::copy(testsupport::binDir() + "/" + bundle, dir_.filePath(bundle));
        QFile ini(dir_.filePath("Program.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Setup]\nLanguage=English\nAppName=SafetyApp\n[English]\nCompany=Test Company\n");
        ini.close();
        auto prompts = std::make_unique<FakePrompts>();
        // The shared handles are taken before prompts is moved into the app.
        files_ = prompts->files;
        shown_ = prompts->shown;
        app_ = std::make_unique<CProgramApp>(std::move(prompts));
        CProgramApp::Startup startup;
        startup.programDir = dir_.path();
        startup.showMainWindow = false;
        ASSERT_TRUE(app_->initInstance(startup));
        programState().backupFolder = dir_.filePath("backups");
    }
    void TearDown() override
    {
        app_.reset();
        programState().resetToDefaults();
    }

    QTemporaryDir dir_;
    std::shared_ptr<QStringList> files_;
    std::shared_ptr<std::vector<FakePrompts::Shown>> shown_;
    std::unique_ptr<CProgramApp> app_;
};

} // namespace

TEST_F(SafetyCommands, CompareWithShowsTheDifferencesAsCopyableText)
{
    // The document as the grid holds it (a new document's completion).
    app_->activeDocument()->storeViews();
    // The copy differs from the document in exactly one byte, so the difference list holds one
    // line.
    RadioImage other = app_->activeDocument()->image();
    other[0x0D95] = 0x12;
    const QString path = dir_.filePath("other.dat");
    ASSERT_TRUE(DatFile::save(path, other).ok);
    files_->append(path);
    // FileCompare takes the file from the queued names and leaves the compare window open and
    // visible after routeCommand returns, found as a child of the main frame.
    ASSERT_TRUE(app_->mainFrame()->routeCommand(Cmd::FileCompare));
    auto* compare = app_->mainFrame()->findChild<CCompareDlg*>();
    ASSERT_NE(compare, nullptr);
    EXPECT_TRUE(compare->isVisible());
    EXPECT_EQ(compare->differenceList()->toPlainText(), "0x0D95: byte differs");
    // The heading names the chosen file first and the document's title second, then the count of
    // differences.
    EXPECT_EQ(compare->heading()->text(), "From \"other.dat\" to \"Channel Information\", differences: 1");
    compare->copyButton()->click();
    // Copy puts the whole text on the clipboard, heading included, and the difference lines come
    // last.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), compare->text());
    EXPECT_TRUE(compare->text().endsWith("\n0x0D95: byte differs\n"));

    // A file that is not an image: told why, no window.
    compare->close();
    files_->append(dir_.filePath("missing.dat"));
    ASSERT_TRUE(app_->mainFrame()->routeCommand(Cmd::FileCompare));
    ASSERT_FALSE(shown_->empty());
    // The message names the file that could not be read.
    EXPECT_TRUE(shown_->back().text.contains("missing.dat"));
}

TEST_F(SafetyCommands, OpenBackupListsNewestFirstAndOpensAnUntitledCopy)
{
    // The two backups are saved one minute apart, and the list shows the later one first.
    const ImageBackups backups = ImageBackups::ofProgram();
    RadioImage older = makeDefaultImage();
    RadioImage newer = makeDefaultImage();
    // Channel 1's first eight bytes are cleared and two of them set, so the newer image differs
    // from the default in that channel. Its second column reads 1, against 0 for the older default
    // image.
    newer.fill(layout::channelOffset(1), 8, 0x00);
    newer[layout::channelOffset(1) + 3] = 0x14; // channel 1: 140 MHz
    newer[layout::channelOffset(1) + 7] = 0x14;
    const QDateTime time(QDate(2026, 12, 1), QTime(9, 0, 0));
    ASSERT_TRUE(backups.save(older, time).ok);
    ASSERT_TRUE(backups.save(newer, time.addSecs(60)).ok);

    ASSERT_TRUE(app_->mainFrame()->routeCommand(Cmd::FileOpenBackup));
    auto* list = app_->mainFrame()->findChild<CBackupListDlg*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list()->topLevelItemCount(), 2);
    // The first column shows the save time given to ImageBackups::save.
    EXPECT_EQ(list->list()->topLevelItem(0)->text(0), "2026-12-01 09:01:00");
    EXPECT_EQ(list->list()->topLevelItem(0)->text(1), "1");
    EXPECT_EQ(list->list()->topLevelItem(1)->text(1), "0");
    EXPECT_TRUE(list->compareButton()->isEnabled());

    const int before = static_cast<int>(app_->documents().size());
    // Open adds one document and makes it active. Its image equals the newer backup, and it is not
    // flagged as a new document.
    list->openButton()->click();
    ASSERT_EQ(static_cast<int>(app_->documents().size()), before + 1);
    CProgramDoc* opened = app_->activeDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->image(), newer);
    EXPECT_FALSE(opened->hasFile()) << "saving asks for a file of its own";
    EXPECT_FALSE(programState().newDocument);
}
