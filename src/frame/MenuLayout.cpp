/*
 * Describes the main window's menu bar and the accelerators that have no menu item, as data that
 * createMenus turns into actions. Each item holds a command id (0 for a separator), English text
 * marked for the CMainFrame context, an optional key sequence and whether it appears only while a
 * document is open. The Edit menu is prefixed with the channel list's commands. Both tables are
 * function-local statics built on the first call and returned by reference for the rest of the
 * run.
 */
#include "frame/MenuLayout.h"

#include "app/CommandIds.h"
#include "view/ChannelListCommands.h"

#include <QtGlobal>

namespace menulayout {
namespace {

// These one-letter aliases keep the table rows short.
constexpr Shown A = Shown::Always;
constexpr Shown D = Shown::WithDocument;

// A separator has id 0 and no text or keys; createMenus tests only the id.
Item separator(Shown shown) { return Item{0, nullptr, nullptr, shown}; }

// The channel list commands open the Edit menu, above the editors.
std::vector<Item> withListCommands(std::vector<Item> items)
{
    std::vector<Item> all;
    // Channel list commands keep their id, text and keys, but are always document-only, in the
    // order editCommands returns them.
    for (const channellist::Command& command : channellist::editCommands())
        all.push_back(Item{command.id, command.text, command.keys, D});
    // A separator splits the list commands from the editors that follow.
    all.push_back(separator(D));
    all.insert(all.end(), items.begin(), items.end());
    return all;
}

} // namespace

const std::vector<Menu>& menus()
{
    // A menu marked D hides its whole title while no document is open; inside a menu, each item's
    // own flag decides. Example: without a document, File shows New, Open, Open Backup, Print
    // Setup and Exit, with the two A separators. Language, Key Assignment, Param Adjust and Sql
    // Tuning are removed at startup as the frame decides.
    static const std::vector<Menu> bar{
        {QT_TRANSLATE_NOOP("CMainFrame", "&File"), A, {
            {Cmd::FileNew, QT_TRANSLATE_NOOP("CMainFrame", "&New"), "Ctrl+N", A},
            {Cmd::FileOpen, QT_TRANSLATE_NOOP("CMainFrame", "&Open..."), "Ctrl+O", A},
            {Cmd::FileOpenBackup, QT_TRANSLATE_NOOP("CMainFrame", "Open &Backup..."), nullptr, A},
            {Cmd::FileClose, QT_TRANSLATE_NOOP("CMainFrame", "&Close"), nullptr, D},
            {Cmd::FileSave, QT_TRANSLATE_NOOP("CMainFrame", "&Save"), "Ctrl+S", D},
            {Cmd::FileSaveAs, QT_TRANSLATE_NOOP("CMainFrame", "Save &As..."), nullptr, D},
            {Cmd::FileCompare, QT_TRANSLATE_NOOP("CMainFrame", "Compare &With..."), nullptr, D},
            separator(D),
            {Cmd::ImportChannels, QT_TRANSLATE_NOOP("CMainFrame", "&Import Channels..."), nullptr, D},
            {Cmd::ExportChannels, QT_TRANSLATE_NOOP("CMainFrame", "&Export Channels..."), nullptr, D},
            separator(A),
            {Cmd::FilePrint, QT_TRANSLATE_NOOP("CMainFrame", "&Print..."), "Ctrl+P", D},
            {Cmd::FilePrintPreview, QT_TRANSLATE_NOOP("CMainFrame", "Print Pre&view"), nullptr, D},
            {Cmd::FilePrintSetup, QT_TRANSLATE_NOOP("CMainFrame", "P&rint Setup..."), nullptr, A},
            separator(A),
            {Cmd::AppExit, QT_TRANSLATE_NOOP("CMainFrame", "E&xit"), nullptr, A},
        }},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Edit"), D, withListCommands({
            {Cmd::ChannelInformation, QT_TRANSLATE_NOOP("CMainFrame", "Channel Information"), nullptr, D},
            separator(D),
            {Cmd::OptionalFeatures, QT_TRANSLATE_NOOP("CMainFrame", "Optional Features"), nullptr, D},
            separator(D),
            {Cmd::Dtmf, QT_TRANSLATE_NOOP("CMainFrame", "DTMF"), nullptr, D},
            {Cmd::KeyAssignment, QT_TRANSLATE_NOOP("CMainFrame", "Key Assignment"), nullptr, D},
            {Cmd::ParamAdjust, QT_TRANSLATE_NOOP("CMainFrame", "Param Adjust"), nullptr, D},
            {Cmd::SoftwareInfo, QT_TRANSLATE_NOOP("CMainFrame", "Software Info"), nullptr, D},
            {Cmd::SqlTuning, QT_TRANSLATE_NOOP("CMainFrame", "Sql Tuning"), nullptr, D},
            {Cmd::Stun, QT_TRANSLATE_NOOP("CMainFrame", "Stun"), nullptr, D},
            // Our own additions, so that every editor can be reached.
            {Cmd::Msk, QT_TRANSLATE_NOOP("CMainFrame", "MSK"), nullptr, D},
            {Cmd::TwoTone, QT_TRANSLATE_NOOP("CMainFrame", "2-Tone"), nullptr, D},
        })},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Program"), D, {
            {Cmd::Read, QT_TRANSLATE_NOOP("CMainFrame", "&Read"), "Ctrl+R", D},
            {Cmd::Write, QT_TRANSLATE_NOOP("CMainFrame", "&Write"), "Ctrl+W", D},
        }},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Setup"), D, {
            {Cmd::ComSetup, QT_TRANSLATE_NOOP("CMainFrame", "Com Setup"), nullptr, D},
            {Cmd::Language, QT_TRANSLATE_NOOP("CMainFrame", "Language"), nullptr, D},
        }},
        {QT_TRANSLATE_NOOP("CMainFrame", "&View"), A, {
            {Cmd::ViewToolbar, QT_TRANSLATE_NOOP("CMainFrame", "&Toolbar"), nullptr, A},
            {Cmd::ViewStatusBar, QT_TRANSLATE_NOOP("CMainFrame", "&Status Bar"), nullptr, A},
            separator(D),
            {Cmd::ControlBar, QT_TRANSLATE_NOOP("CMainFrame", "Control Bar"), "Ctrl+B", D},
        }},
        {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), A, {
            {Cmd::HelpTopics, QT_TRANSLATE_NOOP("CMainFrame", "&Help Topics"), nullptr, D},
            separator(D),
            {Cmd::AppAbout, QT_TRANSLATE_NOOP("CMainFrame", "&About ..."), nullptr, A},
        }},
    };
    // Every call returns the same vector, so pointers into it stay valid.
    return bar;
}

const std::vector<Accelerator>& extraAccelerators()
{
    // Each entry gets its own action on the main window, which gives a command a second key
    // sequence beside its menu item's. Keys use QKeySequence's portable text form.
    static const std::vector<Accelerator> keys{
        // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z and Ctrl+Y are on the Edit menu's items.
        {Cmd::EditCopy, "Ctrl+Ins"},
        {Cmd::EditPaste, "Shift+Ins"},
        {Cmd::EditCut, "Shift+Del"},
        {Cmd::EditUndo, "Alt+Backspace"},
        {Cmd::EditRedo, "Ctrl+Shift+Z"},
        {Cmd::Help, "F1"},
        {Cmd::NextPane, "F6"}, {Cmd::PrevPane, "Shift+F6"},
    };
    return keys;
}

} // namespace menulayout
