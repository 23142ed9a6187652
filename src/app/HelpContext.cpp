/*
 * Stores help context ids on widgets as a dynamic property, and finds the id for a widget by
 * walking up its parents until it reaches the widget's window.
 */
#include "app/HelpContext.h"

#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace helpcontext {
namespace {
constexpr const char* PropertyName = "helpContextId";

// The meta-object is checked first, so a widget without an invokable helpContextId() gives 0 and
// no invoke is attempted.
int invokedId(const QWidget* widget)
{
    if (widget->metaObject()->indexOfMethod("helpContextId()") < 0)
        return 0;
    int id = 0;
    QMetaObject::invokeMethod(const_cast<QWidget*>(widget), "helpContextId", Qt::DirectConnection, Q_RETURN_ARG(int, id));
    return id;
}
} // namespace

void setId(QWidget* widget, int contextId)
{
    widget->setProperty(PropertyName, contextId);
}

int idFor(const QWidget* widget)
{
    // On each widget the stored property is checked before an invoked id, and an invoked 0 counts
    // as no id, so the walk goes on. The window's own id is checked before the walk stops, so a
    // dialog's id covers its controls but never reaches the window behind it.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant id = w->property(PropertyName);
        if (id.isValid())
            return id.toInt();
        if (const int invoked = invokedId(w))
            return invoked;
        if (w->isWindow())
            break;
    }
    return 0;
}

} // namespace helpcontext
