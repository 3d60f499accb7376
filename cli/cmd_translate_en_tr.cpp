// translate en-tr: the English-to-Turkish engine on the command line. The
// reading, writing and options are the translate driver's; this file builds
// the engine and adds where each English word went (--words, --trace).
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

// "word>where" for each English word: the Turkish word it became, "-" for
// a function word absorbed into endings, "=" for a word carried over
// untranslated, "!" for a content word that was dropped.
std::string WordFateLine(const en_tr::EnTrEngine& engine, std::string_view english, std::string_view turkish) {
    std::size_t mark = turkish.rfind(";Q47;");  // a trace block ends here
    if (mark != std::string_view::npos) turkish = turkish.substr(mark + 5);
    std::string line;
    for (const en_tr::WordFate& f : engine.WordFates(english, turkish)) {
        line += ' ';
        line += f.word;
        switch (f.kind) {
            case en_tr::WordFate::Translated: line += ">" + f.where; break;
            case en_tr::WordFate::Absorbed: line += ">-"; break;
            case en_tr::WordFate::Untranslated: line += ">="; break;
            case en_tr::WordFate::Dropped: line += ">!"; break;
        }
    }
    return line;
}

PieceTranslator MakeEnTr(const store::DictionaryStore& store, bool trace, const std::set<std::string>& flags) {
    struct Engine {
        StderrMessages messages;
        std::unique_ptr<en_tr::FullEnTrEngine> full;
    };
    auto engine = std::make_shared<Engine>();
    // The whole pipeline: analysis, transfer and Turkish generation.
    engine->full = en_tr::MakeFullEnTrEngine(store, &engine->messages);
    engine->full->Engine().EngineMode = trace ? "Q47" : "M47";
    // "you" as siz throughout instead of sen for one person.
    engine->full->Engine().SetAddress(flags.contains("--formal") ? en_tr::Address::Formal
                                                                 : en_tr::Address::Informal);
    const bool words = flags.contains("--words");
    return [engine, trace, words](const std::string& cp1254) {
        en_tr::EnTrEngine& e = engine->full->Engine();
        std::string out = e.TranslateEnToTr(cp1254);
        if (trace) return out + "\r\nwords:" + WordFateLine(e, cp1254, out);
        if (words) return out + "\t" + WordFateLine(e, cp1254, out);
        return out;
    };
}

int TranslateEnTr(const std::vector<std::string>& args) {
    return RunTranslate(args, TranslateDirection{Needs::EnTr, {"--words", "--formal"}, MakeEnTr});
}

}  // namespace

ZELMOR_CLI_COMMAND("translate en-tr",
                   "translate en-tr [--lines [--words]] [--trace] [--formal] [--json] [--data DIR] [-i FILE] [-o FILE] "
                   "[TEXT...]",
                   "translate English text (TEXT, FILE or standard input) into Turkish; --lines gives one output "
                   "line per input line as it arrives, --trace shows each sentence's analysis; --formal says siz "
                   "to one person; --words and --trace "
                   "add where each English word went (>turkish, >- absorbed, >= kept as written, >! dropped)",
                   TranslateEnTr);

}  // namespace zelmor::cli
