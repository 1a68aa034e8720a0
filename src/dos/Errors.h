// DOS error numbers, the values Kestrel reports when a failure ends it, and
// the one type that carries them back from an operation.
#pragma once

#include <string>
#include <string_view>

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

// The outcome of an operation: 0 or a DOS error number. It cannot be
// dropped without a word: a caller that has no use for a failure says so
// with IgnoreError and the reason beside it.
class [[nodiscard]] DosError {
 public:
  constexpr DosError(int code = Ok) : code_(code) {}
  constexpr operator int() const { return code_; }
  constexpr int Code() const { return code_; }
  // The meaning in a sysop's words, "access denied"; empty for 0.
  std::string_view Meaning() const;

 private:
  int code_;
};

// "access denied" for 5; "unknown error" for a number with no name.
std::string_view ErrorMeaning(int code);
// Whether the number is one of the DOS errors above.
bool HasMeaning(int code);
// "Error Code : 5 (access denied)": the text every error message shows.
std::string ErrorCodeText(int code);
// "TOP.MNU: Error Code : 5 (access denied)": a failure and the file (or
// directory, or device) it concerns, as every message with a number says it.
std::string FileErrorText(std::string_view file, int code);

// A result that does not matter where it is dropped; the caller's comment
// says why.
constexpr void IgnoreError(DosError) {}

// The DOS error number for a host errno value. ENOENT gives 2; callers that
// know the directory is missing give 3 themselves.
DosError ErrorFromErrno(int hostErrno, bool writing);

}  // namespace dos
