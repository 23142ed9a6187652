// The main window's menus, toolbar, status bar and navigation bar.
#include "frame/MainFrame.h"

#include "app/ProgramState.h"
#include "frame/MenuLayout.h"
#include "frame/NavigationBar.h"
#include "frame/ToolbarIcons.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

namespace messages {
// The two service items take their text from programState().text with the two given forms, not
// from tr().
QString sqlTuning() { return programState().text("Sql Tuning", "静噪微调"); }
QString paramAdjust() { return programState().text("Param Adjust", "参数调节"); }
} // namespace messages

// Status-bar prompt and tooltip of the toolbar's commands, "prompt\ntip".
const char* commandPrompt(int id)
{
    // Texts are only marked for translation here; makeAction translates them. Ids without an entry
    // return nullptr and get no tips.
    switch (id) {
    case Cmd::FileNew: return QT_TRANSLATE_NOOP("CMainFrame", "Create a new document\nNew");
    case Cmd::FileOpen: return QT_TRANSLATE_NOOP("CMainFrame", "Open an existing document\nOpen");
    case Cmd::FileSave: return QT_TRANSLATE_NOOP("CMainFrame", "Save the active document\nSave");
    case Cmd::EditUndo: return QT_TRANSLATE_NOOP("CMainFrame", "Undo the last change\nUndo");
    case Cmd::EditRedo: return QT_TRANSLATE_NOOP("CMainFrame", "Redo the change undone last\nRedo");
    case Cmd::Read: return QT_TRANSLATE_NOOP("CMainFrame", "Read Data From Radio\nRead");
    case Cmd::Write: return QT_TRANSLATE_NOOP("CMainFrame", "Write Data To Radio\nWrite");
    case Cmd::FilePrint: return QT_TRANSLATE_NOOP("CMainFrame", "Print the active document\nPrint");
    case Cmd::AppAbout: return QT_TRANSLATE_NOOP("CMainFrame", "Display program information, version number and copyright\nAbout");
    default: return nullptr;
    }
}

// Items are greyed only while their menu is open, so that a state that
// changes later never leaves a shortcut dead.
void enableAll(QMenu* menu)
{
    for (QAction* action : menu->actions())
        action->setEnabled(true);
}

} // namespace

QAction* CMainFrame::makeAction(int id, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    // The id stored as data is what showCommandStates reads back; actions without data read 0.
    action->setData(id);
    if (const char* prompt = commandPrompt(id)) {
        // Example: "Save the active document\nSave" gives the status tip "Save the active
        // document" and the tooltip "Save"; a prompt without a newline leaves the tooltip empty,
        // because value(1) then returns an empty string.
        const QStringList parts = tr(prompt).split(QLatin1Char('\n'));
        action->setStatusTip(parts.value(0));
        action->setToolTip(parts.value(1));
    }
    // Every action, whether from a menu, the toolbar or an extra accelerator, ends in routeCommand
    // with its id.
    connect(action, &QAction::triggered, this, [this, id] { routeCommand(id); });
    return action;
}

void CMainFrame::createMenus()
{
    for (const menulayout::Menu& layout : menulayout::menus()) {
        QMenu* menu = menuBar()->addMenu(tr(layout.title));
        // menus_ keeps the order of menulayout::menus(), so index 0 is File and index 1 is Edit;
        // addServiceMenuItems and createWindowMenu depend on this.
        menus_ << menu;
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { showCommandStates(menu); });
        // Only the first menu, File, gets the recent-file list. It is connected after
        // showCommandStates, so the states are set before the recent items are added.
        if (menus_.size() == 1)
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { showRecentFiles(menu); });
        connect(menu, &QMenu::aboutToHide, this, [menu] { enableAll(menu); });
        if (layout.shown == menulayout::Shown::WithDocument)
            documentOnly_ << menu->menuAction();
        for (const menulayout::Item& item : layout.items) {
            // An id of 0 marks a separator: a bare action with no text and no routing.
            QAction* action = item.id ? makeAction(item.id, tr(item.text), menu) : new QAction(menu);
            if (!item.id)
                action->setSeparator(true);
            if (item.keys)
                action->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
            menu->addAction(action);
            // When an id appears in more than one menu, the first action keeps the map entry;
            // later ones still route, but menuAction and removeCommand never find them.
            if (item.id && !menuActions_.contains(item.id))
                menuActions_.insert(item.id, action);
            if (item.shown == menulayout::Shown::WithDocument)
                documentOnly_ << action;
        }
    }
    // Relies on all three ids being in the layout, because value() returns nullptr for a missing
    // id.
    for (int id : {int(Cmd::ViewToolbar), int(Cmd::ViewStatusBar), int(Cmd::ControlBar)})
        menuActions_.value(id)->setCheckable(true);

    // These actions belong to the main window, not to a menu, so their shortcuts work while every
    // menu is closed or hidden.
    for (const menulayout::Accelerator& key : menulayout::extraAccelerators()) {
        QAction* action = makeAction(key.id, QString(), this);
        action->setShortcut(QKeySequence(QString::fromLatin1(key.keys)));
        addAction(action);
    }
}

