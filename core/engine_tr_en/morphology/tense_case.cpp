// Tense and person of a verb's suffixes, case of a noun's suffixes and
// the English preposition it takes; a word split into stem and suffix.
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

// Reads the tense and person of verb slot i from its suffix X(i). Four lookups are tried in order,
// and the first hit wins: this suffix paired with the previous word's analysed suffix when both
// words share a stem; the suffix fused with the next word; a "ZQ_" phrase key with the next word
// and maybe the one after; and the suffix alone. The hit either writes the codes directly or
// leaves its entry in dict_.LastEntry for the rules block.
void TrMorphology::AnalyseTrTense(std::size_t i) {
    std::string s = X(i);
    // An empty suffix, or one starting with '*', leaves the word's codes as they are.
    if (s.empty() || s[0] == '*') return;
    dict_.LastEntry.Clear();
    TrEntry& w = E(i);
    bool has_next = i + 1 <= s_.WordCount;
    // kRules means dict_.LastEntry holds a suffix entry that the rules block still has to read;
    // kDone means EK and K1 are already written.
    enum { kNone, kRules, kDone } next = kNone;

    // Only fires when the previous slot has the same stem as this one, for example a doubled verb;
    // its analysed suffix and this suffix form one key.
    if (i >= 2 && S(i - 1) == S(i) && LookupTrEntry(s_.AnalysedSuffix.at(i - 1) + "_" + s + "_", 3)) {
        DecodeTrEntry(Target::Last);
        SetAt(w.EK, 3, At(dict_.LastEntry.EK, 3) ? At(dict_.LastEntry.EK, 3) : '.');
        SetAt(w.EK, 4, At(dict_.LastEntry.EK, 4) ? At(dict_.LastEntry.EK, 4) : '.');
        K1(i) = Cut(dict_.LastEntry.YING, kCodeMax);
        if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN-EK1--->" + dict_.LastEntry.key);
        next = kRules;
    }
    // The suffix and the next word are written together with no separator; on a hit the next word
    // is emptied because the suffix entry now covers it.
    if (next == kNone && has_next && LookupTrEntry(s + W(i + 1) + "_", 3)) {
        W(i + 1).clear();
        DecodeTrEntry(Target::Last);
        if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN-EK2--->" + dict_.LastEntry.key);
        next = kRules;
    }
    if (next == kNone && has_next) {
        std::string key = "ZQ_" + s;
        // Both infinitive spellings share the "mek" key, so "ZQ_mak_x_" and "ZQ_mek_x_" find the
        // same entry.
        if (key == "ZQ_mak") key = "ZQ_mek";
        key += "_" + W(i + 1) + "_";
        // A third word joins the key only when its class letter (EK[3]) is 'T'. SentenceState
        // records whether it did ('2') or not ('0').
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
            // Only the first letter of YING, the person, is kept as K1.
            K1(i) = dict_.LastEntry.YING.empty() ? std::string() : dict_.LastEntry.YING.substr(0, 1);
            W(i + 1).clear();
            if (with_third) W(i + 2).clear();
            next = kDone;
        }
    }
    if (next == kNone && LookupTrEntry(s + "_", 3)) {
        DecodeTrEntry(Target::Last);
        if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN-EK4--->" + dict_.LastEntry.key);
        // A word whose EK[6] is 'n' takes the suffix's DING in place of its YING.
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
        // A suffix entry counts as a verb ending when its EK[4] is 'P'. The three shapes below
        // either mark it ('G'), write a bare stem code and stop ("FP0"), or turn a nominal FP
        // entry into a P entry that uses its ING as YING.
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
            // When both this suffix and the next word are 'Z' constructions with the same EK[6]
            // letter, the next word is absorbed. A 'W' on the next word counts as 'w', so 'w'
            // matches 'W'. That letter becomes position 7 of YING, and the next slot is emptied.
            if (At(t.EK, 5) == 'Z' && i + 1 <= s_.WordCount) {
                const TrEntry& n1 = E(i + 1);
                char n6 = At(n1.EK, 6) == 'W' ? 'w' : At(n1.EK, 6);
                if (At(n1.EK, 5) == 'Z' && n6 != '\0' && n6 == At(t.EK, 6)) {
                    t.YING = Cut(t.YING, 7);
                    SetAt(t.YING, 7, n6);
                    W(i + 1).clear();
                    // For an 'i' construction, the person at YING[1] is taken from the absorbed
                    // word.
                    if (n6 == 'i' && At(n1.YING, 1)) SetAt(t.YING, 1, At(n1.YING, 1));
                }
            }
            K1(i) = Cut(t.YING, kCodeMax);
            K2(i) = Cut(t.YYING, kCodeMax);
            K3(i) = Cut(t.YED, kCodeMax);
            char e6 = At(t.EK, 6);
            // An EK[6] of '9' or '8' is copied into K1[7], where the tense lookup below reads it.
            if (e6 == '9' || e6 == '8') SetAt(K1(i), 7, e6);
            char p7 = At(K1(i), 7);
            // Inside the sentence, a 'W' ending whose K1[7] is no tense key is read as tense key
            // 'w'.
            if (e6 == 'W' && i < s_.WordCount && p7 != '\0' && kTenseKeys.find(p7) == std::string_view::npos) p7 = 'w';
            // kTenseKeys and kTenseValues are parallel. The position of K1[7] in the first table
            // picks the EK[4] letter from the second.
            std::size_t t7 = p7 ? kTenseKeys.find(p7) : std::string_view::npos;
            if (t7 != std::string_view::npos) {
                char v = kTenseValues[t7];
                if (p7 == 'i' && At(w.EK, 4) == 'Y') v = '1';
                SetAt(w.EK, 4, v);
            } else {
                // With no tense key, K1[3] decides. '3' sets EK[4] to '3'; '4' and '5' also switch
                // the class to 'R'.
                char p3 = At(K1(i), 3);
                if (p3 == '3') SetAt(w.EK, 4, '3');
                else if (p3 == '4') { SetAt(w.EK, 3, 'R'); SetAt(w.EK, 4, '4'); }
                else if (p3 == '5') { SetAt(w.EK, 3, 'R'); SetAt(w.EK, 4, '5'); }
                // A K1[7] of 'b' overrides any value written just above with 'N'.
                if (p7 == 'b') SetAt(w.EK, 4, 'N');
            }
        }
    }
    // A finite verb in the passive voice (kovuldum, yapılacak, çalınmış)
    // is English be + participle: the word's English becomes a "be_" verb,
    // which takes person, tense, negation and question like the other
    // verbs of state (I was fired, it will be done, was it stolen).
    char person = At(K1(i), 1);
    // Example: yapıldım. K2 is a passive name, and stem "yap" ends in a consonant other than l
    // before "ıl", so the shape fits. The person is 'A' and the class is 'P', so the verb is
    // rewritten.
    if (IsPassiveName(K2(i)) && PassiveVoiceFits(S(i), s) && person >= 'A' && person <= 'E' &&
        At(w.EK, 3) == 'P' && !w.ING.empty() &&
        !StartsWith(w.ING, "be_") && !StartsWith(w.ING, "get_") && w.ING != "be") {
        // The same participle feeds both forms, "be_" for ING and "was_" for YAD; each is cut to
        // its field width.
        std::string part = TrPastParticiple(w);
        w.ING = Cut("be_" + part, kIngMax);
        w.YAD = Cut("was_" + part, kYadMax);
    }
    Step("TDX=" + std::to_string(i) + " " + "ZAMAN,Katek=" + K1(i));
    if (Tracing()) trace_.Analysis.push_back(Counter() + "ZAMAN--->" + s + "---" + K1(i));
}

