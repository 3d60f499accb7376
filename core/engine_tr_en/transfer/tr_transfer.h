// Transfer of the Turkish-to-English engine: the words are looked up and
// multi-word expressions joined, the clause rules ("R1_", "R2_") cut the
// analysed sentence into clauses with a code each, and the sentence-level
// choices are made (the subject "o", the question word, an opening comma).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/engine_tr_en/generation/tr_generation.h"
#include "core/engine_tr_en/morphology/tr_morphology.h"
#include "core/engine_tr_en/tr_stage.h"

namespace zelmor::tr_en {

class TrTransfer : public TrStage {
public:
    using TrStage::TrStage;

    /// Looks up each word slot and records the case pattern.
    void LookupTrWords();
    /// Joins the words of multi-word expressions ("Z2_" keys) into one slot.
    void JoinTrExpressions();
    /// Cuts the analysed words into clauses (ClauseTable, ClauseCodes).
    void TransferTrClauses();
    // Chooses the English of a sentence-initial subject "o" from its
    // predicate: "it" when the predicate speaks of a thing (O pahalı: it's
    // expensive; O çalındı: it was stolen), "he" for people and for verbs
    // of people. Sets SubjectIt.
    void ChooseTrSubjectPronoun();
    // A comma after a sentence-initial pronoun or interjection (O, aptaldır;
    // Evet, biliyorum) only marks a pause: the comma word goes, so that the
    // clause patterns see the pronoun next to its predicate. The module of
    // an interjection writes its own comma.
    void DropOpeningComma();
    /// Moves the English question word of the sentence to the front.
    void FrontTrQuestionWord();
    /// The dictionary's English rewrites ("a>>b" keys of class "??") over
    /// the finished sentence, longest keys first.
    std::string PostEditTrEnglish(std::string_view text);

private:
    void ReCutKeepingCase(int variant);
    std::string CaseLetters(std::string_view word) const;
    std::string Pattern2(std::size_t i) const;
    void ApplyRuleScript(const TrEntry& rule, std::size_t first_word, std::string& pattern);
    void CloseClause(std::size_t first, std::size_t last, const TrEntry& verb, std::string_view key,
                     std::string& pattern);
    void NominalPredicates(std::string& pattern);
    void QuestionOfNominalPredicate();

    // Steps of the other stages that the clause rules call.
    void RemoveTrWord(std::size_t i) { TrMorphology(Context()).RemoveTrWord(i); }
    bool SplitTrSuffixWord(std::string_view text, std::size_t slot, int mode) {
        return TrMorphology(Context()).SplitTrSuffixWord(text, slot, mode);
    }
    void ProperNameEntry(TrEntry& e, std::string_view key, std::string_view ing) {
        TrMorphology(Context()).ProperNameEntry(e, key, ing);
    }
    void RemoveClause(std::size_t c) { TrGeneration(Context()).RemoveClause(c); }
    std::string RunTrNounTemplate(std::size_t first, std::size_t last) {
        return TrGeneration(Context()).RunTrNounTemplate(first, last);
    }
    std::string RunTrVerbTemplate(std::string_view key, std::size_t clause_start) {
        return TrGeneration(Context()).RunTrVerbTemplate(key, clause_start);
    }
    std::string RunTrVerbTemplate(const TrEntry& verb, std::size_t first, std::size_t last) {
        return TrGeneration(Context()).RunTrVerbTemplate(verb, first, last);
    }
};

}  // namespace zelmor::tr_en
