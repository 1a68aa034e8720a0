// The Text and Prompt menus' commands as the menu bar starts them: each
// hands the program's state to the text screen's operations.
#pragma once

namespace kestrel {

struct App;

void TextEditCommand(App& app);
void ImportTextCommand(App& app);
void ImportColourCommand(App& app);
void ExportTextCommand(App& app);
void ExportColourCommand(App& app);
void ClearTextCommand(App& app);
void PromptLineCommand(App& app);
void PromptColoursCommand(App& app);

}  // namespace kestrel
