#include "menu/MenuFile.h"

#include <vector>

#include "app/App.h"
#include "app/Termination.h"
#include "dos/File.h"
#include "menu/MenuRecord.h"
#include "text/TextScreen.h"

namespace kestrel {

void ReadMenuFile(App& app) {
  MenuDocument& document = app.document;
  dos::RecordFile file(RecordSize);
  Check(file.Open(app.drives, document.fileName, dos::OpenMode::Read));

  std::array<uint8_t, RecordSize> record{};
  int records = 0;
  while (records < MaxEntries + 1) {
    bool got = false;
    Check(file.ReadRecord(record, &got));
    if (!got) break;
    if (records == 0)
      document.header = DecodeHeader(record);
    else
      document.Entry(records) = DecodeEntry(record);
    ++records;
  }
  Check(file.Close());

  // A file without a header would leave a count of -1; take it as a new,
  // empty menu instead.
  if (records == 0) document.header = MenuHeader{};
  document.entryCount = static_cast<int16_t>(records > 0 ? records - 1 : 0);
  document.saved = true;
  MenuToText(document, app.textScreen);
  for (int k = document.entryCount + 1; k <= MaxEntries; ++k) MakeEmptySlot(document.Entry(k));
}

int WriteMenuFile(App& app, const std::string& name) {
  MenuDocument& document = app.document;
  TextToMenu(document, app.textScreen);
  if (!app.bbs.menuPath.empty()) app.drives.ChangeDirectory(app.bbs.menuPath);

  std::vector<uint8_t> bytes = EncodeMenuFile(
      document.header, std::span<const MenuEntry>(document.slots.data() + 1, document.entryCount));
  return dos::SaveFileSafely(app.drives, name, bytes);
}

void ClearMenu(App& app) {
  MenuDocument& document = app.document;
  document.entryCount = 0;
  document.header = MenuHeader{};
  for (int k = 1; k <= MaxEntries; ++k) document.Entry(k) = MenuEntry{};
  document.previousFileName.clear();
  app.textScreen.textFileName.clear();
  app.textScreen.colourFileName.clear();
  app.grid.currentRow = 1;
  app.grid.topRow = 1;
  ClearTextLines(app.textScreen);
}

}  // namespace kestrel
