// A huge line in the abbreviation list costs once, when the set is built,
// not at every sentence (a 32 MB line copied and compared per sentence made
// each one take tens of milliseconds).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "tests/support/fixtures.h"

namespace zelmor::en_tr {
namespace {

TEST(AbbreviationSet, HugeListLineIsNotCopiedPerSentence) {
    store::DictionaryStore store = testing::MakeStore({.en_tr = {"book;..FF..;;kitap;;;;;"}});
    store.AbbreviationList = {"*Abreviations*", "Xq.", std::string(32u << 20, 'x'), "\xFE\xFE\xFE\xFE"};
    EnTrEngine engine(store);
    engine.TranslateEnToTr("A book.");  // builds the set once
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) engine.TranslateEnToTr("A book.");
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // Copying and comparing the line at every sentence takes seconds here;
    // without it the 200 sentences take a few milliseconds.
    EXPECT_LT(ms, 1500);
    // The list's other lines are still abbreviations.
    engine.FillAbbreviationSet();
    const auto& set = engine.State().AbbreviationSet;
    EXPECT_NE(std::find(set.begin(), set.end(), "Xq."), set.end());
    EXPECT_EQ(std::find_if(set.begin(), set.end(), [](const std::string& a) { return a.size() > 1000; }), set.end());
}

}  // namespace
}  // namespace zelmor::en_tr
