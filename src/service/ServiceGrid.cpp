/*
 * Wraps a CMSFlexGrid with one fixed title row and column, and one shared QLineEdit that
 * CCellEditorHost places over every value column. Text committed through that editor is replaced
 * by servicenumbers::editorCellText, so what lands in the cell is the typed number clamped to
 * 5..100. values() and setValues() walk the non-fixed cells in the same row-by-row order, so a
 * list read from a grid can be written back into a grid of the same shape. setValues closes an
 * open editor first; callers run commitEditor before values() when an edit may still be open.
 */
#include "service/ServiceGrid.h"

#include "app/HelpContext.h"
#include "service/ServiceNumbers.h"
#include "view/CellEditorHost.h"
#include "view/MSFlexGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

ServiceGrid::ServiceGrid(QWidget* parent, int rows, int cols, int editorId, int maxLength)
    : grid_(new CMSFlexGrid(parent))
    , editors_(nullptr)
    , edit_(new QLineEdit)
{
    grid_->setRows(rows);
    grid_->setCols(cols);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    for (int col = 0; col < cols; ++col)
        grid_->setColAlignment(col, Qt::AlignCenter);
    editors_ = new CCellEditorHost(grid_);
    helpcontext::setId(edit_, editorId);
    edit_->setAlignment(Qt::AlignCenter);
    if (maxLength > 0)
        edit_->setMaxLength(maxLength);
    // Column 0 holds the row titles and gets no editor; with cols = 2 only column 1 is editable.
    QList<int> valueCols;
    for (int col = 1; col < cols; ++col)
        valueCols << col;
    editors_->addEditor(valueCols, edit_);
    // The handler accepts every commit; typed "250abc" is stored as "100" and "abc" as "5".
    editors_->setCommitHandler([this](int row, int col, const QString& text, CCellEditorHost::Trigger) {
        grid_->setTextMatrix(row, col, servicenumbers::editorCellText(text));
        return CCellEditorHost::Outcome{true, {}};
    });
}

void ServiceGrid::setColWidthsTwips(const QList<int>& twips)
{
    // 1440 twips make an inch; at the 96 dpi fallback, 800 twips give 800 * 96 / 1440 + 0.5 =
    // 53.8, truncated to 53 pixels.
    const double dpi = grid_->screen() ? grid_->screen()->logicalDotsPerInchX() : 96.0;
    for (int col = 0; col < twips.size(); ++col)
        grid_->setColWidth(col, static_cast<int>(twips[col] * dpi / 1440.0 + 0.5));
}

void ServiceGrid::setTitles(const QStringList& columnTitles, const QStringList& rowTitles)
{
    for (int col = 0; col < columnTitles.size(); ++col)
        grid_->setTextMatrix(0, col, columnTitles[col]);
    // Row titles start under the title row, so rowTitles[0] goes to row 1.
    for (int row = 0; row < rowTitles.size(); ++row)
        grid_->setTextMatrix(row + 1, 0, rowTitles[row]);
}

QStringList ServiceGrid::values() const
{
    QStringList out;
    for (int row = 1; row < grid_->rows(); ++row)
        for (int col = 1; col < grid_->cols(); ++col)
            out << grid_->textMatrix(row, col);
    return out;
}

void ServiceGrid::setValues(const QStringList& values)
{
    // An open editor holds the old text: drop it.
    editors_->close();
    // values.value() gives an empty string past the end, so a short list blanks the remaining
    // cells.
    int i = 0;
    for (int row = 1; row < grid_->rows(); ++row)
        for (int col = 1; col < grid_->cols(); ++col)
            grid_->setTextMatrix(row, col, values.value(i++));
}

void ServiceGrid::commitEditor()
{
    editors_->commit(CCellEditorHost::Trigger::Explicit);
}

void ServiceGrid::fitToContents()
{
    int width = grid_->frameWidth() * 2;
    for (int col = 0; col < grid_->cols(); ++col)
        width += grid_->colWidth(col);
    // The height adds the header's size hint and the heights of rows 0 .. rows-2, one per
    // non-fixed row.
    int height = grid_->frameWidth() * 2 + grid_->horizontalHeader()->sizeHint().height();
    for (int row = 1; row < grid_->rows(); ++row)
        height += grid_->rowHeight(row - 1);
    // Scroll bars are turned off because the fixed size already holds every cell; the extra 2
    // pixels are a margin.
    grid_->setFixedSize(width + 2, height + 2);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
