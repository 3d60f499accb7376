#include "core/maintenance/word_records.h"

#include "core/text/search.h"

namespace zelmor::maintenance {

std::size_t FirstWordRecordIndex(const store::StringList& keys) {
    // Lower bound of "a": the first key not sorting before it.
    std::size_t low = 0, high = keys.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (text::OrdinalCompare(keys[middle], "a") < 0)
            low = middle + 1;
        else
            high = middle;
    }
    // Keys from "{" on (symbols, then the code page's upper half: Turkish
    // letters, the closing line) are no start when no "a"-"z" key precedes
    // them.
    if (low < keys.size() && static_cast<unsigned char>(keys[low][0]) <= 'z') return low;
    return keys.size();
}

}  // namespace zelmor::maintenance
