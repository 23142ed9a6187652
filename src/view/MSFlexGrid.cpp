/*
 * Wraps a QTableWidget so callers address cells in grid coordinates that count the title row and
 * column, which are the horizontal header, the vertical header and the corner button. Methods
 * subtract fixedRows_ and fixedCols_ before calling the table and add them back in signals, so
 * with a title row grid row 1 is table row 0. Items are created only when text or a font is first
 * set, taking the column's stored alignment and font. Relative widths are stored and applied again
 * on each resize, and the corner title is painted through an event filter on the corner button.
 */
#include "view/MSFlexGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Angle delta of one standard wheel notch; with wheel paging each full notch turns one page.
constexpr int WheelNotch = 120;
}

CMSFlexGrid::CMSFlexGrid(QWidget* parent)
    : QTableWidget(parent)
{
    // The table never edits its own items; editing is left to widgets laid over the cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Clicking the corner selects nothing; the button still exists and paintCorner draws the
    // corner title on it.
    setCornerButtonEnabled(false);

    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    // The direct child button is taken to be the corner; filtering its events lets eventFilter
    // replace its painting.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);

    connect(this, &QTableWidget::currentCellChanged, this, &CMSFlexGrid::onCurrentCellChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CMSFlexGrid::scrolled);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CMSFlexGrid::scrolled);
}

void CMSFlexGrid::setRows(int rows)
{
    // Only non-fixed rows are table rows: 10 grid rows with a title row give 9 table rows, and any
    // count below the fixed count gives none.
    setRowCount(std::max(0, rows - fixedRows_));
}

int CMSFlexGrid::rows() const
{
    return rowCount() + fixedRows_;
}

void CMSFlexGrid::setCols(int cols)
{
    const int count = std::max(0, cols - fixedCols_);
    setColumnCount(count);
    // Alignments and fonts are indexed by grid column, the fixed one included; new entries start
    // left and vertically centred, or without a font.
    colAlignments_.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
    colFonts_.resize(cols);
}

int CMSFlexGrid::cols() const
{
    return columnCount() + fixedCols_;
}

void CMSFlexGrid::setFixedRows(int fixed)
{
    // The total is read before fixedRows_ changes, so the grid keeps its row count and the table
    // gains or loses the row the header takes over.
    const int total = rows();
    // A header can stand for at most one row, so any request is held to 0 or 1.
    fixedRows_ = std::clamp(fixed, 0, 1);
    horizontalHeader()->setVisible(fixedRows_ == 1);
    setRows(total);
}

void CMSFlexGrid::setFixedCols(int fixed)
{
    const int total = cols();
    fixedCols_ = std::clamp(fixed, 0, 1);
    verticalHeader()->setVisible(fixedCols_ == 1);
    setCols(total);
}

bool CMSFlexGrid::isFixedCell(int row, int col) const
{
    return row < fixedRows_ || col < fixedCols_;
}

bool CMSFlexGrid::isScrollableCell(int row, int col) const
{
    return !isFixedCell(row, col) && row < rows() && col < cols();
}

QTableWidgetItem* CMSFlexGrid::itemAt(int row, int col) const
{
    if (row < fixedRows_ && col < fixedCols_)
        return nullptr;
    // Title row cells are horizontal header items, title column cells vertical header items.
    if (row < fixedRows_)
        return horizontalHeaderItem(col - fixedCols_);
    if (col < fixedCols_)
        return verticalHeaderItem(row - fixedRows_);
    return item(row - fixedRows_, col - fixedCols_);
}

QTableWidgetItem* CMSFlexGrid::ensureItem(int row, int col)
{
    if (QTableWidgetItem* existing = itemAt(row, col))
        return existing;
    auto* created = new QTableWidgetItem;
    // Title items take the column alignment too, but only body cells get the column font and the
    // non-editable flags.
    created->setTextAlignment(colAlignment(col));
    if (row < fixedRows_) {
        setHorizontalHeaderItem(col - fixedCols_, created);
    } else if (col < fixedCols_) {
        setVerticalHeaderItem(row - fixedRows_, created);
    } else {
        created->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // value() yields an empty optional for a column beyond the list, so no font is set then.
        if (colFonts_.value(col))
            created->setFont(*colFonts_.value(col));
        setItem(row - fixedRows_, col - fixedCols_, created);
    }
    return created;
}

void CMSFlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= rows() || col >= cols())
        return;
    // The corner is not a header item, so its text is kept here and the button repainted to show
    // it.
    if (row < fixedRows_ && col < fixedCols_) {
        cornerText_ = text;
        if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            corner->update();
        return;
    }
    ensureItem(row, col)->setText(text);
}

QString CMSFlexGrid::textMatrix(int row, int col) const
{
    if (row < fixedRows_ && col < fixedCols_)
        return cornerText_;
    const QTableWidgetItem* cell = itemAt(row, col);
    return cell ? cell->text() : QString();
}

void CMSFlexGrid::setColWidth(int col, int width)
{
    if (col < fixedCols_)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(col - fixedCols_, width);
}

int CMSFlexGrid::colWidth(int col) const
{
    return col < fixedCols_ ? verticalHeader()->width() : columnWidth(col - fixedCols_);
}

void CMSFlexGrid::setRelativeColWidths(const QList<double>& weights, int minimumTotal)
{
    relativeWidths_ = weights;
    minimumTotalWidth_ = minimumTotal;
    applyRelativeWidths();
}

void CMSFlexGrid::applyRelativeWidths()
{
    // The weights must name every grid column, the title column included; otherwise the widths are
    // left as they are.
    if (relativeWidths_.size() != cols())
        return;
    double total = 0;
    for (double weight : relativeWidths_)
        total += weight;
    if (total <= 0)
        return;
    // Width to share is the viewport plus the title column, never below the minimum total; with
    // weights 1, 2, 1 and 400 pixels the columns get 100, 200 and the remaining 100.
    const int available = std::max(minimumTotalWidth_, viewport()->width() + (fixedCols_ ? verticalHeader()->width() : 0));
    int used = 0;
    for (int col = 0; col < cols(); ++col) {
        const bool last = col == cols() - 1;
        // The last column takes what is left, so rounding never leaves a gap or an overflow at the
        // right edge.
        const int width = last ? available - used
                               : static_cast<int>(std::lround(available * relativeWidths_[col] / total));
        // Each column is at least 8 pixels; used adds the width read back, so the last column's
        // share allows for that floor.
        setColWidth(col, std::max(8, width));
        used += colWidth(col);
    }
}

void CMSFlexGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    colAlignments_[col] = alignment;
    if (col < fixedCols_) {
        // The title column's alignment is the vertical header's default alignment, not per item.
        verticalHeader()->setDefaultAlignment(alignment);
        return;
    }
    // Existing body items change now; items made later take the alignment in ensureItem.
    for (int row = fixedRows_; row < rows(); ++row)
        if (QTableWidgetItem* cell = itemAt(row, col))
            cell->setTextAlignment(alignment);
}

Qt::Alignment CMSFlexGrid::colAlignment(int col) const
{
    return colAlignments_.value(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void CMSFlexGrid::setColFont(int col, const QFont& font)
{
    // Title column fonts are not stored, and the loop starting at fixedRows_ skips the title row.
    if (col < fixedCols_ || col >= cols())
        return;
    colFonts_[col] = font;
    for (int row = fixedRows_; row < rows(); ++row)
        if (QTableWidgetItem* cell = itemAt(row, col))
            cell->setFont(font);
}

void CMSFlexGrid::setCellFont(int row, int col, const QFont& font)
{
    if (isScrollableCell(row, col))
        ensureItem(row, col)->setFont(font);
}

QFont CMSFlexGrid::cellFont(int row, int col) const
{
    // The font is looked up in order: the item's own, the column font, the grid's font; titles
    // always report the grid's font.
    if (const QTableWidgetItem* cell = itemAt(row, col); cell && !isFixedCell(row, col))
        return cell->font();
    if (!isFixedCell(row, col) && colFonts_.value(col))
        return *colFonts_.value(col);
    return font();
}

int CMSFlexGrid::row() const
{
    const int current = currentRow();
    return current < 0 ? -1 : current + fixedRows_;
}

int CMSFlexGrid::col() const
{
    const int current = currentColumn();
    return current < 0 ? -1 : current + fixedCols_;
}

void CMSFlexGrid::setCurrentCell(int row, int col)
{
    if (isScrollableCell(row, col))
        QTableWidget::setCurrentCell(row - fixedRows_, col - fixedCols_);
}

// The current cell is framed in the highlight colour, also when it is empty
// or the grid does not have the focus.
void CMSFlexGrid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    // The frame is painted after the table so it lies on top of the cell contents.
    const QRect cell = cellRect(row(), col());
    if (cell.isEmpty() || !isScrollableCell(row(), col()))
        return;
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight));
    pen.setWidth(CurrentCellFrame);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the rectangle's edge, so moving each side in by half the width keeps the
    // whole frame inside the cell.
    painter.drawRect(cell.adjusted(CurrentCellFrame / 2, CurrentCellFrame / 2, -CurrentCellFrame / 2, -CurrentCellFrame / 2));
}

