/*
 * Turns the text of the API key file into a map from key to admin flag, and counts each client's
 * requests in fixed one-minute windows under a mutex.
 */
#include "core/service/access.h"

#include <stdexcept>
#include <vector>

#include "core/text/split.h"

namespace zelmor::service {

// line_no counts every line, skipped ones included, so an error names the line in the file. A
// repeated key is admin if any of its lines says so; "k admin extra" gives the role "admin extra"
// and throws.
ApiKeys ApiKeys::Parse(std::string_view file_text) {
    ApiKeys keys;
    std::size_t line_no = 0;
    for (std::string_view line : text::SplitViews(file_text, '\n')) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = text::Trim(line);
        if (line.empty() || line.front() == '#') continue;
        std::string_view key = line, role;
        if (auto blank = line.find_first_of(" \t"); blank != std::string_view::npos) {
            key = line.substr(0, blank);
            role = text::Trim(line.substr(blank));
        }
        if (!role.empty() && role != "admin")
            throw std::runtime_error("line " + std::to_string(line_no) + ": expected KEY or KEY admin");
        keys.keys_[std::string(key)] = keys.keys_[std::string(key)] || role == "admin";
    }
    return keys;
}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now) {
    // A limit of 0 allows everything without taking the lock.
    if (per_minute_ == 0) return true;
    std::lock_guard lock(mutex_);
    // Pruning runs only when the table holds more than max_clients_, and it drops only windows
    // older than a minute.
    if (windows_.size() > max_clients_) {
        for (auto it = windows_.begin(); it != windows_.end();)
            it = now - it->second.start >= std::chrono::minutes(1) ? windows_.erase(it) : std::next(it);
    }
    Window& w = windows_[client];
    // With per_minute 2, requests at 0 s and 10 s pass, 20 s is refused (refusals do not count),
    // and 61 s opens a new window.
    if (w.count == 0 || now - w.start >= std::chrono::minutes(1)) {
        w.start = now;
        w.count = 0;
    }
    if (w.count >= per_minute_) return false;
    ++w.count;
    return true;
}

std::size_t RateLimiter::Clients() const {
    std::lock_guard lock(mutex_);
    return windows_.size();
}

}  // namespace zelmor::service
