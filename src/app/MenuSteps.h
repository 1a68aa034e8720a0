// The commands of the menu bar that change the menu, each one step of its
// history; and the history started afresh when another menu comes in.
#pragma once

#include <functional>

namespace kestrel {

struct App;

// Runs change as one step that Alt-U takes back.
void AsOneStep(App& app, const std::function<void()>& change);
// Another menu is loaded or made: nothing to undo, and it counts as saved.
void StartMenuHistory(App& app);

}  // namespace kestrel
