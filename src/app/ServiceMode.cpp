/*
 * Watches every key event of the application for Ctrl+F11 in the focused widget inside one of this
 * frame's channel views. It asks for the service password, and on success sets the global service
 * flag, switches the frame's views into service mode and extends the menu.
 */
#include "app/ServiceMode.h"

#include "app/PasswordDlg.h"
#include "app/ProgramState.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "view/ProgramView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace {

CProgramView* viewHolding(QObject* object)
{
    // Walks up the parent chain from the watched widget; the first CProgramView met is the view
    // holding it.
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<CProgramView*>(widget))
            return view;
    }
    return nullptr;
}

} // namespace

ServiceMode::ServiceMode(CMainFrame* frame)
    : QObject(frame)
    , frame_(frame)
{
    qApp->installEventFilter(this);
}

ServiceMode::~ServiceMode()
{
    qApp->removeEventFilter(this);
}

bool ServiceMode::eventFilter(QObject* watched, QEvent* event)
{
    // Both event types reach the filter: a ShortcutOverride comes first and a KeyPress follows.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F11 || !(key->modifiers() & Qt::ControlModifier) || !watched->isWidgetType())
        return false;
    // Only the widget that has the keyboard, inside a channel view of this frame.
    if (watched != QApplication::focusWidget())
        return false;
    CProgramView* view = viewHolding(watched);
    // A view inside another top-level window is ignored.
    if (!view || view->window() != frame_)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key comes as a key press, not as a shortcut
        return false;
    }
    onServiceKey(view);
    return true;
}

void ServiceMode::onServiceKey(CProgramView* view)
{
    // A refused password leaves the flag, the views and the menu as they were.
    if (!CPasswordDlg::ask(view))
        return;
    programState().serviceMode = true;
    // The view with the key is switched first, then the view of every child frame that has one.
    view->enterServiceMode();
    for (CChildFrame* child : frame_->childFrames()) {
        if (child->view())
            child->view()->enterServiceMode();
    }
    frame_->addServiceMenuItems();
}
