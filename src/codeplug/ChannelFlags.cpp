/*
 * Translates bits of a channel's flags byte to and from the texts of the channel grid. Each field
 * has a decoder that gives text in one language and an encoder that accepts either language and
 * rewrites only its own mask through setBits. applyShift sets the shift bits from the two
 * frequencies instead of from text.
 */
#include "codeplug/ChannelFlags.h"

#include "codeplug/ImageLayout.h"

namespace {

// One enumerated value: its English and Chinese text.
struct Choice {
    const char* english;
    const char* chinese;

    QString text(bool inChinese) const { return QString::fromUtf8(inChinese ? chinese : english); }
    // Accepts the English or the Chinese text regardless of the language being shown.
    bool matches(const QString& s) const
    {
        return s == QLatin1String(english) || s == QString::fromUtf8(chinese);
    }
};

constexpr Choice Low{"Low", "低"};
constexpr Choice Middle{"Middle", "中"};
constexpr Choice High{"High", "高"};
constexpr Choice Wide{"Wide", "宽"};
constexpr Choice Narrow{"Narrow", "窄"};
constexpr Choice Yes{"Yes", "是"};
constexpr Choice No{"No", "否"};
constexpr Choice Off{"Off", "关"};
constexpr Choice Carrier{"Carrier", "载波"};
// Uses the same text in both languages.
constexpr Choice ToneLock{"QT/DQT", "QT/DQT"};

std::uint8_t setBits(std::uint8_t flags, std::uint8_t mask, std::uint8_t bits)
{
    // Clears the field's mask and ORs in bits. Bits outside the mask would also be set, so callers
    // pass only values of that field.
    return static_cast<std::uint8_t>((flags & ~mask) | bits);
}

} // namespace

QString powerText(std::uint8_t flags, bool chinese)
{
    switch (flags & layout::flag::PowerMask) {
    case layout::flag::PowerHigh:
        return High.text(chinese);
    case layout::flag::PowerMiddle:
        return Middle.text(chinese);
    case 0:
        return Low.text(chinese);
    default:
        return {}; // both bits set is no valid power
    }
}

std::uint8_t applyPowerText(std::uint8_t flags, const QString& text)
{
    // Any text other than High or Middle, including an empty one, encodes as Low.
    std::uint8_t bits = 0;
    if (High.matches(text))
        bits = layout::flag::PowerHigh;
    else if (Middle.matches(text))
        bits = layout::flag::PowerMiddle;
    return setBits(flags, layout::flag::PowerMask, bits);
}

QString bandwidthText(std::uint8_t flags, bool chinese)
{
    return (flags & layout::flag::Wide) ? Wide.text(chinese) : Narrow.text(chinese);
}

std::uint8_t applyBandwidthText(std::uint8_t flags, const QString& text)
{
    // Anything other than Wide clears the bit, which reads back as Narrow.
    return setBits(flags, layout::flag::Wide, Wide.matches(text) ? layout::flag::Wide : 0);
}

QString scanAddText(std::uint8_t flags, bool chinese)
{
    return (flags & layout::flag::ScanAdd) ? Yes.text(chinese) : No.text(chinese);
}

std::uint8_t applyScanAddText(std::uint8_t flags, const QString& text)
{
    return setBits(flags, layout::flag::ScanAdd, Yes.matches(text) ? layout::flag::ScanAdd : 0);
}

QString busyLockText(std::uint8_t flags, bool chinese)
{
    switch (flags & layout::flag::BusyMask) {
    case layout::flag::BusyOff:
        return Off.text(chinese);
    case layout::flag::BusyCarrier:
        return Carrier.text(chinese);
    default:
        // Every pattern under BusyMask other than Off and Carrier reads as QT/DQT.
        return ToneLock.text(chinese);
    }
}

std::uint8_t applyBusyLockText(std::uint8_t flags, const QString& text)
{
    // Unrecognized text encodes as the tone lock, whereas power falls back to Low.
    std::uint8_t bits = layout::flag::BusyTone;
    if (Off.matches(text))
        bits = layout::flag::BusyOff;
    else if (Carrier.matches(text))
        bits = layout::flag::BusyCarrier;
    return setBits(flags, layout::flag::BusyMask, bits);
}

QStringList powerChoices(bool chinese)
{
    return {Low.text(chinese), Middle.text(chinese), High.text(chinese)};
}

QStringList bandwidthChoices(bool chinese)
{
    return {Wide.text(chinese), Narrow.text(chinese)};
}

QStringList scanAddChoices(bool chinese)
{
    return {Yes.text(chinese), No.text(chinese)};
}

QStringList busyLockChoices(bool chinese)
{
    return {Off.text(chinese), Carrier.text(chinese), ToneLock.text(chinese)};
}

std::uint8_t applyShift(std::uint8_t flags, std::int32_t rx, std::int32_t tx)
{
    // For example, Rx 14600000 with Tx 14660000 sets ShiftUp. A Tx of 0, for an absent Tx, is
    // below Rx and sets ShiftDown.
    std::uint8_t shift = 0;
    if (tx > rx)
        shift = layout::flag::ShiftUp;
    else if (tx < rx)
        shift = layout::flag::ShiftDown;
    return setBits(flags, layout::flag::ShiftMask, shift);
}
