// The line reader over a file descriptor or over bytes in memory.
#include "data/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tavrix {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;

// The offset of the first line end ('\r' or '\n') of bytes[from, to), or to.
std::size_t LineEnd(const char* bytes, std::size_t from, std::size_t to) {
  const void* lf = std::memchr(bytes + from, '\n', to - from);
  const std::size_t stop =
      lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) : to;
  const void* cr = std::memchr(bytes + from, '\r', stop - from);
  return cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes) : stop;
}

}  // namespace

std::string ReadErrorText(int error) {
  if (error == kNotRegularFile) return "Not a regular file";
  if (error == kLineTooLong) return "A line is longer than 64 KiB";
  return std::generic_category().message(error);
}

OpenedFile OpenRegularFile(const std::filesystem::path& path) {
  OpenedFile f;
  // O_NONBLOCK: opening a FIFO without a writer would wait for ever.
  do {
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (f.fd < 0 && errno == EINTR);
  if (f.fd < 0) {
    f.error = errno;
    return f;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    f.error = errno;
  } else if (S_ISDIR(st.st_mode)) {
    f.error = EISDIR;
  } else if (!S_ISREG(st.st_mode)) {
    f.error = kNotRegularFile;
  }
  if (f.error != 0) {
    ::close(f.fd);
    f.fd = -1;
    return f;
  }
  f.size = static_cast<std::uint64_t>(st.st_size);
  return f;
}

LineReader::LineReader(const std::filesystem::path& path) {
  const OpenedFile f = OpenRegularFile(path);
  fd_ = f.fd;
  error_ = f.error;
  if (fd_ >= 0) buffer_.resize(kBufferSize);
}

LineReader LineReader::FromText(std::string_view bytes) {
  LineReader r;
  r.memory_ = bytes.data() != nullptr ? bytes.data() : "";
  r.memory_size_ = bytes.size();
  r.end_ = bytes.size();
  return r;
}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

LineReader::LineReader(LineReader&& o) noexcept
    : fd_(o.fd_),
      memory_(o.memory_),
      memory_size_(o.memory_size_),
      buffer_(std::move(o.buffer_)),
      begin_(o.begin_),
      end_(o.end_),
      position_(o.position_),
      error_(o.error_),
      line_length_(o.line_length_),
      truncated_(o.truncated_),
      at_start_(o.at_start_),
      mark_(o.mark_) {
  o.fd_ = -1;
  o.memory_ = nullptr;
}

bool LineReader::Fill() {
  if (memory_ != nullptr || fd_ < 0 || truncated_) return false;
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.data(), buffer_.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) error_ = errno;
  if (got <= 0) return false;
  begin_ = 0;
  end_ = static_cast<std::size_t>(got);
  return true;
}

void LineReader::SkipMark() {
  at_start_ = false;
  if (position_ != 0 || (begin_ == end_ && !Fill())) return;
  if (std::string_view(Bytes() + begin_, end_ - begin_).starts_with(kByteOrderMark)) {
    begin_ += kByteOrderMark.size();
    position_ += kByteOrderMark.size();
    mark_ = true;
  }
}

int LineReader::Peek() {
  if (at_start_) SkipMark();
  if (begin_ == end_ && !Fill()) return -1;
  return static_cast<unsigned char>(Bytes()[begin_]);
}

int LineReader::Next() {
  const int c = Peek();
  if (c >= 0) {
    ++begin_;
    ++position_;
  }
  return c;
}

std::string LineReader::ReadLine() {
  if (at_start_) SkipMark();
  std::string line;
  while (begin_ != end_ || Fill()) {
    const char* bytes = Bytes();
    const std::size_t stop = LineEnd(bytes, begin_, end_);
    const std::size_t room = kMaxLineLength - line.size();
    if (stop - begin_ > room) {
      line.append(bytes + begin_, room);
      position_ += room;
      StopAtLongLine();
      break;
    }
    line.append(bytes + begin_, stop - begin_);
    position_ += stop - begin_;
    begin_ = stop;
    if (stop == end_) continue;  // the line goes on in the next piece of the file
    if (Next() == '\r' && Peek() == '\n') Next();
    break;
  }
  return line;
}

std::string_view LineReader::ReadLineView() {
  if (at_start_) SkipMark();
  if (begin_ != end_ || Fill()) {
    const char* bytes = Bytes();
    const std::size_t stop = LineEnd(bytes, begin_, end_);
    // Within what was read, and with its line end there too (a "\r" last in the
    // buffer may have its "\n" in the next read).
    if (stop != end_ && stop - begin_ <= kMaxLineLength &&
        (bytes[stop] == '\n' || stop + 1 != end_ || memory_ != nullptr)) {
      const std::string_view line(bytes + begin_, stop - begin_);
      position_ += stop - begin_;
      begin_ = stop;
      if (Next() == '\r' && Peek() == '\n') Next();
      return line;
    }
  }
  spill_ = ReadLine();
  return spill_;
}

void LineReader::StopAtLongLine() {
  truncated_ = true;
  error_ = kLineTooLong;
  begin_ = end_;  // nothing more is read: Fill refuses from now on
}

bool LineReader::AtEnd() { return Peek() < 0; }

std::string LineReader::ReadHead(std::size_t max) {
  if (at_start_) SkipMark();
  max = std::min(max, kMaxLineLength);
  std::string head;
  while (head.size() < max && (begin_ != end_ || Fill())) {
    const char* bytes = Bytes();
    std::size_t stop = begin_;
    const std::size_t limit = begin_ + std::min(end_ - begin_, max - head.size());
    while (stop != limit && bytes[stop] != '\r' && bytes[stop] != '\n') ++stop;
    head.append(bytes + begin_, stop - begin_);
    position_ += stop - begin_;
    begin_ = stop;
    if (stop != end_ && (bytes[stop] == '\r' || bytes[stop] == '\n')) break;
  }
  line_length_ = head.size();
  return head;
}

bool LineReader::PassRest(const std::function<void(std::string_view)>& out) {
  const auto give = [&out](std::string_view piece) {
    if (out && !piece.empty()) out(piece);
  };
  while (begin_ != end_ || Fill()) {
    const char* bytes = Bytes();
    const std::size_t stop = LineEnd(bytes, begin_, end_);
    if (stop - begin_ > kMaxLineLength - line_length_) {
      StopAtLongLine();
      return false;
    }
    line_length_ += stop - begin_;
    give(std::string_view(bytes + begin_, stop - begin_));
    position_ += stop - begin_;
    begin_ = stop;
    if (stop == end_) continue;
    if (Next() == '\n') {
      give("\n");
    } else if (Peek() == '\n') {
      Next();
      give("\r\n");
    } else {
      give("\r");
    }
    return true;
  }
  return false;
}

LineReader::Version LineReader::FileVersion() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
  return {static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

void LineReader::Seek(std::uint64_t offset) {
  if (truncated_) return;  // a file stopped at a long line stays at its end
  at_start_ = offset == 0;
  if (memory_ != nullptr) {
    begin_ = static_cast<std::size_t>(std::min<std::uint64_t>(offset, memory_size_));
    position_ = begin_;
    return;
  }
  if (fd_ < 0) return;
  const off_t at = ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET);
  if (at < 0) {
    error_ = errno;
    return;
  }
  begin_ = end_ = 0;
  position_ = static_cast<std::uint64_t>(at);
}

}  // namespace tavrix
