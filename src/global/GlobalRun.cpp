#include "global/GlobalRun.h"

#include <algorithm>

#include "dos/AsciiCase.h"
#include "dos/Errors.h"
#include "dos/File.h"
#include "dos/PathText.h"
#include "global/EntryForm.h"
#include "global/GlobalQuestions.h"
#include "global/MenuImageEdit.h"
#include "kit/ColoursAndCursor.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"

namespace kestrel {

namespace {

constexpr kit::Rect ListArea{57, 5, 74, 20};  // inside " Modified Menus "
constexpr int EditingColumn = 56, EditingNameColumn = 66, EditingRow = 23;
constexpr int ShownNameWidth = 12, ShownNameRoom = 14;  // up to the run screen's frame
constexpr int ListNameWidth = 8;
constexpr int ConfirmColumn = 5, ConfirmRow = 4;

using Clock = std::chrono::steady_clock;

// The directory of a path as text to put a name behind: "C:\MENUS\",
// "C:" or "" (the current directory).
std::string DirectoryPart(std::string_view path) {
  size_t cut = path.find_last_of("\\/");
  if (cut != std::string_view::npos) return std::string(path.substr(0, cut + 1));
  if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2));
  return "";
}

std::string_view NamePart(std::string_view path) { return path.substr(DirectoryPart(path).size()); }

