#include "config/ReadBbsConfiguration.h"

#include <vector>

#include "app/App.h"
#include "app/Termination.h"
#include "dos/Errors.h"
#include "dos/File.h"

namespace kestrel {

namespace {

constexpr int MissingFileExit = 1;
constexpr size_t MaxLimitsLines = 50;

// The last words before Kestrel ends: on a clear screen, and kept for the
// closing screen.
[[noreturn]] void EndWithMessage(App& app, const std::string& message) {
  kit::Screen& screen = app.kit.screen;
  screen.SetWindow(kit::WholeScreen);
  screen.ClearWindow();
  screen.Write(message);
  screen.NewLine();
  screen.SetCursorShape(kit::CursorShape::Normal);
  app.closingMessages.push_back(message);
  throw Termination{MissingFileExit};
}

std::vector<uint8_t> ReadBlock(App& app, std::string_view fileName, const std::string& reportedName,
                               size_t size) {
  dos::File file;
  if (file.Open(app.drives, fileName, dos::OpenMode::Read) != dos::Ok)
    ReportMissingFile(app, reportedName);
  std::vector<uint8_t> block(size);
  Check(file.ReadExact(block.data(), size));
  Check(file.Close());
  return block;
}

std::vector<std::string> ReadLimitsLines(App& app) {
  dos::TextFile file;
  if (file.OpenRead(app.drives, "LIMITS.CTL") != dos::Ok)
    EndWithMessage(app, "LIMITS.CTL could not be found.Please read documentation.");
  // At least one line is read, so an empty file gives one empty line.
  std::vector<std::string> lines;
  do {
    std::string line;
    Check(file.ReadLine(line));
    lines.push_back(std::move(line));
  } while (!file.Eof() && lines.size() < MaxLimitsLines);
  Check(file.Close());
  return lines;
}

}  // namespace

void ReportMissingFile(App& app, const std::string& name) {
  EndWithMessage(app, name + " file could not be found.Please read documentation.");
}

void ReadBbsConfiguration(App& app) {
  app.bbs = ParseConfig(ReadBlock(app, "CONFIG.RA", "CONFIG", ConfigBlockSize));
  if (!app.bbs.menuPath.empty()) app.drives.AutoMapFor(app.bbs.menuPath);
  if (!app.bbs.textPath.empty()) app.drives.AutoMapFor(app.bbs.textPath);

  app.boards = ParseMessages(ReadBlock(app, "MESSAGES.RA", "MESSAGES.RA", MessagesBlockSize));
  app.fileAreas = ParseFiles(ReadBlock(app, "FILES.RA", "FILES.RA", FilesBlockSize));
  app.levels = ParseLimits(ReadLimitsLines(app));
}

}  // namespace kestrel
