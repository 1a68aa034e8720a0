#include "print/PrinterDumps.h"

#include <string>
#include <vector>

#include "dos/Drives.h"
#include "dos/File.h"
#include "dos/Printer.h"
#include "menu/CommandTypes.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "print/Listings.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {


constexpr uint8_t NoticeAttr = 0x1E;  // yellow on blue
constexpr int PollMs = 50;
constexpr std::string_view PrintingText = " The listing is being printed. Esc stops waiting ";

// Shows that the listing is being printed until it has gone out (true) or
// the sysop stops waiting (false); ended gets the listing's outcome.
bool WaitWhilePrinting(kit::Kit& kit, dos::Printer& printer, dos::DosError& ended) {
  const int width = static_cast<int>(PrintingText.size()) + 2;
  const int left = (kit::ScreenColumns - width) / 2 + 1;
  kit::ModalScope notice(
      kit, kit::FramedWindow(kit::Rect{left, 11, left + width - 1, 13}, NoticeAttr, NoticeAttr, NoticeAttr),
      {.text = kit::TextArea::WholeScreen});
  kit.screen.FastWrite(left + 1, 12, PrintingText, NoticeAttr);
  bool finished = false, stopped = false;
  while (!finished && !stopped) {
    kit::WaitForInputFor(kit, PollMs);
    // Other keys mean nothing here.
    while (!stopped && kit::KeyPressed(kit)) stopped = kit::ReadKey(kit) == kit::Char(kit::ch::Esc);
    if (kit.mouse.present && kit.mouse.TakePresses(kit::MouseButton::Right) > 0) stopped = true;
    if (!stopped) ended = printer.FinishListing(0, &finished);
  }
  return finished;
}

// One listing, begun and ended here, so that nothing waits in a buffer or a
// pipe after the command. Nothing at all for empty bytes; nothing shown for
// one that goes out within wait.quietFor.
void PrintListing(kit::Kit& kit, dos::Printer& printer, std::string_view bytes, const PrintWait& wait) {
  if (bytes.empty()) return;
  dos::DosError error = printer.BeginListing();
  if (error == dos::Ok) error = printer.Write(bytes);
  bool finished = false;
  dos::DosError ended = printer.FinishListing(static_cast<int>(wait.quietFor.count()), &finished);
  if (!finished && !WaitWhilePrinting(kit, printer, ended)) {
    printer.AbandonListing();
    ShowMessage(kit, "Printer " + printer.Target() + " : the listing was stopped, not finished");
    return;
  }
  if (error == dos::Ok) error = ended;
  if (error != dos::Ok) ShowFileError(kit, "Printer " + printer.Target(), error);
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

void PrintMenuTable(kit::Kit& kit, dos::Printer& printer, const MenuDocument& menu, const PrintWait& wait) {
  PrintListing(kit, printer, MenuTableListing(menu), wait);
}

void PrintTextScreen(kit::Kit& kit, dos::Printer& printer, const MenuDocument& menu, const TextScreen& textScreen,
                     const PrintWait& wait) {
  PrintListing(kit, printer, TextScreenListing(menu.fileName, textScreen), wait);
}

void PrintRelatedTexts(kit::Kit& kit, dos::Drives& drives, dos::Printer& printer, std::string_view textPath,
                       const MenuDocument& menu, const PrintWait& wait) {
  // Files of that name elsewhere are not the menu's texts.
  if (int error = ChangeDirectory(drives, textPath)) {
    ShowMessage(kit, "Not printed: " + std::string(textPath) + " : " + dos::ErrorCodeText(error));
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
      unread.push_back(file + " : " + dos::ErrorCodeText(error));
    else
      listing += RelatedTextListing(entry.data, lines);
  }
  PrintListing(kit, printer, listing, wait);
  for (const std::string& failure : unread) ShowMessage(kit, "Not printed: " + failure);
}

}  // namespace kestrel
