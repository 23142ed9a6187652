/*
 * Implements the main window, which builds its menus, toolbar, status bar, navigation bar and
 * window menu in the constructor around a CMdiClientWnd. Commands pass from the active document's
 * view to the frame and then to the application target. Inside the frame, a handler installed for
 * the id runs first, then featurecommands::run, then the frame's own cases. Closing asks about
 * modified documents through closeguard and the installed save callback. A help-key filter on the
 * whole application sends help requests to showHelpTopic until the destructor removes it.
 */
#include "frame/MainFrame.h"

#include "app/FeatureCommands.h"
#include "app/HelpKeyFilter.h"
#include "app/HelpWindow.h"
#include "app/LanguageSwitch.h"
#include "app/ProgramIcon.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/CloseGuard.h"
#include "frame/MdiClientWnd.h"
#include "frame/NavigationBar.h"
#include "view/ProgramView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// The Edit menu's dialogs: they run through a handler the application
// installs, and do nothing until then.
constexpr int DialogCommands[] = {
    Cmd::OptionalFeatures, Cmd::Dtmf, Cmd::Msk, Cmd::TwoTone, Cmd::KeyAssignment,
    Cmd::ParamAdjust, Cmd::SoftwareInfo, Cmd::SqlTuning, Cmd::Stun,
};

} // namespace

CMainFrame::CMainFrame(const FrameSettings& settings, QWidget* parent)
    : QMainWindow(parent)
    , settings_(settings)
    , mdiArea_(new CMdiClientWnd(settings.programDir, this))
    , restartProgram_(&languageswitch::startThisProgram)
    , help_(settings.programDir, programState().chinese)
{
    mainTitle_ = settings_.title;
    setWindowTitle(mainTitle_);
    const QString iconFile = QDir(settings_.programDir).filePath(QStringLiteral("title.ico"));
    // An icon file in the program folder takes priority; otherwise a built-in 48-pixel icon is
    // used.
    setWindowIcon(QFileInfo::exists(iconFile) ? QIcon(iconFile) : QIcon(programicon::pixmap(48)));
    setCentralWidget(mdiArea_);
    // Document windows may also be added to the area directly: they are
    // noticed when they are first activated.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (auto* child = qobject_cast<CChildFrame*>(window))
            trackChildFrame(child);
    });

    createMenus();
    createToolBar();
    createStatusBar();
    createNavigationBar();
    createWindowMenu();
    // Removals run after every menu and bar exists, so they can reach any command, and the
    // document state is applied last.
    applyStartupRemovals();
    updateDocumentState();

    helpKeys_ = new HelpKeyFilter(this, [this](int id) { showHelpTopic(id); }, this);
    // The filter is on qApp, so it sees key events of every window, dialogs included.
    qApp->installEventFilter(helpKeys_);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(helpKeys_);
    // helpWindow_ is a QPointer, so it is null if the window is already gone.
    delete helpWindow_;
    // The parts outlive this destructor's body: their signals must not reach
    // a frame whose members are gone.
    for (QObject* part : findChildren<QObject*>())
        disconnect(part, nullptr, this, nullptr);
}

void CMainFrame::setCommandHandler(int commandId, std::function<void()> handler)
{
    handlers_.insert(commandId, std::move(handler));
}

bool CMainFrame::routeCommand(int id)
{
    // The view gets the first chance; a command it declines falls through to the frame and then
    // the application.
    if (CChildFrame* child = activeChildFrame(); child && child->view()) {
        if (child->view()->onCommand(id))
            return true;
    }
    if (onCommand(id))
        return true;
    return appTarget_ && appTarget_->onCommand(id);
}

QString CMainFrame::commandText(int id) const
{
    // Only the view supplies command texts, so without an active view this returns an empty
    // string.
    if (CChildFrame* child = activeChildFrame(); child && child->view())
        return child->view()->commandText(id);
    return {};
}

bool CMainFrame::commandState(int id, bool* enabled) const
{
    if (CChildFrame* child = activeChildFrame(); child && child->view()) {
        // The frame itself is not asked here; only the view and then the application decide
        // whether a command can run.
        if (child->view()->commandState(id, enabled))
            return true;
    }
    return appTarget_ && appTarget_->commandState(id, enabled);
}

bool CMainFrame::isFrameCommand(int id) const
{
    return std::find(std::begin(DialogCommands), std::end(DialogCommands), id) != std::end(DialogCommands);
}

bool CMainFrame::onCommand(int id)
{
    // value() returns an empty std::function for an id without a handler, and that tests false.
    if (const auto handler = handlers_.value(id)) {
        handler();
        return true;
    }
    // Feature commands get the active document, or null when no document window exists.
    if (featurecommands::run(id, this, activeChildFrame() ? activeChildFrame()->document() : nullptr))
        return true;
    switch (id) {
    case Cmd::ChannelInformation: showChannelInformation(); return true;
    case Cmd::ControlBar: toggleNavigationBar(); return true;
    case Cmd::ViewToolbar:
        toolBar_->setVisible(toolBar_->isHidden());
        // The menu check mark is set from the new visibility, so it stays in step with the bar.
        menuActions_.value(id)->setChecked(!toolBar_->isHidden());
        return true;
    case Cmd::ViewStatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        menuActions_.value(id)->setChecked(!statusBar()->isHidden());
        return true;
    case Cmd::HelpTopics: showHelpContents(); return true;
    case Cmd::Help: showHelpForFocus(); return true;
    case Cmd::Language: runLanguageDialog(); return true;
    // Edit-menu dialogs without a handler count as handled, so they do nothing and go no further.
    default: return isFrameCommand(id);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    const auto ask = [this](CProgramDoc* document) {
        QMessageBox box(QMessageBox::Question, settings_.company, closeguard::question(document),
                        QMessageBox::NoButton, this);
        QPushButton* save = box.addButton(closeguard::buttons::save(), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(closeguard::buttons::discard(), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(closeguard::buttons::cancel(), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        // Enter chooses Save and Escape chooses Cancel.
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save)
            return closeguard::Answer::Save;
        // Any other way of dismissing the box counts as Cancel.
        return box.clickedButton() == discard ? closeguard::Answer::Discard : closeguard::Answer::Cancel;
    };
    // If no save callback is installed, answering Save keeps the window open.
    if (!closeguard::mayClose(documents(), ask, saveDocument_)) {
        event->ignore();
        return;
    }
    if (helpWindow_)
        helpWindow_->close();
    event->accept();
}
