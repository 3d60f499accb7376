// The stages on their own: a TrSentence filled by hand (or by a translation)
// and a tiny store, so that a fault shows in the stage that makes it.
#include <gtest/gtest.h>

#include "core/engine_tr_en/generation/tr_generation.h"
#include "core/engine_tr_en/morphology/tr_morphology.h"
#include "core/engine_tr_en/tr_sentence.h"
#include "tests/core/engine_tr_en/tr_en_test_support.h"

namespace zelmor::tr_en::test {
namespace {

// A sentence, a dictionary over `store` and a trace for one stage.
struct StageBench {
    explicit StageBench(const store::DictionaryStore& store) : dictionary(store) {}
    TrSentence sentence;
    TrDictionary dictionary;
    TrTrace trace;
    TrStageContext Context() { return {sentence, dictionary, trace}; }
};

TEST(TrSentenceState, ClearLeavesNothingOfTheLastSentence) {
    // A translation fills words, entries, codes, clauses and the English; a
    // field that Clear forgets would carry into the next sentence.
    auto store = DemoStore();
    TrEnEngine e(store);
    e.EngineMode = "Q47";
    Translate(e, "Ali kitabı okudu?");
    TrSentence s = e.Sentence();
    ASSERT_GT(s.WordCount, 0u);
    ASSERT_GT(s.ClauseCount, 0u);
    s.Clear();
    EXPECT_TRUE(s == TrSentence{});
}

TEST(TrSentenceState, NothingOfOneSentenceReachesTheNext) {
    // The same sentence translated after another gives the same English as
    // in a fresh engine.
    auto store = DemoStore();
    TrEnEngine fresh(store), used(store);
    Translate(used, "Ali eve geldi.");
    for (const char* text : {"Ali kitabı okudu.", "Kitap okudu.", "ev"})
        EXPECT_EQ(Translate(used, text), Translate(fresh, text)) << text;
}

TEST(TrStages, RemovingAWordMovesEverySlotOfTheWordsAfterIt) {
    auto store = DemoStore();
    StageBench b(store);
    TrSentence& s = b.sentence;
    s.WordCount = 3;
    for (std::size_t i = 1; i <= 3; ++i) {
        std::string n = std::to_string(i);
        s.WordSlots[i] = "w" + n;
        s.StemSlots[i] = "s" + n;
        s.SuffixSlots[i] = "x" + n;
        s.CaseSlots[i] = "c" + n;
        s.AnalysedSuffix[i] = "a" + n;
        s.Katek[i] = "k" + n;
        s.Katek2[i] = "l" + n;
        s.Katek3[i] = "m" + n;
        s.WordEntries[i].ING = "e" + n;
    }
    TrMorphology(b.Context()).RemoveTrWord(2);
    EXPECT_EQ(s.WordCount, 2u);
    EXPECT_EQ(s.WordSlots[1], "w1");
    for (const std::string* slot : {&s.WordSlots[2], &s.StemSlots[2], &s.SuffixSlots[2], &s.CaseSlots[2],
                                    &s.AnalysedSuffix[2], &s.Katek[2], &s.Katek2[2], &s.Katek3[2],
                                    &s.WordEntries[2].ING})
        EXPECT_EQ(slot->back(), '3') << *slot;
    EXPECT_TRUE(s.WordSlots[3].empty());
    EXPECT_TRUE(s.WordEntries[3].ING.empty());
}

TEST(TrStages, RemovingAClauseKeepsItsCodesAndAdverbsWithIt) {
    auto store = DemoStore();
    StageBench b(store);
    TrSentence& s = b.sentence;
    s.ClauseCount = 3;
    s.SentenceWords = {" ", "a", "b", "c"};
    for (std::size_t c = 1; c <= 3; ++c) {
        std::string n = std::to_string(c);
        s.ClauseTable[c].ING = "e" + n;
        s.ClauseCodes[c] = "F" + n;
        s.Katek[c] = "k" + n;
        s.ClauseSuffix[c] = "x" + n;
        s.PreVerb[c] = "p" + n;
        s.PluralSubject[c] = c == 3;
    }
    TrGeneration(b.Context()).RemoveClause(1);
    EXPECT_EQ(s.ClauseCount, 2u);
    EXPECT_EQ(s.ClauseTable[1].ING, "e2");
    EXPECT_EQ(s.ClauseCodes[2], "F3");
    EXPECT_EQ(s.Katek[2], "k3");
    EXPECT_EQ(s.ClauseSuffix[2], "x3");
    EXPECT_EQ(s.PreVerb[2], "p3");
    EXPECT_TRUE(s.PluralSubject[2]);
    // The clause that was last is empty: no adverb or plural is left behind.
    EXPECT_TRUE(s.ClauseTable[3].ING.empty());
    EXPECT_TRUE(s.PreVerb[3].empty());
    EXPECT_FALSE(s.PluralSubject[3]);
    EXPECT_EQ(s.SentenceWords, (std::vector<std::string>{" ", "b", "c"}));
}

TEST(TrStages, GenerationMovesInterjectionsAndVocativesToTheEdges) {
    // Clauses coded YY (interjection) and N1 (a name spoken to) stand
    // outside the module: before the body when they open the sentence, after
    // it when they close it; a sentence of only such clauses has no body.
    auto store = DemoStore();
    StageBench b(store);
    TrSentence& s = b.sentence;
    s.SentenceWords = {" ", "evet", "Tom"};
    s.ClauseCount = 2;
    s.ClauseTable[1].ING = "yes";
    s.ClauseCodes[1] = "YY";
    s.ClauseTable[2].ING = "Tom";
    s.ClauseCodes[2] = "N1";
    TrGeneration(b.Context()).GenerateTrEnglish();
    EXPECT_EQ(s.OutputHead, "yes, Tom, ");
    EXPECT_TRUE(s.OutputBody.empty());
    EXPECT_EQ(s.SentenceState, 'W');
}

}  // namespace
}  // namespace zelmor::tr_en::test
