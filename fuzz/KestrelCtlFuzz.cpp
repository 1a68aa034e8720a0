// KESTREL.CTL: 217 bytes or more give settings whose texts fit their
// fields and which encode to a record that decodes to the same settings.
#include "FuzzSupport.h"
#include "config/Settings.h"

using namespace kestrel;

namespace {

bool Same(const ProgramSettings& a, const ProgramSettings& b) {
  return a.asciiEditor == b.asciiEditor && a.ansiEditor == b.ansiEditor && a.firstMenu == b.firstMenu &&
         a.backupFlag == b.backupFlag && a.flagsEditFlag == b.flagsEditFlag && a.manualFlag == b.manualFlag &&
         a.backupMode == b.backupMode && a.manualMode == b.manualMode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto settings = DecodeSettings(std::span<const uint8_t>(data, size));
  FUZZ_EXPECT(settings.has_value() == (size >= SettingsRecordSize));
  if (!settings) return 0;
  FUZZ_EXPECT(settings->asciiEditor.size() <= 66 && settings->ansiEditor.size() <= 66);
  FUZZ_EXPECT(settings->firstMenu.size() <= 8);
  FUZZ_EXPECT(settings->backupMode == (settings->backupFlag == 'Y'));
  FUZZ_EXPECT(settings->manualMode == (settings->manualFlag == 'Y'));

  auto record = EncodeSettings(*settings);
  auto again = DecodeSettings(record);
  FUZZ_EXPECT(again && Same(*again, *settings));
  FUZZ_EXPECT(EncodeSettings(*again) == record);
  return 0;
}
