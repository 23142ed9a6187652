#pragma once

class QWidget;

// Help context ids of widgets, for F1. A dialog gives each control (or the
// dialog itself) the id of its help topic; a widget without one takes the
// id of its nearest ancestor that has one. A widget may instead offer an
// invokable "int helpContextId()" (the channel view does: its id depends on
// the current cell).
namespace helpcontext {

void setId(QWidget* widget, int contextId);
// 0 when neither the widget nor an ancestor has an id.
int idFor(const QWidget* widget);

} // namespace helpcontext
