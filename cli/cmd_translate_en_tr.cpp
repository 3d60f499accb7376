// translate en-tr: the English-to-Turkish engine on the command line. The
// reading, writing and options are the translate driver's; this file builds
// the engine.
#include <iostream>
#include <memory>

#include "cli/command.h"
#include "cli/translate_driver.h"
#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "core/engine_en_tr/analysis/pipeline/pipeline_stages.h"
#include "core/text/cp1254.h"

namespace zelmor::cli {
namespace {

class StderrMessages : public en_tr::EngineMessages {
public:
    void Show(std::string_view cp1254) override { std::cerr << text::Cp1254ToUtf8(cp1254) << '\n'; }
};

PieceTranslator MakeEnTr(const store::DictionaryStore& store, bool trace, const std::set<std::string>&) {
    struct Engine {
        StderrMessages messages;
        std::unique_ptr<en_tr::FullEnTrEngine> full;
    };
    auto engine = std::make_shared<Engine>();
    // The whole pipeline: analysis, transfer and Turkish generation.
    engine->full = en_tr::MakeFullEnTrEngine(store, &engine->messages);
    engine->full->Engine().EngineMode = trace ? "Q47" : "M47";
    return [engine](const std::string& cp1254) { return engine->full->Engine().TranslateEnToTr(cp1254); };
}

int TranslateEnTr(const std::vector<std::string>& args) {
    return RunTranslate(args, TranslateDirection{{}, MakeEnTr});
}

}  // namespace

ZELMOR_CLI_COMMAND("translate en-tr",
                   "translate en-tr [--lines] [--trace] [--json] [--data DIR] [-i FILE] [-o FILE] [TEXT...]",
                   "translate English text (TEXT, FILE or standard input) into Turkish; --lines gives "
                   "one output line per input line as it arrives, --trace shows each sentence's analysis",
                   TranslateEnTr);

}  // namespace zelmor::cli
