// Renders the DTMF, MSK and 2-Tone dialogs page by page offscreen, in
// English and Chinese, for a look by eye: signalling_screenshots <folder>.
#include "ScreenshotMain.h"
#include "app/ProgramState.h"
#include "codeplug/NewImage.h"
#include "editors/DtmfSheetDlg.h"
#include "editors/EntryGrid.h"
#include "editors/MskDlg.h"
#include "editors/SheetPage.h"
#include "editors/TwoToneDecodePage.h"
#include "editors/TwoToneEncodePage.h"
#include "editors/TwoToneSheetDlg.h"
#include "view/MSFlexGrid.h"

#include <QApplication>
#include <QDir>

namespace {

void save(QWidget& dialog, const QString& path)
{
    // Leaves the dialog shown so that several pages of it can be grabbed; the caller hides it when
    // done.
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(path);
}

// A few values so that the pictures show filled fields too.
RadioImage sampleImage()
{
    // Writes "123A*#" into the first DTMF call-list entry at 0x0D00. The loop cycles "1A2B" into
    // the four MSK ID Code bytes at 0x0C80; repeated passes write the same character again. Then
    // '7' goes into the first MSK call-list entry at 0x0C84.
    RadioImage image = makeDefaultImage();
    const char entry[] = "123A*#";
    for (int i = 0; entry[i]; ++i) {
        image[0x0D00 + i] = static_cast<std::uint8_t>(entry[i]);
        image[0x0C80 + (i % 4)] = static_cast<std::uint8_t>("1A2B"[i % 4]);
    }
    image[0x0C84] = '7';
    return image;
}

void renderLanguage(bool chinese, const QString& binDir, const QDir& out)
{
    programState().chinese = chinese;
    const QString tag = chinese ? "zh" : "en";
    // One image is shared by all three dialogs.
    RadioImage image = sampleImage();
    {
        CDtmfSheetDlg dialog(image);
        const char* names[] = {"encode", "decode", "calllist"};
        for (int i = 0; i < 3; ++i) {
            // Tabs 0 to 2 match the order of names.
            dialog.tabs()->setCurrentIndex(i);
            save(dialog, out.filePath(QStringLiteral("dtmf_%1_%2.png").arg(names[i], tag)));
        }
        dialog.hide();
    }
    {
        CMskDlg dialog(image);
        // Puts the grid's current cell on row 2 so that the shot shows a selected cell.
        dialog.callList()->grid()->setCurrentCell(2, 1);
        save(dialog, out.filePath("msk_" + tag + ".png"));
        dialog.hide();
    }
    {
        CTwoToneSheetDlg dialog(image);
        save(dialog, out.filePath("two_tone_encode_" + tag + ".png"));
        // Switches to the decode tab and to page 2 inside it before the second shot.
        dialog.tabs()->setCurrentIndex(1);
        dialog.decodeSide()->tabs()->setCurrentIndex(2);
        save(dialog, out.filePath("two_tone_decode_" + tag + ".png"));
        dialog.hide();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return screenshotMain(argc, argv, &renderLanguage);
}
