/*
 * Carries out the channel list commands of a CProgramView. Most commands follow the same path:
 * commitEdit flushes any open cell edit, gridRows copies all rows, a channelrows helper rewrites
 * the copy, and applyRows gives it back with an undo text before the affected channels are
 * selected again. commandState and commandText feed the menus, and makeContextMenu builds the
 * grid's menu from editCommands with them. Import and export first encode the grid into the
 * document image and then go through channelcsv. An event filter on the cell editors decides
 * whether Shift+arrow keys and clipboard or undo shortcuts act on the editor or on the rows.
 */
#include "view/ChannelListTools.h"

#include "app/AtomicFile.h"
#include "app/CommandIds.h"
#include "app/ProgramState.h"
#include "channels/ChannelCheck.h"
#include "channels/ChannelClipboard.h"
#include "channels/ChannelCsv.h"
#include "channels/ChannelRows.h"
#include "codeplug/ProgramDoc.h"
#include "view/ChannelColumns.h"
#include "view/ChannelListCommands.h"
#include "view/MSFlexGrid.h"
#include "view/ProgramView.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QUndoStack>

#include <set>

namespace {

QString text(const char* english, const char* chinese)
{
    return programState().text(english, chinese);
}

// "5 channels" / "5 个信道".
QString channelCount(int count)
{
    // Chinese uses a single form. English uses the singular only for exactly 1.
    return programState().chinese ? QStringLiteral("%1 个信道").arg(count)
                                  : (count == 1 ? QStringLiteral("1 channel") : QStringLiteral("%1 channels").arg(count));
}

// The most refusal lines a failed paste lists before it summarizes the rest.
constexpr int MaxListedRefusals = 20;

} // namespace

CChannelListTools::CChannelListTools(CProgramView* view)
    : QObject(view)
    , view_(view)
{
    // Only editors that are already attached when this object is built get the filter.
    for (int col = channelgrid::Rx; col < channelgrid::ColumnCount; ++col) {
        if (QWidget* editor = view_->cellEditors()->editorForCol(col))
            editor->installEventFilter(this);
    }
}

// Returns false for an id it does not handle, so the caller can route that id elsewhere.
bool CChannelListTools::onCommand(int id)
{
    switch (id) {
    case Cmd::EditUndo: undoOrRedo(false); return true;
    case Cmd::EditRedo: undoOrRedo(true); return true;
    case Cmd::EditCopy: copyRows(); return true;
    case Cmd::EditCut: cutRows(); return true;
    case Cmd::EditPaste: pasteRows(); return true;
    case Cmd::EditClear: clearRows(); return true;
    case Cmd::InsertRow: insertRow(); return true;
    case Cmd::RemoveRow: removeRows(); return true;
    case Cmd::MoveRowUp: moveRows(-1); return true;
    case Cmd::MoveRowDown: moveRows(1); return true;
    case Cmd::SortByFrequency: sortRows(false); return true;
    case Cmd::SortByName: sortRows(true); return true;
    case Cmd::ImportChannels: importChannels(); return true;
    case Cmd::ExportChannels: exportChannels(); return true;
    default: return false;
    }
}

// Writes *enabled only for ids it knows, and returns false for all others. The commands that work
// on the selection are enabled when listChannels finds at least one channel in it.
bool CChannelListTools::commandState(int id, bool* enabled) const
{
    const QUndoStack* stack = view_->document()->undoStack();
    switch (id) {
    case Cmd::EditUndo: *enabled = stack->canUndo(); return true;
    case Cmd::EditRedo: *enabled = stack->canRedo(); return true;
    case Cmd::EditPaste: *enabled = !QGuiApplication::clipboard()->text().isEmpty(); return true;
    case Cmd::EditCopy:
    case Cmd::EditCut:
    case Cmd::EditClear:
    case Cmd::InsertRow:
    case Cmd::RemoveRow:
    case Cmd::MoveRowUp:
    case Cmd::MoveRowDown:
        *enabled = !channelrows::listChannels(selectedChannels()).empty();
        return true;
    case Cmd::SortByFrequency:
    case Cmd::SortByName:
    case Cmd::ImportChannels:
    case Cmd::ExportChannels:
        *enabled = true;
        return true;
    default:
        return false;
    }
}

