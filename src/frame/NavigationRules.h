#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The navigation tree's items and what a click on each does, and the
// arithmetic of dragging the bar's right edge. Plain functions, no widgets.
namespace navigation {

enum class Target {
    ChannelInformation,
    OptionalFeatures,
    DtmfSheet,
    Msk,
    TwoTone,
    KeyAssignment,
    SquelchTuning,
    SoftwareInfo,
};

// Texts of the root's children in the order they are inserted, in the
// language given.
QStringList childItemTexts(bool chinese);

// The target whose text (in the language given) equals the clicked item's
// text; the first match wins. Empty for the root or an unknown text.
std::optional<Target> targetForText(const QString& text, bool chinese);

// The command a target runs; DtmfSheet has no command of its own.
std::optional<int> commandFor(Target target);

constexpr int CaptionHeight = 22;
constexpr int InitialWidth = 185;
// Width of the strip right of the bar's frame where a drag can start.
constexpr int ResizeStripWidth = 6;

// Position of the tracking line while dragging: held between 80 and half
// the frame's client width.
int trackingLineX(int pointerX, int frameClientWidth);
// The bar's width after the drag ends: at least 11, at most half the frame's
// client width.
int widthAfterDrag(int pointerX, int frameClientWidth);

} // namespace navigation
