/*
 * Drives a real CMainFrame through its menus, command routing, navigation bar and tree, closing of
 * documents and the window, language change, help and recent files. The MainFrameTest fixture
 * resets the global programState around each test and builds the frame over a temporary program
 * folder. It gives the frame a Recorder as its application target, so commands the frame does not
 * handle itself can be checked in order. Flows that open a message box or dialog and wait on it
 * are answered by a ModalScript set up before the call. Help tests first write a small index
 * bundle into the program folder.
 */
#include "TestSupport.h"
#include "ModalScript.h"

#include "app/CommandIds.h"
#include "app/HelpWindow.h"
#include "app/LanguageDlg.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "frame/MdiClientWnd.h"
#include "frame/NavigationBar.h"
#include "view/ProgramView.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects the visible actions' texts, with separators as - and & mnemonics removed, so
// expectations list menus as a user reads them.
QStringList visibleTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text().remove(QLatin1Char('&')));
    }
    return texts;
}

// Stands in for the application command target: it records each command the frame passes on and
// reports an enabled state only for File Save.
class Recorder : public CCommandTarget {
public:
    // Claims every command it receives and keeps them in arrival order.
    bool onCommand(int id) override
    {
        commands << id;
        return true;
    }
    bool commandState(int id, bool* enabled) const override
    {
        // Any other id returns false and leaves enabled untouched.
        if (id != Cmd::FileSave)
            return false;
        *enabled = saveEnabled;
        return true;
    }
    QList<int> commands;
    bool saveEnabled = true;
};

