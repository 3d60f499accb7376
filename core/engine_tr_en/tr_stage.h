// TrStage, the base of the engine's stages (morphology, transfer,
// generation, post-edit). A stage works on three things the engine hands it
// for one call: the sentence (TrSentence), the dictionary and the trace. A
// stage object holds only references to them, so it is made where it is
// needed and a test can build one over a small store and a sentence of its
// own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_tr_en/dictionary/tr_dictionary.h"
#include "core/engine_tr_en/tr_sentence.h"
#include "core/engine_tr_en/tr_trace.h"

namespace zelmor::tr_en {

struct TrStageContext {
    TrSentence& sentence;
    TrDictionary& dictionary;
    TrTrace& trace;
};

/// Where a decoded entry goes: the dictionary's LastEntry, the sentence's
/// SuffixEntry, the entry of the word being analysed (with its record
/// number) or the entry of a given word slot.
enum class TrTarget { Last, Suffix, CurrentWord, Slot };

class TrStage {
public:
    explicit TrStage(const TrStageContext& c) : s_(c.sentence), dict_(c.dictionary), trace_(c.trace) {}
    using Target = TrTarget;

protected:
    TrStageContext Context() const { return {s_, dict_, trace_}; }

    // Dictionary access.
    bool LookupTrEntry(std::string_view key, int mode) { return dict_.Lookup(key, mode); }
    std::string LookupTrUser(std::string_view phrase, int mode) { return dict_.LookupUser(phrase, mode); }

    // Trace.
    bool Tracing() const { return trace_.tracing; }
    bool Stepping() const { return trace_.stepping; }
    void Step(std::string_view text, std::string_view title = {}) { trace_.Step(text, title); }
    std::string Counter() const { return trace_.Counter(); }
    static void AddTraceSorted(std::vector<std::string>& section, std::string line) {
        TrTrace::AddSorted(section, std::move(line));
    }

    // Bounds-checked slot access: a bad index throws std::out_of_range,
    // which ends the sentence with its failure text.
    std::string& W(std::size_t i) { return s_.WordSlots.at(i); }
    std::string& S(std::size_t i) { return s_.StemSlots.at(i); }
    std::string& X(std::size_t i) { return s_.SuffixSlots.at(i); }
    TrEntry& E(std::size_t i) { return s_.WordEntries.at(i); }
    std::string& K1(std::size_t i) { return s_.Katek.at(i); }
    std::string& K2(std::size_t i) { return s_.Katek2.at(i); }
    std::string& K3(std::size_t i) { return s_.Katek3.at(i); }
    bool HasEntrySlot(std::size_t i) const { return i >= 1 && i < kEntrySlots; }

public:
    /// Decodes the entry the last look-up found into `target`.
    void DecodeTrEntry(Target target, std::size_t slot = 0);
    // Steps on the words that more than one stage takes.
    /// Cuts SentenceText into the word slots. variant 0: "_" becomes a
    /// blank; 1: as 0 and a first word "i" becomes "I"; 2: "_" is kept and
    /// every suffix slot is emptied.
    void CutTrWordSlots(int variant = 0);
    /// Two bytes per word of the record number its entry came from.
    void CollectRecordNumbers();

protected:
    TrSentence& s_;
    TrDictionary& dict_;
    TrTrace& trace_;
};

}  // namespace zelmor::tr_en
