/*
 * Drives the service dialogs against a document and a scripted radio, checking what they show,
 * what they store into the image and what reaches the link. The fixture routes every transfer
 * through BorrowedLink, so the test keeps its ScriptedLink and can inspect the radio afterwards.
 * It records each session message instead of showing it, always answering Ok. The tests cover
 * several rules: a read changes exactly its service range, or nothing if it fails; a write stores
 * the dialog into the image before it opens the port; and a parameter write first saves a backup
 * of the radio's block.
 */
#include "BorrowedLink.h"
#include "TestSupport.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "link/ServiceBackup.h"
#include "link/ServiceTransferRunner.h"
#include "service/ParamAdjustDlg.h"
#include "service/ServiceGrid.h"
#include "service/SoftwareInfoDlg.h"
#include "service/SqlTuningDlg.h"
#include "service/SqlTuningForm.h"
#include "view/CellEditorHost.h"
#include "view/MSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

// Fills every byte with (i * 5 + 1) % 90 + 6, so values run from 6 to 95 and vary by address; for
// example, byte 0 is 7 and byte 1 is 12. A read that copies the wrong address therefore shows up
// in the comparisons.
RadioImage radioMemory()
{
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 5 + 1) % 90 + 6);
    return image;
}

class ServiceDialogTest : public ::testing::Test {
protected:
    // The order matters: XDG_DATA_HOME must point at the temporary folder before any write,
    // because ParamWriteKeepsABackupOfTheRadioFirst looks for the backup under it.
    void SetUp() override
    {
        programState().resetToDefaults();
        qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
        document_.initNew(QStringLiteral("Test"));
        ServiceTransferRunner::setLinkFactory(BorrowedLink::factory(link_));
        // Each message's text is appended, so a test can check the last one with takeLast;
        // answering Ok keeps sessions from waiting on a modal box.
        ServiceTransferRunner::setMessagePresenter([this](QWidget*, const SessionMessage& message) {
            messages_ << message.text;
            return MessageAnswer::Ok;
        });
    }
    // Both hooks capture this fixture (link_ and messages_), so they are cleared here; otherwise a
    // later test would reach a destroyed fixture.
    void TearDown() override
    {
        ServiceTransferRunner::setLinkFactory({});
        ServiceTransferRunner::setMessagePresenter({});
        programState().resetToDefaults();
    }

    // Types text into a grid cell through the in-place editor and leaves it.
    static void typeIntoCell(ServiceGrid* grid, int row, int col, const QString& text)
    {
        // The window is shown first so the in-place editor can open; commitEditor applies the cell
        // clamping, so "abc" becomes "5" and "250" becomes "100".
        grid->grid()->window()->show();
        grid->grid()->setCurrentCell(row, col);
        grid->editors()->open(row, col);
        grid->editor()->setText(text);
        grid->commitEditor();
    }

    QTemporaryDir dataHome_;
    CProgramDoc document_;
    ScriptedLink link_{radioMemory()};
    QStringList messages_;
};

} // namespace

