/*
 * Drives the channel list tools of the program view through its command ids: cut, copy, paste,
 * delete, insert, remove, move, sort, import and export, with their undo steps. The fixture writes
 * numbered channels into the image, shows the view and collects every list message in told instead
 * of a dialog. Each test acts through onCommand and the grid selection, then compares the encoded
 * image, the undo stack and the command texts. Channel 129 is never moved by inserts, moves or
 * removes, and a refused paste or import changes nothing.
 */
#include "ViewFixture.h"

#include "app/CommandIds.h"
#include "app/FeatureCommands.h"
#include "codeplug/NewImage.h"
#include "channels/ChannelCsv.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/ImageLayout.h"
#include "view/ChannelColumns.h"
#include "view/ChannelListTools.h"
#include "view/MSFlexGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace channelgrid;

namespace {

// A view over an image with channels 1 .. count named "C1", "C2", ...; list
// messages are captured.
class ListToolsTest : public ViewTest {
protected:
    // Channels are 2500 units apart from 14500000, so channel 2 is 145.02500, and are named C1
    // onward; fillLast also fills channels 128 and 129 with LAST and FR.
    void showChannels(int count, bool fillLast = false)
    {
        std::vector<ChannelTexts> rows(layout::ChannelCount);
        for (int i = 0; i < count; ++i) {
            rows[std::size_t(i)] = newChannelTexts(formatFrequency(14500000 + i * 2500), false);
            rows[std::size_t(i)].name = QStringLiteral("C%1").arg(i + 1);
        }
        if (fillLast) {
            rows[127] = newChannelTexts("150.00000", false);
            rows[127].name = "LAST";
            rows[128] = newChannelTexts("151.00000", false);
            rows[128].name = "FR";
        }
        // The rows go into the image before showView, so the view shows them as the document's own
        // channels.
        encodeChannelTable(doc->image(), rows, BandLimits{});
        showView();
        // Messages go to told instead of a dialog, so tests can count and read them.
        view->listTools()->setMessagePresenter([this](const QString&, const QString& text) { told << text; });
    }

