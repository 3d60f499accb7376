// Words of the sentence: each word's entry, compound verbs joined, a word
// taken out, and the choice between readings of a possessive ending.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/engine_tr_en/morphology/tr_morphology.h"
#include "core/engine_tr_en/morphology/suffix_shapes.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/engine_tr_en/tr_verb_tense.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using namespace suffix_shapes;
using text::ReplaceAll;
using text::Trim;

void TrMorphology::RemoveTrWord(std::size_t i) {
    if (i < 1 || i > s_.WordCount) return;
    for (std::size_t k = i; k + 1 < kWordSlots; ++k) {
        W(k) = W(k + 1);
        S(k) = S(k + 1);
        X(k) = X(k + 1);
        s_.CaseSlots.at(k) = s_.CaseSlots.at(k + 1);
        s_.AnalysedSuffix.at(k) = s_.AnalysedSuffix.at(k + 1);
    }
    W(kWordSlots - 1).clear();
    S(kWordSlots - 1).clear();
    X(kWordSlots - 1).clear();
    for (std::size_t k = i; k + 1 < kCodeSlots; ++k) {
        K1(k) = K1(k + 1);
        K2(k) = K2(k + 1);
        K3(k) = K3(k + 1);
    }
    K1(kCodeSlots - 1).clear();
    K2(kCodeSlots - 1).clear();
    K3(kCodeSlots - 1).clear();
    for (std::size_t k = i; k + 1 < kEntrySlots; ++k) E(k) = E(k + 1);
    E(kEntrySlots - 1).Clear();
    --s_.WordCount;
}

void TrMorphology::ProperNameEntry(TrEntry& e, std::string_view key, std::string_view ing) {
    e.Clear();
    e.key = Cut(key, kKeyMax);
    e.EK = "..F*..";
    e.ING = Cut(ing, kIngMax);
}

void TrMorphology::AnalyseTrWords() {
    for (std::size_t i = 1; i <= s_.WordCount; ++i) {
        s_.SentenceState = 'K';
        s_.CurrentWord = i;
        AnalyseTrWord(i);
    }
    for (std::size_t i = 1; i <= s_.WordCount; ++i)
        while (i <= s_.WordCount && W(i).empty()) RemoveTrWord(i);
    W(s_.WordCount + 1) = "<<";
    S(s_.WordCount + 1) = "<<";
    ThreeWordConstructions();
    W(s_.WordCount + 1) = ",";
    S(s_.WordCount + 1) = "<<";
    TwoWordConstructions();
    W(s_.WordCount + 1).clear();
    S(s_.WordCount + 1).clear();
    for (std::size_t i = 1; i <= s_.WordCount; ++i) {
        s_.SentenceState = 'K';
        s_.CurrentWord = i;
        AnalyseTrWord(i);
        if (!dict_.FoundFlag && !W(i).empty() && W(i)[0] != '*') {
            TrEntry& e = E(i);
            e.Clear();
            e.EK = "..F*";
            e.key = Cut("*" + W(i), kKeyMax);
            e.ING = Cut(W(i), kIngMax);
            SetAt(e.YING, 1, 't');
            SetAt(e.YING, 2, 'C');
            dict_.FoundFlag = true;
        }
    }
    JoinTrCompoundVerbs();
}

