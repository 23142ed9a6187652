/*
 * Tests the DTMF sheet dialog, with its encode, decode and call-list pages, and the MSK dialog.
 * The tests drive the widgets with simulated keys and read the RadioImage the dialogs edit. The
 * sheet loads a page when its tab is entered and stores it when the tab is left or the dialog
 * closes, so the tests switch tabs to make values reach the image. The key tests show which
 * characters each field takes, and the MSK dialog stores only on accept. The last test reads the
 * help ids attached to controls.
 */
#include "TestSupport.h"
#include "../codeplug/CodecTestHelpers.h"

#include "app/HelpContext.h"
#include "codeplug/NewImage.h"
#include "editors/DtmfCallListPage.h"
#include "editors/DtmfDecodePage.h"
#include "editors/DtmfEncodePage.h"
#include "editors/DtmfSheetDlg.h"
#include "editors/EntryGrid.h"
#include "editors/MskDlg.h"
#include "editors/RuleSpinBox.h"
#include "editors/SheetPage.h"
#include "view/MSFlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::string bytes(const RadioImage& image, int offset, int count)
{
    return hexBytes(image.span(offset, count));
}

void typeInto(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        // Letters become Qt::Key_A plus their offset after upper-casing, with no modifier. Other
        // characters pass their Unicode value, which for ASCII digits and symbols equals the Qt
        // key code.
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        QTest::keyClick(field, static_cast<Qt::Key>(key), Qt::NoModifier);
    }
}

QString spinText(CRuleSpinBox* box)
{
    return box->value();
}

// Types into the cell editor of an entry grid: opens row k, types, leaves.
void editEntry(CEntryGrid* grid, int k, int col, const QString& text)
{
    // Setting the current cell opens the grid's line editor over it. Select-all plus Delete
    // empties it so the typed text replaces what was there.
    grid->grid()->setCurrentCell(k, col);
    QLineEdit* editor = grid->editor();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    typeInto(editor, text);
}

} // namespace

TEST(DtmfSheetDlg, NewDocumentShowsTheDefaults)
{
    RadioImage image = makeDefaultImage();
    CDtmfSheetDlg dlg(image);
    CDtmfEncodePage* encode = dlg.encodePage();
    EXPECT_EQ(spinText(encode->speed()), "6");
    EXPECT_EQ(spinText(encode->firstDigitDelay()), "200");
    EXPECT_EQ(spinText(encode->firstDigitTime()), "0");
    EXPECT_EQ(spinText(encode->starHashDigitTime()), "0");
    EXPECT_TRUE(encode->sideTone()->isChecked());

    dlg.tabs()->setCurrentIndex(1);
    CDtmfDecodePage* decode = dlg.decodePage();
    EXPECT_TRUE(decode->idCode()->text().isEmpty());
    EXPECT_TRUE(decode->stunActivation()->isChecked());
    EXPECT_EQ(decode->stunType()->currentText(), "Tx inhibit");
    // The new image's group code byte 0x0E matches no item, so the combo box has no current index
    // and shows the byte as placeholder text.
    EXPECT_EQ(decode->groupCode()->currentIndex(), -1);
    EXPECT_EQ(decode->groupCode()->placeholderText(), "0x0E");

    dlg.tabs()->setCurrentIndex(2);
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(dlg.callListPage()->entries()->text(k).isEmpty());

    dlg.close();
    // Closing stores the page on show, and the new image's values store back unchanged.
    EXPECT_EQ(image, makeDefaultImage()) << "looking at every page changes nothing";
}

TEST(DtmfSheetDlg, SwitchingTabsStoresThePageLeftAndLoadsThePageEntered)
{
    RadioImage image = makeDefaultImage();
    CDtmfSheetDlg dlg(image);
    dlg.show();
    CDtmfEncodePage* encode = dlg.encodePage();

    // The spin box is emptied first so that its text becomes exactly "9".
    encode->speed()->setValue(QString());
    typeInto(encode->speed(), "9");
    encode->sideTone()->setChecked(false);
    // Leaving the tab stores the page: 9 normalises to 8, code 1, and the side tone bit is
    // cleared.
    dlg.tabs()->setCurrentIndex(1);
    EXPECT_EQ(image[0x0CB0] & 0x03, 1) << "9 digit/s stored as 8";
    EXPECT_EQ(image[0x0C70] & 0x40, 0);

    // Something else changes the image while Encode is hidden: entering the
    // page again shows it.
    image[0x0CB1] = 0x34;
    // Entering the tab reloads from the image: 0x34 has low five bits 20, shown as 1000.
    dlg.tabs()->setCurrentIndex(0);
    EXPECT_EQ(spinText(encode->speed()), "8");
    EXPECT_EQ(spinText(encode->firstDigitDelay()), "1000");
    dlg.tabs()->setCurrentIndex(2);
    // Leaving Encode again writes the delay back normalised, as 20.
    EXPECT_EQ(image[0x0CB1], 20);
}

