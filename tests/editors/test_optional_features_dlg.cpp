// The Optional Features dialog as the user meets it: the key filter of the
// password, the hidden line, OK and Cancel through the main frame.
#include "TestSupport.h"

#include "app/CommandIds.h"
#include "app/FeatureCommands.h"
#include "app/HelpContext.h"
#include "app/ProgramState.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "editors/OptionalFeaturesDlg.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/ProgramView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Resetting the program state on both sides keeps the language flag and other settings from
// leaking between tests.
class OptionalFeaturesDlgTest : public ::testing::Test {
protected:
    void SetUp() override { programState().resetToDefaults(); }
    void TearDown() override { programState().resetToDefaults(); }

    // Controls are found by object name, which is the field key.
    template <class T>
    T* control(QWidget* dialog, const char* key)
    {
        return dialog->findChild<T*>(QString::fromLatin1(key));
    }
};

// Runs `step` on the next modal window (also when it is the same dialog
// object as last time: the frame keeps its Optional Features dialog).
class NextModal {
public:
    // The modal dialog's exec blocks, so the step must be queued before the command that opens it.
    // The timer polls every 5 ms from the nested event loop, fires the step once, then stops and
    // deletes itself. ran_ is cleared on each call, so ran() reports only the latest step.
    void then(std::function<void(QDialog*)> step)
    {
        ran_ = false;
        auto* timer = new QTimer;
        timer->setInterval(5);
        // The lambda captures this, so the NextModal object must outlive the dialog it waits for.
        QObject::connect(timer, &QTimer::timeout, [this, timer, step] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal)
                return;
            timer->stop();
            timer->deleteLater();
            ran_ = true;
            step(modal);
        });
        timer->start();
    }
    bool ran() const { return ran_; }

private:
    bool ran_ = false;
};

// A main frame with one new document.
struct FrameWithDocument {
    // Pointing programDir at a temporary directory keeps the frame's files out of the user's
    // setup. The document is parented to the frame, and the frame is destroyed before the
    // directory.
    FrameWithDocument()
    {
        FrameSettings settings;
        settings.programDir = dir.path() + "/";
        frame = std::make_unique<CMainFrame>(settings);
        document = new CProgramDoc(frame.get());
        document->initNew("radio");
        frame->addChildFrame(new CChildFrame(new CProgramView(document)));
    }
    QTemporaryDir dir;
    std::unique_ptr<CMainFrame> frame;
    CProgramDoc* document = nullptr;
};

} // namespace

// The filter keeps digits only and stops at six, so "12a-3 4x5678" becomes "123456". Storing
// writes those six ASCII digits at PowerOnPassword, and the control's help context id is checked
// as well.
TEST_F(OptionalFeaturesDlgTest, PasswordTakesSixDigitsOnly)
{
    COptionalFeaturesDlg dialog;
    dialog.load(makeDefaultImage());
    auto* password = control<QLineEdit>(&dialog, "password");
    ASSERT_TRUE(password);
    QTest::keyClicks(password, "12a-3 4x5678");
    EXPECT_EQ(password->text(), "123456");
    RadioImage image = makeDefaultImage();
    dialog.store(image);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.data() + layout::PowerOnPassword.offset), 6), "123456");
    EXPECT_EQ(helpcontext::idFor(password), 1133);
}

TEST_F(OptionalFeaturesDlgTest, HiddenLineIsOutOfSightButLoadedAndStored)
{
    COptionalFeaturesDlg dialog;
    RadioImage image = makeDefaultImage();
    image[layout::FunctionBitsA] = 0x7D; // keypad lock checked
    image[layout::FunctionBitsB] = 0x42; // MSK-II, repeater invert checked
    dialog.load(image);
    dialog.show();
    QApplication::processEvents();
    auto* msk = control<QComboBox>(&dialog, "mskType");
    auto* keypad = control<QCheckBox>(&dialog, "keypadLock");
    auto* invert = control<QCheckBox>(&dialog, "repeaterMskInvert");
    ASSERT_TRUE(msk && keypad && invert);
    EXPECT_FALSE(msk->isVisible());
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_FALSE(dialog.rect().intersects(dialog.hiddenLine()->geometry()) && dialog.hiddenLine()->isVisible());
    EXPECT_EQ(msk->currentText(), "MSK-II");
    EXPECT_TRUE(keypad->isChecked());
    EXPECT_TRUE(invert->isChecked());
    RadioImage out = makeDefaultImage();
    dialog.store(out);
    EXPECT_EQ(out, image);
    dialog.hide();
}

