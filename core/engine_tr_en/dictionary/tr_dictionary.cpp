/*
 * Finds Turkish keys in the store's sorted key list by binary search and records the hit in
 * FoundFlag, FoundIndex and DecodeAllowed. Decode then unpacks the record at that index, a line of
 * semicolon-separated fields, into a TrEntry, so each Decode reads whatever the latest Lookup
 * left. LookupUser normalises a phrase's marks and spacing and searches the separate user phrase
 * lists; it also sets FoundIndex.
 */
#include "core/engine_tr_en/dictionary/tr_dictionary.h"

#include <algorithm>

#include "core/text/search.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using text::ReplaceAll;
using text::Trim;

bool TrDictionary::Lookup(std::string_view key_in, int mode) {
    // Reset first so that a failed look-up leaves nothing for Decode to read.
    FoundFlag = false;
    DecodeAllowed = false;
    std::string key(Trim(key_in));
    key.erase(std::remove(key.begin(), key.end(), '#'), key.end());
    if (mode == 3) key = "Z+" + key;
    // With fewer than two keys the list holds at most the header line.
    if (store_.TrEnKeys.size() < 2) return false;
    auto r = text::BinarySearch(store_.TrEnKeys, key, 2);
    if (r.index <= 0) return false;  // line 0 is the header, never a word
    FoundFlag = true;
    FoundIndex = static_cast<long>(r.index);
    DecodeAllowed = true;
    return true;
}

void TrDictionary::Decode(TrEntry& e, bool record_number) const {
    e.Clear();
    if (!DecodeAllowed || FoundIndex < 0 || static_cast<std::size_t>(FoundIndex) >= store_.TrEnKeys.size())
        return;
    std::size_t idx = static_cast<std::size_t>(FoundIndex);
    e.key = std::string(store_.TrEnKeys[idx]);
    std::string_view record = idx < store_.TrEnRecords.size() ? store_.TrEnRecords[idx] : std::string_view{};
    auto f = text::SplitViews(record, ';');
    // A record with any other field count leaves the entry with only its key.
    if (f.size() == store::kTrEnFieldCount) {
        e.EK = f[0];
        e.KOD = f[1];
        e.ING = f[2];
        e.YAD = f[3];
        e.YED = f[4];
        e.DING = f[5];
        e.YING = f[6];
        e.YYING = f[7];
        e.YDEK = f[8];
    }
    // For example, record 42 appends "TSRT=42>".
    if (record_number) e.YDEK += "TSRT=" + std::to_string(idx) + ">";
    e.Fit();
}

std::string TrDictionary::LookupUser(std::string_view phrase, int mode) {
    std::string p = ReplaceAll(phrase, "_", " ");
    p = ReplaceAll(p, "(1)", "");
    p = ReplaceAll(p, "(2)", "");
    p = ReplaceAll(p, "(s)", "s");
    p = ReplaceAll(p, "(es)", "es");
    p = ReplaceAll(p, "(ed)", "ed");
    p = ReplaceAll(p, "**", "");
    p = ReplaceAll(p, "*", "");
    // " n9 " goes before " n9" so that a middle marker leaves a single space.
    p = ReplaceAll(p, " n9 ", " ");
    p = ReplaceAll(p, " n9", " ");
    p = ReplaceAll(p, " dir#", " ");
    std::string key;
    // Splitting and rejoining collapses runs of spaces: "a  b" becomes "a b".
    for (auto w : text::SplitViews(p, ' '))
        if (!w.empty()) key += std::string(w) + " ";
    key = std::string(Trim(key));
    const auto& keys = store_.TrUserKeys;
    auto search = [&](const std::string& k) -> std::string {
        // The user lists hold no header line (the loader leaves it out), so
        // a dictionary of a single entry is searched too.
        auto r = text::BinarySearch(keys, k);
        if (!r.found()) return {};
        FoundIndex = static_cast<long>(r.index);
        std::size_t i = static_cast<std::size_t>(r.index);
        if (mode == 1) return std::string(keys[i]);
        return i < store_.TrUserRecords.size() ? std::string(store_.TrUserRecords[i]) : std::string();
    };
    std::string found = search(key);
    // Only the first byte is lowered, so "Good morning" is retried as "good morning".
    if (found.empty() && mode == 0 && !key.empty()) {
        std::string lowered = key;
        lowered[0] = text::AsciiLowerChar(lowered[0]);
        found = search(lowered);
    }
    // An empty record counts as not found as well.
    return found.empty() ? "***" : found;
}

}  // namespace zelmor::tr_en