QString CChannelListTools::commandText(int id) const
{
    const QUndoStack* stack = view_->document()->undoStack();
    // An empty result tells makeContextMenu to use the translated default text.
    if (id == Cmd::EditUndo && stack->canUndo())
        return text("&Undo %1", "撤销 %1(&U)").arg(stack->undoText());
    if (id == Cmd::EditRedo && stack->canRedo())
        return text("&Redo %1", "重做 %1(&R)").arg(stack->redoText());
    return {};
}

QMenu* CChannelListTools::makeContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const channellist::Command& command : channellist::editCommands()) {
        if (!command.id) {
            menu->addSeparator();
            continue;
        }
        const QString own = commandText(command.id);
        QAction* action = menu->addAction(own.isEmpty() ? QCoreApplication::translate("CMainFrame", command.text) : own);
        if (command.keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.keys)));
        // Starts as true because commandState leaves the value unchanged for ids it does not know.
        bool enabled = true;
        commandState(command.id, &enabled);
        action->setEnabled(enabled);
        const int id = command.id;
        // The id is captured by value, because command is a loop reference.
        connect(action, &QAction::triggered, this, [this, id] { onCommand(id); });
    }
    return menu;
}

std::vector<int> CChannelListTools::selectedChannels() const
{
    const CMSFlexGrid* grid = view_->grid();
    std::set<int> rows;
    // The set keeps each row once, however many of its cells are selected, and keeps them in
    // ascending order. The model rows are offset by fixedRows: with 1 fixed row, model row 4 is
    // channel 5.
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes())
        rows.insert(index.row() + grid->fixedRows());
    // With no selection, the current row is used, unless it is the title row 0.
    if (rows.empty() && grid->row() > 0)
        rows.insert(grid->row());
    return {rows.begin(), rows.end()};
}

