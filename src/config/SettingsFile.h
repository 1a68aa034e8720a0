// KESTREL.CTL on disk.
#pragma once

#include <string_view>

#include "config/Settings.h"
#include "dos/Errors.h"

namespace dos {
class Drives;
}

namespace kestrel {

constexpr std::string_view SettingsFileName = "KESTREL.CTL";

// Reads the settings file at path; the working switches come from its
// flags (only an uppercase 'Y' is on). 0, or with settings unchanged the
// DOS error number: 2 when the file is missing, 100 when it is shorter
// than one record. A longer file is read by its first record.
dos::DosError ReadSettingsFile(const dos::Drives& drives, std::string_view path, ProgramSettings& settings);

// Writes the settings as one record, replacing the old file only once the
// new one is complete. 0 or the DOS error number.
dos::DosError WriteSettingsFile(const dos::Drives& drives, std::string_view path, const ProgramSettings& settings);

}  // namespace kestrel
