#pragma once

#include "editors/FieldTableDlg.h"

class CProgramDoc;

// Stun/Kill (window title "DTMF"): how the radio reacts to a remote
// disable, the DTMF code that disables it and the code that lifts the
// disable. Built afresh for every run; Enter and Esc do nothing in it.
class CStunKillDlg : public CFieldTableDlg {
    Q_OBJECT
public:
    explicit CStunKillDlg(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
