#include "text/TextCommands.h"

namespace kestrel {

// Not built yet: each command returns to the menu bar without a change.
void EditTextScreen(App&) {}
void ImportTextFile(App&) {}
void ImportColourFile(App&) {}
void ExportTextFile(App&) {}
void ExportColourFile(App&) {}
void ClearText(App&) {}
void RunRelatedAnsiEditor(App&) {}
void RunRelatedAsciiEditor(App&) {}
void RunAsciiEditor(App&) {}
void EditPromptLine(App&) {}
void EditPromptColours(App&) {}

}  // namespace kestrel
