// Commands of the Text and Prompt menus.
#pragma once

namespace kestrel {

struct App;

void EditTextScreen(App& app);
void ImportTextFile(App& app);
void ImportColourFile(App& app);
void ExportTextFile(App& app);
void ExportColourFile(App& app);
void ClearText(App& app);
void RunRelatedAnsiEditor(App& app);
void RunRelatedAsciiEditor(App& app);
void RunAsciiEditor(App& app);
void EditPromptLine(App& app);
void EditPromptColours(App& app);

}  // namespace kestrel
