#pragma once

#include <QStringList>

class CCellEditorHost;
class CMSFlexGrid;
class QLineEdit;
class QWidget;

// The value grid of a service dialog: a CMSFlexGrid with one fixed row and
// column and an in-place edit box over the value cells. A typed value is
// read as a number and clamped to 5..100 when the cell is left.
class ServiceGrid {
public:
    ServiceGrid(QWidget* parent, int rows, int cols, int editorId, int maxLength = 0);

    CMSFlexGrid* grid() const { return grid_; }
    QLineEdit* editor() const { return edit_; }
    CCellEditorHost* editors() const { return editors_; }

    // Column widths in twips, converted with the screen's logical dpi.
    void setColWidthsTwips(const QList<int>& twips);
    // Sets the row-0 and column-0 titles.
    void setTitles(const QStringList& columnTitles, const QStringList& rowTitles);
    // Values of the non-fixed cells, row by row.
    QStringList values() const;
    void setValues(const QStringList& values);
    // Writes an open editor's text into its cell.
    void commitEditor();
    // Width and height that show every cell without scrolling.
    void fitToContents();

private:
    CMSFlexGrid* grid_;
    CCellEditorHost* editors_;
    QLineEdit* edit_;
};
