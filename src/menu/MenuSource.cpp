/*
 * Turns a menu file into editable text and such text back into the same kind of file, working on
 * raw records so that odd bytes survive. Two tables tie setting names to record fields, and writer
 * and reader both walk them. On the way out, IsShown picks the settings and FormatValue words
 * them; on the way in, SourceReader gathers a block's settings and ApplyValue puts them over a
 * fresh record. A block is applied in table order, whatever the order of its lines, because stray
 * bytes and length bytes depend on the string before them. The single-entry functions at the end
 * use the same tables and rules.
 */
#include "menu/MenuSource.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "kit/Cp437.h"
#include "kit/TerminalSafeText.h"
#include "menu/ColourNames.h"
#include "menu/CommandTypes.h"
#include "menu/MenuRecord.h"
#include "menu/MenuRecordLayout.h"

namespace kestrel {

namespace {

using Record = std::array<uint8_t, RecordSize>;

// ---- Texts: code page 437 in the file, UTF-8 in the text.

// Byte 0 has a blank for its glyph, which would come back as byte 32.
constexpr char32_t NulSymbol = 0x2400;

// FromSourceText undoes this mapping, so the two must treat byte 0 alike. The result can be longer
// than the input, since one byte may take several in UTF-8.
std::string ToSourceText(std::string_view bytes) {
  std::string out;
  for (unsigned char b : bytes) kit::AppendUtf8(out, b == 0 ? NulSymbol : kit::Cp437ToUnicode(b));
  return out;
}

// The next code point of a UTF-8 text; false for a malformed sequence.
bool NextCodePoint(std::string_view text, size_t& at, char32_t& codePoint) {
  // The caller must make sure that at lies inside the text. It moves on only after a whole
  // sequence was read.
  unsigned char first = static_cast<unsigned char>(text[at]);
  int extra = first < 0x80 ? 0 : (first & 0xE0) == 0xC0 ? 1 : (first & 0xF0) == 0xE0 ? 2 : (first & 0xF8) == 0xF0 ? 3 : -1;
  // The sequence has to end inside the text; a lead byte with too few bytes after it is refused
  // before they are read.
  if (extra < 0 || at + static_cast<size_t>(extra) >= text.size()) return false;
  // The mask keeps the lead byte's payload bits. For C3 A9 extra is 1, so C3 & 1F gives 3, and the
  // loop makes (3 << 6) | 29 = E9 in hexadecimal.
  codePoint = extra == 0 ? first : first & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return false;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  at += static_cast<size_t>(extra) + 1;
  return true;
}

std::string CodePointName(char32_t codePoint) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  // Four digits up to FFFF, six above: 20AC gives "U+20AC" and 1F600 gives "U+01F600".
  for (int shift = codePoint > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) hex += digits[(codePoint >> shift) & 0xF];
  return "U+" + hex;
}

// The bytes of a text, or the message for the first character that code
// page 437 cannot hold.
std::optional<std::string> FromSourceText(std::string_view text, std::string& message) {
  std::string bytes;
  // There is no step in the loop head because NextCodePoint advances at past each character.
  for (size_t at = 0; at < text.size();) {
    char32_t codePoint = 0;
    if (!NextCodePoint(text, at, codePoint)) {
      message = "is not UTF-8 text";
      return std::nullopt;
    }
    std::optional<uint8_t> byte = codePoint == NulSymbol ? std::optional<uint8_t>(0) : kit::UnicodeToCp437(codePoint);
    if (!byte) {
      message = "the character " + CodePointName(codePoint) + " has no code page 437 form";
      return std::nullopt;
    }
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A value is taken as written between double quotes when it has them at
// both ends, so that it can begin or end with blanks.
std::string_view Unquote(std::string_view value) {
  // The size check keeps a lone quote from serving as both ends. One pair is taken off and quotes
  // inside stay, as there are no escapes.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

std::string Quoted(std::string_view bytes) {
  // Byte 0xFF counts as a blank because code page 437 has the no-break space there.
  auto blank = [](unsigned char c) { return c == ' ' || c == 0xFF; };
  // Quotes are added where the reader's Trim or Unquote would otherwise change the value. A text
  // that already begins and ends with a quote gets a second pair, so that Unquote removes just the
  // added one.
  bool quote = bytes.empty() || blank(bytes.front()) || blank(bytes.back()) ||
               (bytes.size() >= 2 && bytes.front() == '"' && bytes.back() == '"');
  std::string text = ToSourceText(bytes);
  return quote ? "\"" + text + "\"" : text;
}

std::string HexBytes(std::span<const uint8_t> bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (uint8_t b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 0xF];
  }
  return out;
}

// Empty text gives an empty list, not a failure.
std::optional<std::vector<uint8_t>> ParseHexBytes(std::string_view text) {
  std::vector<uint8_t> bytes;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  };
  for (size_t at = 0; at < text.size();) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    // A byte is exactly two digits followed by a blank or the end, so "4D 41" is read while "4",
    // "4D4" and "4D41" are refused.
    if (at + 1 >= text.size() || digit(text[at]) < 0 || digit(text[at + 1]) < 0 ||
        (at + 2 < text.size() && text[at + 2] != ' '))
      return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(digit(text[at]) * 16 + digit(text[at + 1])));
    at += 2;
  }
  return bytes;
}

