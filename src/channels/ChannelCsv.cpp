/*
 * Converts the channel table of a radio image to and from CSV text with the columns listed in
 * Columns. Export decodes the table and writes a header and one record per non-empty channel,
 * mapping each row's Tx and tones onto the Duplex/Offset and Tone/CrossMode columns. Import parses
 * the CSV, indexes the header's column names and reads each record through a Reader, which reports
 * at most one error per column in a run. readFrequencies, readTones and readChoices turn CSV
 * fields into English grid texts, and checkChannelRow applies the grid's rules. A new image is
 * encoded and returned only when no error at all was found.
 */
#include "channels/ChannelCsv.h"

#include "channels/CsvText.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/ToneCodec.h"
#include "view/ChannelColumns.h"

#include <QHash>
#include <QRegularExpression>
#include <set>

namespace channelcsv {
namespace {

// This is the export column order; exportRecord returns its 22 fields in exactly this order.
const QStringList Columns{
    "Location", "Name", "Frequency", "Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq", "DtcsCode",
    "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep", "Skip", "Power", "Comment", "URCALL",
    "RPT1CALL", "RPT2CALL", "DVCODE", "BusyLock",
};

// These fill the tone columns a record does not use, so every exported record has a value there.
const QString DefaultCtcss = QStringLiteral("88.5");
const QString DefaultDcs = QStringLiteral("023");

QString bi(bool chinese, const char* english, const char* chineseText)
{
    return chinese ? QString::fromUtf8(chineseText) : QString::fromUtf8(english);
}

// ---- export ---------------------------------------------------------------

struct ToneSide {
    enum Kind { None, Ctcss, Dcs } kind = None;
    QString value;    // "88.5" or "023"
    QChar polarity = QLatin1Char('N');
};

ToneSide toneSide(const QString& text)
{
    static const QRegularExpression dcs(QStringLiteral("^D(\\d{3})([NI])$"));
    if (const QRegularExpressionMatch m = dcs.match(text); m.hasMatch())
        return {ToneSide::Dcs, m.captured(1), m.captured(2) == QLatin1String("I") ? QLatin1Char('R') : QLatin1Char('N')};
    // Any text that starts with a digit counts as CTCSS and is copied as it is; any other text, an
    // empty one included, means no tone.
    if (text.isEmpty() || !text.at(0).isDigit())
        return {};
    return {ToneSide::Ctcss, text, QLatin1Char('N')};
}

struct ToneColumns {
    QString mode, rTone = DefaultCtcss, cTone = DefaultCtcss, dtcs = DefaultDcs, polarity = QStringLiteral("NN"),
                  rxDtcs = DefaultDcs, cross = QStringLiteral("Tone->Tone");
};

// The simplest mode that states both tones exactly.
ToneColumns toneColumns(const QString& encodeText, const QString& decodeText)
{
    const ToneSide tx = toneSide(encodeText);
    const ToneSide rx = toneSide(decodeText);
    ToneColumns c;
    // Polarity is written for both sides in every case, with 'N' for a side that is not DCS, e.g.
    // D023N out and D023I in give "NR".
    c.polarity = QString(tx.polarity) + rx.polarity;
    if (tx.kind == ToneSide::None && rx.kind == ToneSide::None)
        return c;
    if (tx.kind == ToneSide::Ctcss && rx.kind == ToneSide::None) {
        c.mode = QStringLiteral("Tone");
        c.rTone = tx.value;
        return c;
    }
    // TSQL needs the same CTCSS tone both ways; different tones fall through to Cross.
    if (tx.kind == ToneSide::Ctcss && rx.kind == ToneSide::Ctcss && tx.value == rx.value) {
        c.mode = QStringLiteral("TSQL");
        c.cTone = tx.value;
        return c;
    }
    // DTCS needs the same code both ways; the two polarities may still differ and travel in the
    // polarity column.
    if (tx.kind == ToneSide::Dcs && rx.kind == ToneSide::Dcs && tx.value == rx.value) {
        c.mode = QStringLiteral("DTCS");
        c.dtcs = tx.value;
        return c;
    }
    // Everything else is Cross, e.g. Tx D023N with Rx 88.5 gives "DTCS->Tone" with DtcsCode 023
    // and cToneFreq 88.5, and no Tx tone with Rx 100.0 gives "->Tone".
    c.mode = QStringLiteral("Cross");
    auto sideName = [](const ToneSide& side) {
        return side.kind == ToneSide::Ctcss ? QStringLiteral("Tone") : side.kind == ToneSide::Dcs ? QStringLiteral("DTCS") : QString();
    };
    c.cross = sideName(tx) + QStringLiteral("->") + sideName(rx);
    if (tx.kind == ToneSide::Ctcss)
        c.rTone = tx.value;
    if (tx.kind == ToneSide::Dcs)
        c.dtcs = tx.value;
    if (rx.kind == ToneSide::Ctcss)
        c.cTone = rx.value;
    if (rx.kind == ToneSide::Dcs)
        c.rxDtcs = rx.value;
    return c;
}

QString mhz(Frequency value)
{
    return formatFrequency(value);
}

QStringList exportRecord(int channel, const ChannelTexts& t)
{
    const Frequency rx = parseFrequency(t.rx);
    QString duplex, offset = mhz(0);
    // An empty Tx is a receive-only channel: Duplex "off", offset 0 and the default tone columns.
    if (t.tx.isEmpty()) {
        duplex = QStringLiteral("off");
    } else {
        const Frequency tx = parseFrequency(t.tx);
        // Equal Rx and Tx leave Duplex empty with offset 0; otherwise the offset is the positive
        // difference and its sign goes into Duplex, e.g. Rx 145.000 and Tx 145.600 give "+" and an
        // offset of 0.600 MHz.
        if (tx > rx) {
            duplex = QStringLiteral("+");
            offset = mhz(tx - rx);
        } else if (tx < rx) {
            duplex = QStringLiteral("-");
            offset = mhz(rx - tx);
        }
    }
    const ToneColumns tones = t.tx.isEmpty() ? ToneColumns{} : toneColumns(t.encodeTone, t.decodeTone);
    // Only the exact texts "Narrow" and "No" switch Mode and Skip; any other text gives FM and no
    // skip.
    const QString mode = t.bandwidth == QLatin1String("Narrow") ? QStringLiteral("NFM") : QStringLiteral("FM");
    const QString skip = t.scanAdd == QLatin1String("No") ? QStringLiteral("S") : QString();
    // TStep is always 5.00, and the five columns from Comment to DVCODE are always empty.
    return {QString::number(channel), t.name, mhz(rx), duplex, offset, tones.mode, tones.rTone, tones.cTone,
            tones.dtcs, tones.polarity, tones.rxDtcs, tones.cross, mode, QStringLiteral("5.00"), skip, t.power,
            QString(), QString(), QString(), QString(), QString(), t.busyLock};
}

// ---- import ---------------------------------------------------------------

struct Reader {
    const csvtext::Record& record;
    const QHash<QString, int>& index; // lower-case header name -> field
    std::vector<Error>& errors;
    // Set by the first failure in this record; importChannels drops the record once it is set.
    bool failed = false;

