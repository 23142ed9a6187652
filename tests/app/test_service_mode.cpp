/*
 * Tests the service password check, the password dialog, and the service mode that Ctrl+F11 on the
 * channel grid turns on. ServiceModeTest starts the whole program and gives CPasswordDlg a runner
 * that counts each ask, fills in typed_ and returns the result servicepassword::matches gives, so
 * no dialog waits for input. Service mode lives in programState() and adds Edit menu items and the
 * squelch switch to the view. Some service commands ask for the password every time and others
 * never ask.
 */
#include "FakePrompts.h"
#include "TestSupport.h"
#include "app/PasswordDlg.h"
#include "app/ProgramApp.h"
#include "app/ProgramState.h"
#include "app/ServiceMode.h"
#include "app/ServicePassword.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "service/ParamAdjustDlg.h"
#include "service/SoftwareInfoDlg.h"
#include "view/MSFlexGrid.h"
#include "view/ProgramView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ServicePassword, ComparesWithoutCaseAndRefusesLongerEntries)
{
    struct Case {
        const char* entry;
        bool accepted;
    };
    // Matching ignores case but needs the exact length, and a leading blank is not trimmed.
    for (const Case c : {Case{"471QMA", true}, Case{"471qma", true}, Case{"471qMa", true}, Case{"471QMA1", false},
                         Case{"471QMAXY", false}, Case{"471QM", false}, Case{"", false}, Case{" 471QMA", false}})
        EXPECT_EQ(servicepassword::matches(c.entry), c.accepted) << c.entry;
}

TEST(PasswordDlg, WrongEntryEndsTheDialogWithCancel)
{
    struct Case {
        const char* typed;
        int result;
    };
    for (const Case c : {Case{"471qma", QDialog::Accepted}, Case{"471QMAXYZ", QDialog::Rejected}, Case{"wrong", QDialog::Rejected}}) {
        CPasswordDlg dialog;
        EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
        dialog.show();
        QTest::keyClicks(dialog.passwordEdit(), c.typed);
        // At most eight characters go in.
        EXPECT_LE(dialog.passwordEdit()->text().size(), 8);
        // Return ends the dialog either way, Accepted for a match and Rejected otherwise, and the
        // dialog is hidden in both cases.
        QTest::keyClick(dialog.passwordEdit(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), c.result) << c.typed;
        EXPECT_FALSE(dialog.isVisible());
    }
}

