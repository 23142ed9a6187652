/*
 * Builds Qt controls for the fields of a field table and copies values between those controls and
 * a Values list whose entries pair by position with the table's fields. Controls made by create
 * are kept in controls_, and radio groups in radioGroups_, both keyed by field key. show and read
 * walk the table's fields but touch only the fields found in one of those maps, so controls must
 * be created before either is called. Text controls get a FieldTextValidator that holds typed text
 * to the field's accepted characters and length.
 */
#include "editors/FieldWidgets.h"

#include "app/HelpContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

using fieldtable::Field;
using fieldtable::Kind;
using fieldtable::Value;
using fieldtable::Values;

FieldWidgets::FieldWidgets(const fieldtable::Table& table, bool chinese)
    : table_(table)
    , chinese_(chinese)
{
}

QWidget* FieldWidgets::create(const QString& key, QWidget* parent)
{
    const Field& field = table_.field(key);
    QWidget* widget = nullptr;
    switch (field.kind) {
    case Kind::List: {
        auto* list = new QComboBox(parent);
        // Items are added in item order, so a combo box index is the same number as the item index
        // kept in Value::item.
        for (const fieldtable::Item& item : field.items)
            list->addItem(text(item.text));
        widget = list;
        break;
    }
    case Kind::Check: widget = new QCheckBox(text(field.label), parent); break;
    case Kind::Number: {
        auto* spin = new QSpinBox(parent);
        spin->setRange(field.minimum, field.maximum);
        widget = spin;
        break;
    }
    case Kind::Text: {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(field.textLimit());
        // The validator is parented to the line edit and is deleted with it.
        edit->setValidator(new FieldTextValidator(field, edit));
        widget = edit;
        break;
    }
    }
    widget->setObjectName(key);
    helpcontext::setId(widget, field.controlId);
    // Registering the control lets show, read and createLabel find it by key. Creating the same
    // key again replaces the earlier entry.
    controls_.insert(key, widget);
    return widget;
}

QList<QRadioButton*> FieldWidgets::createRadioButtons(const QString& key, QWidget* parent, int helpId)
{
    const Field& field = table_.field(key);
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    QList<QRadioButton*> buttons;
    for (std::size_t i = 0; i < field.items.size(); ++i) {
        auto* button = new QRadioButton(text(field.items[i].text), parent);
        // Each button's group id is its item index, so checkedId reads back as Value::item. Object
        // names run key_0, key_1 and so on; for example, sideKey_2 is the third button.
        button->setObjectName(QStringLiteral("%1_%2").arg(key).arg(i));
        helpcontext::setId(button, helpId ? helpId : field.controlId);
        group->addButton(button, static_cast<int>(i));
        buttons << button;
    }
    // Radio groups are kept apart from controls_, so createLabel finds no buddy for a field shown
    // as radio buttons.
    radioGroups_.insert(key, group);
    return buttons;
}

QLabel* FieldWidgets::createLabel(const QString& key, QWidget* parent)
{
    const Field& field = table_.field(key);
    auto* label = new QLabel(text(field.label), parent);
    // The label gets a buddy only when create was already called for this key.
    if (QWidget* buddy = controls_.value(key))
        label->setBuddy(buddy);
    return label;
}

void FieldWidgets::show(const Values& values)
{
    // The loop stops at the shorter of the field list and the values. Surplus values are ignored,
    // and surplus fields keep whatever their controls show.
    for (std::size_t i = 0; i < table_.fields.size() && i < values.size(); ++i)
        setValue(table_.fields[i], values[i]);
}

Values FieldWidgets::read(const Values& loaded) const
{
    Values values = loaded;
    // Resizing drops values beyond the table and adds default values for missing fields. Each
    // field then takes its control's value, or keeps the loaded one when it has no control.
    values.resize(table_.fields.size());
    for (std::size_t i = 0; i < table_.fields.size(); ++i)
        values[i] = value(table_.fields[i], values[i]);
    return values;
}

void FieldWidgets::setValue(const Field& field, const Value& value)
{
    if (QButtonGroup* group = radioGroups_.value(field.key)) {
        // An exclusive group cannot show "none" by unchecking one button.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(group->id(button) == value.item);
        group->setExclusive(true);
    }
    QWidget* widget = controls_.value(field.key);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        list->setCurrentIndex(value.item);
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        check->setChecked(value.checked);
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(value.number);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value.text);
}

Value FieldWidgets::value(const Field& field, const Value& loaded) const
{
    Value value = loaded;
    if (QButtonGroup* group = radioGroups_.value(field.key))
        value.item = group->checkedId();
    QWidget* widget = controls_.value(field.key);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        value.item = list->currentIndex();
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        value.checked = check->isChecked();
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        value.number = spin->value();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        value.text = edit->text();
    return value;
}

FieldTextValidator::FieldTextValidator(const Field& field, QObject* parent)
    : QValidator(parent)
    , field_(field)
{
}

QValidator::State FieldTextValidator::validate(QString& input, int& pos) const
{
    // Returning Invalid makes the line edit refuse the edit, so a refused character or one
    // character too many never reaches the text.
    if (input.size() > field_.textLimit())
        return Invalid;
    for (QChar c : input) {
        if (!fieldtable::acceptsChar(field_, c))
            return Invalid;
    }
    // Upper-casing rewrites the input in place; for example, typed "ab" becomes "AB" and is
    // accepted.
    if (field_.upperCase)
        input = input.toUpper();
    return Acceptable;
}

void FieldTextValidator::fixup(QString& input) const
{
    input = fieldtable::cleanText(field_, input);
}
