// DOS error numbers, the values Kestrel reports when a failure ends it.
#pragma once

namespace dos {

constexpr int Ok = 0;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int InvalidDrive = 15;
constexpr int NotSameDevice = 17;  // a rename from one file system to another
constexpr int NoMoreFiles = 18;
constexpr int DiskReadError = 100;   // also a record or block that cannot be read whole
constexpr int DiskWriteError = 101;  // also a full disk
constexpr int FileNotOpen = 103;     // an operation on a file that is not open
constexpr int WriteProtected = 150;  // read-only file system

// The DOS error number for a host errno value. ENOENT gives 2; callers that
// know the directory is missing give 3 themselves.
int ErrorFromErrno(int hostErrno, bool writing);

}  // namespace dos
