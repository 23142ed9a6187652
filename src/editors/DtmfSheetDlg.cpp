#include "editors/DtmfSheetDlg.h"

#include "app/CommandIds.h"
#include "app/FeatureCommands.h"
#include "app/HelpContext.h"
#include "editors/DtmfCallListPage.h"
#include "editors/DtmfDecodePage.h"
#include "editors/DtmfEncodePage.h"

#include <QTabBar>
#include <QVBoxLayout>

CDtmfSheetDlg::CDtmfSheetDlg(RadioImage& image, QWidget* parent)
    : QDialog(parent)
    , tabs_(new CSheetTabs(this))
    , encode_(new CDtmfEncodePage(image))
    , decode_(new CDtmfDecodePage(image))
    , callList_(new CDtmfCallListPage(image))
{
    setWindowTitle(tr("DTMF"));
    helpcontext::setId(this, Cmd::Dtmf);
    tabs_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 60px; }"));
    tabs_->addPage(encode_, tr("Encode"));
    tabs_->addPage(decode_, tr("Decode"));
    tabs_->addPage(callList_, tr("CallList"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    resize(sizeHint().expandedTo(QSize(380, 340)));
}

void CDtmfSheetDlg::done(int result)
{
    // The close box (and Esc, where a page lets it through) ends here.
    tabs_->storeCurrent();
    QDialog::done(result);
}

void CDtmfSheetDlg::openOn(QWidget* frame, CProgramDoc& document)
{
    featurecommands::editActiveImage(&document, [frame](RadioImage& image) {
        CDtmfSheetDlg dialog(image, frame);
        dialog.exec();
        return true; // the pages stored their edits as they went
    }, QStringLiteral("DTMF")); // the undo step's name, as in the menu
}
