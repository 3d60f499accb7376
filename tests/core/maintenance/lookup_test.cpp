/*
 * Tests the look-up window logic and the listing tools of dictionary maintenance.
 * FirstWordRecordIndex finds where word records begin after the rule records, and BuildLookupWords
 * lists the marked words from there. LookupMeaningLines builds a chosen word's meaning lines or
 * falls back to a Translator callback, and MatchLookupWord maps typed text to a list index.
 * Results pass through Utf8 so expectations are written in UTF-8.
 */
#include <gtest/gtest.h>

#include "core/maintenance/listing_tools.h"
#include "core/maintenance/lookup.h"
#include "core/maintenance/word_records.h"
#include "tests/support/fixtures.h"

namespace zelmor::maintenance {
namespace {

using testing::Cp;
using testing::Utf8;

// A key starting with an ASCII letter "a" to "z" starts the words. When no key does, as in the
// second and last rows, the index equals the key count, so an empty list gives 0.
TEST(FirstWordRecordIndex, WordsStartAtTheFirstLowerCaseKey) {
    const std::string closing = "\xFE\xFE\xFE\xFE";
    const std::string cay = Cp("çay");
    struct Case {
        store::StringList keys;
        std::size_t start;
    } cases[] = {
        {{}, 0},
        {{"!!!!", closing}, 2},  // header and closing line only
        {{"!!!!", "*01", "9_", "R1_", "V_FA", "Zed", "[x", "`q", "apple", "book", cay, closing}, 8},
        {{"!!!!", "a", closing}, 1},
        // Symbols after "z" and Turkish letters are not where words start.
        {{"!!!!", "ABC", "{x", cay, closing}, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstWordRecordIndex(c.keys), c.start) << c.keys.size() << " keys";
}

// The list starts at index 3 with "bee", after the two rule records and one record ahead of them.
// "cat" and "çay" lack the mark, while the mark fields "*x" and "*A" still count as marked.
TEST(LookupWords, ListsMarkedWordsAfterTheRuleRecords) {
    // Rule records carry "*" too; they sort before the words and are never listed.
    store::DictionaryStore s = testing::MakeStore(
        {.en_tr = {"R1_FF;..<<..;*;0;F9;;;;", "Vx;..PP..;*;y;;;;;", "bee;..FF..;*;arı;;;;;", "cat;..FF..;;kedi;;;;;",
                   "dog;..FF..;*x;köpek;;;;;", "eel;..FF..;*A;yılan_balığı;;;;;", "şapka;..FF..;*;hat;;;;;"},
         .tr_en = {"PP_A;..<<..;*;rule;;;;;;", "su;..FF..;*;water;;;;;;", "ılık;..VV..;*;warm;;;;;;",
                   "çay;..FF..;;tea;;;;;;"}});
    // A marked record with too few fields is no word of the list.
    s.EnTrKeys.insert(7, "odd");
    s.EnTrRecords.insert(7, "..FF..;*;a;b");
    // Confirms the insert at 7 put "odd" between "eel" and "şapka".
    ASSERT_EQ(s.EnTrKeys[6], "eel");
    EXPECT_EQ(LookupStartIndex(s, LookupDictionary::EnTr), 3u);
    EXPECT_EQ(BuildLookupWords(s, LookupDictionary::EnTr), (std::vector<std::string>{"bee", "dog", "eel", Cp("şapka")}));
    EXPECT_EQ(BuildLookupWords(s, LookupDictionary::TrEn), (std::vector<std::string>{"su", Cp("ılık")}));

    // Rule records only: the window opens with an empty list.
    store::DictionaryStore rules = testing::MakeStore({.en_tr = {"R1_FF;..<<..;*;0;F9;;;;", "Vx;..PP..;*;y;;;;;"}});
    // Rule records alone count as a dictionary, yet they give an empty list.
    EXPECT_TRUE(HasLookupDictionary(rules, LookupDictionary::EnTr));
    EXPECT_TRUE(BuildLookupWords(rules, LookupDictionary::EnTr).empty());

    store::DictionaryStore tiny;
    tiny.EnTrKeys = {"!!!!", "a"};
    tiny.EnTrRecords = {"..XX..;;h;;;;;", "..FF..;*;x;;;;;"};
    // A header plus one marked word is reported as no dictionary, although "a" is marked.
    EXPECT_FALSE(HasLookupDictionary(tiny, LookupDictionary::EnTr));
    EXPECT_TRUE(BuildLookupWords(tiny, LookupDictionary::EnTr).empty());
    EXPECT_EQ(Utf8(NoDictionaryMessage(LookupDictionary::EnTr)), "Ingilizce SÖZLÜK  Yok!");
    EXPECT_EQ(Utf8(NoDictionaryMessage(LookupDictionary::TrEn)), "Türkçe  SÖZLÜK  Yok!");
}

// A found record gives its meaning field, with "_" shown as spaces, plus its last field when that
// field is not empty. The search text " go_on " is trimmed first.
TEST(LookupMeaning, JoinsMeaningAndLastFieldOrTranslates) {
    store::DictionaryStore s = testing::MakeStore(
        {.en_tr = {"go_on;..<<..;*;devam_etmek;;;;;sürdürmek", "run;..PP..;*;koşmak;;;;;", "zip;..FF..;*;;;;;;"},
         .tr_en = {"koşmak;..PP..;*;run;;;;;;jog"}});
    std::vector<std::string> asked;
    // The translator records each word it is asked for and answers with a comma-separated string,
    // which comes back split into lines.
    Translator translate = [&](std::string_view w) {
        asked.emplace_back(w);
        return std::string("fermuar,zımba");
    };
    auto utf8 = [](std::vector<std::string> v) {
        for (auto& s : v) s = Utf8(s);
        return v;
    };
    EXPECT_EQ(utf8(LookupMeaningLines(s, LookupDictionary::EnTr, " go_on ", translate)),
              (std::vector<std::string>{"devam etmek", "sürdürmek"}));
    EXPECT_EQ(utf8(LookupMeaningLines(s, LookupDictionary::EnTr, "run", translate)),
              std::vector<std::string>{"koşmak"});
    EXPECT_TRUE(asked.empty());
    // An empty meaning field, as for "zip", falls back to the translator just as a word missing
    // from the store does.
    EXPECT_EQ(LookupMeaningLines(s, LookupDictionary::EnTr, "zip", translate),
              (std::vector<std::string>{"fermuar", "zımba"}));
    EXPECT_EQ(LookupMeaningLines(s, LookupDictionary::EnTr, "nothing", translate).size(), 2u);
    EXPECT_EQ(asked, (std::vector<std::string>{"zip", "nothing"}));
    // On the Turkish side the same rule gives "run" and the last field "jog".
    EXPECT_EQ(LookupMeaningLines(s, LookupDictionary::TrEn, Cp("koşmak"), translate),
              (std::vector<std::string>{"run", "jog"}));
}

// The first entry, "apple", gives no match even when typed exactly. English text is trimmed,
// spaces become "_" and case must match. Turkish text is lowered with Turkish rules, "I" to "ı"
// and "İ" to "i", so "ILIK" finds "ılık" only on that side.
TEST(LookupSearch, MatchesOtherThanTheFirstEntry) {
    const std::vector<std::string> words = {"apple", "good_morning", Cp("ılık"), Cp("içmek")};
    EXPECT_EQ(MatchLookupWord(words, LookupDictionary::EnTr, "apple"), std::nullopt);
    EXPECT_EQ(MatchLookupWord(words, LookupDictionary::EnTr, " good morning "), 1u);
    EXPECT_EQ(MatchLookupWord(words, LookupDictionary::EnTr, "Good morning"), std::nullopt);
    EXPECT_EQ(MatchLookupWord(words, LookupDictionary::TrEn, Cp("ILIK")), 2u);
    EXPECT_EQ(MatchLookupWord(words, LookupDictionary::TrEn, Cp("İÇMEK")), 3u);
    EXPECT_EQ(MatchLookupWord(words, LookupDictionary::EnTr, Cp("ILIK")), std::nullopt);
    // LookupSearchText lowers Turkish capitals, keeps "â" and joins words with "_".
    EXPECT_EQ(Utf8(LookupSearchText(LookupDictionary::TrEn, Cp("ÂLEM ŞİİR"))), "âlem_şiir");
}

// The range FindInListing returns starts at the newline before the "book" line found through
// KeySearchText, and a search from just after that start finds nothing more.
TEST(ListingTools, SearchReplaceAndCase) {
    std::string listing = "!!!!;h\napple;..FF..;;elma;;;;;\nbook;..FF..;;kitap;;;;;\n";
    auto hit = FindInListing(listing, KeySearchText("book"), 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->start, listing.find("\nbook;"));
    EXPECT_FALSE(FindInListing(listing, KeySearchText("book"), hit->start + 1));
    EXPECT_FALSE(FindInListing(listing, "APPLE", 0));  // case-sensitive
    EXPECT_EQ(Utf8(NotFoundMessage("APPLE")), "APPLE-->\" Bulunamadı..");

    auto elma = FindInListing(listing, "elma", 0);
    ASSERT_TRUE(elma);
    // ReplaceSelection swaps the found range in place, so the record's field reads ";ELMA;".
    ReplaceSelection(listing, *elma, "ELMA");
    EXPECT_NE(listing.find(";ELMA;"), std::string::npos);

    std::string t = Cp("IŞIK İNCE");
    // AsciiLower over the whole text reports no change and leaves it alone. TurkishLower from
    // position 1 keeps the first capital and maps "İ" to "i" and "I" to "ı".
    EXPECT_FALSE(ConvertSelectionCase(t, {0, t.size()}, CaseConversion::AsciiLower));
    EXPECT_EQ(Utf8(t), "IŞIK İNCE");
    ASSERT_TRUE(ConvertSelectionCase(t, {1, t.size()}, CaseConversion::TurkishLower));
    EXPECT_EQ(Utf8(t), "Işık ince");
    std::string a = Cp("xIŞIK");
    // On "xIŞIK" the range changes the four letters after "x": AsciiLower lowers only "I" and "K"
    // and leaves "Ş", and AsciiUpper restores the original.
    ASSERT_TRUE(ConvertSelectionCase(a, {1, 4}, CaseConversion::AsciiLower));
    EXPECT_EQ(Utf8(a), "xiŞik");
    ASSERT_TRUE(ConvertSelectionCase(a, {1, 4}, CaseConversion::AsciiUpper));
    EXPECT_EQ(Utf8(a), "xIŞIK");
}

TEST(ListingTools, LinesWithCodeSearchTheFirst5001Lines) {
    std::string listing;
    for (int i = 0; i < 5002; ++i) listing += "w" + std::to_string(i) + (i % 1000 == 7 ? ";..FF..;NN;x\n" : ";..FF..;AB;x\n");
    auto lines = LinesWithCode(listing, " NN ");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"w7;..FF..;NN;x", "w1007;..FF..;NN;x", "w2007;..FF..;NN;x",
                                                "w3007;..FF..;NN;x", "w4007;..FF..;NN;x"}));
    // A blank code gives nullopt, and so does a listing where "NN" sits in the second field rather
    // than the code's place, so no hits means nullopt rather than an empty list.
    EXPECT_FALSE(LinesWithCode(listing, "  "));
    EXPECT_FALSE(LinesWithCode("a;NN;\n", "NN"));
    EXPECT_EQ(Utf8(NoRecordMessage()), "Kayıt yok");
}

}  // namespace
}  // namespace zelmor::maintenance
