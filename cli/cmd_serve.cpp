// serve: the translation service, speaking the LibreTranslate HTTP API
// (POST /translate, GET /languages, POST /detect) so that existing clients
// translate English<->Turkish offline.
//
// What a request means and answers lives in core/service; this file puts it
// on HTTP with cpp-httplib:
//   - connections are served by a bounded pool of connection threads; when
//     its queue is full the listener stops accepting until there is room;
//   - every request must arrive whole (headers and body) within --timeout
//     seconds of its first byte being awaited, so a client sending one byte
//     a second is dropped; a body over --max-body is answered 413 unread,
//     and a request of more than --max-body + 64 KiB in all (endless
//     headers) is cut off;
//   - --threads sets of engines over the shared, never-changing dictionary
//     store; a connection thread borrows one set to translate, so no set is
//     ever used by two threads at once;
//   - SIGHUP or POST /reload (admin key) loads the dictionary files again
//     and swaps the store; requests in flight finish on the old one;
//   - the only files read are those of --data and --api-keys: no request
//     path reaches the file system.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "cli/command.h"
#include "core/service/engine_translator.h"
#include "core/service/service.h"

namespace zelmor::cli {
namespace {

using service::Reply;
using Clock = std::chrono::steady_clock;

struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 5000;
    unsigned threads = 0;  // 0: one per core
    std::string api_keys;
    std::string data;
    unsigned req_limit = 0;
    std::size_t char_limit = 20000;
    std::size_t batch_limit = 1000;
    std::size_t max_body = 1 << 20;
    int timeout = 10;
    std::size_t queue = 128;
};

std::size_t Number(std::vector<std::string>& args, const std::string& name, std::size_t fallback) {
    std::string v = TakeOption(args, name);
    if (v.empty()) return fallback;
    std::size_t used = 0;
    unsigned long long n = 0;
    try {
        n = std::stoull(v, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != v.size() || v.front() == '-') throw std::runtime_error(name + " needs a number, not '" + v + "'");
    return static_cast<std::size_t>(n);
}

// ---------------------------------------------------------------------------
// Engines

/// --threads sets of engines over the shared store. A connection thread
/// that has read a translate request borrows a set, translates on its own
/// thread and puts the set back; so at most --threads translations run at
/// once and no set is ever used by two threads at a time. (Handing each
/// request to a separate engine thread and back cost two thread switches,
/// more than translating a short sentence.) At most --queue requests wait
/// for a set; more are answered 503.
class EngineShelf {
public:
    EngineShelf(unsigned sets, std::size_t queue_limit, service::StoreSlot& slot)
        : slot_(slot), queue_limit_(queue_limit) {
        for (unsigned i = 0; i < sets; ++i) free_.push_back(std::make_unique<service::EngineTranslator>(slot.Get()));
    }

    /// Runs `job` with a free set; nothing when too many are waiting.
    template <typename Job>
    std::optional<Reply> Run(Job&& job) {
        std::unique_ptr<service::EngineTranslator> set;
        {
            std::unique_lock lock(mutex_);
            if (free_.empty() && waiting_ >= queue_limit_) return std::nullopt;
            ++waiting_;
            returned_.wait(lock, [&] { return !free_.empty(); });
            --waiting_;
            set = std::move(free_.back());
            free_.pop_back();
        }
        Refresh(set);
        std::optional<Reply> reply;
        try {
            reply = job(*set);
        } catch (const std::exception& e) {
            std::cerr << "zelmor-cli serve: " << e.what() << "\n";
            reply = service::ErrorJson({500, "Internal error"});
        }
        PutBack(std::move(set));
        return reply;
    }

    /// A new store was published: the idle sets move to it now, the busy
    /// ones when they are next borrowed, so no idle set keeps the old store.
    void StoreChanged() {
        std::vector<std::unique_ptr<service::EngineTranslator>> idle;
        {
            std::lock_guard lock(mutex_);
            idle.swap(free_);
        }
        for (auto& set : idle) {
            Refresh(set);
            PutBack(std::move(set));
        }
    }

private:
    void Refresh(std::unique_ptr<service::EngineTranslator>& set) {
        service::StorePtr current = slot_.Get();
        if (set->Store() == current) return;
        set.reset();  // the old engines go before the new ones come
        set = std::make_unique<service::EngineTranslator>(std::move(current));
    }
    void PutBack(std::unique_ptr<service::EngineTranslator> set) {
        {
            std::lock_guard lock(mutex_);
            free_.push_back(std::move(set));
        }
        returned_.notify_one();
    }

    service::StoreSlot& slot_;
    std::size_t queue_limit_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<service::EngineTranslator>> free_;
    std::size_t waiting_ = 0;
};

// ---------------------------------------------------------------------------
// Connections

/// Connection threads with a bounded queue of accepted connections. The
/// listener blocks in enqueue() while the queue is full, so the kernel's
/// backlog, not this process's memory, holds the excess.
class ConnectionPool : public httplib::TaskQueue {
public:
    ConnectionPool(std::size_t threads, std::size_t limit) : limit_(limit) {
        for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
    }

    void enqueue(std::function<void()> fn) override {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return jobs_.size() < limit_ || stop_; });
        jobs_.push_back(std::move(fn));
        lock.unlock();
        work_.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        work_.notify_all();
        room_.notify_all();
        for (auto& t : threads_) t.join();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            work_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to serve
            auto fn = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            room_.notify_one();
            fn();
            lock.lock();
        }
    }

    std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable work_, room_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

