#include "frame/MainFrame.h"

#include "app/FeatureCommands.h"
#include "app/HelpContext.h"
#include "app/HelpKeyFilter.h"
#include "app/HelpWindow.h"
#include "app/LanguageDlg.h"
#include "app/LanguageSwitch.h"
#include "app/ProgramIcon.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "frame/ChildFrame.h"
#include "frame/CloseGuard.h"
#include "frame/MdiClientWnd.h"
#include "frame/MenuLayout.h"
#include "frame/NavigationBar.h"
#include "frame/ToolbarIcons.h"
#include "view/ProgramView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// Texts of the messages the main window shows.
namespace messages {
QString saveChangesQuestion(const QString& documentName)
{
    return programState().text("The data of \"%1\" has been changed.\nDo you want to save it?",
                               "“%1”的数据已修改。\n是否保存？").arg(documentName);
}
QString saveButton() { return programState().text("Save", "保存"); }
QString discardButton() { return programState().text("Don't Save", "不保存"); }
QString cancelButton() { return programState().text("Cancel", "取消"); }
QString sqlTuning() { return programState().text("Sql Tuning", "静噪微调"); }
QString paramAdjust() { return programState().text("Param Adjust", "参数调节"); }
} // namespace messages

// Status-bar prompt and tooltip of the toolbar's commands, "prompt\ntip".
const char* commandPrompt(int id)
{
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

// The Edit menu's dialogs: they run through a handler the application
// installs, and do nothing until then.
constexpr int DialogCommands[] = {
    Cmd::OptionalFeatures, Cmd::Dtmf, Cmd::Msk, Cmd::TwoTone, Cmd::KeyAssignment,
    Cmd::ParamAdjust, Cmd::SoftwareInfo, Cmd::SqlTuning, Cmd::Stun,
};

// Items are greyed only while their menu is open, so that a state that
// changes later never leaves a shortcut dead.
void enableAll(QMenu* menu)
{
    for (QAction* action : menu->actions())
        action->setEnabled(true);
}

QString documentName(const CProgramDoc* document)
{
    const QString name = QFileInfo(document->filePath()).fileName();
    return name.isEmpty() ? document->title() : name;
}

} // namespace

CMainFrame::CMainFrame(const FrameSettings& settings, QWidget* parent)
    : QMainWindow(parent)
    , settings_(settings)
    , mdiArea_(new CMdiClientWnd(settings.programDir, this))
    , restartProgram_(&languageswitch::startThisProgram)
    , help_(settings.programDir, programState().chinese)
{
    setWindowTitle(settings_.title);
    const QString iconFile = QDir(settings_.programDir).filePath(QStringLiteral("title.ico"));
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
    applyStartupRemovals();
    updateDocumentState();

    helpKeys_ = new HelpKeyFilter(this, [this](int id) { showHelpTopic(id); }, this);
    qApp->installEventFilter(helpKeys_);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(helpKeys_);
    delete helpWindow_;
    // The parts outlive this destructor's body: their signals must not reach
    // a frame whose members are gone.
    for (QObject* part : findChildren<QObject*>())
        disconnect(part, nullptr, this, nullptr);
}

QAction* CMainFrame::makeAction(int id, const QString& text, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setData(id);
    if (const char* prompt = commandPrompt(id)) {
        const QStringList parts = tr(prompt).split(QLatin1Char('\n'));
        action->setStatusTip(parts.value(0));
        action->setToolTip(parts.value(1));
    }
    connect(action, &QAction::triggered, this, [this, id] { routeCommand(id); });
    return action;
}

void CMainFrame::createMenus()
{
    for (const menulayout::Menu& layout : menulayout::menus()) {
        QMenu* menu = menuBar()->addMenu(tr(layout.title));
        menus_ << menu;
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { showCommandStates(menu); });
        if (menus_.size() == 1)
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { showRecentFiles(menu); });
        connect(menu, &QMenu::aboutToHide, this, [menu] { enableAll(menu); });
        if (layout.shown == menulayout::Shown::WithDocument)
            documentOnly_ << menu->menuAction();
        for (const menulayout::Item& item : layout.items) {
            QAction* action = item.id ? makeAction(item.id, tr(item.text), menu) : new QAction(menu);
            if (!item.id)
                action->setSeparator(true);
            if (item.keys)
                action->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
            menu->addAction(action);
            if (item.id && !menuActions_.contains(item.id))
                menuActions_.insert(item.id, action);
            if (item.shown == menulayout::Shown::WithDocument)
                documentOnly_ << action;
        }
    }
    for (int id : {int(Cmd::ViewToolbar), int(Cmd::ViewStatusBar), int(Cmd::ControlBar)})
        menuActions_.value(id)->setCheckable(true);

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
    const int buttons[] = {Cmd::FileNew, Cmd::FileOpen, Cmd::FileSave, 0, Cmd::EditUndo, Cmd::EditRedo, 0, Cmd::Read, 0, Cmd::Write, 0, Cmd::FilePrint, Cmd::AppAbout};
    for (int id : buttons) {
        if (!id) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = makeAction(id, QString(), toolBar_);
        action->setText(action->toolTip());
        action->setIcon(toolbaricons::forCommand(id));
        toolBar_->addAction(action);
        if (id != Cmd::FileNew && id != Cmd::FileOpen && id != Cmd::AppAbout)
            toolbarDocumentActions_ << action;
    }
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
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        statusBar()->addPermanentWidget(pane);
    }
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        readyPane_->setVisible(message.isEmpty());
    });
    menuActions_.value(Cmd::ViewStatusBar)->setChecked(true);
}

