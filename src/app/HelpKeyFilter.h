#pragma once

#include <QObject>
#include <functional>

class QWidget;

// F1 in any window other than the main window (dialogs, editors, open
// menus): asks for the help topic of the focused control, or of the
// highlighted menu item's command. The key is then processed normally
// too. The main window has its own F1 command.
class HelpKeyFilter : public QObject {
    Q_OBJECT
public:
    using ShowFn = std::function<void(int contextId)>;

    HelpKeyFilter(QWidget* mainWindow, ShowFn show, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainWindow_;
    ShowFn show_;
};
