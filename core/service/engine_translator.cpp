#include "core/service/engine_translator.h"

#include "core/engine_en_tr/analysis/pipeline/pipeline_stages.h"
#include "core/engine_tr_en/tr_en_engine.h"
#include "core/text/cp1254.h"
#include "core/text/input_preparation.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::service {

EngineTranslator::EngineTranslator(StorePtr store)
    : store_(std::move(store)),
      en_tr_(en_tr::MakeFullEnTrEngine(*store_)),
      tr_en_(std::make_unique<tr_en::TrEnEngine>(*store_)) {}

EngineTranslator::~EngineTranslator() = default;

std::string EngineTranslator::Translate(std::string_view from, std::string_view to, std::string_view utf8) {
    if (from == to) return std::string(utf8);
    // The engines take lines joined by CR LF, as the desktop program's text box gives them.
    // The same preparation as the command line's and the windows': typographic
    // apostrophes, decomposed letters and invisible characters are folded.
    std::string input =
        text::PrepareInput(text::ReplaceAll(text::ReplaceAll(utf8, "\r\n", "\n"), "\n", "\r\n")).cp1254;
    // Nothing to translate in "." or "2024": the engines would drop it.
    bool has_letter = false;
    for (char c : input) has_letter = has_letter || text::IsTurkishLower(c) || text::IsTurkishUpper(c);
    if (!has_letter) return std::string(utf8);
    std::string out = from == "en" ? en_tr_->Engine().TranslateEnToTr(input) : tr_en_->TranslateTrToEn(input);
    // The engines start a line after the first with a blank ("A.\r\n B.").
    out = text::ReplaceAll(out, "\r\n", "\n");
    std::string tidy;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!(out[i] == ' ' && i > 0 && out[i - 1] == '\n')) tidy += out[i];
    return text::Cp1254ToUtf8(tidy);
}

}  // namespace zelmor::service