void CChannelListTools::select(const std::vector<int>& channels)
{
    CMSFlexGrid* grid = view_->grid();
    if (channels.empty())
        return;
    // At least column 1, so the current cell never lands in the number column.
    const int col = std::max(grid->col(), 1);
    grid->setCurrentCell(channels.front(), col);
    QItemSelection selection;
    for (int channel : channels) {
        // Each channel is selected across every column, from the first to the last.
        const QModelIndex left = grid->model()->index(channel - grid->fixedRows(), 0);
        const QModelIndex right = grid->model()->index(channel - grid->fixedRows(), grid->columnCount() - 1);
        selection.select(left, right);
    }
    grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CChannelListTools::tell(const QString& message) const
{
    const QString title = programState().appName.isEmpty() ? QCoreApplication::applicationName() : programState().appName;
    // When a presenter is set, it replaces the message box.
    if (presenter_) {
        presenter_(title, message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, view_);
    // Wide enough that each refusal stays on its own line.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(box.fontMetrics().averageCharWidth() * 90));
    box.exec();
}

void CChannelListTools::undoOrRedo(bool redo)
{
    // The open edit is committed first, so that pending typing is already in the rows before the
    // undo stack moves.
    view_->commitEdit();
    QUndoStack* stack = view_->document()->undoStack();
    redo ? stack->redo() : stack->undo();
}

void CChannelListTools::copyRows()
{
    view_->commitEdit();
    std::vector<channelclipboard::CopiedRow> copied;
    for (int channel : selectedChannels())
        copied.push_back({channel, view_->rowTexts(channel)});
    if (!copied.empty())
        QGuiApplication::clipboard()->setText(channelclipboard::write(copied, programState().chinese));
}

void CChannelListTools::cutRows()
{
    const std::vector<int> channels = channelrows::listChannels(selectedChannels());
    if (channels.empty())
        return;
    // copyRows commits the open edit before gridRows reads the rows.
    copyRows();
    std::vector<ChannelTexts> rows = view_->gridRows();
    channelrows::clear(rows, channels);
    view_->applyRows(text("Cut %1", "剪切 %1").arg(channelCount(int(channels.size()))), rows);
}

void CChannelListTools::clearRows()
{
    view_->commitEdit();
    const std::vector<int> channels = channelrows::listChannels(selectedChannels());
    std::vector<ChannelTexts> rows = view_->gridRows();
    channelrows::clear(rows, channels);
    view_->applyRows(text("Delete %1", "删除 %1").arg(channelCount(int(channels.size()))), rows);
}

void CChannelListTools::pasteRows()
{
    view_->commitEdit();
    const bool chinese = programState().chinese;
    const std::vector<ChannelTexts> pasted = channelclipboard::read(QGuiApplication::clipboard()->text());
    if (pasted.empty())
        return;
    // Pasting starts at the current row, or at channel 1 when the title row is current.
    const int start = view_->grid()->row() > 0 ? view_->grid()->row() : 1;
    const int count = static_cast<int>(pasted.size());
    // Example: 10 rows pasted from channel 120 would end at 120 + 10 - 1 = 129, past
    // LastListChannel, so nothing is pasted.
    if (start > channelrows::LastListChannel || start + count - 1 > channelrows::LastListChannel) {
        tell(text("Pasting %1 from channel %2 would run past channel 128. Nothing was pasted.",
                  "从信道 %2 起粘贴 %1 会超出第 128 信道，未粘贴任何内容。")
                 .arg(channelCount(count)).arg(start));
        return;
    }
    std::vector<ChannelTexts> checked;
    QStringList refusals;
    // Every pasted row is checked first, and a single refusal anywhere cancels the whole paste.
    for (int i = 0; i < count; ++i) {
        const CheckedRow row = checkChannelRow(pasted[std::size_t(i)], chinese, view_->bandLimits());
        checked.push_back(row.row);
        for (const RowRefusal& refusal : row.refusals) {
            // The column title is trimmed because some titles carry spaces, such as " W/N ".
            refusals << text("Channel %1, %2 \"%3\": %4", "信道 %1，%2“%3”：%4")
                            .arg(channelgrid::rowTitle(start + i), channelgrid::columnTitle(refusal.column, chinese).trimmed(),
                                 refusal.value, rowProblemText(refusal.problem, chinese));
        }
    }
    if (!refusals.isEmpty()) {
        const int total = int(refusals.size());
        // Example: 25 refusals list the first 20 and end with "... and 5 more".
        if (total > MaxListedRefusals) {
            refusals = refusals.mid(0, MaxListedRefusals);
            refusals << text("... and %1 more", "……另有 %1 项").arg(total - MaxListedRefusals);
        }
        tell(text("Nothing was pasted. These values are not accepted:", "未粘贴任何内容。以下数值不被接受：")
             + QStringLiteral("\n\n") + refusals.join(QLatin1Char('\n')));
        return;
    }
    std::vector<ChannelTexts> rows = view_->gridRows();
    // The checked rows overwrite the rows from start onward, and the whole paste becomes one undo
    // step.
    channelrows::put(rows, start, checked);
    view_->applyRows(text("Paste %1", "粘贴 %1").arg(channelCount(count)), rows);
    std::vector<int> pastedChannels;
    for (int i = 0; i < count; ++i)
        pastedChannels.push_back(start + i);
    select(pastedChannels);
}

void CChannelListTools::insertRow()
{
    view_->commitEdit();
    const std::vector<int> channels = channelrows::listChannels(selectedChannels());
    if (channels.empty())
        return;
    std::vector<ChannelTexts> rows = view_->gridRows();
    const int count = int(channels.size());
    // When insertEmpty finds no room, the rows are not applied and nothing changes.
    if (!channelrows::insertEmpty(rows, channels.front(), count)) {
        tell(text("No room to insert: the rows below would push a channel past channel 128. "
                  "Delete or remove channels at the end of the list first.",
                  "无法插入：下方的信道会被挤出第 128 信道。请先删除列表末尾的信道。"));
        return;
    }
    view_->applyRows(count == 1 ? text("Insert empty row", "插入空行")
                                : text("Insert %1 empty rows", "插入 %1 个空行").arg(count), rows);
    select(channels);
}

void CChannelListTools::removeRows()
{
    view_->commitEdit();
    const std::vector<int> channels = channelrows::listChannels(selectedChannels());
    if (channels.empty())
        return;
    std::vector<ChannelTexts> rows = view_->gridRows();
    channelrows::remove(rows, channels);
    const int count = int(channels.size());
    view_->applyRows(count == 1 ? text("Remove row", "移除行") : text("Remove %1 rows", "移除 %1 行").arg(count), rows);
    // After the removal, the position of the first removed channel is selected.
    select({channels.front()});
}

void CChannelListTools::moveRows(int delta)
{
    view_->commitEdit();
    std::vector<ChannelTexts> rows = view_->gridRows();
    const std::vector<int> before = channelrows::listChannels(selectedChannels());
    const std::vector<int> after = channelrows::move(rows, before, delta);
    // When the move changes no positions, no undo step is added.
    if (after == before)
        return;
    view_->applyRows(delta < 0 ? text("Move up", "上移") : text("Move down", "下移"), rows);
    select(after);
}

void CChannelListTools::sortRows(bool byName)
{
    view_->commitEdit();
    std::vector<ChannelTexts> rows = view_->gridRows();
    channelrows::sort(rows, byName ? channelrows::SortKey::Name : channelrows::SortKey::RxFrequency);
    view_->applyRows(byName ? text("Sort by name", "按名字排序") : text("Sort by Rx frequency", "按接收频率排序"), rows);
}

QString CChannelListTools::chooseFile(bool forSaving) const
{
    if (chooser_)
        return chooser_(forSaving);
    const QString filter = text("CSV files (*.csv);;All files (*)", "CSV 文件 (*.csv);;所有文件 (*)");
    if (forSaving)
        return QFileDialog::getSaveFileName(view_, text("Export Channels", "导出信道"), QString(), filter);
    return QFileDialog::getOpenFileName(view_, text("Import Channels", "导入信道"), QString(), filter);
}

void CChannelListTools::importChannels()
{
    view_->commitEdit();
    const QString path = chooseFile(false);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(text("Cannot read %1: %2", "无法读取 %1：%2").arg(QFileInfo(path).fileName(), file.errorString()));
        return;
    }
    // The encode writes the grid as it is shown, so that the import starts
    // from the channels the user sees.
    view_->encode();
    // The import reads the document image and returns its result separately. The document changes
    // only through editImage, and only when there are no errors.
    const channelcsv::Imported imported = channelcsv::importChannels(view_->document()->image(), file.readAll());
    if (!imported.ok()) {
        QStringList lines;
        for (const channelcsv::Error& error : imported.errors)
            lines << channelcsv::errorText(error, programState().chinese);
        tell(text("Nothing was imported from %1:", "未从 %1 导入任何内容：").arg(QFileInfo(path).fileName())
             + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')));
        return;
    }
    // The imported image goes in as one step, with an undo text.
    view_->document()->editImage(text("Import %1", "导入 %1").arg(channelCount(imported.channels)), *imported.image);
}

void CChannelListTools::exportChannels()
{
    const QString path = chooseFile(true);
    if (path.isEmpty())
        return;
    // Encoding first makes the export hold the rows exactly as the grid shows them.
    view_->encode();
    const QByteArray csv = channelcsv::exportChannels(view_->document()->image());
    std::string error;
    // The path is converted with QFile::encodeName, and a failure's error text is decoded as local
    // 8-bit.
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(csv.constData(), std::size_t(csv.size())), &error))
        tell(text("Cannot write %1: %2", "无法写入 %1：%2").arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(error.c_str())));
}

