// Language detection and HTML text runs.
#include <gtest/gtest.h>

#include "core/service/html_text.h"
#include "core/service/language_detect.h"

namespace zelmor::service {
namespace {

// The cases include apostrophes, short questions, all-capital Turkish, and Turkish sentences such
// as "Kitap okuyorum." that use only letters English also has.
TEST(DetectLanguage, TellsEnglishFromTurkish) {
    struct Case {
        const char* text;
        const char* code;
    } cases[] = {
        {"I read a book.", "en"},
        {"Where is the station?", "en"},
        {"Tom's brother doesn't know what happened.", "en"},
        {"We should wait here.", "en"},
        {"Kitap okuyorum.", "tr"},
        {"Bu ne?", "tr"},
        {"Çok güzel!", "tr"},
        {"İstanbul'a gidecekler.", "tr"},
        {"Tom'un arabası yok.", "tr"},
        {"BEN ŞİMDİ GELİYORUM", "tr"},
        {"Yarın sinemaya gidelim mi?", "tr"},
    };
    for (const auto& c : cases) EXPECT_EQ(DetectLanguage(c.text).code, c.code) << c.text;
}

// Text without letters, or empty text, scores exactly 50; a long sentence scores above a single
// word and no higher than 100. ScoreLanguages returns the best language and the runner-up, whose
// confidences sum to 100.
TEST(DetectLanguage, ConfidenceGrowsWithEvidence) {
    // No letters at all: no evidence either way.
    EXPECT_DOUBLE_EQ(DetectLanguage("1999 - 2024!").confidence, 50);
    EXPECT_DOUBLE_EQ(DetectLanguage("").confidence, 50);
    double one_word = DetectLanguage("Gel.").confidence;
    double sentence = DetectLanguage("Ben her gün okula yürüyerek gidiyorum ama bugün otobüsle gittim.").confidence;
    EXPECT_LT(one_word, sentence);
    EXPECT_GT(sentence, 90);
    EXPECT_LE(sentence, 100);
    auto scores = ScoreLanguages("The children are playing in the garden.");
    EXPECT_EQ(scores.first.code, "en");
    EXPECT_GT(scores.first.confidence, 80);
    EXPECT_DOUBLE_EQ(scores.first.confidence + scores.second.confidence, 100);
}

// Brackets each run handed to the translator, so an expected string shows exactly where runs start
// and end.
std::string Mark(std::string_view s) { return "[" + std::string(s) + "]"; }

// Blanks at the edges of a run stay outside the brackets, and quoted attributes may hold "<" and
// ">". Script and style bodies, in any case, are copied as they are, and a run of blanks alone is
// never translated. A trailing unclosed "<b" is copied untranslated.
TEST(TranslateHtml, KeepsMarkupAndBlanks) {
    struct Case {
        const char* html;
        const char* want;
    } cases[] = {
        {"Hello", "[Hello]"},
        {"<p>Hello</p>", "<p>[Hello]</p>"},
        {"<p>\n  Hello world \n</p>", "<p>\n  [Hello world] \n</p>"},
        {"<a href='x>y' title=\"a<b\">link</a>", "<a href='x>y' title=\"a<b\">[link]</a>"},
        {"<!-- a note --><br/>Yes", "<!-- a note --><br/>[Yes]"},
        {"<!DOCTYPE html><html><body> </body></html>", "<!DOCTYPE html><html><body> </body></html>"},
        {"<script>if (a < b) x = '<p>Hi</p>';</script>Hi", "<script>if (a < b) x = '<p>Hi</p>';</script>[Hi]"},
        {"<STYLE type=\"text/css\">p { color: red }</STYLE><p>Red</p>",
         "<STYLE type=\"text/css\">p { color: red }</STYLE><p>[Red]</p>"},
        // Entities are decoded for the translator and escaped again after it.
        {"Tom &amp; Mary &lt;3 &#231;&#x11F; &unknown; &", "[Tom &amp; Mary &lt;3 çğ &amp;unknown; &amp;]"},
        {"1 < 2 and 3 > 2", "[1 &lt; 2 and 3 &gt; 2]"},
        {"<p>unclosed", "<p>[unclosed]"},
        {"text <b", "[text] <b"},
    };
    for (const auto& c : cases) EXPECT_EQ(TranslateHtml(c.html, Mark), c.want) << c.html;
}

// The runs' raw bytes join back into the exact input; only the four runs outside tags, comments
// and the script body are marked as text.
TEST(SplitHtml, RunsJoinToTheInput) {
    const std::string html = "<div><p>A <i>b</i> c</p><script>x<y</script><!-- d --> e</div>";
    std::string joined;
    int texts = 0;
    for (const auto& run : SplitHtml(html)) {
        joined += run.raw;
        texts += run.is_text;
    }
    EXPECT_EQ(joined, html);
    EXPECT_EQ(texts, 4);  // "A ", "b", " c", " e"
}

}  // namespace
}  // namespace zelmor::service