// Takes digits alone: a sign, a blank or an empty text gives nothing, while leading zeros are
// allowed.
std::optional<unsigned> ParseNumber(std::string_view text, unsigned highest) {
  if (text.empty()) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    // Checking after each digit stops long input before the value can overflow. With a highest of
    // 255, "300" goes 3, 30, 300 and fails at the last step.
    if (value > highest) return std::nullopt;
  }
  return value;
}

// ---- The settings of a block, each standing for a field of the record.

enum class Kind { CommandType, HotKey, Number, Flags, Text, StrayBytes, LengthByte, Colours };

// When the writer puts a setting into the text; the reader takes every
// setting in any order and gives the missing ones their new-menu values.
enum class Shown {
  Always,
  WhenSet,            // only when the field differs from its new-menu value
  WhenTypeTakesData,  // for a type with a data kind, else as WhenSet
};

// One row ties a name in the text to its place in the record. IsShown ignores the shown member for
// stray bytes and length bytes, whose contents decide.
struct Setting {
  std::string_view name;
  Kind kind;
  dos::Field field;
  dos::Field background{0, 0};  // colours: where the background is
  Shown shown = Shown::Always;
};

// In the order of the text; a string's stray bytes and its length byte
// come after the string, which they amend.
constexpr std::array EntrySettings = {
    Setting{"type", Kind::CommandType, record::Type},
    Setting{"key", Kind::HotKey, record::HotKey},
    Setting{"security", Kind::Number, record::Security},
    Setting{"flags", Kind::Flags, record::Flags},
    Setting{"data", Kind::Text, record::Data, {}, Shown::WhenTypeTakesData},
    Setting{"data stray bytes", Kind::StrayBytes, record::Data},
    Setting{"data length byte", Kind::LengthByte, record::Data},
    Setting{"display", Kind::Text, record::Display},
    Setting{"display stray bytes", Kind::StrayBytes, record::Display},
    Setting{"display length byte", Kind::LengthByte, record::Display},
    Setting{"colours", Kind::Colours, record::Foreground, record::Background},
};

// The order matters as it does for entries: ApplyBlock follows it, so each string has to stand
// before its stray bytes and its length byte.
constexpr std::array HeaderSettings = {
    Setting{"prompt", Kind::Text, record::Display},
    Setting{"prompt stray bytes", Kind::StrayBytes, record::Display},
    Setting{"prompt length byte", Kind::LengthByte, record::Display},
    Setting{"prompt colours", Kind::Colours, record::Foreground, record::Background},
    Setting{"highlight colours", Kind::Colours, record::Type, record::Security},
    // Kestrel gives these no meaning; they are kept as the file has them.
    Setting{"header flags", Kind::Flags, record::Flags, {}, Shown::WhenSet},
    Setting{"header key", Kind::HotKey, record::HotKey, {}, Shown::WhenSet},
    Setting{"header data", Kind::Text, record::Data, {}, Shown::WhenSet},
    Setting{"header data stray bytes", Kind::StrayBytes, record::Data},
    Setting{"header data length byte", Kind::LengthByte, record::Data},
};

// Position of the data row in EntrySettings. Writing, name lookup and EntrySettingsOf all rely on
// it to swap in the name of the data kind, so it has to follow when rows are added before it or
// moved.
constexpr size_t EntryDataSetting = 4;
static_assert(EntrySettings[EntryDataSetting].field.offset == record::Data.offset);

