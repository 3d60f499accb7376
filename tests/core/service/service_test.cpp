// The endpoints' answers, with a stand-in translator that shows what it was
// asked: "[en-tr:Hello]".
#include <gtest/gtest.h>

#include "core/service/service.h"

namespace zelmor::service {
namespace {

using nlohmann::json;
using Clock = Service::Clock;

// Brackets each text with its language pair, e.g. Translate("en", "tr", "Hello") returns
// "[en-tr:Hello]", so an answer shows which text and which pair reached translation.
class Marker : public TextTranslator {
public:
    std::string Translate(std::string_view from, std::string_view to, std::string_view utf8) override {
        ++calls;
        return "[" + std::string(from) + "-" + std::string(to) + ":" + std::string(utf8) + "]";
    }
    // Counts calls across all requests made with this marker; the key test uses it to show that
    // rejected requests never reached translation.
    int calls = 0;
};

Incoming Json(const json& body, std::string client = "127.0.0.1") {
    return {"application/json", body.dump(), {}, std::move(client)};
}

// Accept and Run as the HTTP layer does; the reply's body parsed.
std::pair<int, json> Translate(Service& service, const Incoming& in, Marker& marker,
                               Clock::time_point now = Clock::now()) {
    // Accept yields a finished Reply for any rejection, or a TranslateRequest that only then goes
    // through Run with the marker; every body, error replies included, must parse as JSON here.
    auto accepted = service.Accept(in, now);
    Reply r = std::holds_alternative<Reply>(accepted) ? std::get<Reply>(accepted)
                                                      : Service::Run(std::get<TranslateRequest>(accepted), marker);
    return {r.status, json::parse(r.body)};
}

// A string "q" gives a string answer and an array gives an array in the same order; an empty
// string is still sent, which gives "[tr-en:]".
TEST(Service, TranslatesOneTextOrABatch) {
    Service service({});
    Marker m;
    auto [status, one] = Translate(service, Json({{"q", "Hello"}, {"source", "en"}, {"target", "tr"}}), m);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(one, (json{{"translatedText", "[en-tr:Hello]"}}));
    auto [s2, batch] = Translate(service, Json({{"q", {"Merhaba", ""}}, {"source", "tr"}, {"target", "en"}}), m);
    EXPECT_EQ(batch, (json{{"translatedText", {"[tr-en:Merhaba]", "[tr-en:]"}}}));
}

// With "auto" the detected language becomes the source and is reported for each text; a text
// detected as the target language comes back unchanged, with no translator call.
TEST(Service, AutoSourceReportsTheDetectedLanguageAndLeavesTheTargetLanguageAlone) {
    Service service({});
    Marker m;
    auto [status, one] =
        Translate(service, Json({{"q", "Ben her gün okula yürüyorum."}, {"source", "auto"}, {"target", "en"}}), m);
    EXPECT_EQ(one["translatedText"], "[tr-en:Ben her gün okula yürüyorum.]");
    EXPECT_EQ(one["detectedLanguage"]["language"], "tr");
    EXPECT_GT(one["detectedLanguage"]["confidence"].get<double>(), 80);

    // Already English: nothing to translate into English.
    auto [s2, batch] = Translate(
        service, Json({{"q", {"Where is the book?", "Kitap nerede?"}}, {"source", "auto"}, {"target", "en"}}), m);
    EXPECT_EQ(batch["translatedText"], (json{"Where is the book?", "[tr-en:Kitap nerede?]"}));
    EXPECT_EQ(batch["detectedLanguage"][0]["language"], "en");
    EXPECT_EQ(batch["detectedLanguage"][1]["language"], "tr");
}

// Each run between tags is translated on its own, with its edge blanks outside the brackets; the
// translator gets "& a paper." decoded and its answer is escaped again, hence "&amp;" inside the
// brackets.
TEST(Service, HtmlFormatTranslatesTheTextBetweenTags) {
    Service service({});
    Marker m;
    auto [status, r] = Translate(
        service,
        Json({{"q", "<p class=\"x\">I read <b>a book</b> &amp; a paper.</p>"}, {"source", "en"}, {"target", "tr"},
              {"format", "html"}}),
        m);
    EXPECT_EQ(r["translatedText"], "<p class=\"x\">[en-tr:I read] <b>[en-tr:a book]</b> [en-tr:&amp; a paper.]</p>");
}

// One key per line, with "admin" after "boss"; a missing or unknown key gives 403, and both
// "api_key" and "apiKey" are read.
TEST(Service, KeysAreCheckedWhenTheOperatorGaveSome) {
    ServiceConfig config;
    config.keys = ApiKeys::Parse("good\nboss admin\n");
    Service service(std::move(config));
    Marker m;
    const json ask = {{"q", "Hello"}, {"source", "en"}, {"target", "tr"}};
    struct Case {
        json extra;
        int status;
    } cases[] = {{json::object(), 403}, {{{"api_key", "bad"}}, 403}, {{{"api_key", "good"}}, 200},
                 {{{"apiKey", "boss"}}, 200}};
    for (const auto& c : cases) {
        json body = ask;
        body.update(c.extra);
        auto [status, r] = Translate(service, Json(body), m);
        EXPECT_EQ(status, c.status) << body;
        if (status == 403) {
            EXPECT_EQ(r, (json{{"error", "Invalid API key"}}));
        }
    }
    // The key is checked before the request's fields.
    EXPECT_EQ(Translate(service, Json({{"q", 1}}), m).first, 403);
    // Only the "good" and "boss" cases passed, so the marker ran twice.
    EXPECT_EQ(m.calls, 2);

    // No reply means the admin check passed; a plain valid key and no key both get 403.
    EXPECT_FALSE(service.CheckAdmin(Json({{"api_key", "boss"}})).has_value());
    EXPECT_EQ(service.CheckAdmin(Json({{"api_key", "good"}}))->status, 403);
    EXPECT_EQ(service.CheckAdmin(Json(json::object()))->status, 403);
}

TEST(Service, RateLimitIsPerClientAndPerMinute) {
    ServiceConfig config;
    config.requests_per_minute = 2;
    Service service(std::move(config));
    Marker m;
    const json ask = {{"q", "Hello"}, {"source", "en"}, {"target", "tr"}};
    const auto t0 = Clock::now();
    EXPECT_EQ(Translate(service, Json(ask, "10.0.0.1"), m, t0).first, 200);
    EXPECT_EQ(Translate(service, Json(ask, "10.0.0.1"), m, t0).first, 200);
    auto [status, r] = Translate(service, Json(ask, "10.0.0.1"), m, t0 + std::chrono::seconds(59));
    EXPECT_EQ(status, 429);
    EXPECT_EQ(r, (json{{"error", "Too many requests: the limit is 2 per minute"}}));
    EXPECT_EQ(Translate(service, Json(ask, "10.0.0.2"), m, t0).first, 200);
    EXPECT_EQ(Translate(service, Json(ask, "10.0.0.1"), m, t0 + std::chrono::seconds(61)).first, 200);
}

// Detect ranks both languages, likelier first, with confidences summing to 100; a body without "q"
// gets 400.
TEST(Service, LanguagesAndDetect) {
    Service service({});
    EXPECT_EQ(json::parse(service.Languages().body),
              json::parse(R"([{"code":"en","name":"English","targets":["tr"]},
                              {"code":"tr","name":"Turkish","targets":["en"]}])"));
    Reply r = service.Detect(Json({{"q", "Bu kitabı okumak istiyorum."}}), Clock::now());
    json d = json::parse(r.body);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["language"], "tr");
    EXPECT_EQ(d[1]["language"], "en");
    EXPECT_DOUBLE_EQ(d[0]["confidence"].get<double>() + d[1]["confidence"].get<double>(), 100);
    EXPECT_EQ(service.Detect(Json(json::object()), Clock::now()).status, 400);
}

TEST(Service, ErrorsAreJsonWithTheirStatus) {
    Service service({});
    Marker m;
    // A body cut off mid-object cannot parse and is answered with 400 and an "error" field.
    Incoming broken{"application/json", "{\"q\": ", {}, "127.0.0.1"};
    auto [status, r] = Translate(service, broken, m);
    EXPECT_EQ(status, 400);
    EXPECT_TRUE(r.contains("error"));
    // A message quoting the client's bytes is still valid JSON.
    EXPECT_EQ(json::parse(ErrorJson({400, "\"x\\y\" is not supported"}).body)["error"], "\"x\\y\" is not supported");
}

}  // namespace
}  // namespace zelmor::service
