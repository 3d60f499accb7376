// Load test client of "zelmor-cli serve" (bench/serve_load.py starts the
// server and runs this). Only ever talks to 127.0.0.1.
//
// --clients threads, each on its own keep-alive connection, send --requests
// translate requests in all, one sentence each (or --batch sentences of one
// direction as an array), taken in turn from the sentence files (a file
// named *en-tr* is English, *tr-en* Turkish). The
// run stops by itself after --max-seconds, finished or not.
//
// Half-way through (--reload-at, 0 for never), the server gets SIGHUP and
// reloads its dictionaries under the load. While the load runs, a second thread sends the bad inputs one by one
// (invalid JSON, wrong types, a 10 MB body, invalid UTF-8, 100,000 texts in
// one array) and opens slow clients that send a byte a second; each must get
// its error or be dropped while the load's requests keep succeeding.
//
// Prints one JSON object: errors, latency percentiles, requests per
// second, the server's CPU seconds and resident memory over the run.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// One request's worth of work: the text and the source and target language codes taken from its
// file's name.
struct Sentence {
    std::string text, source, target;
};

std::vector<Sentence> ReadSentences(const std::vector<std::string>& files) {
    std::vector<std::vector<Sentence>> per_file;
    for (const auto& f : files) {
        std::ifstream in(f);
        if (!in) throw std::runtime_error("cannot read " + f);
        // A file name containing "tr-en" means Turkish to English; any other file is treated as
        // English to Turkish.
        const bool tr = f.find("tr-en") != std::string::npos;
        std::vector<Sentence> list;
        for (std::string line; std::getline(in, line);) {
            // The text runs up to the first tab, or is the whole line when there is none; empty
            // texts are skipped.
            std::string text = line.substr(0, line.find('\t'));
            if (!text.empty()) list.push_back({text, tr ? "tr" : "en", tr ? "en" : "tr"});
        }
        per_file.push_back(std::move(list));
    }
    // Interleaved, so both directions run all the time.
    std::vector<Sentence> all;
    // Round-robin over the files: lists A1 A2 A3 and B1 give A1 B1 A2 A3. The loop stops at the
    // first index beyond every list.
    for (std::size_t i = 0;; ++i) {
        bool any = false;
        for (const auto& list : per_file)
            if (i < list.size()) {
                all.push_back(list[i]);
                any = true;
            }
        if (!any) break;
    }
    // Throwing here keeps a run from starting with nothing to send; the clients index the list
    // modulo its size.
    if (all.empty()) throw std::runtime_error("no sentences");
    return all;
}

