/*
 * A top-level window holding one text browser; showPage loads a page and brings the window to the
 * front.
 */
#include "app/HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , browser_(new QTextBrowser(this))
{
    setWindowTitle(tr("Help"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 520);
}

// The same window is reused, so each request replaces the page shown instead of opening another
// window.
void CHelpWindow::showPage(const QUrl& url)
{
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
}

QUrl CHelpWindow::currentPage() const
{
    return browser_->source();
}
