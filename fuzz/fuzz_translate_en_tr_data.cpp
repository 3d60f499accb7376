// libFuzzer target: English text through the whole English-Turkish pipeline
// with the real compiled dictionaries.
//
// The dictionaries are loaded once from the folder named by ZELMOR_FUZZ_DATA
// (default: the build folder, where "dict build" writes pavolkx.txt,
// zelmorx.txt, usering.txt, usertur.txt and abbreviate.txt). The input is
// UTF-8; characters without a code page 1254 form and malformed bytes become
// "?", as on the command line. Each input is translated in normal mode and
// again in trace mode by a fresh engine, so a run does not depend on the
// inputs before it.
//
// A seed corpus of English sentences (one file each) makes the fuzzer start
// from text that reaches the clause rules, e.g.
//   mkdir corpus && cut -f1 sentences.tsv | head -300 |
//     split -l1 - corpus/s
//   ZELMOR_FUZZ_DATA=build ./fuzz_translate_en_tr_data corpus -timeout=10
//     -len_control=0 -max_len=400 -dict=fuzz/fuzz_translate_en_tr_data.dict
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "core/engine_en_tr/analysis/pipeline/pipeline_stages.h"
#include "core/store/dictionary_store.h"
#include "core/text/cp1254.h"

#ifndef ZELMOR_FUZZ_DEFAULT_DATA
#define ZELMOR_FUZZ_DEFAULT_DATA "."
#endif

namespace {

using namespace zelmor;

// The load runs unattended: warnings go to stderr and no file is chosen.
class StderrLoadUi : public store::LoadUi {
public:
    void Warning(std::string_view text) override { std::fprintf(stderr, "load: %.*s\n", int(text.size()), text.data()); }
    std::optional<std::filesystem::path> ChooseFile(std::string_view) override { return std::nullopt; }
    void Refused(const store::FileProblem& problem) override {
        std::fprintf(stderr, "refused: %s\n", problem.Message().c_str());
    }
};

class Quiet : public en_tr::EngineMessages {
public:
    void Show(std::string_view) override {}
};

const store::DictionaryStore& Store() {
    static const store::DictionaryStore store = [] {
        const char* env = std::getenv("ZELMOR_FUZZ_DATA");
        std::filesystem::path dir = env && *env ? env : ZELMOR_FUZZ_DEFAULT_DATA;
        if (!std::filesystem::exists(dir / "pavolkx.txt")) {
            std::fprintf(stderr, "no pavolkx.txt in %s (set ZELMOR_FUZZ_DATA)\n", dir.c_str());
            std::abort();
        }
        store::DictionaryStore s;
        StderrLoadUi ui;
        if (store::LoadDictionaryStore(s, dir, ui).Failed()) std::abort();
        std::fprintf(stderr, "loaded %zu English-Turkish entries from %s\n", s.EnTrKeys.size(), dir.c_str());
        return s;
    }();
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const store::DictionaryStore& store = Store();
    static Quiet quiet;
    const std::string text =
        text::Utf8ToCp1254Lossy(std::string_view(reinterpret_cast<const char*>(data), size));
    if (text.empty()) return 0;
    for (const char* mode : {"M47", "Q47"}) {
        auto full = en_tr::MakeFullEnTrEngine(store, &quiet);
        full->Engine().EngineMode = mode;
        full->Engine().TranslateEnToTr(text);
    }
    return 0;
}
