#pragma once

#include "app/CommandIds.h"

#include <QMainWindow>

class QMdiArea;

// The main window: menus, toolbar, status bar, navigation bar and the MDI
// area that holds one CChildFrame per document.
class CMainFrame : public QMainWindow, public CCommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Offers a command to the active view, its document, this frame and the
    // application, in that order.
    bool routeCommand(int id);

    bool onCommand(int id) override;

private:
    QMdiArea* mdiArea_ = nullptr;
};
