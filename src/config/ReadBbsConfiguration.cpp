#include "config/ReadBbsConfiguration.h"

#include <vector>

#include "dos/Errors.h"
#include "dos/File.h"

namespace kestrel {

namespace {

constexpr size_t MaxLimitsLines = 50;

int ReadBlock(const dos::Drives& drives, std::string_view fileName, const std::string& reportedName,
              size_t size, std::vector<uint8_t>& block, BbsReadOutcome& outcome) {
  dos::File file;
  if (file.Open(drives, fileName, dos::OpenMode::Read) != dos::Ok) {
    outcome.missingMessage = MissingFileMessage(reportedName);
    return -1;
  }
  block.assign(size, 0);
  if (int error = file.ReadExact(block.data(), size)) return outcome.error = error;
  return outcome.error = file.Close();
}

int ReadLimitsLines(const dos::Drives& drives, std::vector<std::string>& lines, BbsReadOutcome& outcome) {
  dos::TextFile file;
  if (file.OpenRead(drives, "LIMITS.CTL") != dos::Ok) {
    outcome.missingMessage = "LIMITS.CTL could not be found.Please read documentation.";
    return -1;
  }
  // At least one line is read, so an empty file gives one empty line.
  do {
    std::string line;
    if (int error = file.ReadLine(line)) return outcome.error = error;
    lines.push_back(std::move(line));
  } while (!file.Eof() && lines.size() < MaxLimitsLines);
  return outcome.error = file.Close();
}

}  // namespace

std::string MissingFileMessage(const std::string& name) {
  return name + " file could not be found.Please read documentation.";
}

BbsReadOutcome ReadBbsConfiguration(dos::Drives& drives, BbsConfiguration& configuration) {
  BbsReadOutcome outcome;
  std::vector<uint8_t> block;
  if (ReadBlock(drives, "CONFIG.RA", "CONFIG", ConfigBlockSize, block, outcome)) return outcome;
  configuration.setup = ParseConfig(block);
  if (!configuration.setup.menuPath.empty()) drives.AutoMapFor(configuration.setup.menuPath);
  if (!configuration.setup.textPath.empty()) drives.AutoMapFor(configuration.setup.textPath);

  if (ReadBlock(drives, "MESSAGES.RA", "MESSAGES.RA", MessagesBlockSize, block, outcome)) return outcome;
  configuration.boards = ParseMessages(block);
  if (ReadBlock(drives, "FILES.RA", "FILES.RA", FilesBlockSize, block, outcome)) return outcome;
  configuration.fileAreas = ParseFiles(block);

  std::vector<std::string> lines;
  if (ReadLimitsLines(drives, lines, outcome)) return outcome;
  configuration.levels = ParseLimits(lines);
  return outcome;
}

}  // namespace kestrel
