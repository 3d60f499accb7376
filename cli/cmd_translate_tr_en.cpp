// translate tr-en: the Turkish-to-English engine on the command line. The
// reading, writing and options are the translate driver's; this file builds
// the engine.
#include <iostream>
#include <memory>

#include "cli/command.h"
#include "cli/translate_driver.h"
#include "core/engine_tr_en/tr_en_engine.h"
#include "core/text/cp1254.h"

namespace zelmor::cli {
namespace {

// Engine messages go to stderr; they never stop the translation.
class ConsoleTrEnUi : public tr_en::TrEnUi {
public:
    void Message(std::string_view t) override { std::cerr << text::Cp1254ToUtf8(t) << "\n"; }
    void StepMessage(std::string_view t, std::string_view title) override {
        std::cerr << text::Cp1254ToUtf8(title) << text::Cp1254ToUtf8(t) << "\n";
    }
};

PieceTranslator MakeTrEn(const store::DictionaryStore& store, bool trace, const std::set<std::string>&) {
    struct Engine {
        explicit Engine(const store::DictionaryStore& s) : engine(s, &ui) {}
        ConsoleTrEnUi ui;
        tr_en::TrEnEngine engine;
    };
    auto engine = std::make_shared<Engine>(store);
    if (trace) engine->engine.EngineMode = "Q47";
    return [engine](const std::string& cp1254) { return engine->engine.TranslateTrToEn(cp1254); };
}

int TranslateTrEn(const std::vector<std::string>& args) {
    return RunTranslate(args, TranslateDirection{Needs::TrEn, {}, MakeTrEn});
}

}  // namespace

ZELMOR_CLI_COMMAND("translate tr-en",
                   "translate tr-en [--lines] [--trace] [--json] [--data DIR] [-i FILE] [-o FILE] [TEXT...]",
                   "translate Turkish text (TEXT, FILE or standard input) into English; --lines gives "
                   "one output line per input line as it arrives, --trace shows each sentence's analysis",
                   TranslateTrEn);

}  // namespace zelmor::cli
