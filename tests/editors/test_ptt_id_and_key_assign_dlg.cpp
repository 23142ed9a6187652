// The DTMF PTT ID and Key Assignment dialogs as the user meets them: key
// filters, Enter and Esc, radio buttons, F1 ids, OK and Cancel.
#include "TestSupport.h"

#include "app/CommandIds.h"
#include "app/HelpContext.h"
#include "app/HelpWindow.h"
#include "app/ProgramState.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "editors/DtmfPttIdDlg.h"
#include "editors/KeyAssignDlg.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/ProgramView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Program state is global, so it is reset before and after each test; otherwise a language flag
// set by one test would reach the next.
class FeatureDialogTest : public ::testing::Test {
protected:
    void SetUp() override { programState().resetToDefaults(); }
    void TearDown() override { programState().resetToDefaults(); }
};

// Runs `step` on the next modal dialog.
void onNextModal(std::function<void(QDialog*)> step)
{
    // A dialog's exec() blocks the test, so the step has to run from inside the dialog's own event
    // loop; the parentless timer polls every 5 ms until a modal dialog is active.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        // Stopping the timer and scheduling its deletion before calling step makes the step run
        // only once; deleteLater frees the timer when control returns to the event loop.
        timer->stop();
        timer->deleteLater();
        step(modal);
    });
    timer->start();
}

// Builds a main frame holding a new document in a child view, so frame commands have an active
// document to work on.
struct FrameWithDocument {
    // programDir: where the help pages are (none by default).
    explicit FrameWithDocument(const QString& programDir = {})
    {
        FrameSettings settings;
        // An empty argument falls back to the empty temporary directory, which holds no help
        // pages.
        settings.programDir = programDir.isEmpty() ? dir.path() + "/" : programDir;
        frame = std::make_unique<CMainFrame>(settings);
        document = new CProgramDoc(frame.get());
        document->initNew("radio");
        frame->addChildFrame(new CChildFrame(new CProgramView(document)));
    }
    // dir is declared before frame, so it is built first and destroyed after the frame that was
    // given its path.
    QTemporaryDir dir;
    std::unique_ptr<CMainFrame> frame;
    CProgramDoc* document = nullptr;
};

} // namespace

// The filter keeps 0-9, A-D, * and #, upper-cases letters and stops at seven: "a1e*#x b9dc0" drops
// e, x and the space, keeps A1*#B9D, and loses the trailing c and 0.
TEST_F(FeatureDialogTest, PttIdCodesTakeDtmfCharactersInUpperCaseUpToSeven)
{
    CDtmfPttIdDlg dialog;
    dialog.load(makeDefaultImage());
    for (const char* key : {"localId", "pttIdCode"}) {
        auto* edit = dialog.findChild<QLineEdit*>(key);
        ASSERT_TRUE(edit) << key;
        QTest::keyClicks(edit, "a1e*#x b9dc0");
        EXPECT_EQ(edit->text(), "A1*#B9D") << key;
    }
    RadioImage image = makeDefaultImage();
    dialog.store(image);
    // The stored local id is the seven typed characters starting at LocalId.offset.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.data() + layout::LocalId.offset), 7), "A1*#B9D");
}

// Enter, Return and Escape are sent to the edit, to the dialog and to every push button; none may
// close it, and result() stays 0.
TEST_F(FeatureDialogTest, PttIdDialogSwallowsEnterAndEscape)
{
    CDtmfPttIdDlg dialog;
    dialog.load(makeDefaultImage());
    dialog.show();
    QApplication::processEvents();
    auto* edit = dialog.findChild<QLineEdit*>("localId");
    edit->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(edit, key);
        QTest::keyClick(&dialog, key);
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            button->setFocus();
            QTest::keyClick(button, key);
        }
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    dialog.hide();
}

// 0x41 is not a value the group combo can show, so nothing is selected, and storing with no
// selection leaves that byte exactly as read.
TEST_F(FeatureDialogTest, PttIdGroupCodeItCannotReadStaysUnselectedAndKept)
{
    CDtmfPttIdDlg dialog;
    RadioImage image = makeDefaultImage();
    image[layout::DtmfGroupCode] = 0x41;
    dialog.load(image);
    auto* group = dialog.findChild<QComboBox*>("groupCode");
    EXPECT_EQ(group->currentIndex(), -1);
    RadioImage out = image;
    dialog.store(out);
    EXPECT_EQ(out, image);
    group->setCurrentIndex(15);
    dialog.store(out);
    // Choosing index 15 stores 15 itself.
    EXPECT_EQ(out[layout::DtmfGroupCode], 15);
}