TEST(DtmfSheetDlg, ClosingStoresThePageOnShow)
{
    RadioImage image = makeDefaultImage();
    CDtmfSheetDlg dlg(image);
    dlg.show();
    dlg.tabs()->setCurrentIndex(2);
    // Row 2 is the second entry, at 0x0D10; typed letters come out in upper case.
    editEntry(dlg.callListPage()->entries(), 2, 1, "12a*");
    // The editor is still open over its cell when the dialog closes.
    ASSERT_TRUE(dlg.callListPage()->entries()->editor()->isVisible());
    dlg.close();
    // Closing commits the open editor's text before storing, so the entry holds 12A* padded with
    // FF.
    EXPECT_EQ(bytes(image, 0x0D10, 16), "31 32 41 2A FF FF FF FF FF FF FF FF FF FF FF FF");
}

TEST(DtmfSheetDlg, DecodeKeepsTheGroupCodeUntilAnItemIsPicked)
{
    RadioImage image = makeDefaultImage();
    CDtmfSheetDlg dlg(image);
    dlg.show();
    dlg.tabs()->setCurrentIndex(1);
    CDtmfDecodePage* decode = dlg.decodePage();

    decode->stunActivation()->setChecked(false);
    // Turning stun activation off disables the stun code and stun type fields.
    EXPECT_FALSE(decode->stunCode()->isEnabled());
    EXPECT_FALSE(decode->stunType()->isEnabled());
    // Keys sent to the disabled field change nothing; setText still sets the code, and it is
    // stored while inactive.
    typeInto(decode->stunCode(), "12ab");
    decode->stunCode()->setText("12AB*#");
    decode->stunType()->setCurrentIndex(1);
    dlg.tabs()->setCurrentIndex(2);
    // The group code combo box was never touched, so its byte 0x0E stays.
    EXPECT_EQ(image[0x0CCF], 0x0E) << "no item was picked";
    EXPECT_EQ(bytes(image, 0x0CD0, 10), "31 32 41 42 2A 23 FF FF FF FF");
    EXPECT_EQ(image[0x0C70] & 0x30, 0x00) << "stun settings stored while inactive";

    dlg.tabs()->setCurrentIndex(1);
    EXPECT_EQ(decode->stunCode()->text(), "12AB*#");
    decode->groupCode()->setCurrentIndex(3);
    // activated is emitted as a user pick would emit it; closing then stores item 3, 'C'.
    emit decode->groupCode()->activated(3);
    dlg.close();
    EXPECT_EQ(image[0x0CCF], 'C');
}

