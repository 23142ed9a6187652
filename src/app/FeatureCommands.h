#pragma once

#include "codeplug/RadioImage.h"

#include <QString>

#include <functional>

class CProgramDoc;
class QWidget;

// The feature dialogs' commands: which dialog a command id opens, and how a
// dialog edits the active document. The main frame asks run() for every
// command it routes; a new dialog adds one line to the table in
// FeatureCommands.cpp.
namespace featurecommands {

// Opens a dialog on a document; frame is the dialogs' parent window.
using Opener = std::function<void(QWidget* frame, CProgramDoc& document)>;

// Runs the dialog of commandId on the document. True when a dialog is
// registered for the command (also without a document: then nothing opens).
bool run(int commandId, QWidget* frame, CProgramDoc* document);
// The DTMF tab dialog, which the navigation tree opens by its item text and
// no command of its own; nothing opens without a document.
void openDtmfSheet(QWidget* frame, CProgramDoc* document);
bool isRegistered(int commandId);

// Lets `edit` work on a copy of the document's image. When it returns true
// (OK) and changed a byte, the copy becomes the document's image as one
// undoable step called `stepName` (the dialog's title), which marks the
// document modified; otherwise (Cancel, or OK without a change) the
// document is left exactly as it was. Returns true when the image changed.
// A cell edit still open in the channel view is committed first, so the
// dialog starts from what the grid shows.
bool editActiveImage(CProgramDoc* document, const std::function<bool(RadioImage&)>& edit,
                     const QString& stepName = QString());

} // namespace featurecommands
