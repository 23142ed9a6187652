#pragma once

#include <QMdiSubWindow>

class CProgramDoc;
class CProgramView;

// A document window in the MDI area, holding the document's view. Closing
// it only hides it; the document stays open and Channel Information shows
// it again.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CChildFrame(CProgramView* view, QWidget* parent = nullptr);

    CProgramView* view() const { return view_; }
    CProgramDoc* document() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CProgramView* view_;
};
