#include "frame/ChildFrame.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(QWidget* parent)
    : QMdiSubWindow(parent)
{
    resize(1095, 650);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}
