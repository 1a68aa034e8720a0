/*
 * Moves the settings record between disk and ProgramSettings, leaving the byte layout to
 * EncodeSettings and DecodeSettings.
 */
#include "config/SettingsFile.h"

#include <vector>

#include "dos/Errors.h"
#include "dos/File.h"

namespace kestrel {

dos::DosError ReadSettingsFile(const dos::Drives& drives, std::string_view path, ProgramSettings& settings) {
  std::vector<uint8_t> bytes;
  if (int error = dos::ReadWholeFile(drives, path, bytes, SettingsRecordSize)) return error;
  // Decoded into a separate value first, so a short file returns an error before the caller's
  // settings are touched.
  auto read = DecodeSettings(bytes);
  if (!read) return dos::DiskReadError;
  settings = *read;
  return dos::Ok;
}

dos::DosError WriteSettingsFile(const dos::Drives& drives, std::string_view path, const ProgramSettings& settings) {
  return dos::SaveFileSafely(drives, path, EncodeSettings(settings));
}

}  // namespace kestrel
