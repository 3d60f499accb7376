// analyse tr: how each Turkish word is built - the stem found, its
// dictionary entry and the suffix codes.
#include <iostream>
#include <stdexcept>
#include <string>

#include "cli/command.h"
#include "core/engine_tr_en/tr_en_engine.h"
#include "core/text/cp1254.h"
#include "core/text/input_preparation.h"

namespace zelmor::cli {
namespace {

// The arguments joined with spaces, or else every stdin line followed by a space, form one text.
// It is checked and converted to code page 1254 before any dictionary is loaded, so bad input
// fails early.
int AnalyseTr(const std::vector<std::string>& in) {
    auto args = in;
    std::string dir = TakeOption(args, "--data", "");
    std::string all;
    if (!args.empty()) {
        for (std::size_t i = 0; i < args.size(); ++i) all += (i ? " " : "") + args[i];
    } else {
        for (std::string line; std::getline(std::cin, line);) all += line + " ";
    }
    text::PreparedInput prepared = text::PrepareInput(all);
    // invalid_at counts from 0; the message counts bytes from 1.
    if (prepared.invalid_at)
        throw std::runtime_error("invalid UTF-8 at byte " + std::to_string(*prepared.invalid_at + 1));
    // Replaced characters only produce a note on stderr; the analysis goes on.
    if (const std::string note = text::ReplacedCharactersNote(prepared.replaced); !note.empty())
        std::cerr << "note: " << note << '\n';
    store::DictionaryStore store;
    // If the Turkish-English dictionaries do not load, the command exits with 1.
    if (!LoadStore(store, dir, Needs::TrEn)) return 1;
    tr_en::TrEnEngine engine(store);
    auto u = [](std::string_view s) { return text::Cp1254ToUtf8(s); };
    for (const auto& w : engine.AnalyseTrText(prepared.cp1254)) {
        // When no separate stem was found, the entry's key is shown as the stem. Everything is
        // printed back in UTF-8.
        std::cout << u(w.word) << "\n"
                  << "  stem:   " << u(w.stem.empty() ? w.entry.key : w.stem) << "\n"
                  << "  suffix: " << u(w.suffix) << "\n"
                  << "  entry:  " << u(w.entry.key) << ";" << u(w.entry.EK) << ";" << u(w.entry.KOD) << ";"
                  << u(w.entry.ING) << ";" << u(w.entry.YAD) << ";" << u(w.entry.YED) << "\n"
                  << "  codes:  " << u(w.katek) << " / " << u(w.katek2) << " / " << u(w.katek3) << "\n";
    }
    return 0;
}

}  // namespace

ZELMOR_CLI_COMMAND("analyse tr", "analyse tr [--data DIR] [TEXT...]",
                   "show how each Turkish word is built: stem, dictionary entry and suffix codes",
                   AnalyseTr);

}  // namespace zelmor::cli
