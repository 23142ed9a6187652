// The main window's document windows in the MDI area.
#include "frame/MainFrame.h"

#include "frame/ChildFrame.h"
#include "frame/NavigationBar.h"
#include "view/ProgramView.h"

#include <QAction>
#include <QToolBar>

void CMainFrame::addChildFrame(CChildFrame* child)
{
    mdiArea_->addSubWindow(child);
    // A document window never starts larger than the area that shows it.
    if (mdiArea_->isVisible())
        child->resize(child->size().boundedTo(mdiArea_->viewport()->size()));
    child->move(0, 0);
    child->show();
    mdiArea_->setActiveSubWindow(child);
    trackChildFrame(child);
}

void CMainFrame::trackChildFrame(CChildFrame* child)
{
    lastActiveChild_ = child;
    if (child->view())
        child->view()->makeCurrent();
    child->setWindowIcon(windowIcon());
    if (!trackedChildren_.contains(child)) {
        trackedChildren_.insert(child);
        connect(child, &QObject::destroyed, this, [this, child] {
            trackedChildren_.remove(child);
            QMetaObject::invokeMethod(this, [this] { updateDocumentState(); }, Qt::QueuedConnection);
        });
    }
    updateDocumentState();
}

QList<CChildFrame*> CMainFrame::childFrames() const
{
    QList<CChildFrame*> children;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(window))
            children << child;
    }
    return children;
}

CChildFrame* CMainFrame::activeChildFrame() const
{
    if (auto* active = qobject_cast<CChildFrame*>(mdiArea_->activeSubWindow()))
        return active;
    if (lastActiveChild_ && childFrames().contains(lastActiveChild_.data()))
        return lastActiveChild_;
    const QList<CChildFrame*> children = childFrames();
    return children.isEmpty() ? nullptr : children.last();
}

QList<CProgramDoc*> CMainFrame::documents() const
{
    QList<CProgramDoc*> docs;
    for (CChildFrame* child : childFrames()) {
        if (CProgramDoc* document = child->document(); document && !docs.contains(document))
            docs << document;
    }
    return docs;
}

void CMainFrame::updateDocumentState()
{
    const bool hasDocument = !childFrames().isEmpty();
    for (QAction* action : documentOnly_)
        action->setVisible(hasDocument);
    for (QAction* action : toolbarDocumentActions_)
        action->setEnabled(hasDocument);
}

void CMainFrame::showChannelInformation()
{
    CChildFrame* child = activeChildFrame();
    if (!child) {
        showNormal();
        return;
    }
    child->showNormal();
    mdiArea_->setActiveSubWindow(child);
}

void CMainFrame::toggleNavigationBar()
{
    navigationBar_->setVisible(navigationBar_->isHidden());
    menuActions_.value(Cmd::ControlBar)->setChecked(!navigationBar_->isHidden());
}
