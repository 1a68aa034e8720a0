// The one question asked before an unsaved menu is replaced or left:
// "Save menu NAME (Y/N)", with the name asked for an unnamed menu.
#pragma once

#include <string>

namespace kestrel {

struct App;

enum class SaveAnswer {
  NotNeeded,  // nothing unsaved (or no name to quote): no question
  Saved,      // Y, and the menu is on disk
  Declined,   // N: go on without saving
  Cancelled,  // Esc at the question or at the name, or the save failed: stay
};

// Asks at (x, y) about name. A name holding "NONAME" is asked for first
// ("Save Name", starting from "NONAME.MNU"); the menu then takes the name
// it was saved under.
SaveAnswer AskToSaveMenu(App& app, const std::string& name, int x, int y);

// The save question for callers that only need to know whether they may go
// on and replace or leave the current menu.
bool AskSaveMenu(App& app, const std::string& name, int x, int y);

}  // namespace kestrel
