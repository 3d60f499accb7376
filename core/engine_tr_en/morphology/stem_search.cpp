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

// The state of one StemSearch: the word, the length of the stem being
// tried, and what the try found.
struct TrMorphology::StemCut {
    std::size_t i = 0;           // the word slot
    std::string word;
    std::size_t k = 0;           // letters of the stem tried
    bool from_plus = false;
    bool apos_mode = false;      // a proper name with an apostrophe (Ahmet'in)
    std::size_t ap = std::string::npos;
    bool verb_tried = false;     // a finite verb reading was tried once
    std::string stem, rest, lookup_hard, pair, lookup_stem;
    bool found = false, accepted = false;
    TrEntry stem_entry;
};

bool TrMorphology::StemSearch(std::size_t i, std::size_t start_length, bool from_plus) {
    StemCut cut;
    cut.i = i;
    cut.word = W(i);
    cut.k = start_length;
    cut.from_plus = from_plus;
    cut.ap = cut.word.find('\'');
    if (cut.ap != std::string::npos && cut.ap >= 2 && !from_plus) {
        cut.k = cut.ap;
        cut.apos_mode = true;
    }
    dict_.FoundFlag = false;
    for (; cut.k >= 2; --cut.k) {
        if (cut.k > cut.word.size()) continue;
        if (TryStemCut(cut)) return true;
    }
    dict_.FoundFlag = false;
    return false;
}

// The stem of cut.k letters and the rest of the word as its suffix; true
// when the word's slots are written.
bool TrMorphology::TryStemCut(StemCut& cut) {
    switch (LookUpStem(cut)) {
        case StemLookup::Name: return true;
        case StemLookup::None: return false;
        case StemLookup::Found: break;
    }
    if (!ReadSuffixPair(cut)) return false;
    if (PreferFiniteVerb(cut)) return false;
    if (Tracing())
        trace_.Analysis.push_back(Counter() +
                                  (cut.accepted ? "DURUM-isim-fiil-ek var ->" : "DURUM-isim-fiil-ek yok ->") +
                                  cut.pair + "---" + cut.stem + "+" + cut.rest);
    if (!cut.accepted) return false;
    S(cut.i) = Cut(cut.stem, kSlotMax);
    X(cut.i) = Cut(cut.rest, kSlotMax);
    if (cut.stem[0] != '*') {
        if (LookupTrEntry(cut.lookup_stem, 1)) DecodeTrEntry(Target::CurrentWord);
    } else if (E(cut.i).key.empty()) {
        E(cut.i) = cut.stem_entry;
    }
    dict_.FoundFlag = true;
    return true;
}

