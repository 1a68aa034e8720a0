// The Global menu's commands: for each of search-and-replace, add and
// delete, the wildcard of the menus to walk, the patterns, clearing them
// and Go, which runs the operation on the run screen.
#pragma once

#include <optional>
#include <string>

#include "global/EntryPattern.h"
#include "global/GlobalColours.h"
#include "global/GlobalOperation.h"
#include "global/GlobalRun.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
class PullDownMenu;
}  // namespace kit

namespace kestrel {

// The Global menu's patterns and wildcards, kept for the whole run of
// Kestrel; a Go leaves them as they were.
struct GlobalState {
  EntryPattern replaceSearch, replaceWith;
  EntryPattern addLocate, addNew;
  EntryPattern deleteSearch;
  std::string replaceWildcard, addWildcard, deleteWildcard;
  GlobalColours colours = ColourGlobalColours;
};

// Cleared patterns, the wildcards "*.MNU", the colours of the screen.
void InitGlobalOperations(GlobalState& state, bool monochrome);

enum class GlobalAction { Wildcard, EditFirst, EditSecond, Clear, Go };

// One command of the Global menu: what it does, and to which operation.
struct GlobalCommandRow {
  GlobalOperation operation;
  GlobalAction action;
};

// An add needs a type and a hot key for its new entry; the others can
// always go.
bool ReadyToGo(const GlobalState& state, GlobalOperation operation);

// What the commands work with.
struct GlobalContext {
  kit::Kit& kit;
  const dos::Drives& drives;
  kit::PullDownMenu& typePicker;
  std::string menuDirectory;
  GlobalRunOptions options;
};

// Carries out a command of the Global menu. Go asks nothing before its run
// screen (the caller has asked to save the menu being edited) and gives
// what the run did; nothing when no run took place.
std::optional<GlobalRunSummary> GlobalCommand(const GlobalContext& context, GlobalState& state,
                                              GlobalCommandRow command);

}  // namespace kestrel
