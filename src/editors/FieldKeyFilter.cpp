/*
 * Applies a fieldkeys rule to the key events of a widget tree, swallowing what the rule refuses.
 */
#include "editors/FieldKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

FieldKeyFilter::FieldKeyFilter(fieldkeys::Rule rule, QObject* parent)
    : QObject(parent)
    , rule_(rule)
{
}

void FieldKeyFilter::watch(QWidget* root)
{
    root->installEventFilter(this);
    // findChildren searches recursively, so nested widgets are covered; widgets added after this
    // call are not filtered.
    for (QWidget* child : root->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool FieldKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A refused ShortcutOverride is accepted but not stopped, so no shortcut takes the key. The
    // KeyPress that follows is then eaten by returning true.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool accepted = fieldkeys::accepts(rule_, {key->key(), key->modifiers()});
        if (!accepted) {
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QObject::eventFilter(watched, event);
}