// The name in front of its first dot; the whole name when it has none or
// begins with one.
std::string_view BaseName(std::string_view name) {
  size_t dot = name.find('.');
  return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsBackupName(std::string_view name) {
  size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dos::AsciiUpper(name.substr(dot + 1)) == "BAK";
}

std::string Fitted(std::string_view text, int width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

void Skip(GlobalRun& run, const std::string& name, std::string reason, bool notAMenu = false) {
  run.summary.skipped.push_back(SkippedMenu{name, std::move(reason), notAMenu});
}

std::string WithError(const std::string& what, int error) { return what + ": " + dos::ErrorCodeText(error); }

void ShowEditing(GlobalRun& run, std::string_view name) {
  std::string shown = Fitted(name, std::clamp(static_cast<int>(name.size()), ShownNameWidth, ShownNameRoom));
  run.kit.screen.FastWrite(EditingNameColumn, EditingRow, shown, run.colours.screen);
}

// Two names to a row of the list; a full list scrolls up.
void ListModified(GlobalRun& run, std::string_view name) {
  kit::Screen& screen = run.kit.screen;
  kit::Rect window = screen.Window();
  uint8_t attr = screen.Attr();
  screen.SetWindow(ListArea);
  SetTextColours(run.kit, 7, 1);
  screen.GotoXY(run.listColumn, run.listRow);
  screen.Write(" " + Fitted(BaseName(name), ListNameWidth));
  run.listColumn = screen.WhereX();
  run.listRow = screen.WhereY();
  screen.SetWindow(window);
  screen.SetAttr(attr);
}

// The first match of the file waits for Y (or another key, or the left
// button) or N (or the right button); Esc asks whether to abort the run.
bool Confirm(GlobalRun& run, std::string_view name, const MenuEntry& match) {
  kit::Kit& kit = run.kit;
  kit::ModalScope form = OpenEntryForm(kit, match, ConfirmColumn, ConfirmRow, " A match in " + std::string(name) + " ",
                                       run.colours.confirm, {.hidePointer = false});
  uint8_t key = ' ';
  bool accepted = false;
  for (;;) {
    accepted = WaitAcceptOrCancel(kit, key);
    if (key != kit::ch::Esc) break;
    run.abortRequested = AskAbortGlobal(kit);
    if (run.abortRequested) break;
  }
  return accepted && key != 'N' && !run.abortRequested;
}

// Between files: Esc or the right button asks whether to abort; other
// keys are dropped.
void LookForAbort(GlobalRun& run) {
  kit::Kit& kit = run.kit;
  bool ask = false;
  while (!ask && kit::KeyPressed(kit)) ask = kit::ReadKey(kit) == kit::Char(kit::ch::Esc);
  if (!ask && kit.mouse.present) ask = kit.mouse.TakePresses(kit::MouseButton::Right) > 0;
  if (ask) run.abortRequested = AskAbortGlobal(kit);
}

void WriteRunPrompts(GlobalRun& run) {
  kit::Screen& screen = run.kit.screen;
  screen.FastWrite(EditingColumn, EditingRow, "Editing :        ", run.colours.screen);
  if (!run.options.manualMode) return;
  uint8_t prompt = kit::MakeAttr(run.colours.promptForeground, run.colours.promptBackground);
  screen.FastWrite(3, 22, "Press 'Y' or the left mouse button to accept menu. ", prompt);
  // N passes over this menu and the run goes on; Esc is the abort.
  screen.FastWrite(3, 23, "Press 'N' or the right mouse button to skip menu.", prompt);
  screen.FastWrite(3, 24, "Press ESC to abort", prompt);
}

// A second file with the same name in front of its dot would put its
// backup over the one just made.
bool BackupNameTaken(GlobalRun& run, const std::string& backupPath) {
  std::string key = dos::AsciiUpper(backupPath);
  if (std::find(run.backupNames.begin(), run.backupNames.end(), key) != run.backupNames.end()) return true;
  run.backupNames.push_back(key);
  return false;
}

}  // namespace

std::string MenuWildcard(std::string_view wildcard) {
  std::string upper = dos::AsciiUpper(wildcard);
  if (NamePart(upper).find('.') == std::string_view::npos) upper += ".MNU";
  return upper;
}

std::string BackupNameOf(std::string_view name) { return std::string(BaseName(name)) + ".BAK"; }

dos::DosError BackupMenuFile(dos::DirectoryFiles& directory, std::string_view name,
                             std::span<const uint8_t> original) {
  // The backup's name is Kestrel's choice, not the sysop's: a link there,
  // put by anyone who may write the directory, must not lead the write out.
  return directory.Save(BackupNameOf(name), original,
                        dos::SaveOptions::KestrelsName(directory.PermissionsOf(name)).FlushedLater());
}

void ProcessMenuFile(GlobalRun& run, const std::string& path, const dos::DirEntry& found) {
  const std::string& name = found.name;
  ShowEditing(run, name);
  ++run.summary.lookedAt;
  if (IsBackupName(name)) return Skip(run, name, "a backup, never changed by a run", true);
  // Checked before reading, so that a large file that is no menu is not read.
  if (!IsWholeRecords(found.size)) return Skip(run, name, "not whole 167-byte records", true);

  std::vector<uint8_t> bytes;
  if (int error = run.directory.Read(name, bytes)) return Skip(run, name, WithError("cannot be read", error));
  if (!IsWholeRecords(bytes.size())) return Skip(run, name, "not whole 167-byte records", true);

  MenuImageEdit edit = EditMenuImage(bytes, run.operation, run.first, run.second);
  // A file may hold more records than a menu's 50: say how many it holds.
  if (edit.full)
    return Skip(run, name, "holds " + std::to_string(bytes.size() / RecordSize - 1) + " entries, nothing added");
  if (!edit.changed) return;
  if (found.attributes & dos::attr::ReadOnly) return Skip(run, name, WithError("read-only", dos::AccessDenied));

  if (run.options.manualMode && !Confirm(run, name, *edit.firstMatch))
    return Skip(run, name, run.abortRequested ? "the run was aborted here" : "not accepted");

  if (run.options.backupMode) {
    std::string backup = BackupNameOf(name);
    if (BackupNameTaken(run, backup)) return Skip(run, name, backup + " was made for another file");
    if (!run.options.dryRun)
      if (int error = BackupMenuFile(run.directory, name, bytes))
        return Skip(run, name, WithError("cannot write " + backup, error));
  }
  if (!run.options.dryRun)
    if (int error = run.directory.Save(name, edit.bytes, dos::SaveOptions::SysopsName().FlushedLater()))
      return Skip(run, name, WithError("cannot be written", error));

  if (run.options.onChange) run.options.onChange(name, bytes, edit.bytes);
  ListModified(run, name);
  run.summary.changed.push_back(name);
  run.summary.changedPaths.push_back(path);
}

GlobalRunSummary RunGlobalOperation(kit::Kit& kit, const dos::Drives& drives, GlobalOperation operation,
                                    const EntryPattern& first, const EntryPattern& second,
                                    std::string_view wildcard, std::string_view menuDirectory,
                                    const GlobalRunOptions& options, const GlobalColours& colours) {
  kit::ModalScope hidden(kit, kit::ModalOptions{});
  GlobalRun run{.kit = kit, .operation = operation, .first = first, .second = second, .options = options,
                .colours = colours, .abortRequested = false, .listColumn = 1, .listRow = 1, .backupNames = {},
                .summary = {}, .directory = {}};
  WriteRunPrompts(run);

  std::string pattern = dos::PathIn(menuDirectory, MenuWildcard(wildcard));
  std::string directory = DirectoryPart(pattern);
  std::vector<dos::DirEntry> found;
  int error = dos::FindFiles(drives, pattern, 0, found);
  if (error == dos::Ok) error = run.directory.Open(drives, directory);
  run.summary.searchPattern = pattern;
  run.summary.directory = directory;
  if (error && error != dos::FileNotFound) run.summary.searchError = error;
  if (error) found.clear();

  Clock::time_point lastLook = Clock::now();
  for (const dos::DirEntry& entry : found) {
    // The keyboard and the screen at about 30 looks a second, not per file.
    if (Clock::now() - lastLook >= options.inputPoll) {
      kit.Refresh();
      LookForAbort(run);
      lastLook = Clock::now();
    }
    if (run.abortRequested) break;
    ProcessMenuFile(run, directory + entry.name, entry);
    if (run.abortRequested) break;
  }
  // One flush for every file written, instead of one per file.
  bool wrote = !options.dryRun && (!run.summary.changed.empty() || !run.backupNames.empty());
  if (wrote) run.summary.flushError = run.directory.Flush();
  run.summary.aborted = run.abortRequested;
  return run.summary;
}

}  // namespace kestrel
