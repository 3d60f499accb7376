// Reading LibreTranslate requests: bodies, parameters and their errors.
#include <gtest/gtest.h>

#include "core/service/request.h"

namespace zelmor::service {
namespace {

using nlohmann::json;

// Each case must give the same three parameters. The cases cover a JSON body with or without a
// charset and a form body where '+' and "%20" both decode to a blank. A body with no content type
// is read as JSON when it parses, even after a leading blank. An empty body falls back to the
// query alone. Body fields override query fields, and query fields fill only names the body lacks,
// e.g. source "en" from the body, target "tr" from the query.
TEST(ReadParams, JsonFormAndQueryGiveTheSameParameters) {
    const QueryParams none;
    struct Case {
        const char* type;
        std::string body;
        QueryParams query;
    } cases[] = {
        {"application/json", R"({"q":"Hello world","source":"en","target":"tr"})", none},
        {"application/json; charset=utf-8", R"({"q":"Hello world","source":"en","target":"tr"})", none},
        {"application/x-www-form-urlencoded", "q=Hello+world&source=en&target=tr", none},
        {"application/x-www-form-urlencoded", "q=Hello%20world&source=en", {{"target", "tr"}}},
        {"", R"( {"q":"Hello world","source":"en","target":"tr"})", none},
        {"", "", {{"q", "Hello world"}, {"source", "en"}, {"target", "tr"}}},
        // The body wins over the query.
        {"application/json", R"({"q":"Hello world","source":"en"})", {{"source", "tr"}, {"target", "tr"}}},
    };
    const json want = {{"q", "Hello world"}, {"source", "en"}, {"target", "tr"}};
    for (const auto& c : cases) {
        auto got = ReadParams(c.type, c.body, c.query);
        ASSERT_TRUE(std::holds_alternative<json>(got)) << c.body;
        EXPECT_EQ(std::get<json>(got), want) << c.body;
    }
}

TEST(ReadParams, FormDecodingKeepsUtf8AndRepeatedNamesBecomeArrays) {
    // Percent escapes decode byte by byte into UTF-8 text, and a repeated name becomes an array in
    // order. Both "empty=" and a bare "flag" give an empty string.
    EXPECT_EQ(ParseFormBody("q=G%C3%BCnayd%C4%B1n&q=%C4%B0yi&empty=&flag"),
              (json{{"q", {"Günaydın", "İyi"}}, {"empty", ""}, {"flag", ""}}));
    // Escapes that are not two hex digits stay literal: "%+" keeps '%' while '+' still becomes a
    // blank, and a trailing "%2" or "%zz" stays as written.
    EXPECT_EQ(UrlDecode("100%+sure%2"), "100% sure%2");
    EXPECT_EQ(UrlDecode("%zz%41"), "%zzA");
}

// Byte offsets count from 1. The truncated object is 15 bytes long, so the error is at byte 16,
// and an empty body fails at byte 1. In the UTF-8 cases the bad byte 0xFF is the 11th, and the
// unfinished sequence is reported at its lead byte, the 8th.
TEST(ReadParams, BrokenBodiesAreAnswered400) {
    struct Case {
        const char* type;
        std::string body;
        const char* error;
    } cases[] = {
        {"application/json", R"({"q": "Hello", )", "Invalid request: the body is not valid JSON (byte 16)"},
        {"application/json", "", "Invalid request: the body is not valid JSON (byte 1)"},
        {"application/json", R"(["Hello"])", "Invalid request: the body must be a JSON object"},
        {"application/json", "{\"q\": \"Hel\xFFlo\"}", "Invalid request: the body is not valid UTF-8 (byte 11)"},
        {"application/json", "{\"q\": \"\xC3\"}", "Invalid request: the body is not valid UTF-8 (byte 8)"},
        {"application/x-www-form-urlencoded", "q=Hel%FFlo", "Invalid request: the form's values are not valid UTF-8"},
        {"text/plain", "Hello", "Invalid request: content type text/plain is not supported; send JSON or a form"},
    };
    for (const auto& c : cases) {
        auto got = ReadParams(c.type, c.body, {});
        ASSERT_TRUE(std::holds_alternative<ErrorReply>(got)) << c.body;
        EXPECT_EQ(std::get<ErrorReply>(got), (ErrorReply{400, c.error})) << c.body;
    }
}

// An empty string and an empty array both count as a missing q. Numbers, mixed arrays and objects
// are wrong types. An unsupported language is named without the "Invalid request" prefix.
// Characters are summed over all texts, 10+10+1=21 against the limit of 20. An empty format, equal
// source and target, and an empty text inside an array are all accepted.
TEST(ReadTranslateRequest, ChecksEachParameterInTurn) {
    const Limits limits{.char_limit = 20, .batch_limit = 3};
    struct Case {
        json params;
        const char* error;  // nullptr: accepted
    } cases[] = {
        {{{"source", "en"}, {"target", "tr"}}, "Invalid request: missing q parameter"},
        {{{"q", ""}, {"source", "en"}, {"target", "tr"}}, "Invalid request: missing q parameter"},
        {{{"q", json::array()}, {"source", "en"}, {"target", "tr"}}, "Invalid request: missing q parameter"},
        {{{"q", 42}, {"source", "en"}, {"target", "tr"}}, "Invalid request: q must be a string or an array of strings"},
        {{{"q", {"a", 1}}, {"source", "en"}, {"target", "tr"}}, "Invalid request: q must be a string or an array of strings"},
        {{{"q", {{"text", "a"}}}, {"source", "en"}, {"target", "tr"}}, "Invalid request: q must be a string or an array of strings"},
        {{{"q", "Hi"}, {"target", "tr"}}, "Invalid request: missing source parameter"},
        {{{"q", "Hi"}, {"source", "en"}}, "Invalid request: missing target parameter"},
        {{{"q", "Hi"}, {"source", true}, {"target", "tr"}}, "Invalid request: source must be a string"},
        {{{"q", "Hi"}, {"source", "de"}, {"target", "tr"}}, "de is not supported"},
        {{{"q", "Hi"}, {"source", "en"}, {"target", "auto"}}, "auto is not supported"},
        {{{"q", "Hi"}, {"source", "en"}, {"target", "tr"}, {"format", "markdown"}}, "markdown format is not supported"},
        {{{"q", "Hi"}, {"source", "en"}, {"target", "tr"}, {"format", 1}}, "Invalid request: format must be a string"},
        {{{"q", {"a", "b", "c", "d"}}, {"source", "en"}, {"target", "tr"}},
         "Invalid request: request (4) exceeds batch limit (3)"},
        // Characters, not bytes: 20 Turkish letters are 40 bytes and within the limit.
        {{{"q", "ğğğğğğğğğğğğğğğğğğğğ"}, {"source", "tr"}, {"target", "en"}}, nullptr},
        {{{"q", {"0123456789", "0123456789", "!"}}, {"source", "en"}, {"target", "tr"}},
         "Invalid request: request (21) exceeds text limit (20)"},
        {{{"q", "Hi"}, {"source", "auto"}, {"target", "tr"}, {"format", ""}}, nullptr},
        {{{"q", {"Hi", ""}}, {"source", "tr"}, {"target", "tr"}, {"format", "html"}}, nullptr},
    };
    for (const auto& c : cases) {
        auto got = ReadTranslateRequest(c.params, limits);
        if (c.error) {
            ASSERT_TRUE(std::holds_alternative<ErrorReply>(got)) << c.params;
            EXPECT_EQ(std::get<ErrorReply>(got).message, c.error) << c.params;
            EXPECT_EQ(std::get<ErrorReply>(got).status, 400);
        } else {
            // On an unexpected refusal the assertion message prints the error that
            // ReadTranslateRequest gave.
            ASSERT_TRUE(std::holds_alternative<TranslateRequest>(got))
                << c.params << ": " << std::get<ErrorReply>(got).message;
        }
    }
}

// A string q gives one text with batch false, an array gives batch true, and format "html" sets
// html. Source "auto" is kept as sent.
TEST(ReadTranslateRequest, ReadsTextsLanguagesAndFormat) {
    auto one = std::get<TranslateRequest>(
        ReadTranslateRequest({{"q", "Hello"}, {"source", "auto"}, {"target", "tr"}}, Limits{}));
    EXPECT_EQ(one.texts, std::vector<std::string>{"Hello"});
    EXPECT_FALSE(one.batch);
    EXPECT_EQ(one.source, "auto");
    EXPECT_FALSE(one.html);
    auto batch = std::get<TranslateRequest>(ReadTranslateRequest(
        {{"q", {"Merhaba", "Evet"}}, {"source", "tr"}, {"target", "en"}, {"format", "html"}}, Limits{}));
    EXPECT_EQ(batch.texts, (std::vector<std::string>{"Merhaba", "Evet"}));
    EXPECT_TRUE(batch.batch);
    EXPECT_TRUE(batch.html);
}

// Detection takes only a single string; an array q is refused and a missing q is reported as
// missing.
TEST(ReadDetectRequest, TakesOneText) {
    EXPECT_EQ(std::get<std::string>(ReadDetectRequest({{"q", "Merhaba"}}, Limits{})), "Merhaba");
    EXPECT_EQ(std::get<ErrorReply>(ReadDetectRequest({{"q", {"a", "b"}}}, Limits{})).message,
              "Invalid request: q must be a string");
    EXPECT_EQ(std::get<ErrorReply>(ReadDetectRequest(json::object(), Limits{})).message,
              "Invalid request: missing q parameter");
}

// An empty api_key falls back to apiKey, and a non-string key reads as the empty string.
TEST(ApiKeyOf, AcceptsBothSpellings) {
    EXPECT_EQ(ApiKeyOf({{"api_key", "k1"}}), "k1");
    EXPECT_EQ(ApiKeyOf({{"apiKey", "k2"}}), "k2");
    EXPECT_EQ(ApiKeyOf({{"api_key", ""}, {"apiKey", "k2"}}), "k2");
    EXPECT_EQ(ApiKeyOf({{"api_key", 5}}), "");
}

}  // namespace
}  // namespace zelmor::service
