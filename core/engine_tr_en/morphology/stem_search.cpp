// The stem search: the longest front of a word that is a dictionary key,
// with the changes Turkish makes where a suffix joins a stem.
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

}  // namespace zelmor::tr_en