// The stem looked up as it stands, under its hard final consonant, as a
// proper name before an apostrophe or before -lI. Name: the word is a
// proper name and its slots are written.
TrMorphology::StemLookup TrMorphology::LookUpStem(StemCut& cut) {
    cut.stem = cut.word.substr(0, cut.k);
    cut.rest = cut.word.substr(cut.k);
    cut.found = LookupTrEntry(cut.stem, 1);
    if (cut.found) DecodeTrEntry(Target::Last);
    // A final ç or k turns into c or ğ before a vowel (kıskanç:
    // kıskancım, genç: genci); a stem whose changed form is no key of its
    // own is found under its dictionary spelling.
    cut.lookup_hard.clear();
    if (!cut.found && !cut.apos_mode && cut.stem.size() >= 3 && cut.stem[0] != '*' && !cut.rest.empty() && IsTrVowel(cut.rest[0]) &&
        (cut.stem.back() == 'c' || cut.stem.back() == '\xF0')) {
        std::string hard = cut.stem.substr(0, cut.stem.size() - 1) + (cut.stem.back() == 'c' ? '\xE7' : 'k');
        // not a noun made from a verb + -ecek/-dik (yiyecek, bildik):
        // their ğ-forms are the verb's own participles (yiyeceğim: I'll eat)
        static const std::string_view kParticipleEnds[] = {"cek", "cak", "dik", "d\xFDk", "duk", "d\xFCk",
                                                           "tik", "t\xFDk", "tuk", "t\xFCk"};
        bool participle = std::any_of(std::begin(kParticipleEnds), std::end(kParticipleEnds),
                                      [&](std::string_view e) { return EndsWith(hard, e); });
        if (!participle && LookupTrEntry(hard, 1)) {
            DecodeTrEntry(Target::Last);
            if (At(dict_.LastEntry.EK, 3) == 'F' || At(dict_.LastEntry.EK, 3) == 'V') {
                cut.found = true;
                cut.lookup_hard = hard;
            }
        }
    }
    if (cut.stem[0] == '*' && !cut.rest.empty() && cut.rest[0] == '\'') {
        if (cut.found) {
            cut.rest.erase(0, 1);
            DecodeTrEntry(Target::CurrentWord);
        } else {
            ProperNameEntry(dict_.LastEntry, cut.word, cut.word.substr(0, cut.ap));
            E(cut.i) = dict_.LastEntry;
            S(cut.i) = cut.word.substr(0, cut.ap);
            X(cut.i) = cut.ap + 1 < cut.word.size() ? cut.word.substr(cut.ap + 1) : std::string();
            dict_.FoundFlag = true;
            return StemLookup::Name;
        }
    } else if (cut.apos_mode && !cut.found) {
        if (LookupTrEntry("*" + cut.stem, 0)) {
            DecodeTrEntry(Target::Last);
            dict_.LastEntry.key = Cut("*" + cut.stem, kKeyMax);
            dict_.LastEntry.EK = "..F*..";
            E(cut.i) = dict_.LastEntry;
            cut.found = true;
        } else {
            ProperNameEntry(dict_.LastEntry, cut.word, cut.word.substr(0, cut.ap));
            E(cut.i) = dict_.LastEntry;
            S(cut.i) = cut.word.substr(0, cut.ap);
            X(cut.i) = cut.ap + 1 < cut.word.size() ? cut.word.substr(cut.ap + 1) : std::string();
            dict_.FoundFlag = true;
            return StemLookup::Name;
        }
    }
    if (!cut.found && !cut.apos_mode && IsLiDerivation(cut.rest) && cut.stem.size() >= 3 && LookupTrEntry("*" + cut.stem, 0)) {
        // A place name with -lI (+ copula): japonyalıyım, bostonluyum.
        DecodeTrEntry(Target::Last);
        if (At(dict_.LastEntry.EK, 3) == 'F' && At(dict_.LastEntry.EK, 4) == '*') {
            dict_.LastEntry.key = Cut("*" + cut.stem, kKeyMax);
            E(cut.i) = dict_.LastEntry;
            cut.found = true;
        }
    }
    if (!cut.found || At(dict_.LastEntry.EK, 3) == '+') return StemLookup::None;
    return StemLookup::Found;
}