    QString get(const QString& column) const
    {
        // Names are looked up lower-cased; a column missing from the header, or a field past the
        // end of a short record, reads as empty.
        const int i = index.value(column.toLower(), -1);
        return i >= 0 ? record.fields.value(i).trimmed() : QString();
    }
    bool has(const QString& column) const { return index.contains(column.toLower()); }
    void fail(const QString& column, Problem problem, std::optional<RowProblem> rowProblem = std::nullopt)
    {
        // Only the latest report is compared, so a run of failures on one column is reported once;
        // errors is not empty here because failed is set only after a push.
        if (failed && errors.back().column == column)
            return; // one report per column and line
        errors.push_back({record.line, column, get(column), problem, rowProblem});
        failed = true;
    }
};

// A decimal number of MHz in units of 10 Hz.
enum class NumberCheck { Ok, NotANumber, TooPrecise };
NumberCheck parseMhz(const QString& text, Frequency* value)
{
    // One to four integer digits and an optional fraction. Trailing zeros past five decimals are
    // dropped, more than five significant decimals is too precise, and the rest is padded to five
    // digits of 10 Hz, e.g. "145.6" gives 145 * 100000 + 60000 = 14560000, "145." gives 14500000,
    // and "145.123456" is refused.
    static const QRegularExpression number(QStringLiteral("^(\\d{1,4})(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return NumberCheck::NotANumber;
    QString fraction = m.captured(2);
    while (fraction.size() > 5 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (fraction.size() > 5)
        return NumberCheck::TooPrecise;
    fraction = fraction.leftJustified(5, QLatin1Char('0'));
    *value = m.captured(1).toInt() * 100000 + fraction.toInt();
    return NumberCheck::Ok;
}

// A CTCSS tone text of the tone table ("88.5"), or nothing.
std::optional<QString> ctcssText(const QString& text)
{
    // An integer part and one decimal followed only by zeros, e.g. "88.50" and "088" become "88.5"
    // and "88.0"; "100.25" does not match.
    static const QRegularExpression number(QStringLiteral("^(\\d{1,3})(?:\\.(\\d)0*)?$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString candidate = QStringLiteral("%1.%2").arg(m.captured(1).toInt()).arg(m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2));
    const std::optional<int> index = toneIndex(candidate);
    // Only table indices 1 to tone::CtcssCount count as CTCSS, so a text found at index 0 or among
    // the later entries is refused.
    if (!index || *index < 1 || *index > tone::CtcssCount)
        return std::nullopt;
    return candidate;
}

// A DCS code of the tone table ("D023N"), or nothing.
std::optional<QString> dcsText(const QString& code, QChar polarity)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
    if (!digits.match(code).hasMatch())
        return std::nullopt;
    // E.g. code "23" with 'R' gives "D023I"; any polarity other than 'R' gives N.
    const QString candidate = QStringLiteral("D%1%2").arg(code.toInt(), 3, 10, QLatin1Char('0'))
                                  .arg(polarity == QLatin1Char('R') ? QLatin1Char('I') : QLatin1Char('N'));
    if (!toneIndex(candidate))
        return std::nullopt;
    return candidate;
}

void readTones(Reader& r, ChannelTexts& t)
{
    const QString none = QStringLiteral("None");
    // Both tones start as "None", which stays when the mode is empty or a side is unused.
    t.encodeTone = none;
    t.decodeTone = none;
    QString polarity = r.get(QStringLiteral("DtcsPolarity")).toUpper();
    if (polarity.isEmpty())
        polarity = QStringLiteral("NN");
    static const QRegularExpression polarityPattern(QStringLiteral("^[NR]{2}$"));
    const QString mode = r.get(QStringLiteral("Tone"));
    auto ctcss = [&](const QString& column, QString* out) {
        if (const std::optional<QString> text = ctcssText(r.get(column)))
            *out = *text;
        else
            r.fail(column, Problem::UnknownTone);
    };
    auto dcs = [&](const QString& column, QChar side, QString* out) {
        if (const std::optional<QString> text = dcsText(r.get(column), side))
            *out = *text;
        else
            r.fail(column, Problem::UnknownTone);
    };
    const bool usesDcs = mode == QLatin1String("DTCS") || (mode == QLatin1String("Cross") && r.get(QStringLiteral("CrossMode")).contains(QLatin1String("DTCS")));
    // Polarity is checked only when a DCS code will be read; returning on a bad one keeps the
    // at(0) and at(1) calls below inside a two-letter text. Mode names compare exactly, letter
    // case included.
    if (usesDcs && !polarityPattern.match(polarity).hasMatch()) {
        r.fail(QStringLiteral("DtcsPolarity"), Problem::BadPolarity);
        return;
    }
    if (mode.isEmpty())
        return;
    // Tone sets only the Tx tone, while TSQL copies the one cToneFreq tone to both sides.
    if (mode == QLatin1String("Tone")) {
        ctcss(QStringLiteral("rToneFreq"), &t.encodeTone);
    } else if (mode == QLatin1String("TSQL")) {
        ctcss(QStringLiteral("cToneFreq"), &t.encodeTone);
        // After a failed cToneFreq both sides stay "None", and the failure is already recorded.
        t.decodeTone = t.encodeTone;
    } else if (mode == QLatin1String("DTCS")) {
        // DTCS uses one code for both sides, with the first polarity letter for Tx and the second
        // for Rx.
        dcs(QStringLiteral("DtcsCode"), polarity.at(0), &t.encodeTone);
        dcs(QStringLiteral("DtcsCode"), polarity.at(1), &t.decodeTone);
    } else if (mode == QLatin1String("Cross")) {
        // Either side may be empty, which leaves that tone "None".
        static const QRegularExpression cross(QStringLiteral("^(Tone|DTCS|)->(Tone|DTCS|)$"));
        const QRegularExpressionMatch m = cross.match(r.get(QStringLiteral("CrossMode")));
        if (!m.hasMatch()) {
            r.fail(QStringLiteral("CrossMode"), Problem::UnknownToneMode);
            return;
        }
        if (m.captured(1) == QLatin1String("Tone"))
            ctcss(QStringLiteral("rToneFreq"), &t.encodeTone);
        else if (m.captured(1) == QLatin1String("DTCS"))
            dcs(QStringLiteral("DtcsCode"), polarity.at(0), &t.encodeTone);
        if (m.captured(2) == QLatin1String("Tone"))
            ctcss(QStringLiteral("cToneFreq"), &t.decodeTone);
        else if (m.captured(2) == QLatin1String("DTCS"))
            dcs(QStringLiteral("RxDtcsCode"), polarity.at(1), &t.decodeTone);
    } else {
        r.fail(QStringLiteral("Tone"), Problem::UnknownToneMode);
    }
}

void readFrequencies(Reader& r, ChannelTexts& t)
{
    Frequency rx = 0;
    const NumberCheck rxCheck = parseMhz(r.get(QStringLiteral("Frequency")), &rx);
    if (rxCheck != NumberCheck::Ok) {
        r.fail(QStringLiteral("Frequency"), rxCheck == NumberCheck::TooPrecise ? Problem::TooPrecise : Problem::BadNumber);
        return;
    }
    t.rx = formatFrequency(rx);
    // Duplex is compared lower-cased; "off" leaves Tx empty, so importChannels skips tones and
    // choices and keeps a receive-only row.
    const QString duplex = r.get(QStringLiteral("Duplex")).toLower();
    if (duplex == QLatin1String("off"))
        return;
    // An empty Duplex means simplex: Tx equals Rx.
    if (duplex.isEmpty()) {
        t.tx = t.rx;
        return;
    }
    if (duplex != QLatin1String("+") && duplex != QLatin1String("-") && duplex != QLatin1String("split")) {
        r.fail(QStringLiteral("Duplex"), Problem::BadDuplex);
        return;
    }
    Frequency offset = 0;
    const NumberCheck offsetCheck = parseMhz(r.get(QStringLiteral("Offset")), &offset);
    if (offsetCheck != NumberCheck::Ok) {
        r.fail(QStringLiteral("Offset"), offsetCheck == NumberCheck::TooPrecise ? Problem::TooPrecise : Problem::BadNumber);
        return;
    }
    // + and - add or subtract the offset, and split takes it as the Tx frequency itself, e.g. Rx
    // 145.000 with "-" and 0.600 gives 144.400.
    const Frequency tx = duplex == QLatin1String("+") ? rx + offset : duplex == QLatin1String("-") ? rx - offset : offset;
    // A result of zero or below is written as "0", which the band check in checkChannelRow then
    // refuses.
    t.tx = tx > 0 ? formatFrequency(tx) : QStringLiteral("0");
}

void readChoices(Reader& r, ChannelTexts& t)
{
    // Each field is checked on its own, so one record can report several bad columns.
    const QString mode = r.get(QStringLiteral("Mode")).toUpper();
    if (mode.isEmpty() || mode == QLatin1String("FM"))
        t.bandwidth = QStringLiteral("Wide");
    else if (mode == QLatin1String("NFM"))
        t.bandwidth = QStringLiteral("Narrow");
    else
        r.fail(QStringLiteral("Mode"), Problem::BadMode);

    const QString skip = r.get(QStringLiteral("Skip")).toUpper();
    if (skip.isEmpty())
        t.scanAdd = QStringLiteral("Yes");
    else if (skip == QLatin1String("S"))
        t.scanAdd = QStringLiteral("No");
    else
        r.fail(QStringLiteral("Skip"), Problem::BadSkip);

    const QString power = r.get(QStringLiteral("Power")).toLower();
    // Power accepts the full names and their first letters in any case, and both "mid" and
    // "middle" for Middle.
    if (power.isEmpty() || power == QLatin1String("high") || power == QLatin1String("h"))
        t.power = QStringLiteral("High");
    else if (power == QLatin1String("mid") || power == QLatin1String("middle") || power == QLatin1String("m"))
        t.power = QStringLiteral("Middle");
    else if (power == QLatin1String("low") || power == QLatin1String("l"))
        t.power = QStringLiteral("Low");
    else
        r.fail(QStringLiteral("Power"), Problem::BadPower);

    const QString busy = r.get(QStringLiteral("BusyLock")).toLower();
    if (busy.isEmpty() || busy == QLatin1String("off"))
        t.busyLock = QStringLiteral("Off");
    else if (busy == QLatin1String("carrier"))
        t.busyLock = QStringLiteral("Carrier");
    else if (busy == QLatin1String("qt/dqt"))
        t.busyLock = QStringLiteral("QT/DQT");
    else
        r.fail(QStringLiteral("BusyLock"), Problem::BadBusyLock);
}

// The CSV column a refusal of the grid's rules points at.
QString csvColumnOf(int gridColumn)
{
    // A Tx refusal points at Offset because Tx was computed from it; both tone columns point at
    // Tone, and any other column lands on BusyLock.
    switch (gridColumn) {
    case channelgrid::Rx: return QStringLiteral("Frequency");
    case channelgrid::Tx: return QStringLiteral("Offset");
    case channelgrid::DecodeTone:
    case channelgrid::EncodeTone: return QStringLiteral("Tone");
    case channelgrid::Name: return QStringLiteral("Name");
    case channelgrid::Power: return QStringLiteral("Power");
    case channelgrid::Bandwidth: return QStringLiteral("Mode");
    case channelgrid::ScanAdd: return QStringLiteral("Skip");
    default: return QStringLiteral("BusyLock");
    }
}

QString problemText(Problem problem, bool chinese)
{
    switch (problem) {
    case Problem::Unreadable: return bi(chinese, "not UTF-8 text, or a quoted field is not closed", "不是 UTF-8 文本，或引号字段未结束");
    case Problem::WrongHeader: return bi(chinese, "the header line needs the columns Location and Frequency", "标题行必须含有 Location 和 Frequency 列");
    case Problem::BadLocation: return bi(chinese, "not a channel number from 1 to 129", "不是 1 至 129 的信道号");
    case Problem::RepeatedLocation: return bi(chinese, "this channel is already listed", "该信道已经出现过");
    case Problem::BadNumber: return bi(chinese, "not a number of MHz", "不是以 MHz 为单位的数字");
    case Problem::TooPrecise: return bi(chinese, "finer than the radio's 10 Hz resolution", "精度超过本机的 10 Hz");
    case Problem::BadDuplex: return bi(chinese, "Duplex must be empty, +, -, split or off", "Duplex 只能为空、+、-、split 或 off");
    case Problem::UnknownToneMode: return bi(chinese, "a tone mode the radio cannot hold", "本机不支持的信令方式");
    case Problem::UnknownTone: return bi(chinese, "a tone or code the radio does not have", "本机没有的亚音或数字码");
    case Problem::BadPolarity: return bi(chinese, "DtcsPolarity must be two letters N or R", "DtcsPolarity 必须是两个 N 或 R 字母");
    case Problem::BadMode: return bi(chinese, "Mode must be FM or NFM", "Mode 只能为 FM 或 NFM");
    case Problem::BadSkip: return bi(chinese, "Skip must be empty or S", "Skip 只能为空或 S");
    case Problem::BadPower: return bi(chinese, "Power must be High, Mid or Low", "Power 只能为 High、Mid 或 Low");
    case Problem::BadBusyLock: return bi(chinese, "BusyLock must be Off, Carrier or QT/DQT", "BusyLock 只能为 Off、Carrier 或 QT/DQT");
    case Problem::NoChannels: return bi(chinese, "the file lists no channels", "文件中没有信道");
    // Refused has no text of its own; errorText uses the row's RowProblem instead.
    case Problem::Refused: break;
    }
    return {};
}

} // namespace

QString headerLine()
{
    // None of the names holds a comma or a quote, so a plain join makes a valid CSV line.
    return Columns.join(QLatin1Char(','));
}

QByteArray exportChannels(const RadioImage& image)
{
    const DecodedChannelTable table = decodeChannelTable(image, false);
    // Lines end in CRLF throughout; channels are numbered from 1 in table order and empty rows are
    // left out, so the numbers may skip.
    QString text = headerLine() + QStringLiteral("\r\n");
    for (int channel = 1; channel <= static_cast<int>(table.rows.size()); ++channel) {
        const ChannelTexts& row = table.rows[static_cast<std::size_t>(channel - 1)];
        if (!row.isEmpty())
            text += csvtext::formatRecord(exportRecord(channel, row)) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QString errorText(const Error& error, bool chinese)
{
    QString where = chinese ? QStringLiteral("第 %1 行").arg(error.line) : QStringLiteral("Line %1").arg(error.line);
    if (!error.column.isEmpty())
        where += chinese ? QStringLiteral("，%1 列").arg(error.column) : QStringLiteral(", column %1").arg(error.column);
    if (!error.value.isEmpty() || !error.column.isEmpty())
        where += QStringLiteral(" (\"%1\")").arg(error.value);
    const QString reason = error.rowProblem ? rowProblemText(*error.rowProblem, chinese) : problemText(error.problem, chinese);
    return where + (chinese ? QStringLiteral("：") : QStringLiteral(": ")) + reason;
}

Imported importChannels(const RadioImage& image, const QByteArray& csv, int maxErrors)
{
    Imported result;
    const csvtext::Parsed parsed = csvtext::parse(csv);
    // A parse failure is then the only error reported, at the line the parser gave.
    if (!parsed.ok) {
        result.errors.push_back({parsed.errorLine, {}, {}, Problem::Unreadable, std::nullopt});
        return result;
    }
    if (parsed.records.empty()) {
        result.errors.push_back({1, {}, {}, Problem::WrongHeader, std::nullopt});
        return result;
    }
    const csvtext::Record& header = parsed.records.front();
    QHash<QString, int> index;
    for (int i = 0; i < header.fields.size(); ++i) {
        // Header names are trimmed and lower-cased; for repeated names the first column wins.
        const QString name = header.fields.at(i).trimmed().toLower();
        if (!index.contains(name))
            index.insert(name, i);
    }
    if (!index.contains(QStringLiteral("location")) || !index.contains(QStringLiteral("frequency"))) {
        result.errors.push_back({header.line, {}, {}, Problem::WrongHeader, std::nullopt});
        return result;
    }

    const BandLimits limits = decodeBandLimits(image);
    std::vector<ChannelTexts> rows(layout::ChannelCount);
    std::set<int> seen;
    // Records stop being read once maxErrors errors exist; one record can add several, so the list
    // is cut back to maxErrors after the loop.
    for (std::size_t i = 1; i < parsed.records.size() && static_cast<int>(result.errors.size()) < maxErrors; ++i) {
        Reader r{parsed.records[i], index, result.errors};
        bool isNumber = false;
        const int location = r.get(QStringLiteral("Location")).toInt(&isNumber);
        if (!isNumber || !layout::isChannelNumber(location)) {
            r.fail(QStringLiteral("Location"), Problem::BadLocation);
            continue;
        }
        // A repeated location is refused even when its first occurrence failed, because the number
        // enters seen before the rest of the record is read.
        if (!seen.insert(location).second) {
            r.fail(QStringLiteral("Location"), Problem::RepeatedLocation);
            continue;
        }
        ChannelTexts texts;
        // The name is taken raw and untrimmed; without a Name column, value(-1) gives an empty
        // text.
        texts.name = r.record.fields.value(index.value(QStringLiteral("name"), -1));
        readFrequencies(r, texts);
        // An empty Tx (Duplex off) skips tones and choices, so nothing is reported for those
        // columns.
        if (!texts.tx.isEmpty()) {
            readTones(r, texts);
            readChoices(r, texts);
        }
        if (r.failed)
            continue;
        // The check runs with chinese false to match the English texts the readers produce.
        // Refusals map back to CSV columns, showing the name itself for a name refusal and
        // otherwise the raw field of the mapped column.
        const CheckedRow checked = checkChannelRow(texts, false, limits);
        for (const RowRefusal& refusal : checked.refusals) {
            const QString column = csvColumnOf(refusal.column);
            result.errors.push_back({r.record.line, column, refusal.column == channelgrid::Name ? refusal.value : r.get(column),
                                     Problem::Refused, refusal.problem});
        }
        rows[static_cast<std::size_t>(location - 1)] = checked.row;
    }
    if (static_cast<int>(result.errors.size()) > maxErrors)
        result.errors.resize(static_cast<std::size_t>(maxErrors));
    // Any error in any record means no image is returned: the import is all or nothing.
    if (!result.errors.empty())
        return result;
    if (seen.empty()) {
        result.errors.push_back({header.line, {}, {}, Problem::NoChannels, std::nullopt});
        return result;
    }
    // Every channel not listed in the file reaches encodeChannelTable as an empty row.
    RadioImage out = image;
    encodeChannelTable(out, rows, limits);
    result.image = out;
    // The count is the number of distinct locations read.
    result.channels = static_cast<int>(seen.size());
    return result;
}

} // namespace channelcsv
