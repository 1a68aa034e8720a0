// The File menu's commands, and loading a menu, which the grid editor's
// menu links use too.
#pragma once

#include <string>

#include "app/SaveQuestion.h"

namespace kestrel {

struct App;

// Loads a menu chosen in the file selector (empty name) or named by the
// caller, after the save question; true when a menu was loaded. A menu that
// does not exist loads nothing; one that cannot be read is reported and the
// current menu stays.
bool LoadMenu(App& app, bool fromBar, const std::string& name);

void LoadCommand(App& app);
void NewCommand(App& app);
void SaveCommand(App& app);
void WriteToCommand(App& app);
void DirectoryCommand(App& app);
void CopyMenuFileCommand(App& app);
void CopyTextFileCommand(App& app);
void RenameMenuFileCommand(App& app);
void RenameTextFileCommand(App& app);

}  // namespace kestrel