// An entry's data is written under the name of its type's data kind; the
// reader takes any of these names for the data.
constexpr std::array<std::string_view, DataKindCount> DataSettingNames = {
    "data",        "menu name",     "file path", "message area", "program",
    "display file", "page prompt",  "questionnaire", "menu name", "errorlevel",
    "search parameter", "log entry", "download file"};

// A new entry is a text line, as in the demo sources; a new header has the
// new-menu prompt and colours.
Record NewEntryRecord() {
  MenuEntry entry;
  // A default MenuEntry is a free slot of type 254, so the type has to be set here. The record
  // serves both as the start of each entry read and as the yardstick for what the writer may leave
  // out.
  entry.type = 0;
  return EncodeEntry(entry);
}

Record NewHeaderRecord() { return EncodeHeader(MenuHeader{}); }

// Number fields are taken to be one or two bytes wide, here and in GetNumber and PutNumber.
unsigned Highest(dos::Field field) { return field.width == 1 ? 0xFF : 0xFFFF; }

unsigned GetNumber(const Record& bytes, dos::Field field) {
  return field.width == 1 ? GetByte(bytes, field) : GetWord(bytes, field);
}

void PutNumber(Record& bytes, dos::Field field, unsigned value) {
  if (field.width == 1)
    PutByte(bytes, field, static_cast<uint8_t>(value));
  else
    PutWord(bytes, field, static_cast<uint16_t>(value));
}

size_t TextLength(const Record& bytes, dos::Field field) {
  // A length byte may claim more than the field can hold. Capping it keeps StrayBytes from
  // starting beyond the field.
  return std::min<size_t>(bytes[field.offset], field.MaxChars());
}

// What follows a string's last character in its field, trailing zeros left
// out (Kestrel writes zeros there).
std::span<const uint8_t> StrayBytes(const Record& bytes, dos::Field field) {
  // For a display text of 3 characters first is 7 + 1 + 3 = 11 and end is 83. Zeros between other
  // bytes are kept, since only the tail is trimmed. The span points into the given record and must
  // not outlive it.
  size_t first = field.offset + 1 + TextLength(bytes, field);
  size_t end = field.End();
  while (end > first && bytes[end - 1] == 0) --end;
  return std::span<const uint8_t>(bytes).subspan(first, end - first);
}

// Compares the whole field, so a string's length byte and what lies behind its text count too.
bool SameField(const Record& a, const Record& b, dos::Field field) {
  return std::equal(a.begin() + field.offset, a.begin() + field.End(), b.begin() + field.offset);
}

std::string FlagsValue(const Record& bytes, dos::Field field) {
  std::string out;
  for (size_t group = 0; group < 4; ++group) {
    if (group) out += ' ';
    out += static_cast<char>('A' + group);
    out += ':';
    // Flag 1 is the lowest bit but stands leftmost: a byte of 0x81 in group A gives "A:X------X".
    // ParseFlags expects just this width of ten characters.
    for (int flag = 1; flag <= 8; ++flag) out += (bytes[field.offset + group] >> (flag - 1)) & 1 ? 'X' : '-';
  }
  return out;
}

// Only the number in front is read back. The rest is for people, so its wording can change without
// affecting how the text loads.
std::string TypeValue(uint8_t type) {
  std::string out = std::to_string(type);
  std::string_view name = CommandTypeName(type);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (!name.empty())
    out += " " + std::string(name);
  else if (type == EmptySlotType)
    out += " (a free slot)";
  else if (type >= CommandTypeCount)
    out += " (a type Kestrel does not know)";
  return out;
}

// Gives a value for settings that IsShown would leave out as well, which EntrySettingsOf makes use
// of.
std::string FormatValue(const Setting& setting, const Record& bytes) {
  const dos::Field field = setting.field;
  switch (setting.kind) {
    case Kind::CommandType:
      return TypeValue(bytes[field.offset]);
    case Kind::HotKey:
      // The automatic key's byte gets a word of its own; ApplyValue turns that word into the same
      // byte.
      if (bytes[field.offset] == AutoHotKey) return "auto";
      return Quoted(std::string(1, static_cast<char>(bytes[field.offset])));
    case Kind::Number:
      return std::to_string(GetNumber(bytes, field));
    case Kind::Flags:
      return FlagsValue(bytes, field);
    case Kind::Text:
      return Quoted(GetShortString(bytes, field));
    case Kind::StrayBytes:
      return HexBytes(StrayBytes(bytes, field));
    case Kind::LengthByte:
      return std::to_string(bytes[field.offset]);
    case Kind::Colours:
      return ColourText(GetNumber(bytes, field)) + " on " + ColourText(GetNumber(bytes, setting.background));
  }
  return {};
}

