// What the word meanings and the puzzle builder's judge of board words both read in
// WordNet's files the same way: the fields of a line and the rules of detachment
// that lead an inflected form to its base form.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tavrix {

// A word ending in suffix may be the base form with that suffix replaced by ending.
struct DetachmentRule {
  std::string_view suffix, ending;
};
// WordNet's rules of detachment for a part of speech in the order of its files
// (0 noun, 1 verb, 2 adjective, 3 adverb). Adverbs have none.
std::span<const DetachmentRule> DetachmentRules(std::size_t part);

// The fields of a line between its blanks (a run of blanks parts two fields).
std::vector<std::string_view> BlankFields(std::string_view line);

}  // namespace tavrix