void CMainFrame::createNavigationBar()
{
    navigationBar_ = new CNavigationBar(settings_.company, programState().chinese, this);
    addDockWidget(Qt::LeftDockWidgetArea, navigationBar_);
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
    if (!settings_.showLanguage)
        removeCommand(Cmd::Language);
    removeCommand(Cmd::KeyAssignment);
    removeCommand(Cmd::ParamAdjust);
    removeCommand(Cmd::SqlTuning);
}

void CMainFrame::removeCommand(int commandId)
{
    QAction* action = menuActions_.take(commandId);
    if (!action)
        return;
    documentOnly_.removeAll(action);
    delete action;
}

void CMainFrame::addServiceMenuItems()
{
    QMenu* edit = menus_.value(1);
    const std::pair<int, QString> items[] = {
        {Cmd::SqlTuning, messages::sqlTuning()},
        {Cmd::ParamAdjust, messages::paramAdjust()},
    };
    for (const auto& [id, text] : items) {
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

void CMainFrame::setCommandHandler(int commandId, std::function<void()> handler)
{
    handlers_.insert(commandId, std::move(handler));
}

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

bool CMainFrame::routeCommand(int id)
{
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
    if (CChildFrame* child = activeChildFrame(); child && child->view())
        return child->view()->commandText(id);
    return {};
}

bool CMainFrame::commandState(int id, bool* enabled) const
{
    if (CChildFrame* child = activeChildFrame(); child && child->view()) {
        if (child->view()->commandState(id, enabled))
            return true;
    }
    return appTarget_ && appTarget_->commandState(id, enabled);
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
    qDeleteAll(recentActions_);
    recentActions_.clear();
    QAction* exitAction = menuAction(Cmd::AppExit);
    if (!recentFiles_ || !exitAction)
        return;
    const QStringList files = recentFiles_();
    int number = 0;
    for (const QString& path : files) {
        const QString shown = fileMenu->fontMetrics().elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, 360);
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(shown), fileMenu);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (openRecentFile_)
                openRecentFile_(path);
        });
        fileMenu->insertAction(exitAction, action);
        recentActions_ << action;
    }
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
        const int id = action->data().toInt();
        if (id && commandState(id, &enabled))
            action->setEnabled(enabled);
        if (id && !action->property("plainText").isValid())
            action->setProperty("plainText", action->text());
        if (const QString text = id ? commandText(id) : QString(); !text.isEmpty())
            action->setText(text);
        else if (id)
            action->setText(action->property("plainText").toString());
    }
}

bool CMainFrame::isFrameCommand(int id) const
{
    return std::find(std::begin(DialogCommands), std::end(DialogCommands), id) != std::end(DialogCommands);
}

bool CMainFrame::onCommand(int id)
{
    if (const auto handler = handlers_.value(id)) {
        handler();
        return true;
    }
    if (featurecommands::run(id, this, activeChildFrame() ? activeChildFrame()->document() : nullptr))
        return true;
    switch (id) {
    case Cmd::ChannelInformation: showChannelInformation(); return true;
    case Cmd::ControlBar: toggleNavigationBar(); return true;
    case Cmd::ViewToolbar:
        toolBar_->setVisible(toolBar_->isHidden());
        menuActions_.value(id)->setChecked(!toolBar_->isHidden());
        return true;
    case Cmd::ViewStatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        menuActions_.value(id)->setChecked(!statusBar()->isHidden());
        return true;
    case Cmd::HelpTopics: showHelpContents(); return true;
    case Cmd::Help: showHelpForFocus(); return true;
    case Cmd::Language: runLanguageDialog(); return true;
    default: return isFrameCommand(id);
    }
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

void CMainFrame::onNavigationTarget(navigation::Target target)
{
    if (const std::optional<int> command = navigation::commandFor(target)) {
        routeCommand(*command);
        return;
    }
    if (dtmfSheet_)
        dtmfSheet_();
}

void CMainFrame::runLanguageDialog()
{
    const bool chinese = programState().chinese;
    CLanguageDlg dialog(languageswitch::choiceFor(chinese), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    languageswitch::Steps steps;
    steps.store = storeLanguage_;
    steps.closeMainWindow = [this] { return close(); };
    steps.startProgram = restartProgram_;
    languageswitch::apply(dialog.choice(), chinese, steps);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    const auto ask = [this](CProgramDoc* document) {
        QMessageBox box(QMessageBox::Question, settings_.company, messages::saveChangesQuestion(documentName(document)),
                        QMessageBox::NoButton, this);
        QPushButton* save = box.addButton(messages::saveButton(), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(messages::discardButton(), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(messages::cancelButton(), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save)
            return closeguard::Answer::Save;
        return box.clickedButton() == discard ? closeguard::Answer::Discard : closeguard::Answer::Cancel;
    };
    if (!closeguard::mayClose(documents(), ask, saveDocument_)) {
        event->ignore();
        return;
    }
    if (helpWindow_)
        helpWindow_->close();
    event->accept();
}

void CMainFrame::showHelpPage(const QUrl& url)
{
    if (url.isEmpty())
        return;
    if (!helpWindow_)
        helpWindow_ = new CHelpWindow(this);
    helpWindow_->showPage(url);
}

void CMainFrame::showHelpContents()
{
    showHelpPage(help_.contentsUrl());
}

void CMainFrame::showHelpTopic(int contextId)
{
    showHelpPage(help_.topicUrl(contextId));
}

void CMainFrame::showHelpForFocus()
{
    QWidget* focus = QApplication::focusWidget();
    const int id = focus && focus->window() == this ? helpcontext::idFor(focus) : 0;
    showHelpTopic(id);
}
