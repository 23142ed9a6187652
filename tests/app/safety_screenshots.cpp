// Renders the windows of safe transfers offscreen, in English and Chinese,
// for a look by eye: safety_screenshots <output folder>.
#include "ScreenshotMain.h"
#include "app/BackupListDlg.h"
#include "app/CompareDlg.h"
#include "app/ProgramState.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"
#include "editors/ImageDiff.h"
#include "link/ProcessDlg.h"
#include "link/WritePreviewDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

namespace {

// processEvents lets the newly shown widget lay out and paint before grab() copies it, so the
// saved picture is not blank or half drawn.
void shoot(QWidget* widget, const QString& path)
{
    widget->show();
    QApplication::processEvents();
    widget->grab().save(path);
}

// A backup and an edited document: one channel moved, one named, a feature
// changed and some bytes no editor names.
QStringList sampleDifferences(bool chinese)
{
    RadioImage before = makeDefaultImage();
    const std::uint8_t channel[8] = {0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14};
    std::copy(std::begin(channel), std::end(channel), before.data() + layout::channelOffset(12));
    before[layout::channelOffset(12) + layout::record::Flags] = 0x38;
    RadioImage after = before;
    // The after image differs from the before image only in channel 12 and in the features changed
    // below, so the compare lists just those lines.
    after[layout::channelOffset(12) + 1] = 0x25;
    after[layout::channelOffset(12) + 5] = 0x25;
    // Only the five letters are written, with no terminator.
    for (int i = 0; i < 5; ++i)
        after[layout::channelOffset(12) + layout::record::Name + i] = static_cast<std::uint8_t>("RELAY"[i]);
    after[layout::features::SquelchLevel] = 9;
    after.fill(0x0D90, 16, 0x00);
    return imagediff::lines(before, after, chinese);
}

void renderLanguage(bool chinese, const QString& binDir, const QDir& out)
{
    // The shared language flag is switched before any dialog is built, and text() below picks its
    // string by this flag.
    programState().chinese = chinese;
    const QString tag = chinese ? "zh" : "en";
    const QDateTime readAt(QDate(2026, 12, 13), QTime(3, 15, 0));
    const QStringList lines = sampleDifferences(chinese);

    CCompareDlg compare("20261213-031500-read.dat", "radio.dat", lines);
    shoot(&compare, out.filePath("compare_" + tag + ".png"));
    CWritePreviewDlg preview(lines, readAt);
    shoot(&preview, out.filePath("write_preview_" + tag + ".png"));
    // An empty difference list shows the preview with nothing changed.
    CWritePreviewDlg unchanged({}, readAt);
    shoot(&unchanged, out.filePath("write_preview_same_" + tag + ".png"));
    std::vector<CBackupListDlg::Row> rows;
    // Row i gets day digit 3 - i and hour digit i in its file name, a time i days and i hours
    // before readAt, and 12 + 5*i as its third value; for i = 2 that is day digit 1, hour 02 and
    // the value 22.
    for (int i = 0; i < 4; ++i)
        rows.push_back({QStringLiteral("/home/dealer/.local/share/radioprog/backups/2026121%1-0%21500-read.dat").arg(3 - i).arg(i),
                        readAt.addDays(-i).addSecs(-3600 * i), 12 + 5 * i});
    CBackupListDlg backups("/home/dealer/.local/share/radioprog/backups", rows, true);
    shoot(&backups, out.filePath("backups_" + tag + ".png"));
    CProcessDlg progress;
    progress.setWindowTitle(programState().text("Write Data", "写数据"));
    // The verify check box is shown and ticked so the picture includes it.
    progress.verifyBox()->show();
    progress.verifyBox()->setChecked(true);
    shoot(&progress, out.filePath("progress_verify_" + tag + ".png"));
}

} // namespace

int main(int argc, char** argv)
{
    return screenshotMain(argc, argv, &renderLanguage);
}
