/*
 * Builds a numbered entry grid on a CMSFlexGrid, with titles in row 0, the numbers 1..entries in
 * column 0 and entries in the other columns. One QLineEdit, handed to a CCellEditorHost for every
 * entry column, edits cells in place. The host's commit handler writes the editor's text back,
 * through commitRule when one is set. setText first closes an editor open on the cell it writes,
 * and closeEditor commits as if the cell were left.
 */
#include "editors/EntryGrid.h"

#include "view/CellEditorHost.h"
#include "view/MSFlexGrid.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// "Courier" where the system has it, otherwise its fixed-pitch font.
QFont entryFont(const QFont& base)
{
    // Asks for "Courier" with a typewriter hint and falls back to the system fixed font when what
    // resolves is not fixed pitch. Either way it takes the base font's point size.
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(base.pointSizeF());
    return font;
}

} // namespace

CEntryGrid::CEntryGrid(const Setup& setup, QWidget* parent)
    : QWidget(parent)
    , grid_(new CMSFlexGrid(this))
    , host_(nullptr)
    , editor_(new QLineEdit)
{
    const int cols = static_cast<int>(setup.titles.size());
    // The extra row is the title row, so entry k sits at row k; e.g. 16 entries give 17 rows.
    grid_->setRows(setup.entries + 1);
    grid_->setCols(cols);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    for (int c = 0; c < cols; ++c) {
        grid_->setTextMatrix(0, c, setup.titles[c]);
        grid_->setColAlignment(c, Qt::AlignCenter);
        // Column 0 keeps the grid's font; only entry columns switch to fixed pitch.
        if (c > 0 && setup.fixedPitch)
            grid_->setColFont(c, entryFont(grid_->font()));
    }
    for (int k = 1; k <= setup.entries; ++k)
        grid_->setTextMatrix(k, 0, QString::number(k));
    for (int c = 1; c < cols; ++c)
        if (QTableWidgetItem* title = grid_->horizontalHeaderItem(c - 1))
            title->setTextAlignment(Qt::AlignCenter);
    grid_->setRelativeColWidths(setup.widths);

    editor_->setMaxLength(setup.maxLength);
    editor_->setAlignment(Qt::AlignCenter);
    editor_->setFrame(false);
    if (setup.validator) {
        // Reparenting makes the editor delete the validator with itself.
        setup.validator->setParent(editor_);
        editor_->setValidator(setup.validator);
    }
    if (setup.fixedPitch)
        editor_->setFont(entryFont(grid_->font()));

    host_ = new CCellEditorHost(grid_);
    QList<int> entryCols;
    for (int c = 1; c < cols; ++c)
        entryCols << c;
    host_->addEditor(entryCols, editor_);
    // The trigger is ignored, so every way of leaving a cell writes the same text. The default
    // Outcome is returned for every commit.
    host_->setCommitHandler([this, rule = setup.commitRule](int row, int col, const QString& text, CCellEditorHost::Trigger) {
        grid_->setTextMatrix(row, col, rule ? rule(text) : text);
        return CCellEditorHost::Outcome{};
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
}

QString CEntryGrid::text(int k, int c) const
{
    return grid_->textMatrix(k, c);
}

void CEntryGrid::setText(int k, int c, const QString& text)
{
    // Closing the editor first keeps its older text from being committed later over the text
    // written here.
    if (host_->isOpen() && host_->editRow() == k && host_->editCol() == c)
        host_->close();
    grid_->setTextMatrix(k, c, text);
}

void CEntryGrid::closeEditor()
{
    host_->commit(CCellEditorHost::Trigger::LeaveCell);
}
