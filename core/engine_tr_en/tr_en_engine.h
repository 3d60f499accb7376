// The Turkish-to-English engine.
//
// A TrEnEngine translates Turkish text (code page 1254) into English. The
// linguistic rules are entries of the Turkish-English dictionary: suffixes
// ("Z+" keys), constructions ("Z2_", "ZQ_"), clause rules ("R1_", "R2_"),
// verb patterns ("V_") and module templates ("W" keys). The engine builds the
// keys, finds the entries by binary search and interprets the class letters,
// codes and small template scripts held in their fields.
//
// The state of the sentence being translated is one TrSentence
// (tr_sentence.h), emptied before each sentence; the engine itself keeps
// only what lasts over a text (trace lists, the trace counter, the last
// dictionary look-up). An engine is not re-entrant; several engines may exist side
// by side over the same store, which they only read.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_tr_en/tr_entry.h"
#include "core/engine_tr_en/dictionary/tr_dictionary.h"
#include "core/engine_tr_en/tr_sentence.h"
#include "core/engine_tr_en/tr_stage.h"
#include "core/engine_tr_en/tr_trace.h"
#include "core/store/dictionary_store.h"

namespace zelmor::tr_en {

/// One token of the segmentation.
struct TrToken {
    bool found = false;
    std::string token;
    std::string separator;
    bool sentence_end = false;
    bool paragraph_end = false;
    std::size_t start = 0;  // 0-based position of the token in the text
};

/// A word's analysis, for the "analyse tr" view.
struct TrWordAnalysis {
    std::string word, stem, suffix;
    TrEntry entry;
    std::string katek, katek2, katek3;
};

class TrEnEngine {
public:
    explicit TrEnEngine(const store::DictionaryStore& store, TrEnUi* ui = nullptr);

    // Switches set by the caller.
    std::string EngineMode = "M47";  // "Q47": trace mode
    bool EditMode = false;
    bool TraceRequest = false;

    /// The entry of the engine: Turkish text in, English text out.
    std::string TranslateTrToEn(std::string_view text);
    /// One sentence piece (words separated by spaces) -> its English text.
    std::string TranslateTrSentence(std::string_view piece);
    /// The items the text is cut into (sentence pieces, separators, "e-o-p").
    std::vector<std::string> SegmentTrText(std::string_view text);
    /// Analyses one text as a sentence (no generation) and reports each word.
    std::vector<TrWordAnalysis> AnalyseTrText(std::string_view text);

    // Segmentation. Positions are 0-based here.
    TrToken ScanTrToken(std::string_view text, std::size_t& position) const;
    void ExtendTrAbbreviation(std::string_view text, std::size_t& position, TrToken& t) const;

    // Dictionary access, as the stages see it.
    bool LookupTrEntry(std::string_view key, int mode) { return dict_.Lookup(key, mode); }
    using Target = TrTarget;
    void DecodeTrEntry(Target target, std::size_t slot = 0) { TrStage(Context()).DecodeTrEntry(target, slot); }
    std::string LookupTrUser(std::string_view phrase, int mode) { return dict_.LookupUser(phrase, mode); }
    /// The dictionary's English rewrites over a finished sentence.
    std::string PostEditTrEnglish(std::string_view text);

    // Read access to the state, for tests and tools.
    std::size_t WordCount() const { return s_.WordCount; }
    const std::string& WordSlot(std::size_t i) const { return s_.WordSlots.at(i); }
    const std::string& StemSlot(std::size_t i) const { return s_.StemSlots.at(i); }
    const std::string& SuffixSlot(std::size_t i) const { return s_.SuffixSlots.at(i); }
    const TrEntry& WordEntry(std::size_t i) const { return s_.WordEntries.at(i); }
    const std::string& KatekSlot(std::size_t i) const { return s_.Katek.at(i); }
    const std::string& CasePattern() const { return s_.CasePattern; }
    const std::string& ClassPattern() const { return s_.ClassPattern; }
    char SentenceState() const { return s_.SentenceState; }
    long TraceCounter() const { return trace_.counter; }
    std::size_t ClauseCount() const { return s_.ClauseCount; }
    const TrEntry& Clause(std::size_t c) const { return s_.ClauseTable.at(c); }
    const std::string& ClauseCode(std::size_t c) const { return s_.ClauseCodes.at(c); }
    const TrEntry& LastEntry() const { return dict_.LastEntry; }
    bool FoundFlag() const { return dict_.FoundFlag; }
    long FoundIndex() const { return dict_.FoundIndex; }
    const std::string& RecordNumbers() const { return s_.RecordNumbers; }
    /// The whole working state of the last sentence.
    const TrSentence& Sentence() const { return s_; }

private:
    bool Tracing() const { return EngineMode == "Q47"; }
    // The sentence, the dictionary and the trace for the stages, the trace
    // switches set from EngineMode, EditMode and TraceRequest.
    TrStageContext Context();

    // Segmentation helpers.
    std::string ScanSeparator(std::string_view text, std::size_t& position, bool& sentence_end,
                              bool& paragraph_end, bool markers) const;
    std::string PostProcess(std::string text, bool record_numbers) const;
    std::string TranslateOnePiece(std::string_view piece);
    bool WholeSentenceLookup(std::string& result);
    // The stages from the cut into word slots to the English.
    void RunTrStages();

    TrDictionary dict_;
    TrTrace trace_;
    std::vector<std::string> TrAbbreviationSet;

    // The sentence being translated.
    TrSentence s_;
};

}  // namespace zelmor::tr_en
