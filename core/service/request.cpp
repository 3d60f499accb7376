/*
 * Turns an HTTP request's query pairs and body into one JSON object of parameters, and reads
 * translate and detect requests from that object. ReadParams checks that the body is UTF-8. It
 * chooses JSON or form decoding from the content type, or, when there is none, from whether the
 * body starts with '{'. Body parameters then replace query parameters of the same name.
 * ReadTranslateRequest and ReadDetectRequest check q against the limits, and the languages and
 * format, and answer the first problem found as a 400 ErrorReply.
 */
#include "core/service/request.h"

#include "core/text/cp1254.h"

namespace zelmor::service {
namespace {

using nlohmann::json;

// -1 marks a byte that is not a hex digit, which lets UrlDecode leave a broken escape as written.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds ASCII only, which is enough for content types compared against lower-case names.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

ErrorReply Invalid(const std::string& what) { return {400, "Invalid request: " + what}; }

bool IsLanguage(std::string_view code) { return code == "en" || code == "tr"; }

}  // namespace

std::string UrlDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // '+' becomes a space; an escaped "%2B" yields a literal plus, because decoded bytes are
        // not read again.
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

json ParseFormBody(std::string_view body) {
    json params = json::object();
    std::size_t start = 0;
    // The condition allows start == size, so an empty body or a trailing '&' ends cleanly; empty
    // pairs such as the one in "a=1&&b=2" are skipped.
    while (start <= body.size()) {
        std::size_t amp = body.find('&', start);
        if (amp == std::string_view::npos) amp = body.size();
        std::string_view pair = body.substr(start, amp - start);
        if (!pair.empty()) {
            std::size_t eq = pair.find('=');
            std::string name = UrlDecode(pair.substr(0, eq));
            // A name without '=' gets an empty string: "q" alone gives {"q": ""}.
            std::string value = eq == std::string_view::npos ? std::string() : UrlDecode(pair.substr(eq + 1));
            // The second value for a name turns the stored string into an array, and later values
            // are appended: "q=a&q=b&q=c" gives ["a","b","c"].
            if (!params.contains(name)) {
                params[name] = value;
            } else {
                json& old = params[name];
                if (!old.is_array()) old = json::array({old});
                old.push_back(value);
            }
        }
        start = amp + 1;
    }
    return params;
}

std::variant<json, ErrorReply> ReadParams(std::string_view content_type, std::string_view body,
                                          const QueryParams& query) {
    json params = json::object();
    // Query parameters go in first, so a body parameter of the same name replaces them at the end.
    for (const auto& [name, value] : query) params[name] = value;

    std::size_t bad = 0;
    if (!text::IsValidUtf8(body, &bad))
        return Invalid("the body is not valid UTF-8 (byte " + std::to_string(bad + 1) + ")");
    // Anything after ';', such as a charset, is dropped: "Application/JSON; charset=utf-8" reads
    // as application/json.
    const std::string type = Lower(content_type.substr(0, content_type.find(';')));
    bool as_json = type == "application/json";
    // Without a content type, a body whose first non-blank byte is '{' is read as JSON; anything
    // else, including an empty body, is read as a form.
    if (type.empty()) {
        std::size_t first = body.find_first_not_of(" \t\r\n");
        as_json = first != std::string_view::npos && body[first] == '{';
    } else if (!as_json && type != "application/x-www-form-urlencoded") {
        return Invalid("content type " + type + " is not supported; send JSON or a form");
    }
    json body_params;
    if (as_json) {
        try {
            body_params = json::parse(body);
        } catch (const json::parse_error& e) {
            return Invalid("the body is not valid JSON (byte " + std::to_string(e.byte) + ")");
        }
        if (!body_params.is_object()) return Invalid("the body must be a JSON object");
    } else {
        body_params = ParseFormBody(body);
        // The decoded escapes may spell bytes that are not UTF-8 ("%FF").
        for (const auto& [name, value] : body_params.items()) {
            // Values that are not strings pass; only strings and the strings inside repeated-name
            // arrays are checked.
            auto check = [&](const json& v) { return !v.is_string() || text::IsValidUtf8(v.get_ref<const std::string&>()); };
            bool ok = check(value);
            if (value.is_array())
                for (const auto& v : value) ok = ok && check(v);
            if (!ok || !text::IsValidUtf8(name)) return Invalid("the form's values are not valid UTF-8");
        }
    }
    // A name that appears only in the query survives the merge.
    for (auto& [name, value] : body_params.items()) params[name] = std::move(value);
    return params;
}

std::string ApiKeyOf(const json& params) {
    // api_key is taken first when both are present; a value that is not a string, or is empty,
    // counts as absent.
    for (const char* name : {"api_key", "apiKey"}) {
        auto it = params.find(name);
        if (it != params.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
            return it->get<std::string>();
    }
    return {};
}

std::size_t CountCharacters(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

namespace {

// A string parameter, or an error for a missing or mistyped one.
std::variant<std::string, ErrorReply> StringParam(const json& params, const char* name) {
    auto it = params.find(name);
    // Null and the empty string count as missing before the type is checked, so "" is reported as
    // missing rather than mistyped.
    if (it == params.end() || it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty()))
        return Invalid(std::string("missing ") + name + " parameter");
    if (!it->is_string()) return Invalid(std::string(name) + " must be a string");
    return it->get<std::string>();
}

// q as one text or a batch of texts, within the limits.
std::optional<ErrorReply> ReadTexts(const json& params, const Limits& limits, std::vector<std::string>& texts,
                                    bool& batch, bool allow_batch) {
    auto it = params.find("q");
    if (it == params.end() || it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty()) ||
        (it->is_array() && it->empty()))
        return Invalid("missing q parameter");
    batch = it->is_array();
    // Detect passes allow_batch as false, so an array there is answered as a type error.
    if (batch && !allow_batch) return Invalid("q must be a string");
    if (batch) {
        // The batch size is checked before the types of the texts, and the character limit is
        // checked on all texts together once they are read.
        if (it->size() > limits.batch_limit)
            return Invalid("request (" + std::to_string(it->size()) + ") exceeds batch limit (" +
                           std::to_string(limits.batch_limit) + ")");
        for (const json& t : *it) {
            if (!t.is_string()) return Invalid("q must be a string or an array of strings");
            texts.push_back(t.get<std::string>());
        }
    } else {
        if (!it->is_string()) return Invalid("q must be a string or an array of strings");
        texts.push_back(it->get<std::string>());
    }
    std::size_t chars = 0;
    for (const auto& t : texts) chars += CountCharacters(t);
    // With the default limit, two texts of 12000 characters each are refused as "request (24000)
    // exceeds text limit (20000)".
    if (chars > limits.char_limit)
        return Invalid("request (" + std::to_string(chars) + ") exceeds text limit (" +
                       std::to_string(limits.char_limit) + ")");
    return std::nullopt;
}

}  // namespace

std::variant<TranslateRequest, ErrorReply> ReadTranslateRequest(const json& params, const Limits& limits) {
    TranslateRequest r;
    // q is checked before source and target, so a request that lacks all three reports q.
    if (auto e = ReadTexts(params, limits, r.texts, r.batch, true)) return *e;
    auto source = StringParam(params, "source");
    if (auto* e = std::get_if<ErrorReply>(&source)) return *e;
    auto target = StringParam(params, "target");
    if (auto* e = std::get_if<ErrorReply>(&target)) return *e;
    r.source = std::get<std::string>(source);
    r.target = std::get<std::string>(target);
    // "auto" is allowed only as the source; a target of "auto" is answered as not supported.
    if (!IsLanguage(r.source) && r.source != "auto") return ErrorReply{400, r.source + " is not supported"};
    if (!IsLanguage(r.target)) return ErrorReply{400, r.target + " is not supported"};
    std::string format = "text";
    // A missing, null or empty format means text.
    if (auto it = params.find("format"); it != params.end() && !it->is_null()) {
        if (!it->is_string()) return Invalid("format must be a string");
        if (!it->get_ref<const std::string&>().empty()) format = it->get<std::string>();
    }
    if (format != "text" && format != "html") return ErrorReply{400, format + " format is not supported"};
    r.html = format == "html";
    return r;
}

std::variant<std::string, ErrorReply> ReadDetectRequest(const json& params, const Limits& limits) {
    std::vector<std::string> texts;
    bool batch = false;
    if (auto e = ReadTexts(params, limits, texts, batch, false)) return *e;
    // ReadTexts has pushed exactly one text here, because arrays were refused.
    return texts.front();
}

}  // namespace zelmor::service
