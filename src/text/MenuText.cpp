/*
 * Joins the menu file and the text screen, moving display texts out of the entries after a read
 * and back into them before a write.
 */
#include "text/MenuText.h"

#include "menu/MenuFile.h"

namespace kestrel {

int ReadMenu(const dos::Drives& drives, std::string_view path, MenuDocument& menu, TextScreen& screen) {
  if (int error = ReadMenuFile(drives, path, menu)) return error;
  menu.saved = true;
  MenuToText(menu, screen);
  // Comes after MenuToText, which can lower entryCount.
  for (int k = menu.entryCount + 1; k <= MaxEntries; ++k) MakeEmptySlot(menu.Entry(k));
  return 0;
}

int WriteMenu(const dos::Drives& drives, std::string_view path, MenuDocument& menu, const TextScreen& screen) {
  TextToMenu(menu, screen);
  return WriteMenuFile(drives, path, menu);
}

}  // namespace kestrel
