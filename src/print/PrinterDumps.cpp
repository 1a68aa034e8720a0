#include "print/PrinterDumps.h"

#include <string>
#include <vector>

#include "dos/Drives.h"
#include "dos/File.h"
#include "dos/Printer.h"
#include "menu/CommandTypes.h"
#include "print/Listings.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {


// One listing, begun and ended here, so that nothing waits in a buffer or a
// pipe after the command. Nothing at all for empty bytes.
void PrintListing(kit::Kit& kit, dos::Printer& printer, std::string_view bytes) {
  if (bytes.empty()) return;
  int error = printer.BeginListing();
  if (error == 0) error = printer.Write(bytes);
  int ended = printer.EndListing();
  if (error == 0) error = ended;
  if (error != 0) ShowMessage(kit, "Printer " + printer.Target() + " : Error Code : " + std::to_string(error));
}

// Every line of a text file; the last one is the line at which it ends, so
// an empty file gives one empty line.
dos::DosError ReadTextLines(const dos::Drives& drives, std::string_view name, std::vector<std::string>& lines) {
  dos::TextFile file;
  if (int error = file.OpenRead(drives, name)) return error;
  do {
    std::string line;
    if (int error = file.ReadLine(line)) return error;
    lines.push_back(std::move(line));
  } while (!file.Eof());
  return file.Close();
}

}  // namespace

void PrintMenuTable(kit::Kit& kit, dos::Printer& printer, const MenuDocument& menu) {
  PrintListing(kit, printer, MenuTableListing(menu));
}

void PrintTextScreen(kit::Kit& kit, dos::Printer& printer, const MenuDocument& menu, const TextScreen& textScreen) {
  PrintListing(kit, printer, TextScreenListing(menu.fileName, textScreen));
}

void PrintRelatedTexts(kit::Kit& kit, dos::Drives& drives, dos::Printer& printer, std::string_view textPath,
                       const MenuDocument& menu) {
  // Files of that name elsewhere are not the menu's texts.
  if (int error = ChangeDirectory(drives, textPath)) {
    ShowMessage(kit, "Not printed: " + std::string(textPath) + " : Error Code : " + std::to_string(error));
    return;
  }
  std::string listing;
  std::vector<std::string> unread;
  for (int k = 1; k <= menu.entryCount; ++k) {
    const MenuEntry& entry = menu.Entry(k);
    if (entry.type != HotKeysDisplayType) continue;
    const std::string file = entry.data + ".ASC";
    std::vector<std::string> lines;
    if (int error = ReadTextLines(drives, file, lines))
      unread.push_back(file + " : Error Code : " + std::to_string(error));
    else
      listing += RelatedTextListing(entry.data, lines);
  }
  PrintListing(kit, printer, listing);
  for (const std::string& failure : unread) ShowMessage(kit, "Not printed: " + failure);
}

}  // namespace kestrel
