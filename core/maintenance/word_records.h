// Where the word records of a main dictionary begin.
//
// A main dictionary holds its grammar as records under reserved keys -
// upper-case letters, digits and symbols - and
// its words under lower-case keys. In ordinal byte order every upper-case
// letter, digit and symbol below "a" sorts before the lower-case letters, so
// the rule records come first and the words follow as one run from the first
// lower-case key to the closing line. The look-up windows and the word lists
// of the demos and the test walk the store from that index on.
#pragma once

#include <cstddef>

#include "core/store/string_list.h"

namespace zelmor::maintenance {

/// Index of the first key of `keys` (sorted in ordinal byte order) that
/// starts with a lower-case letter "a" to "z": where the word records begin.
/// keys.size() when no key does (a dictionary of rule records only, or an
/// empty one). A binary search, so callers may ask on every list they build
/// and always see the store as it stands after an edit.
std::size_t FirstWordRecordIndex(const store::StringList& keys);

}  // namespace zelmor::maintenance
