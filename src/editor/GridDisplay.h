// Drawing the command grid: the entries of the menu, one per screen row,
// in a box across the whole screen, in the flags or the names layout.
#pragma once

#include <string>

#include "menu/MenuRecord.h"

namespace kestrel {

struct App;

constexpr int GridFirstLine = 2;  // screen row of the first grid line
constexpr int GridLines = 23;

void DrawGridFrame(App& app);
void DrawGridRow(App& app, int index, bool highlighted);
void DrawGridCell(App& app, int index, bool highlighted);
void RedrawVisibleRows(App& app);
// The four flag groups as 35 characters of "X" and "-".
std::string FlagsText(const FlagSet& flags);
// The hot key in three characters: " A ", "^M", "<A>".
std::string HotKeyText(uint8_t key);
// The type column's text in the current layout.
std::string TypeText(uint8_t type, bool flagsLayout);
void DrawGridStatus(App& app);
// The same texts in the colours currently set (after loading a menu).
void DrawGridStatusInCurrentColours(App& app);
void ClearGridHint(App& app);

enum class ScrollDirection { ContentUp, ContentDown };
// Scrolls the grid area one line and draws the line that comes into view;
// topRow and lastDrawnTop change by one.
void ScrollGridOneLine(App& app, ScrollDirection direction);

}  // namespace kestrel
