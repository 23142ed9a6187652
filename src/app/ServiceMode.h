#pragma once

#include <QObject>

class CMainFrame;
class CProgramView;

// Service mode.
//
// Ctrl+F11 while a channel view has the keyboard asks for the service
// password; when it is right the program is in service mode for the rest
// of the run: the squelch-write switch shows on the channel views and the
// Edit menu gains Sql Tuning and Param Adjust (once). The dialogs' commands
// are in ServiceCommands.
class ServiceMode : public QObject {
    Q_OBJECT
public:
    // Installs the key filter on the application; lives as long as the frame.
    explicit ServiceMode(CMainFrame* frame);
    ~ServiceMode() override;

    // The service-mode key in the given view.
    void onServiceKey(CProgramView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMainFrame* frame_;
};
