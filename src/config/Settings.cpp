/*
 * Turns ProgramSettings into a fixed-size record and back, with one table of field offsets shared
 * by both directions. The switches backupMode and manualMode are not stored: decoding works them
 * out from their flag bytes, so code that changes a flag must bring its switch up to date itself.
 */
#include "config/Settings.h"

#include "dos/FieldLayout.h"

namespace kestrel {

namespace {

// KESTREL.CTL: one record of 217 bytes.
namespace layout {
constexpr dos::Field Reserved{0, 67};  // zeros, ignored on reading
// A text field is a length byte followed by its characters, so 67 bytes hold up to 66 of them and
// the 9 of FirstMenu hold 8.
constexpr dos::Field AsciiEditor{67, 67};
constexpr dos::Field AnsiEditor{134, 67};
constexpr dos::Field FirstMenu{201, 9};
constexpr dos::Field BackupFlag{210, 1};
constexpr dos::Field FlagsEditFlag{211, 1};
constexpr dos::Field ManualFlag{212, 1};
constexpr dos::Field Spare{213, 4};  // zeros, ignored on reading
// The fields lie end to end over the whole record.
static_assert(Reserved.End() == AsciiEditor.offset && AsciiEditor.End() == AnsiEditor.offset &&
              AnsiEditor.End() == FirstMenu.offset && FirstMenu.End() == BackupFlag.offset &&
              ManualFlag.End() == Spare.offset);
static_assert(Spare.End() == SettingsRecordSize);
}  // namespace layout

// Any byte but a capital Y, a lowercase 'y' included, counts as off.
bool IsOn(uint8_t flag) { return flag == 'Y'; }

}  // namespace

std::array<uint8_t, SettingsRecordSize> EncodeSettings(const ProgramSettings& settings) {
  std::array<uint8_t, SettingsRecordSize> bytes{};  // reserved and spare bytes stay zero
  PutShortString(bytes, layout::AsciiEditor, settings.asciiEditor);
  PutShortString(bytes, layout::AnsiEditor, settings.ansiEditor);
  PutShortString(bytes, layout::FirstMenu, settings.firstMenu);
  PutByte(bytes, layout::BackupFlag, settings.backupFlag);
  PutByte(bytes, layout::FlagsEditFlag, settings.flagsEditFlag);
  PutByte(bytes, layout::ManualFlag, settings.manualFlag);
  return bytes;
}

std::optional<ProgramSettings> DecodeSettings(std::span<const uint8_t> bytes) {
  if (bytes.size() < SettingsRecordSize) return std::nullopt;
  bytes = bytes.first(SettingsRecordSize);
  ProgramSettings settings;
  settings.asciiEditor = GetShortString(bytes, layout::AsciiEditor);
  settings.ansiEditor = GetShortString(bytes, layout::AnsiEditor);
  settings.firstMenu = GetShortString(bytes, layout::FirstMenu);
  // The flag bytes are kept as read, whatever their value, so that encoding the settings again
  // writes the same bytes.
  settings.backupFlag = GetByte(bytes, layout::BackupFlag);
  settings.flagsEditFlag = GetByte(bytes, layout::FlagsEditFlag);
  settings.manualFlag = GetByte(bytes, layout::ManualFlag);
  settings.backupMode = IsOn(settings.backupFlag);
  settings.manualMode = IsOn(settings.manualFlag);
  return settings;
}

}  // namespace kestrel
