#pragma once

class CProgramDoc;
class QWidget;

// Openers of the service dialogs and of Stun/Kill for the feature command
// table. Param Adjust and Stun ask for the service password every time;
// Sql Tuning and Software Info do not.
namespace servicecommands {

void openParamAdjust(QWidget* frame, CProgramDoc& document);
void openStunKill(QWidget* frame, CProgramDoc& document);
void openSqlTuning(QWidget* frame, CProgramDoc& document);
void openSoftwareInfo(QWidget* frame, CProgramDoc& document);

} // namespace servicecommands