TEST_F(ServiceDialogTest, ParamAdjustEditsAndStoresTheBlock)
{
    // Erases the 28-byte block from 0x0FB4, so the dialog must fall back to its defaults.
    document_.image().fill(0x0FB4, 28, 0xFF);
    CParamAdjustDlg dialog(&document_);
    EXPECT_TRUE(dialog.detectBox(0)->isChecked());
    EXPECT_EQ(dialog.combo(paramadjust::MaxAmpOffset)->currentText(), "43");
    EXPECT_EQ(dialog.wnDifference()->currentText(), "-10");
    EXPECT_EQ(dialog.grid()->grid()->textMatrix(1, 1), "62");

    // Grid cell (1, 1) maps to image byte 0x0FB7 and cell (2, 3) to 0x0FB7 + 4 + 2. Row 0 and
    // column 0 are headers, and each grid row spans 4 bytes.
    typeIntoCell(dialog.grid(), 1, 1, "abc");
    typeIntoCell(dialog.grid(), 2, 3, "250");
    EXPECT_EQ(dialog.grid()->grid()->textMatrix(1, 1), "5");
    EXPECT_EQ(dialog.grid()->grid()->textMatrix(2, 3), "100");
    dialog.combo(paramadjust::MaxAmpOffset)->setEditText("150");
    dialog.wnDifference()->setCurrentText("-3");
    // Clearing the flag first proves that storeImageValues itself marks the document modified.
    document_.setModified(false);
    dialog.storeImageValues();
    const RadioImage& image = document_.image();
    EXPECT_EQ(image[0x0FB7], 5);
    EXPECT_EQ(image[0x0FB7 + 4 + 2], 100);
    // "150" is 0x96, and the next byte becomes 0; "-3" stores 0x83.
    EXPECT_EQ(image[0x0FCA], 0x96);
    EXPECT_EQ(image[0x0FCB], 0x00);
    EXPECT_EQ(image[0x0FCE], 0x83);
    EXPECT_EQ(image[0x0FCF], 0xFF);
    EXPECT_TRUE(document_.isModified());
}

TEST_F(ServiceDialogTest, ReadChangesExactlyTheRangeAndAFailedReadNothing)
{
    struct Case {
        bool paramAdjust;
        ServiceRange range;
    };
    // Each case uses a fresh dialog over the same document. The pointer is held as QDialog so that
    // one owner covers both dialog types.
    for (const Case c : {Case{true, serviceranges::ParamAdjust}, Case{false, serviceranges::SquelchTuning}}) {
        const RadioImage before = document_.image();
        std::unique_ptr<QDialog> dialog;
        if (c.paramAdjust) {
            auto* d = new CParamAdjustDlg(&document_);
            dialog.reset(d);
            d->onRead();
        } else {
            auto* d = new CSqlTuningDlg(&document_);
            dialog.reset(d);
            d->onRead();
        }
        EXPECT_EQ(messages_.takeLast(), "Read Successfully");
        for (int a = 0; a < RadioImage::Size; ++a) {
            // Addresses in [start, end) must equal the radio's memory; every other address must
            // keep its value from before the read.
            const bool inside = a >= c.range.start && a < c.range.end;
            ASSERT_EQ(document_.image()[a], inside ? link_.radio.memory()[a] : before[a]) << a;
        }
    }
    {
        CSqlTuningDlg shown(&document_);
        // A dialog built after the read shows the same cells that sqltuning::show derives from the
        // radio's memory.
        EXPECT_EQ(shown.grid()->values(), sqltuning::show(link_.radio.memory()));
    }

    // A radio that stops answering part-way: the image stays as it was.
    RadioImage changed = radioMemory();
    // Changing the radio's bytes makes a partial copy into the image detectable.
    changed.fill(0x0FA0, 0x30, 0x11);
    link_.radio = VirtualRadio(changed, [] {
        VirtualRadioOptions options;
        options.noAckAfterBlock = 2;
        return options;
    }());
    const RadioImage before = document_.image();
    CSqlTuningDlg dialog(&document_);
    dialog.onRead();
    EXPECT_EQ(messages_.takeLast(), "Communication Error");
    EXPECT_EQ(document_.image(), before);
}

TEST_F(ServiceDialogTest, WriteStoresTheDialogFirstEvenWhenThePortFails)
{
    link_.failOpen(QStringLiteral("no such device"));
    CSqlTuningDlg dialog(&document_);
    dialog.grid()->grid()->setTextMatrix(1, 1, "77");
    // Clearing 0x0FA5 shows that storing rewrites the filler bytes, even though the port then
    // fails to open.
    document_.image()[0x0FA5] = 0;
    dialog.onWrite();
    EXPECT_EQ(document_.image()[0x0FA0], 77);
    EXPECT_EQ(document_.image()[0x0FA5], 0x1A);
    EXPECT_EQ(document_.image()[0x0FA6], 0x1A);
    // Only the port error is reported, and the empty list of written addresses confirms that
    // nothing reached the radio.
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("Open the serial port fails\nno such device")) << messages_[0].toStdString();
    EXPECT_TRUE(link_.radio.writtenAddresses().empty());
}