bool IsShown(const Setting& setting, const Record& bytes, const Record& fresh) {
  if (setting.kind == Kind::StrayBytes) return !StrayBytes(bytes, setting.field).empty();
  // A length that fits needs no line, because the text itself implies it. Only a length beyond the
  // field would be lost without one.
  if (setting.kind == Kind::LengthByte) return bytes[setting.field.offset] > setting.field.MaxChars();
  switch (setting.shown) {
    case Shown::Always:
      return true;
    case Shown::WhenSet:
      return !SameField(bytes, fresh, setting.field);
    case Shown::WhenTypeTakesData:
      // Data under a type without a data kind is still written when it differs from a new entry's,
      // so that the text does not lose it.
      return DataKindOf(bytes[record::Type.offset]) != 0 || !SameField(bytes, fresh, setting.field);
  }
  return true;
}

// An entry's data goes under the name of its data kind.
template <size_t N>
void WriteBlock(std::string& out, const std::array<Setting, N>& settings, bool entry, const Record& bytes,
                const Record& fresh) {
  for (size_t i = 0; i < N; ++i) {
    const Setting& setting = settings[i];
    if (!IsShown(setting, bytes, fresh)) continue;
    std::string_view name = setting.name;
    // The entry flag is needed as well as the index, since the header table has its highlight
    // colours at the same position.
    if (entry && i == EntryDataSetting)
      name = DataSettingNames[static_cast<size_t>(DataKindOf(bytes[record::Type.offset]))];
    out += std::string(name) + ": " + FormatValue(setting, bytes) + "\n";
  }
}

// ---- Reading a value into its field: nothing, or what is wrong with it.

std::optional<std::string> ParseFlags(std::string_view text, Record& bytes, dos::Field field) {
  const std::string wanted = "written as A:X------- B:-------- C:-------- D:-------- or as A1 B8";
  // The groups start out clear, so flags that are not named end up off and an empty value clears
  // them all. The record is written only after the whole text was read.
  std::array<uint8_t, 4> groups{};
  std::array<bool, 4> seen{};
  while (!text.empty()) {
    size_t blank = text.find(' ');
    std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    if (word.empty() || word == "none") continue;
    int group = std::toupper(static_cast<unsigned char>(word[0])) - 'A';
    if (group < 0 || group > 3) return wanted;
    // The long form describes a whole group and may come once per group. The short form adds one
    // flag, so it can be repeated or mixed with the other.
    if (word.size() == 10 && word[1] == ':') {
      if (seen[group]) return wanted;
      seen[group] = true;
      for (int flag = 1; flag <= 8; ++flag) {
        // The marks begin after the letter and the colon, so flag 1 is at index 2 and flag 8 at
        // index 9.
        char mark = word[static_cast<size_t>(flag + 1)];
        if (mark == 'X' || mark == 'x')
          groups[group] |= static_cast<uint8_t>(1u << (flag - 1));
        else if (mark != '-')
          return wanted;
      }
    } else if (word.size() == 2 && word[1] >= '1' && word[1] <= '8') {
      // With "A1 B8" this sets bit 0 of group A (0x01) and bit 7 of group B (0x80).
      groups[group] |= static_cast<uint8_t>(1u << (word[1] - '1'));
    } else {
      return wanted;
    }
  }
  PutBytes(bytes, field, groups);
  return std::nullopt;
}

// A colour by name or by number, up to what its field holds.
std::optional<unsigned> ParseColour(std::string_view text, dos::Field field) {
  // A number too large for the field is not refused at once but tried as a name. The limit is the
  // field's own: 300 passes as a number for the two-byte highlight background but not for a
  // one-byte colour.
  if (std::optional<unsigned> number = ParseNumber(text, Highest(field))) return number;
  return ColourFromName(text);
}

