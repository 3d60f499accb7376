// Constructions read from the suffixes of neighbouring words: must, need,
// had better, possessive have, a participle before "seem".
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

}  // namespace zelmor::tr_en
