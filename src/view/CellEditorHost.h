#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CMSFlexGrid;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

// Edits a CMSFlexGrid through one hidden editor per column (an edit box or
// a drop-down list, one editor may serve several columns) laid over the
// current cell. Entering a cell opens its editor with the cell's text;
// leaving the cell hands the editor's text to the commit handler, which
// decides what the grid takes. The grid's owner writes the cells: the host
// never changes a cell on its own.
//
// Keys: Tab / Shift+Tab, Up / Down, and Left / Right at the ends of the
// text move to the neighbouring cell; Enter commits (and moves down when
// the handler closes the editor); Escape puts the cell's text back into the
// editor. Typing into the grid while no editor is open opens the current
// cell's editor with that key.
class CCellEditorHost : public QObject {
    Q_OBJECT
public:
    enum class Trigger { LeaveCell, EnterKey, Explicit };

    struct Outcome {
        // False: the editor stays open over its cell with editorText.
        bool closeEditor = true;
        QString editorText;
    };
    using CommitHandler = std::function<Outcome(int row, int col, const QString& text, Trigger trigger)>;
    // Returns true when the key must not reach the editor.
    using KeyFilter = std::function<bool(const QKeyEvent& event)>;

    explicit CCellEditorHost(CMSFlexGrid* grid);

    // The editors become hidden children of the grid's viewport.
    void addEditor(const QList<int>& cols, QLineEdit* edit, KeyFilter keyFilter = {});
    void addEditor(const QList<int>& cols, QComboBox* list);
    QWidget* editorForCol(int col) const;

    void setCommitHandler(CommitHandler handler) { commitHandler_ = std::move(handler); }

    bool isOpen() const;
    int editRow() const { return row_; }
    int editCol() const { return col_; }
    QWidget* openEditor() const { return editor_; }
    QString editorText() const;

    // Opens the editor of the grid's current cell.
    void openCurrent(bool giveFocus = true);
    void open(int row, int col, bool giveFocus = true);
    // Hides the editor without committing.
    void close();
    // Commits the open editor (nothing happens when none is open). Returns
    // true when the editor was closed by the commit.
    bool commit(Trigger trigger);

signals:
    // After an editor was shown over a cell.
    void opened(int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach(const QList<int>& cols, QWidget* editor);
    void onEnterCell(int row, int col);
    void onLeaveCell(int row, int col);
    void onGridKey(QKeyEvent* event);
    void placeEditor();
    void setEditorText(QWidget* editor, const QString& text);
    bool handleEditorKey(QKeyEvent* event);
    bool atTextStart() const;
    bool atTextEnd() const;
    void moveTo(int row, int col);
    void moveBy(int rows, int cols);
    void moveToNextCell(bool forward);

    CMSFlexGrid* grid_;
    QHash<int, QWidget*> editors_;
    QHash<QWidget*, KeyFilter> keyFilters_;
    QHash<QLineEdit*, int> typingLimits_;
    CommitHandler commitHandler_;
    QPointer<QWidget> editor_;
    int row_ = -1;
    int col_ = -1;
    bool committing_ = false;
};