    // first and last are channel numbers; the model is one row lower for the fixed title row, and
    // model columns up to ColumnCount - 2 cover every data column.
    void selectRows(int first, int last)
    {
        view->grid()->setCurrentCell(first, Name);
        QItemSelection selection(view->grid()->model()->index(first - 1, 0),
                                 view->grid()->model()->index(last - 1, ColumnCount - 2));
        view->grid()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    // Returns whether the view handled the command id.
    bool run(int id) { return view->onCommand(id); }

    QStringList told;
};

} // namespace

// Every kind of step: its undo gives back the image byte for byte and its
// redo the image after it.
TEST_F(ListToolsTest, UndoAndRedoOfEachKindOfStepRestoreTheImageByteForByte)
{
    // Each step names a kind of edit and performs it on a freshly shown view.
    struct Step { const char* name; std::function<void()> act; };
    const Step steps[] = {
        {"cell edit", [this] { typeAndLeave(2, Rx, "146.5"); }},
        {"cut", [this] { selectRows(2, 3); run(Cmd::EditCut); }},
        {"paste", [this] {
             // Copying channels 1 and 2 and pasting at 6 changes the image only through the paste.
             selectRows(1, 2); run(Cmd::EditCopy); selectRows(6, 6); run(Cmd::EditPaste); }},
        {"delete", [this] { selectRows(1, 1); run(Cmd::EditClear); }},
        {"insert", [this] { selectRows(2, 2); run(Cmd::InsertRow); }},
        {"remove", [this] { selectRows(1, 2); run(Cmd::RemoveRow); }},
        {"move", [this] { selectRows(3, 4); run(Cmd::MoveRowUp); }},
        {"sort", [this] { run(Cmd::SortByName); }},
        {"read", [this] {
             RadioImage read = doc->image();
             // Filling the first 24 bytes with 0xFF is enough to make the read image differ.
             read.fill(0, 24, 0xFF);
             doc->replaceImage(read); }},
        {"feature dialog", [this] {
             // A pending cell edit is committed first, as a step of its own.
             QTest::keyClicks(openCell(3, Name), "X");
             // The feature edit changes one byte outside the grid's columns and is recorded under
             // the dialog's name.
             featurecommands::editActiveImage(doc.get(), [](RadioImage& image) { image[0x0C40] = 0x7E; return true; },
                                              "Optional Features");
             EXPECT_EQ(view->commandText(Cmd::EditUndo), "&Undo Optional Features");
             // Undoing the feature step leaves the committed cell edit, so this step has two undo
             // entries.
             doc->undoStack()->undo(); // back to the committed cell
             ASSERT_EQ(doc->image()[0x0C40], makeDefaultImage()[0x0C40]);
             doc->undoStack()->redo(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Each step starts from a fresh fixture, so no step sees another's history.
        TearDown();
        SetUp();
        showChannels(12);
        // Names of 10 .. 12 sort before 2 .. 9: sorting changes the order.
        const RadioImage before = doc->image();
        step.act();
        QApplication::processEvents();
        // encoded() gives the image as the view writes it, so after is what the grid shows, while
        // before comes straight from the document.
        const RadioImage after = encoded();
        ASSERT_NE(after, before);
        // A step is one undo entry, or two when a pending cell edit was committed first as its own
        // entry.
        const int steps = doc->undoStack()->count();
        ASSERT_GE(steps, 1);
        run(Cmd::EditUndo);
        if (steps == 2)
            run(Cmd::EditUndo);
        EXPECT_EQ(doc->image(), before);
        EXPECT_EQ(encoded(), before) << "the grid shows the image undone";
        run(Cmd::EditRedo);
        if (steps == 2)
            run(Cmd::EditRedo);
        EXPECT_EQ(encoded(), after);
    }
}

TEST_F(ListToolsTest, ModifiedMarkFollowsTheSavedStateAndOpeningStartsAFreshHistory)
{
    showChannels(3);
    QTemporaryDir dir;
    const QString path = dir.filePath("radio.dat");
    // Saving marks the clean state the undo stack later returns to.
    ASSERT_TRUE(doc->save(path).ok);
    EXPECT_FALSE(doc->isModified());

    typeAndLeave(1, Name, "ONE");
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(view->commandText(Cmd::EditUndo), "&Undo Edit channel 1");
    selectRows(2, 3);
    run(Cmd::EditClear);
    // Undo texts name the step and how many channels it touched.
    EXPECT_EQ(view->commandText(Cmd::EditUndo), "&Undo Delete 2 channels");
    run(Cmd::EditUndo);
    run(Cmd::EditUndo);
    // Undoing back to the saved state clears the modified mark, and with nothing left to undo the
    // Undo command is disabled.
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(view->commandText(Cmd::EditRedo), "&Redo Edit channel 1");
    bool enabled = true;
    ASSERT_TRUE(view->commandState(Cmd::EditUndo, &enabled));
    EXPECT_FALSE(enabled);
    run(Cmd::EditRedo);
    EXPECT_TRUE(doc->isModified());

    // Opening a file clears both the history and the modified mark.
    ASSERT_TRUE(doc->open(path).ok);
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(doc->undoStack()->count(), 0);
}

TEST_F(ListToolsTest, InsertIsRefusedWhenChannel128IsFilledAndMovingNeverTouchesChannel129)
{
    showChannels(3, true);
    const RadioImage before = encoded();
    selectRows(2, 2);
    run(Cmd::InsertRow);
    // With channel 128 filled an insert is refused with one message, no change and no step.
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(encoded(), before);
    EXPECT_EQ(doc->undoStack()->count(), 0);

    selectRows(128, 128);
    // Moving 128 down would reach 129, so nothing moves.
    run(Cmd::MoveRowDown);
    EXPECT_EQ(cell(128, Name), "LAST");
    EXPECT_EQ(cell(129, Name), "FR");
    selectRows(129, 129);
    // Move up and remove on channel 129 alone leave it in place.
    run(Cmd::MoveRowUp);
    run(Cmd::RemoveRow);
    EXPECT_EQ(cell(129, Name), "FR");
    EXPECT_EQ(cell(128, Name), "LAST");
    selectRows(127, 128);
    // Moving 127 and 128 up puts LAST at 127 while FR stays at 129.
    run(Cmd::MoveRowUp);
    EXPECT_EQ(cell(127, Name), "LAST");
    EXPECT_EQ(cell(129, Name), "FR");
}

TEST_F(ListToolsTest, PasteOfARefusedValueChangesNothingAndListsEachRefusal)
{
    showChannels(2);
    const RadioImage before = encoded();
    // Clipboard text with a title line and the CH column: channel 1 is valid, channel 2 has an
    // unknown tone and a name longer than the radio stores.
    QGuiApplication::clipboard()->setText("CH\tRx Frequency\tTx Frequency\tQT/DQT Dec\tQT/DQT Enc\tChannel Name\tPower\t W/N \tScan Add\tBusy Lock\n"
                                          "1\t145.00000\t145.00000\tNone\tNone\tOK\tHigh\tWide\tYes\tOff\n"
                                          "2\t145.00000\t145.00000\t67.3\tNone\tTOOLONGNAME\tHigh\tWide\tYes\tOff\n");
    selectRows(1, 1);
    run(Cmd::EditPaste);
    // One refused row refuses the whole paste: no change, no step, and a single message that lists
    // every refusal.
    EXPECT_EQ(encoded(), before);
    EXPECT_EQ(doc->undoStack()->count(), 0);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Channel 2, QT/DQT Dec \"67.3\": not a QT/DQT tone of the radio")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Channel 2, Channel Name \"TOOLONGNAME\"")) << told[0].toStdString();

    // Accepted rows paste from the current row on, as one step.
    QGuiApplication::clipboard()->setText("146.00000\t146.60000\t88.5\t88.5\tNEW\tLow\tNarrow\tNo\tCarrier\n");
    selectRows(5, 5);
    run(Cmd::EditPaste);
    // The pasted Tx is kept as given rather than copied from Rx.
    EXPECT_EQ(cell(5, Tx), "146.60000");
    EXPECT_EQ(cell(5, Name), "NEW");
    EXPECT_EQ(view->commandText(Cmd::EditUndo), "&Undo Paste 1 channel");
}

TEST_F(ListToolsTest, CopyPutsTabSeparatedRowsWithAHeaderOnTheClipboard)
{
    showChannels(3);
    selectRows(2, 3);
    run(Cmd::EditCopy);
    // Empty lines are dropped; the title line and the two selected channels give three lines.
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("CH\tRx Frequency\t"));
    // Each row starts with its channel number, then the column texts in grid order.
    EXPECT_EQ(lines[1], "2\t145.02500\t145.02500\tNone\tNone\tC2\tHigh\tWide\tYes\tOff");
}

