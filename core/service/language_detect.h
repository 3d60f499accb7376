// Telling English from Turkish for the translation service's "auto" source
// and its detect endpoint.
//
// A small scorer, not a statistical model: it counts evidence in the words
// of the text and says how much of the evidence points one way.
//   - Turkish letters (ç ğ ı ö ş ü, İ) are strong evidence for Turkish;
//   - frequent function words of either language ("the", "is", "you" /
//     "bir", "ve", "bu", "değil");
//   - word endings typical of each language (-yor, -lar/-ler, -acak/-ecek,
//     -mak/-mek / -ing, -tion, -ly, 's);
//   - letters and letter pairs Turkish spelling does not use (w, q, x, "th",
//     two vowels in a row as in "book", "read").
// The confidence grows with the margin of the evidence, from 50 (none
// either way) towards 100: "Hello" says little, "Ben her gün
// okula gidiyorum" a lot.
#pragma once

#include <string>
#include <string_view>

namespace zelmor::service {

struct LanguageGuess {
    std::string code;          // "en" or "tr"
    double confidence = 0;     // 0..100; 50 means no evidence either way
};

/// Guesses the language of UTF-8 text. Malformed bytes count as nothing.
LanguageGuess DetectLanguage(std::string_view utf8);

/// Both languages, the likelier first; their confidences add up to 100.
struct LanguageScores {
    LanguageGuess first, second;
};
LanguageScores ScoreLanguages(std::string_view utf8);

}  // namespace zelmor::service
