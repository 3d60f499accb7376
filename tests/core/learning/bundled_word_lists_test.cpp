// The word lists of the look-up windows, the demos and the test over the
// dictionaries compiled from data/: the rule records at the front of the
// store are skipped and the marked words are listed.
#include <gtest/gtest.h>

#include <random>

#include "core/learning/multiple_choice.h"
#include "core/learning/word_pairs.h"
#include "core/maintenance/lookup.h"
#include "core/maintenance/word_records.h"
#include "core/store/data_compiler.h"
#include "tests/support/fixtures.h"

namespace zelmor::learning {
namespace {

namespace fs = std::filesystem;

bool StartsLowerAscii(std::string_view key) { return !key.empty() && key[0] >= 'a' && key[0] <= 'z'; }

// Compiles data/<folder> and loads it the way the program does.
void LoadBundled(const char* folder, std::size_t fields, store::StringList& keys, store::StringList& records) {
    const fs::path source = testing::SourceDir() / "data" / folder;
    if (!fs::exists(source)) GTEST_SKIP() << source << " is missing";
    std::vector<store::SourceLine> lines;
    std::vector<store::Diagnostic> errors;
    store::ReadSourceLines(source, lines, errors);
    std::string compiled = store::CompileMainDictionary(lines, fields, "01.01.2026", errors);
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    testing::TempDir dir;
    std::string error;
    ASSERT_GT(store::LoadMainDictionaryFile(dir.Write("dict.txt", compiled), keys, records, &error), 2) << error;
}

// Every key before the start is a rule record's; the key at the start is a word.
void ExpectStartBetweenRulesAndWords(const store::StringList& keys) {
    const std::size_t start = maintenance::FirstWordRecordIndex(keys);
    ASSERT_LT(start, keys.size());
    EXPECT_TRUE(StartsLowerAscii(keys[start])) << keys[start];
    for (std::size_t i = 0; i < start; ++i) ASSERT_FALSE(StartsLowerAscii(keys[i])) << i << " " << keys[i];
}

TEST(BundledData, EnglishLookupDemoAndTestListsAreFilled) {
    store::DictionaryStore s;
    LoadBundled("en-tr", store::kEnTrFieldCount, s.EnTrKeys, s.EnTrRecords);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    ExpectStartBetweenRulesAndWords(s.EnTrKeys);

    std::vector<std::string> words = maintenance::BuildLookupWords(s, maintenance::LookupDictionary::EnTr);
    ASSERT_FALSE(words.empty());
    for (const std::string& w : words) ASSERT_FALSE(w.empty() || (w[0] >= 'A' && w[0] <= 'Z')) << w;
    EXPECT_NE(std::find(words.begin(), words.end(), "book"), words.end());

    std::vector<WordPair> pairs = BuildDictionaryPairs(s, Direction::EnglishFirst);
    ASSERT_GT(pairs.size(), 2u);
    MultipleChoiceTest test(3, true);
    test.SetPairs(pairs, {});
    MultipleChoiceTest::Turn turn = test.Start();
    EXPECT_TRUE(turn.asked) << turn.message;
    EXPECT_FALSE(turn.hint.empty());
}

TEST(BundledData, TurkishWordsStartAfterTheRuleRecords) {
    store::DictionaryStore s;
    LoadBundled("tr-en", store::kTrEnFieldCount, s.TrEnKeys, s.TrEnRecords);
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    ExpectStartBetweenRulesAndWords(s.TrEnKeys);
}

}  // namespace
}  // namespace zelmor::learning
