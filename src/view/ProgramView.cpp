/*
 * Shows a document's channel table as a grid with editors laid over its cells and a squelch switch
 * above it, and keeps grid and image in step. The image is decoded into grid texts on first show
 * or when the document replaces it, and encoded back from the grid when the document is about to
 * store. Each committed cell becomes one undo step through editImage with this view as origin, so
 * the following imageRestored is ignored here. Commands go to the channel list tools first, then
 * to reading, writing and port setup.
 */
#include "view/ProgramView.h"

#include "link/PortSettingCommand.h"
#include "link/TransferController.h"

#include "app/ProgramState.h"
#include "codeplug/ChannelFlags.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ProgramDoc.h"
#include "codeplug/ToneCodec.h"
#include "view/ChannelColumns.h"
#include "view/ChannelCommit.h"
#include "view/ChannelListTools.h"
#include "view/ChannelNameValidator.h"
#include "view/ChannelTableLoad.h"
#include "view/FrequencyKeys.h"
#include "view/MSFlexGrid.h"
#include "view/RadioTypeStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Property holding each control's id; helpContextId walks up from the focus widget reading it.
const char* const ControlIdProperty = "controlId";

// Nine characters hold a frequency such as 000.00000.
constexpr int FrequencyTextLimit = 9;
constexpr int NameTextLimit = 8; // characters; the validator holds the name to 8 bytes
constexpr int ToneListVisibleItems = 16;

// The system's fixed-width font at the size of the grid's own font, with a
// Chinese font behind it for the characters it lacks, so Latin and Chinese
// names line up as one font.
QFont channelNameFont(const QFont& base)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    // The Chinese fallback is the first fixed-pitch Simplified Chinese family, else the first such
    // family, else none.
    const auto fixed = std::find_if(chinese.begin(), chinese.end(),
                                    [](const QString& family) { return QFontDatabase::isFixedPitch(family); });
    QStringList families{font.family()};
    if (fixed != chinese.end())
        families << *fixed;
    else if (!chinese.isEmpty())
        families << chinese.first();
    font.setFamilies(families);
    font.setStyleHint(QFont::TypeWriter);
    // A font set in pixels reports a point size of -1, so its pixel size is copied instead.
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF());
    else
        font.setPixelSize(base.pixelSize());
    return font;
}

QString squelchSwitchText(bool on)
{
    // The same in both languages.
    return on ? QString::fromUtf8("静噪写入允许") : QString::fromUtf8("静噪写入禁止");
}

QColor squelchSwitchColour(bool on)
{
    // Green for a checked switch, red for an unchecked one, painted as the label's background.
    return on ? QColor(0, 255, 0) : QColor(255, 0, 0);
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

CProgramView::CProgramView(CProgramDoc* document, QWidget* parent)
    : QWidget(parent)
    , document_(document)
    , typeStore_(std::make_unique<UserRadioTypeStore>(programState().appName))
{
    PortSettingCommand::restorePort();
    // The view's own id is 0, so the help lookup ends here when no child gives one.
    setProperty(ControlIdProperty, 0);
    buildGrid();
    buildEditors();
    buildSquelchControls();
    // The tools are created once the grid and editors exist; each context menu request builds a
    // new menu, deleted when it closes.
    listTools_ = new CChannelListTools(this);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = listTools_->makeContextMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(grid_->viewport()->mapToGlobal(pos));
    });

    auto* top = new QHBoxLayout;
    top->addWidget(squelchSwitch_);
    top->addWidget(squelchLabel_);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);

    // Fitting comes after buildEditors because the row height depends on the editors' size hints.
    fitColumnsAndRows();
    updateCaption();
    // The icon is loaded only from a known program directory where the file exists.
    const QString iconPath = programState().programDir + QStringLiteral("title.ico");
    if (!programState().programDir.isEmpty() && QFile::exists(iconPath))
        setWindowIcon(QIcon(iconPath));

    // Direct connections make encoding and committing finish inside the document's signal, before
    // it goes on.
    connect(document_, &CProgramDoc::aboutToStore, this, &CProgramView::encode, Qt::DirectConnection);
    connect(document_, &CProgramDoc::imageReplaced, this, &CProgramView::decode);
    connect(document_, &CProgramDoc::modifiedChanged, this, &CProgramView::updateCaption);
    connect(document_, &CProgramDoc::filePathChanged, this, &CProgramView::updateCaption);
    // onImageRestored skips steps whose origin is this view.
    connect(document_, &CProgramDoc::imageRestored, this, &CProgramView::onImageRestored);
    connect(document_, &CProgramDoc::commitRequested, this, &CProgramView::commitEdit, Qt::DirectConnection);
}

