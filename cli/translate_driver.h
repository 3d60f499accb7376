// The reading, writing and option handling shared by "translate en-tr" and
// "translate tr-en": the two commands differ only in the engine they build.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/store/dictionary_store.h"

namespace zelmor::cli {

/// Translates one piece of code page 1254 text (a line or a paragraph).
using PieceTranslator = std::function<std::string(const std::string& cp1254)>;

struct TranslateDirection {
    /// The main dictionary the direction cannot work without.
    Needs needs = Needs::Nothing;
    /// Flags of this direction only (e.g. "--formal"), passed on to `make`.
    std::vector<std::string> flags;
    /// Builds the engine over `store`; `trace` selects the engine's trace
    /// mode. The translator keeps its engine alive.
    std::function<PieceTranslator(const store::DictionaryStore& store, bool trace,
                                  const std::set<std::string>& flags)>
        make;
};

/// Runs a translate command:
///   [--lines] [--trace] [--json] [--data DIR] [-i FILE] [-o FILE] [TEXT...]
/// TEXT, else the input file, else standard input is translated. With
/// --lines each input line gives one output line, written and flushed as
/// soon as it is read, so the command works in pipelines on endless input;
/// otherwise each paragraph (lines up to a blank line) is translated as one
/// text, which joins sentences wrapped over lines. --json writes one object
/// a line: {"source", "translation"} and, with --trace, "trace".
/// Returns 0, 1 for unreadable input, unusable data or a write error; a
/// usage error throws UsageError.
int RunTranslate(std::vector<std::string> args, const TranslateDirection& direction);

}  // namespace zelmor::cli
