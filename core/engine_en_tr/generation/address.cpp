/*
 * Decides from the English sentence whether "you" is mentioned and whether several people are
 * addressed, and rewrites Turkish second-person plural words into the singular. EnglishWords turns
 * the English into lowercase words, which MentionsYou and AddressesSeveral then scan.
 * SingularYouWord tries the siz pronoun table first, then lists of words that must stay as they
 * are, and then looks for an -nIz ending followed by an allowed case or copula tail. SingularYou
 * cuts a sentence into words and passes each one through SingularYouWord. PoliteImperative builds
 * the -(y)In imperative from the stem's last vowel.
 */
#include "core/engine_en_tr/generation/address.h"

#include <array>
#include <vector>

#include "core/engine_en_tr/generation/inflection.h"
#include "core/text/cp1254.h"
#include "core/text/turkish_case.h"

namespace zelmor::en_tr {

using namespace zelmor::text::literals;

namespace {

// Words are runs of ASCII letters and apostrophes, lowercased as they are read. Any other byte
// ends a word, including digits, hyphens and non-ASCII bytes, so "You're ALL-right!" gives you're,
// all, right.
std::vector<std::string> EnglishWords(std::string_view english) {
    std::vector<std::string> words;
    std::string cur;
    for (char c : english) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'';
        if (letter) {
            cur += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (!cur.empty()) {
            words.push_back(cur);
            cur.clear();
        }
    }
    // Keeps the final word when the text ends in a letter rather than in punctuation.
    if (!cur.empty()) words.push_back(cur);
    return words;
}

template <typename List>
bool OneOf(std::string_view w, const List& list) {
    for (std::string_view x : list)
        if (w == x) return true;
    return false;
}

// Code page 1254 uses one byte per letter, so IsVowel can test single chars against these bytes.
constexpr std::string_view kVowels = "aeıioöuü"_cp;
// The narrow vowels that may stand between n and z in the -nIz ending that SingularYouWord strips.
constexpr std::string_view kNarrowVowels = "ıiuü"_cp;

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

/// The pronoun siz and its case forms, with their singular.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kPronouns = {{
    {"siz", "sen"},
    {"sizi", "seni"},
    {"size", "sana"},
    {"sizde", "sende"},
    {"sizden", "senden"},
    {"sizin", "senin"},
    {"sizinle", "seninle"},
    {"sizce", "sence"},
    {"sizinki", "seninki"},
    {"sizinkini", "seninkini"},
    {"sizinkine", "seninkine"},
    {"sizinkinde", "seninkinde"},
    {"sizinkinden", "seninkinden"},
    {"sizsiniz", "sensin"},
    {"sizdiniz", "sendin"},
    {"sizseniz", "sensen"},
    {"sizsiz", "sensiz"},
}};

/// Words whose -nIz is part of the stem, matched anywhere in the word
/// (deniz, denize, Akdeniz, denizci; henüz; beniz; geniz).
constexpr std::array<std::string_view, 5> kStemParts = {"deniz", "geniz", "beniz", "henüz"_cp, "galvaniz"};

/// Words that count several of you: they stay plural whoever is addressed.
constexpr std::array<std::string_view, 12> kSeveralOfYou = {
    "hepiniz",    "ikiniz",    "üçünüz"_cp,  "dördünüz"_cp, "biriniz", "hanginiz",
    "çoğunuz"_cp, "bazınız"_cp, "hiçbiriniz"_cp, "herbiriniz", "kaçınız"_cp, "birkaçınız"_cp};

/// Endings that may follow the second-person ending inside one word: case
/// endings, "ile", the copula and the conditional.
constexpr std::string_view kTails[] = {
    "",     "ı"_cp,  "i",     "u",     "ü"_cp,  "a",     "e",     "da",    "de",    "ta",
    "te",   "dan",   "den",   "tan",   "ten",   "ın"_cp, "in",    "un",    "ün"_cp, "la",
    "le",   "dır"_cp, "dir",  "dur",   "dür"_cp, "tır"_cp, "tir", "tur",   "tür"_cp, "ca",
    "ce",   "dı"_cp, "di",    "du",    "dü"_cp, "sa",    "se",    "ki"};

