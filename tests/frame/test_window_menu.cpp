/*
 * Tests the main window's Window menu and titles with several program documents open. Each test
 * builds a fresh main frame on reset program state. The open helper adds one child frame per file
 * and closes the one that was active, so each new document hides the one before. The menu still
 * lists every document. listed reads the menu's document entries after firing aboutToShow, and
 * item finds a command by its text with mnemonic ampersands removed.
 */
#include "TestSupport.h"

#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/MSFlexGrid.h"
#include "view/ProgramView.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window with documents named by their files, as the program opens
// them: each new one hides the one before.
class WindowMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset before building the frame, so state changed by another test does not carry into
        // this one.
        programState().resetToDefaults();
        FrameSettings settings;
        settings.title = "Radio Title";
        settings.company = "Radio Co";
        frame = std::make_unique<CMainFrame>(settings);
        frame->resize(1000, 700);
        frame->show();
    }
    void TearDown() override
    {
        // Reset again once the frame is gone, so whatever it changed does not reach the next test.
        frame.reset();
        programState().resetToDefaults();
    }

    CChildFrame* open(const QString& path)
    {
        auto* doc = new CProgramDoc(frame.get());
        doc->setFilePath(path);
        auto* child = new CChildFrame(new CProgramView(doc));
        // Captured before adding, because the added child then becomes the active one.
        CChildFrame* previous = frame->activeChildFrame();
        frame->addChildFrame(child);
        if (previous)
            previous->close();
        return child;
    }

    // The document items of the Window menu as shown when it opens: text and
    // check mark.
    QStringList listed()
    {
        QMenu* menu = frame->windowMenu();
        // Emitted by hand so the menu fills in its document items as it does when opened, without
        // popping it up.
        emit menu->aboutToShow();
        QStringList items;
        bool afterSeparator = false;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                afterSeparator = true;
                continue;
            }
            // Only actions after a separator count as document items; the commands before it are
            // skipped. A checked "&2 second.dat" is reported as "&2 second.dat [x]".
            if (afterSeparator)
                items << action->text() + (action->isChecked() ? " [x]" : "");
        }
        return items;
    }

    QAction* item(const QString& text)
    {
        for (QAction* action : frame->windowMenu()->actions()) {
            // Menu texts may carry & mnemonics, so a text such as "&Tile" matches "Tile".
            if (action->text().remove('&') == text)
                return action;
        }
        return nullptr;
    }

    std::unique_ptr<CMainFrame> frame;
};

TEST_F(WindowMenuTest, SitsBeforeHelpAndOnlyWithADocument)
{
    EXPECT_FALSE(frame->windowMenu()->menuAction()->isVisible());
    open("/data/a.dat");
    EXPECT_TRUE(frame->windowMenu()->menuAction()->isVisible());
    const QList<QAction*> bar = frame->menuBar()->actions();
    const qsizetype at = bar.indexOf(frame->windowMenu()->menuAction());
    ASSERT_GE(at, 0);
    // The Window menu must sit directly before the last menu. value returns null past the end, so
    // a missing neighbour fails the comparison instead of crashing.
    EXPECT_EQ(bar.value(at + 1), frame->menus().last()->menuAction());
    for (const char* text : {"Cascade", "Tile", "Next"})
        EXPECT_NE(item(text), nullptr) << text;
}

// Opening hides the earlier document, but the Window menu lists both by file
// name, the active one checked, and brings the hidden one back.
TEST_F(WindowMenuTest, ListsTheDocumentsAndBringsAHiddenOneBack)
{
    CChildFrame* first = open("/data/first.dat");
    CChildFrame* second = open("/data/second.dat");
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(listed(), QStringList({"&1 first.dat", "&2 second.dat [x]"}));

    // With the list ending in the two document items, the second-to-last action is the one for
    // first.dat.
    frame->windowMenu()->actions().value(frame->windowMenu()->actions().size() - 2)->trigger();
    EXPECT_FALSE(first->isHidden());
    EXPECT_EQ(frame->activeChildFrame(), first);
    EXPECT_EQ(listed(), QStringList({"&1 first.dat [x]", "&2 second.dat"}));

    second->document()->setModified(true);
    EXPECT_EQ(listed(), QStringList({"&1 first.dat [x]", "&2 second.dat*"}));
}

TEST_F(WindowMenuTest, NextCyclesWithCtrlTabAndCtrlF6)
{
    CChildFrame* a = open("/data/a.dat");
    CChildFrame* b = open("/data/b.dat");
    CChildFrame* c = open("/data/c.dat");
    QAction* next = item("Next");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->shortcuts().contains(QKeySequence("Ctrl+Tab")));
    EXPECT_TRUE(next->shortcuts().contains(QKeySequence("Ctrl+F6")));

    // c is active after the third open, so Next wraps round to a and shows it, although opening b
    // had hidden it.
    next->trigger();
    EXPECT_EQ(frame->activeChildFrame(), a);
    EXPECT_FALSE(a->isHidden());
    next->trigger();
    EXPECT_EQ(frame->activeChildFrame(), b);
    next->trigger();
    EXPECT_EQ(frame->activeChildFrame(), c);

    // The keys themselves, pressed in the channel grid.
    frame->activateWindow();
    // Key clicks only reach the grid once the main window is active, so the test waits for that
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    c->view()->grid()->setFocus();
    // Ctrl+Tab from c wraps to a, showing the shortcut still works while the grid has focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(frame->activeChildFrame(), a);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(frame->activeChildFrame(), b);
}

TEST_F(WindowMenuTest, CascadeAndTileArrangeTheShownWindows)
{
    CChildFrame* a = open("/data/a.dat");
    CChildFrame* b = open("/data/b.dat");
    // Opening b hid a, so a is shown again to take part in tiling.
    frame->showDocumentWindow(a);
    item("Tile")->trigger();
    EXPECT_FALSE(a->isMaximized());
    EXPECT_FALSE(b->isMaximized());
    EXPECT_FALSE(a->geometry().intersects(b->geometry()));
    item("Cascade")->trigger();
    EXPECT_NE(a->pos(), b->pos());
}

// Document windows open filling the work area and carry the file name and a
// modified marker; so does the main window.
TEST_F(WindowMenuTest, TitlesNameTheFileAndMarkChanges)
{
    CChildFrame* child = open("/data/radio.dat");
    EXPECT_TRUE(child->isMaximized());
    // Qt draws the modified marker at the [*] placeholder when windowModified is set.
    EXPECT_EQ(child->windowTitle(), "radio.dat[*]");
    EXPECT_EQ(frame->windowTitle(), "Radio Title - radio.dat[*]");
    EXPECT_FALSE(frame->isWindowModified());

    child->document()->setModified(true);
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_TRUE(child->isWindowModified());

    child->document()->setFilePath("/data/renamed.dat");
    EXPECT_EQ(frame->windowTitle(), "Radio Title - renamed.dat[*]");

    CChildFrame* other = open("/data/other.dat");
    EXPECT_EQ(frame->windowTitle(), "Radio Title - other.dat[*]");
    // The main window's marker follows the active document: other.dat is unmodified, while showing
    // the modified renamed.dat again brings its title and marker back.
    EXPECT_FALSE(frame->isWindowModified());
    frame->showDocumentWindow(child);
    EXPECT_EQ(frame->windowTitle(), "Radio Title - renamed.dat[*]");
    EXPECT_TRUE(frame->isWindowModified());
    (void)other;
}

} // namespace
