// Turkish morphological analysis: every word is reduced to a dictionary stem
// and a suffix text; the suffix entries ("Z+" keys) give the per-word codes
// (Katek, Katek2, Katek3) and the class letters the transfer reads.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/engine_tr_en/tr_verb_tense.h"
#include "core/engine_tr_en/morphology/tr_morphology.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using text::ReplaceAll;
using text::Trim;

namespace {

bool IsTrVowel(char c) { return c != '\0' && std::string_view("ae\xFDio\xF6u\xFC").find(c) != std::string_view::npos; }

// The short name of a suffix chain in the passive voice ends in PAS
// (PASTPAS, PROGPAS, ABILPAS); PAST alone is the active past.
bool IsPassiveName(std::string_view name) {
    if (StartsWith(name, "PAST")) name.remove_prefix(4);
    return EndsWith(name, "PAS");
}

// The passive suffix has three shapes, chosen by the end of the stem: -n
// after a vowel (okundu), -In after l (alındı), -Il after any other consonant
// (yapıldı). A passive chain whose letters do not fit the stem is another
// word's ending (sev+indim is sevin-, not a passive of sev-).
// The derivation -lI (with, from): Japonya+lı, bura+lı, boy+lu+yum.
bool IsLiDerivation(std::string_view rest) {
    return rest.size() >= 2 && rest[0] == 'l' && (rest[1] == 'i' || rest[1] == '\xFD' || rest[1] == 'u' || rest[1] == '\xFC');
}

bool PassiveVoiceFits(std::string_view stem, std::string_view rest) {
    if (stem.empty() || rest.empty()) return false;
    char last = stem.back();
    if (rest[0] == 'n') return IsTrVowel(last);
    if (rest.size() >= 2 && IsTrVowel(rest[0]) && rest[1] == 'n') return last == 'l';
    if (rest.size() >= 2 && IsTrVowel(rest[0]) && rest[1] == 'l') return !IsTrVowel(last) && last != 'l';
    return true;
}

}  // namespace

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

