#pragma once

#include <QDialog>

class CProgramDoc;
class QComboBox;
class QLineEdit;

// Stun/Kill: how the radio reacts to a remote disable, the DTMF code that
// disables it and the code that lifts the disable. Reads the image when it
// opens, writes it on OK. Enter and Esc do nothing in this dialog.
class CStunKillDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int TemplateId = 208;
    enum ControlId : int { TypeListId = 1116, StunCodeId = 1135, ReviveCodeId = 1153 };

    explicit CStunKillDlg(CProgramDoc* document, QWidget* parent = nullptr);

    QComboBox* typeList() const { return type_; }
    QLineEdit* stunCodeEdit() const { return stunCode_; }
    QLineEdit* reviveCodeEdit() const { return reviveCode_; }

    void onOk();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeCodeEdit(int id);

    CProgramDoc* document_;
    QComboBox* type_;
    QLineEdit* stunCode_;
    QLineEdit* reviveCode_;
};