CProgramView::~CProgramView() = default;

void CProgramView::buildGrid()
{
    const bool chinese = programState().chinese;
    grid_ = new CMSFlexGrid(this);
    grid_->setProperty(ControlIdProperty, int(GridId));
    // Counts are set before the fixed settings, which keep the totals and turn the first row and
    // column into headers.
    grid_->setCols(channelgrid::ColumnCount);
    grid_->setRows(channelgrid::RowCount);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    grid_->setWheelPaging(true);
    for (int col = 0; col < channelgrid::ColumnCount; ++col) {
        grid_->setColAlignment(col, Qt::AlignCenter);
        grid_->setTextMatrix(0, col, channelgrid::columnTitle(col, chinese));
    }
    for (int row = channelgrid::FirstChannelRow; row <= channelgrid::LastChannelRow; ++row)
        grid_->setTextMatrix(row, 0, channelgrid::rowTitle(row));
    // Name cells get the mixed fixed-width font; the name editor copies it from row 1 later.
    grid_->setColFont(channelgrid::Name, channelNameFont(grid_->font()));
    // Rows and columns are selected with the mouse (also on their titles)
    // and with Shift+arrows, for the channel list commands.
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->verticalHeader()->setSectionsClickable(true);
}

QLineEdit* CProgramView::makeEdit(int id, int maxLength)
{
    // Editors are children of the viewport so that cellRect coordinates place them.
    auto* edit = new QLineEdit(grid_->viewport());
    edit->setProperty(ControlIdProperty, id);
    edit->setMaxLength(maxLength);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFrame(false);
    return edit;
}

QComboBox* CProgramView::makeList(int id, const QStringList& items)
{
    auto* list = new QComboBox(grid_->viewport());
    list->setProperty(ControlIdProperty, id);
    list->addItems(items);
    return list;
}

void CProgramView::buildEditors()
{
    using namespace channelgrid;
    const bool chinese = programState().chinese;
    editors_ = new CCellEditorHost(grid_);

    frequencyEdit_ = makeEdit(FrequencyEditId, FrequencyTextLimit);
    // One frequency editor serves both Rx and Tx; swallowFrequencyKey drops every key it does not
    // take.
    editors_->addEditor({Rx, Tx}, frequencyEdit_, swallowFrequencyKey);

    toneList_ = makeList(ToneListId, toneTable(chinese));
    toneList_->setMaxVisibleItems(ToneListVisibleItems);
    // The tone list is shared by the decode and encode columns.
    editors_->addEditor({DecodeTone, EncodeTone}, toneList_);

    QLineEdit* nameEdit = makeEdit(NameEditId, NameTextLimit);
    // The editor uses the name cells' font, so text does not shift when it opens.
    nameEdit->setFont(grid_->cellFont(1, Name));
    nameEdit->setValidator(new ChannelNameValidator(nameEdit));
    editors_->addEditor({Name}, nameEdit);

    editors_->addEditor({Power}, makeList(PowerListId, powerChoices(chinese)));
    editors_->addEditor({Bandwidth}, makeList(BandwidthListId, bandwidthChoices(chinese)));
    editors_->addEditor({ScanAdd}, makeList(ScanAddListId, scanAddChoices(chinese)));
    editors_->addEditor({BusyLock}, makeList(BusyLockListId, busyLockChoices(chinese)));

    // Each editor commit comes back through commitCell with the cell, the text and what triggered
    // it.
    editors_->setCommitHandler([this](int row, int col, const QString& text, CCellEditorHost::Trigger trigger) {
        return commitCell(row, col, text, trigger);
    });
}

