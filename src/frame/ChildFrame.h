#pragma once

#include <QMdiSubWindow>

// A document window in the MDI area. Closing it only hides it; the document
// stays open and Channel Information shows it again.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CChildFrame(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
