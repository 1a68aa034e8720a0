// The menu being edited, as the program loads, saves and clears it.
#pragma once

#include <string>
#include <string_view>

namespace kestrel {

struct App;

// The path of a menu file: a bare name lives in the menu directory.
std::string MenuFilePath(const App& app, std::string_view name);
// Reads a menu file into the document and the text screen; 0 or the DOS
// error number with both untouched. A menu read over one loaded from a
// rescue file leaves that file be: only a save of the rescued menu
// removes it.
int ReadCurrentMenu(App& app, std::string_view name);
// Saves the menu under name: saved becomes true unless the write fails,
// which is shown with its error number and leaves the menu unsaved. The
// rescue file the menu came from goes once it is saved.
bool SaveMenuUnder(App& app, const std::string& name);
// The new-menu values in the document, the text screen and the grid.
void ClearCurrentMenu(App& app);

}  // namespace kestrel
