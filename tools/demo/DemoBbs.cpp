// The demo BBS generator: turns the readable sources of demo/ (formats in
// demo/README.md) into the BBS's own files, through the same record
// layouts that Kestrel reads.
#include "demo/DemoBbs.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "config/BbsConfig.h"
#include "config/BbsFileLayout.h"
#include "config/Settings.h"
#include "demo/DemoSource.h"
#include "kit/Cp437.h"
#include "menu/MenuRecord.h"

namespace fs = std::filesystem;

namespace demo {

namespace {

using Bytes = std::vector<uint8_t>;

// The build must define this macro. The sources are read from that directory when the tool runs,
// not built into it.
const fs::path Sources = KESTREL_DEMO_SOURCE;

// Real CONFIG.RA files are longer than the block Kestrel reads.
constexpr size_t ConfigFileSize = kestrel::ConfigBlockSize + 314;

// Replaces an existing file. A stream that failed to open stays failed through the write, so the
// one test at the end catches that case too.
void WriteFile(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string UpperCase(std::string text) {
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A text for a field of at most maxChars characters of code page 437.
std::string FieldText(const fs::path& file, int line, const std::string& utf8, size_t maxChars) {
  // The length is measured after conversion, since the field holds code page 437 bytes: an e with
  // an acute accent takes two bytes in UTF-8 but counts as one here.
  std::string text = kit::Utf8ToCp437(utf8);
  if (text.size() > maxChars)
    SourceError(file, line, "longer than " + std::to_string(maxChars) + " characters");
  return text;
}

std::map<std::string, Setting> ReadSettings(const fs::path& file) {
  std::map<std::string, Setting> settings;
  for (const SourceLine& line : ReadSourceLines(file)) {
    Setting setting = ParseSetting(file, line);
    // A name given twice keeps its last value and that value's line number.
    settings[setting.name] = setting;
  }
  return settings;
}

const Setting& Required(const fs::path& file, const std::map<std::string, Setting>& settings,
                        const std::string& name) {
  auto it = settings.find(name);
  // A missing setting has no line of its own, so 0 is passed as the line number.
  if (it == settings.end()) SourceError(file, 0, "'" + name + "' is missing");
  return it->second;
}

// The block starts as zeros and only the two paths are filled in, so everything else in the demo's
// configuration reads as zero.
Bytes MakeConfig(const fs::path& file) {
  auto settings = ReadSettings(file);
  Bytes bytes(ConfigFileSize, 0);
  auto put = [&](const std::string& name, dos::Field field) {
    const Setting& path = Required(file, settings, name);
    dos::PutShortString(bytes, field, FieldText(file, path.line, path.value, field.MaxChars()));
  };
  put("menu path", kestrel::bbsfile::MenuPathStored);
  put("text path", kestrel::bbsfile::TextPathStored);
  return bytes;
}

// Record numbers start at 1: with records of 100 bytes, number 3 covers bytes 200 to 299. The span
// does not check its bounds, so callers must pass a number already checked against the file's
// record count. It points into the block, which must not be resized while the span is in use.
std::span<uint8_t> Record(Bytes& block, size_t recordSize, long number) {
  return std::span<uint8_t>(block).subspan(recordSize * static_cast<size_t>(number - 1),
                                           recordSize);
}

// Each line names one board. The number picks the record, so lines may come in any order, and
// boards not listed stay all zero.
Bytes MakeMessages(const fs::path& file) {
  using namespace kestrel::bbsfile;
  Bytes block(kestrel::MessagesBlockSize, 0);
  for (const SourceLine& line : ReadSourceLines(file)) {
    size_t blank = line.text.find(' ');
    if (blank == std::string::npos) SourceError(file, line.number, "expected 'NUMBER NAME'");
    long number = ParseNumber(file, line.number, line.text.substr(0, blank), 1, RecordsPerFile);
    // Skips the whole run of blanks after the number, so names can be lined up in columns.
    std::string name = line.text.substr(line.text.find_first_not_of(' ', blank));
    dos::PutShortString(Record(block, BoardRecordSize, number), BoardName,
                            FieldText(file, line.number, name, BoardName.MaxChars()));
  }
  return block;
}

// Cuts at each bar and trims blanks around the parts: "2 | Games | C:\GAMES" gives "2", "Games"
// and "C:\GAMES". An empty text still gives one empty part.
std::vector<std::string> SplitBars(std::string_view text) {
  std::vector<std::string> parts;
  for (;;) {
    size_t bar = text.find('|');
    std::string_view part = text.substr(0, bar);
    size_t first = part.find_first_not_of(' ');
    size_t last = part.find_last_not_of(' ');
    // A part that is empty or all blanks has no first character to start from, and substr would
    // throw on npos.
    parts.emplace_back(first == std::string_view::npos ? "" : part.substr(first, last - first + 1));
    // The last part has no bar after it. Returning here also keeps npos + 1, which wraps to 0,
    // from making the loop run for ever.
    if (bar == std::string_view::npos) return parts;
    text.remove_prefix(bar + 1);
  }
}

// One file area, used twice: for its record in FILES.RA and for its directory on disk. ReadAreas
// has already checked the number's range and brought both texts into code page 437 within their
// field lengths.
struct DemoArea {
  long number;
  std::string name, path;
};

std::vector<DemoArea> ReadAreas(const fs::path& file) {
  std::vector<DemoArea> areas;
  for (const SourceLine& line : ReadSourceLines(file)) {
    auto parts = SplitBars(line.text);
    if (parts.size() != 3) SourceError(file, line.number, "expected 'NUMBER | NAME | PATH'");
    areas.push_back(DemoArea{ParseNumber(file, line.number, parts[0], 1, kestrel::bbsfile::RecordsPerFile),
                             FieldText(file, line.number, parts[1], kestrel::bbsfile::AreaName.MaxChars()),
                             FieldText(file, line.number, parts[2], kestrel::bbsfile::AreaPath.MaxChars())});
  }
  return areas;
}

// Relies on the checks in ReadAreas, as Record does no range check of its own.
Bytes MakeFiles(const std::vector<DemoArea>& areas) {
  using namespace kestrel::bbsfile;
  Bytes block(kestrel::FilesBlockSize, 0);
  for (const DemoArea& area : areas) {
    auto record = Record(block, AreaRecordSize, area.number);
    dos::PutShortString(record, AreaName, area.name);
    dos::PutShortString(record, AreaPath, area.path);
  }
  return block;
}

// An area's directory under root, which drive C: stands for.
void MakeAreaDirectory(const fs::path& root, const std::string& dosPath) {
  // Upper-casing comes before the test, so "c:\files" is accepted too. "C:\Files\Games" becomes
  // FILES/GAMES under root.
  std::string path = UpperCase(dosPath);
  if (path.size() < 3 || path.compare(0, 3, "C:\\") != 0)
    throw std::runtime_error("a file area's path must start with C:\\: " + dosPath);
  // Outside Windows a backslash is an ordinary character in a file name, so without this the whole
  // path would become one directory name.
  std::replace(path.begin(), path.end(), '\\', '/');
  fs::create_directories(root / path.substr(3));
}

// LF line ends become CR LF.
Bytes DosLines(std::string_view text) {
  Bytes bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    // This CR is dropped because the LF after it brings its own. Text that already has CR LF
    // therefore comes out unchanged instead of with CR CR LF, while a lone CR is kept.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') bytes.push_back('\r');
    bytes.push_back(static_cast<uint8_t>(text[i]));
  }
  return bytes;
}

// Only the line ends change: the text is not converted to code page 437, and its comments and
// blank lines stay in.
Bytes MakeLimits(const fs::path& file) { return DosLines(ReadSourceFile(file)); }

// The record stores the letter itself, not 0 or 1. Lower case is refused.
uint8_t ParseSwitch(const fs::path& file, const Setting& setting) {
  if (setting.value != "Y" && setting.value != "N")
    SourceError(file, setting.line, "expected Y or N");
  return static_cast<uint8_t>(setting.value[0]);
}

Bytes MakeSettings(const fs::path& file) {
  auto settings = ReadSettings(file);
  kestrel::ProgramSettings values;
  // The lengths passed below limit the converted text, and a longer one is an error rather than
  // being cut.
  auto text = [&](const std::string& name, size_t maxChars) {
    const Setting& setting = Required(file, settings, name);
    return FieldText(file, setting.line, setting.value, maxChars);
  };
  values.asciiEditor = text("ascii editor", 66);
  values.ansiEditor = text("ansi editor", 66);
  values.firstMenu = text("first menu", 8);
  values.backupFlag = ParseSwitch(file, Required(file, settings, "backup"));
  values.flagsEditFlag = ParseSwitch(file, Required(file, settings, "flags edit"));
  values.manualFlag = ParseSwitch(file, Required(file, settings, "manual"));
  auto record = kestrel::EncodeSettings(values);
  return Bytes(record.begin(), record.end());
}

// Takes flags separated by blanks, in either case: "b3 D8" sets number 3 of group 1 and number 8
// of group 3. An empty value sets nothing.
kestrel::FlagSet ParseFlags(const fs::path& file, const Setting& setting) {
  kestrel::FlagSet flags;
  std::string_view rest = setting.value;
  while (!rest.empty()) {
    size_t blank = rest.find(' ');
    std::string_view word = rest.substr(0, blank);
    // After the last word there is no blank, and npos + 1 would wrap to 0 and hand back the same
    // word again.
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    if (word.empty()) continue;
    char group = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (word.size() != 2 || group < 'A' || group > 'D' || word[1] < '1' || word[1] > '8')
      SourceError(file, setting.line, "a flag is a group A-D and a number 1-8, such as B3");
    // The group counts from 0, but the flag number is passed as written, from 1 to 8.
    flags.Set(group - 'A', word[1] - '0', true);
  }
  return flags;
}

uint8_t ParseHotKey(const fs::path& file, const Setting& setting) {
  // Must come before the length test, which would refuse the word "auto".
  if (setting.value == "auto") return kestrel::AutoHotKey;
  std::string key = kit::Utf8ToCp437(setting.value);
  if (key.size() != 1) SourceError(file, setting.line, "a hot key is one character or 'auto'");
  return static_cast<uint8_t>(key[0]);
}

void SetEntryField(const fs::path& file, const Setting& setting, kestrel::MenuEntry& entry) {
  const std::string& name = setting.name;
  if (name == "type") {
    // Whatever follows the first blank is ignored, so a type can carry a remark: "7 show a text"
    // is read as 7.
    std::string number = setting.value.substr(0, setting.value.find(' '));
    entry.type = static_cast<uint8_t>(ParseNumber(file, setting.line, number, 0, 255));
  } else if (name == "security") {
    entry.security =
        static_cast<uint16_t>(ParseNumber(file, setting.line, setting.value, 0, 65535));
  } else if (name == "flags") {
    entry.flags = ParseFlags(file, setting);
  } else if (name == "key") {
    entry.hotKey = ParseHotKey(file, setting);
  } else if (name == "data") {
    entry.data = FieldText(file, setting.line, setting.value, 80);
  } else if (name == "display") {
    entry.display = FieldText(file, setting.line, setting.value, 75);
  } else if (name == "colours") {
    ParseColours(file, setting, entry.foreground, entry.background);
  } else {
    SourceError(file, setting.line, "unknown entry setting '" + name + "'");
  }
}

void SetHeaderField(const fs::path& file, const Setting& setting, kestrel::MenuHeader& header) {
  if (setting.name == "prompt") {
    header.prompt = FieldText(file, setting.line, setting.value, 75);
  } else if (setting.name == "prompt colours") {
    ParseColours(file, setting, header.promptForeground, header.promptBackground);
  } else if (setting.name == "highlight colours") {
    // ParseColours writes through uint8_t references, so the background lands in a local first and
    // is then assigned to the header.
    uint8_t background = 0;
    ParseColours(file, setting, header.highlightForeground, background);
    header.highlightBackground = background;
  } else {
    SourceError(file, setting.line, "unknown menu setting '" + setting.name + "'");
  }
}

// Settings before the first "entry" line belong to the menu's header, and later ones to the latest
// entry. A header setting such as "prompt" placed after an entry is therefore refused as unknown.
Bytes MakeMenu(const fs::path& file) {
  kestrel::MenuHeader header;
  std::vector<kestrel::MenuEntry> entries;
  for (const SourceLine& line : ReadSourceLines(file)) {
    if (line.text == "entry") {
      // A command has a type; a new entry starts as a text line.
      entries.push_back(kestrel::MenuEntry{});
      entries.back().type = 0;
      continue;
    }
    Setting setting = ParseSetting(file, line);
    if (entries.empty())
      SetHeaderField(file, setting, header);
    else
      SetEntryField(file, setting, entries.back());
  }
  if (entries.size() > kestrel::MaxEntries) SourceError(file, 0, "more than 50 entries");
  return kestrel::EncodeMenuFile(header, entries);
}

// Display files: UTF-8 into code page 437, "\e" into Escape, "\\" into a
// backslash, LF into CR LF.
Bytes MakeDisplayFile(const fs::path& file) {
  // Conversion comes first, so the escapes are resolved on code page 437 bytes and the Escape
  // characters put in below never pass through it.
  std::string text = kit::Utf8ToCp437(ReadSourceFile(file));
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Any other backslash, including one at the very end, is kept as it stands. Both characters of
    // a pair are consumed together, so "\\e" gives a backslash and an e, not Escape.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'e' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'e' ? '\x1b' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return DosLines(out);
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& item : fs::directory_iterator(dir))
    if (item.is_regular_file()) files.push_back(item.path());
  // Directory iteration has no fixed order. Sorting makes each run handle the files, and so report
  // the first error, in the same order.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// Existing files are overwritten, and an error part way leaves those already written in place. The
// directories come first because opening a file for writing does not create them.
void MakeDemoBbs(const fs::path& root) {
  const fs::path home = root / "RA";
  const fs::path menus = home / "MENUS";
  const fs::path text = home / "TEXT";
  fs::create_directories(menus);
  fs::create_directories(text);

  WriteFile(home / "CONFIG.RA", MakeConfig(Sources / "config.txt"));
  WriteFile(home / "MESSAGES.RA", MakeMessages(Sources / "messages.txt"));
  const std::vector<DemoArea> areas = ReadAreas(Sources / "files.txt");
  WriteFile(home / "FILES.RA", MakeFiles(areas));
  for (const DemoArea& area : areas) MakeAreaDirectory(root, area.path);
  WriteFile(home / "LIMITS.CTL", MakeLimits(Sources / "limits.ctl"));
  WriteFile(home / "KESTREL.CTL", MakeSettings(Sources / "kestrel.txt"));

  // The stem becomes the menu's name: main.txt is written as MAIN.MNU. Files with other extensions
  // are passed over.
  for (const fs::path& source : FilesIn(Sources / "menus"))
    if (source.extension() == ".txt")
      WriteFile(menus / (UpperCase(source.stem().string()) + ".MNU"), MakeMenu(source));
  // Display files keep their own extension, so welcome.ans becomes WELCOME.ANS, and each regular
  // file in the directory is converted.
  for (const fs::path& source : FilesIn(Sources / "text"))
    WriteFile(text / UpperCase(source.filename().string()), MakeDisplayFile(source));
}

}  // namespace demo
