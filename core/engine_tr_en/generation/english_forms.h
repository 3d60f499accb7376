// Small English word forms and clause-code readers shared by the
// generation's files (verb phrase, module templates, sentence assembly).
// Internal to the generation stage.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/engine_tr_en/tr_entry.h"
#include "core/engine_tr_en/tr_sentence.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en::english_forms {

using text::Trim;


// Code letters of a clause, read by position.
struct Code {
    const std::string& s;
    char person() const { return At(s, 1); }
    char aux() const { return At(s, 2); }
    char tense() const { return At(s, 3); }
    char form() const { return At(s, 4); }
    bool negative() const { return At(s, 5) == 'B' || At(s, 5) == 'b'; }
    bool question() const { return At(s, 6) == '?'; }
    char extra() const { return At(s, 7); }
};

inline std::string AuxWord(char letter) {
    if (letter >= 'A' && letter <= 'Z') return std::string(kTrAuxWords[static_cast<std::size_t>(letter - 'A')]);
    return {};
}

// The modal of a verb code: its auxiliary letter, except that -ebil- after a
// negation (gelmeyebilir) is a possibility, "may", marked by tense 'M'.
inline std::string ModalWord(Code k) {
    if (k.aux() == 'O' && k.tense() == 'M') return "may";
    if (k.aux() == 'Q' && k.tense() == 'S') return "should";
    return AuxWord(k.aux());
}

inline bool IsVowel(char c) { return c && Contains("aeiou", std::string(1, c)); }

// "ing" after the first word; a silent final "e" goes (come -> coming, but
// see -> seeing, be -> being) and "ie" becomes "y" (lie -> lying).
inline std::string AddIng(std::string t) {
    t = std::string(Trim(t));
    std::size_t sp = t.find_first_of(" _");  // play_the_piano: playing_the_piano
    std::size_t end = sp == std::string::npos ? t.size() : sp;
    if (end >= 3 && t[end - 1] == 'e' && t[end - 2] == 'i') {  // lie: lying
        t.replace(end - 2, 2, "y");
        --end;
    } else if (end >= 3 && t[end - 1] == 'e' && !IsVowel(t[end - 2]) && t[end - 2] != 'y') {
        t.erase(end - 1, 1);
        --end;
    }
    t.insert(end, "ing");
    return t;
}

// Third person singular present of the first word of a verb text.
inline std::string ThirdPerson(std::string v) {
    v = std::string(Trim(v));
    std::size_t sp = v.find_first_of(" _");
    std::string head = v.substr(0, sp), tail = sp == std::string::npos ? "" : v.substr(sp);
    if (head.empty()) return v;
    char last = head.back();
    if (head == "have" || head == "be") {
        head = head == "have" ? "has" : "is";
    } else if (last == 'y' && head.size() > 1 && !IsVowel(head[head.size() - 2])) {
        head.pop_back();
        head += "ies";
    } else if (last == 'h' || last == 'o' || last == 's' || last == 'x') {
        head += "es";
    } else {
        head += "s";
    }
    return head + tail;
}

inline void Append(std::string& out, std::string_view piece) {
    if (Trim(piece).empty()) return;
    out += std::string(piece);
    if (out.empty() || out.back() != ' ') out += ' ';
    if (out.size() > kOutputMax) out.resize(kOutputMax);
}



// English of a clause for the shape rules: lower case, no marks, spaces.
inline std::string PlainEnglish(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '*'), s.end());
    std::replace(s.begin(), s.end(), '_', ' ');
    return text::AsciiLowerCase(std::string(Trim(s)));
}

// Possessive determiners and the person of their owner.
inline char OwnerPerson(const std::string& english) {
    static const std::pair<std::string_view, char> kOwners[] = {
        {"my", 'A'}, {"your", 'B'}, {"his", 'C'}, {"her", 'C'}, {"its", 'C'}, {"our", 'D'}, {"their", 'E'}};
    for (const auto& [w, p] : kOwners)
        if (english == w) return p;
    return '\0';
}

// Adverbs of frequency, degree and focus stand before the main verb and
// after be (I still need help, I'm always tired); others (now, here, again,
// today) close the sentence.
inline bool MidAdverb(const std::string& english) {
    static const std::string_view kMid[] = {
        "almost",   "already", "also",    "always",    "completely", "definitely", "even",  "finally",
        "generally", "hardly", "just",    "never",     "nearly",     "often", "only",  "probably",
        "rarely",   "really",  "seldom",  "sometimes", "still",      "surely",     "usually", "frequently",
        "actually", "simply"};
    return std::find(std::begin(kMid), std::end(kMid), english) != std::end(kMid);
}



// Words of a key or an English text joined by "_" (kabul et: kabul_et).
inline std::string Underscored(std::string_view s) {
    std::string out(Trim(s));
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

// A key without its "*" marks (yaş*: yaş).
inline std::string Unstarred(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '*'), s.end());
    return s;
}


}  // namespace zelmor::tr_en::english_forms
