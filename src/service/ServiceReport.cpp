/*
 * Builds "Dialog / Field: value" lines by running the same show functions the dialogs use, so each
 * value is the text a dialog would display, including the defaults that replace out-of-range
 * bytes. Every label is chosen per call between the English and the Chinese literal, while band
 * names in the squelch part stay the same in both languages.
 */
#include "service/ServiceReport.h"

#include "service/ParamAdjustForm.h"
#include "service/SoftwareInfoRules.h"
#include "service/SqlTuningForm.h"

namespace servicereport {

namespace {

QString pick(bool chinese, const char* english, const char* chineseUtf8)
{
    // Both literals are read as UTF-8; the English ones are plain ASCII, so they come out
    // unchanged.
    return QString::fromUtf8(chinese ? chineseUtf8 : english);
}

QString line(const QString& dialog, const QString& field, const QString& value)
{
    return QStringLiteral("%1 / %2: %3").arg(dialog, field, value);
}

} // namespace

QStringList softwareInfoLines(const RadioImage& image, bool chinese)
{
    const softwareinfo::Form form = softwareinfo::show(image);
    const QString dialog = pick(chinese, "Software Information", "软件信息");
    QStringList lines;
    // softwareinfo::show keeps form.company inside the company list, so value() finds an entry.
    lines << line(dialog, pick(chinese, "Company", "公司"), softwareinfo::companyItems().value(form.company));
    // The Section value 0 or 1 doubles as the index into sectionItems().
    lines << line(dialog, pick(chinese, "Freq Band", "频段"), softwareinfo::sectionItems().value(form.section));
    const char* labels[][2] = {{"Low Freq 1", "低端频率 1"}, {"High Freq 1", "高端频率 1"}, {"Low Freq 2", "低端频率 2"}, {"High Freq 2", "高端频率 2"}};
    for (int i = 0; i < softwareinfo::LimitCount; ++i)
        lines << line(dialog, pick(chinese, labels[i][0], labels[i][1]), QString::number(form.limits[static_cast<std::size_t>(i)]));
    return lines;
}

QStringList calibrationLines(const RadioImage& image, bool chinese)
{
    const paramadjust::Form form = paramadjust::show(image);
    const QString param = pick(chinese, "Param Adjust", "参数调节");
    QStringList lines;
    // combos() follows the Combo enum order, so index i picks both the field's labels and
    // form.combos[i].
    for (int i = 0; i < paramadjust::ComboCount; ++i) {
        const paramadjust::ComboField& field = paramadjust::combos()[static_cast<std::size_t>(i)];
        lines << line(param, pick(chinese, field.label, field.chineseLabel), form.combos[static_cast<std::size_t>(i)]);
    }
    const char* detect[][2] = {{"Narrow detect 1", "窄带检测 1"}, {"Narrow detect 2", "窄带检测 2"}, {"Wide detect 1", "宽带检测 1"},
                               {"Wide detect 2", "宽带检测 2"}};
    // Four lines, one per detect check box, in the order of Form::detect.
    for (int i = 0; i < 4; ++i)
        lines << line(param, pick(chinese, detect[i][0], detect[i][1]),
                      form.detect[static_cast<std::size_t>(i)] ? pick(chinese, "On", "开") : pick(chinese, "Off", "关"));
    lines << line(param, pick(chinese, "W/N Sql Difference", "宽窄带静噪差值"), form.wnDifference);
    const char* rows[][2] = {{"sql detect 1", "静噪检测 1"}, {"sql detect 2", "静噪检测 2"}, {"sql detect 3", "静噪检测 3"}, {"sql detect 4", "静噪检测 4"}};
    const char* cols[][2] = {{"narrow low", "窄带 低"}, {"narrow high", "窄带 高"}, {"wide low", "宽带 低"}, {"wide high", "宽带 高"}};
    // Sixteen lines named "row, column"; r = 1, c = 2 gives "sql detect 2, wide low".
    for (int r = 0; r < paramadjust::GridRows; ++r)
        for (int c = 0; c < paramadjust::GridCols; ++c)
            lines << line(param, pick(chinese, rows[r][0], rows[r][1]) + QStringLiteral(", ") + pick(chinese, cols[c][0], cols[c][1]),
                          form.grid[r][c]);

    const QString squelch = pick(chinese, "Sql Tuning", "静噪微调");
    const QStringList cells = sqltuning::show(image);
    for (int i = 0; i < sqltuning::BandCount; ++i)
        lines << line(squelch, QString::fromLatin1(sqltuning::bands()[static_cast<std::size_t>(i)].text), cells[i]);
    return lines;
}

} // namespace servicereport
