#pragma once

#include "editors/FieldTableDlg.h"

#include <QList>

class QRadioButton;

// Key Assignment: the function of the radio's side key, one of four radio
// buttons. F1 on a radio button opens the Key Assignment topic.
class CKeyAssignDlg : public CFieldTableDlg {
    Q_OBJECT
public:
    explicit CKeyAssignDlg(QWidget* parent = nullptr);

    const QList<QRadioButton*>& buttons() const { return buttons_; }

private:
    QList<QRadioButton*> buttons_;
};
