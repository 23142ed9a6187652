/*
 * Converts between typed MHz text, integer 10 Hz frequencies and the radio's 4-byte BCD form, and
 * checks typed frequencies against range, step and the image's band limits. parseFrequency and
 * formatFrequency handle text, while encodeFrequency and decodeFrequency handle bytes.
 * validateRxFrequency runs its checks in a fixed order and returns an RxValidation. That result
 * later builds its icon, message and band line from the same limits it was checked against.
 */
#include "codeplug/FrequencyCodec.h"

#include "codeplug/DecimalNumber.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int SignificantDigits = 15;
constexpr int TenHertzPerMegahertzPower = 5; // 1 MHz = 10^5 x 10 Hz
constexpr Frequency LargestBcdFrequency = 99999999;

constexpr Frequency RangeLow = 6700000;   // 67 MHz
constexpr Frequency RangeHigh = 60000000; // 600 MHz
constexpr Frequency StepA = 500;          // 5 kHz
constexpr Frequency StepB = 625;          // 6.25 kHz

std::uint8_t toBcd(int twoDigits)
{
    // Packs 0..99 into one byte with the tens in the high nibble: 45 gives 0x45.
    return static_cast<std::uint8_t>((twoDigits / 10) * 16 + twoDigits % 10);
}

int fromBcd(std::uint8_t byte)
{
    // Inverse of toBcd: 0x51 gives 51.
    return (byte >> 4) * 10 + (byte & 0x0F);
}

// The three messages of the Rx check, English and Chinese, in one place.
struct RxMessage {
    const char* english;
    const char* chinese;
};

RxMessage rxMessage(RxCheck check)
{
    switch (check) {
    case RxCheck::BadFormat:
        return {"Error Data Format, please input again.", "数据格式错误，请重新输入。"};
    case RxCheck::BadStep:
        return {"Error data Value, please input according the step value(6.25K/5k).",
                "数据值错误，请按照步进值(6.25K/5K)输入。"};
    case RxCheck::OutOfRange:
        return {"Out of range, please input again.", "超出频段范围，请重新输入。"};
    case RxCheck::Accepted:
        break;
    }
    return {"", ""};
}

} // namespace

Frequency parseFrequency(const QString& text)
{
    const std::int64_t value = DecimalNumber::parseLeading(text)
                                   .roundedToSignificant(SignificantDigits)
                                   .scaledTruncated(TenHertzPerMegahertzPower);
    return static_cast<Frequency>(std::clamp<std::int64_t>(value, std::numeric_limits<Frequency>::min(),
                                                           std::numeric_limits<Frequency>::max()));
}

QString formatFrequency(Frequency value)
{
    const std::int64_t wide = value;
    // Works on the 64-bit magnitude, so even the most negative int32 negates without overflow. For
    // example, 14512500 splits into 145 and 12500 and prints as "145.12500".
    const std::int64_t magnitude = wide < 0 ? -wide : wide;
    return QStringLiteral("%1%2.%3")
        .arg(wide < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100000)
        .arg(magnitude % 100000, 5, 10, QLatin1Char('0'));
}

void encodeFrequency(Frequency value, std::span<std::uint8_t, 4> out)
{
    if (value <= 0 || value > LargestBcdFrequency) {
        std::fill(out.begin(), out.end(), std::uint8_t{0xFF});
        return;
    }
    // The divisor walks 10^6, 10^4, 10^2 and 1, taking two digits per step from the top into byte
    // 3 down to byte 0: 14512500 gives 14, 51, 25, 00.
    Frequency divisor = 1000000;
    for (int i = 3; i >= 0; --i) {
        const int pair = value / divisor;
        value %= divisor;
        out[static_cast<std::size_t>(i)] = toBcd(pair);
        divisor /= 100;
    }
}

std::array<std::uint8_t, 4> encodeFrequency(Frequency value)
{
    std::array<std::uint8_t, 4> bytes{};
    encodeFrequency(value, std::span<std::uint8_t, 4>(bytes));
    return bytes;
}

std::optional<Frequency> decodeFrequency(std::span<const std::uint8_t, 4> bytes)
{
    // Only the top byte is tested for the empty marker, the same rule isChannelEmpty applies to a
    // channel record.
    if (bytes[3] == 0xFF || bytes[3] == 0x00)
        return std::nullopt;
    Frequency value = 0;
    // Builds the value from byte 3 down, two decimal digits per byte, so 00 25 51 14 gives
    // 14512500.
    for (int i = 3; i >= 0; --i)
        value = value * 100 + fromBcd(bytes[static_cast<std::size_t>(i)]);
    return value;
}

Band bandOf(Frequency value, const BandLimits& limits)
{
    if (value >= limits.vhfLow && value <= limits.vhfHigh)
        return Band::Vhf;
    if (value >= limits.uhfLow && value <= limits.uhfHigh)
        return Band::Uhf;
    return Band::None;
}

MessageIcon RxValidation::icon() const
{
    switch (check) {
    case RxCheck::Accepted:
        return MessageIcon::None;
    case RxCheck::BadFormat:
        return MessageIcon::Stop;
    case RxCheck::BadStep:
    case RxCheck::OutOfRange:
        return MessageIcon::Exclamation;
    }
    return MessageIcon::None;
}

QString RxValidation::message(bool chinese) const
{
    const RxMessage m = rxMessage(check);
    const QString text = QString::fromUtf8(chinese ? m.chinese : m.english);
    // Only an out-of-range message gets a second line naming the bands the value was checked
    // against.
    if (check != RxCheck::OutOfRange)
        return text;
    return text + QLatin1Char('\n') + bandRangesText(limits, chinese);
}

namespace {

// Whole MHz where the edge is one ("136"), else as many decimals as needed.
QString megahertz(Frequency value)
{
    QString text = formatFrequency(value);
    // Trims trailing zeros and then a bare point: 13600000 formats as "136.00000" and ends as
    // "136", while 13601250 ends as "136.0125".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

QString bandRangesText(const BandLimits& limits, bool chinese)
{
    const QString separator = chinese ? QString::fromUtf8("，") : QStringLiteral(", ");
    return QStringLiteral("VHF %1-%2 MHz%5UHF %3-%4 MHz")
        .arg(megahertz(limits.vhfLow), megahertz(limits.vhfHigh), megahertz(limits.uhfLow), megahertz(limits.uhfHigh),
             separator);
}

QString RxValidation::title(bool chinese)
{
    return chinese ? QStringLiteral("注意") : QStringLiteral("Caution");
}

RxValidation validateRxFrequency(Frequency value, const BandLimits& limits)
{
    // The checks run in the order range, step, band, so a value that fails several of them reports
    // only the first failure.
    if (value < RangeLow || value > RangeHigh)
        return {RxCheck::BadFormat, limits};
    // A multiple of either step passes: 14512500 fits the 500 step, and 14500625 fits only the 625
    // step.
    if (value % StepA != 0 && value % StepB != 0)
        return {RxCheck::BadStep, limits};
    if (bandOf(value, limits) == Band::None)
        return {RxCheck::OutOfRange, limits};
    return {RxCheck::Accepted, limits};
}

RxValidation validateTxFrequency(Frequency value, const BandLimits& limits)
{
    return validateRxFrequency(value, limits);
}