// programState is global, so it is reset before and after each test; programDir is a fresh
// temporary folder for the frame's bundles.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        programState().resetToDefaults();
        ASSERT_TRUE(programDir.isValid());
    }
    void TearDown() override { programState().resetToDefaults(); }

    // The language flag is set before the frame is built, and assigning a new frame destroys any
    // frame made earlier in the same test.
    CMainFrame& makeFrame(bool showLanguage = true, bool chinese = false)
    {
        programState().chinese = chinese;
        FrameSettings settings;
        settings.title = "Radio Title";
        settings.company = "Radio Co";
        settings.showLanguage = showLanguage;
        settings.programDir = programDir.path() + "/";
        frame = std::make_unique<CMainFrame>(settings);
        // Commands the frame does not handle itself reach the Recorder.
        frame->setApplicationTarget(&app);
        frame->resize(1000, 700);
        return *frame;
    }

    CChildFrame* addDocument()
    {
        // The document is parented to the frame, and the child frame is built around its view.
        auto* doc = new CProgramDoc(frame.get());
        auto* child = new CChildFrame(new CProgramView(doc));
        frame->addChildFrame(child);
        return child;
    }

    // Writes folder/index.txt under the program folder; each index line pairs a topic number, or
    // contents, with a page file. The file is closed when it goes out of scope.
    void writeHelpBundle(const QString& folder, const QString& index)
    {
        QDir(programDir.path()).mkpath(folder);
        QFile file(programDir.path() + "/" + folder + "/index.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(index.toUtf8());
    }

    // Members are destroyed in reverse order, so the frame goes before the Recorder it was given
    // and the temporary folder goes last.
    QTemporaryDir programDir;
    Recorder app;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameTest, MenusAfterStartUpWithAndWithoutADocument)
{
    CMainFrame& f = makeFrame();
    EXPECT_EQ(f.windowTitle(), "Radio Title");
    // Without a document the File menu shows only the items that need none, and the Edit menu is
    // hidden entirely.
    EXPECT_EQ(visibleTexts(f.menu(0)), QStringList({"New", "Open...", "Open Backup...", "-", "Print Setup...", "-", "Exit"}));
    EXPECT_FALSE(f.menu(1)->menuAction()->isVisible());
    EXPECT_EQ(visibleTexts(f.menu(5)), QStringList({"About ..."}));

    addDocument();
    // A document brings the document items into File and makes the Edit, Read/Write and view menus
    // show their items.
    EXPECT_EQ(visibleTexts(f.menu(0)), QStringList({"New", "Open...", "Open Backup...", "Close", "Save", "Save As...",
                                                    "Compare With...", "-", "Import Channels...", "Export Channels...", "-",
                                                    "Print...", "Print Preview", "Print Setup...", "-", "Exit"}));
    EXPECT_TRUE(f.menu(1)->menuAction()->isVisible());
    EXPECT_EQ(visibleTexts(f.menu(1)), QStringList({"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Delete Channels", "-",
                                                    "Insert Empty Row", "Remove Row", "Move Up", "Move Down",
                                                    "Sort by Rx Frequency", "Sort by Name", "-",
                                                    "Channel Information", "-", "Optional Features", "-", "DTMF",
                                                    "Software Info", "Stun", "MSK", "2-Tone"}));
    EXPECT_EQ(visibleTexts(f.menu(2)), QStringList({"Read", "Write"}));
    EXPECT_EQ(visibleTexts(f.menu(4)), QStringList({"Toolbar", "Status Bar", "-", "Control Bar"}));
    EXPECT_EQ(visibleTexts(f.menu(5)), QStringList({"Help Topics", "-", "About ..."}));
    EXPECT_EQ(f.menuAction(Cmd::Read)->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(f.menuAction(Cmd::Write)->shortcut(), QKeySequence("Ctrl+W"));
    EXPECT_EQ(f.menuAction(Cmd::ControlBar)->shortcut(), QKeySequence("Ctrl+B"));
    // Key Assignment has no menu item; the tree's Key Assignment item reaches it.
    EXPECT_EQ(f.menuAction(Cmd::KeyAssignment), nullptr);
    EXPECT_EQ(f.readyPane()->text(), "Ready");
}

TEST_F(MainFrameTest, ShowLangDecidesTheLanguageItem)
{
    // Without showLanguage the Language action is not created at all, rather than merely hidden.
    makeFrame(false);
    addDocument();
    EXPECT_EQ(visibleTexts(frame->menu(3)), QStringList({"Com Setup"}));
    EXPECT_EQ(frame->menuAction(Cmd::Language), nullptr);

    // A second makeFrame replaces the first frame, and the document is added to the new one.
    makeFrame(true);
    addDocument();
    EXPECT_EQ(visibleTexts(frame->menu(3)), QStringList({"Com Setup", "Language"}));
}

TEST_F(MainFrameTest, ServiceModeAddsItsItemsOnceInTheRunningLanguage)
{
    makeFrame(true, true);
    addDocument();
    // Calling this twice still adds each item once, and in Chinese because the frame runs in
    // Chinese.
    frame->addServiceMenuItems();
    frame->addServiceMenuItems();
    const QStringList edit = visibleTexts(frame->menu(1));
    EXPECT_EQ(edit.mid(edit.size() - 2), QStringList({"静噪微调", "参数调节"}));
    EXPECT_EQ(edit.count("静噪微调"), 1);
    bool handled = false; // stands in for the dialog, which would wait for the user
    // A registered handler takes the command in place of the application target.
    frame->setCommandHandler(Cmd::SqlTuning, [&] { handled = true; });
    frame->menuAction(Cmd::SqlTuning)->trigger();
    EXPECT_TRUE(handled);
    EXPECT_EQ(app.commands, QList<int>()); // a frame command: not passed on
}

TEST_F(MainFrameTest, CommandsReachHandlersThenTheApplication)
{
    makeFrame();
    addDocument();
    QList<int> handled;
    frame->setCommandHandler(Cmd::OptionalFeatures, [&] { handled << Cmd::OptionalFeatures; });
    frame->menuAction(Cmd::OptionalFeatures)->trigger();
    // A handler goes before the dialog registered for the command.
    frame->setCommandHandler(Cmd::Msk, [&] { handled << Cmd::Msk; });
    frame->menuAction(Cmd::Msk)->trigger();
    // File New and About have no handler here, so they reach the Recorder, in order.
    frame->menuAction(Cmd::FileNew)->trigger();
    frame->menuAction(Cmd::AppAbout)->trigger();
    EXPECT_EQ(handled, QList<int>({Cmd::OptionalFeatures, Cmd::Msk}));
    EXPECT_EQ(app.commands, QList<int>({Cmd::FileNew, Cmd::AppAbout}));

    // Greyed only while the menu is open: the shortcut works again after.
    app.saveEnabled = false;
    QMenu* file = frame->menu(0);
    // Emitting aboutToShow runs the frame's enable check without a real popup.
    emit file->aboutToShow();
    EXPECT_FALSE(frame->menuAction(Cmd::FileSave)->isEnabled());
    EXPECT_TRUE(frame->menuAction(Cmd::FileNew)->isEnabled());
    emit file->aboutToHide();
    EXPECT_TRUE(frame->menuAction(Cmd::FileSave)->isEnabled());
}

TEST_F(MainFrameTest, ControlBarTogglesTheNavigationBarAndItsCheckMark)
{
    makeFrame();
    addDocument();
    frame->show();
    QAction* controlBar = frame->menuAction(Cmd::ControlBar);
    // The bar starts shown, so the item starts checked; each trigger flips both.
    EXPECT_TRUE(controlBar->isChecked());
    controlBar->trigger();
    EXPECT_TRUE(frame->navigationBar()->isHidden());
    EXPECT_FALSE(controlBar->isChecked());
    controlBar->trigger();
    EXPECT_FALSE(frame->navigationBar()->isHidden());
    EXPECT_TRUE(controlBar->isChecked());
    // The bar's own close button hides it and clears the check mark the same way.
    QTest::mouseClick(frame->navigationBar()->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(frame->navigationBar()->isHidden());
    EXPECT_FALSE(controlBar->isChecked());
    EXPECT_EQ(frame->navigationBar()->closeButton()->toolTip(), "Close");
}

TEST_F(MainFrameTest, ClosingTheChildHidesItAndChannelInformationShowsItAgain)
{
    makeFrame();
    CChildFrame* child = addDocument();
    CProgramDoc* doc = child->document();
    frame->show();
    child->showMaximized();
    // A child frame refuses to close: close returns false and the child is only hidden, so its
    // document stays listed and the Edit menu stays visible.
    EXPECT_FALSE(child->close());
    EXPECT_TRUE(child->isHidden());
    EXPECT_EQ(frame->documents(), QList<CProgramDoc*>({doc}));
    EXPECT_TRUE(frame->menu(1)->menuAction()->isVisible());

    // Channel Information brings back the same child at normal size rather than maximized.
    frame->menuAction(Cmd::ChannelInformation)->trigger();
    EXPECT_FALSE(child->isHidden());
    EXPECT_FALSE(child->isMaximized());
    EXPECT_EQ(child->document(), doc);
}

TEST_F(MainFrameTest, TreeClickActsOnTheItemAndSelectsTheRootAgain)
{
    makeFrame();
    CChildFrame* child = addDocument();
    frame->show();
    QList<int> handled;
    frame->setCommandHandler(Cmd::OptionalFeatures, [&] { handled << Cmd::OptionalFeatures; });
    frame->setCommandHandler(Cmd::KeyAssignment, [&] { handled << Cmd::KeyAssignment; });
    int dtmfSheets = 0;
    frame->setDtmfSheetHandler([&] { ++dtmfSheets; });

    QTreeWidget* tree = frame->navigationBar()->tree();
    QTreeWidgetItem* root = frame->navigationBar()->rootItem();
    EXPECT_EQ(root->text(0), "Radio Co");
    // Clicks the single item with this text at its center and checks that the selection has gone
    // back to the root, so clicking the same item again acts again.
    const auto click = [&](const QString& text) {
        const QList<QTreeWidgetItem*> items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items[0]).center());
        EXPECT_EQ(tree->currentItem(), root);
    };
    click("Optional Features");
    click("Optional Features");
    click("Key Assignment");
    // DTMF goes to the DTMF sheet handler, not through a command.
    click("DTMF");
    EXPECT_EQ(handled, QList<int>({Cmd::OptionalFeatures, Cmd::OptionalFeatures, Cmd::KeyAssignment}));
    EXPECT_EQ(dtmfSheets, 1);

    // Closing only hides the child, and the tree's Channel Information item shows it again.
    child->close();
    click("Channel Information");
    EXPECT_FALSE(child->isHidden());

    // Below the last item: nothing is hit, nothing happens.
    handled.clear();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(10, tree->viewport()->height() - 2));
    // Clicking the root itself triggers nothing either.
    click("Radio Co");
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_EQ(app.commands, QList<int>());
}

