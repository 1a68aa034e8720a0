/*
 * Takes a snapshot of a file's device, inode, size and modification time, to be compared with a
 * later one.
 */
#include "dos/FileIdentity.h"

#include <sys/stat.h>

#include <filesystem>

namespace dos {

FileIdentity IdentifyFile(const Drives& drives, std::string_view dosName) {
  std::filesystem::path host;
  struct stat st {};
  // An unmapped name and a failed stat both give the default value, so two missing files compare
  // equal.
  if (drives.ToHost(dosName, host) != 0 || ::stat(host.c_str(), &st) != 0) return {};
  return FileIdentity{.exists = true,
                      .device = static_cast<uint64_t>(st.st_dev),
                      .inode = static_cast<uint64_t>(st.st_ino),
                      .size = static_cast<uint64_t>(st.st_size),
                      .modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace dos
