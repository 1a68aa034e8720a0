#include "text/PlainTextFile.h"

#include "dos/File.h"

namespace kestrel {

std::vector<uint8_t> EncodePlainText(const TextScreen& screen) {
  std::vector<uint8_t> bytes;
  for (int k = 1; k <= LastUsedLine(screen); ++k) {
    const std::string& text = screen.Line(k).text;
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  return bytes;
}

dos::DosError ReadPlainText(const dos::Drives& drives, std::string_view path, TextScreen& screen) {
  dos::TextFile file;
  if (int error = file.OpenRead(drives, path)) return error;
  // Read into a copy, so that a failing read leaves the screen whole.
  TextScreen read = screen;
  int k = 0;
  // The end is tested after the read, so an empty file still stores one line.
  do {
    std::string line;
    if (int error = file.ReadLine(line, TextLineLength)) return error;
    read.Line(++k).text = std::move(line);
  } while (k < TextLineCount && !file.Eof());
  if (int error = file.Close()) return error;
  screen = std::move(read);
  return 0;
}

}  // namespace kestrel
