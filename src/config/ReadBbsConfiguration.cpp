#include "config/ReadBbsConfiguration.h"

#include <vector>

#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/File.h"

namespace kestrel {

namespace {

constexpr size_t MaxLimitsLines = 50;

// A directory that does not start at a drive's root ("MENUS", "\MENUS",
// "C:MENUS", "C:" or none at all) is taken from here, the BBS's own
// directory, once: kept relative it would mean another directory each
// time a command had made another one current.
std::string FromHere(const dos::Drives& drives, const std::string& path) {
  bool fromRoot = path.size() >= 3 && path[1] == ':' && path[2] == '\\';
  return fromRoot ? path : drives.Absolute(path);
}

bool IsMissing(int error) { return error == dos::FileNotFound || error == dos::PathNotFound; }

// True for 0. A file that is there but cannot be read is not "missing":
// the outcome says so.
bool ReadWhole(BbsReadOutcome& outcome, std::string_view fileName, dos::DosError error) {
  outcome.error = error;
  if (error) outcome.errorMessage = dos::FileErrorText(fileName, error);
  return error == dos::Ok;
}

// False when the file is missing or could not be read; the outcome says which.
bool ReadBlock(const dos::Drives& drives, std::string_view fileName, const std::string& reportedName,
               size_t size, std::vector<uint8_t>& block, BbsReadOutcome& outcome) {
  dos::File file;
  if (dos::DosError error = file.Open(drives, fileName, dos::OpenMode::Read)) {
    if (!IsMissing(error)) return ReadWhole(outcome, fileName, error);
    outcome.missingMessage = MissingFileMessage(reportedName);
    return false;
  }
  block.assign(size, 0);
  if (dos::DosError error = file.ReadExact(block.data(), size)) return ReadWhole(outcome, fileName, error);
  return ReadWhole(outcome, fileName, file.Close());
}

bool ReadLimitsLines(const dos::Drives& drives, std::vector<std::string>& lines, BbsReadOutcome& outcome) {
  dos::TextFile file;
  if (dos::DosError error = file.OpenRead(drives, "LIMITS.CTL")) {
    if (!IsMissing(error)) return ReadWhole(outcome, "LIMITS.CTL", error);
    outcome.missingMessage = "LIMITS.CTL could not be found.Please read documentation.";
    return false;
  }
  // At least one line is read, so an empty file gives one empty line.
  do {
    std::string line;
    if (dos::DosError error = file.ReadLine(line)) return ReadWhole(outcome, "LIMITS.CTL", error);
    lines.push_back(std::move(line));
  } while (!file.Eof() && lines.size() < MaxLimitsLines);
  return ReadWhole(outcome, "LIMITS.CTL", file.Close());
}

}  // namespace

std::string MissingFileMessage(const std::string& name) {
  return name + " file could not be found.Please read documentation.";
}

BbsReadOutcome ReadBbsConfiguration(dos::Drives& drives, BbsConfiguration& configuration) {
  BbsReadOutcome outcome;
  std::vector<uint8_t> block;
  if (!ReadBlock(drives, "CONFIG.RA", "CONFIG", ConfigBlockSize, block, outcome)) return outcome;
  configuration.setup = ParseConfig(block);
  for (std::string* path : {&configuration.setup.menuPath, &configuration.setup.textPath}) {
    if (!path->empty()) drives.AutoMapFor(*path);
    *path = FromHere(drives, *path);
  }

  if (!ReadBlock(drives, "MESSAGES.RA", "MESSAGES.RA", MessagesBlockSize, block, outcome)) return outcome;
  configuration.boards = ParseMessages(block);
  if (!ReadBlock(drives, "FILES.RA", "FILES.RA", FilesBlockSize, block, outcome)) return outcome;
  configuration.fileAreas = ParseFiles(block);

  std::vector<std::string> lines;
  if (!ReadLimitsLines(drives, lines, outcome)) return outcome;
  configuration.levels = ParseLimits(lines);
  return outcome;
}

}  // namespace kestrel
