/*
 * Describes, one line each, how two radio images differ. compare runs three passes that share one
 * Covered array, a per-byte mask of the bits already explained. Channel records come first, then
 * every feature-table field, and last any remaining differing bits, reported as address ranges.
 * The last pass reports only bits that neither earlier pass marked, so the pass order matters. A
 * stable sort by address then puts the lines in image order while keeping each address's lines in
 * the order the passes emitted them.
 */
#include "editors/ImageDiff.h"

#include "codeplug/ChannelTable.h"
#include "editors/ImageFieldNames.h"
#include "codeplug/ImageLayout.h"
#include "editors/FeatureReport.h"
#include "editors/FeatureTables.h"

#include <algorithm>

namespace imagediff {
namespace {

namespace rec = layout::record;

// Bits of each byte already explained by a line.
using Covered = std::vector<std::uint8_t>;

// Marks bits of one byte as explained. The default covers the whole byte, while feature fields
// pass only their own bits so that other bits of a shared byte can still be reported.
void cover(Covered& covered, int address, std::uint8_t bits = 0xFF)
{
    covered[static_cast<std::size_t>(address)] |= bits;
}

QString hexBytes(const RadioImage& image, int first, int size)
{
    QStringList bytes;
    for (int i = 0; i < size; ++i)
        bytes << QStringLiteral("%1").arg(image[first + i], 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

bool bytesDiffer(const RadioImage& a, const RadioImage& b, int first, int size)
{
    for (int i = first; i < first + size; ++i) {
        if (a[i] != b[i])
            return true;
    }
    return false;
}

// A shown text of a channel and the record bytes it comes from.
struct ShownField {
    const char* english;
    const char* chinese;
    // Pointer to the ChannelTexts member that holds this column's text; it is read with .* for
    // both images.
    QString ChannelTexts::*text;
    int offset;
    int size;
};

// Power, W/N, Scan Add and Busy Lock all point at the same Flags byte, so a change in any of them
// covers that whole byte.
const ShownField ShownFields[] = {
    {"Rx Frequency", "接收频率", &ChannelTexts::rx, rec::RxFrequency, rec::FrequencySize},
    {"Tx Frequency", "发射频率", &ChannelTexts::tx, rec::TxFrequency, rec::FrequencySize},
    {"QT/DQT Dec", "QT/DQT解码", &ChannelTexts::decodeTone, rec::DecodeTone, rec::ToneSize},
    {"QT/DQT Enc", "QT/DQT编码", &ChannelTexts::encodeTone, rec::EncodeTone, rec::ToneSize},
    {"Channel Name", "信道名字", &ChannelTexts::name, rec::Name, rec::NameSize},
    {"Power", "功率", &ChannelTexts::power, rec::Flags, 1},
    {"W/N", "宽/窄", &ChannelTexts::bandwidth, rec::Flags, 1},
    {"Scan Add", "扫描添加", &ChannelTexts::scanAdd, rec::Flags, 1},
    {"Busy Lock", "繁忙锁定", &ChannelTexts::busyLock, rec::Flags, 1},
};

QString channelPrefix(int channel, bool chinese)
{
    return chinese ? QString::fromUtf8("信道 %1 ").arg(channel) : QStringLiteral("CH %1 ").arg(channel);
}

QString colon(bool chinese)
{
    return chinese ? QString::fromUtf8("：") : QStringLiteral(": ");
}

// The record bytes of a field differ in a way no shown value explains. The
// shift bits of the flags follow from the two frequencies.
bool unexplained(const RadioImage& a, const RadioImage& b, int first, int size, bool frequencyShown)
{
    // For the Flags byte, once a frequency line was emitted, differences in the ShiftMask bits are
    // ignored. For example, flags that differ only in shift bits while Rx Frequency changed yield
    // no hex line. Any other field counts every differing byte.
    if (first % layout::ChannelRecordSize != rec::Flags || !frequencyShown)
        return bytesDiffer(a, b, first, size);
    return ((a[first] ^ b[first]) & ~layout::flag::ShiftMask) != 0;
}

void compareChannel(int channel, const ChannelTexts& before, const ChannelTexts& after, const RadioImage& a, const RadioImage& b,
                    bool chinese, std::vector<Difference>& out, Covered& covered)
{
    const int base = layout::channelOffset(channel);
    // An unchanged record adds no line and covers nothing. Its bytes do not differ, so the last
    // pass would not report them anyway.
    if (!bytesDiffer(a, b, base, layout::ChannelRecordSize))
        return;
    // Shown values first, in the grid's column order.
    bool frequencyShown = false;
    for (const ShownField& field : ShownFields) {
        const QString& was = before.*field.text;
        const QString& is = after.*field.text;
        // Values are compared as the grid's texts, so byte changes that leave the shown text the
        // same are left to the hex lines below.
        if (was == is)
            continue;
        out.push_back({base, channelPrefix(channel, chinese) + QString::fromUtf8(chinese ? field.chinese : field.english)
                                 + colon(chinese) + shownValue(was, chinese) + QStringLiteral(" -> ") + shownValue(is, chinese)});
        frequencyShown = frequencyShown || field.offset == rec::RxFrequency || field.offset == rec::TxFrequency;
        for (int i = 0; i < field.size; ++i)
            cover(covered, base + field.offset + i);
    }
    // Then every part of the record whose bytes changed without a shown
    // value saying so (bytes the grid carries unchanged, hidden bits).
    int count = 0;
    const imagefields::ChannelField* fields = imagefields::channelFields(&count);
    for (int f = 0; f < count; ++f) {
        const imagefields::ChannelField& field = fields[f];
        const int first = base + field.offset;
        // Only the field's first byte is checked for coverage, so a field that a shown line
        // touched is skipped whole.
        if (covered[static_cast<std::size_t>(first)] != 0 || !unexplained(a, b, first, field.size, frequencyShown))
            continue;
        out.push_back({base, channelPrefix(channel, chinese) + imagefields::fieldName(field, chinese) + colon(chinese)
                                  + hexBytes(a, first, field.size) + QStringLiteral(" -> ") + hexBytes(b, first, field.size)});
        for (int i = 0; i < field.size; ++i)
            cover(covered, first + i);
    }
    // The whole record is covered at the end, so bytes of a changed record that no line above
    // named never reach compareUnnamed.
    for (int i = 0; i < layout::ChannelRecordSize; ++i)
        cover(covered, base + i);
}

void compareChannels(const RadioImage& a, const RadioImage& b, bool chinese, std::vector<Difference>& out, Covered& covered)
{
    const DecodedChannelTable before = decodeChannelTable(a, chinese);
    const DecodedChannelTable after = decodeChannelTable(b, chinese);
    for (int channel = layout::FirstChannel; channel <= layout::LastChannel; ++channel) {
        // Rows are indexed from zero while channels count from one.
        const auto index = static_cast<std::size_t>(channel - 1);
        compareChannel(channel, before.rows[index], after.rows[index], a, b, chinese, out, covered);
    }
}

// Every field of every feature dialog whose shown value differs, with the
// dialog's name and value texts.
void compareFeatures(const RadioImage& a, const RadioImage& b, bool chinese, std::vector<Difference>& out, Covered& covered)
{
    for (const fieldtable::Table* table : featuretables::all()) {
        for (const fieldtable::Field& field : table->fields) {
            const fieldtable::Value was = fieldtable::load(field, a);
            const fieldtable::Value is = fieldtable::load(field, b);
            if (was == is)
                continue;
            // The line sorts at the field's own address. Its name comes from FieldRef with the
            // table and the field, and empty value texts read as (empty).
            out.push_back({field.address, featurereport::FieldRef{table, &field}.name(chinese) + colon(chinese)
                                              + shownValue(fieldtable::valueText(field, was, chinese), chinese)
                                              + QStringLiteral(" -> ") + shownValue(fieldtable::valueText(field, is, chinese), chinese)});
            for (const fieldtable::ByteSpan& span : fieldtable::byteSpans(field))
                cover(covered, span.address, span.bits);
        }
    }
}

// Runs of differing bytes that no line explains.
void compareUnnamed(const RadioImage& a, const RadioImage& b, bool chinese, std::vector<Difference>& out, const Covered& covered)
{
    // A byte is open when some differing bit is not yet covered.
    const auto open = [&](int i) { return ((a[i] ^ b[i]) & ~covered[static_cast<std::size_t>(i)]) != 0; };
    for (int i = 0; i < RadioImage::Size; ++i) {
        if (!open(i))
            continue;
        int last = i;
        // Extends the run over consecutive open bytes. For example, open bytes 0x0D90 through
        // 0x0D9F become one line, "0x0D90..0x0D9F: bytes differ", and i then jumps past the run.
        while (last + 1 < RadioImage::Size && open(last + 1))
            ++last;
        const bool one = last == i;
        // The Chinese text has a single form for one byte and for many.
        const QString says = chinese ? QString::fromUtf8("：字节不同") : (one ? QStringLiteral(": byte differs") : QStringLiteral(": bytes differ"));
        out.push_back({i, imagefields::addressRange(i, last) + says});
        i = last;
    }
}

} // namespace

QString shownValue(const QString& text, bool chinese)
{
    if (!text.isEmpty())
        return text;
    return chinese ? QString::fromUtf8("（空）") : QStringLiteral("(empty)");
}

std::vector<Difference> compare(const RadioImage& before, const RadioImage& after, bool chinese)
{
    std::vector<Difference> out;
    // Equal images give an empty list without decoding anything.
    if (before == after)
        return out;
    Covered covered(RadioImage::Size, 0);
    compareChannels(before, after, chinese, out, covered);
    compareFeatures(before, after, chinese, out, covered);
    compareUnnamed(before, after, chinese, out, covered);
    // stable_sort keeps lines with the same address in emission order. A channel's shown-value
    // lines therefore stay ahead of its hex lines, all sorted at the record's offset.
    std::stable_sort(out.begin(), out.end(), [](const Difference& x, const Difference& y) { return x.address < y.address; });
    return out;
}

QStringList lines(const RadioImage& before, const RadioImage& after, bool chinese)
{
    QStringList texts;
    for (const Difference& difference : compare(before, after, chinese))
        texts << difference.text;
    return texts;
}

} // namespace imagediff
