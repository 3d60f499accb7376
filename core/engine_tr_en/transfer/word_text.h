// Word-level text helpers of the transfer stage: letter case through the
// Turkish alphabet, a text cut into words, word sequences found and
// replaced at word boundaries, class letters with their filler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_tr_en/tr_entry.h"
#include "core/text/cp1254.h"
#include "core/text/split.h"

namespace zelmor::tr_en::word_text {

using namespace zelmor::text::literals;

using text::Trim;

inline constexpr std::string_view kCapitals = "ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ"_cp;
inline constexpr std::string_view kUpperRow = "*ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZÂ*"_cp;
inline constexpr std::string_view kLowerRow = "*abcçdefgğhıijklmnoöpqrsştuüvwxyzâ*"_cp;

inline bool IsCapital(char c) { return c != '\0' && kCapitals.find(c) != std::string_view::npos; }

// The first letter lowered through the parallel alphabets; a leading "*" stays.
inline std::string LowerFirst(std::string w) {
    std::size_t p = (!w.empty() && w[0] == '*') ? 1 : 0;
    if (p < w.size()) {
        std::size_t k = kUpperRow.find(w[p]);
        if (k != std::string_view::npos && k > 0 && k + 1 < kUpperRow.size()) w[p] = kLowerRow[k];
    }
    return w;
}

inline std::vector<std::string> Words(std::string_view t) {
    std::vector<std::string> out;
    for (auto w : text::SplitViews(t, ' '))
        if (!w.empty()) out.emplace_back(w);
    return out;
}

// Replaces the first occurrence of the word sequence `what` in `text`
// (matched at word boundaries). Returns false when it does not occur.
inline bool ReplaceFirstWords(std::string& text, std::string_view what, std::string_view with) {
    std::string padded = " " + text + " ";
    std::string probe = " " + std::string(Trim(what)) + " ";
    std::size_t p = padded.find(probe);
    if (p == std::string::npos) return false;
    padded.replace(p, probe.size(), " " + std::string(with) + " ");
    text = std::string(Trim(padded));
    return true;
}

inline std::size_t CountWords(std::string_view text, std::string_view what) {
    std::string padded = " " + std::string(text) + " ";
    std::string probe = " " + std::string(Trim(what)) + " ";
    std::size_t n = 0;
    for (std::size_t p = padded.find(probe); p != std::string::npos; p = padded.find(probe, p + 1)) ++n;
    return n;
}

inline char Letter(char c) { return c == '\0' || c == ' ' ? '.' : c; }

}  // namespace zelmor::tr_en::word_text
