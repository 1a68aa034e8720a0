/*
 * Applies one replace, add or delete to a copy of a menu file's bytes and returns the copy with a
 * note of what happened. EditMenuImage counts the entries once, then either ReplaceMatches visits
 * them all or FirstMatch stops at the first hit. Both leave the matching entry, as it was before
 * the change, in firstMatch, and an add builds its new record from that.
 */
#include "global/MenuImageEdit.h"

namespace kestrel {

namespace {

// Record 0 is the header, so entry k is simply record k: entry 2 fills bytes 334 to 500. The
// caller must keep index within the image's whole records.
std::span<const uint8_t, RecordSize> RecordAt(std::span<const uint8_t> image, size_t index) {
  return std::span<const uint8_t, RecordSize>(image.data() + index * RecordSize, RecordSize);
}

void ReplaceMatches(MenuImageEdit& edit, size_t entries, const EntryPattern& search,
                    const EntryPattern& replacement) {
  for (size_t k = 1; k <= entries; ++k) {
    MenuEntry entry = DecodeEntry(RecordAt(edit.bytes, k));
    if (!EntryMatches(entry, search)) continue;
    if (!edit.firstMatch) edit.firstMatch = entry;
    MenuEntry replaced = entry;
    ApplyReplacement(replaced, replacement, search);
    // A record whose fields stay the same keeps its bytes, also those
    // behind the end of its texts.
    if (replaced == entry) continue;
    // Encoding gives exactly one record, so it is written over the old one and no later entry
    // moves.
    auto image = EncodeEntry(replaced);
    std::copy(image.begin(), image.end(), edit.bytes.begin() + k * RecordSize);
    edit.changed = true;
  }
}

std::optional<size_t> FirstMatch(MenuImageEdit& edit, size_t entries, const EntryPattern& pattern) {
  for (size_t k = 1; k <= entries; ++k) {
    MenuEntry entry = DecodeEntry(RecordAt(edit.bytes, k));
    if (EntryMatches(entry, pattern)) {
      edit.firstMatch = entry;
      return k;
    }
  }
  return std::nullopt;
}

}  // namespace

MenuImageEdit EditMenuImage(std::span<const uint8_t> image, GlobalOperation operation,
                            const EntryPattern& first, const EntryPattern& second) {
  MenuImageEdit edit;
  edit.bytes.assign(image.begin(), image.end());
  // An empty image also counts as whole records, but 0 / RecordSize - 1 would wrap round to a huge
  // size_t, so it has to leave here.
  if (!IsWholeRecords(image.size()) || image.empty()) return edit;
  size_t entries = image.size() / RecordSize - 1;

  switch (operation) {
    case GlobalOperation::Replace:
      ReplaceMatches(edit, entries, first, second);
      break;
    case GlobalOperation::Add:
      if (FirstMatch(edit, entries, first)) {
        // Readers take 50 entries; a 51st would be written for no one.
        if (entries >= static_cast<size_t>(MaxEntries)) {
          edit.full = true;
          break;
        }
        auto added = EncodeEntry(EntryToAdd(second, *edit.firstMatch));
        edit.bytes.insert(edit.bytes.end(), added.begin(), added.end());
        edit.changed = true;
      }
      break;
    case GlobalOperation::Delete:
      if (std::optional<size_t> k = FirstMatch(edit, entries, first)) {
        auto from = edit.bytes.begin() + static_cast<std::ptrdiff_t>(*k * RecordSize);
        edit.bytes.erase(from, from + RecordSize);
        edit.changed = true;
      }
      break;
  }
  return edit;
}

}  // namespace kestrel
