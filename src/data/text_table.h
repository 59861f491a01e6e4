// The 1-based text tables that the data readers fill: a plain list whose count is
// its length, and a list that keeps its count as decimal text in entry 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// Tables grow instead of overflowing, up to this many entries; further entries are
// not kept (a data file with a million lines in one table is not supported), and
// a CountedList tells that it happened, so that its owner never saves it as whole.
inline constexpr int kMaxTableEntries = 1 << 20;

// Entries 1 to Count(); entry 0 and every entry past the count read as "".
class TextList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int k) const;
  // Replaces entry k (1 to Count()); other k are ignored.
  void Set(int k, std::string text);
  void Append(std::string text);
  void Clear() { items_.clear(); }
  bool operator==(const TextList&) const = default;
  // Entries 1 to Count() in order.
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;  // items_[0] is entry 1
};

// Entry 0 holds the count as decimal text ("0" when new); entries 1 to the count hold
// the items. Entries past the count may hold stale texts, as after a table whose
// count was never written; reading an entry that was never set gives "".
class CountedList {
 public:
  CountedList() : entries_{"0"} {}
  // Entry 0 read as a number (leading digits, halves to even), kept within
  // 0 to kMaxTableEntries.
  int Count() const;
  void SetCount(int n) { entries_[0] = std::to_string(n); }
  const std::string& operator[](int k) const;
  // Sets entry k (0 to kMaxTableEntries), growing the table; other k are ignored.
  void Set(int k, std::string text);
  // Stores text as entry Count() + 1 and raises the count; a full table keeps
  // nothing and remembers that it was given more than it holds.
  void Append(std::string text);
  // True once an Append found the table full (until Clear).
  bool Overflowed() const { return overflowed_; }
  // Moves entries k + 1 to Count() down one place and lowers the count by one.
  void Remove(int k);
  // Back to a new table: count "0", no entries.
  void Clear() {
    entries_.assign(1, "0");
    overflowed_ = false;
  }
  bool operator==(const CountedList&) const = default;

 private:
  std::vector<std::string> entries_;
  bool overflowed_ = false;
};

}  // namespace tavrix