bool TrMorphology::StemSearch(std::size_t i, std::size_t start_length, bool from_plus) {
    std::string word = W(i);
    std::size_t k = start_length;
    bool apos_mode = false;
    std::size_t ap = word.find('\'');
    if (ap != std::string::npos && ap >= 2 && !from_plus) {
        k = ap;
        apos_mode = true;
    }
    dict_.FoundFlag = false;
    // The longest split below `below` letters into a verb stem and a finite
    // verb ending (a tense or mood with its person: ye+riz, gel+irim); 0 when
    // there is none.
    auto finite_verb_split = [&](std::size_t below) -> std::size_t {
        for (std::size_t v = below - 1; v >= 2 && v < word.size(); --v) {
            if (!LookupTrEntry(word.substr(0, v), 1)) continue;
            DecodeTrEntry(Target::Last);
            if (At(dict_.LastEntry.EK, 3) != 'P' || At(dict_.LastEntry.EK, 4) != 'P') continue;
            if (!LookupTrEntry(word.substr(v) + "_", 3)) continue;
            DecodeTrEntry(Target::Last);
            const TrEntry& ending = dict_.LastEntry;
            if (At(ending.EK, 3) != '<' || At(ending.EK, 4) != 'P') continue;
            char person = At(ending.YING, 1), aux = At(ending.YING, 2);
            if (person >= 'A' && person <= 'E' && aux >= 'B' && aux <= 'Q') return v;
        }
        return 0;
    };
    bool verb_tried = false;
    for (; k >= 2; --k) {
        if (k > word.size()) continue;
        std::string stem = word.substr(0, k);
        std::string rest = word.substr(k);
        bool found = LookupTrEntry(stem, 1);
        if (found) DecodeTrEntry(Target::Last);
        // A final ç or k turns into c or ğ before a vowel (kıskanç:
        // kıskancım, genç: genci); a stem whose changed form is no key of its
        // own is found under its dictionary spelling.
        std::string lookup_hard;
        if (!found && !apos_mode && stem.size() >= 3 && stem[0] != '*' && !rest.empty() && IsTrVowel(rest[0]) &&
            (stem.back() == 'c' || stem.back() == '\xF0')) {
            std::string hard = stem.substr(0, stem.size() - 1) + (stem.back() == 'c' ? '\xE7' : 'k');
            // not a noun made from a verb + -ecek/-dik (yiyecek, bildik):
            // their ğ-forms are the verb's own participles (yiyeceğim: I'll eat)
            static const std::string_view kParticipleEnds[] = {"cek", "cak", "dik", "d\xFDk", "duk", "d\xFCk",
                                                               "tik", "t\xFDk", "tuk", "t\xFCk"};
            bool participle = std::any_of(std::begin(kParticipleEnds), std::end(kParticipleEnds),
                                          [&](std::string_view e) { return EndsWith(hard, e); });
            if (!participle && LookupTrEntry(hard, 1)) {
                DecodeTrEntry(Target::Last);
                if (At(dict_.LastEntry.EK, 3) == 'F' || At(dict_.LastEntry.EK, 3) == 'V') {
                    found = true;
                    lookup_hard = hard;
                }
            }
        }
        if (stem[0] == '*' && !rest.empty() && rest[0] == '\'') {
            if (found) {
                rest.erase(0, 1);
                DecodeTrEntry(Target::CurrentWord);
            } else {
                ProperNameEntry(dict_.LastEntry, word, word.substr(0, ap));
                E(i) = dict_.LastEntry;
                S(i) = word.substr(0, ap);
                X(i) = ap + 1 < word.size() ? word.substr(ap + 1) : std::string();
                dict_.FoundFlag = true;
                return true;
            }
        } else if (apos_mode && !found) {
            if (LookupTrEntry("*" + stem, 0)) {
                DecodeTrEntry(Target::Last);
                dict_.LastEntry.key = Cut("*" + stem, kKeyMax);
                dict_.LastEntry.EK = "..F*..";
                E(i) = dict_.LastEntry;
                found = true;
            } else {
                ProperNameEntry(dict_.LastEntry, word, word.substr(0, ap));
                E(i) = dict_.LastEntry;
                S(i) = word.substr(0, ap);
                X(i) = ap + 1 < word.size() ? word.substr(ap + 1) : std::string();
                dict_.FoundFlag = true;
                return true;
            }
        }
        if (!found && !apos_mode && IsLiDerivation(rest) && stem.size() >= 3 && LookupTrEntry("*" + stem, 0)) {
            // A place name with -lI (+ copula): japonyalıyım, bostonluyum.
            DecodeTrEntry(Target::Last);
            if (At(dict_.LastEntry.EK, 3) == 'F' && At(dict_.LastEntry.EK, 4) == '*') {
                dict_.LastEntry.key = Cut("*" + stem, kKeyMax);
                E(i) = dict_.LastEntry;
                found = true;
            }
        }
        if (!found || At(dict_.LastEntry.EK, 3) == '+') continue;
        if (apos_mode && !rest.empty() && rest[0] == '\'') rest.erase(0, 1);
        if (rest.empty()) continue;
        TrEntry stem_entry = dict_.LastEntry;
        // An adverb takes no plural: -lAr after burada, orada, nerede is
        // "they are" (buradalar: they're here, neredeler: where are they),
        // the ending -dIrlAr says.
        if (At(stem_entry.EK, 3) == 'D' && (rest == "lar" || rest == "ler"))
            rest = rest == "lar" ? "d\xFDrlar" : "dirler";
        if (!LookupTrEntry(rest + "_", 3)) continue;
        DecodeTrEntry(Target::Suffix);
        std::string pair;
        pair += At(stem_entry.EK, 3) ? At(stem_entry.EK, 3) : '.';
        pair += At(stem_entry.EK, 4) ? At(stem_entry.EK, 4) : '.';
        pair += At(s_.SuffixEntry.EK, 3) ? At(s_.SuffixEntry.EK, 3) : '.';
        pair += At(s_.SuffixEntry.EK, 4) ? At(s_.SuffixEntry.EK, 4) : '.';
        char r5 = At(s_.SuffixEntry.EK, 5);
        if (r5 == 'F' || r5 == 'P') pair += r5;
        std::string lookup_stem = lookup_hard.empty() ? stem : lookup_hard;
        bool accepted = false;
        // A verb-only passive chain that does not fit the stem is no reading
        // of this split; letters that are also a noun ending keep that reading.
        if (At(stem_entry.EK, 3) == 'P' && Mid(s_.SuffixEntry.EK, 3, 5) == "<P." &&
            IsPassiveName(s_.SuffixEntry.YYING) && !PassiveVoiceFits(stem, rest))
            continue;
        if (pair == "FF<P" && (rest == "lerdi" || rest == "lardı"_cp)) pair = "FF<FP";
        if (pair == "F1<P" || pair == "FF<P" || pair == "VV<P") {
            accepted = LookupTrEntry(stem + "*", 1);
            if (accepted) lookup_stem = stem + "*";
        } else if (pair == "PP<F") {
            accepted = LookupTrEntry(stem + "(F)", 1);
            if (accepted) lookup_stem = stem + "(F)";
        } else {
            accepted = InCommaList(kTrSuffixPairs, pair);
            // A predicate ending that is only nominal (güven+deyiz: locative,
            // we are) after a verb stem reads the stem's noun sense (güvende:
            // in safety), when there is one.
            char aux = At(s_.SuffixEntry.YING, 2);
            if (pair == "PP<PF" && (aux == '0' || aux == 'S') && LookupTrEntry(stem + "(F)", 1))
                lookup_stem = stem + "(F)";
        }
        // A sentence-final noun with a present copula ending (yer+iz:
        // we are a place) gives way to a verb with a tense and person ending
        // in the same letters (ye+riz: we eat): the last word is the
        // predicate, and a verb is the likelier one. After "bir" the word is
        // a noun (bir yazarım: I am a writer).
        if (accepted && !from_plus && !verb_tried && i == s_.WordCount && stem[0] != '*' &&
            At(stem_entry.EK, 3) == 'F') {
            const std::string& code = Mid(s_.SuffixEntry.EK, 3, 5) == "<PF" ? s_.SuffixEntry.ING : s_.SuffixEntry.YING;
            char person = At(code, 1), cop = At(code, 4);
            bool copula = person >= 'A' && person <= 'E' && cop == '1' && At(code, 3) == '0' &&
                          At(code, 7) == '0';
            bool after_bir = i >= 2 && text::TurkishLowerCase(W(i - 1)) == "bir";
            if (copula && !after_bir) {
                verb_tried = true;
                if (std::size_t v = finite_verb_split(k)) {
                    k = v + 1;
                    continue;
                }
                // back to this split's entries
                LookupTrEntry(rest + "_", 3);
                DecodeTrEntry(Target::Suffix);
            }
        }
        if (Tracing())
            trace_.Analysis.push_back(Counter() +
                                      (accepted ? "DURUM-isim-fiil-ek var ->" : "DURUM-isim-fiil-ek yok ->") +
                                      pair + "---" + stem + "+" + rest);
        if (!accepted) continue;
        S(i) = Cut(stem, kSlotMax);
        X(i) = Cut(rest, kSlotMax);
        if (stem[0] != '*') {
            if (LookupTrEntry(lookup_stem, 1)) DecodeTrEntry(Target::CurrentWord);
        } else if (E(i).key.empty()) {
            E(i) = stem_entry;
        }
        dict_.FoundFlag = true;
        return true;
    }
    dict_.FoundFlag = false;
    return false;
}

void TrMorphology::ThreeWordConstructions() {
    for (std::size_t i = 1; i + 2 <= s_.WordCount; ++i) {
        if (!LookupTrEntry("Z2_" + X(i) + "_" + W(i + 1) + "_" + W(i + 2), 1)) continue;
        DecodeTrEntry(Target::Last);
        W(i) = Cut(S(i) + dict_.LastEntry.ING, kSlotMax);
        X(i) = Cut(dict_.LastEntry.ING, kSlotMax);
        RemoveTrWord(i + 1);
        RemoveTrWord(i + 1);
    }
}

void TrMorphology::TwoWordConstructions() {
    for (std::size_t i = 1; i + 1 <= s_.WordCount; ++i) {
        if (InCommaList(kTrTimeWords, W(i + 1)) && LookupTrEntry("Z2_" + X(i) + "_zaman", 1)) W(i + 1) = "zaman";
        if (LookupTrEntry("Z2_" + X(i) + "_" + W(i + 1), 1)) {
            DecodeTrEntry(Target::Last);
            if (Contains(dict_.LastEntry.EK, "WZ")) {
                W(i) = Cut(S(i) + dict_.LastEntry.ING, kSlotMax);
                W(i + 1) = Cut(dict_.LastEntry.YAD, kSlotMax);
            } else {
                W(i) = Cut(S(i) + dict_.LastEntry.ING, kSlotMax);
                X(i) = Cut(dict_.LastEntry.ING, kSlotMax);
                RemoveTrWord(i + 1);
            }
            continue;
        }
        if (i + 1 <= s_.WordCount && !X(i + 1).empty() && LookupTrEntry(W(i) + "_" + S(i + 1), 1)) S(i) = W(i);
    }
}

