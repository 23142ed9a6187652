#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The modeless progress window of Program > Read and Program > Write.
// Start asks for the session (once: the button then stays disabled);
// Cancel before Start closes the window, Cancel during the session asks it
// to stop at its next cancel check.
class CProcessDlg : public QDialog {
    Q_OBJECT
public:
    // Dialog template id, also the help context id of the whole window.
    static constexpr int TemplateId = 146;

    explicit CProcessDlg(QWidget* parent = nullptr);

    void setProgressRange(int maximum);
    void setProgressPosition(int position);
    void setStatusText(const QString& text);

    bool sessionStarted() const;
    // The session is over: the window goes away.
    void closeWindow();
    QPushButton* startButton() const { return startButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QLabel* statusLabel() const { return status_; }
    QProgressBar* progressBar() const { return progress_; }
    // "Verify after write": shown for a write only.
    QCheckBox* verifyBox() const { return verify_; }

signals:
    void startRequested();
    void cancelRequested();

public slots:
    void reject() override;

private:
    void onStart();

    QPushButton* startButton_;
    QPushButton* cancelButton_;
    QLabel* status_;
    QProgressBar* progress_;
    QCheckBox* verify_;
};
