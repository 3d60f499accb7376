/*
 * Checks PrepareInput, which turns UTF-8 into CP1254 bytes. Typographic punctuation becomes ASCII,
 * a byte-order mark is dropped and decomposed letters are composed. A no-break space becomes a
 * space, and a zero-width space or stray mark disappears. Characters without a CP1254 form become
 * '?' and are counted, and invalid UTF-8 yields the bad byte's offset with empty output.
 */
#include "core/text/input_preparation.h"

#include <gtest/gtest.h>

#include "core/text/cp1254.h"

namespace zelmor::text {
namespace {

using namespace literals;

TEST(PrepareInput, FoldsWhatWordProcessorsAndTheWebWrite) {
    struct Case {
        const char* in;
        std::string_view out;
        std::size_t replaced;
    } cases[] = {
        {"It\u2019s John\u2019s book.", "It's John's book.", 0},
        {"\u201CYes,\u201D he said \u2014 twice\u2026", "\"Yes,\" he said - twice...", 0},
        {"\xEF\xBB\xBFKitap okuyorum.", "Kitap okuyorum.", 0},           // byte-order mark
        {"Tom\u2019un kitab\u0131", "Tom'un kitabı"_cp, 0},
        {"c\u0327ocuk s\u0327imdi dag\u0306a", "çocuk şimdi dağa"_cp, 0},  // NFD Turkish letters
        {"I\u0307stanbul O\u0308zel", "İstanbul Özel"_cp, 0},
        {"Caf\u00E9 cafe\u0301", "Café café"_cp, 0},
        {"no\u00A0break\u200Bzero", "no breakzero", 0},
        {"i\u0307yi", "iyi", 0},                                            // lower-cased İ
        {"\u65E5\u672C and \U0001F600", "?? and ?", 3},
        {"x\u0331y", "xy", 1},                                              // a mark with no composed form
        {"", "", 0},
    };
    for (const Case& c : cases) {
        PreparedInput p = PrepareInput(c.in);
        EXPECT_FALSE(p.invalid_at.has_value()) << c.in;
        EXPECT_EQ(p.cp1254, c.out) << c.in;
        // The count covers characters that were lost: the two ideographs and the emoji make 3, and
        // the combining mark with no composed form counts 1.
        EXPECT_EQ(p.replaced, c.replaced) << c.in;
    }
}

TEST(PrepareInput, InvalidUtf8NamesTheFirstBadByte) {
    PreparedInput p = PrepareInput("ok \xC3\x28 bad");
    ASSERT_TRUE(p.invalid_at.has_value());
    // The offset is in input bytes: "ok " takes 0 to 2, so the bad sequence starts at 3.
    EXPECT_EQ(*p.invalid_at, 3u);
    EXPECT_TRUE(p.cp1254.empty());
}

TEST(PrepareInput, NoteOnlyWhenSomethingWasReplaced) {
    EXPECT_EQ(ReplacedCharactersNote(0), "");
    EXPECT_NE(ReplacedCharactersNote(2).find("2 character(s)"), std::string::npos);
}

}  // namespace
}  // namespace zelmor::text