// ---------------------------------------------------------------------------
// Suffix codes

void TrMorphology::AnalyseTrSuffixes() {
    std::size_t n = s_.WordCount;
    for (std::size_t i = 1; i <= n && i <= s_.WordCount; ++i) {
        while (i <= s_.WordCount && W(i).empty()) RemoveTrWord(i);
        if (i > s_.WordCount) break;
        s_.SentenceState = 'K';
        s_.CurrentWord = i;
        TrEntry& e = E(i);
        s_.AnalysedSuffix.at(i) = X(i);
        if (At(e.EK, 3) == '!') continue;
        if (W(i) == "et") e.EK = "..FF..";
        // A bare verb stem inside the sentence is rarely an imperative (those
        // end the sentence): the word's other sense is taken when it has one
        // (geç geldim: I came late; kaç kitap: how many books).
        if (At(e.EK, 3) == 'P' && X(i).empty() && i < s_.WordCount && !Contains(W(i), "_") &&
            LookupTrEntry(W(i) + "(F)", 1)) {
            DecodeTrEntry(Target::Last);
            if (At(dict_.LastEntry.EK, 3) != 'F') {  // an adverb or adjective; a noun stays the verb
                e = dict_.LastEntry;
                K1(i).clear();
            }
        }
        if (At(e.EK, 3) == 'P' && X(i).empty()) SetAt(e.EK, 4, '0');
        if (Tracing()) trace_.Analysis.push_back(Counter() + "-TR->" + e.key + ";" + S(i) + ";" + X(i));
        if (!X(i).empty() && X(i)[0] != '_') {
            if (At(e.EK, 3) == 'P')
                AnalyseTrTense(i);
            else
                AnalyseTrCase(i);
        }
        X(i).clear();
    }
    ParticipleBeforeSeem();
    // bu/şu before a common noun is a determiner (bu kitabı okudum: I read
    // this book); o only in a sentence without a verb (o kitap eski: that
    // book is old) or with a verb of another person, as it is mostly the
    // subject before a verb of the third person.
    // With a verb of the first or second person o cannot be the subject, so
    // before a noun it is "that" (O kitabı okudum: I read that book).
    bool has_verb = false, speaker_verb = false;
    for (std::size_t n = 1; n <= s_.WordCount; ++n) {
        if (At(E(n).EK, 3) != 'P') continue;
        has_verb = true;
        char person = At(K1(n), 1);
        speaker_verb = person == 'A' || person == 'B' || person == 'D';
    }
    for (std::size_t n = 1; n < s_.WordCount; ++n) {
        std::string w = text::TurkishLowerCase(W(n));
        bool near = w == "bu" || w == "\xFEu";
        char noun_case = At(K1(n + 1), 3);
        bool subject_noun = n + 1 < s_.WordCount && (noun_case == '0' || noun_case == '\0' || noun_case == '.');
        if (!near && !(w == "o" && ((!has_verb && subject_noun) || speaker_verb))) continue;
        const TrEntry& noun = E(n + 1);
        if (At(noun.EK, 3) != 'F' || W(n + 1).empty() || W(n + 1)[0] == '*') continue;
        bool plural = At(K1(n + 1), 2) == 'S';
        E(n).EK = "..XX..";
        E(n).ING = w == "bu" ? (plural ? "these" : "this") : (plural ? "those" : "that");
        K1(n).clear();
    }
    // bir before a noun or an adjective is the article (bir plana
    // ihtiyacımız var: we need a plan).
    for (std::size_t n = 1; n < s_.WordCount; ++n) {
        if (E(n).key != "bir") continue;
        const TrEntry& next = E(n + 1);
        char cls = At(next.EK, 3);
        if ((cls != 'F' && cls != 'V') || W(n + 1).empty() || W(n + 1)[0] == '*' || next.ING.empty()) continue;
        char first = next.ING[0] == '*' && next.ING.size() > 1 ? next.ING[1] : next.ING[0];
        first = static_cast<char>(std::tolower(static_cast<unsigned char>(first)));
        // "one" starts with a consonant sound (a new one)
        bool one = next.ING.find("one") == (next.ING[0] == '*' ? 1u : 0u);
        E(n).ING = Contains("aeio", std::string(1, first)) && !one ? "an" : "a";
    }
    // A noun counted by a number above one is plural in English (iki
    // kamera: two cameras); Turkish keeps it singular.
    for (std::size_t n = 2; n <= s_.WordCount; ++n) {
        const TrEntry& num = E(n - 1);
        if (At(num.EK, 3) != 'X' || At(E(n).EK, 3) != 'F' || W(n).empty() || W(n)[0] == '*') continue;
        std::string eng = num.ING;
        if (!eng.empty() && eng[0] == '*') eng.erase(0, 1);
        std::string lower = text::AsciiLowerCase(eng);
        if (eng.empty() || lower == "one" || lower == "a" || lower == "an" || lower == "this" || lower == "that" ||
            lower == "these" ||
            lower == "those" || eng == "1" || num.key == "bir")
            continue;
        SetAt(K1(n), 2, 'S');
    }
    // onu is mostly a thing (it); with verbs whose object is mostly a
    // person (sev-, tanı-, öp-, özle-) it is "him".
    for (std::size_t n = 1; n <= s_.WordCount; ++n) {
        if (E(n).key != "onu") continue;
        static const std::string_view kPersonVerbs[] = {"sev", "tan\xFD", "\xF6p", "\xF6zle", "\xF6zl"};
        for (std::size_t v = 1; v <= s_.WordCount; ++v)
            if (At(E(v).EK, 3) == 'P' &&
                std::find(std::begin(kPersonVerbs), std::end(kPersonVerbs), E(v).key) != std::end(kPersonVerbs))
                E(n).ING = "him";
    }
    MustConstruction();
    NeedConstruction();
    BetterConstruction();
    PossessiveHave();
    CollectRecordNumbers();
}

