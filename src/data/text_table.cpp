// The 1-based text tables.
#include "data/text_table.h"

#include <algorithm>

#include "data/fields.h"

namespace tavrix {

namespace {
const std::string kEmpty;
}

const std::string& TextList::operator[](int k) const {
  if (k < 1 || k > Count()) return kEmpty;
  return items_[static_cast<std::size_t>(k - 1)];
}

void TextList::Set(int k, std::string text) {
  if (k >= 1 && k <= Count()) items_[static_cast<std::size_t>(k - 1)] = std::move(text);
}

void TextList::Append(std::string text) {
  if (Count() < kMaxTableEntries) items_.push_back(std::move(text));
}

int CountedList::Count() const {
  return std::clamp<int>(FileNumber(entries_[0]), 0, kMaxTableEntries);
}

const std::string& CountedList::operator[](int k) const {
  if (k < 0 || k >= static_cast<int>(entries_.size())) return kEmpty;
  return entries_[static_cast<std::size_t>(k)];
}

void CountedList::Set(int k, std::string text) {
  if (k < 0 || k > kMaxTableEntries) return;
  if (k >= static_cast<int>(entries_.size())) entries_.resize(static_cast<std::size_t>(k) + 1);
  entries_[static_cast<std::size_t>(k)] = std::move(text);
}

void CountedList::Append(std::string text) {
  const int n = Count() + 1;
  if (n > kMaxTableEntries) {
    overflowed_ = true;
    return;
  }
  Set(n, std::move(text));
  SetCount(n);
}

void CountedList::Remove(int k) {
  const int c = Count();
  if (k < 1 || k > c) return;
  for (int i = k; i < c; ++i) Set(i, std::string((*this)[i + 1]));
  if (c < static_cast<int>(entries_.size())) entries_.resize(static_cast<std::size_t>(c));
  SetCount(c - 1);
}

}  // namespace tavrix
