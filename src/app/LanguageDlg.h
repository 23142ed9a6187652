#pragma once

#include <QDialog>

class QRadioButton;

// Setup > Language: English or Chinese. The dialog only returns the choice;
// LanguageSwitch stores it and restarts the program.
class CLanguageDlg : public QDialog {
    Q_OBJECT
public:
    // choice: 0 = English, 1 = Chinese.
    explicit CLanguageDlg(int choice, QWidget* parent = nullptr);

    int choice() const;

    QRadioButton* englishButton() const { return english_; }
    QRadioButton* chineseButton() const { return chinese_; }

    static constexpr int TemplateId = 201;

private:
    QRadioButton* english_;
    QRadioButton* chinese_;
};
