#pragma once

#include <vector>

// The channel list commands of the Edit menu and of the grid's context
// menu, in their order (id 0 is a separator). Texts are English source
// texts of the CMainFrame translation context.
namespace channellist {

struct Command {
    int id;
    const char* text;
    const char* keys; // portable key sequence text, or nullptr
};

const std::vector<Command>& editCommands();

} // namespace channellist
