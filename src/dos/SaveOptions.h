// How a safe save treats the file it writes: when it reaches the disk,
// what a link at its name means, and whose permissions it takes.
#pragma once

#include <cstdint>
#include <optional>

namespace dos {

// Who may read a file: its mode bits, and its owner and group where
// Kestrel may set them.
struct FilePermissions {
  uint32_t mode = 0;  // the 07777 bits
  uint32_t owner = 0;
  uint32_t group = 0;
};
// Later skips the flush to the disk (the rename is as atomic), for a run
// that saves many files and flushes them once at its end.
enum class SaveFlush { Now, Later };
// What a save does with a symbolic link at the target's name. Follow: the
// file it names gets the new contents, as for a menu the sysop opened
// through a link (a dangling one is replaced). Replace: the link itself
// gives way to the new regular file and what it named stays as it was;
// so does a FIFO, socket or device there. For names Kestrel picks itself
// (backups, rescue files), which a link must not turn elsewhere.
enum class SaveLinks { Follow, Replace };
struct SaveOptions {
  SaveFlush flush = SaveFlush::Now;
  SaveLinks links = SaveLinks::Follow;
  // The new file's permissions; none: the old file's own (the umask's for
  // a new file). A backup or a rescue file takes its menu's.
  std::optional<FilePermissions> permissions;

  // A name the sysop gave or opened: flushed now, a link followed, the old
  // file's permissions kept.
  static SaveOptions SysopsName() { return {}; }
  // A name Kestrel picks for a copy of another file (a backup, a rescue
  // file): a link there gives way; the other file's permissions.
  static SaveOptions KestrelsName(std::optional<FilePermissions> like) {
    SaveOptions options;
    options.links = SaveLinks::Replace;
    options.permissions = like;
    return options;
  }
  // One of many files of a run, flushed together at its end.
  SaveOptions FlushedLater() const {
    SaveOptions options = *this;
    options.flush = SaveFlush::Later;
    return options;
  }
};

}  // namespace dos
