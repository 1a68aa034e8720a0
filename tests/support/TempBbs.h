// A fresh copy of the demo BBS in a temporary directory of its own, made by
// the demo generator and removed again when the fixture goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Drives.h"

namespace testing_support {

class TempBbs {
 public:
  TempBbs();
  ~TempBbs();
  TempBbs(const TempBbs&) = delete;
  TempBbs& operator=(const TempBbs&) = delete;

  const std::filesystem::path root;   // C: of the BBS
  const std::filesystem::path home;   // root/RA, where the configuration is
  const std::filesystem::path menus;  // home/MENUS
  const std::filesystem::path text;   // home/TEXT

  // Whole files, byte for byte; a missing file reads as empty.
  void WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) const;
  void WriteBytes(const std::filesystem::path& file, std::string_view bytes) const;
  std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) const;

  // Drives that start in home; with mapC, C: is the root (home is C:\RA),
  // without it C: is left for the configuration to map.
  dos::Drives MakeDrives(bool mapC = true) const;
};

}  // namespace testing_support
