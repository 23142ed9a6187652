#pragma once

#include "editors/FieldKeys.h"

#include <QObject>

class QWidget;

// Swallows the key presses a rule does not let through, for a widget and
// everything inside it (installed on each child, so keys are caught before
// a field or the dialog acts on them: Enter and Esc then never end a
// dialog whose rule refuses them).
class FieldKeyFilter : public QObject {
    Q_OBJECT
public:
    FieldKeyFilter(fieldkeys::Rule rule, QObject* parent);

    // Filters keys of root and of all its current children.
    void watch(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    fieldkeys::Rule rule_;
};
