#include "frame/NavigationRules.h"

#include "app/CommandIds.h"

#include <algorithm>
#include <array>

namespace navigation {
namespace {

struct Row {
    const char* english;
    const char* chinese;
    Target target;
};

// Matching order of a click; the first row whose text matches wins.
constexpr std::array<Row, 8> Rows{{
    {"Channel Information", "信道信息", Target::ChannelInformation},
    {"Optional Features", "可选功能", Target::OptionalFeatures},
    {"DTMF", "DTMF", Target::DtmfSheet},
    {"MSK", "MSK", Target::Msk},
    {"2-Tone", "2-Tone", Target::TwoTone},
    {"Key Assignment", "侧键设定", Target::KeyAssignment},
    {"Squelch Tuning", "静噪微调", Target::SquelchTuning},
    {"Software Info", "软件信息", Target::SoftwareInfo},
}};

// Children of the root, in tree order.
constexpr std::array<Target, 7> TreeItems{
    Target::ChannelInformation, Target::OptionalFeatures, Target::SoftwareInfo,
    Target::DtmfSheet, Target::Msk, Target::TwoTone, Target::KeyAssignment,
};

QString rowText(const Row& row, bool chinese)
{
    return QString::fromUtf8(chinese ? row.chinese : row.english);
}

} // namespace

QStringList childItemTexts(bool chinese)
{
    QStringList texts;
    for (Target target : TreeItems) {
        for (const Row& row : Rows) {
            if (row.target == target)
                texts << rowText(row, chinese);
        }
    }
    return texts;
}

std::optional<Target> targetForText(const QString& text, bool chinese)
{
    for (const Row& row : Rows) {
        if (rowText(row, chinese) == text)
            return row.target;
    }
    return std::nullopt;
}

std::optional<int> commandFor(Target target)
{
    switch (target) {
    case Target::ChannelInformation: return Cmd::ChannelInformation;
    case Target::OptionalFeatures: return Cmd::OptionalFeatures;
    case Target::DtmfSheet: return std::nullopt;
    case Target::Msk: return Cmd::Msk;
    case Target::TwoTone: return Cmd::TwoTone;
    case Target::KeyAssignment: return Cmd::KeyAssignment;
    // The tree's squelch item asks for the service password and opens
    // Param Adjust, like the Edit menu's Param Adjust.
    case Target::SquelchTuning: return Cmd::ParamAdjust;
    case Target::SoftwareInfo: return Cmd::SoftwareInfo;
    }
    return std::nullopt;
}

// Lower bound first, upper bound last: with a frame narrower than twice the
// lower bound the upper bound wins.
int trackingLineX(int pointerX, int frameClientWidth)
{
    return std::min(std::max(pointerX, 80), frameClientWidth / 2);
}

int widthAfterDrag(int pointerX, int frameClientWidth)
{
    return std::min(std::max(pointerX, 11), frameClientWidth / 2);
}

} // namespace navigation
