// Files through DOS paths: binary files (blocks and fixed-size records),
// text files with CR LF lines ending at Ctrl-Z, and the safe save that
// never destroys the old file first. Every operation gives 0 or a DOS
// error number (dos/Errors.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/SaveOptions.h"

namespace dos {

enum class OpenMode { Read, Create /* create or truncate */, ReadWrite, Append };

class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();  // closes without reporting

  // Append creates a missing file. A directory gives 5, a missing file 2,
  // a missing directory on the way 3. Only regular files are read and
  // only they or character devices written: anything else (a FIFO, a
  // socket, /dev/zero for reading) gives 5 at once. Open never blocks.
  DosError Open(const Drives& drives, std::string_view dosName, OpenMode mode);
  bool IsOpen() const { return fd_ >= 0; }
  // Reads up to n bytes; *got tells how many (fewer only at the end).
  DosError Read(void* buffer, size_t n, size_t* got);
  // Reads exactly n bytes; 100 when the file ends first.
  DosError ReadExact(void* buffer, size_t n);
  DosError Write(const void* buffer, size_t n);
  DosError Seek(uint64_t position);
  DosError Truncate();  // at the current position
  DosError Size(uint64_t* size) const;
  DosError Close();

 private:
  int fd_ = -1;
};

// A file of fixed-size records read one at a time.
class RecordFile {
 public:
  explicit RecordFile(size_t recordSize) : recordSize_(recordSize) {}
  DosError Open(const Drives& drives, std::string_view dosName, OpenMode mode) {
    return file_.Open(drives, dosName, mode);
  }
  // Reads the next record into record (recordSize bytes). *got is false at
  // the end of the file; a final part-record counts as the end.
  DosError ReadRecord(std::span<uint8_t> record, bool* got);
  DosError WriteRecord(std::span<const uint8_t> record);
  DosError Close() { return file_.Close(); }
  bool IsOpen() const { return file_.IsOpen(); }

 private:
  size_t recordSize_;
  File file_;
};

// A DOS text file. Reading ends at the physical end or the first Ctrl-Z;
// lines end at CR LF (a lone LF is accepted).
class TextFile {
 public:
  TextFile() = default;
  TextFile(TextFile&&) = default;
  TextFile& operator=(TextFile&&) = default;
  ~TextFile();  // writes what is still pending, without reporting

  DosError OpenRead(const Drives& drives, std::string_view dosName);
  DosError OpenWrite(const Drives& drives, std::string_view dosName);  // create or truncate
  // Creates a missing file; an end-of-file mark (Ctrl-Z) near the end of
  // an existing one is cut off so that the new text can be read back.
  DosError OpenAppend(const Drives& drives, std::string_view dosName);
  // True at the end of the text; false while a read error waits to be
  // reported by the next ReadLine.
  bool Eof();
  // One line without its ending; only the first maxLength characters are
  // kept, the rest of a longer line is skipped. A lone CR is part of the
  // line; at the end an empty line and 0. No call reads more than
  // MaxTextLineBytes: the bytes after that read as the next line.
  static constexpr size_t MaxTextLineBytes = 1024 * 1024;
  DosError ReadLine(std::string& line, size_t maxLength = 255);
  DosError Write(std::string_view text);
  DosError WriteLine(std::string_view text);  // text and CR LF
  DosError Close();
  bool IsOpen() const { return file_.IsOpen(); }

 private:
  DosError Fill();
  File file_;
  std::unique_ptr<uint8_t[]> buffer_;  // TextChunk bytes once reading starts
  size_t filled_ = 0;
  size_t pos_ = 0;
  bool ended_ = false;  // physical end or Ctrl-Z seen
  DosError readError_;  // a failed read, reported by the next ReadLine
  bool writing_ = false;
  std::string pending_;  // output not yet written
};

// True when the file can be opened for reading (the existence test).
bool FileExists(const Drives& drives, std::string_view dosName);

// Reads a whole file (at most maxBytes) into bytes.
DosError ReadWholeFile(const Drives& drives, std::string_view dosName, std::vector<uint8_t>& bytes,
                       size_t maxBytes = SIZE_MAX);

// The permissions of an existing file (through links); nothing when there
// is none.
std::optional<FilePermissions> PermissionsOf(const Drives& drives, std::string_view dosName);

// Writes bytes to a temporary file in the target's directory, flushes it to
// the disk and renames it over the target, keeping an old file's
// permissions (and, where allowed, its owner). A read-only old file gives 5,
// and so does a directory, or another file that is no regular file (a
// FIFO, a device) unless SaveLinks::Replace. On any failure the old file
// stays as it was and the temporary file is removed. The temporary name
// fits wherever the target's does; one that a killed Kestrel left for the
// same target, an hour old or more, is removed by the next save.
DosError SaveFileSafely(const Drives& drives, std::string_view dosName, std::span<const uint8_t> bytes,
                        const SaveOptions& options = {});

// 5 when the new name exists already (as under DOS), 17 across file systems.
DosError RenameFile(const Drives& drives, std::string_view fromDos, std::string_view toDos);
// 5 for a directory.
DosError DeleteFile(const Drives& drives, std::string_view dosName);

// True when both names lead to one existing file (through links, in any
// spelling).
bool SameFile(const Drives& drives, std::string_view first, std::string_view second);

}  // namespace dos
