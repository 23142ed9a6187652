/*
 * Turns channel rows into tab-separated text and back. write puts out a header of every column
 * title and then one line per row, starting with the row title. read drops CR characters and blank
 * lines and takes the first non-blank line as a header when it names a channel column. Without
 * such a header, the column of each field follows from the field count of the first data line.
 */
#include "channels/ChannelClipboard.h"

#include "view/ChannelColumns.h"

#include <QStringList>

namespace channelclipboard {
namespace {

QString cleanField(QString text)
{
    // Tabs and line breaks inside a field become spaces, so a value can never add a column or a
    // line.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The grid column a header field names, -1 for none.
int columnOfTitle(const QString& field)
{
    const QString wanted = field.trimmed();
    for (int column = 0; column < channelgrid::ColumnCount; ++column) {
        // The first column whose title matches in either language wins.
        for (bool chinese : {false, true}) {
            if (channelgrid::columnTitle(column, chinese).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
                return column;
        }
    }
    // The name column's title is also recognised spelt right.
    if (wanted.compare(QStringLiteral("Channel Name"), Qt::CaseInsensitive) == 0)
        return channelgrid::Name;
    return -1;
}

} // namespace

QString write(const std::vector<CopiedRow>& rows, bool chinese)
{
    QStringList lines;
    QStringList header;
    for (int column = 0; column < channelgrid::ColumnCount; ++column)
        header << channelgrid::columnTitle(column, chinese).trimmed();
    lines << header.join(QLatin1Char('\t'));
    for (const CopiedRow& row : rows) {
        // The row title fills the first field, in the place of the grid's first column.
        QStringList fields{channelgrid::rowTitle(row.channel)};
        for (int column = channelgrid::Rx; column < channelgrid::ColumnCount; ++column)
            fields << cleanField(channelgrid::textOf(row.texts, column));
        lines << fields.join(QLatin1Char('\t'));
    }
    // Every line ends in '\n', the last one included.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::vector<ChannelTexts> read(const QString& text)
{
    std::vector<ChannelTexts> rows;
    QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<int> columns; // grid column of each field
    bool first = true;
    for (QString line : lines) {
        // Drops the '\r' of "\r\n" line ends.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (first) {
            first = false;
            std::vector<int> titled;
            bool isHeader = false;
            for (const QString& field : fields) {
                titled.push_back(columnOfTitle(field));
                // Only a title of a column above 0 makes a header, so a line that names just the
                // first column is read as data.
                isHeader = isHeader || titled.back() > 0;
            }
            if (isHeader) {
                columns = titled;
                continue;
            }
        }
        if (columns.empty()) {
            // The first data line fixes the mapping: with ColumnCount or more fields, field i goes
            // to column i; with fewer, to column i + 1, skipping the row title. Fields past the
            // last column map to -1, and later lines reuse the same mapping.
            const int start = fields.size() >= channelgrid::ColumnCount ? 0 : 1;
            for (int i = 0; i < fields.size(); ++i)
                columns.push_back(start + i < channelgrid::ColumnCount ? start + i : -1);
        }
        ChannelTexts row;
        for (int i = 0; i < fields.size() && i < static_cast<int>(columns.size()); ++i) {
            const int column = columns[static_cast<std::size_t>(i)];
            // Fields mapped below Rx or to no column are ignored; the name keeps its spaces, while
            // the other fields are trimmed.
            if (column >= channelgrid::Rx && column < channelgrid::ColumnCount)
                channelgrid::textOf(row, column) = column == channelgrid::Name ? fields.at(i) : fields.at(i).trimmed();
        }
        // A line whose fields all went unused still adds an empty row.
        rows.push_back(row);
    }
    return rows;
}

} // namespace channelclipboard
