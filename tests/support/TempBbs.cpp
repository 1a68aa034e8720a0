/*
 * Builds a demo BBS in a new directory under the system's temporary path and deletes it with the
 * object. The constructor makes the directory, derives the other paths from it and has the
 * generator fill it; the destructor restores the owner's rights to directories, then removes the
 * tree. In between, tests write and read whole files and ask for drives that start in it.
 */
#include "support/TempBbs.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "demo/DemoBbs.h"

namespace fs = std::filesystem;

namespace testing_support {

namespace {

constexpr size_t ManyFiles = 200;
constexpr size_t Removers = 32;

fs::path MakeUniqueDirectory() {
  static std::atomic<unsigned> serial{0};
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path dir =
        fs::temp_directory_path() / ("kestrel-bbs-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(serial++) + "-" + std::to_string(random()));
    // False means the name is taken, and the next try uses a new serial and random number; other
    // errors throw.
    if (fs::create_directory(dir)) return dir;
  }
  throw std::runtime_error("cannot make a temporary directory");
}

}  // namespace

TempBbs::TempBbs()
    : root(MakeUniqueDirectory()), home(root / "RA"), menus(home / "MENUS"), text(home / "TEXT") {
  demo::MakeDemoBbs(root);
}

TempBbs::~TempBbs() {
  std::error_code ignored;
  // Tests may leave read-only directories behind; make them writable first.
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root, ignored);
       !ignored && it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    // The iterator enters a directory on the next increment, so the owner's rights are added
    // before it is opened.
    if (it->is_directory(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    else
      files.push_back(it->path());
  }
  // Many files go several at a time: where the disk discards freed blocks
  // each removal waits for the journal, and removals side by side share
  // the wait (20000 menus take seconds one by one).
  if (files.size() > ManyFiles) {
    std::vector<std::thread> removers;
    for (size_t first = 0; first < Removers; ++first)
      removers.emplace_back([&files, first] {
        std::error_code lost;
        // The strides do not overlap: of 201 files remover 0 takes 0, 32 and so on to 192, and
        // remover 8 takes 8, 40 and so on to 200.
        for (size_t k = first; k < files.size(); k += Removers) fs::remove(files[k], lost);
      });
    for (std::thread& remover : removers) remover.join();
  }
  fs::remove_all(root, ignored);
}

void TempBbs::WriteBytes(const fs::path& file, std::span<const uint8_t> bytes) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void TempBbs::WriteBytes(const fs::path& file, std::string_view bytes) const {
  WriteBytes(file, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> TempBbs::ReadBytes(const fs::path& file) const {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes;
  // The last read falls short and fails, yet its bytes count: 20000 bytes arrive as 16384 and then
  // 3616.
  char block[16384];
  while (in.read(block, sizeof block) || in.gcount() > 0) bytes.insert(bytes.end(), block, block + in.gcount());
  return bytes;
}

dos::Drives TempBbs::MakeDrives(bool mapC) const {
  dos::Drives drives;
  if (mapC) drives.Map('C', root);
  drives.SetStart(home);
  return drives;
}

}  // namespace testing_support
