/*
 * Dialog that shows the adjustment values of the document's image and writes them back. Widgets
 * are built first, then showImageValues fills them through paramadjust::show. form() and setForm
 * move values between the widgets and a paramadjust::Form, and storeImageValues repairs ranges and
 * records the change as one document edit. Read fetches the ParamAdjust range from the radio into
 * the document and then refreshes the widgets. Write first stores the widgets, then sends the
 * document's image with a backup.
 */
#include "service/ParamAdjustDlg.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "link/ServiceBackup.h"
#include "link/ServiceSession.h"
#include "link/ServiceTransferRunner.h"
#include "service/ServiceGrid.h"
#include "view/MSFlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int GridColTwips = 1000;
// Labels pair with DetectIds by index, and index i is detect bit i in the form.
const char* const DetectLabels[4] = {
    QT_TRANSLATE_NOOP("CParamAdjustDlg", "Narrow detect 1"),
    QT_TRANSLATE_NOOP("CParamAdjustDlg", "Narrow detect 2"),
    QT_TRANSLATE_NOOP("CParamAdjustDlg", "Wide detect 1"),
    QT_TRANSLATE_NOOP("CParamAdjustDlg", "Wide detect 2"),
};
constexpr int DetectIds[4] = {1016, 1017, 1018, 1019};

} // namespace

CParamAdjustDlg::CParamAdjustDlg(CProgramDoc* document, QWidget* parent)
    : QDialog(parent)
    , document_(document)
{
    setWindowTitle(tr("Param Adjust"));
    buildGrid();

    auto* buttons = new QDialogButtonBox(this);
    read_ = buttons->addButton(tr("Read"), QDialogButtonBox::ActionRole);
    write_ = buttons->addButton(tr("Write"), QDialogButtonBox::ActionRole);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // Read and Write have the action role, so clicking them does not close the dialog; only OK and
    // Cancel close it.
    helpcontext::setId(read_, int(ReadId));
    helpcontext::setId(write_, int(WriteId));
    connect(read_, &QPushButton::clicked, this, &CParamAdjustDlg::onRead);
    connect(write_, &QPushButton::clicked, this, &CParamAdjustDlg::onWrite);
    // OK runs onOk, which stores the values and only then accepts.
    connect(ok, &QPushButton::clicked, this, &CParamAdjustDlg::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_->grid(), 0, Qt::AlignHCenter);
    layout->addWidget(buildValueBoxes());
    layout->addWidget(buttons);
    // Runs last, because setForm needs the grid, the combo boxes and the check boxes to exist
    // already.
    showImageValues();
}

CParamAdjustDlg::~CParamAdjustDlg() = default;

void CParamAdjustDlg::buildGrid()
{
    using namespace paramadjust;
    // One extra row and one extra column hold the titles; the value cells are GridRows by
    // GridCols.
    grid_ = std::make_unique<ServiceGrid>(this, GridRows + 1, GridCols + 1, EditorId);
    helpcontext::setId(grid_->grid(), int(GridId));
    grid_->setTitles({QString(), tr("narrow low"), tr("narrow high"), tr("wide low"), tr("wide high")},
                     {tr("sql detect 1"), tr("sql detect 2"), tr("sql detect 3"), tr("sql detect 4")});
    QList<int> widths(GridCols + 1, GridColTwips);
    grid_->setColWidthsTwips(widths);
    // Titles are never cut, whatever the font.
    const QFontMetrics metrics = grid_->grid()->fontMetrics();
    for (int col = 0; col <= GridCols; ++col) {
        // Column 0 holds the row titles, so it is measured with one of them, "sql detect 1"; the
        // extra 16 pixels leave room for padding.
        const QString title = col == 0 ? tr("sql detect 1") : grid_->grid()->textMatrix(0, col);
        const int needed = metrics.horizontalAdvance(title) + 16;
        if (grid_->grid()->colWidth(col) < needed)
            grid_->grid()->setColWidth(col, needed);
    }
    grid_->fitToContents();
}

