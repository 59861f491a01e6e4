// Reading a data file one line at a time, never holding the whole file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// The longest line a data file may hold. Reading stops at a longer line, after
// this many of its bytes, with the error kLineTooLong: a file of any size without a
// line end is refused in the time its first 64 KiB take.
inline constexpr std::size_t kMaxLineLength = 1 << 16;

// The error of a name that is no regular file (a folder, a FIFO, a device): such a
// file is never read, as it could block the game or never end.
inline constexpr int kNotRegularFile = -1;
// The error of a file with a line longer than kMaxLineLength.
inline constexpr int kLineTooLong = -2;
// The reason for an error of Error(): the system's text, "Not a regular file" or
// "A line is longer than 64 KiB".
std::string ReadErrorText(int error);

// A file opened for reading without waiting (a FIFO never blocks the open), kept
// only when it is a regular file: its descriptor (to close) and size, or fd -1 and
// the error (errno, EISDIR for a folder, kNotRegularFile for any other kind).
struct OpenedFile {
  int fd = -1;
  int error = 0;
  std::uint64_t size = 0;
};
OpenedFile OpenRegularFile(const std::filesystem::path& path);

// A line ends at a carriage return, and a line feed right after it is skipped; a
// lone line feed also ends a line, so files saved by Linux editors read the same.
// The last line needs no line end. Readers read a line first and then test AtEnd,
// so an empty file reads as one empty line and a final line end adds no line.
// A UTF-8 byte-order mark at the start of the file is read past (HadMark tells).
class LineReader {
 public:
  // Opens a file without waiting (a FIFO never blocks the open); a file that cannot
  // be opened, or anything but a regular file, reads as at its end and IsOpen is
  // false, so IsOpen is the test of a guarded open.
  explicit LineReader(const std::filesystem::path& path);
  // Reads from bytes in memory (not copied: they must outlive the reader).
  static LineReader FromText(std::string_view bytes);
  ~LineReader();
  LineReader(LineReader&& other) noexcept;
  LineReader& operator=(LineReader&&) = delete;
  LineReader(const LineReader&) = delete;

  bool IsOpen() const { return fd_ >= 0 || memory_ != nullptr; }
  // The errno of a failed open or read (0 when none), or kLineTooLong; either ends
  // the file. The savers refuse to replace a file whose old copy could not be read
  // whole.
  int Error() const { return error_; }
  // True once reading stopped at a line longer than kMaxLineLength.
  bool Truncated() const { return truncated_; }
  // The next line without its line end ("" at the end of the file); of a line
  // longer than kMaxLineLength, its first kMaxLineLength bytes, and the file ends.
  std::string ReadLine();
  // The same line as ReadLine gives, without a copy where it can: the view is good
  // until the reader is next used.
  std::string_view ReadLineView();
  // True when no byte is left to read.
  bool AtEnd();
  // Copying a file through as it stands: ReadHead gives the next line's first
  // bytes (at most max, without its end) and leaves the line open; PassRest then
  // gives out the rest of that line and its line end exactly as stored ("\r\n",
  // "\r", "\n", or none at the end of the file), piece by piece (an empty out
  // drops them), and tells whether the line had an end. A line longer than
  // kMaxLineLength stops the copy there as it stops ReadLine.
  std::string ReadHead(std::size_t max);
  bool PassRest(const std::function<void(std::string_view)>& out);
  // True once a byte-order mark at the start of the file was read past.
  bool HadMark() const { return mark_; }
  // The open file's size and time of its last change, as the system keeps them:
  // equal before and after two readings when nothing wrote to the file in between
  // (bytes in memory, or no file, give zeros).
  struct Version {
    std::uint64_t size = 0;
    std::int64_t changed_ns = 0;
    bool operator==(const Version&) const = default;
  };
  Version FileVersion() const;
  // Byte offset of the next line, and a jump back to such an offset.
  std::uint64_t Position() const { return position_; }
  void Seek(std::uint64_t offset);

 private:
  LineReader() = default;
  // The next byte, or -1 at the end; Peek leaves it in place.
  int Next();
  int Peek();
  bool Fill();
  // At the start of the file: steps over a byte-order mark.
  void SkipMark();
  // Ends the file at a line longer than kMaxLineLength.
  void StopAtLongLine();
  const char* Bytes() const { return memory_ != nullptr ? memory_ : buffer_.data(); }

  int fd_ = -1;
  const char* memory_ = nullptr;
  std::size_t memory_size_ = 0;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;  // unread bytes of buffer_
  std::uint64_t position_ = 0;
  int error_ = 0;
  std::size_t line_length_ = 0;  // bytes of the line ReadHead opened, given so far
  bool truncated_ = false;
  bool at_start_ = true;  // the mark is looked for before the first byte is read
  bool mark_ = false;
  std::string spill_;  // ReadLineView's line when it spans two reads of the file
};

// The UTF-8 byte-order mark that editors may put at the start of a text file.
inline constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

}  // namespace tavrix
