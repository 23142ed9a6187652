/*
 * Exercises the two-tone sheet dialog on a default radio image. It covers the defaults shown on
 * the encode page and the decode entry pages, edits written back to the image when the dialog
 * closes, per-field input rules, out-of-range stored values that must survive a round trip, and
 * help ids. The dialog edits the image it is given, so tests compare raw bytes of that image
 * afterwards, often against a copy taken before the dialog opened. Typing goes through real key
 * events, so the spin boxes' key filters and the grid editor's commit path are part of what is
 * tested.
 */
#include "TestSupport.h"
#include "../codeplug/CodecTestHelpers.h"

#include "app/HelpContext.h"
#include "codeplug/NewImage.h"
#include "editors/EntryGrid.h"
#include "editors/RuleSpinBox.h"
#include "editors/SheetPage.h"
#include "editors/TwoToneDecodePage.h"
#include "editors/TwoToneEncodePage.h"
#include "editors/TwoToneSheetDlg.h"
#include "view/MSFlexGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Returns the bytes as spaced hex text, so a failing comparison prints readable bytes rather than
// a raw span.
std::string bytes(const RadioImage& image, int offset, int count)
{
    return hexBytes(image.span(offset, count));
}

// Clears the box first and then types through key events, so the box's key filtering applies,
// which setValue would bypass.
void retype(CRuleSpinBox* box, const char* text)
{
    box->setValue(QString());
    QTest::keyClicks(box, QString::fromLatin1(text));
}

} // namespace

TEST(TwoToneSheetDlg, NewDocumentShowsTheDefaultsAndStoresNothingNew)
{
    RadioImage image = makeDefaultImage();
    CTwoToneSheetDlg dlg(image);
    CTwoToneEncodePage* encode = dlg.encodePage();
    EXPECT_EQ(encode->firstDelay()->value(), "0.5");
    EXPECT_EQ(encode->secondDelay()->value(), "0.5");
    EXPECT_EQ(encode->longToneDelay()->value(), "1.0");
    EXPECT_EQ(encode->toneInterval()->value(), "1.0");
    EXPECT_EQ(encode->txRiseDelay()->value(), "0.10");
    EXPECT_FALSE(encode->shortBeep()->isChecked());
    EXPECT_EQ(encode->toneList()->text(32, 1), "2000.0");
    EXPECT_EQ(encode->toneList()->text(32, 2), "1000.0");

    dlg.tabs()->setCurrentIndex(1);
    CTwoToneDecodePage* entry = dlg.decodeSide()->entryPage(1);
    EXPECT_EQ(entry->aTone()->value(), "2000.0");
    EXPECT_EQ(entry->bTone()->value(), "1000.0");
    EXPECT_EQ(entry->interval()->value(), "1.0");
}

TEST(TwoToneSheetDlg, EditedEntryAndEncodeAreBothStoredOnClose)
{
    RadioImage image = makeDefaultImage();
    const RadioImage before = image;
    CTwoToneSheetDlg dlg(image);
    dlg.show();

    dlg.tabs()->setCurrentIndex(1);
    // Entry pages are numbered from 1 while the inner tabs count from 0, so entry 3 sits at tab
    // index 2.
    dlg.decodeSide()->tabs()->setCurrentIndex(2);
    CTwoToneDecodePage* entry3 = dlg.decodeSide()->entryPage(3);
    retype(entry3->aTone(), "1000");
    dlg.tabs()->setCurrentIndex(0);

    CTwoToneEncodePage* encode = dlg.encodePage();
    retype(encode->txRiseDelay(), "0.33");
    CEntryGrid* tones = encode->toneList();
    // Clearing cell 1,1 and then moving to 1,2 commits the empty first cell and opens the editor
    // on the second, where 288.5 is typed but never committed by leaving the cell.
    tones->grid()->setCurrentCell(1, 1);
    tones->editor()->clear();
    tones->grid()->setCurrentCell(1, 2);
    QTest::keyClicks(tones->editor(), "288.5");
    // The editor is still open and the field not left when the dialog closes.
    dlg.close();

    // 27 10 is 10000, the typed 1000 in tenths, and 03 80 below is 896, the value
    // decodeToneCompanion gives for 10000 in the rules test.
    EXPECT_EQ(bytes(image, 0x0E90, 2), "27 10");
    EXPECT_EQ(bytes(image, 0x0F90, 2), "03 80");
    EXPECT_EQ(bytes(image, 0x0EC5, 2), "00 06");
    // 0B 45 is 2885, the typed 288.5 in tenths, and 01 84 below is 388, its toneListCompanion in
    // the rules test; the cleared first cell reads FF FF with a zero companion.
    EXPECT_EQ(bytes(image, 0x0E00, 4), "FF FF 0B 45");
    EXPECT_EQ(bytes(image, 0x0F00, 4), "00 00 01 84");
    // This region must match the copy taken before the dialog opened, so the edits reach no
    // further.
    EXPECT_EQ(bytes(image, 0x0FA0, 48), bytes(before, 0x0FA0, 48));
}

