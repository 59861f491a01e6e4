// Reading WordNet's files by offset through a page cache, and their binary searches.
#include "words/dict_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "data/line_reader.h"

namespace tavrix {

namespace {
constexpr std::size_t kPageSize = 4096;
// Pages kept per file: the first steps of every binary search land on the same few
// pages, so they are read from the disk once.
constexpr std::size_t kCachedPages = 32;
// More steps than any search over a sorted file of 2^64 bytes takes; the interval
// shrinks at every step anyway, this only bounds the time over hostile bytes.
constexpr int kMaxSearchSteps = 160;
// Bytes asked of the system ahead of a search step: the end of the line the step
// lands in and the whole next one, for all but the rare long lines.
constexpr std::size_t kStepReadAhead = 512;

// The first field of a line: the bytes before its first blank.
std::string_view FirstField(std::string_view line) {
  return line.substr(0, std::min(line.find(' '), line.size()));
}
}  // namespace

DictFile::DictFile(const std::filesystem::path& path) {
  const OpenedFile f = OpenRegularFile(path);
  fd_ = f.fd;
  error_ = f.error;
  size_ = f.size;
}

DictFile DictFile::FromText(std::string_view bytes) {
  DictFile f;
  f.memory_ = bytes.data() != nullptr ? bytes.data() : "";
  f.size_ = bytes.size();
  return f;
}

DictFile::~DictFile() {
  if (fd_ >= 0) ::close(fd_);
}

DictFile::DictFile(DictFile&& o) noexcept
    : fd_(o.fd_),
      memory_(o.memory_),
      size_(o.size_),
      error_(o.error_),
      pages_(std::move(o.pages_)),
      clock_(o.clock_),
      last_(o.last_),
      whole_asked_(o.whole_asked_),
      asked_(std::move(o.asked_)) {
  o.fd_ = -1;
  o.memory_ = nullptr;
  o.size_ = 0;
}

DictFile& DictFile::operator=(DictFile&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    memory_ = o.memory_;
    size_ = o.size_;
    error_ = o.error_;
    pages_ = std::move(o.pages_);
    clock_ = o.clock_;
    last_ = o.last_;
    whole_asked_ = o.whole_asked_;
    asked_ = std::move(o.asked_);
    o.fd_ = -1;
    o.memory_ = nullptr;
    o.size_ = 0;
  }
  return *this;
}

const DictFile::Page* DictFile::LoadPage(std::uint64_t number) {
  ++clock_;
  if (last_ < pages_.size() && pages_[last_].number == number) {
    pages_[last_].used = clock_;
    return &pages_[last_];
  }
  for (Page& p : pages_) {
    if (p.number == number) {
      p.used = clock_;
      last_ = static_cast<std::size_t>(&p - pages_.data());
      return &p;
    }
  }
  Page* slot = nullptr;
  if (pages_.size() < kCachedPages) {
    slot = &pages_.emplace_back();
  } else {
    slot = &*std::min_element(pages_.begin(), pages_.end(),
                              [](const Page& a, const Page& b) { return a.used < b.used; });
  }
  slot->bytes.resize(kPageSize);
  ssize_t got;
  do {
    got = ::pread(fd_, slot->bytes.data(), kPageSize, static_cast<off_t>(number * kPageSize));
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    error_ = errno;
    got = 0;
  }
  slot->bytes.resize(static_cast<std::size_t>(got));
  slot->number = number;
  slot->used = clock_;
  last_ = static_cast<std::size_t>(slot - pages_.data());
  return slot;
}

std::string_view DictFile::Chunk(std::uint64_t offset) {
  if (offset >= size_) return {};
  if (memory_ != nullptr) {
    const std::uint64_t n = std::min<std::uint64_t>(size_ - offset, kPageSize);
    return {memory_ + offset, static_cast<std::size_t>(n)};
  }
  if (fd_ < 0) return {};
  const Page* page = LoadPage(offset / kPageSize);
  const std::size_t at = static_cast<std::size_t>(offset % kPageSize);
  if (at >= page->bytes.size()) return {};  // the file is shorter than it was
  return {page->bytes.data() + at, page->bytes.size() - at};
}

bool DictFile::Holds(std::uint64_t offset) const {
  if (memory_ != nullptr || offset >= size_) return true;
  const std::uint64_t number = offset / kPageSize;
  if (last_ < pages_.size() && pages_[last_].number == number) return true;
  return std::any_of(pages_.begin(), pages_.end(),
                     [number](const Page& p) { return p.number == number; });
}

void DictFile::Advise(std::uint64_t offset, std::uint64_t n) {
  ::posix_fadvise(fd_, static_cast<off_t>(offset), static_cast<off_t>(n), POSIX_FADV_WILLNEED);
}

void DictFile::PrefetchWhole() {
  if (fd_ < 0 || whole_asked_ || size_ == 0) return;
  whole_asked_ = true;
  Advise(0, size_);
}