std::string TrMorphology::TrPastParticiple(const TrEntry& verb) {
    // The English participle of a verb entry: a "be_"/"get_" verb gives its
    // adjective (be_ashamed: ashamed, get_bored: bored), any other verb its
    // past participle (relax: relaxed, break: broken).
    std::string eng = verb.ING;
    if (StartsWith(eng, "be_")) return eng.substr(3);
    if (StartsWith(eng, "get_")) return eng.substr(4);
    std::size_t cut = eng.find('_');
    std::string head = eng.substr(0, cut), tail = cut == std::string::npos ? "" : eng.substr(cut);
    std::string irregular;
    if (LookupTrEntry("ASPP_" + head, 2)) {
        DecodeTrEntry(Target::Last);
        if (Mid(dict_.LastEntry.EK, 3, 4) == "AS") irregular = dict_.LastEntry.ING;
    }
    std::string past = verb.YAD;
    if (std::size_t p = past.find('_'); p != std::string::npos && p > 0) past.resize(p);
    return TrParticiple(head, past, irregular) + tail;
}

void TrMorphology::ParticipleBeforeSeem() {
    // A third person -mIş form before görün-/gözük- (seem, look) or hisset-
    // (feel) is the English past participle as an adjective: rahatlamış
    // görünüyor: he looks relaxed; utanmış hissediyorum: I feel ashamed.
    static const std::string_view kSeemVerbs[] = {"g\xF6r\xFCn", "g\xF6z\xFCk", "hisset", "hissed"};
    for (std::size_t n = 1; n < s_.WordCount; ++n) {
        if (!StartsWith(K2(n), "EVID") || At(E(n).EK, 3) != 'P' || At(K1(n), 1) != 'C' || At(K1(n), 5) != 'A')
            continue;
        const std::string& next = E(n + 1).key;
        if (At(E(n + 1).EK, 3) != 'P' ||
            std::find(std::begin(kSeemVerbs), std::end(kSeemVerbs), next) == std::end(kSeemVerbs))
            continue;
        std::string adjective = TrPastParticiple(E(n));
        if (adjective.empty()) continue;
        TrEntry& e = E(n);
        e.EK = "..VV..";
        e.ING = Cut(adjective, kIngMax);
        e.YAD.clear();
        e.YED.clear();
        e.DING.clear();
        e.YING = "0C";
        K1(n) = "0C";
        K2(n).clear();
        K3(n).clear();
    }
}

void TrMorphology::MustConstruction() {
    // "<infinitive> zorunda" + copula, or + kal-: have to / had to
    // (gitmek zorundayım: I have to go; gitmek zorunda kaldı: he had to go).
    for (std::size_t n = 1; n < s_.WordCount; ++n) {
        if (K2(n) != "INF" || At(E(n).EK, 3) != 'P' || !StartsWith(W(n + 1), "zorunda")) continue;
        std::string code;
        std::size_t drop = 1;
        if (n + 2 <= s_.WordCount && E(n + 2).key == "kal" && At(E(n + 2).EK, 3) == 'P') {
            code = K1(n + 2);
            drop = 2;
        } else if (n + 2 <= s_.WordCount && W(n + 1) == "zorunda" && StartsWith(E(n + 2).key, "değil"_cp)) {
            // zorunda değilsin: you don't have to; değildim: I didn't have to
            const std::string& cop = K1(n + 2);
            char person = At(cop, 1) >= 'A' && At(cop, 1) <= 'E' ? At(cop, 1) : 'C';
            bool past = At(cop, 3) == '2';  // değildim: A020BO0
            code = std::string(1, person) + (past ? "G2" : (person == 'C' ? "C1" : "B1")) + (past ? '0' : person == 'C' ? 'S' : '0');
            code += 'B';
            code += At(cop, 6) == '?' ? '?' : 'O';
            drop = 2;
        } else {
            const std::string& cop = K1(n + 1);
            char person = At(cop, 1) >= 'A' && At(cop, 1) <= 'E' ? At(cop, 1) : 'C';
            bool past = At(cop, 4) == '2';
            code = std::string(1, person) + (past ? "G2" : (person == 'C' ? "C1" : "B1")) + (past ? '0' : person == 'C' ? 'S' : '0');
            code += 'A';
            code += At(cop, 6) == '?' ? '?' : 'O';
        }
        if (code.size() < 7) code.resize(7, '0');
        code[6] = 'h';
        K1(n) = Cut(code, kCodeMax);
        K2(n) = "MUST";
        SetAt(E(n).EK, 4, 'P');
        for (std::size_t k = 0; k < drop; ++k) RemoveTrWord(n + 1);
    }
}

void TrMorphology::NeedConstruction() {
    // A verbal noun with its owner's ending + gerek-/lazım: need to
    // (gitmem gerekiyor: I need to go; gitmemiz gerekti: we needed to go;
    // beklemen gerekmez: you don't need to wait; çalışması gerekiyor mu:
    // does he need to work). The owner's ending gives the person.
    struct Owner {
        std::string_view ending;
        char person;
    };
    static const Owner kOwners[] = {
        {"mam", 'A'},   {"mem", 'A'},   {"man", 'B'},   {"men", 'B'},     {"mamız"_cp, 'D'}, {"memiz", 'D'},
        {"manız"_cp, 'B'}, {"meniz", 'B'}, {"ması"_cp, 'C'}, {"mesi", 'C'}, {"maları"_cp, 'E'}, {"meleri", 'E'},
    };
    auto particle = [](std::string_view w) {
        return w == "mi" || w == "mı"_cp || w == "mu" || w == "mü"_cp;
    };
    for (std::size_t n = 1; n < s_.WordCount; ++n) {
        if (At(E(n).EK, 3) != 'P') continue;
        std::string suffix = s_.AnalysedSuffix.at(n);
        if (!suffix.empty() && suffix.back() == '_') suffix.pop_back();
        const Owner* owner = nullptr;
        for (const Owner& o : kOwners)
            if (suffix == o.ending) owner = &o;
        if (!owner) continue;
        const std::string& need = W(n + 1);
        bool gerek = StartsWith(need, "gerek") && need != "gerekli";
        bool lazim = StartsWith(need, "lazım"_cp);
        if (!gerek && !lazim) continue;
        // Tense, negation and question from gerek-'s own ending; lazım(dı)
        // and a bare gerek are the present (past with -dı), a separate
        // question particle asks.
        bool past = false, negative = false, question = false;
        if (gerek && need != "gerek") {
            const std::string& code = K1(n + 1);
            past = At(code, 3) == '2';
            negative = At(code, 5) == 'B' || At(code, 5) == 'b';
            question = At(code, 6) == '?';
        } else {
            past = EndsWith(need, "dı"_cp) || EndsWith(need, "di");
        }
        std::size_t drop = 1;
        if (n + 2 <= s_.WordCount && particle(W(n + 2))) {
            question = true;
            drop = 2;
        }
        char person = owner->person;
        std::string code = std::string(1, person) + (past ? "G2" : (person == 'C' ? "C1" : "B1")) +
                           (past ? '0' : person == 'C' ? 'S' : '0');
        code += negative ? 'B' : 'A';
        code += question ? '?' : 'O';
        code += 'n';
        K1(n) = Cut(code, kCodeMax);
        K2(n) = "NEED";
        SetAt(E(n).EK, 4, 'P');
        for (std::size_t k = 0; k < drop; ++k) RemoveTrWord(n + 1);
    }
}

