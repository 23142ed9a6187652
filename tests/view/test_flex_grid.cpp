/*
 * Exercises CMSFlexGrid, a table addressed through a cell matrix whose row 0 and column 0 are
 * fixed title cells mapped onto the Qt headers, and CCellEditorHost, which opens editor widgets
 * over its cells. makeGrid builds and shows a grid so its geometry is real before any check. The
 * tests cover the mapping between matrix and model, the order of leaveCell and enterCell,
 * proportional column widths, wheel paging, and one editor's key filter, commit handler and
 * placement while the grid scrolls.
 */
#include "TestSupport.h"

#include "view/CellEditorHost.h"
#include "view/MSFlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// One recorded signal: 'L' for leaveCell, 'E' for enterCell, with the cell it named.
struct CellEvent {
    int kind;
    int row;
    int col;
    friend bool operator==(const CellEvent&, const CellEvent&) = default;
};

std::unique_ptr<CMSFlexGrid> makeGrid(int rows, int cols)
{
    auto grid = std::make_unique<CMSFlexGrid>();
    // The counts include the fixed row and column, so a 5 by 4 grid has 4 by 3 model cells.
    grid->setCols(cols);
    grid->setRows(rows);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->resize(600, 300);
    grid->show();
    // Processing events lets the shown grid lay out, so cell rects and viewport sizes are valid.
    QApplication::processEvents();
    return grid;
}

TEST(FlexGrid, FixedRowAndColumnHoldTheTitles)
{
    auto grid = makeGrid(5, 4);
    EXPECT_EQ(grid->rows(), 5);
    EXPECT_EQ(grid->cols(), 4);
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->columnCount(), 3);

    // Fixed cells write the header items and other cells the model items one row and column lower:
    // matrix cell (3, 2) is item (2, 1).
    grid->setTextMatrix(0, 0, "CH");
    grid->setTextMatrix(0, 2, "Title");
    grid->setTextMatrix(3, 0, "Fr");
    grid->setTextMatrix(3, 2, "cell");
    EXPECT_EQ(grid->textMatrix(0, 0), "CH");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Title");
    EXPECT_EQ(grid->verticalHeaderItem(2)->text(), "Fr");
    EXPECT_EQ(grid->item(2, 1)->text(), "cell");
    EXPECT_EQ(grid->textMatrix(3, 2), "cell");
    // A cell never written reads as an empty string.
    EXPECT_EQ(grid->textMatrix(4, 3), "");

    EXPECT_EQ(grid->cellRect(3, 2), grid->visualRect(grid->model()->index(2, 1)));
    // Fixed cells and cells past the last row are not scrollable.
    EXPECT_FALSE(grid->isScrollableCell(0, 2));
    EXPECT_FALSE(grid->isScrollableCell(2, 0));
    EXPECT_FALSE(grid->isScrollableCell(5, 1));
}

TEST(FlexGrid, LeaveCellComesBeforeEnterCell)
{
    auto grid = makeGrid(5, 4);
    grid->setCurrentCell(1, 1);
    std::vector<CellEvent> events;
    QObject::connect(grid.get(), &CMSFlexGrid::leaveCell, [&](int r, int c) { events.push_back({'L', r, c}); });
    QObject::connect(grid.get(), &CMSFlexGrid::enterCell, [&](int r, int c) {
        events.push_back({'E', r, c});
        EXPECT_EQ(grid->row(), r);
        EXPECT_EQ(grid->col(), c);
    });
    grid->setCurrentCell(2, 3);
    grid->setCurrentCell(0, 3); // a fixed cell cannot become current
    grid->setCurrentCell(4, 1);
    // The refused fixed cell emits neither signal; each move emits leave for the old cell before
    // enter for the new one, and by enter row() and col() already name the new cell.
    EXPECT_EQ(events, (std::vector<CellEvent>{{'L', 1, 1}, {'E', 2, 3}, {'L', 2, 3}, {'E', 4, 1}}));
}

