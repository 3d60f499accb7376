// The LibreTranslate HTTP API without the sockets: what each endpoint
// answers to a request's content type, body, query and client address.
//
// The HTTP layer (cli/cmd_serve.cpp) hands requests in and writes the
// replies out. A translate request is answered in two steps so that the
// engines can live on their own threads: Accept() checks the request on the
// connection's thread, Run() translates it on an engine thread.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <variant>

#include "core/service/access.h"
#include "core/service/request.h"

namespace zelmor::service {

/// A JSON reply: {"translatedText": ...}, [{"code": "en", ...}] or
/// {"error": ...}.
struct Reply {
    int status = 200;
    std::string body;
};

Reply ErrorJson(const ErrorReply& e);

/// Plain text from one language to the other, UTF-8 in and out. One object
/// per engine thread: the engines behind it keep state while translating.
class TextTranslator {
public:
    virtual ~TextTranslator() = default;
    /// `from` and `to` are "en" or "tr" and differ.
    virtual std::string Translate(std::string_view from, std::string_view to, std::string_view utf8) = 0;
};

struct Incoming {
    std::string content_type;
    std::string body;
    QueryParams query;
    std::string client;  // the peer's address, for the rate limit
};

struct ServiceConfig {
    Limits limits;
    ApiKeys keys;
    unsigned requests_per_minute = 0;  // per client; 0: no limit
};

class Service {
public:
    using Clock = std::chrono::steady_clock;
    explicit Service(ServiceConfig config)
        : config_(std::move(config)), limiter_(config_.requests_per_minute) {}

    /// GET /languages
    Reply Languages() const;
    /// POST /translate, first step: the request to translate, or the error.
    std::variant<TranslateRequest, Reply> Accept(const Incoming& in, Clock::time_point now);
    /// POST /translate, second step, on an engine thread.
    static Reply Run(const TranslateRequest& request, TextTranslator& translator);
    /// POST /detect
    Reply Detect(const Incoming& in, Clock::time_point now);
    /// POST /reload: nothing when the request carries an admin key,
    /// otherwise the 403 to answer.
    std::optional<Reply> CheckAdmin(const Incoming& in) const;

    const ServiceConfig& Config() const { return config_; }

private:
    // Reads the parameters, checks the key and the rate limit.
    std::variant<nlohmann::json, Reply> Admit(const Incoming& in, Clock::time_point now);

    ServiceConfig config_;
    RateLimiter limiter_;
};

}  // namespace zelmor::service