// Only the first byte is tested, and an empty word counts as not capitalised.
bool StartsWithCapital(std::string_view w) { return !w.empty() && text::IsTurkishUpper(w[0]); }

}  // namespace

// A "you'" word of at most six characters covers you'd, you'll, you're and you've.
bool MentionsYou(std::string_view english) {
    for (const std::string& w : EnglishWords(english))
        if (w == "you" || w == "your" || w == "yours" || w == "yourself" || w == "yourselves" || w == "ya" ||
            (w.starts_with("you'") && w.size() <= 6) || w == "y'all" || w == "yall")
            return true;
    return false;
}

// Scans the word list once and returns true at the first plural signal; a sentence without any
// signal is treated as speaking to one person.
bool AddressesSeveral(std::string_view english) {
    static constexpr std::array<std::string_view, 16> kGroupAfterYou = {
        "all", "guys", "two", "three", "four", "both", "people", "folks",
        "kids", "boys", "girls", "lot", "lads", "ladies", "gentlemen", "children"};
    static constexpr std::array<std::string_view, 14> kPartOfYou = {
        "all", "both", "each", "any", "none", "some", "most", "many", "few", "one", "which", "either", "neither", "who"};
    const std::vector<std::string> w = EnglishWords(english);
    for (std::size_t i = 0; i < w.size(); ++i) {
        // These words are plural by themselves and need no context.
        if (w[i] == "yourselves" || w[i] == "y'all" || w[i] == "yall" || w[i] == "youse") return true;
        // "you're all", "you are both": the quantifier after be.
        std::size_t next = i + 1;
        // For "you're" and "you've" the quantifier is the very next word, while "you are" and "you
        // were" shift the check one word further. For example, "you are both late" reaches "both"
        // at i+2 and returns true, but "you're all right" is rejected by the "right" test.
        if ((w[i] == "you're" || w[i] == "you've") ||
            (w[i] == "you" && next < w.size() && (w[next] == "are" || w[next] == "were"))) {
            if (w[i] == "you") ++next;
            if (next < w.size() && (w[next] == "all" || w[next] == "both") &&
                !(next + 1 < w.size() && w[next + 1] == "right"))
                return true;
        }
        // A group noun or a number directly after "you" ("you guys", "you two") marks several
        // people. The continue skips only the "you all right" case, so later words are still
        // scanned.
        if (w[i] == "you" && i + 1 < w.size() && OneOf(w[i + 1], kGroupAfterYou)) {
            // "Are you all right?" is one person.
            if (w[i + 1] == "all" && i + 2 < w.size() && w[i + 2] == "right") continue;
            return true;
        }
        // A quantifier followed by "of you", such as "both of you" or "which of you", counts as
        // several.
        if (w[i] == "of" && i >= 1 && i + 1 < w.size() && w[i + 1] == "you" && OneOf(w[i - 1], kPartOfYou))
            return true;
    }
    return false;
}

