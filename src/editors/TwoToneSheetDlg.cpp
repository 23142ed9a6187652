/*
 * Builds the 2-Tone dialog: a CSheetTabs holding the Encode page and the Decode side, both on the
 * same RadioImage, with no OK or Cancel buttons. openOn runs a new dialog inside
 * featurecommands::editActiveImage, so edits are made on the document's image.
 */
#include "editors/TwoToneSheetDlg.h"

#include "app/FeatureCommands.h"
#include "app/HelpContext.h"
#include "editors/TwoToneDecodePage.h"
#include "editors/TwoToneEncodePage.h"

#include <QVBoxLayout>

CTwoToneSheetDlg::CTwoToneSheetDlg(RadioImage& image, QWidget* parent)
    : QDialog(parent)
    , tabs_(new CSheetTabs(this))
    , encode_(new CTwoToneEncodePage(image))
    , decode_(new CTwoToneDecodeTabs(image))
{
    setWindowTitle(tr("2-Tone"));
    helpcontext::setId(this, TemplateId);
    tabs_->addPage(encode_, tr("Encode"));
    tabs_->addPage(decode_, tr("Decode"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    // The size hint is enlarged to at least 680 by 440, never shrunk.
    resize(sizeHint().expandedTo(QSize(680, 440)));
}

void CTwoToneSheetDlg::done(int result)
{
    // Every way of closing goes through done(), so the page on show is stored before the dialog
    // closes.
    tabs_->storeCurrent();
    QDialog::done(result);
}

void CTwoToneSheetDlg::openOn(QWidget* frame, CProgramDoc& document)
{
    featurecommands::editActiveImage(&document, [frame](RadioImage& image) {
        CTwoToneSheetDlg dialog(image, frame);
        dialog.exec();
        return true; // the pages stored their edits as they went
    }, QStringLiteral("2-Tone")); // the undo step's name, as in the menu
}