TEST(TwoToneSheetDlg, FieldsFollowTheirRules)
{
    RadioImage image = makeDefaultImage();
    CTwoToneSheetDlg dlg(image);
    dlg.show();
    CTwoToneEncodePage* encode = dlg.encodePage();

    encode->txRiseDelay()->setValue("1.00");
    encode->txRiseDelay()->stepBy(1);
    // 1.00 is the top of the tx rise range, so stepping up wraps to the bottom, 0.10; the interval
    // below wraps from 2.0 to 0.0 the same way.
    EXPECT_EQ(encode->txRiseDelay()->value(), "0.10");
    encode->toneInterval()->setValue("2.0");
    encode->toneInterval()->stepBy(1);
    EXPECT_EQ(encode->toneInterval()->value(), "0.0");
    // 5 is above the interval's 2.0 top, and normalize clamps it there.
    retype(encode->toneInterval(), "5");
    encode->toneInterval()->normalize();
    EXPECT_EQ(encode->toneInterval()->value(), "2.0");

    // Keys: digits and both decimal points; nothing with Shift, no letters.
    CRuleSpinBox* delay = encode->firstDelay();
    delay->setValue(QString());
    QTest::keyClick(delay, Qt::Key_1);
    QTest::keyClick(delay, Qt::Key_Period);
    QTest::keyClick(delay, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(delay, Qt::Key_A);
    QTest::keyClick(delay, Qt::Key_Comma);
    QTest::keyClick(delay, Qt::Key_2, Qt::ShiftModifier);
    // Keypad 5 is taken as a digit like the main-row 1, so the text reads 1.5.
    EXPECT_EQ(delay->value(), "1.5");

    dlg.tabs()->setCurrentIndex(1);
    CTwoToneDecodePage* entry = dlg.decodeSide()->entryPage(1);
    // Tone fields wrap too: 3106.0 up one step goes to 288.5, and 4000 typed into the B tone
    // clamps to 3106.0.
    entry->aTone()->setValue("3106.0");
    entry->aTone()->stepBy(1);
    EXPECT_EQ(entry->aTone()->value(), "288.5");
    retype(entry->bTone(), "4000");
    entry->bTone()->normalize();
    EXPECT_EQ(entry->bTone()->value(), "3106.0");
}

TEST(TwoToneSheetDlg, ValuesShownAsStoredGoBackUnchanged)
{
    RadioImage image = makeDefaultImage();
    image[0x0EC0] = 0x00; // 0.0 s, below the field's range
    image[0x0E86] = 0xFF; // 25.5 s
    image[0x0E00] = 0x00;
    image[0x0E01] = 0x05; // 0.5 Hz
    const RadioImage before = image;
    CTwoToneSheetDlg dlg(image);
    dlg.show();
    // Out-of-range stored values are displayed as stored, not clamped to the field's range.
    EXPECT_EQ(dlg.encodePage()->firstDelay()->value(), "0.0");
    dlg.tabs()->setCurrentIndex(1);
    EXPECT_EQ(dlg.decodeSide()->entryPage(1)->interval()->value(), "25.5");
    dlg.close();
    // Closing without edits writes every checked byte back unchanged, even the 0.5 Hz tone that is
    // far below the tone field's 288.5 minimum.
    EXPECT_EQ(bytes(image, 0x0EC0, 1), "00");
    EXPECT_EQ(bytes(image, 0x0E80, 8), bytes(before, 0x0E80, 8));
    EXPECT_EQ(bytes(image, 0x0E00, 2), "00 05");
}

TEST(TwoToneSheetDlg, ControlsCarryTheirHelpIds)
{
    RadioImage image = makeDefaultImage();
    CTwoToneSheetDlg dlg(image);
    // helpcontext::idFor reads the id attached to a widget; whole pages and the tab widget carry
    // ids as well as single controls.
    EXPECT_EQ(helpcontext::idFor(dlg.encodePage()->txRiseDelay()), 1054);
    EXPECT_EQ(helpcontext::idFor(dlg.encodePage()->toneList()->editor()), 1060);
    EXPECT_EQ(helpcontext::idFor(dlg.decodeSide()->entryPage(3)->aTone()), 1037);
    EXPECT_EQ(helpcontext::idFor(dlg.decodeSide()->entryPage(3)), 149);
    EXPECT_EQ(helpcontext::idFor(dlg.tabs()), 155);
}
