/*
 * Glue between the 2-Tone number rules and the widgets: makeField builds a CRuleSpinBox whose
 * leave and spin callbacks apply a NumberField's rules, and tags it with a control id. showValue
 * and readValue move values in the field's units between a box and its caller. toneCellText and
 * numberValidator give the same rules to tone-list cells.
 */
#include "editors/TwoToneFields.h"

#include "app/HelpContext.h"
#include "editors/RuleSpinBox.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace twotonefields {

CRuleSpinBox* makeField(const twotone::NumberField& field, int maxLength, int id, QWidget* parent)
{
    // Both lambdas capture the field by value, so the box keeps its own copy of the rules.
    auto* box = new CRuleSpinBox(
        [field](const QString& text) { return twotone::formatUnits(field, twotone::leaveValue(field, text)); },
        [field](const QString& text, int delta) {
            return twotone::formatUnits(field, twotone::spinValue(field, text, delta));
        },
        maxLength, parent);
    // The object name "field<id>" lets a box be found by its control id, for example "field1250".
    box->setObjectName(QStringLiteral("field%1").arg(id));
    helpcontext::setId(box, id);
    return box;
}

void showValue(CRuleSpinBox* box, const twotone::NumberField& field, int units)
{
    box->setValue(twotone::formatUnits(field, units));
}

int readValue(CRuleSpinBox* box, const twotone::NumberField& field)
{
    // A value shown as stored (possibly out of range) goes back unchanged
    // unless the user changed it.
    if (box->isEdited())
        box->normalize();
    return twotone::readUnits(field, box->value());
}

QString toneCellText(const QString& typed)
{
    // A blank or whitespace-only cell means no tone, so it is kept empty and not clamped to the
    // lowest tone.
    if (typed.trimmed().isEmpty())
        return QString();
    return twotone::formatUnits(twotone::ToneField, twotone::leaveValue(twotone::ToneField, typed));
}

QValidator* numberValidator(QWidget* parent)
{
    // The pattern accepts an empty text and a lone "." too, so partial input is not rejected while
    // typing.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), parent);
}

} // namespace twotonefields
