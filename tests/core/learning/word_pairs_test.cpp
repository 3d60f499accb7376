/*
 * Checks the word–meaning pairs drawn from the dictionary stores for the learning tests, the
 * infinitive endings added to Turkish verbs, the parsing of plain word files and the text prepared
 * for speech. Store builds one direction's key and record lists by hand: header, three marked rule
 * records, the caller's word lines and a closing line. Every expected pair list therefore also
 * shows that those framing records give no pairs.
 */
#include <gtest/gtest.h>

#include "core/learning/word_pairs.h"
#include "tests/support/fixtures.h"

namespace zelmor::learning {
namespace {

using testing::Cp;
using testing::Utf8;

// A store of the header, three demo-marked rule records (upper-case and
// symbol keys, which sort before every word), `tail` (key;record lines in
// UTF-8, in key order) and the closing line.
store::DictionaryStore Store(Direction d, const std::vector<std::string>& tail) {
    store::DictionaryStore s;
    const bool en = d == Direction::EnglishFirst;
    auto& keys = en ? s.EnTrKeys : s.TrEnKeys;
    auto& records = en ? s.EnTrRecords : s.TrEnRecords;
    keys.push_back("!!!!");
    records.push_back("..XX..;;h;;;;;");
    for (std::string_view rule : {"*01", "R1_FF", "V_PP"}) {
        keys.push_back(rule);
        // Rule records carry the "*" mark like words, and on the English side an infinitive class
        // too, so only their being rule records keeps them out of the pairs.
        records.push_back(en ? "..PP..;*;x;;;1;;" : "..PP..;*;x;;;;;;");
    }
    for (const std::string& line : tail) {
        // Each line passes through Cp before it is split; the key is the text before the first ";"
        // and the record is the rest.
        std::string cp = Cp(line);
        keys.push_back(cp.substr(0, cp.find(';')));
        records.push_back(cp.substr(cp.find(';') + 1));
    }
    keys.push_back("\xFE\xFE\xFE\xFE");
    records.push_back(en ? "???;*;;;;;;" : "???;*;;;;;;;");  // marked, but never used
    return s;
}

std::vector<std::string> Utf8Pairs(const std::vector<WordPair>& pairs) {
    std::vector<std::string> out;
    for (const WordPair& p : pairs) out.push_back(Utf8(p.word) + "|" + Utf8(p.meaning));
    return out;
}

TEST(BuildDictionaryPairs, EnglishFirstMarkedRecordsWithInfinitives) {
    store::DictionaryStore s = Store(Direction::EnglishFirst,
                                     {"ask;..PP..;*;sor;;;=;;", "book;..FF..;*; kitap ;;;;;", "buy;..PP..;*;al;;;3;;",
                                      "come;..PP..;*;gel;;;2x;;", "dog;..FF..;;köpek;;;;;", "eat;..PP..;*;ye;;;;;",
                                      "odd;x;*;a", "zero;..FF..;*;   ;;;;;"});
    // Unmarked "dog" and blank-meaning "zero" are dropped and " kitap " is trimmed. The class "2x"
    // still gives "gelmek", an empty class leaves "ye" alone, and the short record of "odd" comes
    // back whole as its meaning.
    EXPECT_EQ(Utf8Pairs(BuildDictionaryPairs(s, Direction::EnglishFirst)),
              (std::vector<std::string>{"ask|sormak", "book|kitap", "buy|almak", "come|gelmek", "eat|ye", "odd|x;*;a"}));
    // Rule records alone give no pairs.
    EXPECT_TRUE(BuildDictionaryPairs(Store(Direction::EnglishFirst, {}), Direction::EnglishFirst).empty());
    EXPECT_TRUE(BuildDictionaryPairs(store::DictionaryStore{}, Direction::EnglishFirst).empty());
}

TEST(BuildDictionaryPairs, TurkishFirstStemsGetTheirInfinitive) {
    store::DictionaryStore s = Store(Direction::TurkishFirst,
                                     {"gel;..PP..;*;come;;;;;;", "kalk;..PP..;*;stand up;;;;;;", "oku;..PP..;*;read;;;;;;",
                                      "su;..FF..;*; water;;;;;;", "yaz;..PP..;*;write;;;;;;"});
    // "kalk" gets no ending, and the Turkish-first meaning " water" keeps its leading blank,
    // unlike the trimmed English-first meaning.
    EXPECT_EQ(Utf8Pairs(BuildDictionaryPairs(s, Direction::TurkishFirst)),
              (std::vector<std::string>{"gelmek|come", "kalk|stand up", "okumak|read", "su| water", "yazmak|write"}));
}

TEST(Infinitives, StemClassesAndVowels) {
    for (std::string c : {"0", "2", "4", "7", "8", ":"}) EXPECT_EQ(EnglishRecordInfinitive(c), "mek") << c;
    for (std::string c : {"1", "3", "5", "6", "9", "="}) EXPECT_EQ(EnglishRecordInfinitive(c), "mak") << c;
    for (std::string c : {"", ";", "A"}) EXPECT_EQ(EnglishRecordInfinitive(c), "") << c;
    const std::vector<std::pair<std::string, std::string>> stems = {
        {"gel", "mek"}, {"oku", "mak"}, {"kalk", ""}, {"gör", "mek"}, {"ısıt", "mak"}, {"ye", "mek"}, {"k", ""}, {"", ""}};
    for (const auto& [stem, ending] : stems) EXPECT_EQ(TurkishStemInfinitive(Cp(stem)), ending) << stem;
}

TEST(ParseWordFile, PairsWithoutShiftingAfterALineWithoutSemicolon) {
    // CRLF and LF both end lines and the blank line is dropped. A line with no ";" pairs with an
    // empty meaning without taking the next line. Only the first ";" splits, so "kalem; tükenmez"
    // stays whole once its leading blanks go.
    std::vector<WordPair> pairs = ParseWordFile(Cp("book;kitap\r\n  kalem\r\n\r\npen;   kalem; tükenmez\ngo_on;devam_et"));
    EXPECT_EQ(Utf8Pairs(pairs),
              (std::vector<std::string>{"book|kitap", "kalem|", "pen|kalem; tükenmez", "go_on|devam_et"}));
    // DisplayText turns the underscores that ParseWordFile keeps into spaces.
    EXPECT_EQ(DisplayText("go_on"), "go on");
}

TEST(EnglishSpeechText, BlanksMarksAndSpacesAfterPunctuation) {
    // The "*" and the leading blanks end as one space, and "_" and "<" become spaces. A space is
    // added after ":" and after a "." followed by a letter, but not before "5", and the trailing
    // blank is dropped.
    EXPECT_EQ(EnglishSpeechText("  *I go_to<the:house.Then.5 ok. "), " I go to the: house. Then.5 ok.");
}

}  // namespace
}  // namespace zelmor::learning
