/*
 * Forks a child for the caller's work and ends it with SIGKILL after a random delay. A pipe
 * carries the progress bytes: the parent polls for the first, sleeps, kills and reaps the child,
 * then counts the bytes left over. The directory helpers find dot files and set write times back.
 */
#include "support/KillAtRandom.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace testing_support {

namespace {

constexpr int ReachTimeoutMs = 60000;  // a slow machine under the sanitizers

}  // namespace

void ReportProgress(int progressFd) {
  char step = 's';
  ssize_t ignored = ::write(progressFd, &step, 1);
  (void)ignored;
}

int HiddenFileCount(const std::filesystem::path& dir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) count += entry.path().filename().string()[0] == '.';
  return count;
}

std::vector<std::string> HiddenFileNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (std::string name = entry.path().filename().string(); name[0] == '.') names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

void MakeOld(const std::filesystem::path& file, std::chrono::hours hours) {
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - hours);
}

KillOutcome KillAtRandom(const std::function<void(int progressFd)>& work, std::mt19937& random,
                         std::chrono::microseconds longestDelay) {
  KillOutcome outcome;
  int progress[2];
  if (::pipe2(progress, O_CLOEXEC) != 0) return outcome;
  ::fcntl(progress[1], F_SETFL, O_NONBLOCK);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(progress[0]);
    work(progress[1]);
    ::_exit(0);
  }
  ::close(progress[1]);
  pollfd first{progress[0], POLLIN, 0};
  char byte;
  // The parent has closed its own write end, so a child that dies early ends the pipe: poll wakes
  // at once, read gives 0, and reached stays false.
  outcome.reached = ::poll(&first, 1, ReachTimeoutMs) == 1 && ::read(progress[0], &byte, 1) == 1;
  if (outcome.reached) {
    std::uniform_int_distribution<long> delay(0, longestDelay.count());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child that finished before the kill has exited normally, so WIFSIGNALED is false and killed
  // stays false.
  outcome.killed = outcome.reached && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  char buf[4096];
  // With the child reaped the write end is closed, so the reads end at 0 instead of blocking.
  for (ssize_t n; (n = ::read(progress[0], buf, sizeof buf)) > 0;) outcome.steps += static_cast<int>(n);
  ::close(progress[0]);
  return outcome;
}

}  // namespace testing_support
