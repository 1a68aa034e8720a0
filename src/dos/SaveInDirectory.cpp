#include "dos/SaveInDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <random>

#include "dos/Errors.h"

namespace dos {

namespace {

constexpr std::string_view Mark = ".kestrel-";
constexpr int RandomLetters = 6;
constexpr std::time_t StaleAfterSeconds = 60 * 60;

size_t NameMaxOf(int dirFd) {
  long most = ::fpathconf(dirFd, _PC_NAME_MAX);
  return most > 0 ? static_cast<size_t>(most) : 255;
}

// Hidden, so that no listing of the directory shows it; the target's name
// cut so that the whole fits where the target's name fits.
std::string TemporaryName(const std::string& name, size_t nameMax) {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::string tail = std::string(Mark) + std::to_string(::getpid()) + "-";
  for (int i = 0; i < RandomLetters; ++i) tail += Letters[random() % (sizeof Letters - 1)];
  size_t room = nameMax > tail.size() + 1 ? nameMax - tail.size() - 1 : 0;
  return "." + name.substr(0, room) + tail;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The mark, the process id and the random letters at the end of a name,
// or npos: where the target's (perhaps cut) name ends.
size_t TailStart(std::string_view entry) {
  size_t mark = entry.rfind(Mark);
  if (mark == std::string_view::npos || mark == 0) return std::string_view::npos;
  std::string_view rest = entry.substr(mark + Mark.size());
  size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos) return std::string_view::npos;
  for (size_t i = 0; i < dash; ++i)
    if (!IsDigit(rest[i])) return std::string_view::npos;
  std::string_view letters = rest.substr(dash + 1);
  if (letters.size() != RandomLetters) return std::string_view::npos;
  for (char c : letters)
    if (!IsLetterOrDigit(c)) return std::string_view::npos;
  return mark;
}

}  // namespace

bool MayBeTemporary(std::string_view name) {
  return name.size() > 1 && name[0] == '.' && TailStart(name) != std::string_view::npos;
}

bool IsTemporaryOf(std::string_view entry, std::string_view target, size_t nameMax) {
  if (!MayBeTemporary(entry)) return false;
  std::string_view kept = entry.substr(1, TailStart(entry) - 1);
  if (kept == target) return true;
  // Cut short: only a name that filled all the room there was.
  return entry.size() == nameMax && !kept.empty() && target.substr(0, kept.size()) == kept;
}

std::vector<std::string> RemoveStaleTemporaries(int dirFd, std::string_view target,
                                                const std::vector<std::string>& names) {
  std::vector<std::string> removed;
  const size_t nameMax = NameMaxOf(dirFd);
  const std::time_t now = std::time(nullptr);
  for (const std::string& name : names) {
    if (!IsTemporaryOf(name, target, nameMax)) continue;
    struct stat st;
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtime < StaleAfterSeconds) continue;  // perhaps a save going on in another Kestrel
    if (::unlinkat(dirFd, name.c_str(), 0) == 0) removed.push_back(name);
  }
  return removed;
}

std::vector<std::string> TemporaryCandidates(int dirFd) {
  std::vector<std::string> names;
  int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return names;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(dir))
    if (MayBeTemporary(entry->d_name)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

DosError SaveInDirectory(int dirFd, const std::string& name, std::span<const uint8_t> bytes,
                         const SaveOptions& options) {
  struct stat there;
  bool present = ::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
  if (present && S_ISDIR(there.st_mode)) return AccessDenied;
  if (present && !S_ISREG(there.st_mode)) {
    struct stat named;
    bool leads = S_ISLNK(there.st_mode) && ::fstatat(dirFd, name.c_str(), &named, 0) == 0;
    // Following, only a link that leads nowhere gives way: renaming over a
    // FIFO or a device (a menu linked to /dev/null) would destroy what is
    // no menu at all, and a live link was the caller's to follow.
    if (options.links == SaveLinks::Follow && (!S_ISLNK(there.st_mode) || leads)) return AccessDenied;
  }
  const bool hadOld = present && S_ISREG(there.st_mode);
  // A read-only file is not replaced, as DOS refuses to write it (also for
  // root, whom access() would let through).
  if (hadOld && (there.st_mode & 0222) == 0) return AccessDenied;
  if (hadOld && ::faccessat(dirFd, name.c_str(), W_OK, 0) != 0) return ErrorFromErrno(errno, true);

  mode_t mask = ::umask(0);
  ::umask(mask);
  mode_t mode = options.permissions ? options.permissions->mode & 07777
                : hadOld            ? there.st_mode & 07777
                                    : 0666 & ~mask;
  bool keepOwner = options.permissions || hadOld;
  uid_t owner = options.permissions ? options.permissions->owner : there.st_uid;
  gid_t group = options.permissions ? options.permissions->group : there.st_gid;
  // The temporary file is made with the mode it is to have, so that most
  // saves need no change of mode afterwards; the umask only takes away.
  std::string temp;
  int fd = -1;
  const size_t nameMax = NameMaxOf(dirFd);
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName(name, nameMax);
    fd = ::openat(dirFd, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return ErrorFromErrno(errno, true);

  auto fail = [&](int error) {
    ::close(fd);
    ::unlinkat(dirFd, temp.c_str(), 0);
    return DosError(error);
  };
  // Running as root on a BBS's files: the owner stays who it was. Not
  // allowed to give it away, a member of its group still keeps the group;
  // otherwise the file becomes ours, as on a copy.
  if (keepOwner && (owner != ::geteuid() || group != ::getegid()))
    if (::fchown(fd, owner, group) != 0 && ::fchown(fd, static_cast<uid_t>(-1), group) != 0) {
    }
  if (mode != (mode & 0777 & ~mask) && ::fchmod(fd, mode) != 0) return fail(ErrorFromErrno(errno, true));
  const char* p = reinterpret_cast<const char*>(bytes.data());
  for (size_t left = bytes.size(); left > 0;) {
    ssize_t done = ::write(fd, p, left);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return fail(ErrorFromErrno(errno, true));
    if (done == 0) return fail(DiskWriteError);
    p += done;
    left -= static_cast<size_t>(done);
  }
  if (options.flush == SaveFlush::Now && ::fsync(fd) != 0 && errno != EINVAL)
    return fail(ErrorFromErrno(errno, true));
  if (::close(fd) != 0) {
    int error = ErrorFromErrno(errno, true);
    ::unlinkat(dirFd, temp.c_str(), 0);
    return error;
  }
  // A link or special file at the name (SaveLinks::Replace) goes in the
  // same rename: what it named is never opened.
  if (::renameat(dirFd, temp.c_str(), dirFd, name.c_str()) != 0) {
    int error = ErrorFromErrno(errno, true);
    ::unlinkat(dirFd, temp.c_str(), 0);
    return error;
  }
  // The new name itself lives in the directory; flush that too.
  if (options.flush == SaveFlush::Now) ::fsync(dirFd);
  return Ok;
}

}  // namespace dos
