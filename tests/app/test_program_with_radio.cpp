#include "FakePrompts.h"
#include "PtyRadio.h"
#include "TestSupport.h"
#include "app/ProgramApp.h"
#include "app/ProgramState.h"
#include "codeplug/NewImage.h"
#include "codeplug/ProgramDoc.h"
#include "frame/MainFrame.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageBackups.h"
#include "link/ProcessDlg.h"
#include "link/WritePreviewDlg.h"
#include "view/ChannelColumns.h"
#include "view/MSFlexGrid.h"
#include "view/ProgramView.h"

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The whole program against the virtual radio on a pseudo-terminal: the
// menu command, the progress window, the serial port, the session and the
// grid, as a user goes through them.
class ProgramWithRadio : public ::testing::Test {
protected:
    void SetUp() override
    {
        programState().resetToDefaults();
        RadioImage memory = makeDefaultImage();
        memory[0x0FD1] = 0x01; // band code of a VHF radio
        // Channel 2: 145.12500 MHz both ways, High, Wide, scanned.
        const std::uint8_t channel[24] = {0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0x38, 0xFF, 0xFF, 'R', 'E', 'P', 'E', 'A', 'T', 0xFF, 0xFF};
        std::copy(std::begin(channel), std::end(channel), memory.data() + 24);
        radio_ = std::make_unique<PtyRadio>(memory);
        ASSERT_TRUE(radio_->open()) << radio_->error().toStdString();
        radio_->start();

        for (const char* bundle : {"English.qm", "Chinese.qm"})
            QFile::copy(testsupport::binDir() + "/" + bundle, dir_.filePath(bundle));
        QFile ini(dir_.filePath("Program.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Setup]\nLanguage=English\nAppName=RadioE2E\n[Ports]\nCOM1=" + radio_->devicePath().toUtf8() + "\n");
        ini.close();

        auto prompts = std::make_unique<FakePrompts>();
        shown_ = prompts->shown;
        app_ = std::make_unique<CProgramApp>(std::move(prompts));
        CProgramApp::Startup startup;
        startup.programDir = dir_.path();
        startup.showMainWindow = false;
        ASSERT_TRUE(app_->initInstance(startup));
        programState().backupFolder = dir_.filePath("backups");
        app_->mainFrame()->show();
    }
    void TearDown() override
    {
        app_.reset();
        if (radio_)
            radio_->stop();
        programState().resetToDefaults();
    }

    // Runs a Program menu command through the frame and presses Start.
    // A write preview, when one appears, is noted and answered with Write.
    void runTransfer(int command)
    {
        QTimer preview;
        preview.setInterval(5);
        QObject::connect(&preview, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<CWritePreviewDlg*>(QApplication::activeModalWidget())) {
                previewLines_ = dialog->changeList()->toPlainText().split('\n');
                dialog->writeButton()->click();
            }
        });
        preview.start();
        ASSERT_TRUE(app_->mainFrame()->routeCommand(command));
        preview.stop();
        CProcessDlg* dialog = nullptr;
        QTRY_VERIFY((dialog = app_->mainFrame()->findChild<CProcessDlg*>()) != nullptr);
        QPointer<CProcessDlg> watched = dialog;
        QTest::mouseClick(dialog->startButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull() || !watched->isVisible(), 60000);
    }

    QTemporaryDir dir_;
    std::unique_ptr<PtyRadio> radio_;
    std::shared_ptr<std::vector<FakePrompts::Shown>> shown_;
    std::unique_ptr<CProgramApp> app_;
    QStringList previewLines_;
};

TEST_F(ProgramWithRadio, ReadFillsTheGridThenWriteSendsTheEdits)
{
    CProgramDoc* document = app_->activeDocument();
    CProgramView* view = app_->activeView();
    ASSERT_NE(document, nullptr);

    runTransfer(Cmd::Read);
    EXPECT_TRUE(shown_->empty());
    EXPECT_EQ(document->image(), radio_->memory()) << "the document holds the radio's image";
    // The read also left exactly one backup, equal to the image read.
    const std::vector<ImageBackups::Entry> backups = ImageBackups(dir_.filePath("backups")).list();
    ASSERT_EQ(backups.size(), 1u);
    RadioImage backup;
    ASSERT_TRUE(DatFile::load(backups.front().path, &backup).ok);
    EXPECT_EQ(backup, radio_->memory());
    EXPECT_TRUE(document->isModified());
    EXPECT_FALSE(programState().newDocument);
    EXPECT_EQ(view->rowTexts(2).rx, "145.12500");
    EXPECT_EQ(view->rowTexts(2).name, "REPEAT");

    // A new channel typed into row 3, then written to the radio.
    view->grid()->setTextMatrix(3, channelgrid::Rx, "146.52000");
    view->grid()->setTextMatrix(3, channelgrid::Tx, "146.52000");
    ChannelTexts typed = view->rowTexts(3);
    ASSERT_EQ(typed.rx, "146.52000");
    runTransfer(Cmd::Write);
    EXPECT_TRUE(shown_->empty());
    // Before the write, the preview listed the new channel against the read.
    EXPECT_TRUE(previewLines_.contains("CH 3 Rx Frequency: (empty) -> 146.52000")) << previewLines_.join('\n').toStdString();
    const RadioImage written = radio_->memory();
    EXPECT_EQ(written[2 * 24 + 3], 0x14);
    EXPECT_EQ(written[2 * 24 + 2], 0x65);
    EXPECT_EQ(written[2 * 24 + 1], 0x20);
}

} // namespace
