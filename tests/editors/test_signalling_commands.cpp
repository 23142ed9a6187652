// The DTMF, MSK and 2-Tone dialogs run through the main frame's commands on
// the active document.
#include "TestSupport.h"

#include "app/CommandIds.h"
#include "app/FeatureCommands.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "editors/DtmfSheetDlg.h"
#include "editors/EntryGrid.h"
#include "editors/MskDlg.h"
#include "editors/RuleSpinBox.h"
#include "editors/SheetPage.h"
#include "editors/TwoToneDecodePage.h"
#include "editors/TwoToneSheetDlg.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/ProgramView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs `step` on the next modal dialog.
void onNextModal(std::function<void(QDialog*)> step, bool* ran)
{
    *ran = false;
    // Clearing ran before the timer starts lets a test see that a dialog really appeared;
    // otherwise a command that opened nothing would pass silently.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step, ran] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        *ran = true;
        step(modal);
    });
    timer->start();
}

// Each test gets its own frame, with a new document in a child view and the empty temporary
// directory as its program directory.
class SignallingCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        programState().resetToDefaults();
        FrameSettings settings;
        settings.programDir = dir.path() + "/";
        frame = std::make_unique<CMainFrame>(settings);
        document = new CProgramDoc(frame.get());
        document->initNew("radio");
        frame->addChildFrame(new CChildFrame(new CProgramView(document)));
    }
    void TearDown() override { programState().resetToDefaults(); }

    // Declared before frame, so the directory outlives the frame that holds its path.
    QTemporaryDir dir;
    std::unique_ptr<CMainFrame> frame;
    CProgramDoc* document = nullptr;
    bool ran = false;
};

} // namespace

// Typing into the MSK id code and cancelling stores nothing; the same typing followed by OK writes
// the first character '1' at 0x0C80 and marks the document modified.
TEST_F(SignallingCommands, MskStoresOnOkOnly)
{
    const RadioImage before = document->image();
    onNextModal([](QDialog* modal) {
        auto* dlg = qobject_cast<CMskDlg*>(modal);
        ASSERT_TRUE(dlg);
        dlg->idCode()->setText("12");
        dlg->reject();
    }, &ran);
    EXPECT_TRUE(frame->routeCommand(Cmd::Msk));
    EXPECT_TRUE(ran);
    EXPECT_EQ(document->image(), before);
    EXPECT_FALSE(document->isModified());

    onNextModal([](QDialog* modal) {
        auto* dlg = qobject_cast<CMskDlg*>(modal);
        ASSERT_TRUE(dlg);
        dlg->idCode()->setText("12");
        dlg->accept();
    }, &ran);
    frame->routeCommand(Cmd::Msk);
    EXPECT_TRUE(ran);
    EXPECT_EQ(document->image()[0x0C80], '1');
    EXPECT_TRUE(document->isModified());
}

TEST_F(SignallingCommands, TwoToneClosedAfterAnEditMarksTheDocument)
{
    // A new document's companion bytes are not yet derived from its values:
    // the first store writes them.
    onNextModal([](QDialog* modal) { modal->close(); }, &ran);
    frame->routeCommand(Cmd::TwoTone);
    EXPECT_TRUE(ran);
    EXPECT_EQ(document->image()[0x0F00], 0x00);
    EXPECT_EQ(document->image()[0x0F01], 56);
    // Clearing the flag lets the second run show that just opening and closing the dialog marks
    // nothing.
    document->setModified(false);

    onNextModal([](QDialog* modal) { modal->close(); }, &ran);
    frame->routeCommand(Cmd::TwoTone);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(document->isModified()) << "then looking changes nothing";

    // Tab 1 is the decode side; its tab index 7 is the eighth entry, which entryPage(8) numbers
    // from 1.
    onNextModal([](QDialog* modal) {
        auto* dlg = qobject_cast<CTwoToneSheetDlg*>(modal);
        ASSERT_TRUE(dlg);
        dlg->tabs()->setCurrentIndex(1);
        dlg->decodeSide()->tabs()->setCurrentIndex(7);
        dlg->decodeSide()->entryPage(8)->longToneDelay()->setValue("2.0");
        // This dialog is closed rather than accepted, yet the edit is stored: 2.0 s is written as
        // 20 at 0x0EBF.
        dlg->close();
    }, &ran);
    frame->routeCommand(Cmd::TwoTone);
    EXPECT_TRUE(ran);
    EXPECT_EQ(document->image()[0x0EBF], 20);
    EXPECT_TRUE(document->isModified());
}

// Typing "123" into cell (1,1) on the third tab and closing puts the third character '3' at
// 0x0D02.
TEST_F(SignallingCommands, DtmfTabDialogOpensOnTheActiveDocument)
{
    onNextModal([](QDialog* modal) {
        auto* dlg = qobject_cast<CDtmfSheetDlg*>(modal);
        ASSERT_TRUE(dlg);
        dlg->tabs()->setCurrentIndex(2);
        auto* page = qobject_cast<CSheetPage*>(dlg->tabs()->currentWidget());
        ASSERT_TRUE(page);
        page->findChild<CEntryGrid*>()->setText(1, 1, "123");
        dlg->close();
    }, &ran);
    featurecommands::openDtmfSheet(frame.get(), document);
    EXPECT_TRUE(ran);
    EXPECT_EQ(document->image()[0x0D02], '3');
    EXPECT_TRUE(document->isModified());

    // With a null document the call returns without opening a dialog; no modal handler is queued,
    // so a dialog opening here would block the test.
    featurecommands::openDtmfSheet(frame.get(), nullptr); // no document: nothing opens
}
