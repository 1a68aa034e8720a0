// Drawing the command grid: the entries of the menu, one per screen row,
// in a box across the whole screen, in the flags or the names layout.
#pragma once

#include <string>

#include "editor/Grid.h"
#include "menu/FlagsText.h"
#include "menu/MenuRecord.h"

namespace kestrel {

constexpr int GridFirstLine = 2;  // screen row of the first grid line
constexpr int GridLines = 23;

void DrawGridFrame(const Grid& grid);
void DrawGridRow(const Grid& grid, int index, bool highlighted);
void DrawGridCell(const Grid& grid, int index, bool highlighted);
void RedrawVisibleRows(Grid& grid);
// The hot key in three characters: " A ", "^M", "<A>".
std::string HotKeyText(uint8_t key);
// The type column's text in the current layout.
std::string TypeText(uint8_t type, bool flagsLayout);
void DrawGridStatus(const Grid& grid);
// The same texts in the colours currently set (after loading a menu).
void DrawGridStatusInCurrentColours(const Grid& grid);
void ClearGridHint(const Grid& grid);

enum class ScrollDirection { ContentUp, ContentDown };
// Scrolls the grid area one line and draws the line that comes into view;
// topRow and lastDrawnTop change by one.
void ScrollGridOneLine(Grid& grid, ScrollDirection direction);

// A menu just loaded or made: the frame and the page from entry 1, every
// row drawn; the status line too when asked, in the colours set now.
void ShowGridFromTop(Grid& grid, bool statusInCurrentColours);
// The frame, the status line and every visible row again (after a command
// that covered the grid).
void RedrawGrid(Grid& grid);

}  // namespace kestrel
