#pragma once

#include <QString>

class CProgramView;
class QPrinter;
class QWidget;

// File > Print and File > Print Preview for a channel view: the PrintList
// dialog, then the printer dialog (whose printer list includes printing to
// a PDF file) or the preview window.
namespace PrintCommand {

// `owner` is the footer's [<Language>] Copyrights Owner text. Returns true
// when pages were sent to the printer.
bool print(QWidget* parent, CProgramView& view, QPrinter& printer, const QString& owner);
void preview(QWidget* parent, CProgramView& view, QPrinter& printer, const QString& owner);

} // namespace PrintCommand