// Reads the case of noun slot i from its suffix. It first tries a construction with the next word,
// then the suffix alone. The class_rules lambda then maps the case letter onto EK[4], and
// ChooseTrPreposition turns it into English words stored in YED.
void TrMorphology::AnalyseTrCase(std::size_t i) {
    std::string s = X(i);
    TrEntry& w = E(i);
    bool has_next = i + 1 <= s_.WordCount;
    // Runs after K1 holds the suffix code. K1[3] is the case letter and K1[4] is '1' or '2' for a
    // copula ending.
    auto class_rules = [&]() {
        char c = At(K1(i), 3);
        if (c == 'V') {
            SetAt(w.EK, 4, 'V');
            return;
        }
        // In a multi-word slot (one containing '_'), a case letter of 'E' is replaced by the
        // word's own class letter.
        if (c == 'E' && Contains(W(i), "_")) {
            c = At(w.EK, 3);
            SetAt(K1(i), 3, c ? c : '.');
        }
        // Also in a multi-word slot, a K2 whose positions 1..3 read "00E" replaces K1 wholesale.
        if (Mid(K2(i), 1, 3) == "00E" && Contains(W(i), "_")) {
            K1(i) = K2(i);
            c = At(w.EK, 3);
        }
        bool copula = At(K1(i), 4) == '1' || At(K1(i), 4) == '2';
        if (copula && c && Contains("IJKNZ", std::string(1, c)) && At(w.EK, 4) == 'P') {
            // evdeydim, Tom'undu: a locative or genitive with a copula ending
            // is the predicate; the case letter comes back with the copula.
        } else if (c && Contains("EGHIJKLMNRYZ", std::string(1, c))) {
            // Case letters are copied straight into EK[4]. A copula reading that reaches the
            // branch below gets 'P' (predicate) instead.
            SetAt(w.EK, 4, c);
        } else if (At(K1(i), 4) == '1' || At(K1(i), 4) == '2' || At(K1(i), 3) == '2') {
            SetAt(w.EK, 4, 'P');
        }
        char cls = At(w.EK, 3);
        // buradayım, dündü: an adverb with a copula ending is a predicate
        // like an adjective (I'm here, it was yesterday).
        if (cls == 'D' && At(w.EK, 4) == 'P' && copula) SetAt(w.EK, 3, 'V');
        // Question words take '2' when K1[7] is 'L', and '?' otherwise.
        if (cls == 'Q') SetAt(w.EK, 4, At(K1(i), 7) == 'L' ? '2' : '?');
        if (cls == 'S') SetAt(w.EK, 4, At(w.EK, 6) == '1' ? '1' : 'Y');
        if (cls == 'W') SetAt(w.EK, 3, 'F');
        cls = At(w.EK, 3);
        char c3 = At(K1(i), 3);
        // For classes D, E, F, V and X that are not predicates, the position of the case letter in
        // kCaseKeys indexes a per-class row. Class F gets no row unless K1[2] is 'L', and then
        // EK[4] keeps the value written above.
        if (Contains("DEFVX", std::string(1, cls ? cls : ' ')) && At(w.EK, 4) != 'P' && c3 != 'F') {
            std::size_t col = c3 ? kCaseKeys.find(c3) : std::string_view::npos;
            if (col != std::string_view::npos) {
                std::string_view row = (cls == 'V')   ? kCaseRowV
                                       : (cls == 'X') ? kCaseRowX
                                       : (cls == 'D') ? kCaseRowD
                                       : (cls == 'E' || At(K1(i), 2) == 'L') ? kCaseRowE
                                                                               : std::string_view{};
                // K1[2] == 'L' forces row E whatever the class.
                if (At(K1(i), 2) == 'L') row = kCaseRowE;
                if (!row.empty()) SetAt(w.EK, 4, row[col]);
            }
        }
    };

    // The two flags let each suffix branch below skip the class rules, the preposition, or both.
    bool go_class = true, go_prep = true;
    // A '*' suffix carries its case on the word entry: K1 becomes just YING[1], unless that is
    // blank or '.'.
    if (!s.empty() && s[0] == '*') {
        if (At(w.YING, 1) && At(w.YING, 1) != ' ' && At(w.YING, 1) != '.') K1(i) = std::string(1, At(w.YING, 1));
    } else {
        // The first three code positions start as '0', so later reads of K1[3] see "no case"
        // unless a lookup writes one.
        SetAt(K1(i), 1, '0');
        SetAt(K1(i), 2, '0');
        SetAt(K1(i), 3, '0');
        bool found = false;
        if (has_next) {
            // Suffix plus next word, separated by '_'. The next slot is renamed to the compound,
            // and it takes the compound's own entry when one exists. The second lookup overwrites
            // FoundIndex, so the first hit's index and flags are put back for the decode below.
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
            // Combinations accepted as they stand. Only the two branches that set done skip the
            // plain suffix lookup below; this one and the '>' branch fall through to it.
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
            // Repeated because the construction branch that clears '>' may not have run.
            if (At(w.EK, 5) == '>') SetAt(w.EK, 5, '.');
            if (LookupTrEntry(s + "_", 3)) {
                DecodeTrEntry(Target::Last);
                K1(i) = Cut(dict_.LastEntry.YING, kCodeMax);
                K2(i) = Cut(dict_.LastEntry.YYING, kCodeMax);
                K3(i) = Cut(dict_.LastEntry.YED, kCodeMax);
                // K1[7] 'i' and 'w' endings get fixed EK[4] letters and skip the case mapping.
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
                    // Person letter 'A' at position 1 (first person, as ChooseTrPreposition counts
                    // A..E) and '1' at position 4, the copula flag class_rules reads.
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
    // Example: Japonyalıyım. The key starts with '*', the suffix starts with "lı", and K1 reads
    // 'N' (with) plus copula '1'. The case becomes 'J', which ChooseTrPreposition writes as "from
    // ".
    if (At(K1(i), 3) == 'N' && (At(K1(i), 4) == '1' || At(K1(i), 4) == '2') && IsLiDerivation(s) && !after_bir &&
        ((!w.key.empty() && w.key[0] == '*') || w.key == "bura" || w.key == "ora" || w.key == "\xFEura"))
        SetAt(K1(i), 3, 'J');
    if (go_class) class_rules();
    if (go_prep) {
        ChooseTrPreposition(i);
        if (has_next) {
            // EK[3..4] plus the next word. A dative noun before doğru or kadar makes that word a
            // preposition, "toward" or "to".
            std::string probe = Mid(w.EK, 3, 4) + "+" + W(i + 1);
            if (probe == "FG+doğru"_cp) {
                E(i + 1).EK = "..OO";
                E(i + 1).ING = "toward";
            } else if (probe == "FG+kadar") {
                E(i + 1).EK = "..OO";
                E(i + 1).ING = "to";
            }
        }
        // The preposition goes into YED behind a '*' and is cleared so the next word starts empty.
        if (!s_.PrepositionText.empty()) {
            w.YED = Cut("*" + s_.PrepositionText, kYedMax);
            s_.PrepositionText.clear();
        }
    }
    if (Tracing())
        trace_.Analysis.push_back(Counter() + "ISMAN--->" + W(i) + ";" + s + ";" + w.EK + ";" + K1(i) + ";" +
                                  w.YED);
}

// Example: "öğretmenim" as the last word, with suffix "im" and a noun stem, is true. "benim
// öğretmenim" and "bu öğretmenim" are false because an earlier word names the owner or the thing.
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

// Builds s_.PrepositionText from the case letter K1[3] and the word's YING. It also writes the
// possessed noun's owner into DING. Words with no English (empty ING) are left untouched.
void TrMorphology::ChooseTrPreposition(std::size_t i) {
    TrEntry& w = E(i);
    if (w.ING.empty()) return;
    s_.PrepositionText.clear();
    char c = At(K1(i), 3);
    // No case ('0') is handled like a plain noun. 'F' matches no case below, so no preposition is
    // written.
    if (c == '0') c = 'F';
    // Maps person letters A..E to 1..5 and anything else to -1.
    auto person = [](char p) -> int { return (p >= 'A' && p <= 'E') ? p - 'A' + 1 : -1; };
    const std::string& y = w.YING;
    char at = '@';
    switch (c) {
        case 'G': s_.PrepositionText = At(y, 3) == 'O' ? "on " : "to "; break;
        // The owner's possessive comes before the noun, and K1[7] becomes '.'. That keeps the
        // owner block below from writing the owner a second time.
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
        // Before a postposition-class word, YING[1] 'J' drops "from". 'S' drops it too and
        // rewrites the next word as "beri*".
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
        // Q and R give a subject or object pronoun for the person in K1[3]. Index 0 is used when
        // that letter is no person.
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
    // A genitive-like word (EK[4] 'H') followed by a word whose EK[4] is 'S' gets no owner word.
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
            // The owner counts as named when the previous word is genitive (K1[3] 'K') or its
            // English is a possessive word. That English is compared with its '*' removed and its
            // first letter in lower case.
            owner_named = At(K1(i - 1), 3) == 'K' ||
                          std::find(std::begin(kOwners), std::end(kOwners), prev) != std::end(kOwners);
        }
        // kTrPossessives is indexed 1..5 for persons A..E and trimmed. An empty entry becomes
        // "the".
        std::string owner(Trim(kTrPossessives[static_cast<std::size_t>(p7 - 'A' + 1)]));
        if (owner.empty()) owner = "the";
        if (!owner_named && w.DING.empty()) w.DING = "*" + owner + " ";
    }
    if (p7 >= 'A') Step("KTKK.Katek[TDX]=" + K1(i));
    Step("yedek=" + s_.PrepositionText);
    // The preposition is capped at 30 characters.
    s_.PrepositionText = Cut(s_.PrepositionText, 30);
}

// Splits text into the longest dictionary stem and a suffix and writes them into slot. It returns
// on the first stem found, even when the rest is no suffix key.
bool TrMorphology::SplitTrSuffixWord(std::string_view text_in, std::size_t slot, int mode) {
    std::string t(Trim(text_in));
    if (t.empty()) return false;
    std::size_t len = t.size() - 1;
    // In mode 1, a whole-word key is decoded into the slot with no split.
    if (LookupTrEntry(t, 0)) {
        DecodeTrEntry(Target::Last);
        if (mode == 1) {
            DecodeTrEntry(Target::Slot, slot);
            return true;
        }
        // A '+' in the whole word's YED gives the first stem length to try. Example: '+' at index
        // 3 tries a 3-letter stem first, and SentenceState records the split as '+'.
        std::size_t plus = dict_.LastEntry.YED.find('+');
        if (plus != std::string::npos) {
            len = plus;
            s_.SentenceState = '+';
        }
    }
    // With no '+', the first length is size - 1, so at least one letter is left as suffix. A
    // one-letter text gives 0 and the loop never runs.
    for (; len >= 2; --len) {
        if (len > t.size()) continue;
        std::string stem = t.substr(0, len), rest = t.substr(len);
        if (!LookupTrEntry(stem, 1)) continue;
        DecodeTrEntry(Target::Slot, slot);
        S(slot) = stem;
        X(slot) = rest;
        if (LookupTrEntry(rest + "_", 3)) {
            DecodeTrEntry(Target::Suffix);
            // Suffix codes are stored only for slots below kCodeSlots; higher slots keep only the
            // stem, the suffix text and the entry.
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