void DictFile::PrefetchEach(const std::vector<std::uint64_t>& offsets, std::size_t n) {
  if (fd_ < 0 || whole_asked_ || n == 0) return;
  std::vector<std::uint64_t> pages;
  for (const std::uint64_t offset : offsets) {
    if (offset >= size_) continue;
    const std::uint64_t last =
        (offset + std::min<std::uint64_t>(n, size_ - offset) - 1) / kPageSize;
    for (std::uint64_t page = offset / kPageSize; page <= last; ++page) {
      if (asked_.insert(page).second) pages.push_back(page);
    }
  }
  std::sort(pages.begin(), pages.end());
  for (std::size_t i = 0; i < pages.size();) {
    std::size_t j = i + 1;
    while (j < pages.size() && pages[j] == pages[j - 1] + 1) ++j;
    Advise(pages[i] * kPageSize, (j - i) * kPageSize);
    i = j;
  }
}

DictLine DictFile::LineAt(std::uint64_t start, std::size_t cap) {
  DictLine line;
  line.start = start;
  std::uint64_t at = start;
  for (;;) {
    const std::string_view chunk = Chunk(at);
    if (chunk.empty()) return line;  // the end of the file ends the line
    const std::size_t lf = chunk.find('\n');
    const std::size_t take = std::min(lf, chunk.size());
    const std::size_t room = cap - line.text.size();
    if (take > room) {
      line.text.append(chunk.data(), room);
      line.complete = false;
      return line;
    }
    line.text.append(chunk.data(), take);
    if (lf != std::string_view::npos) return line;
    at += chunk.size();
  }
}

std::optional<std::uint64_t> DictFile::LineStartFrom(std::uint64_t pos, std::size_t cap) {
  if (pos == 0) return 0;
  std::uint64_t at = pos - 1;  // a line starts at pos when the byte before it is a line feed
  const std::uint64_t stop = pos + cap;
  while (at < stop) {
    const std::string_view chunk = Chunk(at);
    if (chunk.empty()) return std::nullopt;
    const std::size_t lf = chunk.find('\n');
    if (lf != std::string_view::npos) {
      const std::uint64_t start = at + lf + 1;
      if (start >= size_ || start > stop) return std::nullopt;
      return start;
    }
    at += chunk.size();
  }
  return std::nullopt;
}

std::optional<DictLine> DictFile::FindSorted(std::string_view key, std::size_t cap) {
  SearchBatch search;
  search.Add(*this, key);
  search.Run(cap);
  return search.Found(0);
}

std::size_t SearchBatch::Add(DictFile& file, std::string_view key) {
  const auto known = std::find(files_.begin(), files_.end(), &file);
  const auto f = static_cast<std::size_t>(known - files_.begin());
  if (known == files_.end()) files_.push_back(&file);
  const auto [it, added] = numbers_.try_emplace({f, std::string(key)}, searches_.size());
  if (added) {
    Search& s = searches_.emplace_back();
    s.file = f;
    s.key = key;
    s.hi = file.Size();
    s.done = s.hi == 0;
  }
  return it->second;
}

void SearchBatch::Step(Search& s, std::size_t cap) {
  DictFile& file = *files_[s.file];
  const std::uint64_t mid = s.lo + (s.hi - s.lo) / 2;
  const auto start = file.LineStartFrom(mid, cap);
  if (!start || *start >= s.hi) {
    s.hi = mid;  // no line starts in [mid, hi)
  } else {
    // One byte past the key is enough to order it against the line's first field:
    // a longer field is then past the key whatever follows.
    const DictLine head = file.LineAt(*start, std::min(cap, s.key.size() + 1));
    const int order = std::string_view(s.key).compare(FirstField(head.text));
    if (order == 0) {
      s.found = file.LineAt(*start, cap);
      s.done = true;
      return;
    }
    if (order < 0) {
      s.hi = *start;
    } else {
      s.lo = *start + 1;
    }
  }
  ++s.steps;
  s.done = s.steps >= kMaxSearchSteps || s.lo >= s.hi;
}

std::uint64_t SearchBatch::NextRead(const Search& s) {
  // A step reads from the byte before the middle of the interval.
  const std::uint64_t mid = s.lo + (s.hi - s.lo) / 2;
  return mid > 0 ? mid - 1 : 0;
}

void SearchBatch::Run(std::size_t cap) {
  std::vector<Search*> active;  // by file and key
  for (const auto& [key, n] : numbers_) {
    if (!searches_[n].done) active.push_back(&searches_[n]);
  }
  std::vector<std::vector<std::uint64_t>> reads(files_.size());
  while (!active.empty()) {
    if (active.size() > 1) {  // one search alone reads its page at once anyway
      for (const Search* s : active) reads[s->file].push_back(NextRead(*s));
      for (std::size_t f = 0; f < files_.size(); ++f) {
        files_[f]->PrefetchEach(reads[f], kStepReadAhead);
        reads[f].clear();
      }
    }
    // A search goes on at once while its steps read pages at hand, and waits for
    // the next round at the first one that reads the file.
    for (Search* s : active) {
      do {
        Step(*s, cap);
      } while (!s->done && files_[s->file]->Holds(NextRead(*s)));
    }
    std::erase_if(active, [](const Search* s) { return s->done; });
  }
}

}  // namespace tavrix