void CMainFrame::createToolBar()
{
    toolBar_ = addToolBar(tr("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setIconSize(QSize(toolbaricons::Size, toolbaricons::Size));
    // A 0 in this list adds a separator, as it does in the menu layout.
    const int buttons[] = {Cmd::FileNew, Cmd::FileOpen, Cmd::FileSave, 0, Cmd::EditUndo, Cmd::EditRedo, 0, Cmd::Read, 0, Cmd::Write, 0, Cmd::FilePrint, Cmd::AppAbout};
    for (int id : buttons) {
        if (!id) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = makeAction(id, QString(), toolBar_);
        // Toolbar actions are made without text; the tooltip, the part after the newline, becomes
        // the button text.
        action->setText(action->toolTip());
        action->setIcon(toolbaricons::forCommand(id));
        toolBar_->addAction(action);
        // New, Open and About stay usable without a document; updateDocumentState greys every
        // other button.
        if (id != Cmd::FileNew && id != Cmd::FileOpen && id != Cmd::AppAbout)
            toolbarDocumentActions_ << action;
    }
    // Must run after createMenus, which creates the ViewToolbar action.
    menuActions_.value(Cmd::ViewToolbar)->setChecked(true);
    // The toolbar can also be hidden from the window's own context menu.
    connect(toolBar_, &QToolBar::visibilityChanged, this,
            [this] { menuActions_.value(Cmd::ViewToolbar)->setChecked(!toolBar_->isHidden()); });
}

void CMainFrame::createStatusBar()
{
    readyPane_ = new QLabel(tr("Ready"));
    statusBar()->addWidget(readyPane_, 1);
    // Lock-key indicators: the toolkit cannot read the lock states on every
    // platform, so they show as plain labels.
    for (const char* text : {QT_TR_NOOP("CAP"), QT_TR_NOOP("NUM"), QT_TR_NOOP("SCRL")}) {
        auto* pane = new QLabel(tr(text));
        pane->setEnabled(false);
        pane->setAlignment(Qt::AlignCenter);
        // Each pane is as wide as "SCRL" in its font plus 12 pixels, so all three panes get the
        // same width.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        statusBar()->addPermanentWidget(pane);
    }
    // A temporary message, such as a status tip, hides the Ready label; an empty message brings it
    // back.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        readyPane_->setVisible(message.isEmpty());
    });
    menuActions_.value(Cmd::ViewStatusBar)->setChecked(true);
}

void CMainFrame::createNavigationBar()
{
    navigationBar_ = new CNavigationBar(settings_.company, programState().chinese, this);
    addDockWidget(Qt::LeftDockWidgetArea, navigationBar_);
    // The starting width can only be set after the bar is docked, because resizeDocks works only
    // on docked widgets.
    resizeDocks({navigationBar_}, {navigation::InitialWidth}, Qt::Horizontal);
    connect(navigationBar_, &CNavigationBar::targetChosen, this, &CMainFrame::onNavigationTarget);
    connect(navigationBar_, &CNavigationBar::widthRequested, this,
            [this](int width) { resizeDocks({navigationBar_}, {width}, Qt::Horizontal); });
    connect(navigationBar_, &QDockWidget::visibilityChanged, this,
            [this] { menuActions_.value(Cmd::ControlBar)->setChecked(!navigationBar_->isHidden()); });
    menuActions_.value(Cmd::ControlBar)->setChecked(true);
}

