/*
 * Turns the result of a global run into lines of text and shows them in a modal window.
 * SummaryLines builds the whole text first, wrapping reasons and errors to the window's width;
 * ShowRunSummary then paints the slice that starts at the current top line, again after each
 * scrolling key. TextWidth and TextRows tie the two together: text is wrapped, padded and paged by
 * the same measures.
 */
#include "global/RunSummary.h"

#include <algorithm>

#include "dos/Errors.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"

namespace kestrel {

namespace {

// Left of the list of modified menus, which stays in view.
constexpr kit::Rect SummaryWindow{3, 3, 54, 21};
// 54 - 3 - 3 = 48 columns, from column 5 to 52 between the frame at 3 and 54.
constexpr int TextWidth = SummaryWindow.right - SummaryWindow.left - 3;  // a blank each side
// 21 - 3 - 2 = 16 rows, 4 to 19; the hint goes to row 20.
constexpr int TextRows = SummaryWindow.bottom - SummaryWindow.top - 2;   // the last one is the hint
constexpr int NameWidth = 13;
// A name takes two blanks and a field of 11, so three need 39 of the 48 columns.
constexpr int NamesPerLine = 3;
// Two blanks, the name field and one blank make 16, so a carried-over reason lines up under its
// first line.
constexpr int ReasonIndent = 2 + NameWidth + 1;

// Only fills up; a text longer than width comes back uncut.
std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.resize(width, ' ');
  return text;
}

std::string Count(const char* label, size_t n) { return std::string(label) + std::to_string(n); }

// Blanks that do not break a line: "Error Code : 5 (access denied)"
// stays whole.
constexpr char Glue = '\x01';

std::string Unbroken(std::string text) {
  std::replace(text.begin(), text.end(), ' ', Glue);
  return text;
}

// "cannot be read: Error Code : 5 (access denied)", the number and its
// meaning kept on one line.
std::string WithUnbrokenError(std::string text) {
  size_t at = text.find("Error Code : ");
  return at == std::string::npos ? text : text.substr(0, at) + Unbroken(text.substr(at));
}

// A text after a start, carried over to lines indented by indent where it
// does not fit, broken at blanks.
void AddWrapped(std::vector<std::string>& lines, std::string line, std::string_view text, int indent) {
  // Glue turns back into blanks only here, once the breaks of the line are settled. An empty text
  // never gets this far and adds no line.
  auto push = [&] {
    std::replace(line.begin(), line.end(), Glue, ' ');
    lines.push_back(line);
  };
  while (!text.empty()) {
    // The comparison comes first because the unsigned subtraction would wrap round for a start
    // wider than the window.
    size_t room = line.size() < static_cast<size_t>(TextWidth) ? TextWidth - line.size() : 0;
    // A long start gets its text on the lines below.
    if (room < 8 && line.size() > static_cast<size_t>(indent)) {
      // This cannot repeat: the new line is exactly indent long, so the test above fails next
      // time.
      push();
      line = std::string(indent, ' ');
      continue;
    }
    // Progress needs room above 0 once the start is out of the way, so indent must stay below
    // TextWidth; the callers use 2 and 16.
    size_t take = text.size();
    if (take > room) {
      // One character more than fits is searched, so a word that ends exactly at the edge is kept.
      // With room 32, "cannot be read: Error Code : 5 (access denied)" breaks at 15, the last real
      // blank, and the glued 30 characters follow on the next line. Without a usable blank the
      // text is cut at the edge.
      size_t blank = text.substr(0, room + 1).rfind(' ');
      take = blank == std::string_view::npos || blank == 0 ? room : blank;
    }
    line += text.substr(0, take);
    text.remove_prefix(take);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    push();
    line = std::string(indent, ' ');
  }
}

// A name and its reason.
void AddSkipped(std::vector<std::string>& lines, const SkippedMenu& skipped) {
  AddWrapped(lines, "  " + Padded(skipped.name, NameWidth) + " ", WithUnbrokenError(skipped.reason), ReasonIndent);
}

}  // namespace

