/*
 * Drives CProgramApp through start-up, file commands and exit inside a temporary program folder,
 * with FakePrompts answering message boxes and file dialogs. The fixture keeps shared handles to
 * the fake's shown messages, queued answers and queued file names. A test can queue answers before
 * a command and read back afterwards what was shown. Start-up reads Program.ini from the folder,
 * loads the bundle named by its Language key and makes the first document. programState() is
 * global and is reset before and after each test, so one test's flags do not carry into the next.
 */
#include "FakePrompts.h"
#include "TestSupport.h"
#include "app/ProgramApp.h"
#include "app/ProgramState.h"
#include "app/UserSettings.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content instead of stopping the test here.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, not from the calling test, so after
// a failed open the test goes on with no file written.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder of its own: Program.ini plus the built language bundles.
class ProgramAppTest : public ::testing::Test {
protected:
    // Tests call SetUp again to get a fresh app: reassigning app_ destroys the old CProgramApp.
    // The bundles are copied again, and QFile::copy leaves an existing copy in place.
    void SetUp() override
    {
        programState().resetToDefaults();
        for (const char* bundle : {"English.qm", "Chinese.qm"})
            QFile::copy(testsupport::binDir() + "/" + bundle, dir_.filePath(bundle));
        // The raw pointer and shared handles are taken before fake is moved into the app, after
        // which fake is null. The shared handles keep the lists alive after the app is gone.
        auto fake = std::make_unique<FakePrompts>();
        prompts_ = fake.get();
        shown_ = fake->shown;
        answers_ = fake->answers;
        files_ = fake->files;
        app_ = std::make_unique<CProgramApp>(std::move(fake));
    }
    void TearDown() override
    {
        app_.reset();
        programState().resetToDefaults();
    }

    void writeIni(const QByteArray& text) { writeFile(dir_.filePath("Program.ini"), text); }

    // The main window is not shown. arguments plays the part of the command line, where an entry
    // names a file to open at start-up.
    bool start(QStringList arguments = {})
    {
        CProgramApp::Startup startup;
        startup.programDir = dir_.path();
        startup.arguments = arguments;
        startup.showMainWindow = false;
        return app_->initInstance(startup);
    }

    // Gives an empty string when nothing has been shown, since back() on an empty vector must not
    // be called.
    QString lastMessage() const { return shown_->empty() ? QString() : shown_->back().text; }

    QTemporaryDir dir_;
    FakePrompts* prompts_ = nullptr;
    std::shared_ptr<std::vector<FakePrompts::Shown>> shown_;
    std::shared_ptr<std::deque<QMessageBox::StandardButton>> answers_;
    std::shared_ptr<QStringList> files_;
    std::unique_ptr<CProgramApp> app_;
};

// Settings shared by most tests: the English bundle, an application name, squelch writing set, and
// a company name. The application name is the per-user settings key and a new document's path, and
// the company name captions the message boxes.
const QByteArray EnglishIni = "[Setup]\nLanguage=English\nAppName=TestRadio\nEnableSql=1\n[English]\nCompany=Test Company\n";

TEST_F(ProgramAppTest, MissingLanguageBundleEndsStartUp)
{
    struct Case {
        QByteArray ini;
        QString expected;
    } cases[] = {
        {"[Setup]\nLanguage=French\n", "Load language DLL fail"},
        {"[Setup]\n", "Load language DLL fail"}, // no Language key: the bundle ".qm"
        {"[Setup]\nLanguage=chinese\n", "Load language DLL fail"}, // exact case only
        // Only the exact file name: no shortened "Chinese.qm" or "English.qm".
        {"[Setup]\nLanguage=Chinese_x\n", "Load language DLL fail"},
        {"[Setup]\nLanguage=English.old\n", "Load language DLL fail"},
        {"[Setup]\nLanguage=English-GB\n", "Load language DLL fail"},
    };
    // Each case starts a fresh app, and a failed start must leave no main frame.
    for (const Case& c : cases) {
        SetUp();
        writeIni(c.ini);
        EXPECT_FALSE(start()) << c.ini.constData();
        EXPECT_EQ(lastMessage(), c.expected);
        EXPECT_EQ(app_->mainFrame(), nullptr) << "no window is made";
    }

    // The Chinese setting makes the failure message appear in Chinese even though the bundle is
    // missing, so that text cannot come from the bundle.
    SetUp();
    writeIni("[Setup]\nLanguage=Chinese\n");
    QFile::remove(dir_.filePath("Chinese.qm"));
    EXPECT_FALSE(start());
    EXPECT_EQ(lastMessage(), QString::fromUtf8("加载语言链接库失败"));
}

