#pragma once

#include "codeplug/RadioImage.h"
#include "editors/FieldWidgets.h"

#include <QDialog>

class QPushButton;

// A modal dialog over one field table: it loads the table's fields from an
// image into its controls and, on OK, stores them back read-modify-write.
// Subclasses build the layout from widgets().create(...) and add the rules
// that do not fit a table.
class CFieldTableDlg : public QDialog {
    Q_OBJECT
public:
    CFieldTableDlg(const fieldtable::Table& table, QWidget* parent);

    // Shows the image's values in the controls.
    virtual void load(const RadioImage& image);
    // Writes the controls' values into the image.
    virtual void store(RadioImage& image) const;
    // load, exec, and store when the user pressed OK; true then.
    bool runOn(RadioImage& image);

    FieldWidgets& widgets() { return widgets_; }
    const fieldtable::Values& loadedValues() const { return loaded_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    // "OK" and "Cancel", centred, wired to accept and reject. OK is the
    // default button (Enter) when withDefault is true.
    QWidget* createButtons(bool withDefault = true);


private:
    FieldWidgets widgets_;
    fieldtable::Values loaded_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
