/*
 * Lists, in display order, the channel list commands that the menus are built from, with an
 * optional shortcut for each.
 */
#include "view/ChannelListCommands.h"

#include "app/CommandIds.h"

#include <QtGlobal>

namespace channellist {

const std::vector<Command>& editCommands()
{
    // QT_TRANSLATE_NOOP only marks the texts for translation. makeContextMenu translates them when
    // it uses them, in the "CMainFrame" context. Entries with id 0 and null texts are separators.
    static const std::vector<Command> commands{
        {Cmd::EditUndo, QT_TRANSLATE_NOOP("CMainFrame", "&Undo"), "Ctrl+Z"},
        {Cmd::EditRedo, QT_TRANSLATE_NOOP("CMainFrame", "&Redo"), "Ctrl+Y"},
        {0, nullptr, nullptr},
        {Cmd::EditCut, QT_TRANSLATE_NOOP("CMainFrame", "Cu&t"), "Ctrl+X"},
        {Cmd::EditCopy, QT_TRANSLATE_NOOP("CMainFrame", "&Copy"), "Ctrl+C"},
        {Cmd::EditPaste, QT_TRANSLATE_NOOP("CMainFrame", "&Paste"), "Ctrl+V"},
        {Cmd::EditClear, QT_TRANSLATE_NOOP("CMainFrame", "&Delete Channels"), nullptr},
        {0, nullptr, nullptr},
        {Cmd::InsertRow, QT_TRANSLATE_NOOP("CMainFrame", "&Insert Empty Row"), nullptr},
        {Cmd::RemoveRow, QT_TRANSLATE_NOOP("CMainFrame", "R&emove Row"), nullptr},
        {Cmd::MoveRowUp, QT_TRANSLATE_NOOP("CMainFrame", "Move &Up"), "Ctrl+Up"},
        {Cmd::MoveRowDown, QT_TRANSLATE_NOOP("CMainFrame", "Move Do&wn"), "Ctrl+Down"},
        {Cmd::SortByFrequency, QT_TRANSLATE_NOOP("CMainFrame", "Sort by Rx &Frequency"), nullptr},
        {Cmd::SortByName, QT_TRANSLATE_NOOP("CMainFrame", "Sort by &Name"), nullptr},
    };
    return commands;
}

} // namespace channellist