TEST_F(ProgramAppTest, LanguageSelectsBundleAndFlag)
{
    // Blanks around the equals sign are trimmed. The company name in the [Chinese] section becomes
    // the application name, and the document gets the Chinese title.
    writeIni("[Setup]\nLanguage = Chinese\n[Chinese]\nCompany=测试公司\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(programState().chinese);
    EXPECT_EQ(app_->bundleLanguage(), "zh_CN");
    EXPECT_EQ(programState().applicationName, QString::fromUtf8("测试公司"));
    EXPECT_EQ(app_->activeDocument()->title(), QString::fromUtf8("信道信息"));
}

// Qt's own texts (standard buttons, file dialogs) follow the language when
// the system has Qt's Chinese catalogue.
TEST_F(ProgramAppTest, ChineseLoadsQtsOwnCatalogue)
{
    // The test is skipped, not failed, where Qt's catalogue is absent. After exitInstance the
    // catalogue is removed again, so Qt texts are back in English.
    const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm";
    if (!QFileInfo::exists(catalogue))
        GTEST_SKIP() << "Qt's Chinese catalogue is not installed";
    writeIni("[Setup]\nLanguage=Chinese\n");
    ASSERT_TRUE(start());
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
    app_->exitInstance();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
}

TEST_F(ProgramAppTest, TrailingCommentBlankMeansEnglish)
{
    writeIni("[Setup]\nLanguage=Chinese // choose\n");
    // "Chinese " is not "Chinese": English texts, and the bundle "Chinese .qm"
    // does not exist.
    EXPECT_FALSE(start());
    EXPECT_EQ(lastMessage(), "Load language DLL fail");
}

TEST_F(ProgramAppTest, NewDocumentSavedAtOnceHoldsTheDefaults)
{
    writeIni(EnglishIni);
    // Written under the same key as AppName in EnglishIni, so start-up reads it for the new
    // document.
    UserSettings("TestRadio").setType(0x105); // only the low byte counts
    ASSERT_TRUE(start());
    ASSERT_EQ(app_->documents().size(), 1);
    EXPECT_TRUE(programState().newDocument);
    // A new document's path is the application name, not a file in the folder, so FileSave below
    // takes its target from the queued file names.
    EXPECT_EQ(app_->activeDocument()->filePath(), "TestRadio");

    const QString path = dir_.filePath("new.dat");
    // FileSave on a new document first asks the Yes/No question, shown once and captioned with the
    // company name, then writes to the queued path.
    answers_->push_back(QMessageBox::Yes);
    files_->append(path);
    app_->onCommand(Cmd::FileSave);
    ASSERT_EQ(shown_->size(), 1u);
    EXPECT_EQ(shown_->front().text, "Whether to save the file");
    EXPECT_EQ(shown_->front().caption, "Test Company");

    const QByteArray saved = fileBytes(path);
    // A saved file holds exactly 4096 bytes. Shorter files are refused on open, as a later test
    // shows.
    ASSERT_EQ(saved.size(), 4096);
    // The defaults plus the completion a new document gets when its grid
    // is first filled (radio type from the per-user Type, band and software-information bytes).
    RadioImage expected = makeDefaultImage();
    // 5 is the low byte of the 0x105 type set before start-up.
    completeNewDocument(expected, 5);
    RadioImage actual;
    ASSERT_TRUE(DatFile::load(path, &actual).ok);
    // ASSERT_EQ inside the loop stops at the first differing offset, so one fault does not print a
    // line for every byte.
    for (int offset = 0; offset < RadioImage::Size; ++offset)
        ASSERT_EQ(actual[offset], expected[offset]) << "offset " << offset;

    // Load then save without edits gives the same bytes.
    CProgramDoc* reopened = app_->openDocument(path);
    // Opening the file just saved gives a second document, and saving it untouched must reproduce
    // every byte.
    ASSERT_NE(reopened, nullptr);
    const QString copy = dir_.filePath("copy.dat");
    ASSERT_TRUE(reopened->save(copy).ok);
    EXPECT_EQ(fileBytes(copy), saved);
}

TEST_F(ProgramAppTest, SaveQuestionAnsweredNoLeavesFileUntouched)
{
    writeIni(EnglishIni);
    const QString path = dir_.filePath("radio.dat");
    writeFile(path, QByteArray(4096, '\x11'));
    ASSERT_TRUE(start({path}));
    // No to the save question leaves the file's bytes alone. The file came from the command line,
    // so newDocument is already false and stays so.
    answers_->push_back(QMessageBox::No);
    app_->onCommand(Cmd::FileSave);
    EXPECT_EQ(fileBytes(path), QByteArray(4096, '\x11'));
    EXPECT_FALSE(programState().newDocument);
}

TEST_F(ProgramAppTest, OpeningAnOpenFileGivesAFreshSecondCopy)
{
    writeIni(EnglishIni);
    const QString path = dir_.filePath("radio.dat");
    writeFile(path, QByteArray(4096, '\x22'));
    ASSERT_TRUE(start({path}));
    CProgramDoc* first = app_->activeDocument();
    // The edit stays in memory and is never saved.
    first->image()[0] = 0x33;

    // openDocument does not reuse the open document with the same path. It reads the file again,
    // and the new copy becomes the active one.
    CProgramDoc* second = app_->openDocument(path);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->image()[0], 0x22) << "read again from the file";
    EXPECT_EQ(app_->documents().size(), 2);
    EXPECT_EQ(app_->activeDocument(), second);
}

