#pragma once

#include <QObject>

class CMainFrame;
class CProgramView;

// Service mode and the commands of the service and stun/kill dialogs.
//
// Ctrl+F11 while a channel view has the keyboard asks for the service
// password; when it is right the program is in service mode for the rest
// of the run: the squelch-write switch shows on the channel views and the
// Edit menu gains Sql Tuning and Param Adjust (once). Param Adjust and Stun
// ask for the password every time; Sql Tuning and Software Info do not.
class ServiceMode : public QObject {
    Q_OBJECT
public:
    // Installs the key filter on the application and the command handlers
    // on the frame; lives as long as the frame.
    explicit ServiceMode(CMainFrame* frame);
    ~ServiceMode() override;

    // The service-mode key in the given view.
    void onServiceKey(CProgramView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installCommands();
    void runGuarded(void (ServiceMode::*dialog)());
    void runParamAdjust();
    void runSqlTuning();
    void runSoftwareInfo();
    void runStunKill();

    CMainFrame* frame_;
};
