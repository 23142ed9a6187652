#pragma once

#include <QString>

// Numbers typed into the service dialogs are read like the C library's
// atoi: leading blanks, an optional sign, then digits; text without a
// number reads 0. Values beyond the int range saturate.
namespace servicenumbers {

int leadingInt(const QString& text);

// The in-place editor of the service grids: the typed number clamped to
// 5..100, as the cell shows it.
inline constexpr int EditorMin = 5;
inline constexpr int EditorMax = 100;
QString editorCellText(const QString& typed);

} // namespace servicenumbers
