// Kestrel's own settings, kept in KESTREL.CTL (one record of 217 bytes).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kestrel {

constexpr size_t SettingsRecordSize = 217;

struct ProgramSettings {
  std::string asciiEditor;  // up to 66 characters, upper case
  std::string ansiEditor;
  std::string firstMenu = "TOP";  // up to 8 characters, no extension
  uint8_t backupFlag = 'N';
  uint8_t flagsEditFlag = 'Y';
  uint8_t manualFlag = 'N';
  // working switches, derived from the flags by every ReadConfiguration
  bool backupMode = false;
  bool manualMode = false;
};

std::array<uint8_t, SettingsRecordSize> EncodeSettings(const ProgramSettings& settings);
// Takes the first 217 bytes; nothing when fewer.
std::optional<ProgramSettings> DecodeSettings(std::span<const uint8_t> bytes);

}  // namespace kestrel