// utime + stime of a process, in seconds.
double CpuSeconds(int pid) {
    // The command name in /proc/PID/stat is in parentheses and may itself hold spaces or ')', so
    // parsing starts after the last ')' plus its space. Counting from field 3, fields 14 and 15
    // are utime and stime in clock ticks, divided by ticks per second.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string f;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i)
        if (i == 14 || i == 15) ticks += std::stod(f);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Resident memory in kB from the VmRSS line; stol skips the padding after the colon. If the file
// cannot be read or has no such line, the result is -1.
long RssKb(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The vector is taken by value so nth_element can reorder this copy. Index = floor(p/100 × size),
// clamped to the last element: with 200 values p99 gives 198, and p100 gives 200, clamped to 199,
// the maximum. An empty list gives 0.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::size_t k = std::min(v.size() - 1, static_cast<std::size_t>(p / 100 * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// One bad request: what came back.
json BadRequest(int port, const std::string& name, const std::string& content_type, const std::string& body,
                int want) {
    // Each bad case opens its own connection with a 30 s read timeout, separate from the load's
    // connections.
    httplib::Client cli("127.0.0.1", port);
    cli.set_read_timeout(30, 0);
    cli.set_tcp_nodelay(true);
    auto t0 = Clock::now();
    auto res = cli.Post("/translate", body, content_type.c_str());
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    json r = {{"case", name}, {"want", want}, {"ms", std::round(ms)}};
    // No response at all (refused, reset or timed out) fails the case, recording httplib's error
    // name.
    if (!res) {
        r["status"] = "no answer (" + httplib::to_string(res.error()) + ")";
        r["ok"] = false;
        return r;
    }
    r["status"] = res->status;
    std::string error;
    // The message comes from the reply's JSON "error" string. Unparsable JSON, a missing field or
    // a non-string all turn into the placeholder.
    try {
        error = json::parse(res->body).at("error").get<std::string>();
    } catch (const std::exception&) {
        error = "(no JSON error)";
    }
    r["error"] = error.substr(0, 100);
    // A case passes only when the status matches and a JSON error message came back.
    r["ok"] = res->status == want && error != "(no JSON error)";
    return r;
}

// A client sending its request a byte a second: how long until the server
// closes the connection.
json SlowClient(int port, double limit_s) {
    // A raw socket, so the request can be sent one byte at a time.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    json r = {{"case", "slow client, 1 byte/s"}};
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        r["ok"] = false;
        return r;
    }
    // A 10 ms receive timeout makes each recv wait at most that long. The 100 waits per byte below
    // add up to about a second.
    timeval tv{0, 10000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    // The headers never end with a blank line, so the server never receives a complete request;
    // the only outcomes are a close or running out of bytes.
    const std::string request = "POST /translate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    auto t0 = Clock::now();
    double closed_after = -1;
    for (std::size_t i = 0; i < request.size() && closed_after < 0; ++i) {
        // MSG_NOSIGNAL turns a send on a closed connection into an error instead of SIGPIPE. A
        // failed send counts as the close.
        if (::send(fd, &request[i], 1, MSG_NOSIGNAL) != 1) {
            closed_after = std::chrono::duration<double>(Clock::now() - t0).count();
            break;
        }
        for (int k = 0; k < 100; ++k) {  // a second, watching for the close
            char c;
            ssize_t n = ::recv(fd, &c, 1, 0);
            // 0 is an orderly close; an error other than the timeout is a reset. Received bytes
            // are ignored and the waiting goes on.
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                closed_after = std::chrono::duration<double>(Clock::now() - t0).count();
                break;
            }
        }
    }
    ::close(fd);
    // Stays -1 when the server never closed while the bytes lasted, which fails the case. The time
    // is rounded to tenths.
    r["closed_after_s"] = std::round(closed_after * 10) / 10;
    r["ok"] = closed_after > 0 && closed_after <= limit_s;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0, pid = 0, clients = 16, batch = 1;
    long requests = 20000;
    double max_seconds = 300, timeout = 10, reload_fraction = 0.5;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Consumes the following argument as this option's value, throwing when the option is
        // last.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        if (a == "--port") port = std::stoi(next());
        else if (a == "--pid") pid = std::stoi(next());
        else if (a == "--clients") clients = std::stoi(next());
        else if (a == "--requests") requests = std::stol(next());
        else if (a == "--batch") batch = std::max(1, std::stoi(next()));
        else if (a == "--reload-at") reload_fraction = std::stod(next());
        else if (a == "--max-seconds") max_seconds = std::stod(next());
        else if (a == "--server-timeout") timeout = std::stod(next());
        else files.push_back(a);
    }
    // Port, server pid and at least one sentence file are required; anything else exits with
    // status 2.
    if (!port || !pid || files.empty()) {
        std::cerr << "usage: serve_load --port PORT --pid SERVER_PID [--clients 16] [--requests 20000] "
                     "[--batch 1] [--reload-at 0.5] [--max-seconds 300] [--server-timeout 10] SENTENCES.tsv...\n";
        return 2;
    }
    const auto sentences = ReadSentences(files);
    // A server closing on an unread 10 MB body must not end this program.
    std::signal(SIGPIPE, SIG_IGN);

    // next hands out request numbers, done counts finished requests and errors failed ones; the
    // main loop sets stop when time runs out.
    std::atomic<long> next{0}, done{0}, errors{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::vector<double> latencies;
    std::vector<std::string> error_samples;
    latencies.reserve(static_cast<std::size_t>(requests));
    json rss = json::array();
    // Baseline CPU time and resident memory of the server before the load starts.
    const double cpu0 = CpuSeconds(pid);
    const long rss0 = RssKb(pid);
    const auto t0 = Clock::now();

    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&] {
            httplib::Client cli("127.0.0.1", port);
            cli.set_keep_alive(true);
            cli.set_tcp_nodelay(true);
            cli.set_read_timeout(30, 0);
            std::vector<double> mine;
            // next++ gives each request number to exactly one thread. A thread stops at --requests
            // or once stop is set, finishing any request already in flight.
            for (long i; !stop && (i = next++) < requests;) {
                // One sentence, or --batch sentences of one direction as a q array.
                const std::size_t first = static_cast<std::size_t>(i) * static_cast<std::size_t>(batch);
                // first = i × batch: with batch 4, request 3 starts at sentence 12, modulo the
                // list size.
                const Sentence& s = sentences[first % sentences.size()];
                json q = s.text;
                if (batch > 1) {
                    q = json::array();
                    // Walks forward from first, wrapping around, and keeps only sentences in s's
                    // direction until batch are collected. s itself always qualifies.
                    for (std::size_t k = first; q.size() < static_cast<std::size_t>(batch); ++k)
                        if (const Sentence& o = sentences[k % sentences.size()]; o.source == s.source)
                            q.push_back(o.text);
                }
                std::string body = json{{"q", q}, {"source", s.source}, {"target", s.target}}.dump();
                auto t = Clock::now();
                auto res = cli.Post("/translate", body, "application/json");
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
                bool ok = res && res->status == 200;
                if (ok) {
                    try {
                        const json reply = json::parse(res->body);
                        const json& text = reply.at("translatedText");
                        // A batch must come back as an array of exactly batch translations; a
                        // single sentence must come back as a string.
                        ok = batch > 1 ? text.is_array() && text.size() == static_cast<std::size_t>(batch)
                                       : text.is_string();
                    } catch (const std::exception&) {
                        ok = false;
                    }
                }
                if (!ok) {
                    ++errors;
                    std::lock_guard lock(mutex);
                    // Up to five failure samples are kept: status plus the first 100 body bytes,
                    // or httplib's error name when nothing came back.
                    if (error_samples.size() < 5)
                        error_samples.push_back(res ? std::to_string(res->status) + " " + res->body.substr(0, 100)
                                                    : httplib::to_string(res.error()));
                }
                // Latency is recorded for failed requests too.
                mine.push_back(ms);
                ++done;
            }
            std::lock_guard lock(mutex);
            // Each thread merges its own latencies once at the end, so the shared vector is locked
            // only once per thread.
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }

    // Bad inputs while the load runs.
    json bad = json::array();
    std::thread bad_thread([&] {
        // A 200 ms delay so the load is already running when the bad inputs arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::vector<std::thread> slow;
        std::mutex slow_mutex;
        // Four slow clients run at the same time as the bad requests; each must be closed within
        // the server timeout plus 2 s.
        for (int i = 0; i < 4; ++i)
            slow.emplace_back([&] {
                json r = SlowClient(port, timeout + 2);
                std::lock_guard lock(slow_mutex);
                bad.push_back(r);
            });
        json others = json::array();
        others.push_back(BadRequest(port, "invalid JSON", "application/json", R"({"q": "Hello", "source": )", 400));
        others.push_back(BadRequest(port, "wrong types", "application/json",
                                    R"({"q": {"text": "Hello"}, "source": ["en"], "target": 1})", 400));
        others.push_back(BadRequest(port, "10 MB body", "application/json",
                                    R"({"q": ")" + std::string(10'000'000, 'a') +
                                        R"(", "source": "en", "target": "tr"})",
                                    413));
        others.push_back(BadRequest(port, "invalid UTF-8", "application/json",
                                    "{\"q\": \"Hello \xC3\x28 world\", \"source\": \"en\", \"target\": \"tr\"}", 400));
        others.push_back(BadRequest(port, "100,000 texts in one array", "application/json",
                                    json{{"q", std::vector<std::string>(100000, "Hello.")}, {"source", "en"},
                                         {"target", "tr"}}
                                        .dump(),
                                    400));
        // Slow-client results are appended as they finish, and the other cases are added after all
        // of them.
        for (auto& t : slow) t.join();
        std::lock_guard lock(slow_mutex);
        for (auto& o : others) bad.push_back(o);
    });

    // Resident memory every half second; a reload (SIGHUP) half-way, which
    // must not fail a request; the time limit.
    double reload_at = -1;
    while (done < requests) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // SIGHUP is sent once, the first time done reaches the fraction: 0.5 × 20,000 = 10,000
        // requests. A fraction of 0 never reloads.
        if (reload_fraction > 0 && reload_at < 0 && done >= static_cast<long>(reload_fraction * static_cast<double>(requests))) {
            ::kill(pid, SIGHUP);
            reload_at = std::chrono::duration<double>(Clock::now() - t0).count();
        }
        double s = std::chrono::duration<double>(Clock::now() - t0).count();
        rss.push_back({{"s", std::round(s * 10) / 10}, {"done", done.load()}, {"rss_kb", RssKb(pid)}});
        // Past --max-seconds, stop makes the clients quit after their current request.
        if (s > max_seconds) {
            stop = true;
            break;
        }
    }
    // Wall and server CPU are measured once the clients finish and before waiting for the
    // bad-input thread, so any bad-input work left after that is excluded.
    for (auto& t : threads) t.join();
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = CpuSeconds(pid) - cpu0;
    bad_thread.join();

    // One more request after all of it: the service still answers.
    bool answers_after = false;
    {
        // A fresh connection after the load and all bad inputs.
        httplib::Client cli("127.0.0.1", port);
        auto res = cli.Post("/translate", R"({"q": "Good night.", "source": "en", "target": "tr"})", "application/json");
        answers_after = res && res->status == 200;
    }
    const long rss_end = RssKb(pid);
    // Peak memory is the largest of the start, the end and every half-second sample.
    long rss_max = std::max(rss0, rss_end);
    for (const auto& r : rss) rss_max = std::max(rss_max, r["rss_kb"].get<long>());
    // sighup_reload_at_s stays -1 when no reload was sent. Requests per server CPU second is 0
    // when no server CPU time was measured.
    json report = {
        {"requests", done.load()},
        {"sentences_per_request", batch},
        {"clients", clients},
        {"errors", errors.load()},
        {"error_samples", error_samples},
        {"stopped_by_time_limit", stop.load()},
        {"sighup_reload_at_s", std::round(reload_at * 10) / 10},
        {"seconds", std::round(wall * 100) / 100},
        {"requests_per_second", std::round(static_cast<double>(done) / wall)},
        {"server_cpu_seconds", std::round(cpu * 100) / 100},
        {"load_client_cpu_seconds", std::round(CpuSeconds(static_cast<int>(::getpid())) * 100) / 100},
        {"requests_per_server_cpu_second", cpu > 0 ? std::round(static_cast<double>(done) / cpu) : 0},
        {"latency_ms", {{"p50", Percentile(latencies, 50)}, {"p90", Percentile(latencies, 90)},
                        {"p99", Percentile(latencies, 99)}, {"max", Percentile(latencies, 100)}}},
        {"rss_kb", {{"start", rss0}, {"max", rss_max}, {"end", rss_end}, {"samples", rss}}},
        {"bad_inputs", bad},
        {"answers_after_bad_inputs", answers_after},
    };
    std::cout << report.dump(2) << std::endl;
    // Exit status depends only on the load's errors and on the final answer; the bad-input results
    // are reported but do not change it.
    return errors == 0 && answers_after ? 0 : 1;
}
