/*
 * Keeps the editor that is open in editor_, row_ and col_, and close clears all three. Grid
 * signals drive it: enterCell and a click on another cell open an editor, leaveCell commits it,
 * and scrolling or resizing a header moves it back over its cell. Keys reach the host twice: the
 * event filter on every editor turns navigation keys into cell moves, and onGridKey opens an
 * editor when the user types into the grid itself. A commit passes the editor text to the
 * installed handler, and its Outcome decides whether the editor closes or stays open with new
 * text.
 */
#include "view/CellEditorHost.h"

#include "view/MSFlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

CCellEditorHost::CCellEditorHost(CMSFlexGrid* grid)
    : QObject(grid)
    , grid_(grid)
{
    connect(grid_, &CMSFlexGrid::leaveCell, this, &CCellEditorHost::onLeaveCell);
    connect(grid_, &CMSFlexGrid::enterCell, this, &CCellEditorHost::onEnterCell);
    connect(grid_, &CMSFlexGrid::keyDown, this, &CCellEditorHost::onGridKey);
    // A click on the cell that is already being edited does nothing, because open would reload the
    // grid text and throw away what was typed.
    connect(grid_, &CMSFlexGrid::mouseDown, this, [this](int row, int col, Qt::MouseButton) {
        if (!isOpen() || row != row_ || col != col_)
            open(row, col);
    });
    // These three connections keep the open editor over its cell after the view scrolls or a row
    // or column changes size.
    connect(grid_, &CMSFlexGrid::scrolled, this, &CCellEditorHost::placeEditor);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, &CCellEditorHost::placeEditor);
    connect(grid_->verticalHeader(), &QHeaderView::sectionResized, this, &CCellEditorHost::placeEditor);
}

void CCellEditorHost::attach(const QList<int>& cols, QWidget* editor)
{
    // As a child of the viewport the editor is clipped to the cell area, the same area that
    // cellRect describes.
    editor->setParent(grid_->viewport());
    editor->hide();
    // Every key press in the editor passes through eventFilter before the editor sees it.
    editor->installEventFilter(this);
    // A single widget can serve several columns. Attaching a column a second time replaces the
    // editor it had.
    for (int col : cols)
        editors_.insert(col, editor);
}

void CCellEditorHost::addEditor(const QList<int>& cols, QLineEdit* edit, KeyFilter keyFilter)
{
    attach(cols, edit);
    if (keyFilter)
        keyFilters_.insert(edit, std::move(keyFilter));
    // Keeps the maxLength the edit had when it was registered as its typing limit, because
    // setEditorText later raises maxLength to fit longer cell texts.
    typingLimits_.insert(edit, edit->maxLength());
    // Once the user changes the text, the typing limit holds again (a longer
    // text from the radio may be shortened, not lengthened).
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
        // Example: typing limit 3, and a 5-character text from the radio is shown with maxLength
        // 5. When the user deletes one character, maxLength becomes max(3, 4) = 4, so the text can
        // shrink but never grow back.
        edit->setMaxLength(std::max(typingLimits_.value(edit), static_cast<int>(text.size())));
    });
}

void CCellEditorHost::addEditor(const QList<int>& cols, QComboBox* list)
{
    attach(cols, list);
}

QWidget* CCellEditorHost::editorForCol(int col) const
{
    return editors_.value(col);
}

bool CCellEditorHost::isOpen() const
{
    // editor_ is a QPointer and becomes null if the widget is destroyed, so a deleted editor
    // counts as closed.
    return editor_ && editor_->isVisible();
}

QString CCellEditorHost::editorText() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor_.data()))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(editor_.data()))
        return list->currentText();
    return {};
}

void CCellEditorHost::openCurrent(bool giveFocus)
{
    open(grid_->row(), grid_->col(), giveFocus);
}

