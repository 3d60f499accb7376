// Segmentation of English text into sentences, separators and markers, and
// the abbreviation and number rules of the token scanner.
#include "tests/core/engine_en_tr/analysis/engine_fixture.h"

namespace zelmor::en_tr::test {
namespace {

using Segments = std::vector<std::string>;

// A new fixture for each call; the abbreviation set is filled before Segment, and text is
// converted to CP1254 on the way in and back to UTF-8 on the way out. The default source has no
// abbreviation file.
Segments SegmentsOf(const std::string& utf8, zelmor::testing::StoreSource src = {}) {
    EngineFixture f(src);
    f.engine.FillAbbreviationSet();
    Segments out;
    for (const auto& s : f.engine.Segment(Cp(utf8))) out.push_back(Utf8(s));
    return out;
}

struct SegmentCase {
    const char* name;
    std::string text;
    Segments expected;
};

class SegmentationTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentationTest, CutsTextIntoSegments) {
    EXPECT_EQ(SegmentsOf(GetParam().text), GetParam().expected);
}

// Segments end in a blank after their words, closing marks are segments of their own, a line break
// turns "." into ".e-o-s", a blank line adds "e-o-p", and a comma becomes " n9 " inside its
// sentence.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentationTest,
    ::testing::Values(
        SegmentCase{"BuiltInTitleRejoined", "Mr. Smith came.", {"Mr. Smith came ", "."}},
        SegmentCase{"AbbreviationInside", "He lives in the U.S. now.", {"He lives in the U.S. now ", "."}},
        SegmentCase{"AbbreviationAtVeryEndNotRejoined", "in the U.S.", {"in the U ", ".", "S ", "."}},
        SegmentCase{"DecimalNumberOneToken", "It costs 3.50 dollars.", {"It costs 3.50 dollars ", "."}},
        SegmentCase{"NumbersJoinOnce", "1.000.000", {"1.000 ", ".", "000 "}},
        SegmentCase{"TimeAndThousands", "At 10:30 pay 1,000 now", {"At 10:30 pay 1,000 now "}},
        SegmentCase{"LineBreakAfterSentence", "Hello.\r\nNext", {"Hello ", ".e-o-s", "Next "}},
        SegmentCase{"BlankLineIsParagraph", "Hello.\r\n\r\nNext", {"Hello ", ".e-o-s", "e-o-p", "Next "}},
        SegmentCase{"CommaStaysInSentence", "Yes, I do.", {"Yes n9 I do ", "."}},
        SegmentCase{"QuestionAndExclamation", "Why? Go!", {"Why ", "? ", "Go ", "!"}},
        SegmentCase{"NoWordCharacters", "... ?! ", {}},
        SegmentCase{"TurkishLettersAreWordCharacters", "çiçek güzel", {"çiçek güzel "}}),
    [](const auto& info) { return std::string(info.param.name); });

// The 26 words are not returned: the message takes the place of the first 25, the 26th word opens
// the next segment, and the full stop follows as " .".
TEST(Segmentation, MoreThan25WordsStartsANewSegmentWithTheMessage) {
    std::string text;
    for (int i = 1; i <= 26; ++i) text += "w" + std::to_string(i) + " ";
    Segments s = SegmentsOf(text + ".");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0], "*Uzun*Cümle,*20*den*fazla*kelime*var ,kısaltınız");
    EXPECT_EQ(s[1], "w26 ");
    EXPECT_EQ(s[2], " .");
}

// Exactly 25 words with no closing mark stay one segment.
TEST(Segmentation, TwentyFiveWordsStayOneSegment) {
    std::string text;
    for (int i = 1; i <= 25; ++i) text += "w ";
    EXPECT_EQ(SegmentsOf(text).size(), 1u);
}

// A listed "Prof." joins its word to the full stop without ending the sentence; unlisted, "Prof"
// ends a sentence with the ". " separator.
TEST(Segmentation, AbbreviationFileRejoinsWithoutEndingTheSentence) {
    zelmor::testing::StoreSource src;
    src.abbreviations = {"Prof."};
    EXPECT_EQ(SegmentsOf("Ask Prof. Brown.", src), (Segments{"Ask Prof. Brown ", "."}));
    EXPECT_EQ(SegmentsOf("Ask Prof. Brown."), (Segments{"Ask Prof ", ". ", "Brown ", "."}));
}

