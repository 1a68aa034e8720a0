#include "ui/FileSelector.h"

#include <algorithm>
#include <vector>

#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/PathText.h"
#include "kit/CharCase.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "ui/Dialogs.h"
#include "ui/FileListing.h"
#include "ui/FileNameEntry.h"

namespace kestrel {

namespace {

constexpr kit::Rect ListFrame{10, 10, 72, 20};
constexpr kit::Rect ListArea{11, 11, 71, 19};
// The cells and the frame rows above and below them, which scroll.
constexpr kit::Rect PointerArea{11, 10, 70, 20};
constexpr uint8_t FrameAttr = 0x7E;      // yellow on light grey
constexpr uint8_t ListAttr = 0x5E;       // yellow on magenta
constexpr uint8_t HighlightAttr = 0x78;  // dark grey on light grey
constexpr int CellsPerRow = 4, PageRows = 9, PageSize = CellsPerRow * PageRows;
constexpr int CellWidth = 15;

// Where the selector looks: a DOS directory ending in a backslash, and
// the wildcard.
struct Place {
  std::string directory;
  std::string mask;
};

// A request names a wildcard, with a directory or a drive in front of it
// when wanted ("C:\BBS\*.MNU", "A:*.MNU", "*.A??"). "A:" alone means that
// drive's root. A relative directory is taken from the current one now,
// so that the listing never depends on where it is looked at from.
Place SplitRequest(const dos::Drives& drives, std::string_view request) {
  std::string text(request);
  std::replace(text.begin(), text.end(), '/', '\\');
  std::string directory;
  Place place;
  if (size_t cut = text.rfind('\\'); cut != std::string::npos) {
    directory = text.substr(0, cut);
    place.mask = text.substr(cut + 1);
    if (directory.empty() || directory.back() == ':') directory += '\\';
  } else if (size_t colon = text.find(':'); colon != std::string::npos) {
    directory = text.substr(0, colon + 1) + "\\";
    place.mask = text.substr(colon + 1);
  } else {
    directory = drives.CurrentDirectory();
    place.mask = text;
  }
  place.directory = drives.Absolute(directory);
  if (place.directory.back() != '\\') place.directory += '\\';
  if (place.mask.empty()) place.mask = "*.*";
  return place;
}

// " C:\BBS\MENU\*.MNU "; a path too long for the frame keeps its end.
std::string TitleOf(const Place& place) {
  constexpr size_t Room = ListFrame.right - ListFrame.left - 1;
  std::string inner = dos::AsciiUpper(place.directory) + place.mask;
  if (inner.size() + 2 > Room) inner = "..." + inner.substr(inner.size() - (Room - 5));
  return " " + inner + " ";
}

// The directory above: everything up to the next-to-last backslash.
std::string ParentOf(const std::string& directory) {
  size_t cut = directory.rfind('\\', directory.size() - 2);
  return cut == std::string::npos ? directory : directory.substr(0, cut + 1);
}

// The list on the screen: names numbered from 1, the one in the top-left
// cell, and the highlighted one.
struct Page {
  const std::vector<ListedName>& names;
  int pageTop = 1;
  int current = 1;

