#include "ui/FileNameEntry.h"

#include <filesystem>

#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/File.h"
#include "dos/PathText.h"
#include "kit/CharCase.h"
#include "kit/FieldEditor.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr kit::Rect NameWindow{30, 14, 50, 16};
constexpr uint8_t NameAttr = 0x70;  // black on light grey
constexpr int NameRow = 15, NameColumn = 32;
constexpr int NameLength = 15, NameWidth = 17;
constexpr std::string_view Separators = ".\"\\/[]:|<>+=;,";

// Why a typed name cannot be taken; empty when it can. A wildcard would
// become a file of that very name, and a leading dot a hidden ".MNU".
std::string Refusal(const std::string& name) {
  if (name.find_first_of("*?") != std::string::npos) return "A file name cannot hold * or ?";
  if (!CanStartFileName(static_cast<uint8_t>(name[0])))
    return std::string("A file name cannot start with ") + name[0];
  return {};
}

// 0 when the file can be opened for reading, else why not.
dos::DosError OpenForReading(const dos::Drives& drives, const std::string& dosPath) {
  dos::File file;
  int error = file.Open(drives, dosPath, dos::OpenMode::Read);
  if (error == dos::Ok) dos::IgnoreError(file.Close());  // only read: nothing to lose
  return error;
}

// The name with its last part spelled as on the host, so that what is
// opened later is the file found now.
std::string HostSpelling(const dos::Drives& drives, const std::string& dosPath, const std::string& name) {
  std::filesystem::path host;
  if (drives.ToHost(dosPath, host) != dos::Ok) return name;
  size_t cut = name.find_last_of("\\:");
  return name.substr(0, cut == std::string::npos ? 0 : cut + 1) + host.filename().string();
}

// Writes the one-record menu unless a file of that name has appeared
// meanwhile: an existing menu is never replaced by an empty one.
dos::DosError CreateMenu(const dos::Drives& drives, const std::string& dosPath, std::span<const uint8_t> record) {
  int error = OpenForReading(drives, dosPath);
  if (error != dos::FileNotFound) return error;
  return dos::SaveFileSafely(drives, dosPath, record);
}

// Takes an accepted name: gives the selection, or nothing to go back to
// the list.
std::optional<FileSelection> TakeName(kit::Kit& kit, const dos::Drives& drives, const std::string& typed,
                                      const NamePlace& place, bool menuMode,
                                      std::span<const uint8_t> newMenuRecord) {
  std::string file = menuMode ? dos::ForceExtension(typed, "MNU") : typed;
  std::string dosPath = dos::PathIn(place.directory, file);
  int error = OpenForReading(drives, dosPath);
  bool missing = error == dos::FileNotFound || (!menuMode && error == dos::PathNotFound);
  if (missing && !(menuMode && !newMenuRecord.empty())) return std::nullopt;
  if (missing) {
    if (!IsYes(AskChoice(kit, 25, 12, "Menu does not exist. Create new (Y/N) ?", YesNoEsc)))
      return std::nullopt;
    error = CreateMenu(drives, dosPath, newMenuRecord);
  }
  if (error != dos::Ok) {
    ShowFileError(kit, dos::PathIn(dos::AsciiUpper(place.prefix), file), error);
    return std::nullopt;
  }
  FileSelection chosen;
  chosen.name = dos::PathIn(dos::AsciiUpper(place.prefix), menuMode ? file.substr(0, file.find('.')) : file);
  chosen.path = dos::PathIn(place.prefix, HostSpelling(drives, dosPath, file));
  return chosen;
}

}  // namespace

bool CanStartFileName(uint8_t ch) {
  return ch >= ' ' && Separators.find(static_cast<char>(ch)) == std::string_view::npos;
}

std::optional<FileSelection> EnterFileName(kit::Kit& kit, const dos::Drives& drives, uint8_t first,
                                           const NamePlace& place, bool menuMode,
                                           std::span<const uint8_t> newMenuRecord) {
  kit::ModalScope window(kit, kit::FramedWindow(NameWindow, NameAttr, NameAttr, NameAttr), {.hidePointer = false});
  kit::FieldOptions options;
  options.forceUpper = true;
  options.visibleWidth = NameWidth;
  const kit::FieldColours colours{NameAttr, NameAttr, NameAttr};
  std::string text(1, static_cast<char>(kit::UpCase437(first)));

  std::optional<FileSelection> chosen;
  while (kit::EditString(kit, NameRow, NameColumn, "", NameLength, text, colours, options) && !text.empty()) {
    if (std::string why = Refusal(text); !why.empty()) {
      ShowMessage(kit, why);
      continue;
    }
    chosen = TakeName(kit, drives, text, place, menuMode, newMenuRecord);
    break;
  }
  return chosen;
}

}  // namespace kestrel
