/*
 * Splits UTF-8 bytes into comma-separated records, and writes records back out with quoting. parse
 * drops a leading byte-order mark and decodes the whole text once. On a decode error it only looks
 * for the failing line; otherwise a single pass with a quoted flag builds the fields and hands
 * each finished line to endRecord, which records where the record started. formatRecord quotes
 * only fields holding commas, quotes or line breaks, or fields starting or ending with a space.
 */
#include "channels/CsvText.h"

#include <QStringDecoder>

namespace csvtext {

Parsed parse(const QByteArray& bytes)
{
    Parsed parsed;
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(data);
    if (decoder.hasError()) {
        parsed.ok = false;
        int line = 1;
        // The first line that does not decode on its own.
        for (const QByteArray& raw : data.split('\n')) {
            QStringDecoder check(QStringDecoder::Utf8);
            const QString decoded = check.decode(raw);
            if (check.hasError())
                break;
            ++line;
        }
        parsed.errorLine = line;
        return parsed;
    }

    // line counts every line break seen, including those inside quotes, so record.line is the file
    // line where a record begins.
    int line = 1;
    Record record{1, {}};
    QString field;
    bool quoted = false;     // inside a quoted field
    bool anyText = false;    // the record has any character at all
    auto endRecord = [&] {
        record.fields << field;
        field.clear();
        // A line with only spaces and no comma or quote counts as blank and is dropped. A line of
        // just commas is kept as a record of empty fields.
        bool blank = !anyText;
        if (!blank)
            parsed.records.push_back(record);
        record = Record{line, {}};
        anyText = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote stands for one quote: the text "a""b" gives the
                // field a"b.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            anyText = true;
        } else if (c == QLatin1Char(',')) {
            record.fields << field;
            field.clear();
            anyText = true;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            ++line;
            endRecord();
        } else {
            field += c;
            if (!c.isSpace())
                anyText = true;
        }
    }
    // A quote still open at the end of the text is reported at the line where its record started.
    if (quoted) {
        parsed.ok = false;
        parsed.errorLine = record.line;
        return parsed;
    }
    // The last record needs no trailing line break, and a final empty line is dropped as blank.
    endRecord();
    return parsed;
}

QString formatRecord(const QStringList& fields)
{
    QStringList out;
    for (const QString& field : fields) {
        const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
            || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
            || (!field.isEmpty() && (field.front().isSpace() || field.back().isSpace()));
        if (!needsQuotes) {
            out << field;
            continue;
        }
        QString escaped = field;
        escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
        out << QLatin1Char('"') + escaped + QLatin1Char('"');
    }
    return out.join(QLatin1Char(','));
}

} // namespace csvtext
