// Work in a child process that SIGKILL ends at a random moment, for the
// tests that prove a kill leaves every file whole. The child writes one
// byte to its progress descriptor when it has reached the work to be cut
// short, and one more for each step it finishes (a save, say); the kill
// comes a random time after the first byte.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

struct KillOutcome {
  bool reached = false;  // the child wrote its first byte in time
  bool killed = false;   // and ended by the kill, not by finishing first
  int steps = 0;         // bytes written after the first
};

KillOutcome KillAtRandom(const std::function<void(int progressFd)>& work, std::mt19937& random,
                         std::chrono::microseconds longestDelay);

// For the child: one byte of progress; a full pipe drops it.
void ReportProgress(int progressFd);

// The hidden files of a directory: the temporary files of saves cut short.
int HiddenFileCount(const std::filesystem::path& dir);
// Their names, sorted.
std::vector<std::string> HiddenFileNames(const std::filesystem::path& dir);
// Makes a file look as if it was last written hours ago.
void MakeOld(const std::filesystem::path& file, std::chrono::hours hours);

}  // namespace testing_support
