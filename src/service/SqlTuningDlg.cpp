/*
 * Dialog for the per-band squelch values: a one-column ServiceGrid with one row per entry of
 * sqltuning::bands(). Values flow from the image through sqltuning::show into the grid and back
 * through sqltuning::store into a copy that the document records with editImage. Read and Write
 * run a service transfer of the SquelchTuning range through ServiceTransferRunner; Read applies
 * the result to the image and redisplays it, Write first stores the grid and then writes that
 * image with a backup. The +1 and -1 buttons pass the grid's cells to sqltuning::plusOne or
 * minusOne.
 */
#include "service/SqlTuningDlg.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "link/ServiceBackup.h"
#include "link/ServiceSession.h"
#include "link/ServiceTransferRunner.h"
#include "service/ServiceGrid.h"
#include "service/SqlTuningForm.h"
#include "view/MSFlexGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CSqlTuningDlg::CSqlTuningDlg(CProgramDoc* document, QWidget* parent)
    : QDialog(parent)
    , document_(document)
{
    helpcontext::setId(this, TemplateId);
    // The caption of this dialog's resource.
    setWindowTitle(tr("Param Adjust"));
    // One extra row for the title row; column 0 holds the band names and column 1 the values.
    grid_ = std::make_unique<ServiceGrid>(this, sqltuning::BandCount + 1, 2, EditorId, EditorMaxLength);
    helpcontext::setId(grid_->grid(), int(GridId));
    QStringList bands;
    for (const sqltuning::Band& band : sqltuning::bands())
        bands << QString::fromLatin1(band.text);
    // The grid's texts are the same in both languages.
    grid_->setTitles({QString(), QStringLiteral("Sql (5 - 100)")}, bands);
    grid_->setColWidthsTwips({800, 1600});
    // Called after the widths are set, so the fixed size uses them.
    grid_->fitToContents();

    // Read, Write, OK and Cancel share their numbers with other dialogs:
    // they take the dialog's own help topic; +1 and -1 keep theirs.
    auto makeButton = [this](const QString& text, int id) {
        auto* button = new QPushButton(text, this);
        if (id == PlusId || id == MinusId)
            helpcontext::setId(button, id);
        // With autoDefault off, a focused side button never takes over Enter, so OK stays the
        // default button.
        button->setAutoDefault(false);
        return button;
    };
    read_ = makeButton(tr("Read"), ReadId);
    write_ = makeButton(tr("Write"), WriteId);
    plus_ = makeButton(QStringLiteral("+1"), PlusId);
    minus_ = makeButton(QStringLiteral("-1"), MinusId);
    // 1 and 2 are neither PlusId nor MinusId, so OK and Cancel get no help id of their own.
    QPushButton* ok = makeButton(tr("OK"), 1);
    QPushButton* cancel = makeButton(tr("Cancel"), 2);
    ok->setDefault(true);
    connect(read_, &QPushButton::clicked, this, &CSqlTuningDlg::onRead);
    connect(write_, &QPushButton::clicked, this, &CSqlTuningDlg::onWrite);
    connect(plus_, &QPushButton::clicked, this, [this] { step(true); });
    connect(minus_, &QPushButton::clicked, this, [this] { step(false); });
    connect(ok, &QPushButton::clicked, this, [this] {
        // OK stores the grid before closing; Cancel drops grid edits not yet stored, but a Read or
        // Write has already changed the document.
        storeImageValues();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    for (QPushButton* button : {read_, write_, plus_, minus_})
        side->addWidget(button);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid_->grid());
    layout->addLayout(side);
    showImageValues();
}

CSqlTuningDlg::~CSqlTuningDlg() = default;

void CSqlTuningDlg::showImageValues()
{
    grid_->setValues(sqltuning::show(document_->image()));
}

void CSqlTuningDlg::storeImageValues()
{
    // Commits first so a value still open in the editor is part of values().
    grid_->commitEditor();
    // One undoable step, so that undoing an earlier step keeps these values.
    RadioImage image = document_->image();
    sqltuning::store(grid_->values(), image);
    document_->editImage(programState().text("Sql Tuning", "静噪微调"), image);
}

void CSqlTuningDlg::step(bool up)
{
    // Commits first so the step applies to the just-typed value as the editor clamped it.
    grid_->commitEditor();
    const QStringList cells = grid_->values();
    grid_->setValues(up ? sqltuning::plusOne(cells) : sqltuning::minusOne(cells));
}

void CSqlTuningDlg::onRead()
{
    const bool chinese = programState().chinese;
    ServiceResult result;
    ServiceTransferRunner::run(this, [&](RadioLink& link, SessionHost& host) {
        result = ServiceSession(link, host, chinese).read(serviceranges::SquelchTuning);
    });
    RadioImage image = document_->image();
    // The result is applied to a copy; the document and the grid change only when applyServiceRead
    // returns true.
    if (applyServiceRead(result, serviceranges::SquelchTuning, image)) {
        document_->editImage(programState().text("Sql Tuning", "静噪微调"), image);
        showImageValues();
    }
}

void CSqlTuningDlg::onWrite()
{
    // The grid is stored first, so the written image holds its edits and the document keeps them
    // even if the transfer fails.
    storeImageValues();
    const bool chinese = programState().chinese;
    // Copied after storing, so the image passed to the transfer holds the stored grid values.
    const RadioImage image = document_->image();
    const QString folder = ServiceBackup::defaultFolder();
    ServiceTransferRunner::run(this, [&](RadioLink& link, SessionHost& host) {
        serviceWriteWithBackup(link, host, chinese, serviceranges::SquelchTuning, image, folder);
    });
}
