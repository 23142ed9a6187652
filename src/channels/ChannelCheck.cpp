/*
 * Runs channel texts from outside the grid through the grid's own rules and turns each failing
 * column into a refusal. The result is either a complete row in the program's language or an empty
 * row with its list of refusals. checkChannelRow checks Rx first and stops if it fails; it then
 * checks Tx, both tone columns, the name and the four drop-down columns, collecting every refusal
 * instead of stopping at the first. toneIndex and indexIn accept texts of either language, and
 * rowProblemText puts a refusal's reason into words.
 */
#include "channels/ChannelCheck.h"

#include "codeplug/ChannelFlags.h"
#include "codeplug/ChannelName.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ToneCodec.h"
#include "view/ChannelColumns.h"

#include <QHash>

namespace {

QString bi(bool chinese, const char* english, const char* chineseText)
{
    return chinese ? QString::fromUtf8(chineseText) : QString::fromUtf8(english);
}

std::optional<int> indexIn(const QStringList& english, const QStringList& chinese, const QString& text)
{
    const QString wanted = text.trimmed();
    // English entries match case-insensitively and Chinese ones exactly; the typed text is
    // trimmed, the table entries are not.
    for (int i = 0; i < english.size(); ++i) {
        if (english.at(i).compare(wanted, Qt::CaseInsensitive) == 0 || chinese.value(i) == wanted)
            return i;
    }
    return std::nullopt;
}

RowProblem rxProblem(RxCheck check)
{
    // Any check that is neither a step nor a range failure is reported as a format problem.
    switch (check) {
    case RxCheck::BadStep: return RowProblem::RxBadStep;
    case RxCheck::OutOfRange: return RowProblem::RxOutOfBand;
    default: return RowProblem::RxBadFormat;
    }
}

using Choices = QStringList (*)(bool);

} // namespace

std::optional<int> toneIndex(const QString& text)
{
    // Both languages' texts, case folded, to their index (built once).
    static const QHash<QString, int> index = [] {
        QHash<QString, int> map;
        // Chinese texts go in first, so where a lower-cased text appears in both tables the
        // English index replaces the Chinese one.
        for (bool chinese : {true, false}) {
            const QStringList table = toneTable(chinese);
            for (int i = 0; i < table.size(); ++i)
                map.insert(table.at(i).toLower(), i);
        }
        return map;
    }();
    const auto found = index.constFind(text.trimmed().toLower());
    if (found == index.constEnd())
        return std::nullopt;
    return found.value();
}

CheckedRow checkChannelRow(const ChannelTexts& texts, bool chinese, const BandLimits& limits)
{
    using namespace channelgrid;
    CheckedRow result;
    // A row with a blank Rx passes with no refusals and an empty row, whatever its other cells
    // hold.
    if (texts.rx.trimmed().isEmpty())
        return result; // an empty row: nothing else of it counts
    auto refuse = [&](int column, RowProblem problem) {
        result.refusals.push_back({column, textOf(texts, column), problem});
    };

    // Rx by the check the grid runs on a typed frequency.
    const Frequency rx = parseFrequency(texts.rx);
    const RxValidation validation = validateRxFrequency(rx, limits);
    // A refused Rx ends the check, so such a row carries exactly that one refusal.
    if (!validation.accepted()) {
        refuse(Rx, rxProblem(validation.check));
        return result;
    }
    result.row.rx = formatFrequency(rx);
    // The returned row then has only rx set and passes.
    if (texts.tx.trimmed().isEmpty())
        return result; // a receive-only record shows nothing else

    // The grid turns a Tx outside both bands into the VHF low limit; a value
    // from elsewhere is refused instead of being changed without a word.
    const Frequency tx = parseFrequency(texts.tx);
    // Checking goes on after a Tx refusal, so a single call reports every bad column.
    if (bandOf(tx, limits) == Band::None)
        refuse(Tx, RowProblem::TxOutOfBand);
    else
        result.row.tx = formatFrequency(tx);

    // Index 0 holds the English table and 1 the Chinese one, built once on the first call.
    static const QStringList tonesIn[2] = {toneTable(false), toneTable(true)};
    const QStringList& tones = tonesIn[chinese ? 1 : 0];
    for (int column : {int(DecodeTone), int(EncodeTone)}) {
        const QString& text = textOf(texts, column);
        // A blank tone takes the first entry of the table in the program's language.
        if (text.trimmed().isEmpty()) {
            textOf(result.row, column) = tones.first();
        } else if (const std::optional<int> index = toneIndex(text)) {
            textOf(result.row, column) = tones.at(*index);
        } else {
            refuse(column, RowProblem::UnknownTone);
        }
    }

    // Characters the radio cannot store are tested before length, so a name that fails both is
    // reported only as unsupported.
    if (!unrepresentableNameCharacters(texts.name).isEmpty())
        refuse(Name, RowProblem::NameUnsupported);
    else if (encodeChannelName(texts.name).truncated)
        refuse(Name, RowProblem::NameTooLong);
    else
        result.row.name = texts.name;

    struct ChoiceColumn { int column; Choices choices; int defaultIndex; };
    // Default index for a blank cell: Power takes the third choice, the other columns the first.
    const ChoiceColumn choiceColumns[] = {
        {Power, &powerChoices, 2}, {Bandwidth, &bandwidthChoices, 0},
        {ScanAdd, &scanAddChoices, 0}, {BusyLock, &busyLockChoices, 0},
    };
    for (const ChoiceColumn& c : choiceColumns) {
        const QString& text = textOf(texts, c.column);
        const QStringList shown = c.choices(chinese);
        if (text.trimmed().isEmpty()) {
            textOf(result.row, c.column) = shown.at(c.defaultIndex);
        } else if (const std::optional<int> index = indexIn(c.choices(false), c.choices(true), text)) {
            textOf(result.row, c.column) = shown.at(*index);
        } else {
            refuse(c.column, RowProblem::UnknownChoice);
        }
    }
    // Any refusal empties the whole row, so callers never get a partly checked row.
    if (!result.ok())
        result.row = {};
    return result;
}

QString rowProblemText(RowProblem problem, bool chinese)
{
    switch (problem) {
    case RowProblem::RxBadFormat: return bi(chinese, "not a frequency of 67 to 600 MHz", "不是 67 至 600 MHz 的频率");
    case RowProblem::RxBadStep: return bi(chinese, "not on the 5 kHz or 6.25 kHz step", "不在 5 kHz 或 6.25 kHz 步进上");
    case RowProblem::RxOutOfBand: return bi(chinese, "outside the bands of this radio", "超出本机频段");
    case RowProblem::TxOutOfBand: return bi(chinese, "transmit frequency outside the bands of this radio", "发射频率超出本机频段");
    case RowProblem::UnknownTone: return bi(chinese, "not a QT/DQT tone of the radio", "不是本机的 QT/DQT 信令");
    case RowProblem::NameTooLong: return bi(chinese, "name longer than 8 bytes", "名字超过 8 个字节");
    case RowProblem::NameUnsupported: return bi(chinese, "characters the radio cannot store", "含有本机无法存储的字符");
    case RowProblem::UnknownChoice: return bi(chinese, "not one of the column's choices", "不是该列的可选值");
    }
    // Reached only for a value outside the enum, which gives an empty text.
    return {};
}