TEST_F(ListToolsTest, ImportIsOneStepAndABadFileImportsNothing)
{
    showChannels(2);
    QTemporaryDir dir;
    const QString good = dir.filePath("good.csv");
    const QString bad = dir.filePath("bad.csv");
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The good file sets channel 3 to 147.0; the bad one's 147.0021 is refused.
        f.write("Location,Name,Frequency\n3,NEW,147.0\n");
        QFile b(bad);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("Location,Name,Frequency\n3,NEW,147.0021\n");
    }
    const RadioImage before = encoded();
    QString chosen = bad;
    // The chooser returns whatever chosen holds, so each command uses the path set just before it.
    view->listTools()->setFileChooser([&](bool) { return chosen; });
    run(Cmd::ImportChannels);
    ASSERT_EQ(told.size(), 1);
    // The message names the file line and column, and none of the file's rows are imported.
    EXPECT_TRUE(told[0].contains("Line 2, column Frequency")) << told[0].toStdString();
    EXPECT_EQ(encoded(), before);

    chosen = good;
    run(Cmd::ImportChannels);
    EXPECT_EQ(cell(3, Name), "NEW");
    // Channel 1 is empty after the import: importing replaces the whole list, not only the
    // channels named in the file.
    EXPECT_EQ(cell(1, Rx), "");
    run(Cmd::EditUndo);
    EXPECT_EQ(encoded(), before);

    chosen = dir.filePath("out.csv");
    run(Cmd::ExportChannels);
    QFile out(chosen);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // Export writes exactly what channelcsv::exportChannels gives for the image, here the one from
    // before the undone import.
    EXPECT_EQ(out.readAll(), channelcsv::exportChannels(before));
}

