// Small operations that nearly every part of Kestrel uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrel {

struct App;

std::string UpperCase(std::string_view text);
// Everything from the name's first dot is replaced by "." and the extension.
std::string ForceExtension(std::string_view name, std::string_view extension);
// The two texts joined; the first pair of backslashes in a row becomes one.
std::string JoinPath(std::string_view first, std::string_view second);
// Decimal digits right-aligned in width columns (width 0: the digits alone).
std::string NumberText(unsigned value, int width);
// Position (from 1) of needle in text, 0 when absent.
int FindText(std::string_view needle, std::string_view text, bool caseSensitive);
bool Contains(std::string_view text, std::string_view part);

// Makes the path current (its drive first); 0 or the error number. An
// empty path changes nothing.
int ChangeDirectory(App& app, std::string_view path);
void SetTextColours(App& app, int foreground, int background);
// First line 32 hides the cursor; 6 and 7 give the normal one.
void SetCursorLines(App& app, int first, int last);
void ShowMouse(App& app);
void HideMouse(App& app);
// Forgets button presses that arrived so far, so that no stale click
// reaches the next dialog.
void DrainMouseClicks(App& app);

}  // namespace kestrel
