/*
 * A document's MDI window that hosts its view and, when closed, hides itself instead of being
 * destroyed.
 */
#include "frame/ChildFrame.h"

#include "view/ProgramView.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CProgramView* view, QWidget* parent)
    : QMdiSubWindow(parent)
    , view_(view)
{
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1095, 650);
}

CProgramDoc* CChildFrame::document() const
{
    // Returns null when the frame has no view.
    return view_ ? view_->document() : nullptr;
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    // Ignoring the close event keeps the window and its document alive; hiding it only removes it
    // from view.
    event->ignore();
    hide();
}
