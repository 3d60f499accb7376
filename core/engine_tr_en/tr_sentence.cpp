// TrSentence::Clear: every field back to its empty state.
#include "core/engine_tr_en/tr_sentence.h"

namespace zelmor::tr_en {

namespace {

// clear() keeps each string's storage: the arrays are emptied for every
// sentence of a text.
void ClearAll(auto& strings) {
    for (auto& s : strings) s.clear();
}

void ClearEntries(auto& entries) {
    for (auto& e : entries) e.Clear();
}

}  // namespace

void TrSentence::Clear() {
    SourceText.clear();
    SentenceText.clear();
    SentenceWords.clear();
    QuestionMark = false;
    Overflow.clear();

    WordCount = 0;
    CurrentWord = 0;
    // The five word-slot arrays share one type, so pointers to all of them fit one initializer
    // list; the Katek arrays have kCodeSlots elements, a different type, so they need their own
    // loop.
    for (auto* a : {&WordSlots, &StemSlots, &SuffixSlots, &CaseSlots, &AnalysedSuffix}) ClearAll(*a);
    for (auto* a : {&Katek, &Katek2, &Katek3}) ClearAll(*a);
    ClearEntries(WordEntries);
    SuffixEntry.Clear();
    PrepositionText.clear();
    CasePattern.clear();
    ClassPattern.clear();
    CasePattern2.clear();
    ExpressionCounter = 0;

    ClauseCount = 0;
    // Every slot is emptied, not just 1..ClauseCount, so a later sentence with fewer clauses finds
    // nothing left in the higher slots.
    ClearEntries(ClauseTable);
    ClearAll(ClauseCodes);
    ClearAll(ClauseSuffix);
    ClearAll(ClauseExtras);
    PreVerb.fill({});
    PluralSubject.fill(false);
    ClauseBoundaries.clear();
    NounModule.Clear();
    SpareEntry.Clear();
    ModuleCounter = 0;

    // '0' marks that generation has not yet written the body; 'W' is set once it has.
    SentenceState = '0';
    OutputHead.clear();
    OutputBody.clear();
    OutputTail.clear();
    SentenceResult.clear();
    RecordNumbers.clear();
    Imperative = false;
    SubjectIt = false;
    QuestionWord.clear();
    QuestionTail.clear();
}

}  // namespace zelmor::tr_en
