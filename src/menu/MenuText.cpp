/*
 * Carries a menu between its file and the editor, where the display texts live in the text screen:
 * reading moves them out to the lines, writing folds them back first.
 */
#include "menu/MenuText.h"

#include <span>

#include "menu/MenuFile.h"

namespace kestrel {

dos::DosError ReadMenu(const dos::Drives& drives, std::string_view path, MenuDocument& menu, TextScreen& screen) {
  if (int error = ReadMenuFile(drives, path, menu)) return error;
  MenuToText(menu, screen);
  // Runs after MenuToText, which may lower entryCount; slots it drops must be emptied too.
  for (int k = menu.entryCount + 1; k <= MaxEntries; ++k) MakeEmptySlot(menu.Entry(k));
  return dos::Ok;
}

dos::DosError WriteMenu(const dos::Drives& drives, std::string_view path, MenuDocument& menu,
                        const TextScreen& screen) {
  TextToMenu(menu, screen);
  return WriteMenuFile(drives, path, menu);
}

std::vector<uint8_t> MenuFileImage(const MenuDocument& menu, const TextScreen& screen) {
  // Folding changes entries and can raise entryCount, so a copy takes it.
  MenuDocument folded = menu;
  TextToMenu(folded, screen);
  return EncodeMenuFile(folded.header,
                        std::span<const MenuEntry>(folded.slots.data() + 1, static_cast<size_t>(folded.entryCount)));
}

}  // namespace kestrel