std::string AddressText(const sockaddr_storage& a, int& port) {
    char buf[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        auto* in = reinterpret_cast<const sockaddr_in*>(&a);
        inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf);
        port = ntohs(in->sin_port);
    } else if (a.ss_family == AF_INET6) {
        auto* in6 = reinterpret_cast<const sockaddr_in6*>(&a);
        inet_ntop(AF_INET6, &in6->sin6_addr, buf, sizeof buf);
        port = ntohs(in6->sin6_port);
    }
    return buf;
}

/// A connection's socket as httplib reads and writes it, with a deadline
/// for the whole of each request: each read waits only as long as is left
/// of it, so trickling bytes cannot keep a connection thread forever.
/// Reads are buffered, as httplib reads header lines a byte at a time;
/// writes are gathered until the next read or Flush(), so an answer's
/// headers and body leave in one packet.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int fd, std::chrono::milliseconds write_timeout) : fd_(fd), write_timeout_(write_timeout) {}

    void SetDeadline(Clock::time_point deadline) { deadline_ = deadline; }
    /// Bytes the next request may take in all, headers included: httplib
    /// limits the length of a header line but not their number.
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    bool Buffered() const { return pos_ < end_; }
    bool TimedOut() const { return timed_out_; }
    bool OverBudget() const { return over_budget_; }

    /// Sends what was written; false when the client is gone or stalls
    /// longer than the write time-out.
    bool Flush() {
        std::size_t sent = 0;
        while (sent < out_.size()) {
            ssize_t n = ::send(fd_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                if (errno != EINTR && !Wait(POLLOUT, write_timeout_)) break;
            } else {
                break;
            }
        }
        bool ok = sent == out_.size();
        out_.clear();
        return ok;
    }

    bool is_readable() const override { return Buffered() || Wait(POLLIN, Left()); }
    bool is_writable() const override { return true; }  // writes are gathered

    ssize_t read(char* ptr, std::size_t size) override {
        if (!Buffered()) {
            if (!out_.empty() && !Flush()) return -1;  // e.g. "100 Continue" before the body
            ssize_t n = ::recv(fd_, buffer_, sizeof buffer_, MSG_DONTWAIT);
            while (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                if (errno != EINTR && !Wait(POLLIN, Left())) {
                    timed_out_ = Clock::now() >= deadline_;
                    return -1;
                }
                n = ::recv(fd_, buffer_, sizeof buffer_, MSG_DONTWAIT);
            }
            if (n <= 0) return n;
            pos_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        std::size_t n = std::min({size, end_ - pos_, budget_});
        if (n == 0) {  // over the budget: the connection is dropped
            over_budget_ = true;
            return -1;
        }
        std::memcpy(ptr, buffer_ + pos_, n);
        pos_ += n;
        budget_ -= n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, std::size_t size) override {
        out_.append(ptr, size);
        if (out_.size() >= kFlushAt && !Flush()) return -1;
        return static_cast<ssize_t>(size);
    }

    // Asked for on every request; the answer never changes on a connection.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        if (remote_port_ < 0) {
            sockaddr_storage a{};
            socklen_t len = sizeof a;
            if (getpeername(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0) remote_ip_ = AddressText(a, remote_port_);
        }
        ip = remote_ip_;
        port = remote_port_;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        if (local_port_ < 0) {
            sockaddr_storage a{};
            socklen_t len = sizeof a;
            if (getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0) local_ip_ = AddressText(a, local_port_);
        }
        ip = local_ip_;
        port = local_port_;
    }
    socket_t socket() const override { return fd_; }