void CProgramView::buildSquelchControls()
{
    squelchSwitch_ = new QCheckBox(this);
    squelchSwitch_->setProperty(ControlIdProperty, int(SquelchSwitchId));
    squelchLabel_ = new QLabel(this);
    squelchLabel_->setProperty(ControlIdProperty, int(SquelchLabelId));
    squelchLabel_->setAlignment(Qt::AlignCenter);
    squelchLabel_->setAutoFillBackground(true);
    squelchLabel_->setMargin(2);
    // The label is as wide as the wider of its two texts plus 24 pixels, so toggling never resizes
    // it.
    const int labelWidth = std::max(squelchLabel_->fontMetrics().horizontalAdvance(squelchSwitchText(true)),
                                    squelchLabel_->fontMetrics().horizontalAdvance(squelchSwitchText(false)));
    squelchLabel_->setFixedWidth(labelWidth + 24);

    // Hidden until service mode, but their place is kept so the grid does
    // not jump when they appear.
    for (QWidget* control : {static_cast<QWidget*>(squelchSwitch_), static_cast<QWidget*>(squelchLabel_)}) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
        control->setVisible(programState().serviceMode);
    }
    squelchSwitch_->setChecked(programState().squelchWrite != 0);
    // Called directly because setChecked emits toggled only on a change, and an unchecked start
    // would leave the label empty.
    onSquelchSwitch(squelchSwitch_->isChecked());
    connect(squelchSwitch_, &QCheckBox::toggled, this, &CProgramView::onSquelchSwitch);
}

// Width a column needs so that its title and its widest value are not cut.
int CProgramView::neededColumnWidth(int col) const
{
    const QFontMetrics titles(grid_->horizontalHeader()->font());
    // Each column is at least as wide as its title and as the text 128 in the title font.
    int needed = std::max(titles.horizontalAdvance(grid_->textMatrix(0, col)), titles.horizontalAdvance(QStringLiteral("128")));
    if (col == channelgrid::Rx || col == channelgrid::Tx)
        needed = std::max(needed, grid_->fontMetrics().horizontalAdvance(QStringLiteral("000.00000")));
    if (col == channelgrid::Name)
        needed = std::max(needed, QFontMetrics(grid_->cellFont(1, col)).horizontalAdvance(QStringLiteral("MMMMMMMM")));
    return needed + 16;
}

// Rows tall enough for the list editors; columns in their relative widths,
// never so narrow that a title or the widest value is cut (the grid then
// scrolls sideways).
void CProgramView::fitColumnsAndRows()
{
    // Rows are as tall as the font plus 8 pixels or the tallest editor from the Rx column on,
    // whichever is more.
    int rowHeight = grid_->fontMetrics().height() + 8;
    for (int col = channelgrid::Rx; col < channelgrid::ColumnCount; ++col)
        rowHeight = std::max(rowHeight, editors_->editorForCol(col)->sizeHint().height());
    grid_->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);

    double unit = 0;
    double totalWeight = 0;
    QList<double> weights;
    for (int col = 0; col < channelgrid::ColumnCount; ++col) {
        const double weight = channelgrid::relativeWidth(col);
        weights.append(weight);
        // unit is the pixels per weight that satisfies every column: with weights 1 and 2 and
        // needs 60 and 100 it is max(60, 50) = 60, giving a content width of 180.
        unit = std::max(unit, neededColumnWidth(col) / weight);
        totalWeight += weight;
    }
    const int contentWidth = static_cast<int>(unit * totalWeight);
    grid_->setRelativeColWidths(weights, contentWidth);
    // The grid may shrink to half the content width and then scrolls sideways.
    grid_->setMinimumWidth(contentWidth / 2);
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() + 8 * rowHeight);
}

// "radio.dat*": the document's file name, and a marker while it has
// unsaved changes.
void CProgramView::updateCaption()
{
    // [*] marks where Qt shows the modified marker when windowModified is set.
    const QString caption = document_->displayName() + QStringLiteral("[*]");
    const bool modified = document_->isModified();
    // The title goes on the view and, when it sits in an MDI sub window, on that frame too; other
    // parents are left alone.
    for (QWidget* window : {static_cast<QWidget*>(this), parentWidget()}) {
        if (!window || (window != this && !qobject_cast<QMdiSubWindow*>(window)))
            continue;
        window->setWindowTitle(caption);
        window->setWindowModified(modified);
    }
}

void CProgramView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Decoding waits for the first show; later shows keep the grid as it is.
    if (!decoded_)
        decode();
    // The switch follows state changed while the view was hidden; a change runs onSquelchSwitch
    // through toggled.
    squelchSwitch_->setChecked(programState().squelchWrite != 0);
    updateCaption();
}