// A found entry gives a number above 0, and 0 means not found, for an unlisted word and for an
// empty one alike.
TEST(Abbreviations, FindAbbreviationNeverFindsTheHeaderLine) {
    zelmor::testing::StoreSource src;
    src.abbreviations = {"Dr.", "Mr."};
    EngineFixture f(src);
    EXPECT_GT(f.engine.FindAbbreviation("Dr"), 0);
    EXPECT_GT(f.engine.FindAbbreviation("Mr"), 0);
    EXPECT_EQ(f.engine.FindAbbreviation("Xx"), 0);
    EXPECT_EQ(f.engine.FindAbbreviation(""), 0);
}

// "mr." is dropped as a case-insensitive duplicate of a built-in entry, while "Zz." is added and
// sorts last.
TEST(Abbreviations, SetHoldsBuiltInsSortedAndIgnoresCaseDuplicatesFromTheFile) {
    zelmor::testing::StoreSource src;
    src.abbreviations = {"mr.", "Zz."};
    EngineFixture f(src);
    f.engine.FillAbbreviationSet();
    const auto& set = f.engine.State().AbbreviationSet;
    EXPECT_EQ(set.size(), 37u);  // 36 built in ("U.S." twice) + "Zz."
    EXPECT_EQ(set.front(), "A.D.");
    EXPECT_EQ(set.back(), "Zz.");
    EXPECT_EQ(std::count(set.begin(), set.end(), "U.S."), 2);
    // The set is rebuilt when the list changes (the abbreviation editor
    // rewrites it while the engine lives) and refilled after every sentence.
    for (std::size_t i = 0; i < f.store.AbbreviationList.size(); ++i)
        if (f.store.AbbreviationList[i] == "Zz.") f.store.AbbreviationList.set(i, "Yy.");
    // Translating a sentence rebuilds the set from the changed list: "Yy." replaces "Zz." and the
    // count stays 37.
    f.engine.TranslateEnToTr("Hello.");
    f.engine.FillAbbreviationSet();
    EXPECT_EQ(set.size(), 37u);
    EXPECT_EQ(set.back(), "Yy.");
    EXPECT_EQ(std::count(set.begin(), set.end(), "Zz."), 0);
}

// pos starts at 1, and each call moves it past the token and its separator; the blank line after
// "there." sets both the sentence-end and paragraph-end flags.
TEST(ScanToken, ReportsTokenSeparatorAndFlags) {
    EngineFixture f({});
    std::string text = "Hi, there.\r\n\r\nx";
    std::size_t pos = 1;
    TokenScan a = f.engine.ScanToken(text, pos);
    EXPECT_TRUE(a.found);
    EXPECT_EQ(a.token, "Hi");
    EXPECT_EQ(a.separator, ", ");
    EXPECT_FALSE(a.sentenceEnd);
    TokenScan b = f.engine.ScanToken(text, pos);
    EXPECT_EQ(b.token, "there");
    EXPECT_EQ(b.separator, ".e-o-s");
    EXPECT_TRUE(b.sentenceEnd);
    EXPECT_TRUE(b.paragraphEnd);
    TokenScan c = f.engine.ScanToken(text, pos);
    EXPECT_EQ(c.token, "x");
    EXPECT_FALSE(f.engine.ScanToken(text, pos).found);
    EXPECT_FALSE(f.engine.ScanToken(text, pos).found);  // stays at the end
}

TEST(Capitals, AllCapitalsSentenceNeedsEveryWordInCapitals) {
    EngineFixture f({});
    EXPECT_TRUE(f.engine.AllCapitalsSentence(Cp("HELLO WORLD")));
    EXPECT_TRUE(f.engine.AllCapitalsSentence(Cp("GÜZEL ÇİÇEK")));
    // "a" has only one letter and does not count, so the capitalised words decide the result.
    EXPECT_TRUE(f.engine.AllCapitalsSentence(Cp("I WATCH *TV a")));   // one-letter words say nothing
    EXPECT_TRUE(f.engine.AllCapitalsSentence(Cp("HELLO 123")));       // nor do numbers
    // One acronym does not make a shouted sentence ("It's OK.").
    EXPECT_FALSE(f.engine.AllCapitalsSentence(Cp("it's *OK.")));
    EXPECT_FALSE(f.engine.AllCapitalsSentence(Cp("hello *WORLD a")));
    EXPECT_FALSE(f.engine.AllCapitalsSentence(Cp("HELLO World")));
    // A sentence of one-letter words only, or an empty one, is not taken as written all in
    // capitals.
    EXPECT_FALSE(f.engine.AllCapitalsSentence(Cp("A I")));
    EXPECT_FALSE(f.engine.AllCapitalsSentence(""));
}

}  // namespace
}  // namespace zelmor::en_tr::test
