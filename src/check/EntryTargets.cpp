#include "check/EntryTargets.h"

#include <cctype>
#include <string>

#include "check/PathExists.h"
#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/PathText.h"
#include "menu/CommandTypes.h"

namespace kestrel {

namespace {


struct EntryAt {
  const CheckSetup& setup;
  const WebMenu& menu;
  int number;
  const MenuEntry& entry;
  std::vector<Finding>& findings;

  // Every message here starts with the entry's type, which says what the
  // entry wanted.
  void Report(const std::string& message) const {
    std::string_view name = CommandTypeName(entry.type);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    findings.push_back(Finding{menu.file, number, std::string(name) + ": " + message});
  }
};

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (size_t i = 0; i < start.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != start[i]) return false;
  return true;
}

// The digits at the start, as a number (capped above 255); none without digits.
std::optional<unsigned> LeadingNumber(std::string_view text, bool whole) {
  size_t digits = 0;
  unsigned value = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
    value = std::min(value * 10 + static_cast<unsigned>(text[digits] - '0'), 1000u);
    ++digits;
  }
  if (digits == 0 || (whole && digits != text.size())) return std::nullopt;
  return value;
}

void CheckLink(MenuWeb& web, const EntryAt& at) {
  std::string target = LinkTarget(at.entry);
  if (target.empty()) return at.Report("no menu named");
  int error = web.Menu(target).error;
  if (error == dos::FileNotFound || error == dos::PathNotFound || error == dos::InvalidDrive)
    at.Report(target + " does not exist");
  else if (error)
    at.Report(target + " cannot be read: " + dos::ErrorCodeText(error));
}

// The BBS shows NAME.ANS or NAME.ASC after the caller's graphics mode, so
// both must be there.
void CheckDisplayFiles(const dos::Drives& drives, const EntryAt& at) {
  std::string name = MenuWordOf(at.entry.data);
  if (name.empty()) return at.Report("no file named");
  const std::string& textPath = at.setup.bbs.setup.textPath;
  std::vector<std::string> missing;
  for (const char* extension : {".ANS", ".ASC"})
    if (!NameExists(drives, dos::PathIn(textPath, name + extension))) missing.push_back(dos::AsciiUpper(name) + extension);
  if (missing.size() == 1) at.Report(missing[0] + " does not exist");
  if (missing.size() == 2) at.Report(missing[0] + " and " + missing[1] + " do not exist");
}

// A text file is shown as named; an .ASC or .ANS of that name will do.
void CheckTextFile(const dos::Drives& drives, const EntryAt& at) {
  std::string name = MenuWordOf(at.entry.data);
  if (name.empty()) return at.Report("no file named");
  const std::string& textPath = at.setup.bbs.setup.textPath;
  for (const char* extension : {"", ".ASC", ".ANS"})
    if (NameExists(drives, dos::PathIn(textPath, name + extension))) return;
  at.Report(dos::AsciiUpper(name) + " does not exist, nor with .ASC or .ANS");
}

// As the board picker reads the data: "/M..." is the variable board, a
// number in front the board (0 the combined boards), anything else the
// combined boards.
void CheckBoard(const EntryAt& at) {
  std::string_view data = at.entry.data;
  data.remove_prefix(std::min(data.size(), data.find_first_not_of(' ')));
  if (StartsWithNoCase(data, "/M")) return;
  std::optional<unsigned> board = LeadingNumber(data, false);
  if (!board || *board == 0) return;
  const BoardList& boards = at.setup.bbs.boards;
  for (int i = 3; i <= boards.count; ++i)
    if (boards.entries[i].number == *board) return;
  at.Report("board " + std::to_string(*board) + " is not defined in MESSAGES.RA");
}

// A file or directory the BBS will look for (from its home when relative);
// for a wildcard, its directory.
bool PathThere(dos::Drives& drives, const CheckSetup& setup, std::string_view word) {
  std::string path = dos::PathIn(setup.homeDirectory, word);
  drives.AutoMapFor(path);  // a drive the BBS names, as for its own paths
  if (path.find_first_of("*?") != std::string::npos) {
    size_t cut = path.rfind('\\');
    return DirectoryExists(drives, cut == std::string::npos ? path.substr(0, 2) : path.substr(0, cut + 1));
  }
  return NameExists(drives, path);
}

// A whole number is a file area, whose directory FILES.RA gives; "/F..."
// the variable area; anything else a path.
void CheckFilePath(dos::Drives& drives, const EntryAt& at) {
  std::string word = MenuWordOf(at.entry.data);
  if (word.empty() || StartsWithNoCase(word, "/F")) return;
  if (std::optional<unsigned> number = LeadingNumber(word, true)) {
    const FileAreaList& areas = at.setup.bbs.fileAreas;
    const std::string area = "file area " + std::to_string(*number);
    for (int i = 3; i <= areas.count; ++i) {
      if (areas.entries[i].number != *number) continue;
      const std::string& path = areas.entries[i].path;
      if (path.empty()) return at.Report(area + " has no directory in FILES.RA");
      if (!PathThere(drives, at.setup, path)) at.Report(area + ": " + path + " does not exist");
      return;
    }
    return at.Report(area + " is not defined in FILES.RA");
  }
  if (!PathThere(drives, at.setup, word)) at.Report(word + " does not exist");
}

}  // namespace

void CheckEntryTargets(dos::Drives& drives, const CheckSetup& setup, MenuWeb& web, const WebMenu& menu,
                       std::vector<Finding>& findings) {
  for (int k = 1; k <= menu.menu.entryCount; ++k) {
    const MenuEntry& entry = menu.menu.Entry(k);
    EntryAt at{setup, menu, k, entry, findings};
    if (IsMenuLink(entry.type))
      CheckLink(web, at);
    else if (entry.type == DisplayFileType || entry.type == HotKeysDisplayType || entry.type == DisplayAndWaitType)
      CheckDisplayFiles(drives, at);
    else if (entry.type == TextFileDisplayType)
      CheckTextFile(drives, at);
    else if (entry.type < CommandTypeCount && DataKindOf(entry.type) == MessageBoardKind)
      CheckBoard(at);
    else if (entry.type < CommandTypeCount && DataKindOf(entry.type) == FilePathKind)
      CheckFilePath(drives, at);
  }
}

}  // namespace kestrel
