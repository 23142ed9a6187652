#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The help viewer: one window with the pages of the help bundle; links
// between pages work, external links open nothing.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    void showPage(const QUrl& url);
    QUrl currentPage() const;
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
