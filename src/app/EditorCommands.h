// Commands of the menu editor reached from the menu bar.
#pragma once

namespace kestrel {

struct App;

void RunGridEditor(App& app);
void ReplaceData(App& app);
void ReplaceFlags(App& app);
void ReplaceSecurity(App& app);

}  // namespace kestrel