TEST_F(ProgramAppTest, ShortFileIsRefusedAndActiveDocumentKept)
{
    writeIni(EnglishIni);
    ASSERT_TRUE(start());
    CProgramDoc* before = app_->activeDocument();
    const QString path = dir_.filePath("short.dat");
    // 100 bytes is short of the 4096 an image needs, and the message names both the file and its
    // length.
    writeFile(path, QByteArray(100, '\0'));

    EXPECT_EQ(app_->openDocument(path), nullptr);
    EXPECT_TRUE(lastMessage().contains("short.dat"));
    EXPECT_TRUE(lastMessage().contains("100"));
    EXPECT_EQ(app_->documents().size(), 1);
    EXPECT_EQ(app_->activeDocument(), before);
    EXPECT_TRUE(programState().newDocument) << "a failed open changes nothing";
}

// A file on the command line that cannot be opened is reported, and the
// program starts with a new document instead of ending.
TEST_F(ProgramAppTest, UnopenableFileOnTheCommandLineStartsWithANewDocument)
{
    const QString shortFile = dir_.filePath("short.dat");
    writeFile(shortFile, QByteArray(10, '\0'));
    // A too-short file and a missing one take the same path: a message naming the file, then a
    // single new document and a main frame.
    for (const QString& path : {shortFile, dir_.filePath("missing.dat")}) {
        SetUp();
        writeIni(EnglishIni);
        EXPECT_TRUE(start({path}));
        EXPECT_TRUE(lastMessage().contains(QFileInfo(path).fileName()));
        ASSERT_EQ(app_->documents().size(), 1);
        EXPECT_TRUE(programState().newDocument);
        EXPECT_NE(app_->mainFrame(), nullptr);
    }
}

