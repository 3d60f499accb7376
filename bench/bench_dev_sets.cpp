// Both engines over the whole development sets with the bundled dictionaries
// (the files `dict build` wrote next to this program): sentences per second
// on one core, process start and dictionary load excluded. The sentence
// pairs are read from ZELMOR_EVAL_DIR, by default the evaluation folder
// beside the source tree; a benchmark without its file is skipped.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/engine_en_tr/analysis/pipeline/pipeline_stages.h"
#include "core/engine_tr_en/tr_en_engine.h"
#include "core/store/dictionary_store.h"
#include "core/text/cp1254.h"

namespace {

using namespace zelmor;
namespace fs = std::filesystem;

// Load callbacks that do nothing: warnings are dropped, no replacement file is ever offered, and
// refusals are ignored, so loading never waits on a person. Whether a dictionary arrived is judged
// afterwards from the store's key lists.
class QuietLoadUi : public store::LoadUi {
public:
    void Warning(std::string_view) override {}
    std::optional<fs::path> ChooseFile(std::string_view) override { return std::nullopt; }
    void Refused(const store::FileProblem&) override {}
};

// Engine messages are thrown away, so nothing is printed while translations are timed.
class QuietMessages : public en_tr::EngineMessages {
public:
    void Show(std::string_view) override {}
};

// The store is built once, on first use, from the folder of the running executable found through
// /proc/self/exe. Every benchmark shares it, which keeps dictionary loading out of all timings.
const store::DictionaryStore& Store() {
    static const store::DictionaryStore store = [] {
        store::DictionaryStore s;
        QuietLoadUi ui;
        store::LoadDictionaryStore(s, fs::canonical("/proc/self/exe").parent_path(), ui);
        return s;
    }();
    return store;
}

/// Column `column` (0 English, 1 Turkish) of the pairs file, as code page 1254.
std::vector<std::string> Sentences(const char* file, int column) {
    // ZELMOR_EVAL_DIR takes precedence over the folder fixed at build time. A missing file leaves
    // the stream failed, so the result is empty and the caller skips.
    const char* env = std::getenv("ZELMOR_EVAL_DIR");
    const fs::path dir = env ? fs::path(env) : fs::path(ZELMOR_SOURCE_DIR) / ".." / "shared" / "eval";
    std::ifstream in(dir / file);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::string cell = column == 0 ? line.substr(0, tab) : line.substr(tab + 1);
        if (std::size_t t2 = cell.find('\t'); t2 != std::string::npos) cell.resize(t2);
        // Cells that are not valid UTF-8 are dropped rather than converted; characters that have
        // no code page 1254 form become '?'.
        if (!text::IsValidUtf8(cell)) continue;
        out.push_back(text::Utf8ToCp1254Lossy(cell, '?'));
    }
    return out;
}

