#pragma once

#include "app/ProgramState.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/RadioImage.h"

#include <vector>

class RadioTypeStore;

// Everything the channel grid does with the image before showing it: a new
// document is completed (radio type from the store, default band limits,
// software information), any other document has its radio type mirrored
// into the store; then the band limits become the program's and the 129
// rows are decoded in the current language. *limitsFromSection (when given)
// tells whether the image's limit bytes were invalid and its section's
// limits stand in for them.
std::vector<ChannelTexts> loadChannelTable(RadioImage& image, ProgramState& state, RadioTypeStore& types,
                                           bool* limitsFromSection = nullptr);