// The language is taken from the program state when the dialog is built, which is why the flag is
// set before construction.
TEST_F(OptionalFeaturesDlgTest, ChineseDialogShowsChineseLabelsAndItems)
{
    programState().chinese = true;
    COptionalFeaturesDlg dialog;
    dialog.load(makeDefaultImage());
    EXPECT_EQ(dialog.windowTitle(), "可选功能");
    EXPECT_EQ(control<QComboBox>(&dialog, "backLight")->currentText(), "自动");
    EXPECT_EQ(control<QComboBox>(&dialog, "priorityChannel")->currentText(), "无");
}

// routeCommand runs the dialog modally, and each queued step acts on it. Index 5 of "tot" stores
// the byte 5, while the default shows "30". The second round shows that a cancelled choice is gone
// because the dialog reloads from the image. An OK with no change leaves the document unmodified,
// and the only byte the last OK changes is Tot.
TEST_F(OptionalFeaturesDlgTest, OkStoresChangesAndMarksTheDocumentCancelAndUnchangedOkDoNot)
{
    FrameWithDocument f;
    const RadioImage before = f.document->image();
    NextModal script;

    // Cancel after a change: nothing written.
    script.then([](QDialog* modal) {
        modal->findChild<QComboBox*>("tot")->setCurrentIndex(5);
        modal->reject();
    });
    EXPECT_TRUE(f.frame->routeCommand(Cmd::OptionalFeatures));
    EXPECT_EQ(f.document->image(), before);
    EXPECT_FALSE(f.document->isModified());

    // OK without a change: nothing written either; the dialog was refilled
    // from the image, so the cancelled choice is gone.
    QString shownTot;
    script.then([&](QDialog* modal) {
        shownTot = modal->findChild<QComboBox*>("tot")->currentText();
        modal->accept();
    });
    f.frame->routeCommand(Cmd::OptionalFeatures);
    EXPECT_EQ(shownTot, "30");
    EXPECT_FALSE(f.document->isModified());

    // OK with a change: the byte and the modified mark.
    script.then([](QDialog* modal) {
        modal->findChild<QComboBox*>("tot")->setCurrentIndex(5);
        modal->accept();
    });
    f.frame->routeCommand(Cmd::OptionalFeatures);
    EXPECT_TRUE(script.ran());
    EXPECT_EQ(f.document->image()[layout::features::Tot], 5);
    EXPECT_TRUE(f.document->isModified());
    RadioImage expected = before;
    expected[layout::features::Tot] = 5;
    EXPECT_EQ(f.document->image(), expected);
    // The frame keeps one instance.
    EXPECT_EQ(f.frame->findChildren<COptionalFeaturesDlg*>().size(), 1);
}

// With no frame or document, a registered command reports itself handled while opening nothing, an
// unregistered one such as FileNew returns false, and editActiveImage returns false.
TEST_F(OptionalFeaturesDlgTest, RegisteredCommandsWithoutADocumentOpenNothing)
{
    EXPECT_TRUE(featurecommands::isRegistered(Cmd::OptionalFeatures));
    EXPECT_TRUE(featurecommands::run(Cmd::OptionalFeatures, nullptr, nullptr));
    EXPECT_FALSE(featurecommands::run(Cmd::FileNew, nullptr, nullptr));
    EXPECT_FALSE(featurecommands::editActiveImage(nullptr, [](RadioImage&) { return true; }));
}