void CCellEditorHost::open(int row, int col, bool giveFocus)
{
    // The previous editor is hidden without a commit. Because of this, an open that then fails
    // leaves no editor open.
    close();
    QWidget* editor = editors_.value(col);
    // Fixed cells and columns that have no editor stay closed.
    if (!editor || !grid_->isScrollableCell(row, col))
        return;
    row_ = row;
    col_ = col;
    editor_ = editor;
    setEditorText(editor, grid_->textMatrix(row, col));
    placeEditor();
    editor->show();
    editor->raise();
    if (giveFocus)
        editor->setFocus(Qt::OtherFocusReason);
    emit opened(row, col);
}

void CCellEditorHost::close()
{
    if (editor_) {
        // Hand the focus to the grid before hiding: a focused child that
        // disappears makes Qt move the focus on, and the item view takes
        // that as Tab and moves the current cell.
        if (editor_->hasFocus() || editor_->isAncestorOf(QApplication::focusWidget()))
            grid_->setFocus(Qt::OtherFocusReason);
        editor_->hide();
    }
    editor_ = nullptr;
    row_ = -1;
    col_ = -1;
}

bool CCellEditorHost::commit(Trigger trigger)
{
    // committing_ stops re-entry. A commit started from inside the handler, for example through a
    // leaveCell that the handler causes, returns false at once.
    if (!isOpen() || committing_ || !commitHandler_)
        return false;
    committing_ = true;
    const Outcome outcome = commitHandler_(row_, col_, editorText(), trigger);
    committing_ = false;
    // Leaving a cell always closes the editor, whatever the handler answered. Only an Enter or an
    // explicit commit can keep the editor open with outcome.editorText.
    if (trigger == Trigger::LeaveCell || outcome.closeEditor) {
        close();
        return true;
    }
    // Checked again because the handler ran in between, and it may have closed the editor or
    // destroyed it.
    if (editor_) {
        setEditorText(editor_, outcome.editorText);
        editor_->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

void CCellEditorHost::onEnterCell(int row, int col)
{
    open(row, col);
}

void CCellEditorHost::onLeaveCell(int row, int col)
{
    // A leave for a cell other than the one being edited only hides the editor, so no text is
    // committed into the wrong cell.
    if (isOpen() && row == row_ && col == col_)
        commit(Trigger::LeaveCell);
    else
        close();
}

// A text editor sits inside the current cell's frame; a list keeps the
// whole cell, which it needs for its button.
void CCellEditorHost::placeEditor()
{
    if (!editor_)
        return;
    QRect cell = grid_->cellRect(row_, col_);
    if (qobject_cast<QLineEdit*>(editor_.data())) {
        const int inset = CMSFlexGrid::CurrentCellFrame;
        cell.adjust(inset, inset, -inset, -inset);
    }
    editor_->setGeometry(cell);
}

void CCellEditorHost::setEditorText(QWidget* editor, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A cell may hold more than the user may type (a longer text read
        // from the radio): show it whole instead of cutting it.
        const int limit = typingLimits_.value(edit, edit->maxLength());
        edit->setMaxLength(std::max(limit, static_cast<int>(text.size())));
        edit->setText(text);
        // The editor starts as unmodified with all of its text selected, so the first key typed
        // replaces the cell text.
        edit->setModified(false);
        edit->selectAll();
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // Picks the first item that starts with the cell text, ignoring case, and index 0 when no
        // item matches. An empty cell text matches every item, so it also selects item 0.
        int index = 0;
        for (int i = 0; i < list->count(); ++i) {
            if (list->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
                index = i;
                break;
            }
        }
        list->setCurrentIndex(index);
    }
}

bool CCellEditorHost::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the open editor are handled here. Other events and hidden editors go to
    // the default handling.
    if (event->type() != QEvent::KeyPress || watched != editor_.data())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Navigation keys come first. The per-editor KeyFilter sees only the keys the host does not
    // take.
    if (handleEditorKey(key))
        return true;
    const KeyFilter filter = keyFilters_.value(editor_.data());
    return filter && filter(*key);
}

bool CCellEditorHost::atTextStart() const
{
    auto* edit = qobject_cast<QLineEdit*>(editor_.data());
    // Lists, empty text and fully selected text all count as being at the start. Just after open,
    // when all the text is selected, Left therefore moves to the previous cell.
    if (!edit || edit->text().isEmpty() || edit->selectedText() == edit->text())
        return true;
    return edit->cursorPosition() == 0 && !edit->hasSelectedText();
}

bool CCellEditorHost::atTextEnd() const
{
    auto* edit = qobject_cast<QLineEdit*>(editor_.data());
    if (!edit || edit->text().isEmpty() || edit->selectedText() == edit->text())
        return true;
    return edit->cursorPosition() == edit->text().size() && !edit->hasSelectedText();
}

bool CCellEditorHost::handleEditorKey(QKeyEvent* event)
{
    // The keypad flag is removed so that keypad arrows and keypad Enter count as plain keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
        // Ctrl+Tab and Alt+Tab go on to the editor and the window.
        if (mods & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Shift+Tab can arrive as Key_Tab with Shift held or as Key_Backtab, and both move
        // backwards.
        moveToNextCell(!(mods & Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        moveToNextCell(false);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // In a drop-down list the arrows change the choice.
        if (!plain || qobject_cast<QComboBox*>(editor_.data()))
            return false;
        moveBy(event->key() == Qt::Key_Up ? -1 : 1, 0);
        return true;
    case Qt::Key_Left:
        if (!plain || !atTextStart())
            return false;
        moveBy(0, -1);
        return true;
    case Qt::Key_Right:
        if (!plain || !atTextEnd())
            return false;
        moveBy(0, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Moves down only when the commit closed the editor. When the handler keeps the editor
        // open, or no handler is set, the cell stays the same. The key is consumed in every case.
        if (commit(Trigger::EnterKey))
            moveBy(1, 0);
        return true;
    case Qt::Key_Escape:
        // Escape reloads the grid's text and leaves the editor open.
        setEditorText(editor_, grid_->textMatrix(row_, col_));
        return true;
    default:
        return false;
    }
}

void CCellEditorHost::onGridKey(QKeyEvent* event)
{
    // Shift is removed so that shifted characters, such as capitals, still count as typing.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) {
        openCurrent();
        event->accept();
        return;
    }
    const QString text = event->text();
    // Only printable text with no Ctrl, Alt or Meta opens an editor. Other keys are left to the
    // grid.
    const bool typed = mods == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint();
    if (!typed)
        return;
    if (!isOpen())
        openCurrent();
    // open can fail, on a fixed cell or a column without an editor. The key then stays with the
    // grid.
    if (!isOpen())
        return;
    editor_->setFocus(Qt::OtherFocusReason);
    // The key is sent again as a copy to the editor that has just opened, so the first character
    // lands in it and replaces the text that setEditorText selected.
    QKeyEvent copy(event->type(), key, event->modifiers(), text, event->isAutoRepeat(), event->count());
    QCoreApplication::sendEvent(editor_, &copy);
    event->accept();
}

void CCellEditorHost::moveTo(int row, int col)
{
    // Targets outside the scrollable cells, such as title cells or cells past the last row, are
    // ignored.
    if (!grid_->isScrollableCell(row, col))
        return;
    grid_->setCurrentCell(row, col);
    grid_->scrollToCell(row, col);
}

void CCellEditorHost::moveBy(int rows, int cols)
{
    const int row = grid_->row() + rows;
    const int col = grid_->col() + cols;
    if (grid_->isScrollableCell(row, col))
        moveTo(row, col);
}

// Wraps around at the row ends. Example with 10 columns and 1 fixed column: forward from column 9
// goes to column 1 of the next row, and back from column 1 goes to column 9 of the previous row.
// Past the first or last row, moveTo rejects the move.
void CCellEditorHost::moveToNextCell(bool forward)
{
    const int first = grid_->fixedCols();
    const int last = grid_->cols() - 1;
    int row = grid_->row();
    int col = grid_->col() + (forward ? 1 : -1);
    if (col > last) {
        col = first;
        ++row;
    } else if (col < first) {
        col = last;
        --row;
    }
    moveTo(row, col);
}
