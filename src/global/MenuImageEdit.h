// What a global run does to one menu file, worked out on the file's bytes
// alone: the header and every record that does not change stay as they
// were, byte for byte; nothing here reads or writes a file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "global/EntryPattern.h"
#include "global/GlobalOperation.h"
#include "menu/MenuRecord.h"

namespace kestrel {

struct MenuImageEdit {
  std::vector<uint8_t> bytes;  // the file as the run means it to be
  bool changed = false;        // bytes differ from the file's
  bool full = false;           // an add found its entry, but the file holds 50 entries already
  std::optional<MenuEntry> firstMatch;  // the entry a manual run shows
};

// Whether a file of this size is a header and whole 167-byte records
// (an empty file counts: it has no entries).
inline bool IsWholeRecords(uint64_t size) { return size % RecordSize == 0; }

// The entries are the records after the header; their number is fixed
// before anything changes, so an added entry is never visited.
//   Replace: every matching entry gets ApplyReplacement(second, first).
//   Add:     for the first matching entry, EntryToAdd(second, it) is
//            appended; a file of 50 entries or more is left as it is.
//   Delete:  the first matching entry is removed, the later ones move up
//            and the file is one record shorter.
// An image that is not whole records is left as it is.
MenuImageEdit EditMenuImage(std::span<const uint8_t> image, GlobalOperation operation,
                            const EntryPattern& first, const EntryPattern& second);

}  // namespace kestrel