void TrMorphology::JoinTrCompoundVerbs() {
    // A word followed by a light verb (tamir ediyor, geç kaldı, şarkı
    // söyledi) is one verb when "word_stem" is a key. The verb's stem may be
    // the changed form (ed for et, söyl for söyle) or ol(1).
    auto stems = [](std::string s) {
        std::vector<std::string> out;
        if (EndsWith(s, "(1)")) s.resize(s.size() - 3);
        out.push_back(s);
        if (s.empty()) return out;
        static const std::pair<char, char> kSoft[] = {{'d', 't'}, {'b', 'p'}, {'c', '\xE7'}, {'\xF0', 'k'}};
        for (auto [soft, hard] : kSoft)
            if (s.back() == soft) out.push_back(s.substr(0, s.size() - 1) + hard);
        out.push_back(s + "e");
        out.push_back(s + "a");
        return out;
    };
    // A compound verb the compound scan already joined with its ending
    // (günlük_tutar) takes the article before it in the same way.
    for (std::size_t i = 2; i <= s_.WordCount; ++i)
        if (Contains(W(i), "_") && At(E(i).EK, 3) == 'P' && (W(i - 1) == "bir" || W(i - 1) == "Bir"))
            RemoveTrWord(--i);
    for (std::size_t i = 1; i < s_.WordCount; ++i) {
        if (W(i).empty() || W(i)[0] == '*' || Contains(W(i), "_") || At(E(i + 1).EK, 3) != 'P') continue;
        std::string stem = S(i + 1).empty() ? E(i + 1).key : S(i + 1);
        for (const std::string& v : stems(stem)) {
            std::string key = W(i) + "_" + v;
            if (key.size() >= kKeyMax || !LookupTrEntry(key, 1)) continue;
            // a noun compound with a verb's letters (diş ağrı: toothache,
            // before ağrıyor: hurts) is not a compound verb
            DecodeTrEntry(Target::Last);
            if (At(dict_.LastEntry.EK, 3) != 'P') continue;
            LookupTrEntry(key, 1);
            DecodeTrEntry(Target::Slot, i);
            W(i) = Cut(W(i) + "_" + W(i + 1), kSlotMax);
            S(i) = key;
            X(i) = X(i + 1);
            K1(i) = K1(i + 1);
            K2(i) = K2(i + 1);
            K3(i) = K3(i + 1);
            RemoveTrWord(i + 1);
            // The article of the noun belongs to the joined verb (bir
            // günlük tutar: keeps a diary; bir çığlık attı: screamed).
            if (i > 1 && (W(i - 1) == "bir" || W(i - 1) == "Bir")) {
                RemoveTrWord(i - 1);
                --i;
            }
            break;
        }
    }
}

