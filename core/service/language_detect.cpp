/*
 * Scores a text as English or Turkish. It converts the text to code page 1254, cuts it into
 * lower-cased words of letters and apostrophes, and adds points to an English tally and a Turkish
 * tally for each word. A word listed as a function word of either language earns 2 points and
 * nothing more. Any other word earns points from Turkish letters, w, q or x, vowel pairs, English
 * letter pairs, apostrophe suffixes and typical endings. ScoreLanguages turns the difference
 * between the tallies into a percentage for each language, and DetectLanguage keeps the likelier
 * one.
 */
#include "core/service/language_detect.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/text/cp1254.h"
#include "core/text/turkish_case.h"

namespace zelmor::service {
namespace {

using namespace text::literals;

// Compared against whole lower-cased words, so "I" matches "i"; a hit is worth 2 and ends that
// word's scoring.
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
    "hiç"_cp, "bana"_cp, "sana"_cp, "beni"_cp, "seni"_cp, "onu"_cp, "bunu"_cp, "buna"_cp,
    "sadece"_cp, "çünkü"_cp, "eğer"_cp, "belki"_cp, "hep"_cp, "kim"_cp, "hangi"_cp, "iki"_cp,
    "kez"_cp, "hemen"_cp, "artık"_cp, "bile"_cp, "zaten"_cp, "yine"_cp, "burada"_cp,
    "orada"_cp, "şey"_cp, "benim"_cp, "senin"_cp, "onun"_cp, "bizim"_cp, "misin"_cp, "musun"_cp};

// Tests the code page 1254 bytes of the six small letters; words are lowered before they reach
// this test.
bool IsTurkishLetter(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0xE7: case 0xF0: case 0xFD: case 0xF6: case 0xFE: case 0xFC:  // ç ğ ı ö ş ü
            return true;
        default:
            return false;
    }
}

// The apostrophe counts as a letter, so "don't" and "Tom'un" each stay one word and ScoreWord
// weighs the part after it.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || text::IsTurkishLower(c) ||
           text::IsTurkishUpper(c) || c == '\'';
}

// Besides a, e, i, o and u, the letters ı, ö and ü count, through IsTurkishLetter with ç, ğ and ş
// excluded; y is not a vowel here.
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

// Requires at least two letters before the ending, so "di" alone scores nothing, while "okudu"
// ends in "du".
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
    // Each signal counts once per word, however often it occurs; a Turkish letter outweighs a
    // function word.
    if (turkish_letter) e.tr += 3;
    if (foreign_letter) e.en += 2;
    if (vowel_pair) e.en += 1;
    // Letter pairs of English spelling that Turkish spelling never writes.
    for (std::string_view pair : {"th", "sh", "ck", "gh", "ph"})
        if (w.find(pair) != std::string_view::npos) {
            e.en += 1;
            break;
        }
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
    // Endings English words hardly have (the present tense's -yor, the
    // future's -acak) weigh more than those they share ("ruler", "garden").
    struct Ending {
        std::string_view text;
        double weight;
    };
    static constexpr Ending tr_endings[] = {
        {"yor"_cp, 3},  {"yorum"_cp, 3}, {"yorsun"_cp, 3}, {"yoruz"_cp, 3}, {"acak"_cp, 3}, {"ecek"_cp, 3},
        {"lar"_cp, 1},  {"ler"_cp, 1},   {"mak"_cp, 1},    {"mek"_cp, 1},   {"dım"_cp, 1},  {"dim"_cp, 1},
        {"dum"_cp, 1},  {"düm"_cp, 1},   {"nın"_cp, 1},    {"nin"_cp, 1},   {"sın"_cp, 1},  {"sin"_cp, 1},
        {"ayım"_cp, 2}, {"eyim"_cp, 2},  {"maz"_cp, 1.5},  {"mez"_cp, 1.5}, {"dı"_cp, 1.5}, {"di"_cp, 1.5},
        {"du"_cp, 1.5}, {"dü"_cp, 1.5},  {"tı"_cp, 1.5},   {"ti"_cp, 1.5},  {"tu"_cp, 1.5}, {"tü"_cp, 1.5},
        {"dan"_cp, 1},  {"den"_cp, 1},   {"tan"_cp, 1},    {"ten"_cp, 1},   {"dir"_cp, 1.5}, {"dır"_cp, 1.5},
        {"dur"_cp, 1.5}, {"dür"_cp, 1.5}, {"tir"_cp, 1.5}, {"tır"_cp, 1.5}, {"tur"_cp, 1.5}, {"tür"_cp, 1.5}};
    // Only the first matching ending in list order counts, so a word earns at most one Turkish
    // ending; "gidiyorum" gets 3 from "yorum".
    for (const Ending& end : tr_endings)
        if (EndsWith(w, end.text)) {
            e.tr += end.weight;
            break;
        }
}

}  // namespace

LanguageScores ScoreLanguages(std::string_view utf8) {
    // Characters code page 1254 cannot hold become blanks, so they split words instead of joining
    // them.
    const std::string cp = text::Utf8ToCp1254Lossy(utf8, ' ');
    Evidence e;
    std::string word;
    // Apostrophes at either end are quotes, not part of a word: "'book'" scores as "book", and a
    // word made only of apostrophes scores nothing.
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
    // Rounds a share to a percentage with one decimal: 0.73106 becomes 73.1.
    auto rounded = [](double p) { return std::round(p * 1000) / 10; };
    LanguageGuess en{"en", rounded(en_share)}, tr{"tr", rounded(1 - en_share)};
    // A tie, including a text with no evidence, puts English first at 50.
    if (e.tr > e.en) return {tr, en};
    return {en, tr};
}

LanguageGuess DetectLanguage(std::string_view utf8) { return ScoreLanguages(utf8).first; }

}  // namespace zelmor::service