private:
    static constexpr std::size_t kFlushAt = 64 * 1024;

    std::chrono::milliseconds Left() const {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        return std::max(left, std::chrono::milliseconds(0));
    }
    bool Wait(short events, std::chrono::milliseconds timeout) const {
        pollfd p{fd_, events, 0};
        int r;
        do r = ::poll(&p, 1, static_cast<int>(timeout.count()));
        while (r < 0 && errno == EINTR);
        return r > 0;
    }

    int fd_;
    std::chrono::milliseconds write_timeout_;
    Clock::time_point deadline_ = Clock::now();
    char buffer_[4096];
    std::size_t pos_ = 0, end_ = 0;
    std::size_t budget_ = 0;
    bool over_budget_ = false;
    std::string out_;
    bool timed_out_ = false;
    mutable std::string remote_ip_, local_ip_;
    mutable int remote_port_ = -1, local_port_ = -1;
};

/// Closes a connection without losing the last answer: a client still
/// sending a body we refused (413 on a 10 MB upload) would get a reset
/// instead of the answer if unread bytes were left when the socket closes.
/// So the sending side is shut first and what still comes in is read and
/// dropped, for at most a second and 64 MB.
void LingeringClose(int sock) {
    ::shutdown(sock, SHUT_WR);
    const auto until = Clock::now() + std::chrono::seconds(1);
    std::size_t drained = 0;
    char sink[16384];
    while (drained < (64u << 20)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd p{sock, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
        ssize_t n = ::recv(sock, sink, sizeof sink, 0);
        if (n <= 0) break;
        drained += static_cast<std::size_t>(n);
    }
    ::close(sock);
}

/// httplib's server with our own connection loop: keep-alive as httplib
/// does it, but over a DeadlineStream.
class HardenedServer : public httplib::Server {
public:
    HardenedServer(std::chrono::seconds request_timeout, std::chrono::seconds keep_alive, std::size_t max_request)
        : request_timeout_(request_timeout), keep_alive_(keep_alive), max_request_(max_request) {}

    std::atomic<std::uint64_t> dropped{0};  // connections closed at their deadline or byte budget

    /// httplib listens with a backlog of 5: sixteen clients reconnecting at
    /// once overflow it and wait a second for their SYN to be sent again.
    /// Listening again on the bound socket only widens the backlog.
    void WidenBacklog(int backlog) { ::listen(svr_sock_, backlog); }
    static constexpr int kMaxRequestsPerConnection = 1000;

private:
    bool process_and_close_socket(socket_t sock) override {
        // An answer leaves in one write, but the parts of a large one or a
        // "100 Continue" before it would otherwise wait for the client's
        // delayed ACK (40 ms).
        int one = 1;
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        DeadlineStream stream(sock, std::chrono::milliseconds(5000));
        bool ok = true, drop = false;
        for (int served = 0; served < kMaxRequestsPerConnection && svr_sock_ != INVALID_SOCKET; ++served) {
            // The first request may take the full timeout to arrive; a
            // later one first has the keep-alive time to start.
            if (served > 0 && !stream.Buffered()) {
                stream.SetDeadline(Clock::now() + keep_alive_);
                if (!stream.is_readable()) break;
            }
            stream.SetDeadline(Clock::now() + request_timeout_);
            stream.SetBudget(max_request_);
            bool closed = false;
            ok = process_request(stream, served + 1 == kMaxRequestsPerConnection, closed, nullptr);
            ok = stream.Flush() && ok;
            if (stream.TimedOut() || stream.OverBudget()) {
                drop = true;
                break;
            }
            if (!ok || closed) break;
        }
        if (drop) {
            // A client that trickles or floods gets no lingering.
            ++dropped;
            ::close(sock);
        } else {
            LingeringClose(sock);
        }
        return ok;
    }

    std::chrono::seconds request_timeout_, keep_alive_;
    std::size_t max_request_;
};

// ---------------------------------------------------------------------------
// The command

void SetJson(httplib::Response& res, const Reply& r) {
    res.status = r.status;
    res.set_content(r.body, "application/json");
}

service::Incoming IncomingOf(const httplib::Request& req, std::string body) {
    service::Incoming in;
    in.content_type = req.get_header_value("Content-Type");
    in.body = std::move(body);
    for (const auto& [name, value] : req.params) in.query.emplace_back(name, value);
    in.client = req.remote_addr;
    return in;
}

// Reads a POST body within the size limit; false (and the 413 set) when it
// is over.
bool ReadBody(const httplib::Request& req, const httplib::ContentReader& reader, std::size_t limit,
              std::string& body, httplib::Response& res) {
    // A POST without Content-Length or chunks has no body ("curl -X POST").
    if (!req.has_header("Content-Length") && req.get_header_value("Transfer-Encoding").find("chunked") == std::string::npos)
        return true;
    bool too_big = false;
    bool complete = reader([&](const char* data, std::size_t len) {
        if (body.size() + len > limit) {
            too_big = true;
            return false;
        }
        body.append(data, len);
        return true;
    });
    if (too_big) {
        SetJson(res, service::ErrorJson({413, "Request body too large: the limit is " + std::to_string(limit) +
                                                  " bytes"}));
        res.set_header("Connection", "close");
    } else if (!complete) {
        SetJson(res, service::ErrorJson({400, "Invalid request: the body was not received whole"}));
        res.set_header("Connection", "close");
    }
    return too_big || !complete ? false : true;
}

int Serve(const std::vector<std::string>& in) {
    auto args = in;
    ServeOptions o;
    o.host = TakeOption(args, "--host", o.host);
    o.port = static_cast<int>(Number(args, "--port", static_cast<std::size_t>(o.port)));
    o.threads = static_cast<unsigned>(Number(args, "--threads", 0));
    o.api_keys = TakeOption(args, "--api-keys");
    o.data = TakeOption(args, "--data");
    o.req_limit = static_cast<unsigned>(Number(args, "--req-limit", 0));
    o.char_limit = Number(args, "--char-limit", o.char_limit);
    o.batch_limit = Number(args, "--batch-limit", o.batch_limit);
    o.max_body = Number(args, "--max-body", o.max_body);
    o.timeout = static_cast<int>(Number(args, "--timeout", static_cast<std::size_t>(o.timeout)));
    o.queue = Number(args, "--queue", o.queue);
    if (!args.empty()) throw std::runtime_error("unknown argument '" + args.front() + "'");
    if (o.port > 65535) throw std::runtime_error("--port must be below 65536");
    if (o.timeout < 1) throw std::runtime_error("--timeout must be at least 1 second");
    if (o.threads == 0) o.threads = std::max(1u, std::thread::hardware_concurrency());
    if (o.queue == 0) o.queue = 1;

    service::ServiceConfig config;
    config.limits = {o.char_limit, o.batch_limit};
    config.requests_per_minute = o.req_limit;
    if (!o.api_keys.empty()) {
        std::ifstream file(o.api_keys, std::ios::binary);
        if (!file) throw std::runtime_error("cannot read " + o.api_keys);
        std::stringstream text;
        text << file.rdbuf();
        config.keys = service::ApiKeys::Parse(text.str());
    }
    const std::filesystem::path data_dir = o.data.empty() ? ProgramDir() : std::filesystem::path(o.data);

    auto load = [&]() -> service::StorePtr {
        auto store = std::make_shared<store::DictionaryStore>();
        if (!LoadStore(*store, data_dir)) return nullptr;
        return store;
    };
    service::StorePtr first = load();
    if (!first) return 1;

    // Signals are taken by one thread with sigwait; every other thread
    // inherits the blocked mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGHUP);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    service::StoreSlot slot(first);
    first.reset();
    EngineShelf engines(o.threads, o.queue, slot);
    service::Service api(std::move(config));
    const bool keys_required = api.Config().keys.Required();

    std::mutex reload_mutex;
    auto reload = [&]() -> Reply {
        std::lock_guard lock(reload_mutex);
        auto start = Clock::now();
        service::StorePtr fresh = load();
        if (!fresh) return service::ErrorJson({500, "The dictionaries could not be read; the old ones stay"});
        slot.Set(std::move(fresh));
        engines.StoreChanged();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::cerr << "zelmor-cli serve: dictionaries reloaded in " << seconds << " s\n";
        return {200, nlohmann::json{{"reloaded", true}, {"seconds", seconds}}.dump()};
    };

    // A request may bring the body limit plus 64 KiB of request line and headers.
    HardenedServer server(std::chrono::seconds(o.timeout), std::chrono::seconds(std::min(o.timeout, 5)),
                          o.max_body + (64u << 10));
    server.set_keep_alive_max_count(HardenedServer::kMaxRequestsPerConnection);
    server.set_keep_alive_timeout(std::min(o.timeout, 5));
    const std::size_t connection_threads = std::max<std::size_t>(32, 8 * o.threads);
    server.new_task_queue = [&] { return new ConnectionPool(connection_threads, o.queue); };
    server.set_payload_max_length(o.max_body);
    server.set_default_headers({{"Access-Control-Allow-Origin", "*"}});

    server.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response& res) {
        // Refused before a byte of the body is read.
        if (req.has_header("Content-Length") && req.get_header_value<std::uint64_t>("Content-Length") > o.max_body) {
            SetJson(res, service::ErrorJson({413, "Request body too large: the limit is " +
                                                      std::to_string(o.max_body) + " bytes"}));
            res.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.Get("/languages", [&](const httplib::Request&, httplib::Response& res) { SetJson(res, api.Languages()); });

    server.Post("/translate", [&](const httplib::Request& req, httplib::Response& res,
                                  const httplib::ContentReader& reader) {
        std::string body;
        if (!ReadBody(req, reader, o.max_body, body, res)) return;
        auto accepted = api.Accept(IncomingOf(req, std::move(body)), Clock::now());
        if (auto* r = std::get_if<Reply>(&accepted)) return SetJson(res, *r);
        const auto& request = std::get<service::TranslateRequest>(accepted);
        auto reply = engines.Run([&](service::TextTranslator& t) { return service::Service::Run(request, t); });
        if (!reply) return SetJson(res, service::ErrorJson({503, "The server is busy; try again later"}));
        SetJson(res, *reply);
    });

    server.Post("/detect", [&](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
        std::string body;
        if (!ReadBody(req, reader, o.max_body, body, res)) return;
        SetJson(res, api.Detect(IncomingOf(req, std::move(body)), Clock::now()));
    });

    server.Post("/reload", [&](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
        std::string body;
        if (!ReadBody(req, reader, o.max_body, body, res)) return;
        if (auto refused = api.CheckAdmin(IncomingOf(req, std::move(body)))) return SetJson(res, *refused);
        SetJson(res, reload());
    });

    // Browsers ask before a cross-origin POST with a JSON body.
    server.Options(".*", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
        res.set_header("Access-Control-Allow-Headers", "Content-Type");
    });

    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        std::string message = res.status == 404   ? "Not found"
                              : res.status == 405 ? "Method not allowed"
                              : res.status == 413 ? "Request body too large"
                              : res.status == 414 ? "Request target too long"
                              : res.status < 500  ? "Invalid request"
                                                  : "Internal error";
        SetJson(res, service::ErrorJson({res.status, message}));
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "internal error";
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::cerr << "zelmor-cli serve: " << what << "\n";
        SetJson(res, service::ErrorJson({500, "Internal error"}));
    });

    int port = o.port;
    if (port == 0) {
        port = server.bind_to_any_port(o.host);
        if (port < 0) throw std::runtime_error("cannot listen on " + o.host);
    } else if (!server.bind_to_port(o.host, port)) {
        throw std::runtime_error("cannot listen on " + o.host + ":" + std::to_string(port));
    }
    server.WidenBacklog(static_cast<int>(std::min<std::size_t>(o.queue, 4096)));
    std::cerr << "zelmor-cli serve: listening on http://" << (o.host.find(':') != std::string::npos ? "[" + o.host + "]" : o.host)
              << ":" << port << " (" << o.threads << " engine threads" << (keys_required ? ", API keys required" : "")
              << ")" << std::endl;

    std::atomic<bool> done{false};
    std::thread signal_thread([&] {
        timespec tick{0, 200'000'000};
        while (!done) {
            int sig = sigtimedwait(&signals, nullptr, &tick);
            if (sig == SIGHUP) {
                reload();
            } else if (sig == SIGINT || sig == SIGTERM) {
                std::cerr << "zelmor-cli serve: stopping\n";
                server.stop();
                return;
            }
        }
    });
    bool ok = server.listen_after_bind();
    done = true;
    signal_thread.join();
    if (server.dropped) std::cerr << "zelmor-cli serve: " << server.dropped << " connection(s) dropped at their read deadline or byte budget\n";
    return ok ? 0 : 1;
}

}  // namespace

ZELMOR_CLI_COMMAND("serve",
                   "serve [--host 127.0.0.1] [--port 5000] [--threads N] [--api-keys FILE] [--data DIR] "
                   "[--req-limit N] [--char-limit N] [--batch-limit N] [--max-body BYTES] [--timeout SECONDS] "
                   "[--queue N]",
                   "translation service speaking the LibreTranslate HTTP API (POST /translate, GET /languages, "
                   "POST /detect); --port 0 picks a free port, SIGHUP reloads the dictionaries",
                   Serve);

}  // namespace zelmor::cli
