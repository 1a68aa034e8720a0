// An unsaved menu that a hang-up, a request to end or a failure that ends
// Kestrel would lose is written
// to a rescue file, NAME.MNU.rescue beside the menu (in the home directory
// for an unnamed menu, or when the menu's own directory takes no file), and
// the next start offers it back. A rescue file is a whole menu file, so a
// sysop may also copy it over the menu by hand.
#pragma once

#include <string>

namespace kestrel {

struct App;

// Writes the menu, its text screen included, to its rescue file when it is
// unsaved. Rescue files of other work are not written over: the next free
// one of NAME.MNU.rescue2, NAME.MNU.rescue3 ... takes the menu then. The
// line that tells the sysop where the menu went or that it could not be
// kept; empty for a saved menu.
std::string RescueUnsavedMenu(App& app);

// At start-up, each rescue file of the menu directory and of the home
// directory in turn: Y loads it as the current menu, unsaved, under its
// menu's name, and asks about no more; N leaves it for a later start; Esc
// leaves it and the rest. A loaded rescue file stays until its menu is
// saved.
void OfferRescuedMenus(App& app);

}  // namespace kestrel
