// Who may use the translation service, and how often.
//
// API keys come from a file the operator writes, one key a line; a line
// "KEY admin" makes an admin key, which may also reload the dictionaries.
// Blank lines and lines starting with '#' are skipped:
//
//     # team keys
//     k3y-for-the-editor
//     s3cret-of-the-operator admin
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelmor::service {

class ApiKeys {
public:
    /// Reads the file's text; throws std::runtime_error naming the line of a
    /// line with more than a key and "admin".
    static ApiKeys Parse(std::string_view file_text);

    /// Without any key, every request is welcome.
    bool Required() const { return !keys_.empty(); }
    bool Valid(std::string_view key) const { return keys_.count(std::string(key)) != 0; }
    bool Admin(std::string_view key) const {
        auto it = keys_.find(std::string(key));
        return it != keys_.end() && it->second;
    }
    std::size_t Count() const { return keys_.size(); }

private:
    std::map<std::string, bool> keys_;  // key -> admin
};

/// At most `per_minute` requests a client in each minute (a fixed window
/// that starts with the client's first request). 0 means no limit.
/// Thread-safe; the table forgets clients whose window has passed once it
/// holds more than `max_clients`, so many one-off clients cannot grow it
/// without bound.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    explicit RateLimiter(unsigned per_minute, std::size_t max_clients = 10000)
        : per_minute_(per_minute), max_clients_(max_clients) {}

    bool Allow(const std::string& client, Clock::time_point now);
    unsigned PerMinute() const { return per_minute_; }
    std::size_t Clients() const;

private:
    struct Window {
        Clock::time_point start;
        unsigned count = 0;
    };
    unsigned per_minute_;
    std::size_t max_clients_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace zelmor::service