void TrMorphology::BetterConstruction() {
    // A conditional + iyi olur: had better (gitsek iyi olur: we'd better
    // go; acele etmesem iyi olur: I'd better not hurry).
    for (std::size_t n = 1; n + 2 <= s_.WordCount; ++n) {
        if (At(E(n).EK, 3) != 'P' || !StartsWith(K2(n), "COND") || W(n + 1) != "iyi") continue;
        if (W(n + 2) != "olur" && W(n + 2) != "olacak" && W(n + 2) != "ol(1)ur") continue;
        std::string code = K1(n);
        if (code.size() < 7) code.resize(7, '0');
        char person = At(code, 1) >= 'A' && At(code, 1) <= 'E' ? At(code, 1) : 'C';
        code = std::string(1, person) + "B10" + (At(code, 5) == 'B' ? 'B' : 'A') + "Or";
        K1(n) = Cut(code, kCodeMax);
        K2(n) = "BETTER";
        SetAt(E(n).EK, 4, 'P');
        RemoveTrWord(n + 1);
        RemoveTrWord(n + 1);
    }
}

void TrMorphology::PossessiveHave() {
    // "<possessed noun> var/yok" is English "have": kızım var -> I have a
    // daughter, bir şansın vardı -> you had a chance, araban yok mu -> don't
    // you have a car. The owner's person becomes the verb's person.
    for (std::size_t j = 2; j <= s_.WordCount; ++j) {
        const std::string& key = E(j).key;
        if (key != "var" && key != "yok") continue;
        bool particle = j + 1 <= s_.WordCount && (W(j + 1) == "m\xFD" || W(j + 1) == "mu");
        if (j + (particle ? 1 : 0) != s_.WordCount) continue;
        std::size_t n = j - 1;
        if (At(E(n).EK, 3) != 'F' || W(n).empty() || W(n)[0] == '*') continue;
        // A genitive before the noun names the owner as a word of its own
        // (Tom'un arabası var); that stays a "there is" sentence.
        if (n >= 2 && At(K1(n - 1), 3) == 'K') continue;
        char owner = At(K1(n), 7);
        const std::string& suffix = s_.AnalysedSuffix.at(n);
        if (!(owner >= 'A' && owner <= 'E')) {
            // -in/-ın/-un/-ün before var is "your", not the genitive.
            bool second = At(K1(n), 3) == 'K' &&
                          (suffix == "in" || suffix == "\xFDn" || suffix == "un" || suffix == "\xFCn" || suffix == "n");
            if (!second) continue;
            owner = 'B';
            SetAt(K1(n), 3, '0');
            SetAt(E(n).EK, 4, 'F');
            E(n).YED.clear();
        }
        bool past = At(K1(j), 3) == '2';
        bool question = particle || At(K1(j), 6) == '?';
        std::string code{owner};
        if (past) code += "G20";
        else code += owner == 'C' ? "C1S" : "B10";
        code += key == "yok" ? 'B' : 'A';
        code += question ? '?' : 'O';
        code += '0';
        E(j).EK = "..PP..";
        E(j).ING = "have";
        E(j).YAD = "had";
        E(j).YED.clear();
        K1(j) = code;
        if (particle) RemoveTrWord(j + 1);
        // The owned thing: indefinite, no owner word (the owner letter stays
        // in the code, so no "the" is written either).
        SetAt(K1(n), 7, owner);
        E(n).DING.clear();
        bool plural = At(K1(n), 2) == 'S';
        char before = n >= 2 ? At(E(n - 1).EK, 3) : '\0';
        std::string eng = E(n).ING;
        if (!eng.empty() && eng[0] == '*') eng.erase(0, 1);
        bool mass = IsTrMassNoun(eng);
        if (!plural && !mass && before != 'X' && before != 'V' && !eng.empty()) {
            char first = static_cast<char>(std::tolower(static_cast<unsigned char>(eng[0])));
            E(n).DING = std::string(Contains("aeiou", std::string(1, first)) ? "*an " : "*a ");
        }
    }
}

