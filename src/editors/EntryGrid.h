#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class CCellEditorHost;
class CMSFlexGrid;
class QLineEdit;
class QValidator;

// A numbered list of entries on the program's grid: a fixed title row, a
// fixed number column ("%d") and one or more entry columns, all centred,
// edited in place by one edit box laid over the current cell. Clicking or
// entering a cell opens the editor with the cell's text selected; leaving
// the cell writes the editor's text (through `commitRule`, when given) into
// the cell.
class CEntryGrid : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        int entries = 0;
        QStringList titles;    // number column first
        QList<double> widths;  // relative column widths, number column first
        int maxLength = 0;
        QValidator* validator = nullptr; // owned by the editor from then on
        bool fixedPitch = false;         // entry cells in a fixed-pitch font
        std::function<QString(const QString&)> commitRule;
    };

    CEntryGrid(const Setup& setup, QWidget* parent = nullptr);

    // Entry k = 1 .. entries, column c = 1 .. entry columns.
    QString text(int k, int c = 1) const;
    void setText(int k, int c, const QString& text);
    // Writes an open editor's text into its cell and hides it.
    void closeEditor();

    CMSFlexGrid* grid() const { return grid_; }
    QLineEdit* editor() const { return editor_; }
    CCellEditorHost* editors() const { return host_; }

private:
    CMSFlexGrid* grid_;
    CCellEditorHost* host_;
    QLineEdit* editor_;
};
