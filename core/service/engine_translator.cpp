#include "core/service/engine_translator.h"

#include "core/engine_en_tr/analysis/pipeline/pipeline_stages.h"
#include "core/engine_tr_en/tr_en_engine.h"
#include "core/text/cp1254.h"
#include "core/text/split.h"

namespace zelmor::service {

EngineTranslator::EngineTranslator(StorePtr store)
    : store_(std::move(store)),
      en_tr_(en_tr::MakeFullEnTrEngine(*store_)),
      tr_en_(std::make_unique<tr_en::TrEnEngine>(*store_)) {}

EngineTranslator::~EngineTranslator() = default;

std::string EngineTranslator::Translate(std::string_view from, std::string_view to, std::string_view utf8) {
    if (from == to) return std::string(utf8);
    // The engines take lines joined by CR LF, as the desktop program's text box gives them.
    std::string input = text::Utf8ToCp1254Lossy(text::ReplaceAll(text::ReplaceAll(utf8, "\r\n", "\n"), "\n", "\r\n"), '?');
    if (text::Trim(input).empty()) return std::string(utf8);
    std::string out = from == "en" ? en_tr_->Engine().TranslateEnToTr(input) : tr_en_->TranslateTrToEn(input);
    out = text::ReplaceAll(out, "\r\n", "\n");
    return text::Cp1254ToUtf8(out);
}

}  // namespace zelmor::service
