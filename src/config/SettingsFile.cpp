#include "config/SettingsFile.h"

#include <vector>

#include "app/App.h"
#include "app/Termination.h"
#include "dos/Errors.h"
#include "dos/File.h"

namespace kestrel {

namespace {
constexpr const char* SettingsFileName = "KESTREL.CTL";
}

bool ReadSettingsFile(App& app) {
  std::vector<uint8_t> bytes;
  if (dos::ReadWholeFile(app.drives, SettingsFileName, bytes, SettingsRecordSize) != dos::Ok)
    return false;
  auto settings = DecodeSettings(bytes);
  if (!settings) return false;
  app.settings = *settings;
  app.grid.flagsEditMode = settings->flagsEditFlag == 'Y';
  return true;
}

void WriteSettings(App& app) {
  if (!app.state.homeDirectory.empty()) app.drives.ChangeDirectory(app.state.homeDirectory);
  Check(dos::SaveFileSafely(app.drives, SettingsFileName, EncodeSettings(app.settings)));
}

}  // namespace kestrel
