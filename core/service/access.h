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
#include <iterator>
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

/// Read deadlines of the open connections, so that a client sending its
/// request one byte a second is dropped. A connection is named by its peer
/// ("127.0.0.1:50312"). It is reading a request from the moment it is seen
/// (or has been answered) until its headers are in, then reading its body
/// until the handler has it, then being served with no deadline.
/// Thread-safe.
class ConnectionDeadlines {
public:
    using Clock = std::chrono::steady_clock;
    ConnectionDeadlines(Clock::duration headers, Clock::duration body) : headers_(headers), body_(body) {}

    /// A connection found open; starts its header deadline if it is new.
    void Seen(const std::string& peer, Clock::time_point now);
    void HeadersRead(const std::string& peer, Clock::time_point now);
    void BodyRead(const std::string& peer);
    /// The answer is written; the next request's headers are due.
    void Answered(const std::string& peer, Clock::time_point now);
    /// Forgets the connections not in `open` (they were closed).
    template <typename Set>
    void KeepOnly(const Set& open) {
        std::lock_guard lock(mutex_);
        for (auto it = state_.begin(); it != state_.end();)
            it = open.count(it->first) ? std::next(it) : state_.erase(it);
    }
    /// The connections past their deadline.
    std::vector<std::string> Overdue(Clock::time_point now) const;
    std::size_t Size() const;

private:
    enum class Phase { Headers, Body, Serving };
    struct State {
        Phase phase = Phase::Headers;
        Clock::time_point since;
    };
    Clock::duration headers_, body_;
    mutable std::mutex mutex_;
    std::map<std::string, State> state_;
};

}  // namespace zelmor::service
