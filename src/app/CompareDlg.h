#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// File > Compare With...: the differences between a .dat file (or a
// backup) and the active document, one line each, as text that can be
// selected or copied as a whole.
class CCompareDlg : public QDialog {
    Q_OBJECT
public:
    CCompareDlg(const QString& fromName, const QString& toName, const QStringList& differences, QWidget* parent = nullptr);

    // The heading and every line, as Copy puts them on the clipboard.
    QString text() const;

    QLabel* heading() const { return heading_; }
    QPlainTextEdit* differenceList() const { return list_; }
    QPushButton* copyButton() const { return copy_; }

private:
    QLabel* heading_;
    QPlainTextEdit* list_;
    QPushButton* copy_;
};