TEST_F(ListToolsTest, ShiftArrowsInAnEditorExtendTheRowSelection)
{
    showChannels(5);
    QWidget* editor = openCell(2, Name);
    // Shift+Down in an open editor moves it one row down and extends the row selection from
    // channel 2; the second key goes to the editor now open.
    QTest::keyClick(editor, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view->cellEditors()->openEditor(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view->listTools()->selectedChannels(), std::vector<int>({2, 3, 4}));
    QMenu* menu = view->listTools()->makeContextMenu(view.get());
    // The menu holds at least 12 actions; the caller owns it and deletes it.
    EXPECT_GE(menu->actions().size(), 12);
    delete menu;
}

TEST_F(ListToolsTest, EditKeysGoToTheEditorForOneCellAndToTheRowsForASelection)
{
    showChannels(3);
    QWidget* editor = openCell(2, Name);
    // An accepted ShortcutOverride keeps Ctrl+C in the editor instead of running the window's
    // command.
    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    copy.ignore();
    QApplication::sendEvent(editor, &copy);
    EXPECT_TRUE(copy.isAccepted()) << "the name editor copies its selected text";

    selectRows(2, 3);
    QKeyEvent rowsCopy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(view->cellEditors()->openEditor(), &rowsCopy);
    // With several rows selected the editor leaves Ctrl+C to the window, so the rows are copied.
    EXPECT_FALSE(rowsCopy.isAccepted()) << "the window's Copy runs for the rows";

    QKeyEvent undo(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(view->cellEditors()->openEditor(), &undo);
    // Ctrl+Z goes to the document when the editor holds no typed change.
    EXPECT_FALSE(undo.isAccepted()) << "nothing typed: the document's undo runs";
}

TEST_F(ListToolsTest, ClickingRowNumbersSelectsRowsAndAColumnTitleTheColumn)
{
    showChannels(5);
    QHeaderView* rows = view->grid()->verticalHeader();
    const auto rowPoint = [&](int channel) {
        // Header sections are zero-based, so channel n is section n - 1; the point is the middle
        // of its section.
        return QPoint(rows->width() / 2, rows->sectionViewportPosition(channel - 1) + rows->sectionSize(channel - 1) / 2);
    };
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rowPoint(2));
    // The shift-click extends from the clicked row, selecting 2 through 4.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(4));
    EXPECT_EQ(view->listTools()->selectedChannels(), std::vector<int>({2, 3, 4}));

    QHeaderView* columns = view->grid()->horizontalHeader();
    // Header sections skip the fixed column, so Name is section Name - 1.
    const int name = Name - 1;
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {},
                      QPoint(columns->sectionViewportPosition(name) + columns->sectionSize(name) / 2, columns->height() / 2));
    // A column title click selects that column in every channel row, all layout::ChannelCount of
    // them.
    EXPECT_EQ(view->listTools()->selectedChannels().size(), std::size_t(layout::ChannelCount));
}