// Key assignment byte 0x00 checks the fourth button; clicking the second one stores 0x02.
TEST_F(FeatureDialogTest, KeyAssignRadioButtonsShowAndStoreTheSideKeyWithTheirHelpTopic)
{
    CKeyAssignDlg dialog;
    RadioImage image = makeDefaultImage();
    image[layout::KeyAssignment] = 0x00;
    dialog.load(image);
    ASSERT_EQ(dialog.buttons().size(), 4);
    EXPECT_TRUE(dialog.buttons()[3]->isChecked());
    EXPECT_EQ(dialog.buttons()[0]->text(), "Option Signalling Call");
    for (QRadioButton* button : dialog.buttons())
        EXPECT_EQ(helpcontext::idFor(button), Cmd::KeyAssignment);
    EXPECT_EQ(helpcontext::idFor(dialog.okButton()), 202);
    dialog.buttons()[1]->click();
    dialog.store(image);
    EXPECT_EQ(image[layout::KeyAssignment], 0x02);
}

TEST_F(FeatureDialogTest, FrameCommandsOpenTheDialogsOnTheActiveDocument)
{
    FrameWithDocument f;
    const RadioImage before = f.document->image();

    // The handler is queued before the command because routeCommand blocks until the dialog
    // closes.
    onNextModal([](QDialog* modal) {
        ASSERT_TRUE(qobject_cast<CKeyAssignDlg*>(modal));
        static_cast<CKeyAssignDlg*>(modal)->buttons()[2]->click();
        modal->reject();
    });
    // Cancel after clicking a button must leave both the image and the modified flag alone.
    EXPECT_TRUE(f.frame->routeCommand(Cmd::KeyAssignment));
    EXPECT_EQ(f.document->image(), before);
    EXPECT_FALSE(f.document->isModified());

    onNextModal([](QDialog* modal) {
        ASSERT_TRUE(qobject_cast<CDtmfPttIdDlg*>(modal));
        modal->accept();
    });
    // Running the DTMF dialog from its menu action and accepting it without edits must not mark
    // the document modified.
    f.frame->menuAction(Cmd::Dtmf)->trigger();
    EXPECT_EQ(f.document->image(), before);
    EXPECT_FALSE(f.document->isModified());

    onNextModal([](QDialog* modal) {
        static_cast<CKeyAssignDlg*>(modal)->buttons()[2]->click();
        modal->accept();
    });
    f.frame->routeCommand(Cmd::KeyAssignment);
    // Accepting after clicking the third button writes 0xFD and marks the document modified.
    EXPECT_EQ(f.document->image()[layout::KeyAssignment], 0xFD);
    EXPECT_TRUE(f.document->isModified());
}

TEST_F(FeatureDialogTest, ChineseDialogsShowChineseTexts)
{
    // The fixture's TearDown resets this flag, so later tests see English again.
    programState().chinese = true;
    CKeyAssignDlg keys;
    keys.load(makeDefaultImage());
    EXPECT_EQ(keys.windowTitle(), "侧键设定");
    EXPECT_EQ(keys.buttons()[1]->text(), "紧急呼叫");
    CDtmfPttIdDlg dtmf;
    dtmf.load(makeDefaultImage());
    EXPECT_EQ(dtmf.findChild<QComboBox*>("workStatus")->currentText(), "正常");
}

TEST_F(FeatureDialogTest, F1OnASideKeyButtonOpensTheKeyAssignmentPage)
{
    // The bin directory is used as the program directory, so the help window can find its pages.
    FrameWithDocument f(testsupport::binDir() + "/");
    QStringList pages;
    onNextModal([&](QDialog* modal) {
        auto* dialog = static_cast<CKeyAssignDlg*>(modal);
        // 1076, the first button's own id, is the Language dialog's topic.
        dialog->buttons()[0]->setFocus();
        QTest::keyClick(dialog->buttons()[0], Qt::Key_F1);
        // helpWindow() is null until a page has opened; then nothing is appended and the list
        // comparison at the end fails.
        if (f.frame->helpWindow())
            pages << f.frame->helpWindow()->currentPage().fileName();
        dialog->cancelButton()->setFocus();
        QTest::keyClick(dialog->cancelButton(), Qt::Key_F1);
        if (f.frame->helpWindow())
            pages << f.frame->helpWindow()->currentPage().fileName();
        modal->reject();
    });
    f.frame->routeCommand(Cmd::KeyAssignment);
    // F1 on the first radio button and F1 on Cancel must both land on the key assignment page.
    EXPECT_EQ(pages, QStringList({"keyassign.html", "keyassign.html"}));
}
