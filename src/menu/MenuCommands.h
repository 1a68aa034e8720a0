// The File menu's commands and the two building blocks others use: the
// save question before a menu is replaced, and loading a menu.
#pragma once

#include <string>

namespace kestrel {

struct App;

// True when the caller may go on and replace or leave the current menu;
// false when the question was answered with Esc or the save failed.
bool AskSaveMenu(App& app, std::string name, int x, int y);
// Loads a menu chosen in the file selector (empty name) or named by the
// caller; true when a menu was loaded.
bool LoadMenu(App& app, bool fromBar, const std::string& name);

void LoadCommand(App& app);
void ViewTextCommand(App& app);
void NewCommand(App& app);
void SaveCommand(App& app);
void WriteToCommand(App& app);
void DirectoryCommand(App& app);
void CopyMenuFileCommand(App& app);
void CopyTextFileCommand(App& app);
void RenameMenuFileCommand(App& app);
void RenameTextFileCommand(App& app);

}  // namespace kestrel
