#pragma once

#include "app/CommandIds.h"
#include "app/HelpBundle.h"
#include "app/HelpWindow.h"
#include "frame/FrameSettings.h"
#include "frame/MdiClientWnd.h"
#include "frame/NavigationRules.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class CChildFrame;
class CNavigationBar;
class CProgramDoc;
class HelpKeyFilter;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

// The main window: menus, toolbar, status bar, the navigation bar and the
// MDI area with one CChildFrame per document. Commands go to the active
// document's view first, then to the frame, then to the application.
//
// The frame needs no application object: the application fills
// FrameSettings and installs its callbacks with the setters below.
class CMainFrame : public QMainWindow, public CCommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(const FrameSettings& settings = {}, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // --- Wiring by the application -------------------------------------
    // Last stop of command routing (New, Open, Save, About, Exit, ...).
    void setApplicationTarget(CCommandTarget* target) { appTarget_ = target; }
    // Saves a document when closing the window (may show Save As); false
    // when it was not saved.
    void setSaveDocument(std::function<bool(CProgramDoc*)> save) { saveDocument_ = std::move(save); }
    // Stores [Setup] Language and writes the settings file at once.
    void setStoreLanguage(std::function<void(const QString&)> store) { storeLanguage_ = std::move(store); }
    // Starts the program again after a language change (default: this
    // program's own file, no arguments).
    void setRestartProgram(std::function<bool()> restart) { restartProgram_ = std::move(restart); }
    // Runs a command of the frame (the feature and service dialogs). Commands
    // of the Edit menu without a handler do nothing.
    void setCommandHandler(int commandId, std::function<void()> handler);
    // The most recently used files, listed in the File menu above Exit, and
    // what choosing one of them does.
    void setRecentFiles(std::function<QStringList()> list, std::function<void(const QString&)> open);
    // The tree item "DTMF" opens the DTMF tab dialog, which has no command.
    void setDtmfSheetHandler(std::function<void()> handler) { dtmfSheet_ = std::move(handler); }

    // --- Documents --------------------------------------------------------
    // Adds a document window to the MDI area and shows it.
    void addChildFrame(CChildFrame* child);
    // The active document window, also when its close box hid it.
    CChildFrame* activeChildFrame() const;
    QList<CChildFrame*> childFrames() const;
    QList<CProgramDoc*> documents() const;
    // Shows a document window (also one its close box hid) and activates it.
    void showDocumentWindow(CChildFrame* child);
    // Window > Next (Ctrl+Tab, Ctrl+F6): the next document window in the
    // order they were opened, hidden ones included.
    void activateNextDocument();
    // The Window menu: Cascade, Tile, Next and the open documents.
    QMenu* windowMenu() const { return windowMenu_; }

    // --- Menus and commands -------------------------------------------------
    // Service mode: appends Sql Tuning and Param Adjust to the Edit menu when
    // no menu has them.
    void addServiceMenuItems();
    // The menu item of a command, or nullptr when no menu carries it.
    QAction* menuAction(int commandId) const;
    QMenu* menu(int index) const;
    QList<QMenu*> menus() const { return menus_; }

    bool routeCommand(int id);
    bool onCommand(int id) override;
    // Asks the active view, then the application, whether a command can run.
    bool commandState(int id, bool* enabled) const override;
    QString commandText(int id) const override;

    // --- Parts --------------------------------------------------------------
    CNavigationBar* navigationBar() const { return navigationBar_; }
    CMdiClientWnd* mdiArea() const { return mdiArea_; }
    QToolBar* toolBar() const { return toolBar_; }
    QLabel* readyPane() const { return readyPane_; }

    // --- Help ---------------------------------------------------------------
    void showHelpContents();
    void showHelpTopic(int contextId);
    CHelpWindow* helpWindow() const { return helpWindow_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createNavigationBar();
    void createWindowMenu();
    void showWindowList();
    void updateMainTitle();
    void applyStartupRemovals();
    void removeCommand(int commandId);
    QAction* makeAction(int id, const QString& text, QObject* parent);
    void trackChildFrame(CChildFrame* child);
    void updateDocumentState();
    void showCommandStates(QMenu* menu);
    void showRecentFiles(QMenu* fileMenu);
    void showChannelInformation();
    void toggleNavigationBar();
    void onNavigationTarget(navigation::Target target);
    void runLanguageDialog();
    bool isFrameCommand(int id) const;
    void showHelpForFocus();
    void showHelpPage(const QUrl& url);

    FrameSettings settings_;
    CMdiClientWnd* mdiArea_;
    CNavigationBar* navigationBar_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* readyPane_ = nullptr;
    QList<QMenu*> menus_;
    QHash<int, QAction*> menuActions_;
    QList<QAction*> documentOnly_;
    QList<QAction*> toolbarDocumentActions_;
    QPointer<CChildFrame> lastActiveChild_;
    QSet<QObject*> trackedChildren_;

    CCommandTarget* appTarget_ = nullptr;
    std::function<bool(CProgramDoc*)> saveDocument_;
    std::function<void(const QString&)> storeLanguage_;
    std::function<bool()> restartProgram_;
    std::function<void()> dtmfSheet_;
    std::function<QStringList()> recentFiles_;
    std::function<void(const QString&)> openRecentFile_;
    QList<QAction*> recentActions_;
    QMenu* windowMenu_ = nullptr;
    QString mainTitle_;
    QList<QAction*> windowListActions_;
    QHash<int, std::function<void()>> handlers_;

    HelpBundle help_;
    QPointer<CHelpWindow> helpWindow_;
    HelpKeyFilter* helpKeys_;
};
