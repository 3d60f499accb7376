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
#include "core/engine_tr_en/tr_sentence.h"
#include "core/store/dictionary_store.h"

namespace zelmor::tr_en {

/// What the engine asks of its caller: message boxes. All texts are code
/// page 1254.
class TrEnUi {
public:
    virtual ~TrEnUi() = default;
    /// An information box for the user ("Bir metin yazınız..").
    virtual void Message(std::string_view text) = 0;
    /// A developer step message (shown only when EditMode and TraceRequest
    /// are both set); `title` is empty for plain message boxes.
    virtual void StepMessage(std::string_view text, std::string_view title) = 0;
};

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

    // Dictionary access.
    bool LookupTrEntry(std::string_view key, int mode);
    enum class Target { Last, Suffix, CurrentWord, Slot };
    void DecodeTrEntry(Target target, std::size_t slot = 0);
    std::string LookupTrUser(std::string_view phrase, int mode);

    // Stages (public so that tests and tools can drive them).
    void CutTrWordSlots(int variant = 0);
    void LookupTrWords();
    void JoinTrExpressions();
    void AnalyseTrWords();
    void AnalyseTrWord(std::size_t i);
    void AnalyseTrSuffixes();
    void TransferTrClauses();
    void GenerateTrEnglish();
    std::string PostEditTrEnglish(std::string_view text);
    std::string RunTrVerbTemplate(std::string_view key, std::size_t clause_start);
    std::string RunTrModuleTemplate(const TrEntry& module, std::size_t first_clause);
    std::string RunTrNounTemplate(std::size_t first_clause, std::size_t last_clause);
    void RemoveTrWord(std::size_t i);
    bool SplitTrSuffixWord(std::string_view text, std::size_t slot, int mode);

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
    long TraceCounter() const { return TrTraceCounter; }
    std::size_t ClauseCount() const { return s_.ClauseCount; }
    const TrEntry& Clause(std::size_t c) const { return s_.ClauseTable.at(c); }
    const std::string& ClauseCode(std::size_t c) const { return s_.ClauseCodes.at(c); }
    const TrEntry& LastEntry() const { return TrLastEntry; }
    bool FoundFlag() const { return TrFoundFlag; }
    long FoundIndex() const { return TrFoundIndex; }
    const std::string& RecordNumbers() const { return s_.RecordNumbers; }
    /// The whole working state of the last sentence.
    const TrSentence& Sentence() const { return s_; }

private:
    friend struct TrEngineAccess;
    bool Stepping() const { return EditMode && TraceRequest; }
    bool Tracing() const { return EngineMode == "Q47"; }
    void Step(std::string_view text, std::string_view title = {});
    std::string Counter() const { return std::to_string(TrTraceCounter); }
    void AddTraceSorted(std::vector<std::string>& section, std::string line);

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

    // Segmentation helpers.
    std::string ScanSeparator(std::string_view text, std::size_t& position, bool& sentence_end,
                              bool& paragraph_end, bool markers) const;
    std::string PostProcess(std::string text, bool record_numbers) const;
    std::string TranslateOnePiece(std::string_view piece);
    bool WholeSentenceLookup(std::string& result);
    void CollectRecordNumbers();
    void ReCutKeepingCase(int variant);
    std::string CaseLetters(std::string_view word) const;

    // Morphology helpers.
    bool StemSearch(std::size_t i, std::size_t start_length, bool from_plus);
    static bool IsFirstPersonPossessive(std::string_view suffix);
    bool PrefersFirstPersonPossessive(std::size_t i);
    void ProperNameEntry(TrEntry& e, std::string_view key, std::string_view ing);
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

    // Transfer helpers.
    std::string Pattern2(std::size_t i) const;
    void ApplyRuleScript(const TrEntry& rule, std::size_t first_word, std::string& pattern);
    void CloseClause(std::size_t first, std::size_t last, const TrEntry& verb, std::string_view key,
                     std::string& pattern);
    void NominalPredicates(std::string& pattern);
    void QuestionOfNominalPredicate();
    void FrontTrQuestionWord();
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

    // Generation helpers.
    std::string RunTrVerbTemplate(const TrEntry& verb, std::size_t first, std::size_t last);
    void RemoveClause(std::size_t c);
    std::string ModuleText(std::size_t first, std::size_t last, const TrEntry* module);
    std::string BeForm(std::size_t c, char tense, bool with_c0) const;
    std::string VerbPhrase(std::size_t c);
    // VerbPhrase before the adverb of frequency or degree of the clause
    // (PreVerb) goes in front of its main verb.
    std::string VerbPhraseCore(std::size_t c);
    std::string HaveForm(std::size_t c, bool question_column);
    std::string QuestionDo(std::size_t c) const;
    // A question of a simple tense or a modal: the auxiliary goes before
    // the subject (did you go, can you swim) and the verb keeps its base form.
    bool IsBeVerbWithDo(std::size_t c) const;
    bool QuestionInverts(std::size_t c) const;
    std::string QuestionAux(std::size_t c) const;
    std::string ClauseText(std::size_t c) const;
    // The verb code of clause c as the English verb agrees with its subject:
    // a third person singular code after a plural subject (çocuklar
    // oynuyor, Tom ve Mary geldi) reads as the third person plural.
    std::string AgreedCode(std::size_t c) const;
    // Marks the verb clauses whose subject is plural (PluralSubject) and
    // reads a plural common noun that begins the sentence before a third
    // person verb as its subject (Kuşlar uçar: birds fly).
    void AgreeTrSubjects();
    std::string& ClauseCodeRef(std::size_t c) { return s_.Katek.at(c); }
    std::string Comparison(std::size_t first, std::size_t second) const;
    // The module template of a run of clauses that has no "W" entry, built
    // from its clause codes the way the module generator builds the entries:
    // subject, verb phrase, objects, adverbials. False when the run has no
    // single predicate at its end or holds a clause of another kind.
    bool ShapeModule(std::size_t first, std::size_t last, TrEntry& module);

    const store::DictionaryStore& store_;
    TrEnUi* ui_;

    // Engine-wide lists: the abbreviations, the trace sections.
    std::vector<std::string> TrAbbreviationSet;
    std::vector<std::string> TrTraceHeader, TrTraceAnalysis, TrTraceTransfer, TrTraceGeneration,
        TrTraceText;
    long TrTraceCounter = 0;

    // Dictionary look-up: the last entry found and decoded.
    TrEntry TrLastEntry;
    bool TrFoundFlag = false;
    long TrFoundIndex = -1;
    bool TrDecodeAllowed = false;

    // The sentence being translated.
    TrSentence s_;
};

}  // namespace zelmor::tr_en
