/*
 * Puts one value into the data, security or flags of the open menu, asking at each entry. Each
 * Replace function collects its value in windows that close before it hands an Offer to
 * OfferEntries, which erases the menu bar, walks the entries inside one Change of the open menu
 * and puts the view back. ReplaceMemory carries the values over to the next call.
 */
#include "editor/InMenuReplace.h"

#include <algorithm>
#include <functional>

#include "editor/BoardPathPickers.h"
#include "editor/FieldEditors.h"
#include "editor/GridDisplay.h"
#include "kit/FieldEditor.h"
#include "kit/FindText.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "kit/PullDownMenu.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr uint8_t WindowAttr = 0x1E;  // yellow on blue
constexpr uint8_t FieldAttr = 0x1F;   // white on blue
// Fits a uint16_t, whose top is 65535, so the narrowing in ReplaceSecurity loses nothing.
constexpr long MaxSecurity = 64000;
constexpr std::string_view CaseKeys = "YyNn\x1b\r";

// The window belongs to the returned scope, so the caller's block decides how long it stays.
kit::ModalScope OpenValueWindow(kit::Kit& kit, kit::Rect outer, const char* title) {
  return kit::ModalScope(kit, kit::FramedWindow(outer, WindowAttr, WindowAttr, WindowAttr, title),
                         {.hidePointer = false, .text = kit::TextArea::WholeScreen});
}

// The texts are searched for and put into data as typed, blanks included.
bool EditText(kit::Kit& kit, int row, int col, std::string& text) {
  kit::FieldOptions options;
  options.firstKeyReplaces = true;
  options.cursorAtStart = true;
  options.visibleWidth = 25;
  options.trim = false;
  return kit::EditString(kit, row, col, "", MaxDataLength, text, kit::FieldColours{FieldAttr, FieldAttr, FieldAttr},
                         options);
}

// One replacement to offer: wanted chooses the entries asked about, change is run on a yes.
// ReplaceData's functions refer to its local variables, so an Offer must not be kept beyond the
// call.
struct Offer {
  int column;  // shown highlighted; 0 keeps the current one
  int x, y;
  const char* question;
  std::function<bool(const MenuEntry&)> wanted;
  std::function<void(MenuEntry&)> change;
};

// The page turns so that the entry shows on it, near its top when it can.
void ShowOffered(Grid& grid, int index) {
  GridView& view = grid.View();
  int count = grid.Menu().entryCount;
  int top = view.topRow;
  // An entry above the page lands on the sixth line and one below it on the eighteenth, which
  // leaves some of its neighbours in sight.
  if (index < top) top = index - 5;
  if (index > top + GridLines - 1) top = index - 17;
  // Leaves no lines unused below the empty row: with 30 entries, entry 28 first gives top 11, then
  // 9, so the page ends at 31. A short menu gives a top below 1, which the next step raises to 1.
  if (count + 1 < top + GridLines - 1) top = count - (GridLines - 2);
  view.topRow = static_cast<int16_t>(std::max(top, 1));
  view.currentRow = static_cast<int16_t>(index);
  RedrawVisibleRows(grid);
}

// A yes counts as a change even when the entry already held the value.
bool OfferEachEntry(Grid& grid, MenuDocument& menu, const Offer& offer) {
  bool changed = false;
  for (int index = 1; index <= menu.entryCount; ++index) {
    if (!offer.wanted(menu.Entry(index))) continue;
    ShowOffered(grid, index);
    char answer = AskChoice(grid.Kit(), offer.x, offer.y, offer.question, YesNoEsc);
    if (IsYes(answer)) {
      changed = true;
      offer.change(menu.Entry(index));
    }
    // Drawn after the change, so the row shows its new value before the walk goes on or ends.
    DrawGridRow(grid, index, false);
    // Esc ends the walk but takes nothing back: entries already answered with yes keep the new
    // value, and changed stays true.
    if (answer == kit::ch::Esc) break;
  }
  return changed;
}

void OfferEntries(Grid& grid, kit::PullDownMenu& menuBar, const Offer& offer) {
  GridView& view = grid.View();
  const GridView before = view;
  menuBar.Erase(grid.Kit());
  DrawGridRow(grid, view.currentRow, false);
  if (offer.column) view.currentColumn = static_cast<uint8_t>(offer.column);
  grid.Open().Change([&](MenuDocument& menu, TextScreen&) { return OfferEachEntry(grid, menu, offer); });
  // The offers change fields and neither add nor remove entries, so the saved rows still fit the
  // menu.
  view.currentRow = before.currentRow;
  view.currentColumn = before.currentColumn;
  view.topRow = before.topRow;
  RedrawVisibleRows(grid);
}

}  // namespace

