#pragma once

#include <vector>

// The main window's menu bar. Without a document the bar shows only the
// items marked for both states (File New/Open/Print Setup/Exit, View
// Toolbar/Status Bar, Help About); with a document open it shows all.
namespace menulayout {

enum class Shown { Always, WithDocument };

struct Item {
    int id;             // 0 for a separator
    const char* text;   // English source text (context CMainFrame)
    const char* keys;   // portable key sequence text, or nullptr
    Shown shown;
};

struct Menu {
    const char* title;  // English source text (context CMainFrame)
    Shown shown;
    std::vector<Item> items;
};

const std::vector<Menu>& menus();

// Accelerators that have no menu item: the edit keys and pane switching.
struct Accelerator {
    int id;
    const char* keys;
};
const std::vector<Accelerator>& extraAccelerators();

} // namespace menulayout