// Copy, cut, paste, undo and redo with a cell editor open: with no more
// than its cell selected, the editor keeps them while it has selected text
// (copy, cut) or the clipboard holds a single value (paste), and undo and
// redo while it has typing to undo or redo; otherwise they act on the rows.
bool CChannelListTools::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Shift+Up / Shift+Down in an editor extend the selection over rows.
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Left / Shift+Right do so from the lists (line edits keep
        // them for selecting text).
        const bool vertical = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        // Line edits keep Shift+Left and Shift+Right for selecting text, so only the lists pass
        // them on.
        const bool sideways = (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && !qobject_cast<QLineEdit*>(watched);
        // Exactly Shift must be held, ignoring the keypad flag. A new event is sent to the grid to
        // extend its selection, and the original is consumed.
        if ((vertical || sideways) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(view_->grid(), &copy);
            return true;
        }
        return false;
    }
    // A ShortcutOverride that the editor accepts keeps the key for the editor. A key that it
    // ignores lets the window's shortcut fire.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const QString clip = QGuiApplication::clipboard()->text();
    // Rows (or more than one cell) selected: the keys are for the rows.
    const bool rowsSelected = view_->grid()->selectionModel()->selectedIndexes().size() > 1;
    // Any shortcut not named below stays with the editor, unchanged.
    bool editorKeeps = true;
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))
        editorKeeps = edit && !rowsSelected && edit->hasSelectedText();
    else if (key->matches(QKeySequence::Paste))
        editorKeeps = edit && !rowsSelected && !clip.contains(QLatin1Char('\t')) && !clip.trimmed().contains(QLatin1Char('\n'));
    else if (key->matches(QKeySequence::Undo))
        editorKeeps = edit && edit->isUndoAvailable();
    else if (key->matches(QKeySequence::Redo))
        editorKeeps = edit && edit->isRedoAvailable();
    if (editorKeeps)
        return false;
    event->ignore();
    return true; // the window's shortcut runs
}
