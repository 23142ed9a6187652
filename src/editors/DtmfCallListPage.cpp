/*
 * Shows the nine call-list strings in column 1 of an entry grid, one row each. The constructor
 * builds the grid and its key filter, load copies the image's entries into rows 1..9, and store
 * reads those rows back and writes them all to the image.
 */
#include "editors/DtmfCallListPage.h"

#include "app/ProgramState.h"
#include "editors/CodeValidator.h"
#include "editors/DtmfCallList.h"
#include "editors/EntryGrid.h"
#include "editors/FieldKeyFilter.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

CEntryGrid::Setup gridSetup()
{
    const ProgramState& state = programState();
    CEntryGrid::Setup s;
    s.entries = dtmfcalllist::EntryCount;
    s.titles = {state.text("Num", "编号"), state.text("Fast Call List", "快速呼叫列表")};
    s.widths = {0.8, 2.3};
    s.maxLength = dtmfcalllist::EntryLength;
    // Each typed or pasted character must pass fieldkeys::isDtmfCharacter after ASCII letters are
    // upper-cased; any other character makes the text invalid.
    s.validator = new CodeValidator(fieldkeys::isDtmfCharacter);
    s.fixedPitch = true;
    return s;
}

} // namespace

CDtmfCallListPage::CDtmfCallListPage(RadioImage& image, QWidget* parent)
    : CSheetPage(image, TemplateId, parent)
    , grid_(new CEntryGrid(gridSetup(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    (new FieldKeyFilter(fieldkeys::Rule::DtmfCallList, this))->watch(grid_);
    grid_->editor()->setObjectName(QStringLiteral("callListEditor"));
}

void CDtmfCallListPage::load()
{
    const dtmfcalllist::Entries entries = dtmfcalllist::load(image_);
    // Grid row k holds entry k - 1, so the rows run 1..9.
    for (int k = 1; k <= dtmfcalllist::EntryCount; ++k)
        grid_->setText(k, 1, entries[static_cast<std::size_t>(k - 1)]);
}

void CDtmfCallListPage::store()
{
    // The open cell editor is closed before reading, so text still being typed is part of the
    // grid's contents when they are read.
    grid_->closeEditor();
    dtmfcalllist::Entries entries;
    for (int k = 1; k <= dtmfcalllist::EntryCount; ++k)
        entries[static_cast<std::size_t>(k - 1)] = grid_->text(k, 1);
    dtmfcalllist::store(image_, entries);
}