TEST(FlexGrid, RelativeWidthsFillTheGridAtAnySize)
{
    auto grid = makeGrid(5, 4);
    // Weights 0.5, 1, 1 and 2: column 3 gets twice column 1, which gets twice column 0.
    grid->setRelativeColWidths({0.5, 1.0, 1.0, 2.0});
    for (int width : {500, 900}) {
        grid->resize(width, 300);
        QApplication::processEvents();
        int total = 0;
        for (int col = 0; col < grid->cols(); ++col)
            total += grid->colWidth(col);
        // The column widths, the fixed column included, sum exactly to the viewport plus the row
        // header; the ratios hold within two pixels of rounding.
        EXPECT_EQ(total, grid->viewport()->width() + grid->verticalHeader()->width());
        EXPECT_NEAR(grid->colWidth(3), 2.0 * grid->colWidth(1), 2);
        EXPECT_NEAR(grid->colWidth(1), 2.0 * grid->colWidth(0), 2);
    }
}

TEST(FlexGrid, WheelPagesWhenAsked)
{
    auto grid = makeGrid(200, 3);
    grid->setWheelPaging(true);
    // Rows that fit in the viewport, measured by the first row's height.
    const int visibleRows = grid->viewport()->height() / grid->rowHeight(0);
    ASSERT_GT(visibleRows, 2);

    auto turn = [&](int delta) {
        const QPoint at = grid->viewport()->rect().center();
        // A vertical delta of -120 is one notch down; positive deltas scroll up.
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
    };
    turn(-120);
    // With paging on, one notch moves the top row by at least a page less one row.
    EXPECT_GE(grid->topRow(), visibleRows - 1);
    turn(-120);
    EXPECT_GE(grid->topRow(), 2 * (visibleRows - 1));
    turn(240);
    // Two notches up from two pages down bring the top back to row 1, the first scrollable row.
    EXPECT_EQ(grid->topRow(), 1);
}

// The host as another grid of the program uses it: its own columns, key
// filter and commit rule, with the editor kept over its cell while the grid
// scrolls.
TEST(CellEditorHost, ServesAnyGridWithItsOwnRules)
{
    auto grid = makeGrid(60, 3);
    grid->setTextMatrix(2, 1, "12");
    auto* edit = new QLineEdit;
    edit->setMaxLength(4);
    CCellEditorHost host(grid.get());
    // Columns 1 and 2 share this editor; the filter swallows the key x.
    host.addEditor({1, 2}, edit, [](const QKeyEvent& key) { return key.text() == "x"; });
    std::vector<QString> committed;
    // Every commit is recorded; refusing ab returns an outcome that keeps the editor open with ?
    // in it, any other text is stored in the cell.
    host.setCommitHandler([&](int row, int col, const QString& text, CCellEditorHost::Trigger trigger) {
        committed.push_back(QString("%1,%2:%3").arg(row).arg(col).arg(text));
        if (text == "ab")
            return CCellEditorHost::Outcome{false, "?"};
        grid->setTextMatrix(row, col, text);
        return CCellEditorHost::Outcome{};
    });

    grid->setCurrentCell(2, 1);
    // The editor opens with the current cell's text and is parented to the viewport, so it scrolls
    // with the cells.
    ASSERT_EQ(host.openEditor(), edit);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(edit->parentWidget(), grid->viewport());
    // A text editor sits inside the current cell's frame.
    const int frame = CMSFlexGrid::CurrentCellFrame;
    EXPECT_EQ(edit->geometry(), grid->cellRect(2, 1).adjusted(frame, frame, -frame, -frame));

    QTest::keyClicks(edit, "axb");
    QTest::keyClick(edit, Qt::Key_Return); // rejected: stays open with the owner's text
    EXPECT_TRUE(host.isOpen());
    EXPECT_EQ(edit->text(), "?");
    EXPECT_EQ(grid->textMatrix(2, 1), "12");

    QTest::keyClicks(edit, "7");
    // Tab commits 7, which the handler accepts, and moves the editor to the next column it serves.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(grid->textMatrix(2, 1), "7");
    EXPECT_EQ(host.editCol(), 2);

    // After a page down the editor is placed again over its cell's new rect.
    grid->pageDown();
    QApplication::processEvents();
    EXPECT_EQ(edit->geometry(), grid->cellRect(2, 2).adjusted(frame, frame, -frame, -frame));
    EXPECT_EQ(committed, (std::vector<QString>{"2,1:ab", "2,1:7"}));

    // An explicit commit closes the editor.
    host.commit(CCellEditorHost::Trigger::Explicit);
    EXPECT_FALSE(host.isOpen());
}

} // namespace
