// The requests of the LibreTranslate HTTP API, read from their bodies.
//
// A body is JSON ({"q": "Hello", "source": "en", "target": "tr"}) or
// form-encoded (q=Hello&source=en&target=tr); either way it becomes one JSON
// object of parameters, on top of the URL's query parameters. Reading a
// request checks what LibreTranslate checks and answers the same errors:
// "Invalid request: missing q parameter", "xx is not supported", ...
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace zelmor::service {

/// An error answer: the HTTP status and the text of {"error": "..."}.
struct ErrorReply {
    int status = 400;
    std::string message;
    bool operator==(const ErrorReply&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ErrorReply& e) {
        return out << e.status << " " << e.message;
    }
};

using QueryParams = std::vector<std::pair<std::string, std::string>>;

/// "a%20b+c" -> "a b c". A broken escape ("%G1", "%4") stays as written.
std::string UrlDecode(std::string_view s);
/// "q=a&q=b&source=en" -> {"q": ["a", "b"], "source": "en"}: a repeated name
/// becomes an array.
nlohmann::json ParseFormBody(std::string_view body);

/// The parameters of a request: the query's, overwritten by the body's.
/// Errors: a body that is not UTF-8, not JSON, or JSON that is not an object.
std::variant<nlohmann::json, ErrorReply> ReadParams(std::string_view content_type, std::string_view body,
                                                    const QueryParams& query);

/// Limits of one translate request.
struct Limits {
    std::size_t char_limit = 20000;  // characters in all texts together
    std::size_t batch_limit = 1000;  // texts in one q array
};

struct TranslateRequest {
    std::vector<std::string> texts;  // UTF-8
    bool batch = false;              // q was an array: the answer is one too
    std::string source;              // "en", "tr" or "auto"
    std::string target;              // "en" or "tr"
    bool html = false;
};

/// The API key a request carries ("api_key", or "apiKey" as some clients
/// send it); empty when none.
std::string ApiKeyOf(const nlohmann::json& params);

/// Checks and reads a translate request's parameters.
std::variant<TranslateRequest, ErrorReply> ReadTranslateRequest(const nlohmann::json& params,
                                                                const Limits& limits);

/// The text of a detect request ("q", a string).
std::variant<std::string, ErrorReply> ReadDetectRequest(const nlohmann::json& params, const Limits& limits);

/// Characters (code points) of UTF-8 text.
std::size_t CountCharacters(std::string_view utf8);

}  // namespace zelmor::service
