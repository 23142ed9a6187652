/*
 * Tests CProgramView, the document view that shows the channels of a CProgramDoc image in a
 * CMSFlexGrid, opens an editor per cell through its CCellEditorHost and writes accepted edits back
 * into the image. Each test puts raw 24-byte channel records into the image, shows the view, types
 * or clicks through QTest, and checks the shown texts, the validation checks collected in
 * messages, and the records after encoded(). Further tests cover editor keys, the radio type and
 * band limits, a replaced image, help ids, the service-mode squelch switch, both languages, the
 * MDI child frame and band limits kept per document.
 */
#include "TestSupport.h"
#include "ViewFixture.h"

#include "frame/ChildFrame.h"
#include "view/CellEditorHost.h"
#include "view/ChannelColumns.h"
#include "view/MSFlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

namespace {

using namespace channelgrid;

// The row a typed Rx of 145.125 makes on an empty channel: Tx copied from Rx and the English
// defaults.
const ChannelTexts NewChannel{"145.12500", "145.12500", "None", "None", "", "High", "Wide", "Yes", "Off"};

// 145.125 / 145.725, 67.0 / D023N, signal bytes 01 05 02, Middle, Narrow,
// No, Carrier, Tx above Rx, name "ABCDEFGH" (all 8 bytes).
std::vector<std::uint8_t> channelRecord()
{
    return bytes({0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x57, 0x14, 0x70, 0x06, 0x23, 0x80,
                  0x01, 0x83, 0x05, 0x02, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'});
}

// An empty channel record is 24 bytes of 0xFF.
std::vector<std::uint8_t> emptyRecord()
{
    return std::vector<std::uint8_t>(24, 0xFF);
}

TEST_F(ViewTest, TypedRxOnEmptyRowCreatesChannel)
{
    showView();
    typeAndLeave(5, Rx, "145.125");

    EXPECT_EQ(view->rowTexts(5), NewChannel);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(doc->isModified());
    // Leaving Rx moves right to Tx, whose editor shows the Tx filled from Rx.
    EXPECT_EQ(view->grid()->row(), 5);
    EXPECT_EQ(view->grid()->col(), Tx);
    EXPECT_EQ(editorText(), "145.12500");

    encoded();
    EXPECT_EQ(record(5), bytes({0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 0xFF, 0xFF, 0xFF, 0xFF,
                                0xFF, 0x38, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Only channel 5's record changes; the neighbours stay empty.
    EXPECT_EQ(record(4), emptyRecord());
    EXPECT_EQ(record(6), emptyRecord());
}

TEST_F(ViewTest, ClearingRxDeletesTheChannel)
{
    putRecord(doc->image(), 3, channelRecord());
    showView();
    // The record's eight name bytes give the whole name, with no terminator.
    ASSERT_EQ(cell(3, Name), "ABCDEFGH");

    typeAndLeave(3, Rx, "");

    EXPECT_EQ(view->rowTexts(3), ChannelTexts{});
    EXPECT_TRUE(messages.empty());
    encoded();
    // Emptying Rx removes the channel, so its record goes back to all 0xFF.
    EXPECT_EQ(record(3), emptyRecord());
}

// A Tx outside both bands or off the step is refused with the Rx messages;
// the channel keeps its old Tx and the image is untouched.
TEST_F(ViewTest, TxIsCheckedLikeRxAndKeepsTheOldTx)
{
    putRecord(doc->image(), 1, channelRecord());
    showView();
    const QString oldTx = cell(1, Tx);

    typeAndLeave(1, Tx, "300");
    typeAndLeave(1, Tx, "145.123");

    // Each refusal adds one check in order, and the document is not marked modified.
    EXPECT_EQ(messages, (std::vector<RxCheck>{RxCheck::OutOfRange, RxCheck::BadStep}));
    EXPECT_EQ(cell(1, Tx), oldTx);
    EXPECT_FALSE(doc->isModified());
    encoded();
    EXPECT_EQ(record(1), channelRecord());

    typeAndLeave(1, Tx, "146.5");
    // An accepted Tx afterwards is stored padded to five decimals.
    EXPECT_EQ(cell(1, Tx), "146.50000");
}

// A mistyped Rx and the check it must fail with.
struct RxMistake {
    const char* typed;
    RxCheck check;
};

class ViewRxMessages : public ViewTest, public ::testing::WithParamInterface<RxMistake> {};

// Leaving the cell: the message, the row as it was, the next cell open.
TEST_P(ViewRxMessages, LeavingTheCellKeepsTheRow)
{
    // Channel 2 has a record and channel 3 is empty, so each case covers an existing channel and a
    // blank row.
    putRecord(doc->image(), 2, channelRecord());
    showView();
    const ChannelTexts channel = view->rowTexts(2);

    typeAndLeave(2, Rx, GetParam().typed);
    typeAndLeave(3, Rx, GetParam().typed);

    EXPECT_EQ(messages, (std::vector<RxCheck>{GetParam().check, GetParam().check}));
    EXPECT_EQ(view->rowTexts(2), channel);
    EXPECT_EQ(view->rowTexts(3), ChannelTexts{});
    // Leaving moves the current cell on to Tx even though the Rx was refused.
    EXPECT_EQ(view->grid()->col(), Tx);
    EXPECT_FALSE(doc->isModified());
    encoded();
    EXPECT_EQ(record(2), channelRecord());
    EXPECT_EQ(record(3), emptyRecord());
}

// Enter: the message, the row as it was, the editor still open and empty.
TEST_P(ViewRxMessages, EnterKeepsTheEditorOpenAndEmpty)
{
    putRecord(doc->image(), 2, channelRecord());
    showView();
    const ChannelTexts channel = view->rowTexts(2);

    QWidget* editor = openCell(2, Rx);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, GetParam().typed);
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_EQ(messages, std::vector<RxCheck>{GetParam().check});
    EXPECT_EQ(view->rowTexts(2), channel);
    EXPECT_TRUE(view->cellEditors()->isOpen());
    EXPECT_EQ(view->cellEditors()->editRow(), 2);
    EXPECT_EQ(view->cellEditors()->editCol(), Rx);
    // The refused text is cleared but the cell keeps its editor for the user to type again.
    EXPECT_EQ(editorText(), "");
}

// One text per kind of failure; 440 is outside the band limits of the fixture's image.
INSTANTIATE_TEST_SUITE_P(Validation, ViewRxMessages,
                         ::testing::Values(RxMistake{"66.99999", RxCheck::BadFormat},
                                           RxMistake{"145.1234", RxCheck::BadStep},
                                           RxMistake{"440", RxCheck::OutOfRange}));

TEST_F(ViewTest, FrequencyEditorSwallowsLettersNameEditorTakesThem)
{
    putRecord(doc->image(), 1, channelRecord());
    showView();

    QWidget* frequency = openCell(2, Rx);
    // The frequency editor takes digits and the point; letters, signs, the comma, the space and a
    // shifted 1 are dropped.
    QTest::keyClicks(frequency, "1a4b5.c1-2+5 ,x");
    QTest::keyClick(frequency, Qt::Key_1, Qt::ShiftModifier);
    QTest::keyClick(frequency, Qt::Key_Home);
    EXPECT_EQ(editorText(), "145.125");
    QTest::keyClick(frequency, Qt::Key_Backspace);
    QTest::keyClick(frequency, Qt::Key_0, Qt::KeypadModifier);
    // The cursor is still at the end after Home: Backspace removes the last 5 and the keypad 0 is
    // taken like any digit.
    EXPECT_EQ(editorText(), "145.120");

    // Names take the radio's whole 8 bytes.
    QWidget* name = openCell(1, Name);
    QTest::keyClicks(name, "Rpt-2 long");
    // Input stops at eight characters, the bytes a record holds for the name.
    EXPECT_EQ(editorText(), "Rpt-2 lo");
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(cell(1, Name), "Rpt-2 lo");
    encoded();
    const std::vector<std::uint8_t> channel = record(1);
    // The name fills the last eight bytes of the record, from offset 16.
    EXPECT_EQ(std::vector<std::uint8_t>(channel.begin() + 16, channel.end()),
              bytes({'R', 'p', 't', '-', '2', ' ', 'l', 'o'}));
}

// Select all, copy, cut and paste work in the frequency editor; the value is
// still checked when the cell is left.
TEST_F(ViewTest, FrequencyEditorTakesClipboardKeys)
{
    putRecord(doc->image(), 1, channelRecord());
    showView();
    QWidget* frequency = openCell(1, Rx);
    QTest::keyClick(frequency, Qt::Key_End);
    QTest::keyClick(frequency, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(frequency, Qt::Key_C, Qt::ControlModifier);
    // Select all then copy puts the full shown Rx on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), "145.12500");
    QTest::keyClick(frequency, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editorText(), "");
    QApplication::clipboard()->setText("146.025");
    QTest::keyClick(frequency, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editorText(), "146.025");
    QTest::keyClick(frequency, Qt::Key_Tab);
    // On Tab the pasted value is padded like a typed one.
    EXPECT_EQ(cell(1, Rx), "146.02500");

    QApplication::clipboard()->setText("999");
    frequency = openCell(1, Rx);
    QTest::keyClick(frequency, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(frequency, Qt::Key_Tab);
    // A pasted 999 fails the format check on leaving, and the old Rx stays.
    EXPECT_EQ(messages, std::vector<RxCheck>{RxCheck::BadFormat});
    EXPECT_EQ(cell(1, Rx), "146.02500");
}

// Up and Down change the choice of a drop-down cell, as in any list; the
// current cell stays where it is.
TEST_F(ViewTest, UpAndDownChangeTheChoiceOfAListCell)
{
    putRecord(doc->image(), 1, channelRecord());
    showView();
    QWidget* power = openCell(1, Power);
    auto* list = qobject_cast<QComboBox*>(power);
    ASSERT_NE(list, nullptr);
    const int before = list->currentIndex();
    // Picks a key that moves off the current choice, whichever end it starts at.
    QTest::keyClick(power, before == 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(view->grid()->row(), 1);
    EXPECT_NE(list->currentIndex(), before);
    const QString chosen = list->currentText();
    QTest::keyClick(power, Qt::Key_Tab);
    EXPECT_EQ(cell(1, Power), chosen);
}

TEST_F(ViewTest, NameEditorStopsAtWhatTheRadioStores)
{
    putRecord(doc->image(), 1, channelRecord());
    showView();
    QWidget* name = openCell(1, Name);
    QTest::keyClick(name, Qt::Key_Backspace);
    for (const QString character : {"中", "文", "信", "道", "名"})
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString::fromUtf8("😀"), Qt::NoModifier);
    // Each Chinese character takes two of the eight name bytes, so only four fit; once the bytes
    // are full nothing more is taken.
    EXPECT_EQ(editorText(), "中文信道");
    QTest::keyClick(name, Qt::Key_Tab);
    encoded();
    const std::vector<std::uint8_t> channel = record(1);
    // Two bytes per character fill all eight name bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(channel.begin() + 16, channel.end()),
              bytes({0xD6, 0xD0, 0xCE, 0xC4, 0xD0, 0xC5, 0xB5, 0xC0}));
}

TEST_F(ViewTest, ValidRxWithoutTxIsNormalisedOnEncode)
{
    putRecord(doc->image(), 4, bytes({0x00, 0x00, 0x60, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x06, 0x23, 0x80,
                                      0x01, 0x38, 0x05, 0x02, 'X', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    showView();
    ChannelTexts shown;
    shown.rx = "146.00000";
    // Only the Rx is shown for this record; every other column comes out empty.
    EXPECT_EQ(view->rowTexts(4), shown);

    encoded();
    // Encoding writes the record in its normalised form: the tone bytes and the name become 0xFF
    // and one setting byte changes, while the Tx bytes stay empty.
    EXPECT_EQ(record(4), bytes({0x00, 0x00, 0x60, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                0x01, 0x44, 0x05, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(ViewTest, LastRowFrIsAChannelLikeAnyOther)
{
    showView();
    // Column 0 holds the row titles: channel 128 is numbered and 129 is Fr.
    EXPECT_EQ(cell(129, 0), "Fr");
    EXPECT_EQ(cell(128, 0), "128");

    QWidget* editor = openCell(129, Rx);
    QTest::keyClicks(editor, "173.25");
    QTest::keyClick(editor, Qt::Key_Enter);
    // The keypad Enter commits like Return, and the Tx follows the new Rx.
    EXPECT_EQ(view->rowTexts(129).tx, "173.25000");
    EXPECT_EQ(view->grid()->row(), 129); // nowhere further down to go

    typeAndLeave(129, Power, "Low");
    encoded();
    EXPECT_EQ(record(129), bytes({0x00, 0x50, 0x32, 0x17, 0x00, 0x50, 0x32, 0x17, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Every image byte from 0x0C18 up to 0x0C40 stays 0xFF after channel 129 is written.
    for (int offset = 0x0C18; offset < 0x0C40; ++offset)
        EXPECT_EQ(doc->image()[offset], 0xFF) << offset;
}

TEST_F(ViewTest, EnterCommitsAndMovesDown)
{
    showView();
    QWidget* editor = openCell(10, Rx);
    QTest::keyClicks(editor, "146.5");
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_EQ(view->rowTexts(10).rx, "146.50000");
    EXPECT_EQ(view->grid()->row(), 11);
    // After Return the editor reopens on the row below.
    EXPECT_EQ(view->cellEditors()->editRow(), 11);
    EXPECT_TRUE(view->cellEditors()->isOpen());
}

TEST_F(ViewTest, ArrowsTabAndTypingMoveAndEdit)
{
    putRecord(doc->image(), 6, channelRecord());
    showView();
    QWidget* editor = openCell(5, Tx);
    QTest::keyClick(editor, Qt::Key_Down);
    // Down opens the same column one row down with that row's text.
    EXPECT_EQ(view->cellEditors()->editRow(), 6);
    EXPECT_EQ(editorText(), "145.72500");
    QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Right);
    // Right moves across columns in grid order, each editor showing its cell's text.
    EXPECT_EQ(view->cellEditors()->editCol(), DecodeTone);
    EXPECT_EQ(editorText(), "67.0");
    QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Right);
    EXPECT_EQ(view->cellEditors()->editCol(), EncodeTone);
    EXPECT_EQ(editorText(), "D023N");
    QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(view->cellEditors()->editCol(), DecodeTone);
    QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Up);
    EXPECT_EQ(view->cellEditors()->editRow(), 5);
    // Two Shift+Tabs and an Up bring the editor back to Tx of row 5.
    EXPECT_EQ(view->cellEditors()->editCol(), Tx);

    // Tab from the last column goes to the first cell of the next row.
    editor = openCell(6, BusyLock);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(view->grid()->row(), 7);
    EXPECT_EQ(view->grid()->col(), Rx);

    // With no editor open, typing into the grid starts editing with the key.
    view->commitEdit();
    // commitEdit closes the editor, so the next key reaches the grid itself.
    ASSERT_FALSE(view->cellEditors()->isOpen());
    QTest::keyClick(view->grid(), Qt::Key_1);
    // A digit typed into the grid opens the editor with that key as its first character.
    ASSERT_TRUE(view->cellEditors()->isOpen());
    QTest::keyClicks(view->cellEditors()->openEditor(), "46");
    EXPECT_EQ(editorText(), "146");
    QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Escape);
    // Escape empties what was typed.
    EXPECT_EQ(editorText(), "");
}

TEST_F(ViewTest, WalkingThroughCellsChangesNothing)
{
    putRecord(doc->image(), 1, channelRecord());
    const RadioImage before = doc->image();
    showView();

    QWidget* editor = openCell(1, Rx);
    // One Tab per column from Rx through BusyLock wraps to row 2 without typing anything.
    for (int col = Rx; col < ColumnCount; ++col)
        QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Tab);
    EXPECT_EQ(view->grid()->row(), 2);
    (void)editor;

    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(cell(1, Name), "ABCDEFGH");
    // Walking through cells without typing commits no change, so the image stays byte for byte the
    // same.
    EXPECT_EQ(encoded(), before);
}

TEST_F(ViewTest, PendingEditIsCommittedBeforeStoring)
{
    showView();
    QWidget* editor = openCell(2, Rx);
    QTest::keyClicks(editor, "145.5");
    // storeViews commits the open editor first, so the typed 145.5 reaches record 2.
    doc->storeViews();
    EXPECT_EQ(record(2)[3], 0x14);
    EXPECT_EQ(record(2)[2], 0x55);
    EXPECT_TRUE(doc->isModified());

    editor = openCell(3, Rx);
    QTest::keyClicks(editor, "440");
    doc->storeViews();
    // A refused pending value still gives its message and leaves the record empty.
    EXPECT_EQ(messages, std::vector<RxCheck>{RxCheck::OutOfRange});
    EXPECT_EQ(record(3), emptyRecord());
}

TEST_F(ViewTest, ReadImageReplacesAPendingEditAndShowsTheCurrentRow)
{
    showView();
    QWidget* editor = openCell(120, Rx);
    QTest::keyClicks(editor, "150");
    // Scrolling away from channel 120 lets the test see that replacing the image brings the
    // current row back into view.
    view->grid()->scrollToTop();

    RadioImage read = doc->image();
    putRecord(read, 120, bytes({0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00, 0x16, 0xFF, 0xFF, 0xFF, 0xFF,
                                0xFF, 0x38, 0xFF, 0xFF, 'N', 'E', 'W', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    doc->replaceImage(read);

    EXPECT_EQ(cell(120, Rx), "160.00000");
    // The read image replaces the typed text: the open editor shows the new Rx.
    EXPECT_EQ(editorText(), "160.00000");
    const QRect shown = view->grid()->cellRect(120, Rx);
    EXPECT_TRUE(view->grid()->viewport()->rect().contains(shown)) << shown.y();

    // Tab then commits the shown, unchanged Rx, and the rest of the row comes from the read
    // record.
    QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Tab);
    EXPECT_EQ(cell(120, Rx), "160.00000");
    EXPECT_EQ(cell(120, Name), "NEW");
}

TEST_F(ViewTest, NewDocumentIsCompletedWithTheStoredTypeOnFirstShow)
{
    doc->initNew("viewtest");
    // Zeroing the byte at 0x0FF0 leaves limits for the view to complete.
    doc->image()[0x0FF0] = 0x00;
    view = std::make_unique<CProgramView>(doc.get());
    auto store = std::make_unique<MemoryTypeStore>();
    store->value = 0x0102;
    view->setRadioTypeStore(std::move(store));
    view->show();

    // The first show loads the table: the low byte of the stored type 0x0102 goes to 0x0FE1 and
    // the limits are completed.
    EXPECT_EQ(doc->image()[0x0FE1], 0x02);
    EXPECT_EQ(doc->image()[0x0FF0], 0x13);
    EXPECT_EQ(programState().bandLimits, (BandLimits{13600000, 17400000, 13600000, 17400000}));
}

TEST_F(ViewTest, OpenedDocumentMirrorsItsTypeAndBandLimits)
{
    doc->image()[0x0FE1] = 0x04;
    const std::uint8_t limits[] = {0x13, 0x17, 0x64, 0x40, 0x48, 0x00};
    std::copy(std::begin(limits), std::end(limits), doc->image().span(0x0FF0, 6).begin());
    showView();
    // For an opened document the image's type 4 goes into the fixture's store.
    EXPECT_EQ(types->value, 4u);
    EXPECT_EQ(programState().bandLimits, (BandLimits{13600000, 17400000, 40000000, 48000000}));

    // 440 lies inside this image's UHF band, so it is accepted.
    typeAndLeave(2, Rx, "440");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(cell(2, Rx), "440.00000");
}

TEST_F(ViewTest, HelpContextFollowsTheFocusedEditor)
{
    putRecord(doc->image(), 1, channelRecord());
    showView();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));

    // Each column has a topic of its own, apart from the numbers other
    // dialogs use for their controls.
    const std::pair<int, int> cases[] = {{Rx, 2127}, {Tx, 2128}, {DecodeTone, 2132}, {EncodeTone, 2133},
                                         {Name, 2126}, {Power, 2129}, {Bandwidth, 2130}, {ScanAdd, 2134},
                                         {BusyLock, 2131}};
    for (const auto& [col, id] : cases) {
        openCell(1, col);
        // Each openCell focuses a new editor, and the help id follows that editor.
        EXPECT_EQ(view->helpContextId(), id) << col;
    }
    view->commitEdit();
    view->grid()->setFocus();
    // With the grid focused and no editor open, the view reports the grid's own id.
    EXPECT_EQ(view->helpContextId(), 1022);
}

TEST_F(ViewTest, SquelchWriteSwitchAppearsInServiceMode)
{
    // A squelch write value of 1 set before showing makes the switch checked.
    programState().squelchWrite = 1;
    showView();
    // Outside service mode the switch and its label are hidden but already show the state.
    EXPECT_TRUE(view->squelchSwitch()->isHidden());
    EXPECT_TRUE(view->squelchLabel()->isHidden());
    EXPECT_TRUE(view->squelchSwitch()->isChecked());
    EXPECT_EQ(view->squelchLabel()->text(), "静噪写入允许");
    EXPECT_EQ(view->squelchLabel()->palette().color(QPalette::Window), QColor(0, 255, 0));

    view->enterServiceMode();
    EXPECT_TRUE(view->squelchSwitch()->isVisible());
    EXPECT_TRUE(view->squelchLabel()->isVisible());
    EXPECT_TRUE(programState().serviceMode);

    QTest::mouseClick(view->squelchSwitch(), Qt::LeftButton);
    // Clicking the switch clears squelchWrite and turns the label red with the other text; the
    // document is not marked modified.
    EXPECT_EQ(programState().squelchWrite, 0);
    EXPECT_EQ(view->squelchLabel()->text(), "静噪写入禁止");
    EXPECT_EQ(view->squelchLabel()->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_FALSE(doc->isModified());
}

// Titles, caption and list texts in both languages. With
// RADIO_SCREENSHOT_DIR set, the views are also saved as pictures.
TEST_F(ViewTest, ShowsItsTextsInTheCurrentLanguage)
{
    struct Language {
        bool chinese;
        const char* caption;
        const char* nameTitle;
        const char* none;
        const char* high;
    };
    for (const Language& language : {Language{false, "Channel Information[*]", "Channel Name", "None", "High"},
                                      Language{true, "信道信息[*]", "信道名字", "无", "高"}}) {
        // Each pass sets the language flag, then builds a fresh document and view.
        programState().chinese = language.chinese;
        doc = std::make_unique<CProgramDoc>();
        doc->initNew("");
        putRecord(doc->image(), 1, channelRecord());
        putRecord(doc->image(), 2, bytes({0x00, 0x00, 0x00, 0x15, 0x00, 0x00, 0x50, 0x14, 0x41, 0x25, 0x54, 0xC7,
                                          0xFF, 0x54, 0xFF, 0xFF, 0xD6, 0xD0, 0xCE, 0xC4, 'A', 0xFF, 0xFF, 0xFF}));
        showView();
        EXPECT_EQ(view->windowTitle(), QString::fromUtf8(language.caption));
        EXPECT_EQ(cell(0, Name), QString::fromUtf8(language.nameTitle));
        // The name mixes two two-byte Chinese characters with an ASCII letter.
        EXPECT_EQ(cell(2, Name), "中文A");
        // A new channel's defaults come out in the current language.
        typeAndLeave(5, Rx, "145.125");
        EXPECT_EQ(cell(5, DecodeTone), QString::fromUtf8(language.none));
        EXPECT_EQ(cell(5, Power), QString::fromUtf8(language.high));

        const QByteArray folder = qgetenv("RADIO_SCREENSHOT_DIR");
        // Pictures are taken only when the variable is set, at a fixed size and at the smallest
        // size the view allows.
        if (!folder.isEmpty()) {
            view->enterServiceMode();
            view->resize(1095, 650);
            openCell(2, EncodeTone);
            QApplication::processEvents();
            const QString file = QDir(QString::fromLocal8Bit(folder)).filePath(language.chinese ? "view-chinese.png" : "view-english.png");
            EXPECT_TRUE(view->grab().save(file));
            view->resize(view->minimumSizeHint());
            QApplication::processEvents();
            EXPECT_TRUE(view->grab().save(QString(file).replace(".png", "-smallest.png")));
        }
        // The view is dropped before the next pass replaces doc, so it never outlives the document
        // it shows.
        view.reset();
    }
}

} // namespace

namespace {

TEST_F(ViewTest, ClickingACellInTheDocumentWindowOpensItsEditor)
{
    putRecord(doc->image(), 3, channelRecord());
    QMdiArea area;
    view = std::make_unique<CProgramView>(doc.get());
    view->setRadioTypeStore(std::make_unique<MemoryTypeStore>());
    // The view sits in a CChildFrame inside a QMdiArea.
    auto* frame = new CChildFrame(view.get());
    area.addSubWindow(frame);
    area.resize(1200, 800);
    area.show();
    frame->show();
    QApplication::processEvents();
    // The window names its document's file and marks unsaved changes.
    EXPECT_EQ(frame->windowTitle(), doc->displayName() + "[*]");
    EXPECT_FALSE(frame->isWindowModified());
    doc->setModified(true);
    // Marking the document modified marks the frame at once, and a new file path renames it.
    EXPECT_TRUE(frame->isWindowModified());
    doc->setFilePath(QDir::temp().filePath("renamed.dat"));
    EXPECT_EQ(frame->windowTitle(), "renamed.dat[*]");

    auto click = [&](int row, int col) {
        QTest::mouseClick(view->grid()->viewport(), Qt::LeftButton, {}, view->grid()->cellRect(row, col).center());
    };
    // A click on a cell opens its editor with the cell's text.
    click(3, Power);
    ASSERT_TRUE(view->cellEditors()->isOpen());
    EXPECT_EQ(view->cellEditors()->editRow(), 3);
    EXPECT_EQ(view->cellEditors()->editCol(), Power);
    EXPECT_EQ(editorText(), "Middle");

    view->commitEdit();
    ASSERT_FALSE(view->cellEditors()->isOpen());
    // Clicking the same, already current cell again reopens the editor.
    click(3, Power);
    EXPECT_TRUE(view->cellEditors()->isOpen());

    area.removeSubWindow(frame);
    // The frame gives up the view before it is deleted, so deleting the frame leaves the view to
    // its unique_ptr.
    frame->setWidget(nullptr);
    delete frame;
}

} // namespace

namespace {

// Two documents whose images carry different band limits: each keeps its
// own channels, whichever was shown last.
TEST_F(ViewTest, EachDocumentEncodesWithItsOwnBandLimits)
{
    // This document: VHF 136..174, UHF 400..480, a UHF channel at 435 MHz.
    doc->image()[0x0FF3] = 0x40;
    // These three bytes set only the UHF limits of this image.
    doc->image()[0x0FF4] = 0x48;
    doc->image()[0x0FF5] = 0x00;
    putRecord(doc->image(), 1, bytes({0x00, 0x00, 0x50, 0x43, 0x00, 0x00, 0x50, 0x43, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0xFF, 0x38, 0xFF, 0xFF, 'U', 'H', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    showView();
    ASSERT_EQ(cell(1, Rx), "435.00000");
    const std::vector<std::uint8_t> before = record(1);

    // A second document with both bands 136..174 is shown afterwards.
    CProgramDoc other;
    RadioImage& otherImage = other.image();
    // Both triples get the same bytes, so the second image has 136..174 in both bands.
    for (int offset : {0x0FF0, 0x0FF3}) {
        otherImage[offset] = 0x13;
        otherImage[offset + 1] = 0x17;
        otherImage[offset + 2] = 0x64;
    }
    CProgramView otherView(&other);
    // Decoding the other view puts its limits into the shared program state.
    otherView.decode();
    EXPECT_EQ(programState().bandLimits.uhfLow, 13600000);

    EXPECT_EQ(record(1), before) << "nothing written yet";
    encoded();
    // Encoding this document uses its own limits, not the shared state's, so the 435 MHz channel
    // is kept.
    EXPECT_EQ(record(1), before) << "the UHF channel survives";
    EXPECT_EQ(doc->image()[0x0FF3], 0x40);
    EXPECT_EQ(doc->image()[0x0FF4], 0x48);

    // makeCurrent puts this document's limits back into the program state.
    view->makeCurrent();
    EXPECT_EQ(programState().bandLimits.uhfLow, 40000000);
}

} // namespace
