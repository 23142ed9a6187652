/*
 * Gives each tab page the image reference and a help id, and lets CSheetTabs track in shown_ the
 * page whose fields are in use. On each tab switch, the page being left is stored before the page
 * entered is loaded.
 */
#include "editors/SheetPage.h"

#include "app/HelpContext.h"

CSheetPage::CSheetPage(RadioImage& image, int helpId, QWidget* parent)
    : QWidget(parent)
    , image_(image)
{
    helpcontext::setId(this, helpId);
}

CSheetTabs::CSheetTabs(QWidget* parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &CSheetTabs::onCurrentChanged);
}

void CSheetTabs::addPage(CSheetPage* page, const QString& title)
{
    // Only the first page added is loaded here; later pages load when their tab is entered. Adding
    // the first tab can itself emit currentChanged, which loads the page through onCurrentChanged,
    // so the shown_ check keeps it from loading twice.
    const bool first = count() == 0;
    addTab(page, title);
    if (first && shown_ != page) {
        shown_ = page;
        page->load();
    }
}

CSheetPage* CSheetTabs::currentPage() const
{
    return qobject_cast<CSheetPage*>(currentWidget());
}

void CSheetTabs::storeCurrent()
{
    if (shown_)
        shown_->store();
}

void CSheetTabs::onCurrentChanged(int index)
{
    // If the widget is not a CSheetPage, or the index is -1 because no tab is left, the cast gives
    // null. In that case the page being left is still stored, shown_ becomes null and nothing is
    // loaded.
    auto* next = qobject_cast<CSheetPage*>(widget(index));
    if (next == shown_)
        return;
    if (shown_)
        shown_->store();
    shown_ = next;
    if (shown_)
        shown_->load();
}
