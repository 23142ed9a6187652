#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QTableWidget>
#include <optional>

class QKeyEvent;

// The program's grid: a table with an optional fixed (title) first row and
// first column, addressed in grid coordinates where row 0 / column 0 are the
// fixed ones when present. The fixed row is the horizontal header, the fixed
// column the vertical header, and cell (0, 0) the corner, so titles stay in
// place while the cells scroll.
//
// Notifications: leaveCell (for the cell being left) comes before enterCell
// (for the new current cell); mouseDown comes after the press moved the
// current cell; scrolled after either scroll bar moved; keyDown before the
// grid's own key handling (a slot accepts the event to consume it).
//
// Cell editors are not part of the grid: see CCellEditorHost.
class CMSFlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit CMSFlexGrid(QWidget* parent = nullptr);

    // Counts include the fixed row and column.
    void setRows(int rows);
    int rows() const;
    void setCols(int cols);
    int cols() const;
    // 0 or 1 each.
    void setFixedRows(int fixed);
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int fixed);
    int fixedCols() const { return fixedCols_; }

    void setTextMatrix(int row, int col, const QString& text);
    QString textMatrix(int row, int col) const;

    // Widths in pixels. Relative widths, when set, are applied again on
    // every resize so that the columns fill the grid's width, but together
    // never narrower than minimumTotal (the grid then scrolls sideways).
    void setColWidth(int col, int width);
    int colWidth(int col) const;
    void setRelativeColWidths(const QList<double>& weights, int minimumTotal = 0);

    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;
    // Font of every cell of a column (not of its title).
    void setColFont(int col, const QFont& font);
    void setCellFont(int row, int col, const QFont& font);
    QFont cellFont(int row, int col) const;

    // Current cell; -1 when the grid has none.
    int row() const;
    int col() const;
    void setCurrentCell(int row, int col);
    bool isFixedCell(int row, int col) const;
    bool isScrollableCell(int row, int col) const;

    // Rectangle of a cell in the coordinates of viewport(), where editors
    // laid over the cells live.
    QRect cellRect(int row, int col) const;

    int topRow() const;
    void scrollToCell(int row, int col);
    void pageDown();
    void pageUp();

    // One page per wheel notch instead of a few lines.
    void setWheelPaging(bool on) { wheelPaging_ = on; }

    // Width of the frame drawn around the current cell; a cell editor laid
    // over the cell leaves it visible.
    static constexpr int CurrentCellFrame = 2;

signals:
    void enterCell(int row, int col);
    void leaveCell(int row, int col);
    void mouseDown(int row, int col, Qt::MouseButton button);
    void scrolled();
    void keyDown(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCurrentCellChanged(int row, int col, int previousRow, int previousCol);
    QTableWidgetItem* itemAt(int row, int col) const;
    QTableWidgetItem* ensureItem(int row, int col);
    void applyRelativeWidths();
    void paintCorner(QWidget* corner);

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QString cornerText_;
    QList<Qt::Alignment> colAlignments_;
    QList<std::optional<QFont>> colFonts_;
    QList<double> relativeWidths_;
    int minimumTotalWidth_ = 0;
    bool wheelPaging_ = false;
    int wheelRemainder_ = 0;
};
