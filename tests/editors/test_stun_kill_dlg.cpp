/*
 * Drives the stun/kill dialog as a user would: runOn shows it for an image, and a queued callback
 * types into it, presses Enter and Escape, picks a type and accepts. The test then checks that
 * runOn reports a change and that the image holds the filtered, upper-cased code, padded with
 * 0xFF, and the stun type bit.
 */
#include "TestSupport.h"
#include "app/ProgramState.h"
#include "codeplug/NewImage.h"
#include "editors/StunKillDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(StunKillDlg, TypingKeysAndOk)
{
    programState().resetToDefaults();
    RadioImage image = makeDefaultImage();
    CStunKillDlg dialog;
    bool changed = false;
    // The single shot is queued before runOn, so it fires from the event loop runOn enters, while
    // the dialog is visible.
    QTimer::singleShot(0, &dialog, [&] {
        auto* code = dialog.findChild<QLineEdit*>("stunCode");
        auto* type = dialog.findChild<QComboBox*>("stunType");
        ASSERT_NE(code, nullptr);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->currentText(), "Stun");
        EXPECT_EQ(dialog.windowTitle(), "DTMF");
        code->setFocus();
        // "1eFa*#d9x" drops e, F and x and upper-cases a and d, leaving "1A*#D9".
        QTest::keyClicks(code, "1eFa*#d9x");
        EXPECT_EQ(code->text(), "1A*#D9");
        // Enter and Esc neither accept nor close.
        QTest::keyClick(code, Qt::Key_Return);
        QTest::keyClick(code, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        type->setCurrentIndex(0);
        dialog.accept();
    });
    // runOn returns true here because the dialog was accepted and the image changed.
    changed = dialog.runOn(image);
    EXPECT_TRUE(changed);
    EXPECT_EQ(image[0x0C73] & 0x40, 0);
    const char stored[] = "1A*#D9";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(image[0x0CD0 + i], static_cast<std::uint8_t>(stored[i])) << i;
    // The byte after the six typed characters is padding, 0xFF.
    EXPECT_EQ(image[0x0CD6], 0xFF);
}
