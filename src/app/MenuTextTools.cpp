// --dump and --load: a menu file as text and back, for version control
// and scripts. Files are named as the host names them.
#include <ostream>
#include <string_view>
#include <vector>

#include "app/CommandLineTools.h"
#include "dos/Errors.h"
#include "dos/File.h"
#include "dos/HostPath.h"
#include "menu/MenuSource.h"

namespace kestrel {

dos::DosError ReadHostFile(const dos::Drives& drives, const std::string& file, std::vector<uint8_t>& bytes) {
  std::string dosName;
  if (int error = dos::DosPathOfHost(drives, file, dosName)) return error;
  return dos::ReadWholeFile(drives, dosName, bytes);
}

int RunDumpTool(const dos::Drives& drives, const std::string& menuFile, std::ostream& out, std::ostream& err) {
  std::vector<uint8_t> bytes;
  if (int error = ReadHostFile(drives, menuFile, bytes)) {
    err << "kestrel: " << menuFile << " cannot be read: " << dos::ErrorCodeText(error) << "\n";
    return ToolFailed;
  }
  out << MenuFileToSource(bytes);
  return ToolDone;
}

int RunLoadTool(const dos::Drives& drives, const std::string& textFile, const std::string& menuFile,
                std::ostream& err) {
  std::vector<uint8_t> text;
  if (int error = ReadHostFile(drives, textFile, text)) {
    err << "kestrel: " << textFile << " cannot be read: " << dos::ErrorCodeText(error) << "\n";
    return ToolFailed;
  }
  MenuSourceOutcome menu = MenuFileFromSource(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
  if (!menu.ok) {
    err << "kestrel: " << textFile << ":" << MenuSourceErrorText(menu.error) << " (nothing written)\n";
    return ToolFailed;
  }
  // The old file is replaced only once the new one is complete.
  std::string dosName;
  int error = dos::DosPathOfHost(drives, menuFile, dosName);
  if (!error) error = dos::SaveFileSafely(drives, dosName, menu.file);
  if (error) {
    err << "kestrel: " << menuFile << " cannot be written: " << dos::ErrorCodeText(error) << "\n";
    return ToolFailed;
  }
  return ToolDone;
}

}  // namespace kestrel