TEST_F(ServiceDialogTest, ParamWriteKeepsABackupOfTheRadioFirst)
{
    const RadioImage before = link_.radio.memory();
    CParamAdjustDlg dialog(&document_);
    dialog.onWrite();
    EXPECT_EQ(messages_.value(0), "Write Successfully");
    const QDir folder(dataHome_.filePath("radioprog/backups"));
    const QStringList files = folder.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].endsWith("-param.bin"));
    QString error;
    const auto backup = ServiceBackup::load(folder.filePath(files[0]), &error);
    ASSERT_TRUE(backup) << error.toStdString();
    // The backup holds the radio's 28 bytes from 0x0FB4 as they were before the write, not the
    // document's.
    EXPECT_EQ(backup->data, QByteArray(reinterpret_cast<const char*>(before.data()) + 0x0FB4, 28));
    // 0x0FB4 + 28 is 0x0FD0, so the loop covers the whole written block.
    for (int a = 0x0FB4; a < 0x0FD0; ++a)
        EXPECT_EQ(link_.radio.memory()[a], document_.image()[a]) << a;
}

TEST_F(ServiceDialogTest, SqlTuningStepsWrapAndOkStoresTheFillerBytes)
{
    CSqlTuningDlg dialog(&document_);
    QStringList all100(18, "100");
    dialog.grid()->setValues(all100);
    // Plus wraps 100 to 5, and minus wraps 5 back to 100.
    QTest::mouseClick(dialog.plusButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.grid()->values(), QStringList(18, "5"));
    QTest::mouseClick(dialog.minusButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.grid()->values(), QStringList(18, "100"));
    // Grid rows 3 to 5 are values 2 to 4, because row 1 holds the first value. The typed "999" is
    // clamped to "100" and "3" to "5".
    typeIntoCell(dialog.grid(), 3, 1, "7");
    typeIntoCell(dialog.grid(), 4, 1, "999");
    typeIntoCell(dialog.grid(), 5, 1, "3");
    EXPECT_EQ(dialog.grid()->values().mid(2, 3), (QStringList{"7", "100", "5"}));
    document_.image()[0x0FA5] = 0x00;
    dialog.storeImageValues();
    // Value index 2 is stored at 0x0FA2.
    EXPECT_EQ(document_.image()[0x0FA2], 7);
    EXPECT_EQ(document_.image()[0x0FA5], 0x1A);
    EXPECT_EQ(document_.image()[0x0FA6], 0x1A);
}

TEST_F(ServiceDialogTest, SoftwareInfoSectionSwitchAndOk)
{
    // A new document is completed by its view; here by hand.
    const std::uint8_t bands[] = {0x13, 0x17, 0x64, 0x13, 0x17, 0x64};
    std::copy(std::begin(bands), std::end(bands), document_.image().data() + 0x0FF0);
    document_.image()[0x0FD1] = 1;
    // When newDocument is set, accepting the dialog must clear it, as checked below.
    programState().newDocument = true;
    CSoftwareInfoDlg dialog(&document_);
    EXPECT_EQ(dialog.sectionList()->currentText(), "V Section");
    EXPECT_EQ(dialog.limitEdit(softwareinfo::LowFreq1)->text(), "136");
    EXPECT_FALSE(dialog.limitEdit(softwareinfo::LowFreq2)->isEnabled());

    // Index 1 is the U section. The switch fills in its limits and enables the second pair in
    // place of the first.
    dialog.sectionList()->setCurrentIndex(1);
    EXPECT_EQ(dialog.limitEdit(softwareinfo::HighFreq1)->text(), "480");
    EXPECT_FALSE(dialog.limitEdit(softwareinfo::LowFreq1)->isEnabled());
    EXPECT_TRUE(dialog.limitEdit(softwareinfo::LowFreq2)->isEnabled());
    ASSERT_TRUE(dialog.tryAccept());
    EXPECT_EQ(document_.image()[0x0FD1], 2);
    EXPECT_EQ(document_.image()[0x0FF0], 0x40);
    EXPECT_EQ(document_.image()[0x0FF4], 0x48);
    EXPECT_FALSE(programState().newDocument);
    // The program's band limits are the shown 400 and 480, each times 100000.
    EXPECT_EQ(programState().bandLimits, (BandLimits{40000000, 48000000, 40000000, 48000000}));
    EXPECT_TRUE(document_.isModified());
}