namespace {

class ServiceModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        programState().resetToDefaults();
        for (const char* bundle : {"English.qm", "Chinese.qm"})
            QFile::copy(testsupport::binDir() + "/" + bundle, dir_.filePath(bundle));
        QFile ini(dir_.filePath("Program.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(iniText_);
        ini.close();
        app_ = std::make_unique<CProgramApp>(std::make_unique<FakePrompts>());
        CProgramApp::Startup startup;
        startup.programDir = dir_.path();
        startup.showMainWindow = false;
        ASSERT_TRUE(app_->initInstance(startup));
        app_->mainFrame()->show();
        // The runner takes the place of the modal run for every CPasswordDlg until TearDown clears
        // it.
        CPasswordDlg::setRunner([this](CPasswordDlg& dialog) {
            ++asked_;
            dialog.passwordEdit()->setText(typed_);
            return servicepassword::matches(typed_) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The runner captures this, so it is cleared before the fixture goes away.
        CPasswordDlg::setRunner({});
        app_.reset();
        programState().resetToDefaults();
    }

    CProgramView* view() const { return app_->activeView(); }
    // Counts the actions in all menus whose data holds the command id, which tells whether a
    // service item was added once or twice.
    int menuCount(int id) const
    {
        int n = 0;
        for (QMenu* menu : app_->mainFrame()->menus())
            for (QAction* action : menu->actions())
                n += action->data().toInt() == id ? 1 : 0;
        return n;
    }
    void pressServiceKey()
    {
        QWidget* grid = view()->grid();
        // The shortcut reaches the grid only when it has focus, so the main window is made active
        // and the test waits for focus before sending the key.
        QApplication::setActiveWindow(app_->mainFrame());
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_F11, Qt::ControlModifier);
    }

    QByteArray iniText_ = "[Setup]\nLanguage=English\nAppName=ServiceTest\nEnableSql=1\n[English]\nCompany=Test\n";
    QTemporaryDir dir_;
    std::unique_ptr<CProgramApp> app_;
    QString typed_ = QStringLiteral("471qma");
    int asked_ = 0;
};

} // namespace

TEST_F(ServiceModeTest, ServiceKeyTwiceAddsTheItemsOnceAndShowsTheSwitch)
{
    EXPECT_EQ(menuCount(Cmd::SqlTuning), 0);
    EXPECT_FALSE(view()->squelchSwitch()->isVisible());

    // A wrong entry asks once, leaves service mode off and adds no menu items.
    typed_ = QStringLiteral("nope");
    pressServiceKey();
    EXPECT_EQ(asked_, 1);
    EXPECT_FALSE(programState().serviceMode);
    EXPECT_EQ(menuCount(Cmd::ParamAdjust), 0);

    typed_ = QStringLiteral("471qma");
    pressServiceKey();
    // Each press asks again, even with service mode already on, but the items are not added a
    // second time.
    pressServiceKey();
    EXPECT_EQ(asked_, 3);
    EXPECT_TRUE(programState().serviceMode);
    EXPECT_EQ(menuCount(Cmd::SqlTuning), 1);
    EXPECT_EQ(menuCount(Cmd::ParamAdjust), 1);
    EXPECT_TRUE(view()->squelchSwitch()->isVisible());
    EXPECT_TRUE(view()->squelchLabel()->isVisible());
    // Appended at the end of Edit: Sql Tuning, then Param Adjust.
    const QList<QAction*> edit = app_->mainFrame()->menu(1)->actions();
    EXPECT_EQ(edit.value(edit.size() - 2)->text(), "Sql Tuning");
    EXPECT_EQ(edit.last()->text(), "Param Adjust");
}

TEST_F(ServiceModeTest, ParamAdjustAndStunAskEveryTimeSqlTuningNever)
{
    ServiceMode* mode = app_->mainFrame()->findChild<ServiceMode*>();
    ASSERT_NE(mode, nullptr);
    // Calling onServiceKey directly turns service mode on without a key press. asked_ is reset so
    // that each case counts only its own asks.
    mode->onServiceKey(view());
    ASSERT_TRUE(programState().serviceMode);
    asked_ = 0;

    struct Case {
        int command;
        const char* typed;
        int asks;
        bool opens;
    };
    for (const Case c : {Case{Cmd::ParamAdjust, "471QMA", 1, true}, Case{Cmd::ParamAdjust, "bad", 1, false},
                         Case{Cmd::Stun, "471qma", 1, true}, Case{Cmd::Stun, "", 1, false}, Case{Cmd::SqlTuning, "bad", 0, true},
                         Case{Cmd::SoftwareInfo, "bad", 0, true}}) {
        asked_ = 0;
        typed_ = QString::fromLatin1(c.typed);
        bool opened = false;
        // Lives only for this case: closes the dialog the command opens.
        QTimer closer;
        closer.setInterval(0);
        // With interval 0 the timer fires once the command's modal dialog runs its event loop. The
        // first modal widget seen is then closed and counted as opened.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        closer.start();
        // A refused password ends the command before any dialog opens, so opened stays false.
        app_->mainFrame()->routeCommand(c.command);
        EXPECT_EQ(asked_, c.asks) << c.command;
        EXPECT_EQ(opened, c.opens) << c.command << " " << c.typed;
    }
}

TEST_F(ServiceModeTest, EnableSqlWithoutServiceModeIsKeptAndSavedBackUnchanged)
{
    // Restarts the program with EnableSql=2. The value is kept as read and shows the switch
    // checked without service mode, and exit writes the file back byte for byte.
    iniText_ = "[Setup]\nLanguage=English\nAppName=ServiceTest\nEnableSql=2\n[English]\nCompany=Test\n";
    TearDown();
    SetUp();
    EXPECT_EQ(programState().squelchWrite, 2);
    EXPECT_TRUE(view()->squelchSwitch()->isChecked());
    EXPECT_FALSE(programState().serviceMode);
    app_->exitInstance();
    QFile ini(dir_.filePath("Program.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), iniText_);
}

TEST_F(ServiceModeTest, SoftwareInfoOkDecodesTheGridWithTheNewBand)
{
    EXPECT_EQ(view()->bandLimits().vhfLow, 13600000);
    QTimer closer;
    closer.setInterval(0);
    // Stops the timer on the first software info dialog, picks the second section and accepts it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CSoftwareInfoDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        closer.stop();
        dialog->sectionList()->setCurrentIndex(1);
        dialog->tryAccept();
    });
    closer.start();
    app_->mainFrame()->routeCommand(Cmd::SoftwareInfo);
    // Accepting decodes the grid again with the new limits, stores them in programState, writes 2
    // at offset 0x0FD1 and marks the document modified.
    const BandLimits uhf{40000000, 48000000, 40000000, 48000000};
    EXPECT_EQ(view()->bandLimits(), uhf);
    EXPECT_EQ(programState().bandLimits, uhf);
    EXPECT_EQ(app_->activeDocument()->image()[0x0FD1], 2);
    EXPECT_TRUE(app_->activeDocument()->isModified());
    EXPECT_FALSE(programState().newDocument);
}