TEST_F(ProgramAppTest, FileNewAsksBeforeDiscarding)
{
    writeIni(EnglishIni);
    ASSERT_TRUE(start());
    CProgramDoc* first = app_->activeDocument();
    // Writing a byte through image() does not mark the document modified, so FileNew shows only
    // the clearing warning.
    first->image()[0] = 0x55;

    // Unchanged: only the warning.
    answers_->push_back(QMessageBox::Cancel);
    app_->onCommand(Cmd::FileNew);
    EXPECT_EQ(lastMessage(), "All data will be Cleared!");
    EXPECT_EQ(app_->documents(), QList<CProgramDoc*>{first});

    // Changed: first the question of the exit, then the warning.
    first->setModified(true);
    shown_->clear();
    answers_->push_back(QMessageBox::Cancel);
    app_->onCommand(Cmd::FileNew);
    ASSERT_EQ(shown_->size(), 1u);
    EXPECT_TRUE(shown_->front().text.contains("has been changed")) << shown_->front().text.toStdString();
    EXPECT_EQ(shown_->front().buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(app_->documents(), QList<CProgramDoc*>{first});

    // Discard answers the change question and Ok the warning. That makes three messages with the
    // question left from before, and the replacement holds the default image, whose first byte is
    // 0xFF.
    answers_->insert(answers_->end(), {QMessageBox::Discard, QMessageBox::Ok});
    app_->onCommand(Cmd::FileNew);
    EXPECT_EQ(shown_->size(), 3u);
    EXPECT_EQ(lastMessage(), "All data will be Cleared!");
    ASSERT_EQ(app_->documents().size(), 1);
    EXPECT_EQ(app_->documents().front()->image()[0], 0xFF) << "a fresh default image";
    EXPECT_FALSE(app_->documents().front()->isModified());
}

TEST_F(ProgramAppTest, FileNewSavesAChangedDocumentWhenAsked)
{
    writeIni(EnglishIni);
    ASSERT_TRUE(start());
    CProgramDoc* first = app_->activeDocument();
    first->image()[0] = 0x55;
    first->setModified(true);
    const QString path = dir_.filePath("kept.dat");

    // Save chosen but the file dialog cancelled: nothing is dropped.
    answers_->push_back(QMessageBox::Save);
    // With no queued file name the save dialog yields nothing, and FileNew stops before replacing
    // the document.
    app_->onCommand(Cmd::FileNew);
    EXPECT_EQ(app_->documents(), QList<CProgramDoc*>{first});

    // With a queued path the save goes through, Ok answers the warning, and the saved document is
    // replaced by a new one.
    files_->append(path);
    answers_->insert(answers_->end(), {QMessageBox::Save, QMessageBox::Ok});
    app_->onCommand(Cmd::FileNew);
    EXPECT_EQ(fileBytes(path).size(), 4096);
    ASSERT_EQ(app_->documents().size(), 1);
    EXPECT_NE(app_->documents().front(), first);
}

TEST_F(ProgramAppTest, CloseHidesTheWindowAndKeepsTheDocument)
{
    writeIni(EnglishIni);
    ASSERT_TRUE(start());
    CChildFrame* child = app_->activeChild();
    // FileClose only hides the child frame, and the document stays in the app's list.
    app_->onCommand(Cmd::FileClose);
    EXPECT_TRUE(child->isHidden());
    EXPECT_EQ(app_->documents().size(), 1);
}

TEST_F(ProgramAppTest, FailedSaveSaysWhereAndWhy)
{
    writeIni(EnglishIni);
    ASSERT_TRUE(start());
    answers_->push_back(QMessageBox::Yes);
    // The folder does not exist, so the save fails, and the message names the folder and the
    // reason.
    files_->append(dir_.filePath("missing-folder/radio.dat"));
    app_->onCommand(Cmd::FileSaveAs);
    EXPECT_TRUE(lastMessage().contains("missing-folder")) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains("does not exist")) << lastMessage().toStdString();
}

TEST_F(ProgramAppTest, ExitSavesTheSquelchSwitchOnlyWhenChanged)
{
    writeIni(EnglishIni);
    ASSERT_TRUE(start());
    // exitInstance rewrites Program.ini only when squelchWrite differs from the value read at
    // start-up, so this first call leaves the bytes exactly as written.
    app_->exitInstance();
    EXPECT_EQ(fileBytes(dir_.filePath("Program.ini")), EnglishIni) << "unchanged file is not rewritten";

    // The changed switch makes the next exit write EnableSql=0.
    programState().squelchWrite = 0;
    app_->exitInstance();
    EXPECT_TRUE(fileBytes(dir_.filePath("Program.ini")).contains("EnableSql=0\n"));
}

TEST_F(ProgramAppTest, MissingSettingsFileIsCreatedEmptyAndStartUpFails)
{
    // No Program.ini was written. Start-up creates an empty one, finds no Language key and fails
    // on the bundle named ".qm".
    EXPECT_FALSE(start());
    EXPECT_TRUE(QFile::exists(dir_.filePath("Program.ini")));
    EXPECT_EQ(lastMessage(), "Load language DLL fail");
}

} // namespace