  int Count() const { return static_cast<int>(names.size()); }
  const ListedName& Name(int index) const { return names[index - 1]; }
  bool OnPage(int index) const { return index >= pageTop && index < pageTop + PageSize; }
};

void DrawCell(kit::Kit& kit, const Page& page, int index, bool highlighted) {
  int offset = index - page.pageTop;
  int col = ListArea.left + CellWidth * (offset % CellsPerRow);
  int row = ListArea.top + offset / CellsPerRow;
  if (index < 1 || index > page.Count()) {
    kit.screen.Fill(col, row, CellWidth, ' ', ListAttr);
    return;
  }
  std::string text = page.Name(index).cell;
  text.resize(CellTextWidth, ' ');
  kit.screen.FastWrite(col, row, text, highlighted ? HighlightAttr : ListAttr);
}

// The cells of one page row, its first name given.
void DrawRow(kit::Kit& kit, const Page& page, int first) {
  for (int i = first; i < first + CellsPerRow; ++i) DrawCell(kit, page, i, false);
}

void DrawPage(kit::Kit& kit, const Page& page) {
  for (int first = page.pageTop; first < page.pageTop + PageSize; first += CellsPerRow)
    DrawRow(kit, page, first);
  if (page.OnPage(page.current) && page.current <= page.Count()) DrawCell(kit, page, page.current, true);
}

// Moves the highlight, scrolling the list a row at a time to keep it on
// the page.
void MoveTo(kit::Kit& kit, Page& page, int target) {
  if (page.Count() == 0) return;
  target = std::clamp(target, 1, page.Count());
  while (target >= page.pageTop + PageSize) {
    page.pageTop += CellsPerRow;
    kit.screen.ScrollUp(ListArea, 1, ListAttr);
    DrawRow(kit, page, page.pageTop + PageSize - CellsPerRow);
  }
  while (target < page.pageTop) {
    page.pageTop -= CellsPerRow;
    kit.screen.ScrollDown(ListArea, 1, ListAttr);
    DrawRow(kit, page, page.pageTop);
  }
  if (page.OnPage(page.current)) DrawCell(kit, page, page.current, false);
  page.current = target;
  DrawCell(kit, page, page.current, true);
}

// Puts a new top on the page, drawing it again when that changes it.
void SetTop(kit::Kit& kit, Page& page, int top) {
  if (top == page.pageTop) return;
  page.pageTop = top;
  DrawPage(kit, page);
}

void PageUp(kit::Kit& kit, Page& page) {
  int top = std::max(1, page.pageTop - PageSize);
  // At the top already, the highlight goes to the first row of its column.
  int target = page.pageTop == 1 ? (page.current - 1) % CellsPerRow + 1 : page.current - (page.pageTop - top);
  SetTop(kit, page, top);
  MoveTo(kit, page, target);
}

// A short last page is pulled back so that the highlight stays on it.
void PageDown(kit::Kit& kit, Page& page) {
  int top = page.pageTop + PageSize;
  while (top > page.Count()) top -= CellsPerRow;
  int target = page.current + (top - page.pageTop);
  while (target > page.Count()) target -= CellsPerRow;
  if (top > target) top -= CellsPerRow;
  page.pageTop = top;
  DrawPage(kit, page);
  MoveTo(kit, page, target);
}

void GoToEnd(kit::Kit& kit, Page& page) {
  int lastRow = page.Count() - (page.Count() - 1) % CellsPerRow;
  if (lastRow - (PageSize - CellsPerRow) > page.pageTop) page.pageTop = lastRow - (PageSize - CellsPerRow);
  DrawPage(kit, page);
  MoveTo(kit, page, page.Count());
}

// The next name after the highlight that starts with the letter, round
// to the start.
void GoToLetter(kit::Kit& kit, Page& page, char letter) {
  int count = page.Count();
  for (int step = 1; step <= count; ++step) {
    int index = (page.current - 1 + step) % count + 1;
    uint8_t initial = kit::UpCase437(static_cast<uint8_t>(page.Name(index).cell[0]));
    if (initial != static_cast<uint8_t>(letter)) continue;
    int top = page.pageTop;
    while (index < top) top -= CellsPerRow;
    while (index >= top + PageSize) top += CellsPerRow;
    SetTop(kit, page, top);
    MoveTo(kit, page, index);
    return;
  }
}

// The moves of the extended keys; the others do nothing.
void HandleExtendedKey(kit::Kit& kit, Page& page, uint8_t scan) {
  if (page.Count() == 0) return;
  switch (scan) {
    case kit::scan::Up:
      if (page.current > CellsPerRow) MoveTo(kit, page, page.current - CellsPerRow);
      break;
    case kit::scan::Down:
      if (page.current < page.Count() - (CellsPerRow - 1)) MoveTo(kit, page, page.current + CellsPerRow);
      break;
    case kit::scan::Left:
      MoveTo(kit, page, page.current - 1);
      break;
    case kit::scan::Right:
      MoveTo(kit, page, page.current + 1);
      break;
    case kit::scan::Home:
      page.pageTop = 1;
      DrawPage(kit, page);
      MoveTo(kit, page, 1);
      break;
    case kit::scan::End:
      GoToEnd(kit, page);
      break;
    case kit::scan::PgUp:
      PageUp(kit, page);
      break;
    case kit::scan::PgDn:
      PageDown(kit, page);
      break;
    default:
      if (char letter = kit::LetterOfAltScan(scan)) GoToLetter(kit, page, letter);
      break;
  }
}

// The name under the pointer becomes current; the frame rows above and
// below the cells aim at the rows just off the page, which scrolls it.
void PointAt(kit::Kit& kit, Page& page, int col, int row) {
  if (!PointerArea.Contains(col, row)) return;
  int target = page.pageTop + (col - ListArea.left) / CellWidth + CellsPerRow * (row - ListArea.top);
  if (target >= 1 && target <= page.Count()) MoveTo(kit, page, target);
}

struct Choice {
  enum class Kind { Cancelled, File, Directory, Typed };
  Kind kind = Kind::Cancelled;
  ListedName entry;     // a file or directory chosen from the list
  FileSelection typed;  // a name typed and accepted
};

// Enter on the highlighted name; nothing on an empty list.
std::optional<Choice> ChooseCurrent(const Page& page) {
  if (page.Count() == 0) return std::nullopt;
  const ListedName& entry = page.Name(page.current);
  return Choice{entry.directory ? Choice::Kind::Directory : Choice::Kind::File, entry, {}};
}

// The key loop: runs until a name is chosen, typed or the list left.
Choice RunList(kit::Kit& kit, const dos::Drives& drives, Page& page, const NamePlace& place, bool menuMode,
               std::span<const uint8_t> newMenuRecord) {
  kit::Mouse& mouse = kit.mouse;
  int seenCol = 0, seenRow = 0;  // none yet: the first look counts as a move
  for (;;) {
    if (mouse.present) {
      if (mouse.Column() != seenCol || mouse.Row() != seenRow) {
        seenCol = mouse.Column();
        seenRow = mouse.Row();
        PointAt(kit, page, seenCol, seenRow);
      }
      if (mouse.TakePresses(kit::MouseButton::Right) > 0) return Choice{};
      if (mouse.TakePresses(kit::MouseButton::Left) > 0) {
        PointAt(kit, page, mouse.PressColumn(kit::MouseButton::Left), mouse.PressRow(kit::MouseButton::Left));
        if (std::optional<Choice> chosen = ChooseCurrent(page)) return *chosen;
      }
    }
    if (!kit::KeyPressed(kit)) {
      kit::WaitForInput(kit);
      continue;
    }
    kit::Key key = kit::ReadKey(kit);
    if (key.Extended()) {
      HandleExtendedKey(kit, page, key.scan);
    } else if (key.ch == kit::ch::Esc) {
      return Choice{};
    } else if (key.ch == kit::ch::Enter) {
      if (std::optional<Choice> chosen = ChooseCurrent(page)) return *chosen;
    } else if (CanStartFileName(key.ch)) {
      std::optional<FileSelection> typed = EnterFileName(kit, drives, key.ch, place, menuMode, newMenuRecord);
      if (typed) return Choice{Choice::Kind::Typed, {}, *typed};
    }
  }
}

// Lists the directory in the window and lets the sysop choose. A failed
// listing is told and ends the selector as a cancel would.
Choice ListAndChoose(kit::Kit& kit, const dos::Drives& drives, const Place& place, const NamePlace& namePlace,
                     bool menuMode, std::span<const uint8_t> newMenuRecord) {
  FileListing listing = ListDirectory(drives, place.directory, place.mask, menuMode);
  if (listing.error != 0) {
    ShowFileError(kit, place.directory + place.mask, listing.error);
    return Choice{};
  }
  if (listing.overLimit != ListingLimit::None) {
    ShowMessage(kit, listing.overLimit == ListingLimit::Files
                         ? "More than " + std::to_string(MaxListedFiles) + " files to list"
                         : "More than " + std::to_string(MaxListedNames) + " names to list");
    return Choice{};
  }
  kit::ModalScope list(kit, kit::FramedWindow(ListFrame, FrameAttr, FrameAttr, ListAttr, TitleOf(place), kit::SingleFrame),
                       {.hidePointer = false});
  Page page{listing.names};
  DrawPage(kit, page);
  return RunList(kit, drives, page, namePlace, menuMode, newMenuRecord);
}

}  // namespace

std::optional<FileSelection> FileSelector(kit::Kit& kit, dos::Drives& drives, std::string_view request,
                                          bool menuMode, std::span<const uint8_t> newMenuRecord) {
  const std::string callerDirectory = drives.CurrentDirectory();
  kit::ModalScope selector(
      kit, {.hideCursor = true, .confine = PointerArea, .dropEarlierClicks = true, .dropLastClick = true});

  Place place = SplitRequest(drives, request);
  std::optional<FileSelection> result;
  for (;;) {
    // The result names a file from the caller's directory: bare when it is
    // the listed one (never for a root, as DOS had it), else with the
    // directory in front.
    bool here = dos::AsciiUpper(place.directory) == dos::AsciiUpper(callerDirectory + "\\");
    NamePlace namePlace{place.directory, here ? "" : place.directory};
    Choice choice = ListAndChoose(kit, drives, place, namePlace, menuMode, newMenuRecord);
    const ListedName& entry = choice.entry;
    if (choice.kind == Choice::Kind::Directory) {
      place.directory = entry.host == ".." ? ParentOf(place.directory) : place.directory + entry.host + "\\";
      continue;
    }
    if (choice.kind == Choice::Kind::File) {
      result = FileSelection{dos::PathIn(dos::AsciiUpper(namePlace.prefix), entry.listed),
                             dos::PathIn(namePlace.prefix, entry.host)};
    } else if (choice.kind == Choice::Kind::Typed) {
      result = choice.typed;
    }
    break;
  }
  return result;
}

}  // namespace kestrel
