// The parts of WordNet's files every reader of them shares.
#include "data/wordnet_text.h"

#include <algorithm>

namespace tavrix {

namespace {

constexpr DetachmentRule kNounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                         {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                         {"men", "man"}, {"ies", "y"}};
constexpr DetachmentRule kVerbRules[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                         {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr DetachmentRule kAdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

}  // namespace

std::span<const DetachmentRule> DetachmentRules(std::size_t part) {
  switch (part) {
    case 0:
      return kNounRules;
    case 1:
      return kVerbRules;
    case 2:
      return kAdjectiveRules;
    default:
      return {};
  }
}

std::vector<std::string_view> BlankFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t blank = std::min(line.find(' ', at), line.size());
    if (blank > at) fields.push_back(line.substr(at, blank - at));
    at = blank + 1;
  }
  return fields;
}

}  // namespace tavrix
