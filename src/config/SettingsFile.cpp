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

int ReadSettingsFile(App& app) {
  std::vector<uint8_t> bytes;
  if (int error = dos::ReadWholeFile(app.drives, SettingsFileName, bytes, SettingsRecordSize))
    return error;
  auto settings = DecodeSettings(bytes);
  if (!settings) return dos::DiskReadError;
  app.settings = *settings;
  app.grid.flagsEditMode = settings->flagsEditFlag == 'Y';
  return dos::Ok;
}

void WriteSettings(App& app) {
  if (!app.state.homeDirectory.empty()) app.drives.ChangeDirectory(app.state.homeDirectory);
  Check(dos::SaveFileSafely(app.drives, SettingsFileName, EncodeSettings(app.settings)));
}

}  // namespace kestrel
