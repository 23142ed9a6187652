#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shown by Program > Write before the progress window: what the write will
// change in the radio, against the last image read from a radio. Write
// (the default button) goes on, Cancel stops; "Do not show again" turns the
// preview off for this user.
class CWritePreviewDlg : public QDialog {
    Q_OBJECT
public:
    CWritePreviewDlg(const QStringList& changes, const QDateTime& lastRead, QWidget* parent = nullptr);

    bool doNotShowAgain() const;

    QLabel* heading() const { return heading_; }
    QPlainTextEdit* changeList() const { return list_; }
    QCheckBox* doNotShowBox() const { return doNotShow_; }
    QPushButton* writeButton() const { return write_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QLabel* heading_;
    QPlainTextEdit* list_;
    QCheckBox* doNotShow_;
    QPushButton* write_;
    QPushButton* cancel_;
};