void CMainFrame::applyStartupRemovals()
{
    // The Language item stays only when the settings ask for it; the other three are always
    // removed here, and addServiceMenuItems can add two of them back.
    if (!settings_.showLanguage)
        removeCommand(Cmd::Language);
    removeCommand(Cmd::KeyAssignment);
    removeCommand(Cmd::ParamAdjust);
    removeCommand(Cmd::SqlTuning);
}

void CMainFrame::removeCommand(int commandId)
{
    // take() removes the entry; an unknown or already removed id gives nullptr and the call does
    // nothing, so repeating it is harmless.
    QAction* action = menuActions_.take(commandId);
    if (!action)
        return;
    documentOnly_.removeAll(action);
    // Deleting the action also removes it from every menu it was added to.
    delete action;
}

void CMainFrame::addServiceMenuItems()
{
    // Index 1 is the Edit menu by layout order; with fewer menus this is nullptr and nothing is
    // added.
    QMenu* edit = menus_.value(1);
    const std::pair<int, QString> items[] = {
        {Cmd::SqlTuning, messages::sqlTuning()},
        {Cmd::ParamAdjust, messages::paramAdjust()},
    };
    for (const auto& [id, text] : items) {
        // Ids still in the map are skipped, so calling this twice, or before the startup removals,
        // adds no duplicates.
        if (menuActions_.contains(id) || !edit)
            continue;
        QAction* action = makeAction(id, text, edit);
        edit->addAction(action);
        menuActions_.insert(id, action);
    }
}

QAction* CMainFrame::menuAction(int commandId) const
{
    return menuActions_.value(commandId);
}

QMenu* CMainFrame::menu(int index) const
{
    return menus_.value(index);
}

void CMainFrame::setRecentFiles(std::function<QStringList()> list, std::function<void(const QString&)> open)
{
    recentFiles_ = std::move(list);
    openRecentFile_ = std::move(open);
}

// "1 /path/radio.dat" ... above Exit, followed by a separator; rebuilt
// each time the File menu opens.
void CMainFrame::showRecentFiles(QMenu* fileMenu)
{
    // The previous list and its separator are deleted first, so each opening rebuilds the list
    // from recentFiles_.
    qDeleteAll(recentActions_);
    recentActions_.clear();
    QAction* exitAction = menuAction(Cmd::AppExit);
    // Without a list provider or an Exit item, the File menu shows no recent files.
    if (!recentFiles_ || !exitAction)
        return;
    const QStringList files = recentFiles_();
    int number = 0;
    for (const QString& path : files) {
        // Long paths are shortened in the middle to 360 pixels in the menu's font; the action's
        // data keeps the full path.
        const QString shown = fileMenu->fontMetrics().elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, 360);
        // Example: the second file is shown as "&2 …", so Alt+2 picks it from the open menu.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(shown), fileMenu);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (openRecentFile_)
                openRecentFile_(path);
        });
        fileMenu->insertAction(exitAction, action);
        recentActions_ << action;
    }
    // The separator before Exit is added only when at least one file is listed.
    if (!recentActions_.isEmpty()) {
        auto* separator = new QAction(fileMenu);
        separator->setSeparator(true);
        fileMenu->insertAction(exitAction, separator);
        recentActions_ << separator;
    }
}

void CMainFrame::showCommandStates(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        bool enabled = true;
        // Separators, whose data is unset, read 0 and are left as they are.
        const int id = action->data().toInt();
        // commandState returns whether it decides the item; when it returns false, the item keeps
        // its current enabled state.
        if (id && commandState(id, &enabled))
            action->setEnabled(enabled);
        // The layout's text is saved once in a property, so it can be restored whenever
        // commandText later returns an empty string.
        if (id && !action->property("plainText").isValid())
            action->setProperty("plainText", action->text());
        if (const QString text = id ? commandText(id) : QString(); !text.isEmpty())
            action->setText(text);
        else if (id)
            action->setText(action->property("plainText").toString());
    }
}