std::optional<std::string> ParseColours(std::string_view text, Record& bytes, const Setting& setting) {
  // The blanks belong to the separator, so the letters "on" inside a name do not split it. In
  // "yellow on blue" it is found at 6, and the background starts at 6 + 4 = 10.
  size_t on = text.find(" on ");
  std::optional<unsigned> foreground, background;
  if (on != std::string_view::npos) {
    foreground = ParseColour(Trim(text.substr(0, on)), setting.field);
    background = ParseColour(Trim(text.substr(on + 4)), setting.background);
  }
  // Both halves must be good before either is stored, so a bad background does not leave a changed
  // foreground behind.
  if (!foreground || !background)
    return "written as FOREGROUND on BACKGROUND, by name or number, such as yellow on blue";
  PutNumber(bytes, setting.field, *foreground);
  PutNumber(bytes, setting.background, *background);
  return std::nullopt;
}

// Returns nothing on success, else the message. Each kind checks its value before writing, so a
// refused one leaves the record as it was.
std::optional<std::string> ApplyValue(const Setting& setting, std::string_view value, Record& bytes) {
  const dos::Field field = setting.field;
  std::string message;
  switch (setting.kind) {
    case Kind::CommandType: {
      // Reading stops at the first blank, which lets the name written by TypeValue follow the
      // number unchecked.
      std::optional<unsigned> type = ParseNumber(value.substr(0, value.find(' ')), 0xFF);
      if (!type) return "\"" + std::string(value) + "\" does not start with a type number from 0 to 255";
      PutByte(bytes, field, static_cast<uint8_t>(*type));
      return std::nullopt;
    }
    case Kind::HotKey: {
      std::optional<std::string> key = FromSourceText(value, message);
      if (!key) return message;
      std::string lower;
      for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == "auto")
        PutByte(bytes, field, AutoHotKey);
      else if (key->size() <= 1)
        PutByte(bytes, field, key->empty() ? ' ' : static_cast<uint8_t>((*key)[0]));
      else
        return "a hot key is one character, \" \" for none, or auto";
      return std::nullopt;
    }
    case Kind::Number: {
      std::optional<unsigned> number = ParseNumber(value, Highest(field));
      if (!number)
        return "\"" + std::string(value) + "\" is not a number from 0 to " + std::to_string(Highest(field));
      PutNumber(bytes, field, *number);
      return std::nullopt;
    }
    case Kind::Flags:
      return ParseFlags(value, bytes, field);
    case Kind::Text: {
      std::optional<std::string> text = FromSourceText(value, message);
      if (!text) return message;
      // Checked here because PutShortString would cut a long text silently. The count is again of
      // converted bytes, not of UTF-8 bytes.
      if (text->size() > field.MaxChars())
        return "longer than " + std::to_string(field.MaxChars()) + " characters";
      PutShortString(bytes, field, *text);
      return std::nullopt;
    }
    case Kind::StrayBytes: {
      std::optional<std::vector<uint8_t>> stray = ParseHexBytes(value);
      if (!stray) return "written in hexadecimal, such as 00 4D 41";
      // Behind a text made longer they fill what is left; they mean nothing.
      size_t first = field.offset + 1 + TextLength(bytes, field);
      // Behind a display text of 73 characters first is 7 + 1 + 73 = 81, so two bytes fit before
      // the field ends at 83 and further ones are dropped.
      for (size_t k = 0; k < stray->size() && first + k < field.End(); ++k) bytes[first + k] = (*stray)[k];
      return std::nullopt;
    }
    case Kind::LengthByte: {
      std::optional<unsigned> length = ParseNumber(value, 0xFF);
      const std::string room = std::to_string(field.MaxChars());
      if (!length || *length <= field.MaxChars())
        return "a length byte is kept here only above the field's " + room + " characters, up to 255";
      // At this point the byte still holds the real length of the text, so the text must be in
      // place first. That is why the length byte comes last in the table.
      if (bytes[field.offset] != field.MaxChars())
        return "a length byte beyond the field goes with a text of all " + room + " characters";
      PutByte(bytes, field, static_cast<uint8_t>(*length));
      return std::nullopt;
    }
    case Kind::Colours:
      return ParseColours(value, bytes, setting);
  }
  return std::nullopt;
}

// ---- Reading the text block by block.

struct Given {
  std::string name;  // as written, in small letters
  // Already trimmed and without its outer quotes, but still UTF-8; ApplyValue converts it.
  std::string value;
  int line = 0;
};

