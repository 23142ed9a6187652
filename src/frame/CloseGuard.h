#pragma once

#include <QList>
#include <QString>
#include <functional>

class CProgramDoc;

// Closing the main window with modified documents: each modified document
// is offered for saving in turn. Save that fails (or is cancelled in a
// Save As dialog) and Cancel both keep the program open.
namespace closeguard {

enum class Answer { Save, Discard, Cancel };

using AskFn = std::function<Answer(CProgramDoc*)>;
using SaveFn = std::function<bool(CProgramDoc*)>;

// Returns true when the window may close. Documents that are not modified
// are not asked about; a null save function counts as a failed save.
bool mayClose(const QList<CProgramDoc*>& documents, const AskFn& ask, const SaveFn& save);

// The question asked about a modified document before it is dropped (at
// exit and by File > New), naming it by its file.
QString question(const CProgramDoc* document);

} // namespace closeguard

// Texts of the three answers, also used for the standard buttons Save,
// Discard and Cancel of the program's message boxes.
namespace closeguard::buttons {
QString save();
QString discard();
QString cancel();

} // namespace closeguard