void BM_DevSetEnToTr(benchmark::State& state) {
    // Read once per process and reused by repeated runs of this benchmark.
    static const std::vector<std::string> sentences = Sentences("tatoeba-en-tr.dev.tsv", 0);
    // Both the sentences and the English-Turkish keys are needed; if either is missing, the
    // benchmark is marked skipped with this message.
    if (sentences.empty() || Store().EnTrKeys.empty()) {
        state.SkipWithError("no English-Turkish dev set or dictionary");
        return;
    }
    QuietMessages messages;
    // The engine is built before the timing loop, so only translation is measured. One iteration
    // translates the whole set.
    auto full = en_tr::MakeFullEnTrEngine(Store(), &messages);
    for (auto _ : state)
        for (const auto& s : sentences) benchmark::DoNotOptimize(full->Engine().TranslateEnToTr(s));
    // kIsRate divides the total by elapsed time: 5,000 sentences over 10 iterations in 4 s gives
    // 12,500 sentences per second.
    state.counters["sentences_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * sentences.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DevSetEnToTr)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Counts runs of characters that are neither space nor tab: "Hi  there\tyou" gives 3.
std::size_t WordCount(const std::vector<std::string>& sentences) {
    std::size_t words = 0;
    for (const auto& s : sentences) {
        bool inWord = false;
        for (char c : s) {
            const bool blank = c == ' ' || c == '\t';
            if (!blank && !inWord) ++words;
            inWord = !blank;
        }
    }
    return words;
}

// The long sentences (7-30 words): English words per CPU second.
void BM_LongSetEnToTr(benchmark::State& state) {
    static const std::vector<std::string> sentences = Sentences("tatoeba-long-en-tr.dev.tsv", 0);
    if (sentences.empty() || Store().EnTrKeys.empty()) {
        state.SkipWithError("no long English-Turkish dev set or dictionary");
        return;
    }
    QuietMessages messages;
    auto full = en_tr::MakeFullEnTrEngine(Store(), &messages);
    for (auto _ : state)
        for (const auto& s : sentences) benchmark::DoNotOptimize(full->Engine().TranslateEnToTr(s));
    // Same rate as above, counted in words instead of sentences, so sets with different sentence
    // lengths can be compared.
    state.counters["words_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * WordCount(sentences)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LongSetEnToTr)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The speed yardstick: Apertium's English-Spanish pair (the nearest
// rule-based translator in Debian) over the same English sentences, as a
// child process; its words per CPU second (user + system of the child).
void BM_ApertiumLongSet(benchmark::State& state) {
    static const std::vector<std::string> sentences = Sentences("tatoeba-long-en-tr.dev.tsv", 0);
    // `command -v` exits non-zero when the program is not on PATH, so a machine without it skips
    // this benchmark instead of failing.
    if (sentences.empty() || std::system("command -v apertium >/dev/null 2>&1") != 0) {
        state.SkipWithError("apertium (apertium-eng-spa) is not installed");
        return;
    }
    // The sentences go back to UTF-8, one per line, into a temporary file. The inner block closes
    // the stream so the file is complete before the child reads it.
    const fs::path input = fs::temp_directory_path() / "zelmor_bench_long_en.txt";
    {
        std::ofstream out(input);
        for (const auto& s : sentences) out << text::Cp1254ToUtf8(s) << "\n";
    }
    const std::string command = "apertium eng-spa < '" + input.string() + "' > /dev/null";
    double cpu = 0;
    for (auto _ : state) {
        rusage before{}, after{};
        // RUSAGE_CHILDREN covers only children that have been waited for, and std::system waits.
        // So the before/after difference is this one run's user and system time.
        getrusage(RUSAGE_CHILDREN, &before);
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("apertium eng-spa failed");
            break;
        }
        getrusage(RUSAGE_CHILDREN, &after);
        // Example: a timeval of 1 s and 500,000 µs gives 1.5.
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        const double used = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                            seconds(before.ru_stime);
        cpu += used;
        // Under UseManualTime this CPU time, not wall time, is reported as the iteration's time.
        state.SetIterationTime(used);
    }
    // The temporary file is removed after the loop, also when a failed run broke out of it.
    fs::remove(input);
    // The counter is set only when some CPU time was counted, which avoids dividing by zero.
    if (cpu > 0)
        state.counters["words_per_cpu_s"] =
            static_cast<double>(state.iterations() * WordCount(sentences)) / cpu;
}
// Three fixed iterations, since each one runs an external process over the whole set.
BENCHMARK(BM_ApertiumLongSet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_DevSetTrToEn(benchmark::State& state) {
    static const std::vector<std::string> sentences = Sentences("tatoeba-tr-en.dev.tsv", 0);
    if (sentences.empty() || Store().TrEnKeys.empty()) {
        state.SkipWithError("no Turkish-English dev set or dictionary");
        return;
    }
    tr_en::TrEnEngine engine(Store());
    for (auto _ : state)
        for (const auto& s : sentences) benchmark::DoNotOptimize(engine.TranslateTrToEn(s));
    state.counters["sentences_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * sentences.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DevSetTrToEn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
