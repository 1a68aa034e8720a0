#include "ui/FileListing.h"

#include <algorithm>

#include "dos/AsciiCase.h"
#include "dos/DirSearch.h"
#include "dos/Errors.h"
#include "kit/CharCase.h"
#include "kit/Cp437.h"

namespace kestrel {

namespace {

// Host names may hold several dots; only the extension is left out, so
// "top.old.mnu" does not read as TOP.
std::string WithoutExtension(const std::string& name) { return name.substr(0, name.rfind('.')); }

// How a name reads at growing levels of detail: in capitals, in its own
// spelling, and with its extension too.
std::string Spelling(const ListedName& name, bool menuMode, int level) {
  if (name.directory) return (level == 1 ? dos::AsciiUpper(name.host) : name.host) + "\\";
  std::string shown = menuMode && level < 3 ? WithoutExtension(name.host) : name.host;
  return level == 1 ? dos::AsciiUpper(shown) : shown;
}

// Names that would read the same in capitals are shown as the host spells
// them, so that two files differing only in case are both recognisable.
void TellCaseVariantsApart(std::vector<ListedName>& names, bool menuMode) {
  for (ListedName& name : names) {
    int level = 1;
    auto shared = [&](int at) {
      std::string mine = Spelling(name, menuMode, at);
      return std::count_if(names.begin(), names.end(), [&](const ListedName& other) {
               return Spelling(other, menuMode, at) == mine;
             }) > 1;
    };
    while (level < 3 && shared(level)) ++level;
    // Host names are UTF-8; the screen shows code page 437.
    name.cell = kit::Utf8ToCp437Shown(Spelling(name, menuMode, level));
    if (level == 1) name.cell = kit::UpCase437(name.cell);
  }
}

// A name longer than its cell keeps its start and ends in '~'; a
// directory keeps its backslash behind that.
std::string FitCell(const std::string& text, bool directory) {
  if (static_cast<int>(text.size()) <= CellTextWidth) return text;
  if (directory) return text.substr(0, CellTextWidth - 2) + "~\\";
  return text.substr(0, CellTextWidth - 1) + "~";
}

}  // namespace

FileListing ListDirectory(const dos::Drives& drives, std::string_view directory, std::string_view mask,
                          bool menuMode) {
  FileListing listing;
  std::vector<dos::DirEntry> found;
  std::string dir(directory);

  int error = dos::FindFiles(drives, dir + std::string(mask), 0, found);
  if (error != dos::Ok && error != dos::FileNotFound) {
    listing.error = error;
    return listing;
  }
  if (static_cast<int>(found.size()) > MaxListedFiles) {
    listing.overLimit = ListingLimit::Files;
    return listing;
  }
  for (const dos::DirEntry& entry : found) {
    ListedName name;
    name.host = entry.name;
    name.listed = Spelling(name, menuMode, 1);
    listing.names.push_back(name);
  }
  std::sort(listing.names.begin(), listing.names.end(), [](const ListedName& a, const ListedName& b) {
    return a.listed != b.listed ? a.listed < b.listed : a.host < b.host;
  });

  error = dos::FindFiles(drives, dir + "*.*", dos::attr::Directory, found);
  if (error != dos::Ok && error != dos::FileNotFound) {
    listing.names.clear();
    listing.error = error;
    return listing;
  }
  // A directory that cannot be written is still one to enter: only the
  // hidden and system ones are kept out.
  constexpr uint8_t KeptOut = dos::attr::Hidden | dos::attr::System | dos::attr::Volume;
  for (const dos::DirEntry& entry : found) {
    if (!(entry.attributes & dos::attr::Directory) || (entry.attributes & KeptOut) || entry.name == ".")
      continue;
    ListedName name;
    name.host = entry.name;
    name.directory = true;
    name.listed = Spelling(name, menuMode, 1);
    listing.names.push_back(name);
  }
  if (static_cast<int>(listing.names.size()) > MaxListedNames) {
    listing.names.clear();
    listing.overLimit = ListingLimit::Names;
    return listing;
  }

  TellCaseVariantsApart(listing.names, menuMode);
  for (ListedName& name : listing.names) name.cell = FitCell(name.cell, name.directory);
  return listing;
}

}  // namespace kestrel