QRect CMSFlexGrid::cellRect(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rows() || col >= cols())
        return {};
    // Body cells come from the view; titles lie left of or above the viewport, so their
    // coordinates are negative.
    if (!isFixedCell(row, col))
        return visualRect(model()->index(row - fixedRows_, col - fixedCols_));
    const int x = col < fixedCols_ ? -verticalHeader()->width() : columnViewportPosition(col - fixedCols_);
    const int y = row < fixedRows_ ? -horizontalHeader()->height() : rowViewportPosition(row - fixedRows_);
    const int width = colWidth(col);
    const int height = row < fixedRows_ ? horizontalHeader()->height() : rowHeight(row - fixedRows_);
    return {x, y, width, height};
}

int CMSFlexGrid::topRow() const
{
    const int top = rowAt(0);
    // rowAt(0) is -1 when no row is at the viewport's top; the first body row is reported then.
    return top < 0 ? fixedRows_ : top + fixedRows_;
}

void CMSFlexGrid::scrollToCell(int row, int col)
{
    if (isScrollableCell(row, col))
        scrollTo(model()->index(row - fixedRows_, col - fixedCols_));
}

void CMSFlexGrid::pageDown()
{
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void CMSFlexGrid::pageUp()
{
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void CMSFlexGrid::onCurrentCellChanged(int row, int col, int previousRow, int previousCol)
{
    // leaveCell goes out before enterCell; a -1 coordinate, meaning no cell, suppresses either
    // signal.
    if (previousRow >= 0 && previousCol >= 0)
        emit leaveCell(previousRow + fixedRows_, previousCol + fixedCols_);
    if (row >= 0 && col >= 0)
        emit enterCell(row + fixedRows_, col + fixedCols_);
}

void CMSFlexGrid::keyPressEvent(QKeyEvent* event)
{
    // keyDown sees the event unaccepted; a slot that accepts it consumes the key, otherwise it is
    // re-accepted and the table handles it.
    event->setAccepted(false);
    emit keyDown(event);
    if (event->isAccepted())
        return;
    event->setAccepted(true);
    QTableWidget::keyPressEvent(event);
}

void CMSFlexGrid::mousePressEvent(QMouseEvent* event)
{
    // The table moves the current cell first, so mouseDown slots see the new current cell; presses
    // outside any cell send nothing.
    QTableWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit mouseDown(index.row() + fixedRows_, index.column() + fixedCols_, event->button());
}

void CMSFlexGrid::wheelEvent(QWheelEvent* event)
{
    if (!wheelPaging_) {
        QTableWidget::wheelEvent(event);
        return;
    }
    // Deltas add up across events, so two half notches of 60 make one page; a positive delta pages
    // up, and any remainder below a notch waits for the next event.
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= WheelNotch) {
        pageUp();
        wheelRemainder_ -= WheelNotch;
    }
    while (wheelRemainder_ <= -WheelNotch) {
        pageDown();
        wheelRemainder_ += WheelNotch;
    }
    event->accept();
}

void CMSFlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    applyRelativeWidths();
}

bool CMSFlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only paint events of a button that is a direct child of the grid are taken over; all others
    // go on to the table.
    if (event->type() == QEvent::Paint && watched->parent() == this) {
        if (auto* corner = qobject_cast<QAbstractButton*>(watched)) {
            paintCorner(corner);
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

// The corner holds the title of the fixed column; Qt's corner button draws
// an empty header section, so draw it here with the text.
void CMSFlexGrid::paintCorner(QWidget* corner)
{
    QStyleOptionHeader option;
    option.initFrom(corner);
    // The corner is disabled as a button, not as a title.
    option.state |= QStyle::State_Enabled;
    // Active colours keep the title from looking disabled or inactive.
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.rect = corner->rect();
    option.text = cornerText_;
    option.textAlignment = colAlignment(0);
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    QPainter painter(corner);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}