ChannelTexts CProgramView::rowTexts(int row) const
{
    ChannelTexts texts;
    // The title column is not part of a row's texts.
    for (int col = channelgrid::Rx; col < channelgrid::ColumnCount; ++col)
        channelgrid::textOf(texts, col) = grid_->textMatrix(row, col);
    return texts;
}

void CProgramView::setRowTexts(int row, const ChannelTexts& texts)
{
    for (int col = channelgrid::Rx; col < channelgrid::ColumnCount; ++col)
        grid_->setTextMatrix(row, col, channelgrid::textOf(texts, col));
}

std::vector<ChannelTexts> CProgramView::gridRows() const
{
    std::vector<ChannelTexts> rows;
    rows.reserve(channelgrid::LastChannelRow);
    for (int row = channelgrid::FirstChannelRow; row <= channelgrid::LastChannelRow; ++row)
        rows.push_back(rowTexts(row));
    return rows;
}

void CProgramView::decode()
{
    // loadChannelTable completes a new document and writes the band limits into the program state;
    // the view keeps its own copy in limits_.
    const std::vector<ChannelTexts> rows = loadChannelTable(document_->image(), programState(), *typeStore_);
    limits_ = programState().bandLimits;
    showRows(rows);
}

// An undo or redo, or a step of another part of the program: the image is
// shown as it is (a new document is not completed again).
void CProgramView::onImageRestored(const QObject* origin)
{
    // This view's own commits already show in the grid.
    if (origin == this)
        return;
    // Decoded without loadChannelTable, so the radio type store is not touched and the image is
    // not prepared again.
    DecodedChannelTable table = decodeChannelTable(document_->image(), programState().chinese);
    limits_ = table.limits;
    programState().bandLimits = limits_;
    showRows(table.rows);
}

void CProgramView::showRows(const std::vector<ChannelTexts>& rows)
{
    // An open editor holds text of the old image: drop it, reopen it on the
    // new contents.
    const bool wasOpen = editors_->isOpen();
    // Focus is remembered so the editor can reopen with or without it.
    const bool hadFocus = wasOpen && editors_->openEditor()->hasFocus();
    editors_->close();

    for (int row = channelgrid::FirstChannelRow; row <= channelgrid::LastChannelRow; ++row)
        setRowTexts(row, rows.at(static_cast<std::size_t>(row - 1)));
    decoded_ = true;

    // Only with a current cell is the grid scrolled to it and an open editor reopened.
    if (grid_->row() > 0) {
        grid_->scrollToCell(grid_->row(), grid_->col());
        if (wasOpen)
            editors_->openCurrent(hadFocus);
    }
}

void CProgramView::encode()
{
    if (!decoded_)
        decode(); // never write an unfilled grid over the image
    // A pending editor text is committed into the grid before the rows are read.
    commitEdit();
    const std::vector<ChannelTexts> rows = gridRows();
    encodeChannelTable(document_->image(), rows, limits_);
}

RadioImage CProgramView::encodedImage(const std::vector<ChannelTexts>& rows) const
{
    // A copy of the image is encoded, so the document changes only through editImage.
    RadioImage image = document_->image();
    encodeChannelTable(image, rows, limits_);
    return image;
}

void CProgramView::applyRows(const QString& name, const std::vector<ChannelTexts>& rows)
{
    // A pending edit becomes its own step first; decoding an unshown view sets limits_, which
    // encodedImage needs.
    commitEdit();
    if (!decoded_)
        decode();
    document_->editImage(name, encodedImage(rows));
}

void CProgramView::makeCurrent()
{
    // An undecoded view has no limits of its own, so the program's are kept.
    if (decoded_)
        programState().bandLimits = limits_;
}

void CProgramView::commitEdit()
{
    editors_->commit(CCellEditorHost::Trigger::Explicit);
}