void TrMorphology::AnalyseTrTense(std::size_t i) {
    std::string s = X(i);
    if (s.empty() || s[0] == '*') return;
    dict_.LastEntry.Clear();
    TrEntry& w = E(i);
    bool has_next = i + 1 <= s_.WordCount;
    enum { kNone, kRules, kDone } next = kNone;

    if (i >= 2 && S(i - 1) == S(i) && LookupTrEntry(s_.AnalysedSuffix.at(i - 1) + "_" + s + "_", 3)) {
        DecodeTrEntry(Target::Last);
        SetAt(w.EK, 3, At(dict_.LastEntry.EK, 3) ? At(dict_.LastEntry.EK, 3) : '.');
        SetAt(w.EK, 4, At(dict_.LastEntry.EK, 4) ? At(dict_.LastEntry.EK, 4) : '.');
        K1(i) = Cut(dict_.LastEntry.YING, kCodeMax);
        if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN-EK1--->" + dict_.LastEntry.key);
        next = kRules;
    }
    if (next == kNone && has_next && LookupTrEntry(s + W(i + 1) + "_", 3)) {
        W(i + 1).clear();
        DecodeTrEntry(Target::Last);
        if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN-EK2--->" + dict_.LastEntry.key);
        next = kRules;
    }
    if (next == kNone && has_next) {
        std::string key = "ZQ_" + s;
        if (key == "ZQ_mak") key = "ZQ_mek";
        key += "_" + W(i + 1) + "_";
        bool with_third = i + 2 <= s_.WordCount && At(E(i + 2).EK, 3) == 'T';
        if (with_third) {
            key += W(i + 2) + "_";
            s_.SentenceState = '2';
        } else {
            s_.SentenceState = '0';
        }
        if (LookupTrEntry(key, 3)) {
            DecodeTrEntry(Target::Last);
            if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN-EK3--->" + dict_.LastEntry.key);
            char e5 = At(dict_.LastEntry.EK, 5), e6 = At(dict_.LastEntry.EK, 6);
            if (e5 == 'R' && e6 == '3' && At(w.EK, 4) == 'Y') e6 = '1';
            SetAt(w.EK, 3, e5 ? e5 : '.');
            SetAt(w.EK, 4, e6 ? e6 : '.');
            K1(i) = dict_.LastEntry.YING.empty() ? std::string() : dict_.LastEntry.YING.substr(0, 1);
            W(i + 1).clear();
            if (with_third) W(i + 2).clear();
            next = kDone;
        }
    }
    if (next == kNone && LookupTrEntry(s + "_", 3)) {
        DecodeTrEntry(Target::Last);
        if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN-EK4--->" + dict_.LastEntry.key);
        if (At(w.EK, 6) == 'n') dict_.LastEntry.YING = dict_.LastEntry.DING.substr(0, kYingMax);
        std::string r = Mid(dict_.LastEntry.EK, 5, 6);
        if (r == "R2") {
            SetAt(w.EK, 3, 'R');
            SetAt(w.EK, 4, '2');
            K1(i) = Cut(dict_.LastEntry.YING, kCodeMax);
            next = kDone;
        } else if (r == "R3") {
            SetAt(w.EK, 3, 'R');
            SetAt(w.EK, 4, At(w.EK, 4) == 'Y' ? '1' : '3');
            K1(i) = Cut(dict_.LastEntry.YING, kCodeMax);
            next = kDone;
        } else {
            next = kRules;
        }
    }
    if (next == kRules) {
        TrEntry& t = dict_.LastEntry;
        bool found = At(t.EK, 4) == 'P';
        bool stop = false;
        if (Mid(t.EK, 4, 6) == "PPG") {
            SetAt(w.EK, 4, 'G');
            found = true;
        } else if (Mid(t.EK, 4, 6) == "FP0") {
            SetAt(w.EK, 4, '0');
            K1(i) = Cut(t.ING, kCodeMax);
            stop = true;
        } else if (Mid(t.EK, 4, 5) == "FP") {
            found = true;
            SetAt(t.EK, 4, 'P');
            t.YING = Cut(t.ING, kYingMax);
        }
        if (found && !stop) {
            if (At(t.EK, 5) == 'Z' && i + 1 <= s_.WordCount) {
                const TrEntry& n1 = E(i + 1);
                char n6 = At(n1.EK, 6) == 'W' ? 'w' : At(n1.EK, 6);
                if (At(n1.EK, 5) == 'Z' && n6 != '\0' && n6 == At(t.EK, 6)) {
                    t.YING = Cut(t.YING, 7);
                    SetAt(t.YING, 7, n6);
                    W(i + 1).clear();
                    if (n6 == 'i' && At(n1.YING, 1)) SetAt(t.YING, 1, At(n1.YING, 1));
                }
            }
            K1(i) = Cut(t.YING, kCodeMax);
            K2(i) = Cut(t.YYING, kCodeMax);
            K3(i) = Cut(t.YED, kCodeMax);
            char e6 = At(t.EK, 6);
            if (e6 == '9' || e6 == '8') SetAt(K1(i), 7, e6);
            char p7 = At(K1(i), 7);
            if (e6 == 'W' && i < s_.WordCount && p7 != '\0' && kTenseKeys.find(p7) == std::string_view::npos) p7 = 'w';
            std::size_t t7 = p7 ? kTenseKeys.find(p7) : std::string_view::npos;
            if (t7 != std::string_view::npos) {
                char v = kTenseValues[t7];
                if (p7 == 'i' && At(w.EK, 4) == 'Y') v = '1';
                SetAt(w.EK, 4, v);
            } else {
                char p3 = At(K1(i), 3);
                if (p3 == '3') SetAt(w.EK, 4, '3');
                else if (p3 == '4') { SetAt(w.EK, 3, 'R'); SetAt(w.EK, 4, '4'); }
                else if (p3 == '5') { SetAt(w.EK, 3, 'R'); SetAt(w.EK, 4, '5'); }
                if (p7 == 'b') SetAt(w.EK, 4, 'N');
            }
        }
    }
    // A finite verb in the passive voice (kovuldum, yapılacak, çalınmış)
    // is English be + participle: the word's English becomes a "be_" verb,
    // which takes person, tense, negation and question like the other
    // verbs of state (I was fired, it will be done, was it stolen).
    char person = At(K1(i), 1);
    if (IsPassiveName(K2(i)) && PassiveVoiceFits(S(i), s) && person >= 'A' && person <= 'E' &&
        At(w.EK, 3) == 'P' && !w.ING.empty() &&
        !StartsWith(w.ING, "be_") && !StartsWith(w.ING, "get_") && w.ING != "be") {
        std::string part = TrPastParticiple(w);
        w.ING = Cut("be_" + part, kIngMax);
        w.YAD = Cut("was_" + part, kYadMax);
    }
    Step("TDX=" + std::to_string(i) + " " + "ZAMAN,Katek=" + K1(i));
    if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN--->" + s + "---" + K1(i));
}

