// Access to the Turkish-English dictionary of a store: binary search of the
// main dictionary's keys, decoding of a record into a TrEntry, and the
// user dictionary of whole phrases.
#pragma once

#include <string>
#include <string_view>

#include "core/engine_tr_en/tr_entry.h"
#include "core/store/dictionary_store.h"

namespace zelmor::tr_en {

class TrDictionary {
public:
    explicit TrDictionary(const store::DictionaryStore& store) : store_(store) {}

    /// Finds `key` (trimmed, "#" taken out; mode 3 looks up the suffix key
    /// "Z+key"). Line 0 of the keys is the header and never matches.
    bool Lookup(std::string_view key, int mode);
    /// The record the last Lookup found, into `e`; an empty entry when it
    /// found none. `record_number` notes the record's line in YDEK
    /// ("TSRT=n>"), which the record-number request reports.
    void Decode(TrEntry& e, bool record_number = false) const;
    /// The English of a phrase of the user dictionary, "***" when it has
    /// none. Mode 0 gives the record and retries with a small first letter;
    /// mode 1 gives the key.
    std::string LookupUser(std::string_view phrase, int mode);

    const store::DictionaryStore& Store() const { return store_; }

    // What the last look-up found; LastEntry is the entry the rules decode
    // into when they only read it.
    TrEntry LastEntry;
    bool FoundFlag = false;
    long FoundIndex = -1;
    bool DecodeAllowed = false;

private:
    const store::DictionaryStore& store_;
};

}  // namespace zelmor::tr_en
