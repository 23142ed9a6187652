#pragma once

#include "codeplug/FieldTable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QValidator>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

// Builds the Qt controls of a field table's fields and moves values
// between them and fieldtable::Values. The controls only show values and
// take the user's choice; every rule stays in the table.
class FieldWidgets {
public:
    FieldWidgets(const fieldtable::Table& table, bool chinese);

    const fieldtable::Table& table() const { return table_; }

    // The field's control: a drop-down list (List), a check box labelled
    // with the field's label (Check), a spin box (Number) or a line edit
    // with the field's key filter and length limit (Text). Its object name
    // is the field's key and its help context the field's control id.
    QWidget* create(const QString& key, QWidget* parent);
    // A List shown as radio buttons, one per item in item order, in one
    // exclusive group; each has the help context given (0: the field's).
    QList<QRadioButton*> createRadioButtons(const QString& key, QWidget* parent, int helpId = 0);
    // The field's label, for the control beside it.
    QLabel* createLabel(const QString& key, QWidget* parent);
    // The control made for a field, or nullptr.
    QWidget* control(const QString& key) const { return controls_.value(key); }

    // Shows the values (one per field of the table).
    void show(const fieldtable::Values& values);
    // The values the controls hold now; fields without a control keep the
    // value given in `loaded`.
    fieldtable::Values read(const fieldtable::Values& loaded) const;

    QString text(const fieldtable::Text& t) const { return t.in(chinese_); }

private:
    void setValue(const fieldtable::Field& field, const fieldtable::Value& value);
    fieldtable::Value value(const fieldtable::Field& field, const fieldtable::Value& loaded) const;

    const fieldtable::Table& table_;
    bool chinese_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QButtonGroup*> radioGroups_;
};

// The key filter of a Text field: refuses characters the field does not
// accept and text past its length; upper-cases letters where it should.
class FieldTextValidator : public QValidator {
    Q_OBJECT
public:
    FieldTextValidator(const fieldtable::Field& field, QObject* parent);
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    const fieldtable::Field& field_;
};