void TrMorphology::AnalyseTrWord(std::size_t i) {
    s_.SentenceState = ' ';
    dict_.FoundFlag = false;
    s_.CurrentWord = i;
    std::string& word = W(i);
    if (word.empty()) return;
    bool apostrophe = Contains(word, "'");

    // The verb ol- with its suffix.
    if (StartsWith(word, "ol")) {
        std::string rest = word.substr(2);
        if (LookupTrEntry("Z+" + rest + "_", 0)) {
            DecodeTrEntry(Target::Last);
            if (At(dict_.LastEntry.EK, 4) != 'F') {
                K1(i) = Cut(dict_.LastEntry.YING, kCodeMax);
                X(i) = rest + "_";
                S(i) = "ol(1)";
                if (LookupTrEntry("ol(1)", 0)) DecodeTrEntry(Target::CurrentWord);
                word = Cut("ol(1)" + rest, kSlotMax);
                dict_.FoundFlag = true;
                return;
            }
        }
    }
    // A marked proper name.
    if (word[0] == '*' && !apostrophe) {
        if (LookupTrEntry(word, 0)) {
            DecodeTrEntry(Target::CurrentWord);
        } else {
            ProperNameEntry(E(i), word, word);
            dict_.FoundFlag = true;
        }
        S(i) = word;
        return;
    }
    if (E(i).key.empty() && !apostrophe && LookupTrEntry("*" + word, 0)) word = Cut("*" + word, kSlotMax);
    if (word[0] == '(' && word.size() > 1 && IsDigit(word[1])) {
        TrEntry& e = E(i);
        e.Clear();
        e.EK = "..XX";
        e.key = word;
        e.ING = word;
        dict_.FoundFlag = true;
        return;
    }
    if (IsDigit(word[0])) {
        if (!X(i).empty()) {
            dict_.FoundFlag = true;
            return;
        }
        TrEntry& e = E(i);
        e.Clear();
        e.EK = "..XXX";
        e.key = word;
        e.ING = word;
        S(i) = word;
        if (i + 1 < kWordSlots && i + 1 <= s_.WordCount && InCommaList(kTrCaseEndings, W(i + 1))) {
            X(i) = W(i + 1);
            word = Cut(word + W(i + 1), kSlotMax);
            W(i + 1).clear();
        }
        dict_.FoundFlag = true;
        return;
    }
    if (InCommaList(kTrParticleWords, word)) word += "(u*)";

    std::size_t start = word.size() > 0 ? word.size() - 1 : 0;
    // A word that is itself a dictionary noun but also reads as a stem with
    // the "my" ending (adım: step, or ad + ım: my name) takes the possessive
    // reading where the sentence asks for an owner: after benim, or as the
    // first of two words whose second is a name (Adım Tom).
    if (PrefersFirstPersonPossessive(i) && StemSearch(i, start, false) && IsFirstPersonPossessive(X(i))) return;
    bool whole = LookupTrEntry(word, EndsWith(word, "_") ? 3 : 0);
    if (whole) {
        DecodeTrEntry(Target::CurrentWord);
        TrEntry& e = E(i);
        if (At(e.EK, 3) == '+' && At(e.EK, 4) == 'Q') {
            SetAt(e.EK, 3, At(e.EK, 5) ? At(e.EK, 5) : '.');
            SetAt(e.EK, 4, At(e.EK, 6) ? At(e.EK, 6) : '.');
            K1(i) = Cut(e.YING, kCodeMax);
            std::size_t plus = e.YED.find('+');
            if (plus != std::string::npos) {
                S(i) = e.YED.substr(0, plus);
                X(i) = "*" + e.YED.substr(plus + 1);
            }
            dict_.FoundFlag = true;
            return;
        }
        if (At(e.EK, 3) == '+') {
            std::size_t plus = e.YED.find('+');
            if (plus == std::string::npos) {
                dict_.FoundFlag = true;
                return;
            }
            std::string split = e.YED;
            split.erase(plus, 1);
            word = Cut(split, kSlotMax);
            s_.SentenceState = '+';
            start = std::min(plus, word.size() > 0 ? word.size() - 1 : 0);
            if (StemSearch(i, start, true)) return;
            dict_.FoundFlag = false;
            return;
        }
        S(i) = word;
        X(i).clear();
        if (!e.YING.empty()) K1(i) = Cut(e.YING, kCodeMax);
        dict_.FoundFlag = true;
        return;
    }
    StemSearch(i, start, false);
}

bool TrMorphology::IsFirstPersonPossessive(std::string_view suffix) {
    // "my" alone or followed by one case ending: adım, adımı, adıma, adımda.
    static const std::string_view kMy[] = {"m", "ım"_cp, "im", "um", "üm"_cp};
    static const std::string_view kCase[] = {"", "ı"_cp, "i", "u", "ü"_cp, "a", "e", "da", "de", "dan", "den", "la", "le"};
    for (std::string_view my : kMy) {
        if (!StartsWith(suffix, my)) continue;
        std::string_view rest = suffix.substr(my.size());
        for (std::string_view c : kCase)
            if (rest == c) return true;
    }
    return false;
}

bool TrMorphology::PrefersFirstPersonPossessive(std::size_t i) {
    const std::string& word = W(i);
    if (word.size() < 3 || word[0] == '*' || Contains(word, "'")) return false;
    if (i >= 2) {
        std::string before = W(i - 1);
        if (!before.empty() && before[0] == 'B') before[0] = 'b';
        if (before == "benim") return true;
    }
    return word.back() == 'm' && i == 1 && s_.WordCount == 2 && !W(2).empty() && W(2)[0] == '*';
}

}  // namespace zelmor::tr_en