// The rest of the word read as a suffix of the stem: cut.accepted tells
// whether the stem's class and the suffix's class make a pair the
// dictionary allows (kTrSuffixPairs, the "*" and "(F)" senses). False when
// the rest is no suffix at all, or a passive that does not fit the stem.
bool TrMorphology::ReadSuffixPair(StemCut& cut) {
    if (cut.apos_mode && !cut.rest.empty() && cut.rest[0] == '\'') cut.rest.erase(0, 1);
    if (cut.rest.empty()) return false;
    cut.stem_entry = dict_.LastEntry;
    // An adverb takes no plural: -lAr after burada, orada, nerede is
    // "they are" (buradalar: they're here, neredeler: where are they),
    // the ending -dIrlAr says.
    if (At(cut.stem_entry.EK, 3) == 'D' && (cut.rest == "lar" || cut.rest == "ler"))
        cut.rest = cut.rest == "lar" ? "d\xFDrlar" : "dirler";
    if (!LookupTrEntry(cut.rest + "_", 3)) return false;
    DecodeTrEntry(Target::Suffix);
    cut.pair.clear();
    cut.pair += At(cut.stem_entry.EK, 3) ? At(cut.stem_entry.EK, 3) : '.';
    cut.pair += At(cut.stem_entry.EK, 4) ? At(cut.stem_entry.EK, 4) : '.';
    cut.pair += At(s_.SuffixEntry.EK, 3) ? At(s_.SuffixEntry.EK, 3) : '.';
    cut.pair += At(s_.SuffixEntry.EK, 4) ? At(s_.SuffixEntry.EK, 4) : '.';
    char r5 = At(s_.SuffixEntry.EK, 5);
    if (r5 == 'F' || r5 == 'P') cut.pair += r5;
    cut.lookup_stem = cut.lookup_hard.empty() ? cut.stem : cut.lookup_hard;
    cut.accepted = false;
    // A verb-only passive chain that does not fit the stem is no reading
    // of this split; letters that are also a noun ending keep that reading.
    if (At(cut.stem_entry.EK, 3) == 'P' && Mid(s_.SuffixEntry.EK, 3, 5) == "<P." &&
        IsPassiveName(s_.SuffixEntry.YYING) && !PassiveVoiceFits(cut.stem, cut.rest))
        return false;
    if (cut.pair == "FF<P" && (cut.rest == "lerdi" || cut.rest == "lardı"_cp)) cut.pair = "FF<FP";
    if (cut.pair == "F1<P" || cut.pair == "FF<P" || cut.pair == "VV<P") {
        cut.accepted = LookupTrEntry(cut.stem + "*", 1);
        if (cut.accepted) cut.lookup_stem = cut.stem + "*";
    } else if (cut.pair == "PP<F") {
        cut.accepted = LookupTrEntry(cut.stem + "(F)", 1);
        if (cut.accepted) cut.lookup_stem = cut.stem + "(F)";
    } else {
        cut.accepted = InCommaList(kTrSuffixPairs, cut.pair);
        // A predicate ending that is only nominal (güven+deyiz: locative,
        // we are) after a verb stem reads the stem's noun sense (güvende:
        // in safety), when there is one.
        char aux = At(s_.SuffixEntry.YING, 2);
        if (cut.pair == "PP<PF" && (aux == '0' || aux == 'S') && LookupTrEntry(cut.stem + "(F)", 1))
            cut.lookup_stem = cut.stem + "(F)";
    }
    return true;
}

// A sentence-final noun with a present copula ending (yer+iz: we are a
// place) gives way to a verb with a tense and person ending in the same
// letters (ye+riz: we eat): the last word is the predicate, and a verb is
// the likelier one. After "bir" the word is a noun (bir yazarım: I am a
// writer). True when the search goes on at the verb's split (cut.k).
bool TrMorphology::PreferFiniteVerb(StemCut& cut) {
    if (cut.accepted && !cut.from_plus && !cut.verb_tried && cut.i == s_.WordCount && cut.stem[0] != '*' &&
        At(cut.stem_entry.EK, 3) == 'F') {
        const std::string& code = Mid(s_.SuffixEntry.EK, 3, 5) == "<PF" ? s_.SuffixEntry.ING : s_.SuffixEntry.YING;
        char person = At(code, 1), cop = At(code, 4);
        bool copula = person >= 'A' && person <= 'E' && cop == '1' && At(code, 3) == '0' &&
                      At(code, 7) == '0';
        bool after_bir = cut.i >= 2 && text::TurkishLowerCase(W(cut.i - 1)) == "bir";
        if (copula && !after_bir) {
            cut.verb_tried = true;
            if (std::size_t v = FiniteVerbSplit(cut.word, cut.k)) {
                cut.k = v + 1;
                return true;
            }
            // back to this split's entries
            LookupTrEntry(cut.rest + "_", 3);
            DecodeTrEntry(Target::Suffix);
        }
    }
    return false;
}

// The longest split below `below` letters into a verb stem and a finite
// verb ending (a tense or mood with its person: ye+riz, gel+irim); 0 when
// there is none.
std::size_t TrMorphology::FiniteVerbSplit(const std::string& word, std::size_t below) {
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
}

}  // namespace zelmor::tr_en
