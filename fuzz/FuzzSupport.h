// What the fuzz targets share: a property check that stops the run with
// the input saved, and a scratch directory mapped as drive C: for the
// readers that take a file.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "dos/Drives.h"

// A property every input must keep; a failure aborts, which libFuzzer
// reports as a finding and saves the input for.
#define FUZZ_EXPECT(condition)                                                            \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (false)

namespace fuzzing {

// One directory for the whole run, on a memory file system where there is
// one (saves flush to the disk), removed at exit.
class ScratchDrive {
 public:
  ScratchDrive() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kestrel-fuzz-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    drives.Map('C', root_);
    drives.SetStart(root_);
  }
  ~ScratchDrive() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Writes a file in the root; false when that fails.
  bool Write(const std::string& name, std::span<const uint8_t> bytes) const {
    std::ofstream out(root_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
  }

  dos::Drives drives;

 private:
  std::filesystem::path root_;
};

}  // namespace fuzzing

namespace fuzzing {

// The input as the program reads a binary file: a block of exactly this
// size (a shorter file ends Kestrel before parsing; here it is padded).
inline std::vector<uint8_t> Block(const uint8_t* data, size_t size, size_t blockSize) {
  std::vector<uint8_t> block(data, data + std::min(size, blockSize));
  block.resize(blockSize, 0);
  return block;
}

}  // namespace fuzzing
