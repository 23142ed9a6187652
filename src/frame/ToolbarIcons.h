#pragma once

#include <QIcon>

// The toolbar's pictures and the navigation bar's close glyph, drawn in
// code (no picture files to ship or to lose).
namespace toolbaricons {

constexpr int Size = 24;

// New, Open, Save, Undo, Redo, Read, Write, Print, About; a null icon for
// other ids.
QIcon forCommand(int commandId);
QIcon closeGlyph();

} // namespace toolbaricons
