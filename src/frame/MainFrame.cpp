#include "frame/MainFrame.h"

#include <QMdiArea>

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
    , mdiArea_(new QMdiArea(this))
{
    setCentralWidget(mdiArea_);
}

bool CMainFrame::routeCommand(int id)
{
    return onCommand(id);
}

bool CMainFrame::onCommand(int)
{
    return false;
}
