// The main window's document windows in the MDI area.
#include "frame/MainFrame.h"

#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/NavigationBar.h"
#include "view/ProgramView.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

void CMainFrame::addChildFrame(CChildFrame* child)
{
    mdiArea_->addSubWindow(child);
    // A document window never starts larger than the area that shows it.
    if (mdiArea_->isVisible())
        child->resize(child->size().boundedTo(mdiArea_->viewport()->size()));
    // The window is placed at the area's top-left corner before it is maximized, so its normal
    // geometry starts there.
    child->move(0, 0);
    // Documents fill the work area; Window > Cascade or Tile arranges them.
    child->showMaximized();
    mdiArea_->setActiveSubWindow(child);
    // Tracking remembers this window as the active one and refreshes the document-only items and
    // the title.
    trackChildFrame(child);
}

void CMainFrame::trackChildFrame(CChildFrame* child)
{
    // activeChildFrame falls back to this pointer when the area reports no active sub-window.
    lastActiveChild_ = child;
    if (child->view())
        child->view()->makeCurrent();
    child->setWindowIcon(windowIcon());
    // The set makes sure connections are made once per child, so trackChildFrame can be called
    // again on every activation.
    if (!trackedChildren_.contains(child)) {
        trackedChildren_.insert(child);
        connect(child, &QObject::destroyed, this, [this, child] {
            trackedChildren_.remove(child);
            // The update is queued, so the document state is recomputed after the deletion has
            // finished, not from inside it.
            QMetaObject::invokeMethod(this, [this] { updateDocumentState(); }, Qt::QueuedConnection);
        });
        if (CProgramDoc* document = child->document()) {
            connect(document, &CProgramDoc::modifiedChanged, this, &CMainFrame::updateMainTitle);
            connect(document, &CProgramDoc::filePathChanged, this, &CMainFrame::updateMainTitle);
        }
    }
    updateDocumentState();
}

QList<CChildFrame*> CMainFrame::childFrames() const
{
    QList<CChildFrame*> children;
    // Only CChildFrame sub-windows count; any other kind in the area is skipped.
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
    // Fallback order: the area's active window, then the last tracked window if it is still in the
    // area, then the last window in the list, and nullptr when there are none.
    if (lastActiveChild_ && childFrames().contains(lastActiveChild_.data()))
        return lastActiveChild_;
    const QList<CChildFrame*> children = childFrames();
    return children.isEmpty() ? nullptr : children.last();
}

QList<CProgramDoc*> CMainFrame::documents() const
{
    QList<CProgramDoc*> docs;
    for (CChildFrame* child : childFrames()) {
        // Several windows can show the same document; each document appears only once in the list.
        if (CProgramDoc* document = child->document(); document && !docs.contains(document))
            docs << document;
    }
    return docs;
}

void CMainFrame::updateDocumentState()
{
    // Document-only menus and items are shown, and the toolbar's document buttons enabled, exactly
    // when at least one child frame exists.
    const bool hasDocument = !childFrames().isEmpty();
    for (QAction* action : documentOnly_)
        action->setVisible(hasDocument);
    for (QAction* action : toolbarDocumentActions_)
        action->setEnabled(hasDocument);
    updateMainTitle();
}

// "<Title> - radio.dat*" while a document is open; the Title setting alone
// otherwise.
void CMainFrame::updateMainTitle()
{
    CChildFrame* child = activeChildFrame();
    CProgramDoc* document = child ? child->document() : nullptr;
    mainTitle_ = settings_.title;
    if (document) {
        // Qt replaces "[*]" with "*" while the window is marked modified. Example: title "Prog"
        // and a modified radio.dat give "Prog - radio.dat*"; an empty Title setting gives
        // "radio.dat*".
        const QString name = document->displayName() + QStringLiteral("[*]");
        mainTitle_ = settings_.title.isEmpty() ? name : settings_.title + QStringLiteral(" - ") + name;
    }
    setWindowTitle(mainTitle_);
    setWindowModified(document && document->isModified());
}