TEST_F(ServiceDialogTest, SoftwareInfoOkWithoutAChangeIsNoStepAndNoChange)
{
    const std::uint8_t bands[] = {0x13, 0x17, 0x64, 0x40, 0x48, 0x00};
    std::copy(std::begin(bands), std::end(bands), document_.image().data() + 0x0FF0);
    document_.image()[0x0FD1] = 1;
    // The first OK stores the section's form; the second one changes nothing.
    ASSERT_TRUE(CSoftwareInfoDlg(&document_).tryAccept());
    document_.setModified(false);
    const RadioImage before = document_.image();
    // Recording the undo count shows that an unchanged OK pushes no step.
    const int steps = document_.undoStack()->count();

    CSoftwareInfoDlg dialog(&document_);
    ASSERT_TRUE(dialog.tryAccept());
    EXPECT_EQ(document_.image(), before);
    EXPECT_EQ(document_.undoStack()->count(), steps);
    EXPECT_FALSE(document_.isModified());
}

TEST_F(ServiceDialogTest, SoftwareInfoAsksBeforeDroppingChannels)
{
    const std::uint8_t bands[] = {0x13, 0x17, 0x64, 0x40, 0x48, 0x00};
    std::copy(std::begin(bands), std::end(bands), document_.image().data() + 0x0FF0);
    document_.image()[0x0FD1] = 1;
    // Channel 3 on 145.125 MHz (VHF).
    const std::uint8_t rx[] = {0x00, 0x25, 0x51, 0x14};
    // With 24-byte records, offset 2 * 24 is channel 3; the same four bytes also go into the next
    // four.
    std::copy(std::begin(rx), std::end(rx), document_.image().data() + 2 * 24);
    std::copy(std::begin(rx), std::end(rx), document_.image().data() + 2 * 24 + 4);

    CSoftwareInfoDlg dialog(&document_);
    std::vector<int> asked;
    bool answer = false;
    dialog.setDropQuestion([&](QWidget*, const std::vector<int>& channels) {
        asked = channels;
        return answer;
    });
    dialog.sectionList()->setCurrentIndex(1);
    const RadioImage before = document_.image();
    // Switching to the U section would drop channel 3. The question receives it, and answering no
    // makes tryAccept fail before anything is stored.
    EXPECT_FALSE(dialog.tryAccept());
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(document_.image(), before) << "Cancel stores nothing";
    answer = true;
    EXPECT_TRUE(dialog.tryAccept());
    EXPECT_EQ(document_.image()[0x0FD1], 2);
    // With six channels, the text gives the count but lists only the first five, followed by
    // "...".
    EXPECT_TRUE(CSoftwareInfoDlg::dropQuestionText({1, 2, 3, 4, 5, 6}, false).contains("6 channel(s)"));
    EXPECT_TRUE(CSoftwareInfoDlg::dropQuestionText({1, 2, 3, 4, 5, 6}, false).contains("1, 2, 3, 4, 5, ..."));
}
