#include "core/service/language_detect.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/text/cp1254.h"
#include "core/text/turkish_case.h"

namespace zelmor::service {
namespace {

using namespace text::literals;

constexpr std::string_view kEnglishWords[] = {
    "the", "a", "an", "is", "are", "was", "were", "be", "been", "am", "i", "you",
    "he", "she", "it", "we", "they", "me", "him", "us", "them", "my",
    "your", "his", "our", "their", "this", "that", "these", "those", "of", "to",
    "in", "on", "at", "for", "with", "from", "and", "or", "but", "not", "do",
    "does", "did", "have", "has", "had", "will", "would", "can", "could",
    "what", "who", "where", "when", "why", "how", "there", "very", "please"};

// Written in code page 1254, lower case.
constexpr std::string_view kTurkishWords[] = {
    "bir"_cp, "ve"_cp, "bu"_cp, "şu"_cp, "o"_cp, "ne"_cp, "de"_cp, "da"_cp, "mi"_cp,
    "mı"_cp, "mu"_cp, "mü"_cp, "ben"_cp, "sen"_cp, "biz"_cp, "siz"_cp, "onlar"_cp,
    "için"_cp, "ile"_cp, "gibi"_cp, "çok"_cp, "daha"_cp, "var"_cp, "yok"_cp,
    "değil"_cp, "ama"_cp, "ki"_cp, "evet"_cp, "hayır"_cp, "lütfen"_cp, "neden"_cp,
    "nasıl"_cp, "nerede"_cp, "şimdi"_cp, "kadar"_cp, "sonra"_cp, "önce"_cp,
    "hiç"_cp, "bana"_cp, "sana"_cp, "beni"_cp, "seni"_cp, "onu"_cp, "bunu"_cp};

bool IsTurkishLetter(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0xE7: case 0xF0: case 0xFD: case 0xF6: case 0xFE: case 0xFC:  // ç ğ ı ö ş ü
            return true;
        default:
            return false;
    }
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || text::IsTurkishLower(c) ||
           text::IsTurkishUpper(c) || c == '\'';
}

bool IsVowel(char c) {
    switch (c) {
        case 'a': case 'e': case 'i': case 'o': case 'u':
            return true;
        default:
            return IsTurkishLetter(c) && c != "ç"_cp[0] && c != "ğ"_cp[0] && c != "ş"_cp[0];
    }
}

// ASCII capitals fall to ASCII ("I" is "i", the English pronoun), the
// Turkish capitals to their Turkish small letters ("İ" is "i").
char Lower(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + ('a' - 'A'));
    return text::TurkishLowerChar(c);
}

bool EndsWith(std::string_view w, std::string_view end) {
    return w.size() > end.size() + 1 && w.substr(w.size() - end.size()) == end;
}

struct Evidence {
    double en = 0, tr = 0;
};

void ScoreWord(std::string_view w, Evidence& e) {
    for (auto f : kEnglishWords)
        if (w == f) {
            e.en += 2;
            return;
        }
    for (auto f : kTurkishWords)
        if (w == f) {
            e.tr += 2;
            return;
        }
    bool turkish_letter = false, foreign_letter = false, vowel_pair = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        char c = w[i];
        if (IsTurkishLetter(c)) turkish_letter = true;
        if (c == 'w' || c == 'q' || c == 'x') foreign_letter = true;
        if (i + 1 < w.size() && IsVowel(c) && IsVowel(w[i + 1])) vowel_pair = true;
    }
    if (turkish_letter) e.tr += 3;
    if (foreign_letter) e.en += 2;
    if (vowel_pair) e.en += 1;
    if (w.find("th") != std::string_view::npos || w.find("sh") != std::string_view::npos) e.en += 1;
    // An apostrophe: "Tom's" or "don't" in English, "Tom'un" in Turkish.
    if (auto q = w.find('\''); q != std::string_view::npos) {
        std::string_view rest = w.substr(q + 1);
        if (rest == "s" || rest == "t" || rest == "re" || rest == "ll" || rest == "ve" || rest == "m" ||
            rest == "d")
            e.en += 2;
        else if (!rest.empty())
            e.tr += 1;
        return;
    }
    static constexpr std::string_view en_endings[] = {"ing", "tion", "ly", "ed", "ness", "ful"};
    for (auto end : en_endings)
        if (EndsWith(w, end)) {
            e.en += 1;
            break;
        }
    static constexpr std::string_view tr_endings[] = {
        "yor"_cp,  "yorum"_cp, "yorsun"_cp, "yoruz"_cp, "lar"_cp,  "ler"_cp,
        "acak"_cp, "ecek"_cp,  "mak"_cp,    "mek"_cp,   "dım"_cp,  "dim"_cp,
        "dum"_cp,  "düm"_cp,   "nın"_cp,    "nin"_cp,   "sın"_cp,  "sin"_cp};
    for (auto end : tr_endings)
        if (EndsWith(w, end)) {
            e.tr += 1;
            break;
        }
}

}  // namespace

LanguageScores ScoreLanguages(std::string_view utf8) {
    const std::string cp = text::Utf8ToCp1254Lossy(utf8, ' ');
    Evidence e;
    std::string word;
    auto flush = [&] {
        while (!word.empty() && word.back() == '\'') word.pop_back();
        while (!word.empty() && word.front() == '\'') word.erase(word.begin());
        if (!word.empty()) ScoreWord(word, e);
        word.clear();
    };
    for (char c : cp) {
        if (IsLetter(c))
            word += Lower(c);
        else
            flush();
    }
    flush();
    // A logistic curve over the difference of the evidence: no difference
    // is 50 %, one function word (2 points) 73 %, one word with a Turkish
    // letter (3) 82 %, a short sentence's worth (6) 95 %.
    const double en_share = 1 / (1 + std::exp(-(e.en - e.tr) / 2));
    auto rounded = [](double p) { return std::round(p * 1000) / 10; };
    LanguageGuess en{"en", rounded(en_share)}, tr{"tr", rounded(1 - en_share)};
    if (e.tr > e.en) return {tr, en};
    return {en, tr};
}

LanguageGuess DetectLanguage(std::string_view utf8) { return ScoreLanguages(utf8).first; }

}  // namespace zelmor::service
