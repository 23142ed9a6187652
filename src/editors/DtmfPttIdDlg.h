#pragma once

#include "editors/FieldTableDlg.h"

// Edit > DTMF: PTT ID, trunking, work status, group code, PTT ID code and
// local ID. Enter and Esc do nothing here: only the buttons or the close
// box end the dialog.
class CDtmfPttIdDlg : public CFieldTableDlg {
    Q_OBJECT
public:
    explicit CDtmfPttIdDlg(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
