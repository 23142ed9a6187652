#include "app/HelpKeyFilter.h"

#include "app/HelpContext.h"
#include "app/HelpWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

HelpKeyFilter::HelpKeyFilter(QWidget* mainWindow, ShowFn show, QObject* parent)
    : QObject(parent)
    , mainWindow_(mainWindow)
    , show_(std::move(show))
{
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The same key event is offered once per widget up the parent chain:
    // act only on its first delivery, to the focused widget (or the window).
    if (!widget || (QApplication::focusWidget() && widget != QApplication::focusWidget()))
        return false;
    QWidget* window = widget->window();
    if (window == mainWindow_ || qobject_cast<CHelpWindow*>(window))
        return false;
    // In an open menu the highlighted item's command names the topic.
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        if (QAction* item = menu->activeAction())
            show_(item->data().toInt());
        return false;
    }
    show_(helpcontext::idFor(widget));
    return false;
}