// A word containing an apostrophe is returned unchanged, so a name with an ending such as
// "Ahmet'iniz" is never altered.
std::string SingularYouWord(std::string_view word) {
    if (word.empty() || word.find('\'') != std::string_view::npos) return std::string(word);
    const bool capital = StartsWithCapital(word);
    // All matching runs on the lowercase copy, and results are built from it. Only the first
    // letter's capital is restored afterwards, so capitals further inside the word are lost.
    std::string lower = text::TurkishLowerCase(word);
    auto restore = [&](std::string s) {
        if (capital && !s.empty()) s[0] = text::TurkishUpperChar(s[0]);
        return s;
    };
    for (const auto& [plural, singular] : kPronouns)
        if (lower == text::TurkishLowerCase(plural)) return restore(std::string(singular));
    // The match is a substring test, so "denizci" and "Akdeniz" are protected as well as "deniz".
    for (std::string_view part : kStemParts)
        if (lower.find(part) != std::string::npos) return std::string(word);
    // Words starting with "anız", and exact matches of the several-of-you list, are returned
    // untouched.
    if (lower.starts_with("anız"_cp) || OneOf(lower, kSeveralOfYou)) return std::string(word);
    // The last vowel + n + narrow vowel + z followed by an ending that may
    // come after it: the z and the vowel before it go (-sInIz -> -sIn,
    // -dInIz -> -dIn, -(I)nIz -> -(I)n).
    for (std::size_t i = lower.size() >= 4 ? lower.size() - 4 : std::string::npos; i != std::string::npos && i >= 1;
         --i) {
        // The scan starts where n-vowel-z would end the word and moves left, so the rightmost
        // match is tried first. Only that match is considered: if its tail is not allowed, the
        // loop breaks without trying earlier ones. Words shorter than four letters skip the scan
        // because i starts at npos. For "geliyorsunuz" the match is found at i=8 with an empty
        // tail and gives "geliyorsun".
        if (IsVowel(lower[i]) && lower[i + 1] == 'n' && kNarrowVowels.find(lower[i + 2]) != std::string_view::npos &&
            lower[i + 3] == 'z') {
            const std::string_view tail = std::string_view(lower).substr(i + 4);
            if (!OneOf(tail, kTails)) break;
            // Keeps the vowel and n and drops the narrow vowel and z. For "arabanızı", i=4 matches
            // "anız", the tail "ı" is allowed, and the result is "araban" + "ı" = "arabanı".
            return restore(lower.substr(0, i + 2) + std::string(tail));
        }
    }
    return std::string(word);
}

// A word may only begin with a letter or apostrophe, but digits can continue it. Every other byte
// is copied one at a time, so spacing and punctuation come out unchanged.
std::string SingularYou(std::string_view turkish) {
    std::string out;
    std::size_t i = 0;
    auto word_char = [](char c) { return text::IsTurkishLower(c) || text::IsTurkishUpper(c) || c == '\''; };
    while (i < turkish.size()) {
        if (!word_char(turkish[i])) {
            out += turkish[i++];
            continue;
        }
        std::size_t j = i;
        while (j < turkish.size() && (word_char(turkish[j]) || (static_cast<unsigned char>(turkish[j]) >= '0' &&
                                                                 static_cast<unsigned char>(turkish[j]) <= '9')))
            ++j;
        out += SingularYouWord(turkish.substr(i, j - i));
        i = j;
    }
    return out;
}

// A stem with no vowel falls back to 'e'. The negative branch relies on the stem ending in
// -me/-ma, for example "yapma" (last vowel a) gives "yapmayın" and "gitme" gives "gitmeyin".
std::string PoliteImperative(std::string_view verb, bool negative) {
    std::string stem(verb);
    char last_vowel = 'e';
    for (char c : stem)
        if (IsVowel(c)) last_vowel = c;
    if (negative) return stem + std::string(last_vowel == 'a' ? "yın"_cp : "yin");
    // ye- and de- narrow their vowel before -yin (yiyin, diyin is not
    // written: deyin).
    if (stem == "ye") return "yiyin";
    std::string ending;
    // Four-way vowel harmony on the stem's last vowel: e/i give -in, a/ı give -ın, o/u give -un,
    // and anything else gives -ün.
    if (last_vowel == 'e' || last_vowel == 'i') ending = "in";
    else if (last_vowel == 'a' || last_vowel == "ı"_cp[0]) ending = "ın"_cp;
    else if (last_vowel == 'o' || last_vowel == 'u') ending = "un";
    else ending = "ün"_cp;
    // A stem ending in a vowel takes a buffer y, so "oku" becomes "oku" + "yun" = "okuyun" and
    // "bekle" becomes "bekleyin".
    if (IsVowel(stem.back())) ending = "y" + ending;
    // AttachVerbSuffix joins the ending into stem in place, which is why stem is returned
    // afterwards.
    AttachVerbSuffix(stem, ending);
    return stem;
}

}  // namespace zelmor::en_tr
