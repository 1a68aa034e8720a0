// The commands that show menus and files as callers see them, run the
// external editors and print: thin handlers over the App.
#pragma once

#include <cstdint>

#include "app/CommandCode.h"
#include "menu/MenuRecord.h"

namespace kestrel {

struct App;

void ViewTextFileCommand(App& app);           // code 2
void RunRelatedAnsiEditorCommand(App& app);   // code 28
void RunRelatedAsciiEditorCommand(App& app);  // code 29
void RunAsciiEditorCommand(App& app);         // code 39
void SimulateTextCommand(App& app, CommandCode code);  // the text simulation, ANSI or ASCII
void SimulateBbsCommand(App& app, CommandCode code);   // the walk, ANSI or ASCII
void PrintMenuTableCommand(App& app);         // code 51
void PrintTextScreenCommand(App& app);        // code 52
void PrintRelatedTextsCommand(App& app);      // code 53
// F5 (ASCII editor) and F6 (ANSI editor) of the grid, on an entry.
void EditRelatedFileCommand(App& app, const MenuEntry& entry, uint8_t functionKey);

}  // namespace kestrel
