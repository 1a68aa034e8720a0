// Commands of the Text and Prompt menus.
#pragma once

namespace kestrel {

struct App;

void RunRelatedAnsiEditor(App& app);
void RunRelatedAsciiEditor(App& app);
void RunAsciiEditor(App& app);

}  // namespace kestrel
