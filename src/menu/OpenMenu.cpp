#include "menu/OpenMenu.h"

#include <utility>

#include "dos/AsciiCase.h"
#include "dos/File.h"
#include "menu/MenuFile.h"
#include "menu/MenuText.h"

namespace kestrel {

namespace {

void PutState(const MenuState& state, MenuDocument& menu, TextScreen& text) {
  menu.header = state.header;
  menu.slots = state.slots;
  menu.entryCount = state.entryCount;
  text.lines = state.lines;
}

void ForgetOldest(std::vector<HistoryStep>& steps) {
  if (steps.size() > HistoryDepth) steps.erase(steps.begin(), steps.begin() + (steps.size() - HistoryDepth));
}

}  // namespace

OpenMenu::OpenMenu() { New(); }

void OpenMenu::Change(const Edit& edit, int run) {
  if (changeDepth_ > 0) {
    if (edit(document_, text_)) innerCounts_ = true;
    return;
  }
  // Recorded on every way out: a hang-up in the middle of an edit must
  // still leave the menu unsaved, so that its rescue is written.
  struct Recorder {
    OpenMenu& menu;
    MenuState before;
    int run;
    bool counts = false;
    ~Recorder() {
      --menu.changeDepth_;
      menu.Record(before, counts || menu.innerCounts_, run);
    }
  } recorder{*this, State(), run};
  ++changeDepth_;
  innerCounts_ = false;
  recorder.counts = edit(document_, text_);
}

void OpenMenu::Record(const MenuState& before, bool counts, int run) {
  const bool joins = run != 0 && run == history_.openRun && !history_.undo.empty();
  const uint64_t was = revision_;
  MenuState now = State();
  if (now == before) {
    if (counts) touched_ = true;
    // Only a step starts a run.
    if (!joins) history_.openRun = 0;
    return;
  }
  history_.redo.clear();
  revision_ = nextRevision_++;
  touched_ = false;
  if (joins) {
    // A run typed and rubbed out again leaves no step behind; the menu was
    // changed all the same.
    if (history_.undo.back().state == now) {
      history_.undo.pop_back();
      history_.openRun = 0;
    }
    return;
  }
  history_.undo.push_back(HistoryStep{before, was});
  ForgetOldest(history_.undo);
  history_.openRun = run;
}

// Moves one step from one stack to the other: the state now goes where the
// step came from, so that the way back is kept.
bool OpenMenu::Step(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to) {
  history_.openRun = 0;
  if (from.empty()) return false;
  to.push_back(HistoryStep{State(), revision_});
  PutState(from.back().state, document_, text_);
  revision_ = from.back().revision;
  touched_ = false;
  from.pop_back();
  return true;
}

bool OpenMenu::Undo() { return Step(history_.undo, history_.redo); }
bool OpenMenu::Redo() { return Step(history_.redo, history_.undo); }

void OpenMenu::Restart(bool saved) {
  history_ = MenuHistory{};
  revision_ = nextRevision_++;
  touched_ = false;
  // A revision that no state will ever have: nothing of it is on disk.
  savedRevision_ = saved ? revision_ : 0;
}

void OpenMenu::Open(IncomingMenu&& incoming) {
  document_ = std::move(incoming.document);
  text_.lines = incoming.lines;
  filePath_ = std::move(incoming.path);
  identity_ = incoming.identity;
  rescueFile_ = std::move(incoming.rescueFile);
  if (!incoming.lockedAlready) lock_ = std::move(incoming.lock);
  Restart(rescueFile_.empty());
}

void OpenMenu::New() {
  ClearMenu(document_);
  document_.fileName = "NONAME.MNU";
  ClearTextScreen(text_);
  filePath_.clear();
  identity_ = {};
  rescueFile_.clear();
  lock_.Release();
  Restart(true);
}

dos::DosError OpenMenu::Save(const dos::Drives& drives, std::string_view path) {
  if (dos::DosError error = WriteMenu(drives, path, document_, text_)) return error;
  savedRevision_ = revision_;
  touched_ = false;
  filePath_ = path;
  identity_ = dos::IdentifyFile(drives, path);
  // The save put a new file in the old one's place: the lock follows it.
  // Whether another Kestrel got there first is for its own sysop to hear.
  if (!lock_.Holds(identity_)) lock_.Take(drives, path);
  if (!rescueFile_.empty()) {
    // The rescued work is in its menu now; a rescue file removed by hand
    // meanwhile is no matter.
    dos::IgnoreError(dos::DeleteFile(drives, rescueFile_));
    rescueFile_.clear();
  }
  return dos::Ok;
}

std::vector<uint8_t> OpenMenu::FileImage() const { return MenuFileImage(document_, text_); }

void OpenMenu::FoldText() { TextToMenu(document_, text_); }

bool OpenMenu::ChangedOnDisk(const dos::Drives& drives, std::string_view path) const {
  if (filePath_.empty()) return false;
  bool ownFile = dos::AsciiUpper(drives.Absolute(path)) == dos::AsciiUpper(drives.Absolute(filePath_)) ||
                 dos::SameFile(drives, path, filePath_);
  if (!ownFile) return false;
  dos::FileIdentity now = dos::IdentifyFile(drives, path);
  return now.exists && now != identity_;
}

dos::DosError ReadIncomingMenu(const dos::Drives& drives, std::string_view path, const OpenMenu& over,
                               IncomingMenu& out) {
  out.lock.Release();
  IncomingMenu read;
  read.path = path;
  TakeIncomingFile(drives, over, read);
  read.document = over.Document();
  TextScreen text = over.Text();
  if (dos::DosError error = ReadMenu(drives, path, read.document, text)) return error;
  read.lines = text.lines;
  out = std::move(read);
  return dos::Ok;
}

void TakeIncomingFile(const dos::Drives& drives, const OpenMenu& over, IncomingMenu& incoming) {
  incoming.identity = dos::IdentifyFile(drives, incoming.path);
  incoming.lockedAlready = over.Lock().Holds(incoming.identity);
  incoming.openElsewhere = false;
  if (incoming.lockedAlready)
    incoming.lock.Release();
  else
    incoming.openElsewhere = incoming.lock.Take(drives, incoming.path) == dos::LockState::HeldElsewhere;
}

}  // namespace kestrel