TEST(DtmfSheetDlg, KeyFiltersOfThePages)
{
    RadioImage image = makeDefaultImage();
    CDtmfSheetDlg dlg(image);
    dlg.show();
    CRuleSpinBox* delay = dlg.encodePage()->firstDigitDelay();
    delay->setValue(QString());
    // Only digits are taken: A, Shift+5 and minus are refused, and keypad 7 is accepted.
    QTest::keyClick(delay, Qt::Key_A);
    QTest::keyClick(delay, Qt::Key_5, Qt::ShiftModifier);
    QTest::keyClick(delay, Qt::Key_Minus);
    QTest::keyClick(delay, Qt::Key_7, Qt::KeypadModifier);
    QTest::keyClick(delay, Qt::Key_5);
    EXPECT_EQ(spinText(delay), "75");

    dlg.tabs()->setCurrentIndex(1);
    QLineEdit* stun = dlg.decodePage()->stunCode();
    stun->clear();
    // E and a Shift+A are refused; D, # and * are taken.
    QTest::keyClick(stun, Qt::Key_E);
    QTest::keyClick(stun, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(stun, Qt::Key_D);
    QTest::keyClick(stun, '#', Qt::ShiftModifier);
    QTest::keyClick(stun, '*', Qt::ShiftModifier);
    EXPECT_EQ(stun->text(), "D#*");

    dlg.tabs()->setCurrentIndex(2);
    CEntryGrid* list = dlg.callListPage()->entries();
    editEntry(list, 1, 1, "");
    // Row 1 is the first entry, at 0x0D00. F is refused and B and * are taken. Twenty more digits
    // stop at 16 characters in all.
    QTest::keyClick(list->editor(), Qt::Key_F);
    QTest::keyClick(list->editor(), Qt::Key_B);
    QTest::keyClick(list->editor(), '*', Qt::ShiftModifier);
    EXPECT_EQ(list->editor()->text(), "B*");
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(list->editor(), Qt::Key_1);
    EXPECT_EQ(list->editor()->text().size(), 16);
    dlg.close();
    EXPECT_EQ(bytes(image, 0x0D00, 16), "42 2A 31 31 31 31 31 31 31 31 31 31 31 31 31 31");
}

TEST(MskDlg, OkStoresUpperCaseCodesAndCancelNothing)
{
    RadioImage image = makeDefaultImage();
    {
        CMskDlg dlg(image);
        dlg.show();
        typeInto(dlg.idCode(), "1a2b");
        // Lower-case letters show as upper case while typed.
        EXPECT_EQ(dlg.idCode()->text(), "1A2B");
        editEntry(dlg.callList(), 9, 1, "ef");
        // Rejecting writes nothing, even after the ID code and a call-list entry were edited.
        dlg.reject();
        EXPECT_EQ(image, makeDefaultImage());
    }
    CMskDlg dlg(image);
    dlg.show();
    typeInto(dlg.idCode(), "1a2b");
    editEntry(dlg.callList(), 9, 1, "ef");
    dlg.accept();
    EXPECT_EQ(bytes(image, 0x0C80, 4), "31 41 32 42");
    // Row 9 is the ninth four-byte entry after 0x0C84: 0x0C84 + 8 x 4 = 0x0CA4.
    EXPECT_EQ(bytes(image, 0x0CA4, 4), "45 46 FF FF");
    for (int offset = 0x0C84; offset < 0x0CA4; ++offset)
        EXPECT_EQ(image[offset], 0xFF) << offset;
}

TEST(MskDlg, OnlyHexKeysWorkAndEnterOrEscDoNotEndIt)
{
    RadioImage image = makeDefaultImage();
    CMskDlg dlg(image);
    dlg.show();
    QLineEdit* id = dlg.idCode();
    // Only hex digits are taken: G, * and Shift+A are refused and F is accepted.
    QTest::keyClick(id, Qt::Key_G);
    QTest::keyClick(id, '*', Qt::ShiftModifier);
    QTest::keyClick(id, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(id, Qt::Key_F);
    // Neither Return nor Escape ends the dialog, and result stays 0 because it was neither
    // accepted nor rejected.
    QTest::keyClick(id, Qt::Key_Return);
    QTest::keyClick(id, Qt::Key_Escape);
    EXPECT_EQ(id->text(), "F");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0);

    // The ID Code taking the focus closes the cell editor into its cell.
    QApplication::setActiveWindow(&dlg);
    editEntry(dlg.callList(), 1, 1, "a1");
    id->setFocus();
    EXPECT_FALSE(dlg.callList()->editor()->isVisible());
    // The committed cell text is upper case.
    EXPECT_EQ(dlg.callList()->text(1), "A1");
}

TEST(DtmfSheetDlg, ControlsCarryTheirHelpIds)
{
    RadioImage image = makeDefaultImage();
    CDtmfSheetDlg dtmf(image);
    // The ids are read from the controls without showing either dialog.
    EXPECT_EQ(helpcontext::idFor(dtmf.encodePage()->speed()), 1084);
    EXPECT_EQ(helpcontext::idFor(dtmf.decodePage()->stunCode()), 1082);
    EXPECT_EQ(helpcontext::idFor(dtmf.decodePage()->groupCode()), 1081);
    EXPECT_EQ(helpcontext::idFor(dtmf.callListPage()->entries()->editor()), 142);
    CMskDlg msk(image);
    EXPECT_EQ(helpcontext::idFor(msk.idCode()), 1048);
    EXPECT_EQ(helpcontext::idFor(msk.callList()->editor()), 1349);
}