// The data aliases are tried for entries only. They lead to the one data row, so "menu name" and
// "file path" in the same block count as the same setting given twice.
template <size_t N>
std::optional<size_t> FindSetting(const std::array<Setting, N>& settings, bool entry, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (settings[i].name == name) return i;
  if (entry)
    for (std::string_view alias : DataSettingNames)
      if (alias == name) return EntryDataSetting;
  return std::nullopt;
}

// Reads one text and is then used up, as its state is not reset. Settings gather in the slots
// until an entry line or the end of the text closes the block; only then are they checked and made
// into a record.
class SourceReader {
 public:
  MenuSourceOutcome Read(std::string_view source);

 private:
  bool Fail(int line, std::string field, std::string message) {
    // Only the first error is kept, so later calls cannot replace it. The result is false so that
    // callers can return it directly.
    if (!failed_) error_ = MenuSourceError{line, std::move(field), std::move(message)};
    failed_ = true;
    return false;
  }
  bool TakeLine(int number, std::string_view text);
  bool TakeHeaderOnly(const Given& given);
  bool FinishBlock();

  bool inEntry_ = false;
  unsigned entries_ = 0;  // entries begun so far
  // The slots here and in headerGiven_ run parallel to the setting tables: slot i belongs to row
  // i.
  std::array<std::optional<Given>, EntrySettings.size()> entryGiven_;
  std::array<std::optional<Given>, HeaderSettings.size()> headerGiven_;
  // Set once "header: none" was read; the line number in it serves the message for a repeat.
  std::optional<Given> noHeader_;
  std::optional<Given> tailGiven_;
  std::vector<uint8_t> tail_;
  std::vector<Record> records_;  // the header first
  bool failed_ = false;
  MenuSourceError error_;
};

template <size_t N>
bool ApplyBlock(const std::array<Setting, N>& settings, std::array<std::optional<Given>, N>& given, Record& bytes,
                MenuSourceError& error) {
  // Going by the table and not by the lines puts each text into the record before the stray bytes
  // and length byte that depend on it.
  for (size_t i = 0; i < N; ++i) {
    if (!given[i]) continue;
    if (std::optional<std::string> wrong = ApplyValue(settings[i], given[i]->value, bytes)) {
      error = MenuSourceError{given[i]->line, given[i]->name, *wrong};
      return false;
    }
    // Emptied for the next entry, which would otherwise inherit the setting and report its own as
    // a repeat.
    given[i].reset();
  }
  return true;
}

bool SourceReader::FinishBlock() {
  MenuSourceError error;
  if (!inEntry_) {
    // No record is made for a file without a header. Header settings given all the same stay in
    // their slots, where Read finds them.
    if (noHeader_) return true;
    Record header = NewHeaderRecord();
    if (!ApplyBlock(HeaderSettings, headerGiven_, header, error)) return Fail(error.line, error.field, error.message);
    records_.push_back(header);
    return true;
  }
  // Settings that the block leaves out keep the values of this fresh record.
  Record entry = NewEntryRecord();
  if (!ApplyBlock(EntrySettings, entryGiven_, entry, error)) return Fail(error.line, error.field, error.message);
  records_.push_back(entry);
  return true;
}

// "header: none" and "file tail bytes" stand for no field of a record.
bool SourceReader::TakeHeaderOnly(const Given& given) {
  if (given.name == "header") {
    if (given.value != "none") return Fail(given.line, given.name, "the only value here is none, for a file without records");
    noHeader_ = given;
    return true;
  }
  std::optional<std::vector<uint8_t>> bytes = ParseHexBytes(given.value);
  if (!bytes) return Fail(given.line, given.name, "written in hexadecimal, such as 00 4D 41");
  // A tail of 167 bytes or more would count as a whole record when the file is read again.
  if (bytes->size() >= static_cast<size_t>(RecordSize))
    return Fail(given.line, given.name, "a part-record holds fewer than 167 bytes");
  tailGiven_ = given;
  tail_ = *bytes;
  return true;
}