QWidget* CParamAdjustDlg::buildValueBoxes()
{
    using namespace paramadjust;
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (int i = 0; i < ComboCount; ++i) {
        const ComboField& field = combos()[static_cast<std::size_t>(i)];
        auto* combo = new QComboBox(box);
        // The combo is editable without insertion: typed text stays as free text and is not added
        // to the list, so out-of-range entries still reach repairRanges.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(comboItems(field));
        helpcontext::setId(combo, field.controlId);
        combo->setMaxVisibleItems(12);
        combos_[static_cast<std::size_t>(i)] = combo;
        auto* label = new QLabel(tr(field.label), box);
        label->setBuddy(combo);
        // Fields go two per row, even ones in columns 0/1 and odd ones in columns 2/3; the row
        // advances after each odd field.
        const int column = (i % 2) * 2;
        layout->addWidget(label, row, column);
        layout->addWidget(combo, row, column + 1);
        row += i % 2;
    }
    for (int i = 0; i < 4; ++i) {
        auto* check = new QCheckBox(tr(DetectLabels[i]), box);
        helpcontext::setId(check, DetectIds[i]);
        detect_[static_cast<std::size_t>(i)] = check;
        // The check boxes fill a 2 x 2 block under the combos, each one spanning a label column
        // and a box column.
        layout->addWidget(check, row + i / 2, (i % 2) * 2, 1, 2);
    }
    row += 2;
    wnDifference_ = new QComboBox(box);
    wnDifference_->addItems(wnDifferenceItems());
    helpcontext::setId(wnDifference_, int(WnDifferenceId));
    auto* wnLabel = new QLabel(tr("W/N Sql Difference"), box);
    wnLabel->setBuddy(wnDifference_);
    layout->addWidget(wnLabel, row, 0);
    layout->addWidget(wnDifference_, row, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    return box;
}

paramadjust::Form CParamAdjustDlg::form() const
{
    paramadjust::Form form;
    for (int i = 0; i < 4; ++i)
        form.detect[static_cast<std::size_t>(i)] = detect_[static_cast<std::size_t>(i)]->isChecked();
    for (int i = 0; i < paramadjust::ComboCount; ++i)
        form.combos[static_cast<std::size_t>(i)] = combos_[static_cast<std::size_t>(i)]->currentText();
    form.wnDifference = wnDifference_->currentText();
    const QStringList cells = grid_->values();
    for (int row = 0; row < paramadjust::GridRows; ++row)
        for (int col = 0; col < paramadjust::GridCols; ++col)
            form.grid[row][col] = cells.value(row * paramadjust::GridCols + col);
    return form;
}

void CParamAdjustDlg::setForm(const paramadjust::Form& form)
{
    for (int i = 0; i < 4; ++i)
        detect_[static_cast<std::size_t>(i)]->setChecked(form.detect[static_cast<std::size_t>(i)]);
    for (int i = 0; i < paramadjust::ComboCount; ++i) {
        QComboBox* combo = combos_[static_cast<std::size_t>(i)];
        const QString& text = form.combos[static_cast<std::size_t>(i)];
        const int index = combo->findText(text);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            combo->setEditText(text);
    }
    // A difference that is not in the list selects the first item, "-10".
    wnDifference_->setCurrentIndex(std::max(0, wnDifference_->findText(form.wnDifference)));
    QStringList cells;
    for (const auto& row : form.grid)
        for (const QString& cell : row)
            cells << cell;
    grid_->setValues(cells);
}

void CParamAdjustDlg::showImageValues()
{
    setForm(paramadjust::show(document_->image()));
}

void CParamAdjustDlg::storeImageValues()
{
    // Commits a cell that is still being edited, so its text becomes part of form().
    grid_->commitEditor();
    paramadjust::Form values = form();
    paramadjust::repairRanges(values);
    // Shows the repaired values, so the controls match what goes into the image.
    setForm(values);
    // One undoable step, so that undoing an earlier step keeps these values.
    RadioImage image = document_->image();
    paramadjust::store(values, image);
    document_->editImage(windowTitle(), image);
}

void CParamAdjustDlg::onOk()
{
    storeImageValues();
    accept();
}

void CParamAdjustDlg::onRead()
{
    const bool chinese = programState().chinese;
    ServiceResult result;
    ServiceTransferRunner::run(this, [&](RadioLink& link, SessionHost& host) {
        // result is filled inside the transfer and read after run returns. The document changes
        // only when applyServiceRead accepts the result.
        result = ServiceSession(link, host, chinese).read(serviceranges::ParamAdjust);
    });
    RadioImage image = document_->image();
    if (applyServiceRead(result, serviceranges::ParamAdjust, image)) {
        document_->editImage(windowTitle(), image);
        showImageValues();
    }
}

void CParamAdjustDlg::onWrite()
{
    // Stores the controls first, so the radio receives what the dialog shows; the image is then
    // copied before the transfer starts.
    storeImageValues();
    const bool chinese = programState().chinese;
    const RadioImage image = document_->image();
    const QString folder = ServiceBackup::defaultFolder();
    ServiceTransferRunner::run(this, [&](RadioLink& link, SessionHost& host) {
        serviceWriteWithBackup(link, host, chinese, serviceranges::ParamAdjust, image, folder);
    });
}
