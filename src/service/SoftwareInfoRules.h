#pragma once

#include "app/ProgramState.h"
#include "codeplug/RadioImage.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The rules of Software Information: the radio's section (V or U) and its
// four band limits in whole MHz, kept at 0x0FD0..0x0FDB and 0x0FF0..0x0FF5.
namespace softwareinfo {

enum Section { VSection = 0, USection = 1 };
enum Limit { LowFreq1, HighFreq1, LowFreq2, HighFreq2, LimitCount };

struct SectionRule {
    int validLow;     // the pair is valid when validLow <= low <= high <= validHigh
    int validHigh;
    int defaultLow;   // what the four limits become when the pair is not valid
    int defaultHigh;
};
const SectionRule& ruleOf(Section section);

struct Form {
    int company = 0;
    Section section = VSection;
    std::array<int, LimitCount> limits{};

    // The pair the section edits: Freq 1 in V Section, Freq 2 in U Section.
    bool pairEnabled(int pair) const { return (pair == 0) == (section == VSection); }
    friend bool operator==(const Form&, const Form&) = default;
};

QStringList companyItems();
QStringList sectionItems();

// Image -> form: company and section (unknown codes give entry 0), the
// limits from 0x0FF0..0x0FF5, then the section's check on opening.
Form show(const RadioImage& image);
// A different section was chosen: its default limits in all four.
Form changeSection(Form form, Section section);
// An edit of the enabled pair was left: a valid pair is copied into its
// twin, an invalid one resets all four to the section's defaults.
Form leaveEdit(Form form, Limit edited);
// Form -> image: 0x0FD0, 0x0FD1, the four 16-bit limits at 0x0FD4..0x0FDB
// and the packed limits at 0x0FF0..0x0FF5.
void store(const Form& form, RadioImage& image);

// The band limits (10 Hz units) the form's values give.
BandLimits bandLimitsOf(const Form& form);

// Channels (1 .. 129) the grid shows under the image's current limits that
// the new limits would drop (their Rx lies in neither new band).
std::vector<int> channelsDropped(const RadioImage& image, const BandLimits& newLimits);

} // namespace softwareinfo