bool SourceReader::TakeLine(int number, std::string_view text) {
  std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == '#') return true;
  if (trimmed == "entry" || trimmed.substr(0, 6) == "entry ") {
    // A number after "entry" must be the entry's own: a gap or a repeat
    // means the text lost or doubled an entry, and the file would not be
    // the one meant.
    const unsigned due = entries_ + 1;
    if (trimmed.size() > 6) {
      std::optional<unsigned> given = ParseNumber(Trim(trimmed.substr(6)), 0xFFFF);
      if (!given) return Fail(number, "entry", "an entry starts with a line 'entry' or 'entry NUMBER'");
      if (*given != due)
        return Fail(number, "entry",
                    "entry " + std::to_string(*given) + " where entry " + std::to_string(due) +
                        " is due: entries are numbered 1, 2, 3 ... in order");
    }
    // This comes before FinishBlock, so a text with "header: none" cannot gain an entry record at
    // the front, where the header belongs.
    if (noHeader_) return Fail(number, "entry", "a file without records has no entries");
    // Closes the header block at the first entry line and the previous entry at later ones. A
    // header without settings still gives a record, with the new-menu values.
    if (!FinishBlock()) return false;
    inEntry_ = true;
    ++entries_;
    return true;
  }
  // The first colon ends the name, so later ones stay in the value, as in "flags: A:X-------".
  size_t colon = trimmed.find(':');
  if (colon == std::string_view::npos) return Fail(number, "", "expected 'name: value' or 'entry'");
  Given given;
  for (char c : Trim(trimmed.substr(0, colon))) given.name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Trimming goes first and unquoting second, so blanks around the quotes vanish while those
  // inside them remain.
  given.value = std::string(Unquote(Trim(trimmed.substr(colon + 1))));
  given.line = number;

  // Returns whether the name belongs to the table, even when it is a repeat. The callers therefore
  // look at failed_ to learn whether the line was accepted.
  auto take = [&](auto& settings, bool entry, auto& slots) {
    std::optional<size_t> index = FindSetting(settings, entry, given.name);
    if (!index) return false;
    if (slots[*index])
      Fail(number, given.name, "given twice in one block, first on line " + std::to_string(slots[*index]->line));
    else
      slots[*index] = given;
    return true;
  };
  if (inEntry_) {
    if (take(EntrySettings, true, entryGiven_)) return !failed_;
    // The name has already missed the entry table; this lookup just chooses the more helpful
    // message.
    if (FindSetting(HeaderSettings, false, given.name) || given.name == "header" || given.name == "file tail bytes")
      return Fail(number, given.name, "a setting of the header: it goes before the first entry");
    return Fail(number, given.name, "not a setting of an entry");
  }
  if (given.name == "header" || given.name == "file tail bytes") {
    // These two have no row in HeaderSettings, so repeats are looked for in members of their own.
    std::optional<Given>& slot = given.name == "header" ? noHeader_ : tailGiven_;
    if (slot) return Fail(number, given.name, "given twice, first on line " + std::to_string(slot->line));
    return TakeHeaderOnly(given);
  }
  if (take(HeaderSettings, false, headerGiven_)) return !failed_;
  if (FindSetting(EntrySettings, true, given.name))
    return Fail(number, given.name, "a setting of an entry: it goes after an 'entry' line");
  return Fail(number, given.name, "not a setting of the header");
}

MenuSourceOutcome SourceReader::Read(std::string_view source) {
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);  // a byte-order mark
  int number = 0;
  while (!source.empty() && !failed_) {
    size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The result can be ignored because a failure sets failed_, which ends the loop.
    TakeLine(++number, line);
  }
  // The last block has no entry line after it to close it. A text with no settings at all thus
  // gives a single header record.
  if (!failed_) FinishBlock();
  // Checked at the end because "header: none" may stand before or after the header settings it
  // rules out.
  if (!failed_ && noHeader_) {
    for (const auto& given : headerGiven_)
      if (given) Fail(given->line, given->name, "a file without records has no header settings");
  }
  MenuSourceOutcome outcome;
  if (failed_) {
    // On failure the outcome carries the error and no part of the file, though some records may
    // already have been built.
    outcome.error = error_;
    return outcome;
  }
  // The order restores the file: header, entries, then the part-record that MenuFileToSource found
  // at the end.
  for (const Record& record : records_) outcome.file.insert(outcome.file.end(), record.begin(), record.end());
  outcome.file.insert(outcome.file.end(), tail_.begin(), tail_.end());
  outcome.ok = true;
  return outcome;
}

}  // namespace

