// radioprog-cli dump FILE: the channel table of a .dat image as text, with
// the same texts the channel grid shows, followed by the band limits and the
// fields of the feature dialogs.

#include "cli/CliVerb.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/DatFile.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ImageLayout.h"
#include "editors/FeatureReport.h"
#include "service/ServiceReport.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Pairs an English title with a Chinese one. dump picks one member of each pair by the --chinese
// flag, so the entries must stay in the same order as the cells rowCells builds.
struct Column {
    const char* english;
    const char* chinese;
};

// Titles of the grid's columns, number column first.
constexpr Column Columns[] = {
    {"CH", "信道"},           {"Rx Frequency", "接收频率"}, {"Tx Frequency", "发射频率"},
    {"QT/DQT Dec", "QT/DQT解码"}, {"QT/DQT Enc", "QT/DQT编码"}, {"Channel Name", "信道名字"},
    {"Power", "功率"},        {"W/N", "宽/窄"},             {"Scan Add", "扫描添加"},
    {"Busy Lock", "繁忙锁定"},
};

// Code points inside these ranges count as two terminal columns. Every other code point, including
// combining marks, counts as one.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Terminal columns a text takes: two for East Asian wide characters.
int displayWidth(const QString& text)
{
    int width = 0;
    for (char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

// Builds one grid row, number first, in the same ten-cell order as Columns.
QStringList rowCells(int channel, const ChannelTexts& t)
{
    return {QString::number(channel), t.rx, t.tx, t.decodeTone, t.encodeTone, t.name, t.power, t.bandwidth, t.scanAdd, t.busyLock};
}

QString formatTable(const std::vector<QStringList>& rows)
{
    // Widths are sized from the first row, so rows must not be empty and must be no longer than
    // the title row. Each width is the widest display width in its column: "信道" (4) against "1"
    // (1) gives 4.
    std::vector<int> widths(rows.front().size(), 0);
    for (const QStringList& row : rows)
        for (int c = 0; c < row.size(); ++c)
            widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], displayWidth(row[c]));

    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (int c = 0; c < row.size(); ++c) {
            // With a width of 4 in the number column, channel "1" gets three leading spaces. Other
            // cells get two spaces before them and the pad after them, so the columns line up in a
            // terminal.
            const int pad = widths[static_cast<std::size_t>(c)] - displayWidth(row[c]);
            // The number column is right-aligned, the others left-aligned.
            line += c == 0 ? QString(pad, u' ') + row[c] : QStringLiteral("  ") + row[c] + QString(pad, u' ');
        }
        // The last column's padding would leave trailing blanks, so they are trimmed from every
        // line.
        while (line.endsWith(u' '))
            line.chop(1);
        out += line + u'\n';
    }
    return out;
}

// Each limit is rendered by formatFrequency, and the label follows the chosen language.
QString formatLimits(const BandLimits& limits, bool chinese)
{
    return QStringLiteral("%1: VHF %2 - %3 MHz, UHF %4 - %5 MHz\n")
        .arg(chinese ? QStringLiteral("频段范围") : QStringLiteral("Band limits"))
        .arg(formatFrequency(limits.vhfLow), formatFrequency(limits.vhfHigh), formatFrequency(limits.uhfLow),
             formatFrequency(limits.uhfHigh));
}

// Exit status is 2 for a usage error, 1 when the file cannot be loaded, and 0 after printing.
int dump(const QStringList& args)
{
    bool chinese = false;
    bool service = false;
    QStringList files;
    // Options may appear anywhere among the arguments. A lone "-" is taken as a file name, not an
    // option.
    for (const QString& arg : args) {
        if (arg == QLatin1String("--chinese")) {
            chinese = true;
        } else if (arg == QLatin1String("--service")) {
            service = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            cliError(QStringLiteral("dump: unknown option \"%1\"").arg(arg));
            return 2;
        } else {
            files << arg;
        }
    }
    if (files.size() != 1) {
        cliError(QStringLiteral("dump: expected one FILE (usage: radioprog-cli dump [--chinese] [--service] FILE)"));
        return 2;
    }

    RadioImage image;
    const DatFile::Result loaded = DatFile::load(files.first(), &image);
    if (!loaded.ok) {
        cliError(loaded.error);
        return 1;
    }

    // Decodes every channel's texts in the chosen language once. Both the rows and the band limits
    // below come from this table.
    const DecodedChannelTable table = decodeChannelTable(image, chinese);
    std::vector<QStringList> rows;
    QStringList titles;
    for (const Column& column : Columns)
        titles << QString::fromUtf8(chinese ? column.chinese : column.english);
    rows.push_back(titles);
    // table.rows is indexed from zero, so the texts of channel N sit at N - 1.
    for (int channel = layout::FirstChannel; channel <= layout::LastChannel; ++channel)
        rows.push_back(rowCells(channel, table.rows[static_cast<std::size_t>(channel - 1)]));

    // Then the dialogs' fields, "Dialog / Field: value", as the dialogs
    // show them: the feature dialogs, Software Information and, with
    // --service, Param Adjust and Sql Tuning.
    QStringList fields = featurereport::lines(image, chinese);
    fields << servicereport::softwareInfoLines(image, chinese);
    if (service)
        fields << servicereport::calibrationLines(image, chinese);
    QString features;
    for (const QString& line : fields)
        features += line + u'\n';
    // Everything is assembled first and written in one call as UTF-8, so the Chinese titles come
    // out as UTF-8 whatever the locale.
    const QByteArray text = (formatTable(rows) + formatLimits(table.limits, chinese) + features).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return 0;
}

// Registers the verb as "dump" with its usage and help text.
CliVerbRegistration reg({"dump", "[--chinese] [--service] FILE",
                         "print the channel table, the band limits and the dialogs' fields of a .dat image (--service: also "
                         "Param Adjust and Sql Tuning)",
                         dump});

} // namespace
