/*
 * Moves the Software Information values between image bytes and a Form and applies each section's
 * validity rule. show decodes the packed limit bytes, checks only the pair the section edits and
 * falls back to the section's defaults; store writes the company, the band code, four 16-bit words
 * and the packed band edges. bandLimitsOf scales whole MHz to 10 Hz units, and channelsDropped
 * decodes each channel once with the image's own limits and once with the new ones.
 */
#include "service/SoftwareInfoRules.h"

#include "codeplug/BandLimitsCodec.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/ImageLayout.h"
#include "link/RadioFrames.h"

namespace softwareinfo {

namespace {

constexpr int CompanyAddress = 0x0FD0;
constexpr int BandCodeAddress = layout::BandCode;
constexpr int FirstLimitWord = 0x0FD4;
// 136 MHz gives 136 * 100000 = 13600000 units of 10 Hz.
constexpr std::int32_t TenHzPerMHz = 100000;

// V accepts 136..174 and defaults to 136/174; U accepts 400..520 but defaults to 400/480.
const SectionRule VRule{136, 174, 136, 174};
const SectionRule URule{400, 520, 400, 480};

Form withDefaults(Form form)
{
    const SectionRule& rule = ruleOf(form.section);
    // Both pairs get the defaults, not only the pair that failed.
    form.limits = {rule.defaultLow, rule.defaultHigh, rule.defaultLow, rule.defaultHigh};
    return form;
}

int decodeDigits(std::uint8_t tens, int units)
{
    // The tens byte holds two decimal digits in its nibbles: 0x13 with units 6 gives 1 * 100 + 3 *
    // 10 + 6 = 136.
    return (tens >> 4) * 100 + (tens & 0x0F) * 10 + units;
}

} // namespace

const SectionRule& ruleOf(Section section)
{
    return section == USection ? URule : VRule;
}

QStringList companyItems()
{
    return {QStringLiteral("QM471 ALTA")};
}

QStringList sectionItems()
{
    return {QStringLiteral("V Section"), QStringLiteral("U Section")};
}

Form show(const RadioImage& image)
{
    Form form;
    // A company byte past the end of the list shows entry 0.
    form.company = image[CompanyAddress] < companyItems().size() ? image[CompanyAddress] : 0;
    // Band code 2 means U and any other byte V; store writes section + 1, so V is written as 1.
    form.section = image[BandCodeAddress] == 2 ? USection : VSection;
    const int v = layout::VhfLimitBytes;
    const int u = layout::UhfLimitBytes;
    // The third byte carries the units digits: its high nibble for the low limit, its low nibble
    // for the high limit.
    form.limits[LowFreq1] = decodeDigits(image[v], image[v + 2] >> 4);
    form.limits[HighFreq1] = decodeDigits(image[v + 1], image[v + 2] & 0x0F);
    form.limits[LowFreq2] = decodeDigits(image[u], image[u + 2] >> 4);
    form.limits[HighFreq2] = decodeDigits(image[u + 1], image[u + 2] & 0x0F);

    const SectionRule& rule = ruleOf(form.section);
    const int pair = form.section == VSection ? LowFreq1 : LowFreq2;
    // Only the section's own pair is checked, and only against validLow and validHigh; the other
    // pair is kept as decoded.
    if (form.limits[pair] < rule.validLow || form.limits[pair + 1] > rule.validHigh)
        form = withDefaults(form);
    return form;
}

Form changeSection(Form form, Section section)
{
    if (section == form.section)
        return form;
    form.section = section;
    return withDefaults(form);
}

Form leaveEdit(Form form, Limit edited)
{
    const int low = edited == LowFreq1 || edited == HighFreq1 ? LowFreq1 : LowFreq2;
    // An edit of the disabled pair leaves the form unchanged.
    if (!form.pairEnabled(low == LowFreq1 ? 0 : 1))
        return form;
    const SectionRule& rule = ruleOf(form.section);
    const bool valid = rule.validLow <= form.limits[low] && form.limits[low] <= form.limits[low + 1]
                       && form.limits[low + 1] <= rule.validHigh;
    if (!valid)
        return withDefaults(form);
    // The twin is the same limit in the other pair: HighFreq1 (1) maps to HighFreq2 (3), LowFreq2
    // (2) to LowFreq1 (0).
    const int twin = (edited + 2) % LimitCount;
    form.limits[twin] = form.limits[edited];
    return form;
}

void store(const Form& form, RadioImage& image)
{
    image[CompanyAddress] = static_cast<std::uint8_t>(form.company);
    image[BandCodeAddress] = static_cast<std::uint8_t>(form.section + 1);
    for (int i = 0; i < LimitCount; ++i) {
        const int value = form.limits[static_cast<std::size_t>(i)];
        // Low byte first: 400 is stored as 0x90, 0x01.
        image[FirstLimitWord + 2 * i] = static_cast<std::uint8_t>(value & 0xFF);
        image[FirstLimitWord + 2 * i + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
    const auto band1 = RadioFrames::encodeBandEdges({form.limits[LowFreq1], form.limits[HighFreq1]});
    const auto band2 = RadioFrames::encodeBandEdges({form.limits[LowFreq2], form.limits[HighFreq2]});
    // Each band's edges take three bytes in both the form's VHF and UHF slots.
    for (int i = 0; i < 3; ++i) {
        image[layout::VhfLimitBytes + i] = band1[static_cast<std::size_t>(i)];
        image[layout::UhfLimitBytes + i] = band2[static_cast<std::size_t>(i)];
    }
}

BandLimits bandLimitsOf(const Form& form)
{
    return {form.limits[LowFreq1] * TenHzPerMHz, form.limits[HighFreq1] * TenHzPerMHz, form.limits[LowFreq2] * TenHzPerMHz,
            form.limits[HighFreq2] * TenHzPerMHz};
}

std::vector<int> channelsDropped(const RadioImage& image, const BandLimits& newLimits)
{
    const BandLimits current = decodeBandLimits(image);
    std::vector<int> dropped;
    for (int channel = layout::FirstChannel; channel <= layout::LastChannel; ++channel) {
        // A channel counts only when it shows under the current limits and vanishes under the new
        // ones; channels already hidden are never listed.
        if (!decodeChannelRow(image, channel, false, current).isEmpty() && decodeChannelRow(image, channel, false, newLimits).isEmpty())
            dropped.push_back(channel);
    }
    return dropped;
}

} // namespace softwareinfo