TEST_F(MainFrameTest, ChannelInformationWithoutADocumentShowsTheMainWindowNormally)
{
    makeFrame();
    frame->showMaximized();
    QTreeWidget* tree = frame->navigationBar()->tree();
    QTreeWidgetItem* item = tree->findItems("Channel Information", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(item, nullptr);
    // With no document to show, Channel Information restores a maximized main window to normal
    // size and keeps it visible.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrameTest, DraggingTheBarEdgeKeepsItsWidthWithinLimits)
{
    makeFrame();
    frame->show();
    CNavigationBar* bar = frame->navigationBar();
    QWidget* panel = bar->widget();
    const auto drag = [&](int toX) {
        // Presses 4 pixels inside the panel's right edge, then moves and releases at toX.
        const int stripX = panel->width() - 4;
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(stripX, 100));
        QTest::mouseMove(panel, QPoint(toX, 100));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(toX, 100));
        QApplication::processEvents();
    };
    drag(300);
    EXPECT_EQ(bar->width(), 300);
    // Dragging far left leaves the minimum width of 11.
    drag(3);
    EXPECT_EQ(bar->width(), 11);
    frame->resize(900, 700);
    QApplication::processEvents();
    // finishDrag takes the frame's current width: 800 is past half of 900, so the bar gets 450.
    bar->finishDrag(800);
    QApplication::processEvents();
    EXPECT_EQ(bar->width(), 450);
}

