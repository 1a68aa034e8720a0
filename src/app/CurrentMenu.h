// The menu being edited, as the program loads, saves and clears it.
#pragma once

#include <string>
#include <string_view>

#include "dos/Errors.h"

namespace kestrel {

struct App;

// The path of a menu file: a bare name lives in the menu directory.
std::string MenuFilePath(const App& app, std::string_view name);
// Reads a menu file in as the open menu, keeping its names; 0 or the DOS
// error number with the open menu untouched. A menu read over one loaded
// from a rescue file leaves that file be: only a save of the rescued menu
// removes it.
dos::DosError ReadCurrentMenu(App& app, std::string_view name);
// Saves the menu under name: it is saved unless the write fails, which is
// shown with its error number and leaves the menu unsaved. When name is
// the menu's own file and another program changed it since it was read,
// the sysop is asked first; N leaves both as they are. The rescue file the
// menu came from goes once it is saved.
bool SaveMenuUnder(App& app, const std::string& name);
// The notice for a menu that came in while another Kestrel has it open.
void TellIfOpenElsewhere(App& app, bool openElsewhere);
// The new-menu values in the open menu and the grid.
void ClearCurrentMenu(App& app);

}  // namespace kestrel
