#pragma once

#include "editors/TwoToneRules.h"

class CRuleSpinBox;
class QValidator;
class QWidget;

// The number fields of the 2-Tone pages: a spin field following a field's
// leave and spin rules, with its help id; and the rule of a tone-list cell.
namespace twotonefields {

CRuleSpinBox* makeField(const twotone::NumberField& field, int maxLength, int id, QWidget* parent);
void showValue(CRuleSpinBox* box, const twotone::NumberField& field, int units);
// The field's value; a text the user changed is brought into range first.
int readValue(CRuleSpinBox* box, const twotone::NumberField& field);

// A tone cell: empty stays empty, any other text is clamped and formatted.
QString toneCellText(const QString& typed);
// Digits and one decimal point.
QValidator* numberValidator(QWidget* parent = nullptr);

} // namespace twotonefields