TEST_F(MainFrameTest, ModifiedDocumentsAreOfferedForSavingOnClose)
{
    makeFrame();
    CChildFrame* child = addDocument();
    child->document()->setFilePath("/data/my radio.dat");
    child->document()->setModified(true);
    QList<CProgramDoc*> saved;
    bool saveSucceeds = false;
    frame->setSaveDocument([&](CProgramDoc* doc) { saved << doc; return saveSucceeds; });
    frame->show();

    // Builds a step that checks the prompt is a message box titled with the company name and
    // clicks the button with the given text.
    const auto answer = [](const QString& button) {
        return [button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Radio Co");
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == button)
                    b->click();
            }
        };
    };
    {
        ModalScript script;
        // Cancel keeps the window open, and the prompt's text names the document's file.
        script.then(answer("Cancel"));
        EXPECT_FALSE(frame->close());
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(script.seenTexts.value(0).contains("my radio.dat"));
    }
    {
        ModalScript script;
        script.then(answer("Save")); // the save fails (or Save As was cancelled)
        EXPECT_FALSE(frame->close());
        EXPECT_EQ(saved.size(), 1);
    }
    {
        // With a save that succeeds the window closes, and the saver has now been called twice in
        // all.
        saveSucceeds = true;
        ModalScript script;
        script.then(answer("Save"));
        EXPECT_TRUE(frame->close());
        EXPECT_EQ(saved.size(), 2);
    }
    // Closing hid the frame, so it is shown again with the document still modified.
    frame->show();
    {
        ModalScript script;
        // Don't Save closes without calling the saver.
        script.then(answer("Don't Save"));
        EXPECT_TRUE(frame->close());
        EXPECT_EQ(saved.size(), 2);
    }
    child->document()->setModified(false);
    frame->show();
    EXPECT_TRUE(frame->close()); // nothing to ask
}

TEST_F(MainFrameTest, LanguageChangeRestartsOnlyWhenTheWindowCloses)
{
    makeFrame(true, false);
    CChildFrame* child = addDocument();
    child->document()->setModified(true);
    frame->show();
    QStringList stored;
    int restarts = 0;
    // Both callbacks are stubs, so the test sees the stored names and counts restarts without a
    // real restart.
    frame->setStoreLanguage([&](const QString& name) { stored << name; });
    frame->setRestartProgram([&] { ++restarts; return true; });
    // The dialog opens with English checked because the frame runs in English.
    const auto chooseChinese = [](QWidget* modal) {
        auto* dialog = qobject_cast<CLanguageDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->englishButton()->isChecked());
        dialog->chineseButton()->setChecked(true);
        dialog->accept();
    };
    const auto pressCancel = [](QWidget* modal) {
        for (QAbstractButton* b : qobject_cast<QMessageBox*>(modal)->buttons()) {
            if (b->text() == "Cancel")
                b->click();
        }
    };
    {
        ModalScript script;
        script.then(chooseChinese);
        // The modified document brings up the save prompt after the choice; Cancel there keeps the
        // window open, yet the choice is already stored.
        script.then(pressCancel);
        frame->menuAction(Cmd::Language)->trigger();
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(stored, QStringList({"Chinese"}));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(restarts, 0);

    child->document()->setModified(false);
    {
        ModalScript script;
        script.then(chooseChinese);
        frame->menuAction(Cmd::Language)->trigger();
    }
    // With nothing modified the frame closes and asks for exactly one restart.
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(restarts, 1);

    frame->show();
    {
        ModalScript script;
        script.then([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); }); // English again
        frame->menuAction(Cmd::Language)->trigger();
    }
    // A second name is stored although the choice matches the running language, and the window
    // stays open.
    EXPECT_EQ(stored.size(), 2);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrameTest, F1OpensTheTopicOfTheFocusedControl)
{
    // The bundle maps the topics used below to pages and names index.html as the contents page.
    writeHelpBundle("enHelp", "contents index.html\n32799 language.html\n32787 channels.html\n1030 main.html\n");
    makeFrame();
    addDocument();
    frame->show();

    CLanguageDlg dialog(0, frame.get());
    dialog.show();
    dialog.chineseButton()->setFocus();
    QApplication::setActiveWindow(&dialog);
    // F1 in the language dialog opens the dialog's topic from the English bundle.
    QTest::keyClick(dialog.chineseButton(), Qt::Key_F1);
    ASSERT_NE(frame->helpWindow(), nullptr);
    EXPECT_TRUE(frame->helpWindow()->currentPage().path().endsWith("/enHelp/language.html"));
    dialog.close();

    // F1 on a highlighted menu item: the topic of its command.
    QMenu* edit = frame->menu(1);
    edit->popup(QPoint(0, 0));
    edit->setActiveAction(frame->menuAction(Cmd::ChannelInformation));
    QTest::keyClick(edit, Qt::Key_F1);
    edit->hide();
    EXPECT_TRUE(frame->helpWindow()->currentPage().path().endsWith("/channels.html"));
    // F1 in the main window: the focused control's topic (the tree's here).
    QApplication::setActiveWindow(frame.get());
    frame->navigationBar()->tree()->setFocus();
    // routeCommand with Cmd::Help stands in for the F1 key; the bundle lists the tree's topic as
    // main.html.
    frame->routeCommand(Cmd::Help);
    EXPECT_TRUE(frame->helpWindow()->currentPage().path().endsWith("/main.html"));
    // A topic missing from the index falls back to the contents page.
    frame->showHelpTopic(4242);
    EXPECT_TRUE(frame->helpWindow()->currentPage().path().endsWith("/index.html"));
}

