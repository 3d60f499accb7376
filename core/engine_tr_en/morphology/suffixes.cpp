// Suffix codes of the sentence and the suffix constructions of two and
// three words ("Z2_" keys).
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

}  // namespace zelmor::tr_en
