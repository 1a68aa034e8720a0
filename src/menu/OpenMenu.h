// The menu being edited, with everything that belongs to it: the document,
// its text screen, its history, the file it was read from (and what that
// file was then) and the rescue file it came from. Every change goes
// through one door, Change, which records the step; whether the menu is
// saved follows from one rule: the menu stands at the revision at which it
// was last read or written, and no edit was accepted since (an accepted
// edit counts even when it leaves every byte as it was; an undo or a redo
// lands on a recorded revision again).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Errors.h"
#include "dos/FileIdentity.h"
#include "dos/FileLock.h"
#include "menu/MenuHistory.h"
#include "menu/MenuRecord.h"
#include "menu/TextScreen.h"

namespace dos {
class Drives;
}

namespace kestrel {

// A menu read from a file, ready to come in as the open menu.
struct IncomingMenu {
  MenuDocument document;  // its fileName and previousFileName are the caller's to set
  std::array<TextLine, TextLineCount + 1> lines;
  std::string path;             // the menu's own file
  dos::FileIdentity identity;   // that file as it was just before the read
  // The rescue file the menu was read from instead, when it was: nothing
  // of it is in the menu's own file yet, so it comes in unsaved.
  std::string rescueFile;
  // The lock other Kestrels see while the menu is open here; none when
  // the open menu holds that file already.
  dos::FileLock lock;
  bool lockedAlready = false;
  bool openElsewhere = false;  // another Kestrel holds the file
};

class OpenMenu {
 public:
  // A change to the menu and its text screen. It returns true when the
  // sysop accepted something, which counts as a change even when no byte
  // differs afterwards (an accepted edit leaves the menu to be saved).
  using Edit = std::function<bool(MenuDocument& menu, TextScreen& text)>;

  OpenMenu();  // the empty, unnamed menu, saved

  const MenuDocument& Document() const { return document_; }
  const TextScreen& Text() const { return text_; }
  const MenuHistory& History() const { return history_; }
  MenuState State() const { return StateOf(document_, text_); }
  bool Saved() const { return !touched_ && revision_ == savedRevision_; }

  // The menu's file as last read or written, and what it was then; empty
  // and not existing for a menu that has no file yet.
  const std::string& FilePath() const { return filePath_; }
  const dos::FileIdentity& FileIdentity() const { return identity_; }
  // The rescue file the menu came from, until the menu is saved or
  // another one comes in.
  const std::string& RescueFile() const { return rescueFile_; }
  const dos::FileLock& Lock() const { return lock_; }
  // True when path is the menu's own file and another program changed it,
  // or put another file in its place, since the menu last read or wrote
  // it. A file that is gone has nothing to lose.
  bool ChangedOnDisk(const dos::Drives& drives, std::string_view path) const;

  // The one door. Runs edit as one step of the history; a change that
  // leaves the state as it was keeps no step. A run (not 0) joins the step
  // before when that was the same run and nothing came between, so that a
  // word typed on a line is undone at once. Changes made within a change
  // belong to its step. The step is recorded however edit ends.
  void Change(const Edit& edit, int run = 0);
  // The next typed key starts a step of its own.
  void EndTypedRun() { history_.openRun = 0; }
  // The step before (undo) or after (redo) put in place; false when there
  // is none.
  bool Undo();
  bool Redo();

  // The names, which are no part of the history.
  void SetFileName(std::string_view name) { document_.fileName = name; }
  void SetPreviousFileName(std::string_view name) { document_.previousFileName = name; }

  // Another menu comes in: no steps to undo, saved unless it came from a
  // rescue file.
  void Open(IncomingMenu&& incoming);
  // The new-menu values under the name NONAME.MNU: no entries, the text
  // screen and its file names cleared, saved, no file.
  void New();
  // Writes the menu to path (the text screen folded into the entries
  // first). Once written, the menu is saved, path is its file and the
  // rescue file it came from is gone. 0 or the DOS error number, with the
  // menu unsaved as it was.
  dos::DosError Save(const dos::Drives& drives, std::string_view path);
  // The bytes the menu would be written as.
  std::vector<uint8_t> FileImage() const;
  // The text screen's lines into the entries' display texts, as a save
  // does. What the menu would write stays the same, so this is no change
  // and no step.
  void FoldText();

 private:
  void Record(const MenuState& before, bool counts, int run);
  void Restart(bool saved);
  bool Step(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to);

  MenuDocument document_;
  TextScreen text_;
  MenuHistory history_;
  uint64_t revision_ = 1;
  uint64_t savedRevision_ = 1;
  uint64_t nextRevision_ = 2;
  bool touched_ = false;  // an edit accepted that changed no byte
  int changeDepth_ = 0;
  bool innerCounts_ = false;  // a change within the change counted
  std::string filePath_;
  dos::FileIdentity identity_;
  std::string rescueFile_;
  dos::FileLock lock_;
};

// Reads the menu file at path as it would come in over the open menu: the
// slots after its entries keep the open menu's colours. The file's
// identity is taken before it is read, so that a change made meanwhile
// shows as one later, and the file is locked for other Kestrels (a lock
// out held from an earlier read is given up first, or this Kestrel would
// stand in its own way). 0, or the DOS error number with out as it was
// otherwise.
dos::DosError ReadIncomingMenu(const dos::Drives& drives, std::string_view path, const OpenMenu& over,
                               IncomingMenu& out);
// The file at the incoming menu's path, as it is now, for the menu, and
// locked for other Kestrels (for a menu read from somewhere else than its
// own file).
void TakeIncomingFile(const dos::Drives& drives, const OpenMenu& over, IncomingMenu& incoming);

}  // namespace kestrel
