/*
 * Wraps host lookups so that failure comes back as a value: nullopt for an unset variable, an
 * empty path for a directory that cannot be resolved.
 */
#include "dos/Environment.h"

#include <cstdlib>

namespace dos {

std::optional<std::string> EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  // A variable set to nothing gives an empty string, not nullopt.
  return std::string(value);
}

std::filesystem::path ExistingHostDirectory(const std::string& dir) {
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::canonical(dir, ec);
  if (ec || !std::filesystem::is_directory(canonical, ec)) return {};
  return canonical;
}

std::filesystem::path HostStartDirectory(const std::optional<std::string>& home, std::string& error) {
  std::error_code ec;
  std::filesystem::path dir = home ? std::filesystem::path(*home) : std::filesystem::current_path(ec);
  // Only current_path sets ec; with home given it stays clear, and a bad home is caught below.
  if (ec) {
    error = "the current directory cannot be read";
    return {};
  }
  std::filesystem::path canonical = ExistingHostDirectory(dir.string());
  if (canonical.empty()) error = dir.string() + " is not a directory";
  return canonical;
}

}  // namespace dos