TEST_F(MainFrameTest, HelpIsSilentWithoutABundle)
{
    makeFrame();
    // Neither the Help Topics item nor a topic request opens a window when no bundle exists.
    frame->menuAction(Cmd::HelpTopics)->trigger();
    frame->showHelpTopic(Cmd::Language);
    EXPECT_EQ(frame->helpWindow(), nullptr);
}

TEST_F(MainFrameTest, HelpUsesTheChineseBundleInChinese)
{
    // Both bundles exist; running in Chinese, the frame reads chHelp.
    writeHelpBundle("chHelp", "contents index.html\n");
    writeHelpBundle("enHelp", "contents other.html\n");
    makeFrame(true, true);
    frame->showHelpContents();
    ASSERT_NE(frame->helpWindow(), nullptr);
    EXPECT_TRUE(frame->helpWindow()->currentPage().path().endsWith("/chHelp/index.html"));
}

TEST(MdiClientWnd, TilesWithThePictureBesideTheProgramOrTheBuiltInOne)
{
    QTemporaryDir dir;
    // With no picture in the folder, the built-in 238 by 157 picture is used.
    EXPECT_EQ(CMdiClientWnd::backgroundPicture(dir.path()).size(), QSize(238, 157));
    QImage onePixel(1, 1, QImage::Format_RGB32);
    onePixel.fill(Qt::red);
    // A one-pixel red background.bmp beside the program is tiled over the whole area, so both far
    // corners come out red.
    ASSERT_TRUE(onePixel.save(dir.path() + "/background.bmp"));
    CMdiClientWnd area(dir.path() + "/");
    area.resize(300, 200);
    const QImage shot = area.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(Qt::red));
}

} // namespace

namespace {

TEST_F(MainFrameTest, FileMenuListsTheRecentFilesAboveExit)
{
    CMainFrame& main = makeFrame();
    QStringList files{"/data/a.dat", "/data/b.dat"};
    QStringList opened;
    // The first callback supplies the recent files each time the menu opens; the second opens the
    // chosen path.
    main.setRecentFiles([&] { return files; }, [&](const QString& path) { opened << path; });

    QMenu* fileMenu = main.menu(0);
    // Unlike visibleTexts, this keeps the & mnemonics and hidden actions.
    auto texts = [&] {
        QStringList list;
        for (QAction* action : fileMenu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    emit fileMenu->aboutToShow();
    QStringList shown = texts();
    ASSERT_GE(shown.size(), 4);
    // Recent files are numbered &1, &2 and sit just above a separator and Exit.
    EXPECT_EQ(shown.mid(shown.size() - 4), (QStringList{"&1 /data/a.dat", "&2 /data/b.dat", "-", main.menuAction(Cmd::AppExit)->text()}));

    // Opening the menu again lists the files once, as they are now.
    files.removeLast();
    // The list is rebuilt, not appended to, when the menu opens again.
    emit fileMenu->aboutToShow();
    EXPECT_EQ(texts().count("&1 /data/a.dat"), 1);
    EXPECT_FALSE(texts().contains("&2 /data/b.dat"));

    // Triggering an entry passes its path to the open callback.
    for (QAction* action : fileMenu->actions())
        if (action->text() == "&1 /data/a.dat")
            action->trigger();
    EXPECT_EQ(opened, QStringList{"/data/a.dat"});
}

} // namespace