std::string MenuFileToSource(std::span<const uint8_t> file) {
  std::string out = "# A Kestrel menu as text: kestrel --load turns it back into the menu file.\n";
  // Whole records only. A file of 400 bytes has two, a header and one entry, and its last 66 bytes
  // become the tail.
  const size_t records = file.size() / RecordSize;
  auto recordAt = [&](size_t k) {
    Record bytes;
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(k * RecordSize), RecordSize, bytes.begin());
    return bytes;
  };
  if (records == 0)
    out += "header: none\n";
  else
    WriteBlock(out, HeaderSettings, false, recordAt(0), NewHeaderRecord());
  std::span<const uint8_t> tail = file.subspan(records * RecordSize);
  if (!tail.empty()) out += "file tail bytes: " + HexBytes(tail) + "\n";

  const Record freshEntry = NewEntryRecord();
  // Record 0 is the header, so k is also the entry's number, which the reader checks on the way
  // back.
  for (size_t k = 1; k < records; ++k) {
    out += "\n";
    // True just once, at entry 51, so the note stands before the first such entry and is not
    // repeated.
    if (k == MaxEntries + 1) out += "# Kestrel reads no entry after the 50th; the file keeps them.\n";
    out += "entry " + std::to_string(k) + "\n";
    WriteBlock(out, EntrySettings, true, recordAt(k), freshEntry);
  }
  return out;
}

// A new reader for each call, since one cannot be used twice.
MenuSourceOutcome MenuFileFromSource(std::string_view source) { return SourceReader().Read(source); }

std::vector<EntrySettingText> EntrySettingsOf(std::span<const uint8_t, 167> record) {
  Record bytes;
  std::copy(record.begin(), record.end(), bytes.begin());
  const Record fresh = NewEntryRecord();
  std::vector<EntrySettingText> settings;
  for (size_t i = 0; i < EntrySettings.size(); ++i) {
    const Setting& setting = EntrySettings[i];
    std::string_view name = setting.name;
    if (i == EntryDataSetting) name = DataSettingNames[static_cast<size_t>(DataKindOf(bytes[record::Type.offset]))];
    // Marks the rows that only amend the string above them, so that a caller can tell them from
    // settings in their own right.
    const bool amends = setting.kind == Kind::StrayBytes || setting.kind == Kind::LengthByte;
    // Rows that the text would leave out are returned too, each with the answer of IsShown beside
    // it.
    settings.push_back({std::string(name), FormatValue(setting, bytes), IsShown(setting, bytes, fresh), amends});
  }
  return settings;
}

// Changes one setting and leaves the other fields as they are, by the same naming and value rules
// as a line in an entry block.
EntryLineOutcome ApplyEntryLine(std::string_view line, std::span<uint8_t, 167> record) {
  EntryLineOutcome outcome;
  std::string_view trimmed = Trim(line);
  size_t colon = trimmed.find(':');
  if (colon == std::string_view::npos) {
    outcome.message = "expected 'name: value'";
    return outcome;
  }
  for (char c : Trim(trimmed.substr(0, colon))) outcome.setting += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::optional<size_t> index = FindSetting(EntrySettings, true, outcome.setting);
  if (!index) {
    outcome.message = "not a setting of an entry";
    return outcome;
  }
  // Whichever alias was typed, the outcome reports the plain name, as the aliases stand for the
  // same field.
  if (*index == EntryDataSetting) outcome.setting = "data";
  Record bytes;
  // The value is applied to a copy that goes back only on success, so a refused line leaves the
  // caller's record untouched.
  std::copy(record.begin(), record.end(), bytes.begin());
  std::string value(Unquote(Trim(trimmed.substr(colon + 1))));
  if (std::optional<std::string> wrong = ApplyValue(EntrySettings[*index], value, bytes)) {
    outcome.message = *wrong;
    return outcome;
  }
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return outcome;
}

std::string MenuSourceErrorText(const MenuSourceError& error) {
  std::string text = std::to_string(error.line) + ": ";
  // The field is empty when a line had no name to report. Such an error reads "7: expected 'name:
  // value' or 'entry'", while others have the setting's name between the number and the message.
  if (!error.field.empty()) text += error.field + ": ";
  text += error.message;
  // The text quotes what it was given; control characters in it must not
  // reach a terminal.
  return kit::TerminalSafeText(text);
}

}  // namespace kestrel
