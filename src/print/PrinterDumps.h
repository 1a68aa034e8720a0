// Listings of the menu and its text screens on the printer.
#pragma once

namespace kestrel {

struct App;

void PrintMenuTable(App& app);
void PrintTextScreen(App& app);
void PrintRelatedTexts(App& app);

}  // namespace kestrel
