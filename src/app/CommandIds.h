#pragma once

#include <QString>

// Command identifiers of the menus, toolbar and accelerators. They are also
// the help context ids of the menu commands.
namespace Cmd {
enum : int {
    ControlBar = 32772,
    Read = 32773,
    Write = 32774,
    ComSetup = 32777,
    ChannelInformation = 32787,
    OptionalFeatures = 32788,
    Dtmf = 32789,
    Msk = 32790,
    TwoTone = 32791,
    HelpTopics = 32793,
    Language = 32799,
    KeyAssignment = 32800,
    ParamAdjust = 32801,
    SoftwareInfo = 32802,
    SqlTuning = 32803,
    Stun = 32804,
    // Our own File commands: the backups of reads and comparing images.
    FileOpenBackup = 32850,
    FileCompare = 32851,

    FileNew = 57600,
    FileOpen = 57601,
    FileClose = 57602,
    FileSave = 57603,
    FileSaveAs = 57604,
    FilePrintSetup = 57606,
    FilePrint = 57607,
    FilePrintPreview = 57609,
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    EditUndo = 57643,
    EditRedo = 57644,
    EditClear = 57632,
    AppAbout = 57664,
    AppExit = 57665,
    Help = 57670,
    NextPane = 57680,
    PrevPane = 57681,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,

    // Channel list tools.
    InsertRow = 32950,
    RemoveRow = 32951,
    MoveRowUp = 32952,
    MoveRowDown = 32953,
    SortByFrequency = 32954,
    SortByName = 32955,
    ImportChannels = 32956,
    ExportChannels = 32957,
};
}

// Anything that takes part in command routing (view, document, frame,
// application). The frame offers a command to the active view first, then
// to its document, then to itself, then to the application.
class CCommandTarget {
public:
    virtual ~CCommandTarget() = default;
    // Returns true when the command was handled.
    virtual bool onCommand(int id) = 0;
    // Returns true when the command is known here; *enabled tells whether it
    // can run now.
    virtual bool commandState(int id, bool* enabled) const { return false; }
    // A menu text that depends on the state ("Undo Paste 5 channels"); empty
    // keeps the item's own text.
    virtual QString commandText(int id) const { return {}; }
};
