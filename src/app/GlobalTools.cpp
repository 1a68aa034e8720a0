// --replace, --add and --delete: the Global menu's runs from the command
// line, through the same engine on a screen no one sees, with the
// patterns written as in the menu text.
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLineTools.h"
#include "check/CheckSetup.h"
#include "dos/Drives.h"
#include "global/GlobalRun.h"
#include "global/PatternText.h"
#include "global/RunChanges.h"
#include "global/RunSummary.h"
#include "kit/Cp437.h"
#include "kit/TerminalSafeText.h"
#include "kit/Kit.h"
#include "kit/OffScreen.h"
#include "dos/PathText.h"

namespace kestrel {

namespace {

// Used when the command line gives no wildcard, so the run then goes over all .MNU files of the
// menu directory.
constexpr const char* EveryMenu = "*.MNU";

// Replace is the fall-through: a Tool other than Add or Delete runs as a replacement, so a new
// global tool needs its own line here.
GlobalOperation OperationOf(Tool tool) {
  if (tool == Tool::Add) return GlobalOperation::Add;
  if (tool == Tool::Delete) return GlobalOperation::Delete;
  return GlobalOperation::Replace;
}

// Both patterns begin cleared, which lets ReadPatterns tell through MatchesEverything that nothing
// was given. Each pattern has one given list, kept from the pattern file through the options after
// it, so AddPatternLines gets the same list on each call for that pattern.
struct ToolPatterns {
  EntryPattern first = ClearedPattern(), second = ClearedPattern();
  std::vector<std::string> firstGiven, secondGiven;
};

// A summary line for a terminal: the window's padding goes.
std::string SummaryText(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return kit::Cp437ToUtf8(text);
}

// Control characters in a quoted line must not reach the terminal.
std::string Shown(std::string_view text) { return kit::TerminalSafeText(text); }

bool AddLines(EntryPattern& pattern, std::vector<std::string>& given, std::string_view text, PatternUse use,
              const std::string& where, int lineOffset, std::ostream& err) {
  std::optional<PatternTextError> error = AddPatternLines(pattern, text, use, given);
  if (!error) return true;
  err << "kestrel: " << where;
  if (lineOffset >= 0) err << ":" << lineOffset + error->line;
  err << ": " << Shown(error->message) << "\n";
  return false;
}

// The patterns from --pattern, then --search and --with; false after
// saying what is wrong.
bool ReadPatterns(const dos::Drives& drives, const CommandLine& line, ToolPatterns& patterns, std::ostream& err) {
  const GlobalOperation operation = OperationOf(line.tool);
  const PatternUse secondUse = operation == GlobalOperation::Add ? PatternUse::NewEntry : PatternUse::Replacement;
  if (line.patternFile) {
    std::vector<uint8_t> bytes;
    if (int error = ReadHostFile(drives, *line.patternFile, bytes)) {
      err << "kestrel: " << *line.patternFile << " cannot be read: " << dos::ErrorCodeText(error) << "\n";
      return false;
    }
    // The view borrows bytes, which lives to the end of this block; parts is used only inside it.
    PatternFileParts parts = SplitPatternFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (parts.hasSecond && operation == GlobalOperation::Delete) {
      err << "kestrel: " << *line.patternFile << ":" << parts.secondStartsAt
          << ": --delete has no second pattern: it removes what the first finds\n";
      return false;
    }
    // The || stops at the first bad part, so only one message is printed. The first part opens the
    // file and has offset 0; the second is shifted by where it starts.
    if (!AddLines(patterns.first, patterns.firstGiven, parts.first, PatternUse::Search, *line.patternFile, 0, err) ||
        !AddLines(patterns.second, patterns.secondGiven, parts.second, secondUse, *line.patternFile,
                  parts.secondStartsAt, err))
      return false;
  }
  for (const std::string& text : line.search)
    if (!AddLines(patterns.first, patterns.firstGiven, text, PatternUse::Search, "--search '" + Shown(text) + "'", -1, err))
      return false;
  for (const std::string& text : line.with)
    if (!AddLines(patterns.second, patterns.secondGiven, text, secondUse, "--with '" + Shown(text) + "'", -1, err))
      return false;

  // What the Global menu asks about or refuses in silence is refused here with a reason.
  if (MatchesEverything(patterns.first) && !line.everyEntry) {
    err << "kestrel: the search tests nothing, so it finds every entry of every menu; give --search "
           "(such as --search 'type: 1'), or --every-entry if that is meant\n";
    return false;
  }
  // Type values from AnyType upwards name no single type, hence >= and not ==. One of the two left
  // open is enough to refuse.
  if (operation == GlobalOperation::Add && (patterns.second.type >= AnyType || patterns.second.hotKey == AnyHotKey)) {
    err << "kestrel: --add wants the new entry's type and key, such as --with 'type: 1' --with 'key: G'\n";
    return false;
  }
  if (operation == GlobalOperation::Replace && MatchesEverything(patterns.second)) {
    err << "kestrel: --replace wants --with: a replacement that sets nothing changes nothing\n";
    return false;
  }
  return true;
}

// A run that left a menu as it was for any reason but its being no menu.
bool LeftMenusItShouldHaveChanged(const GlobalRunSummary& summary) {
  if (summary.flushError) return true;
  for (const SkippedMenu& skipped : summary.skipped)
    if (!skipped.notAMenu) return true;
  return false;
}

}  // namespace

// Patterns are checked before the setup is read, and both before the run, so a mistake in either
// gives ToolUsage with no menu touched. Change lines go to out, the summary and messages to err,
// so out can be piped on its own.
int RunGlobalTool(dos::Drives& drives, const CommandLine& line, std::ostream& out, std::ostream& err) {
  ToolPatterns patterns;
  if (!ReadPatterns(drives, line, patterns, err)) return ToolUsage;
  CheckSetup setup;
  if (!ReadCheckSetup(drives, setup, err)) return ToolUsage;
  const std::string& menuPath = setup.bbs.setup.menuPath;
  // Only the first parameter counts. It arrives as UTF-8 and is turned into CP437, the form the
  // messages below convert back from.
  const std::string wildcard = line.parameters.empty() ? EveryMenu : kit::Utf8ToCp437(line.parameters.front());

  // Declared before the kit that draws on it, so that it is also destroyed after it.
  kit::OffScreen offScreen;
  kit::Kit kit(offScreen);
  // Manual mode asks about each menu, and here no one could answer, so it is off whatever the
  // settings say.
  GlobalRunOptions options{.backupMode = line.backup, .manualMode = false};
  options.dryRun = line.dryRun;
  options.onChange = [&](const std::string& name, std::span<const uint8_t> before, std::span<const uint8_t> after) {
    for (const std::string& change : RunChangeLines(name, before, after)) out << change << "\n";
  };
  GlobalRunSummary summary = RunGlobalOperation(kit, drives, OperationOf(line.tool), patterns.first, patterns.second,
                                                wildcard, menuPath, options, ChooseGlobalColours(false));
  // Flushed before anything goes to err, so that on a shared terminal the changes stand above the
  // summary.
  out.flush();
  if (summary.searchError) {
    err << "kestrel: the menus " << kit::Cp437ToUtf8(dos::PathIn(menuPath, MenuWildcard(wildcard)))
        << " cannot be searched: " << dos::ErrorCodeText(summary.searchError) << "\n";
    return ToolUsage;
  }
  if (line.dryRun) err << "A dry run: nothing was written. The menus counted as changed would change.\n";
  for (const std::string& text : SummaryLines(summary)) err << SummaryText(text) << "\n";
  if (summary.lookedAt == 0)
    err << "No file matches " << kit::Cp437ToUtf8(dos::PathIn(menuPath, MenuWildcard(wildcard))) << ".\n";
  // Tested before the count of changes: a run that changed three menus and had to skip a fourth
  // gives ToolPartly, not ToolDone. A skipped file that is no menu does not count.
  if (LeftMenusItShouldHaveChanged(summary)) return ToolPartly;
  return summary.changed.empty() ? ToolNothingChanged : ToolDone;
}

}  // namespace kestrel