CCellEditorHost::Outcome CProgramView::commitCell(int row, int col, const QString& text, CCellEditorHost::Trigger trigger)
{
    const ChannelTexts before = rowTexts(row);
    // The Enter key has its own rule; every other trigger, Explicit included, is treated as
    // leaving the cell.
    const CommitTrigger rule = trigger == CCellEditorHost::Trigger::EnterKey ? CommitTrigger::EnterKey : CommitTrigger::LeaveCell;
    const ChannelCellCommit result = commitChannelCell(before, col, text, rule, programState().chinese, limits_);
    // An unchanged row makes no undo step.
    if (result.row != before) {
        setRowTexts(row, result.row);
        // One undo step per committed cell; the grid shows it already.
        const QString name = programState().text("Edit channel %1", "编辑信道 %1").arg(channelgrid::rowTitle(row));
        // Passing this as origin makes onImageRestored skip the redraw.
        document_->editImage(name, encodedImage(gridRows()), this);
    }
    // A value that is not accepted is reported whether or not the row changed.
    if (!result.validation.accepted())
        showValidationMessage(result.validation);
    // The editor closes unless the commit rule keeps it open.
    return {!result.editorStaysOpen, QString()};
}

void CProgramView::setMessagePresenter(MessagePresenter presenter)
{
    messagePresenter_ = std::move(presenter);
}

void CProgramView::setRadioTypeStore(std::unique_ptr<RadioTypeStore> store)
{
    // A null store is ignored and the current one kept.
    if (store)
        typeStore_ = std::move(store);
}

void CProgramView::showValidationMessage(const RxValidation& validation)
{
    // A presenter, when set, replaces the modal box.
    if (messagePresenter_) {
        messagePresenter_(validation);
        return;
    }
    const bool chinese = programState().chinese;
    QMessageBox box(boxIcon(validation.icon()), RxValidation::title(chinese), validation.message(chinese), QMessageBox::Ok, this);
    box.exec();
}

bool CProgramView::onCommand(int id)
{
    if (listTools_->onCommand(id))
        return true;
    switch (id) {
    case Cmd::Read:
        commitEdit();
        TransferController::start(this, document_, false);
        return true;
    case Cmd::Write:
        // The controller has the document store its views (commit + encode)
        // when the session starts.
        commitEdit();
        TransferController::start(this, document_, true);
        return true;
    case Cmd::ComSetup:
        PortSettingCommand::run(this);
        return true;
    default:
        return false;
    }
}

QString CProgramView::commandText(int id) const
{
    return listTools_->commandText(id);
}

bool CProgramView::commandState(int id, bool* enabled) const
{
    if (listTools_->commandState(id, enabled))
        return true;
    // Read, Write and ComSetup are always enabled; any other id is not this view's.
    if (id != Cmd::Read && id != Cmd::Write && id != Cmd::ComSetup)
        return false;
    *enabled = true;
    return true;
}

int CProgramView::helpContextId() const
{
    const QWidget* focused = QApplication::focusWidget();
    // No help id when the focus is outside this view.
    if (!focused || (focused != this && !isAncestorOf(focused)))
        return 0;
    for (const QWidget* widget = focused; widget; widget = widget->parentWidget()) {
        const int id = widget->property(ControlIdProperty).toInt();
        // An editor's id maps to help for the column being edited, since shared editors serve two
        // columns.
        if (const int help = editorHelpId(id, editors_->editCol()))
            return help;
        // The first non-zero id, or the view's own 0, ends the walk.
        if (id != 0 || widget == this)
            return id;
    }
    return 0;
}

int CProgramView::editorHelpId(int controlId, int col)
{
    switch (controlId) {
    case FrequencyEditId: return col == channelgrid::Tx ? TxFrequencyHelp : RxFrequencyHelp;
    case ToneListId: return col == channelgrid::EncodeTone ? EncodeToneHelp : DecodeToneHelp;
    case NameEditId: return NameHelp;
    case PowerListId: return PowerHelp;
    case BandwidthListId: return BandwidthHelp;
    case BusyLockListId: return BusyLockHelp;
    case ScanAddListId: return ScanAddHelp;
    default: return 0;
    }
}

void CProgramView::enterServiceMode()
{
    // Service mode is set for the program; nothing here hides the controls again.
    programState().serviceMode = true;
    squelchSwitch_->show();
    squelchLabel_->show();
}

void CProgramView::onSquelchSwitch(bool checked)
{
    // A value from the settings file that already means the same stays as
    // it was (it is saved back unchanged).
    if ((programState().squelchWrite != 0) != checked)
        programState().squelchWrite = checked ? 1 : 0;
    squelchLabel_->setText(squelchSwitchText(checked));
    QPalette palette = squelchLabel_->palette();
    palette.setColor(QPalette::Window, squelchSwitchColour(checked));
    palette.setColor(QPalette::WindowText, Qt::black);
    squelchLabel_->setPalette(palette);
}