std::vector<std::string> SummaryLines(const GlobalRunSummary& summary) {
  std::vector<std::string> lines;
  lines.push_back(Count("Menus looked at : ", summary.lookedAt));
  lines.push_back(Count("Menus changed   : ", summary.changed.size()));
  lines.push_back(Count("Menus skipped   : ", summary.skipped.size()));
  if (summary.aborted) {
    lines.push_back("The run was aborted: the menus after the last");
    lines.push_back("one looked at were left as they were.");
  }
  if (summary.searchError)
    AddWrapped(lines, "The menus could not be searched: ",
               WithUnbrokenError(dos::FileErrorText(summary.searchPattern, summary.searchError) + "."), 2);
  if (summary.flushError)
    AddWrapped(lines, "Flushing to the disk failed: ",
               WithUnbrokenError(dos::FileErrorText(summary.directory, summary.flushError) + "."), 2);
  if (!summary.skipped.empty()) {
    lines.push_back("");
    lines.push_back("Skipped, left as they were:");
    for (const SkippedMenu& skipped : summary.skipped) AddSkipped(lines, skipped);
  }
  if (!summary.changed.empty()) {
    lines.push_back("");
    lines.push_back("Changed:");
    std::string line;
    for (size_t i = 0; i < summary.changed.size(); ++i) {
      line += "  " + Padded(summary.changed[i], NameWidth - 2);
      // The second test writes out an incomplete last row: 7 names give rows of 3, 3 and 1.
      if ((i + 1) % NamesPerLine == 0 || i + 1 == summary.changed.size()) {
        lines.push_back(line);
        line.clear();
      }
    }
  }
  return lines;
}

void ShowRunSummary(kit::Kit& kit, const GlobalRunSummary& summary, uint8_t colour) {
  std::vector<std::string> lines = SummaryLines(summary);
  int count = static_cast<int>(lines.size());
  // The highest line that may stand at the top: 20 lines give 20 - 16 = 4, and up to 16 lines give
  // 0, which means no scrolling.
  int lastTop = std::max(0, count - TextRows);
  bool scrolls = lastTop > 0;

  kit::ModalScope dialog(kit, kit::FramedWindow(SummaryWindow, colour, colour, colour, " Summary "),
                         {.hideCursor = true});
  kit::Screen& screen = kit.screen;
  int left = SummaryWindow.left + 2, top = SummaryWindow.top + 1;
  std::string hint = scrolls ? "Arrows, PgUp, PgDn scroll; other keys close"
                             : "Any key or a click to close";
  screen.FastWrite(left, SummaryWindow.bottom - 1, Padded(hint, TextWidth), colour);

  int first = 0;
  for (;;) {
    // Each pass writes all rows at full width, blank ones too, so nothing of the previous position
    // stays visible.
    for (int row = 0; row < TextRows; ++row) {
      int index = first + row;
      std::string text = index < count ? lines[index].substr(0, TextWidth) : "";
      screen.FastWrite(left, top + row, Padded(text, TextWidth), colour);
    }
    kit::WaitForKeyOrClick(kit);
    if (!kit::KeyPressed(kit)) break;  // a click
    kit::Key key = kit::ReadKey(kit);
    // In a summary that fits, the arrows close the window like any other key.
    if (!scrolls || !key.Extended()) break;
    // continue repaints with the new top line, while the break of default leaves only the switch
    // and reaches the one below that ends the loop. PgDn stops at lastTop: with 40 lines, first
    // goes 0, 16, 24.
    switch (key.scan) {
      case kit::scan::Up: first = std::max(0, first - 1); continue;
      case kit::scan::Down: first = std::min(lastTop, first + 1); continue;
      case kit::scan::PgUp: first = std::max(0, first - TextRows); continue;
      case kit::scan::PgDn: first = std::min(lastTop, first + TextRows); continue;
      case kit::scan::Home: first = 0; continue;
      case kit::scan::End: first = lastTop; continue;
      default: break;
    }
    break;
  }
}

}  // namespace kestrel