// A maximized document window writes its own title into the main window's;
// ours already names the document, so it is put back.
void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The comparison stops the reset from repeating itself, because setWindowTitle raises this
    // same event.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != mainTitle_)
        setWindowTitle(mainTitle_);
}

void CMainFrame::createWindowMenu()
{
    windowMenu_ = new QMenu(tr("&Window"), this);
    // The Window menu goes before the last menu, Help; with no menus the action is nullptr and
    // insertMenu appends it.
    QAction* help = menus_.isEmpty() ? nullptr : menus_.last()->menuAction();
    menuBar()->insertMenu(help, windowMenu_);
    documentOnly_ << windowMenu_->menuAction();

    QAction* cascade = windowMenu_->addAction(tr("&Cascade"));
    connect(cascade, &QAction::triggered, mdiArea_, &QMdiArea::cascadeSubWindows);
    QAction* tile = windowMenu_->addAction(tr("&Tile"));
    connect(tile, &QAction::triggered, mdiArea_, &QMdiArea::tileSubWindows);
    QAction* next = windowMenu_->addAction(tr("&Next"));
    next->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)});
    // WindowShortcut lets Ctrl+Tab and Ctrl+F6 work anywhere in the main window, not just inside
    // the menu.
    next->setShortcutContext(Qt::WindowShortcut);
    connect(next, &QAction::triggered, this, &CMainFrame::activateNextDocument);
    // The shortcuts work while the menu bar hides the Window menu too.
    addAction(next);
    windowMenu_->addSeparator();
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::showWindowList);
}

// "&1 radio.dat" ... one checkable item per document window, the active one
// checked; rebuilt each time the menu opens.
void CMainFrame::showWindowList()
{
    // Only the per-document entries are deleted; the three commands and the separator stay.
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    CChildFrame* active = activeChildFrame();
    int number = 0;
    for (CChildFrame* child : childFrames()) {
        CProgramDoc* document = child->document();
        QString name = document ? document->displayName() : child->windowTitle();
        if (document && document->isModified())
            name += QLatin1Char('*');
        // Doubling each ampersand shows it as a literal character instead of turning it into a
        // mnemonic.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(name), windowMenu_);
        action->setCheckable(true);
        action->setChecked(child == active);
        // The QPointer guards against a window that is closed while this entry still exists.
        connect(action, &QAction::triggered, this, [this, child = QPointer<CChildFrame>(child)] {
            if (child)
                showDocumentWindow(child);
        });
        windowMenu_->addAction(action);
        windowListActions_ << action;
    }
}

void CMainFrame::showDocumentWindow(CChildFrame* child)
{
    if (child->isHidden())
        child->show();
    mdiArea_->setActiveSubWindow(child);
    trackChildFrame(child);
}

void CMainFrame::activateNextDocument()
{
    const QList<CChildFrame*> children = childFrames();
    if (children.isEmpty())
        return;
    // Example: with three windows and index 2 active, the next is index 0. When the active window
    // is not found, indexOf gives -1 and the first window is picked.
    const qsizetype at = children.indexOf(activeChildFrame());
    showDocumentWindow(children.at((at + 1) % children.size()));
}

void CMainFrame::showChannelInformation()
{
    CChildFrame* child = activeChildFrame();
    if (!child) {
        // Without any document window, the main window itself is restored to its normal size.
        showNormal();
        return;
    }
    // The child leaves its maximized state and is made the active sub-window.
    child->showNormal();
    mdiArea_->setActiveSubWindow(child);
}

void CMainFrame::toggleNavigationBar()
{
    // Toggles the bar's visibility and sets the check mark directly, besides the update that
    // visibilityChanged triggers.
    navigationBar_->setVisible(navigationBar_->isHidden());
    menuActions_.value(Cmd::ControlBar)->setChecked(!navigationBar_->isHidden());
}
