/*
 * Turns requests into JSON replies for the language list, translation, detection and the admin
 * check. Translate and detect both pass through Admit, which reads the parameters, checks the API
 * key and charges the rate limiter before any endpoint-specific parsing; any failure becomes an
 * error Reply through ErrorJson. Translation takes two calls: Accept validates on the caller's
 * thread and yields a TranslateRequest, then the static Run translates it with a TextTranslator
 * and touches no Service state.
 */
#include "core/service/service.h"

#include "core/service/html_text.h"
#include "core/service/language_detect.h"

namespace zelmor::service {
namespace {

using nlohmann::json;

// Compact output; with ensure_ascii off, non-ASCII text stays UTF-8, and the replace handler
// substitutes invalid UTF-8 sequences instead of throwing.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

json GuessJson(const LanguageGuess& g) { return {{"confidence", g.confidence}, {"language", g.code}}; }

}  // namespace

Reply ErrorJson(const ErrorReply& e) { return {e.status, Dump(json{{"error", e.message}})}; }

Reply Service::Languages() const {
    json langs = json::array({{{"code", "en"}, {"name", "English"}, {"targets", {"tr"}}},
                              {{"code", "tr"}, {"name", "Turkish"}, {"targets", {"en"}}}});
    return {200, Dump(langs)};
}

std::variant<json, Reply> Service::Admit(const Incoming& in, Clock::time_point now) {
    auto params = ReadParams(in.content_type, in.body, in.query);
    if (auto* e = std::get_if<ErrorReply>(&params)) return ErrorJson(*e);
    json& p = std::get<json>(params);
    const std::string key = ApiKeyOf(p);
    // With keys required, an empty or unknown key is refused here, before the rate limiter is
    // charged.
    if (config_.keys.Required() && !config_.keys.Valid(key)) return ErrorJson({403, "Invalid API key"});
    // A key is its own client, however many addresses share it.
    const std::string client = key.empty() || !config_.keys.Valid(key) ? in.client : "key:" + key;
    // One request is charged as soon as the key passes, so a translate or detect request rejected
    // by the later parsing still counts against the client's minute.
    if (!limiter_.Allow(client, now))
        return ErrorJson({429, "Too many requests: the limit is " + std::to_string(limiter_.PerMinute()) +
                                   " per minute"});
    return std::move(p);
}

std::variant<TranslateRequest, Reply> Service::Accept(const Incoming& in, Clock::time_point now) {
    auto params = Admit(in, now);
    if (auto* r = std::get_if<Reply>(&params)) return *r;
    auto request = ReadTranslateRequest(std::get<json>(params), config_.limits);
    if (auto* e = std::get_if<ErrorReply>(&request)) return ErrorJson(*e);
    return std::get<TranslateRequest>(std::move(request));
}

Reply Service::Run(const TranslateRequest& request, TextTranslator& translator) {
    json translated = json::array();
    json detected = json::array();
    for (const std::string& text : request.texts) {
        std::string from = request.source;
        if (from == "auto") {
            // The markup says nothing about the language: only its text runs count.
            std::string plain;
            if (request.html) {
                for (const HtmlRun& run : SplitHtml(text))
                    if (run.is_text) plain += DecodeHtmlText(run.raw) + " ";
            }
            // In HTML mode only the decoded text runs, each followed by a blank, are handed to the
            // detector.
            LanguageGuess guess = DetectLanguage(request.html ? plain : text);
            from = guess.code;
            detected.push_back(GuessJson(guess));
        }
        // TranslateHtml calls this once per text run, plain mode once for the whole text; text
        // already in the target language comes back unchanged without calling the translator,
        // which keeps its rule that the two languages differ.
        auto one = [&](std::string_view t) -> std::string {
            if (from == request.target) return std::string(t);
            return translator.Translate(from, request.target, t);
        };
        translated.push_back(request.html ? TranslateHtml(text, one) : one(text));
    }
    json answer;
    // detected is filled only when the source is "auto", so detectedLanguage is added only then;
    // the single-text form answers with the first element instead of the arrays.
    if (request.batch) {
        answer["translatedText"] = translated;
        if (request.source == "auto") answer["detectedLanguage"] = detected;
    } else {
        answer["translatedText"] = translated.front();
        if (request.source == "auto") answer["detectedLanguage"] = detected.front();
    }
    return {200, Dump(answer)};
}

Reply Service::Detect(const Incoming& in, Clock::time_point now) {
    auto params = Admit(in, now);
    if (auto* r = std::get_if<Reply>(&params)) return *r;
    auto text = ReadDetectRequest(std::get<json>(params), config_.limits);
    if (auto* e = std::get_if<ErrorReply>(&text)) return ErrorJson(*e);
    LanguageScores s = ScoreLanguages(std::get<std::string>(text));
    // The two best scores, best first.
    return {200, Dump(json::array({GuessJson(s.first), GuessJson(s.second)}))};
}

std::optional<Reply> Service::CheckAdmin(const Incoming& in) const {
    auto params = ReadParams(in.content_type, in.body, in.query);
    if (auto* e = std::get_if<ErrorReply>(&params)) return ErrorJson(*e);
    // The admin check reads the key but never charges the rate limiter.
    if (!config_.keys.Admin(ApiKeyOf(std::get<json>(params)))) return ErrorJson({403, "Invalid API key"});
    return std::nullopt;
}

}  // namespace zelmor::service