std::string ReplacedData(const std::string& data, const std::string& search, const std::string& replacement,
                         bool caseSensitive) {
  // The position counts from 1, with 0 for not found, and one match is replaced. Searching "AI" in
  // "MAIN" gives 2, so two characters from index 1 go, and "XYZ" makes it "MXYZN". A result beyond
  // MaxDataLength loses its end.
  int at = kit::FindText(search, data, caseSensitive);
  if (at == 0) return data;
  std::string out = data;
  out.replace(static_cast<size_t>(at - 1), search.size(), replacement);
  if (out.size() > MaxDataLength) out.resize(MaxDataLength);
  return out;
}

void ReplaceData(Grid& grid, ReplaceMemory& memory, kit::PullDownMenu& menuBar) {
  kit::Kit& kit = grid.Kit();
  bool replacing = false;
  char answer = 0;
  {
    kit::ModalScope searchWindow = OpenValueWindow(kit, kit::Rect{23, 7, 51, 9}, " Search For ");
    if (!EditText(kit, 8, 25, memory.search)) return;
    // The search window stays open beneath this one, and both close at the end of the block,
    // before the grid is redrawn.
    kit::ModalScope replaceWindow = OpenValueWindow(kit, kit::Rect{28, 9, 56, 11}, " Replace By ");
    replacing = EditText(kit, 10, 30, memory.replacement);
    if (replacing) answer = AskChoice(kit, 34, 11, "Upcase Sensitive (N/y)", CaseKeys, ChoiceStyle::Blue);
  }
  // Esc at the case question cancels, as it does everywhere else.
  if (!replacing || answer == kit::ch::Esc) return;
  bool caseSensitive = IsYes(answer);
  std::string search = memory.search, replacement = memory.replacement;
  OfferEntries(grid, menuBar,
               Offer{DataColumn, 35, 14, "Replace Data (Y/N/ESC) ?",
                     [&](const MenuEntry& entry) {
                       // The same search and case setting as in ReplacedData, so an entry is
                       // offered just when there is a match to replace.
                       return !entry.data.empty() && kit::FindText(search, entry.data, caseSensitive) > 0;
                     },
                     [&](MenuEntry& entry) { entry.data = ReplacedData(entry.data, search, replacement, caseSensitive); }});
}

void ReplaceSecurity(Grid& grid, ReplaceMemory& memory, kit::PullDownMenu& menuBar) {
  kit::Kit& kit = grid.Kit();
  long value = memory.security;
  bool accepted = false;
  {
    kit::ModalScope window = OpenValueWindow(kit, kit::Rect{23, 9, 39, 11}, " Security ");
    kit::FieldOptions options;
    options.firstKeyReplaces = true;
    accepted = kit::EditNumber(kit, 10, 25, "", 5, 0, MaxSecurity, value,
                               kit::FieldColours{FieldAttr, FieldAttr, FieldAttr}, options);
  }
  if (!accepted) return;
  // Remembered once accepted, even if no entry is then changed.
  memory.security = static_cast<uint16_t>(value);
  uint16_t security = memory.security;
  OfferEntries(grid, menuBar,
               Offer{SecColumn, 12, 14, "Replace Security (Y/N/ESC) ?", [](const MenuEntry&) { return true; },
                     [security](MenuEntry& entry) { entry.security = security; }});
  // PollGridMouse acts on a button that is held, so one still down here could move the highlight.
  kit::WaitForButtonsUp(kit);
}

void ReplaceFlags(Grid& grid, ReplaceMemory& memory, kit::PullDownMenu& menuBar) {
  kit::Kit& kit = grid.Kit();
  // Edited as a copy, so that cancelling leaves the remembered flags as they were.
  FlagSet flags = memory.flags;
  bool accepted = false;
  {
    kit::ModalScope window = OpenValueWindow(kit, kit::Rect{23, 8, 61, 10}, " Flags ");
    accepted = EditFlagText(kit, 25, 9, FieldAttr, flags, FlagClick::Toggles);
  }
  if (!accepted) return;
  memory.flags = flags;
  // The names layout has no Flags column to highlight, so 0 leaves the highlight in its present
  // column there.
  OfferEntries(grid, menuBar,
               Offer{grid.View().flagsEditMode ? FlagsColumn : 0, 20, 14, "Replace Flags (Y/N/ESC) ?",
                     [](const MenuEntry&) { return true; }, [flags](MenuEntry& entry) { entry.flags = flags; }});
  kit::WaitForButtonsUp(kit);
}

}  // namespace kestrel
