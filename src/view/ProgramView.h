#pragma once

#include "app/CommandIds.h"
#include "app/ProgramState.h"
#include "codeplug/ChannelTable.h"
#include "view/CellEditorHost.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CChannelListTools;
class CMSFlexGrid;
class CProgramDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class RadioTypeStore;
struct RxValidation;

// The form view of a document: the channel grid, the working copy of the
// channel table, and the squelch-write switch with its label (hidden until
// service mode).
class CProgramView : public QWidget, public CCommandTarget {
    Q_OBJECT
public:
    // Control ids. The grid and the squelch controls use them as help ids
    // too; the cell editors have help ids of their own (below), since the
    // same numbers name controls of other dialogs.
    enum ControlId : int {
        GridId = 1022,
        NameEditId = 1126,
        FrequencyEditId = 1127,
        BandwidthListId = 1128,
        PowerListId = 1129,
        BusyLockListId = 1130,
        ToneListId = 1132,
        ScanAddListId = 1134,
        SquelchLabelId = 1149,
        SquelchSwitchId = 1150,
    };
    // Help topics of the cell editors, one per column.
    enum HelpId : int {
        NameHelp = 2126,
        RxFrequencyHelp = 2127,
        TxFrequencyHelp = 2128,
        PowerHelp = 2129,
        BandwidthHelp = 2130,
        BusyLockHelp = 2131,
        DecodeToneHelp = 2132,
        EncodeToneHelp = 2133,
        ScanAddHelp = 2134,
    };

    explicit CProgramView(CProgramDoc* document, QWidget* parent = nullptr);
    ~CProgramView() override;

    CProgramDoc* document() const { return document_; }

    // Image -> grid (also sets the band limits) and grid -> image. Encode
    // commits a pending cell edit first.
    void decode();
    void encode();
    // Writes a pending cell edit into the grid (before a transfer).
    void commitEdit();

    // The band limits of this document, as its last decode found them. The
    // grid checks and encodes its channels against these, so a document is
    // never re-encoded with the limits of another one (which would drop its
    // channels outside those bands).
    const BandLimits& bandLimits() const { return limits_; }
    // Makes this document's limits the program's current ones (when its
    // window becomes the active one).
    void makeCurrent();

    // Program > Read, Program > Write and Setup > Com Setup.
    bool onCommand(int id) override;
    bool commandState(int id, bool* enabled) const override;
    QString commandText(int id) const override;

    // Help context of the control that has the focus; 0 when the focus is
    // not in this view.
    int helpContextId() const;
    // The help id of a cell editor (by its control id) in a column; 0 for
    // other controls.
    static int editorHelpId(int controlId, int col);

    // Shows the squelch-write switch and its label for the rest of the run.
    void enterServiceMode();

    // Seams: how validation messages are shown (a modal box by default) and
    // where the radio type is kept (the per-user store by default).
    using MessagePresenter = std::function<void(const RxValidation&)>;
    void setMessagePresenter(MessagePresenter presenter);
    void setRadioTypeStore(std::unique_ptr<RadioTypeStore> store);

    CMSFlexGrid* grid() const { return grid_; }
    CCellEditorHost* cellEditors() const { return editors_; }
    QCheckBox* squelchSwitch() const { return squelchSwitch_; }
    QLabel* squelchLabel() const { return squelchLabel_; }

    // The texts of channel row n (1 .. 129) as the grid shows them.
    ChannelTexts rowTexts(int row) const;
    // All 129 rows as the grid shows them.
    std::vector<ChannelTexts> gridRows() const;
    // Makes `rows` the channel table as one undoable step called `name`
    // (nothing happens when they change nothing).
    void applyRows(const QString& name, const std::vector<ChannelTexts>& rows);

    CChannelListTools* listTools() const { return listTools_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildGrid();
    void buildEditors();
    void buildSquelchControls();
    void fitColumnsAndRows();
    int neededColumnWidth(int col) const;
    QLineEdit* makeEdit(int id, int maxLength);
    QComboBox* makeList(int id, const QStringList& items);
    void setRowTexts(int row, const ChannelTexts& texts);
    CCellEditorHost::Outcome commitCell(int row, int col, const QString& text, CCellEditorHost::Trigger trigger);
    void showValidationMessage(const RxValidation& validation);
    void onSquelchSwitch(bool checked);
    void updateCaption();
    void showRows(const std::vector<ChannelTexts>& rows);
    void onImageRestored(const QObject* origin);
    RadioImage encodedImage(const std::vector<ChannelTexts>& rows) const;

    CProgramDoc* document_;
    CMSFlexGrid* grid_ = nullptr;
    CCellEditorHost* editors_ = nullptr;
    CChannelListTools* listTools_ = nullptr;
    QLineEdit* frequencyEdit_ = nullptr;
    QComboBox* toneList_ = nullptr;
    QCheckBox* squelchSwitch_ = nullptr;
    QLabel* squelchLabel_ = nullptr;
    MessagePresenter messagePresenter_;
    std::unique_ptr<RadioTypeStore> typeStore_;
    bool decoded_ = false;
    BandLimits limits_;
};