void TrMorphology::AnalyseTrCase(std::size_t i) {
    std::string s = X(i);
    TrEntry& w = E(i);
    bool has_next = i + 1 <= s_.WordCount;
    auto class_rules = [&]() {
        char c = At(K1(i), 3);
        if (c == 'V') {
            SetAt(w.EK, 4, 'V');
            return;
        }
        if (c == 'E' && Contains(W(i), "_")) {
            c = At(w.EK, 3);
            SetAt(K1(i), 3, c ? c : '.');
        }
        if (Mid(K2(i), 1, 3) == "00E" && Contains(W(i), "_")) {
            K1(i) = K2(i);
            c = At(w.EK, 3);
        }
        bool copula = At(K1(i), 4) == '1' || At(K1(i), 4) == '2';
        if (copula && c && Contains("IJKNZ", std::string(1, c)) && At(w.EK, 4) == 'P') {
            // evdeydim, Tom'undu: a locative or genitive with a copula ending
            // is the predicate; the case letter comes back with the copula.
        } else if (c && Contains("EGHIJKLMNRYZ", std::string(1, c))) {
            SetAt(w.EK, 4, c);
        } else if (At(K1(i), 4) == '1' || At(K1(i), 4) == '2' || At(K1(i), 3) == '2') {
            SetAt(w.EK, 4, 'P');
        }
        char cls = At(w.EK, 3);
        // buradayım, dündü: an adverb with a copula ending is a predicate
        // like an adjective (I'm here, it was yesterday).
        if (cls == 'D' && At(w.EK, 4) == 'P' && copula) SetAt(w.EK, 3, 'V');
        if (cls == 'Q') SetAt(w.EK, 4, At(K1(i), 7) == 'L' ? '2' : '?');
        if (cls == 'S') SetAt(w.EK, 4, At(w.EK, 6) == '1' ? '1' : 'Y');
        if (cls == 'W') SetAt(w.EK, 3, 'F');
        cls = At(w.EK, 3);
        char c3 = At(K1(i), 3);
        if (Contains("DEFVX", std::string(1, cls ? cls : ' ')) && At(w.EK, 4) != 'P' && c3 != 'F') {
            std::size_t col = c3 ? kCaseKeys.find(c3) : std::string_view::npos;
            if (col != std::string_view::npos) {
                std::string_view row = (cls == 'V')   ? kCaseRowV
                                       : (cls == 'X') ? kCaseRowX
                                       : (cls == 'D') ? kCaseRowD
                                       : (cls == 'E' || At(K1(i), 2) == 'L') ? kCaseRowE
                                                                               : std::string_view{};
                if (At(K1(i), 2) == 'L') row = kCaseRowE;
                if (!row.empty()) SetAt(w.EK, 4, row[col]);
            }
        }
    };

    bool go_class = true, go_prep = true;
    if (!s.empty() && s[0] == '*') {
        if (At(w.YING, 1) && At(w.YING, 1) != ' ' && At(w.YING, 1) != '.') K1(i) = std::string(1, At(w.YING, 1));
    } else {
        SetAt(K1(i), 1, '0');
        SetAt(K1(i), 2, '0');
        SetAt(K1(i), 3, '0');
        bool found = false;
        if (has_next) {
            if (LookupTrEntry(s + "_" + W(i + 1) + "_", 3)) {
                found = true;
                long idx = dict_.FoundIndex;
                W(i + 1) = Cut(s + "_" + W(i + 1), kSlotMax);
                if (LookupTrEntry(W(i + 1), 1)) {
                    DecodeTrEntry(Target::Suffix);
                    E(i + 1) = s_.SuffixEntry;
                }
                dict_.FoundIndex = idx;
                dict_.FoundFlag = true;
                dict_.DecodeAllowed = true;
            } else if (LookupTrEntry(s + W(i + 1) + "_", 3)) {
                found = true;
            }
        }
        bool done = false;
        if (found) {
            DecodeTrEntry(Target::Suffix);
            char cls = At(w.EK, 3);
            const TrEntry& x = s_.SuffixEntry;
            if ((cls == 'F' && At(x.EK, 3) == 'O') || (cls == 'F' && At(x.EK, 4) == 'F') ||
                (cls == 'V' && At(x.EK, 4) == 'F')) {
                // accepted as it stands
            } else if (cls == 'P' && Mid(x.EK, 5, 6) == "P0") {
                SetAt(w.EK, 4, '0');
                go_class = go_prep = false;
                done = true;
            } else if (At(w.EK, 5) == '>') {
                SetAt(w.EK, 5, '.');
            } else if (LookupTrEntry(S(i) + "*", 1)) {
                DecodeTrEntry(Target::CurrentWord);
                K1(i) = Cut(x.YING, kCodeMax);
                K2(i) = Cut(x.YYING, kCodeMax);
                K3(i) = Cut(x.YED, kCodeMax);
                if (has_next) W(i + 1).clear();
                go_class = go_prep = false;
                done = true;
            }
        }
        if (!done) {
            if (At(w.EK, 5) == '>') SetAt(w.EK, 5, '.');
            if (LookupTrEntry(s + "_", 3)) {
                DecodeTrEntry(Target::Last);
                K1(i) = Cut(dict_.LastEntry.YING, kCodeMax);
                K2(i) = Cut(dict_.LastEntry.YYING, kCodeMax);
                K3(i) = Cut(dict_.LastEntry.YED, kCodeMax);
                if (At(K1(i), 7) == 'i') {
                    SetAt(w.EK, 4, '5');
                    go_class = false;
                } else if (At(K1(i), 7) == 'w') {
                    SetAt(w.EK, 4, 'W');
                    go_class = false;
                } else if (Mid(dict_.LastEntry.EK, 3, 5) == "<PF") {
                    SetAt(w.EK, 4, 'P');
                    K1(i) = Cut(dict_.LastEntry.ING, kCodeMax);
                } else if (IsFirstPersonCopula(i, s)) {
                    // öğretmenim at the end of the sentence: "I am a teacher"
                    SetAt(w.EK, 4, 'P');
                    K1(i) = "A001AO0";
                    K2(i) = "COP1";
                    K3(i).clear();
                }
            }
        }
    }
    // -lI after a place with a copula ending is where one is from, as the
    // ablative says it (Japonyalıyım: I'm from Japan, Bostonluyum: I'm from
    // Boston).
    // After bir the word names a person (bir İskoçyalıdır: a Scot), which
    // "from" cannot say.
    bool after_bir = i >= 2 && text::TurkishLowerCase(W(i - 1)) == "bir";
    if (At(K1(i), 3) == 'N' && (At(K1(i), 4) == '1' || At(K1(i), 4) == '2') && IsLiDerivation(s) && !after_bir &&
        ((!w.key.empty() && w.key[0] == '*') || w.key == "bura" || w.key == "ora" || w.key == "\xFEura"))
        SetAt(K1(i), 3, 'J');
    if (go_class) class_rules();
    if (go_prep) {
        ChooseTrPreposition(i);
        if (has_next) {
            std::string probe = Mid(w.EK, 3, 4) + "+" + W(i + 1);
            if (probe == "FG+doğru"_cp) {
                E(i + 1).EK = "..OO";
                E(i + 1).ING = "toward";
            } else if (probe == "FG+kadar") {
                E(i + 1).EK = "..OO";
                E(i + 1).ING = "to";
            }
        }
        if (!s_.PrepositionText.empty()) {
            w.YED = Cut("*" + s_.PrepositionText, kYedMax);
            s_.PrepositionText.clear();
        }
    }
    if (Tracing())
        trace_.Analysis.push_back(Counter() + "ISMAN--->" + W(i) + ";" + s + ";" + w.EK + ";" + K1(i) + ";" +
                                  w.YED);
}

