#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;

// Asks for the service password: a masked entry of at most eight
// characters. OK with the right password accepts the dialog; OK with any
// other entry rejects it at once, without a word.
class CPasswordDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int TemplateId = 181;
    static constexpr int PasswordEditId = 1318;

    explicit CPasswordDlg(QWidget* parent = nullptr);

    QLineEdit* passwordEdit() const { return edit_; }

    // Shows the dialog modally; true when the right password was given.
    static bool ask(QWidget* parent);
    // How ask() shows the dialog; tests replace it to type an entry.
    using Runner = std::function<int(CPasswordDlg&)>;
    static void setRunner(Runner runner);

private:
    void onOk();

    QLineEdit* edit_;
};
