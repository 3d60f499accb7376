// Morphology of the Turkish-to-English engine: each word's stem is searched
// in the dictionary, its suffixes are read into the code slots (Katek,
// Katek2, Katek3: person, tense, case ...), and the constructions that the
// suffixes of two or three words make together (must, need, had better,
// possessive have) are joined.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/engine_tr_en/tr_stage.h"

namespace zelmor::tr_en {

class TrMorphology : public TrStage {
public:
    using TrStage::TrStage;

    /// Looks up every word, joins compound verbs and analyses each word.
    void AnalyseTrWords();
    void AnalyseTrWord(std::size_t i);
    /// Reads the suffixes of the analysed words into their codes and joins
    /// the constructions of two and three words.
    void AnalyseTrSuffixes();
    /// Takes word i out of the sentence; the words after it move up.
    void RemoveTrWord(std::size_t i);
    /// Splits `text` into a stem and a suffix, writing them into the slots
    /// of word `slot` (mode 1: only when the stem is a key).
    bool SplitTrSuffixWord(std::string_view text, std::size_t slot, int mode);
    /// The entry of a word read as a proper name.
    void ProperNameEntry(TrEntry& e, std::string_view key, std::string_view ing);

private:
    // The longest stem of word i that is a key, tried from start_length
    // characters down (from_plus: the stem may end in a "+" joint).
    bool StemSearch(std::size_t i, std::size_t start_length, bool from_plus);
    struct StemCut;  // one search's state (stem_search.cpp)
    enum class StemLookup { None, Found, Name };
    bool TryStemCut(StemCut& cut);
    StemLookup LookUpStem(StemCut& cut);
    bool ReadSuffixPair(StemCut& cut);
    bool PreferFiniteVerb(StemCut& cut);
    std::size_t FiniteVerbSplit(const std::string& word, std::size_t below);
    static bool IsFirstPersonPossessive(std::string_view suffix);
    bool PrefersFirstPersonPossessive(std::size_t i);
    void AnalyseTrTense(std::size_t i);
    void AnalyseTrCase(std::size_t i);
    void ChooseTrPreposition(std::size_t i);
    bool IsFirstPersonCopula(std::size_t i, std::string_view suffix) const;
    void ThreeWordConstructions();
    void TwoWordConstructions();
    void JoinTrCompoundVerbs();
    void PossessiveHave();
    void ParticipleBeforeSeem();
    std::string TrPastParticiple(const TrEntry& verb);
    void MustConstruction();
    void NeedConstruction();
    void BetterConstruction();
};

}  // namespace zelmor::tr_en