bool TrMorphology::IsFirstPersonCopula(std::size_t i, std::string_view suffix) const {
    // After a consonant the endings -im/-ım/-um/-üm are both "my" and "I am".
    // The last word of a sentence is its predicate, so "I am" unless the
    // sentence names the owner (benim) or points at the thing (bu, şu).
    static const std::string_view kEndings[] = {"im", "ım"_cp, "um", "üm"_cp};
    if (i != s_.WordCount) return false;
    if (std::find(std::begin(kEndings), std::end(kEndings), suffix) == std::end(kEndings)) return false;
    char cls = At(s_.WordEntries.at(i).EK, 3);
    if (cls != 'F' && cls != 'V') return false;
    for (std::size_t k = 1; k < i; ++k) {
        const std::string& w = s_.WordSlots.at(k);
        std::string lw = text::TurkishLowerCase(w);
        if (lw == "benim" || lw == "bu" || lw == "şu"_cp || lw == "*benim" || lw == "*bu") return false;
    }
    return true;
}

void TrMorphology::ChooseTrPreposition(std::size_t i) {
    TrEntry& w = E(i);
    if (w.ING.empty()) return;
    s_.PrepositionText.clear();
    char c = At(K1(i), 3);
    if (c == '0') c = 'F';
    auto person = [](char p) -> int { return (p >= 'A' && p <= 'E') ? p - 'A' + 1 : -1; };
    const std::string& y = w.YING;
    char at = '@';
    switch (c) {
        case 'G': s_.PrepositionText = At(y, 3) == 'O' ? "on " : "to "; break;
        case 'H': {
            int p = person(At(K1(i), 7));
            if (p > 0) {
                s_.PrepositionText = std::string(kTrPossessives[static_cast<std::size_t>(p)]) + " ";
                SetAt(K1(i), 7, '.');
            }
            break;
        }
        case 'I':
        case 'L':
            s_.PrepositionText = "in ";
            if (At(y, 4) == 'O') s_.PrepositionText = "on ";
            else if (At(y, 4) == 'A') s_.PrepositionText = "at ";
            else if (At(y, 1) == at && Contains(y, "P")) s_.PrepositionText = "at ";
            else if (At(y, 1) == at && Contains(y, "R")) s_.PrepositionText = "on ";
            break;
        case 'J': {
            s_.PrepositionText = "from ";
            if (i + 1 <= s_.WordCount && At(E(i + 1).EK, 3) == 'O') {
                char n1 = At(E(i + 1).YING, 1);
                if (n1 == 'J') s_.PrepositionText.clear();
                if (n1 == 'S') {
                    s_.PrepositionText.clear();
                    W(i + 1) = "beri*";
                }
            }
            break;
        }
        case 'K': s_.PrepositionText = "of "; break;
        case 'M': s_.PrepositionText = "for "; break;
        case 'N': s_.PrepositionText = At(y, 3) == 'B' ? "by " : "with "; break;
        case 'Q': {
            int p = person(At(K1(i), 3));
            s_.PrepositionText = std::string(kTrSubjectWords[static_cast<std::size_t>(p > 0 ? p : 0)]);
            if (At(K1(i), 2) == 'E') s_.PrepositionText += " will";
            break;
        }
        case 'R': {
            int p = person(At(K1(i), 3));
            s_.PrepositionText = std::string(kTrObjectWords[static_cast<std::size_t>(p > 0 ? p : 0)]);
            break;
        }
        case 'Z': s_.PrepositionText = At(y, 3) == 'B' ? "by " : "without "; break;
        default: break;
    }
    bool skip = At(w.EK, 4) == 'H' && i + 1 <= s_.WordCount && At(E(i + 1).EK, 4) == 'S';
    char p7 = At(K1(i), 7);
    if (!skip && p7 >= 'A' && p7 <= 'E') {
        // The owner of a possessed noun is written before it (annem: my
        // mother), unless a genitive or a possessive word already names it
        // (benim annem, Tom'un arabası); a third person owner reads "the".
        bool owner_named = false;
        if (i >= 2) {
            static const std::string_view kOwners[] = {"my", "your", "his", "her", "its", "our", "their"};
            std::string prev = E(i - 1).ING;
            if (!prev.empty() && prev[0] == '*') prev.erase(0, 1);
            if (!prev.empty()) prev[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(prev[0])));
            owner_named = At(K1(i - 1), 3) == 'K' ||
                          std::find(std::begin(kOwners), std::end(kOwners), prev) != std::end(kOwners);
        }
        std::string owner(Trim(kTrPossessives[static_cast<std::size_t>(p7 - 'A' + 1)]));
        if (owner.empty()) owner = "the";
        if (!owner_named && w.DING.empty()) w.DING = "*" + owner + " ";
    }
    if (p7 >= 'A') Step("KTKK.Katek[TDX]=" + K1(i));
    Step("yedek=" + s_.PrepositionText);
    s_.PrepositionText = Cut(s_.PrepositionText, 30);
}

bool TrMorphology::SplitTrSuffixWord(std::string_view text_in, std::size_t slot, int mode) {
    std::string t(Trim(text_in));
    if (t.empty()) return false;
    std::size_t len = t.size() - 1;
    if (LookupTrEntry(t, 0)) {
        DecodeTrEntry(Target::Last);
        if (mode == 1) {
            DecodeTrEntry(Target::Slot, slot);
            return true;
        }
        std::size_t plus = dict_.LastEntry.YED.find('+');
        if (plus != std::string::npos) {
            len = plus;
            s_.SentenceState = '+';
        }
    }
    for (; len >= 2; --len) {
        if (len > t.size()) continue;
        std::string stem = t.substr(0, len), rest = t.substr(len);
        if (!LookupTrEntry(stem, 1)) continue;
        DecodeTrEntry(Target::Slot, slot);
        S(slot) = stem;
        X(slot) = rest;
        if (LookupTrEntry(rest + "_", 3)) {
            DecodeTrEntry(Target::Suffix);
            if (slot < kCodeSlots) {
                K1(slot) = Cut(s_.SuffixEntry.YING, kCodeMax);
                K3(slot) = Cut(s_.SuffixEntry.YED, kCodeMax);
                K2(slot) = Cut(s_.SuffixEntry.YYING, kCodeMax);
            }
        }
        return true;
    }
    return false;
}

}  // namespace zelmor::tr_en
