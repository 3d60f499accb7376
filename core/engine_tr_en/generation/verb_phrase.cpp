// Verb-pattern templates ("V_" entries) give the English of a verb clause;
// the verb-phrase builders turn a clause's code into auxiliaries, negation
// and verb forms (be, have, do, modals, question inversion).
#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_tr_en/generation/english_forms.h"
#include "core/engine_tr_en/generation/tr_generation.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/engine_tr_en/tr_verb_tense.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using namespace english_forms;
using text::ReplaceAll;
using text::Trim;
using text::TrimRight;

// ---------------------------------------------------------------------------
// Verb-pattern templates

std::string TrGeneration::RunTrVerbTemplate(std::string_view key, std::size_t clause_start) {
    // An unknown key gives empty text; otherwise the decoded entry is copied out of
    // dict_.LastEntry and run over the clause from clause_start to the sentence's last word.
    if (!LookupTrEntry(key, 2)) return {};
    DecodeTrEntry(Target::Last);
    TrEntry verb = dict_.LastEntry;
    return RunTrVerbTemplate(verb, clause_start, s_.WordCount);
}

std::string TrGeneration::RunTrVerbTemplate(const TrEntry& verb, std::size_t first, std::size_t last) {
    if (Tracing()) trace_.Analysis.push_back(Counter() + "0--->" + verb.Joined());
    // Any state other than '$' becomes 'D' whenever a template is run, even one rejected by the
    // next check; '$' is kept.
    if (s_.SentenceState != '$') s_.SentenceState = 'D';
    // Only entries whose EK reads "<<" at positions 3 to 4 are templates; anything else yields
    // empty text.
    if (Mid(verb.EK, 3, 4) != "<<") return {};
    (void)last;
    // A template digit is an offset from first, so with first = 4 the digit '2' names word 6; zero
    // means no usable word, and every caller skips on zero.
    auto word = [&](char d) -> std::size_t {
        if (!IsDigit(d)) return 0;
        std::size_t n = first + static_cast<std::size_t>(d - '0');
        return (n >= 1 && n <= s_.WordCount && HasEntrySlot(n) && n < kCodeSlots) ? n : 0;
    };
    std::string out;
    // Word index last placed with "*n", used by a later bare 'y' to add that word's marked text.
    std::size_t current = 0;
    const std::string& t = verb.ING;
    // A word's marked extra text: its DING when it begins with "*", else the
    // preposition the case analysis left in YED ("*in "). The mark is blanked
    // once used.
    auto ding = [&](std::size_t n) -> std::string {
        if (n == 0) return {};
        for (std::string* f : {&E(n).DING, &E(n).YED}) {
            if (!f->empty() && (*f)[0] == '*') {
                std::string shown = f->substr(1);
                f->clear();
                return shown;
            }
        }
        return {};
    };
    // Each template character is read once: digits and "*n" place a word's ING, capitals an
    // auxiliary word, 'a' to 'w' a small word, 'y' the current word's mark, '<' skips markers and
    // '!' runs an operation; any other character is ignored.
    for (std::size_t p = 0; p < t.size(); ++p) {
        char ch = t[p];
        auto next = [&](std::size_t k) { return p + k < t.size() ? t[p + k] : '\0'; };
        if (IsDigit(ch)) {
            if (std::size_t n = word(ch)) Append(out, E(n).ING);
        } else if (ch == '*' && IsDigit(next(1))) {
            if (std::size_t n = word(next(1))) {
                Append(out, E(n).ING);
                current = n;
            }
            // The digit is consumed even when it names no usable word.
            ++p;
        } else if (ch >= 'A' && ch <= 'Z') {
            Append(out, AuxWord(ch));
        } else if (ch == 'y') {
            Append(out, ding(current));
        } else if (ch >= 'a' && ch <= 'w') {
            // 'a' is index 0 and 'w' index 22; 'y' never gets here because it is handled above.
            Append(out, kTrSmallWords[static_cast<std::size_t>(ch - 'a')]);
        } else if (ch == '<') {
            // Up to two digits after '<' are skipped, so these markers add no text.
            if (IsDigit(next(1))) ++p;
            if (IsDigit(next(1))) ++p;
        } else if (ch == '!') {
            char a = next(1);
            if (a == '"') {
                Append(out, verb.YED);
                ++p;
            } else if (a == 'G' && IsDigit(next(2))) {
                if (std::size_t n = word(next(2))) Append(out, AddIng(E(n).ING));
                p += 2;
            } else if (a == 'y' && IsDigit(next(2))) {
                Append(out, ding(word(next(2))));
                p += 2;
            } else if (IsDigit(a)) {
                std::size_t n = word(a);
                char op = next(2);
                std::size_t m = word(next(3));
                p += 2;
                bool two = op == 'L' || op == 'V' || op == 'X' || op == 'b' || op == 'x';
                if (two) ++p;
                // A missing word still consumes its characters but does nothing.
                if (n == 0) continue;
                TrEntry& e = E(n);
                switch (op) {
                    // Only rewrites ING from YAD, cut to kIngMax; nothing is written.
                    case 'B': e.ING = Cut(e.YAD, kIngMax); break;
                    case 'C': {
                        std::string s = e.ING;
                        // A plural (code position 2 'S') takes -ies after consonant + y (baby),
                        // otherwise -s or -es chosen by YING position 1; other values leave the
                        // word unchanged.
                        if (At(K1(n), 2) == 'S') {
                            bool consonant_y = s.size() >= 2 && s.back() == 'y' && !IsVowel(s[s.size() - 2]);
                            if (consonant_y) s = s.substr(0, s.size() - 1) + "ies";  // baby: babies
                            else if (At(e.YING, 1) == '1') s += "s";
                            else if (At(e.YING, 1) == '2') s += "es";
                        }
                        // A YAD beginning with '_' carries a following word, added after the noun.
                        if (!e.YAD.empty() && e.YAD[0] == '_') s += " " + e.YAD.substr(1);
                        Append(out, s);
                        break;
                    }
                    case 'G': Append(out, AddIng(e.ING)); break;
                    // Copies m's YING onto n, changing how later operations inflect n.
                    case 'L': if (m) E(n).YING = E(m).YING; break;
                    case 'V': if (m) Append(out, Comparison(n, m)); break;
                    case 'X': {
                        std::string d = Mid(e.EK, 1, 2);
                        // Chosen by n's EK positions 1 to 2; "02" without a usable m, like any
                        // other value, falls to the last branch and writes n's own ING.
                        if (d == "05") {
                            if (m && At(E(m).EK, 3) == 'V') Append(out, "very ");
                        } else if (d == "01") {
                            Append(out, (m && At(E(m).YING, 2) == '2') ? "an" : "a");
                        } else if (d == "02" && m && At(K1(m), 2) == 'S') {
                            Append(out, StartsWith(e.key, "b") ? "these" : "those");
                        } else {
                            Append(out, e.ING + (At(K1(n), 3) == 'Z' ? "th" : ""));
                        }
                        break;
                    }
                    case 'Y':
                        // Drops a marked DING without writing it, so neither 'y' nor "!y" will
                        // show it later.
                        if (!e.DING.empty() && e.DING[0] == '*') e.DING.clear();
                        break;
                    case 'b':
                        if (m) {
                            // An empty code gets a default first so positions 1 and 7 exist to be
                            // set.
                            if (K1(m).empty()) K1(m) = "0001AO0";
                            // When YING has no first character, '.' is written instead.
                            char c1 = At(e.YING, 1) ? At(e.YING, 1) : '.';
                            SetAt(K1(m), 1, c1);
                            SetAt(K1(m), 7, c1);
                        }
                        break;
                    // Replaces n's code with its YING, cut to kCodeMax.
                    case 'c': K1(n) = Cut(e.YING, kCodeMax); break;
                    case 'd': Append(out, e.key); break;
                    case 'k': {
                        // Marks the code as a question at position 6 and rewrites "A1" at
                        // positions 2 to 3 according to position 1, or "A2" to "G1".
                        std::string& c = K1(n);
                        SetAt(c, 6, '?');
                        if (Mid(c, 2, 3) == "A1") {
                            if (At(c, 1) == 'C') {
                                SetAt(c, 2, 'C');
                                SetAt(c, 4, '0');
                            } else {
                                SetAt(c, 2, 'B');
                                SetAt(c, 3, 'W');
                            }
                        } else if (Mid(c, 2, 3) == "A2") {
                            SetAt(c, 2, 'G');
                            SetAt(c, 3, '1');
                        }
                        break;
                    }
                    case 't': {
                        char p7 = At(K1(n), 7), y1 = At(e.YING, 1);
                        // "the" is written unless the code's position 7 holds A to E, the word is
                        // "it" or YING starts with 't'; a YING starting with '@' decides only by
                        // whether it contains 'T'.
                        bool the = !(p7 >= 'A' && p7 <= 'E') && e.ING != "it" && y1 != 't';
                        if (y1 == '@') the = Contains(e.YING, "T");
                        if (the) Append(out, "the");
                        break;
                    }
                    case 'x': if (m) K1(m) = K1(n); break;
                    case 'y': {
                        // The word's own marked DING only (its owner: my,
                        // your ...); the case preposition in YED is the
                        // pattern's business.
                        bool next_s = n + 1 <= s_.WordCount && At(E(n + 1).EK, 3) == 'S';
                        // Nothing is written when the next word's EK position 3 is 'S'.
                        if (!next_s && !e.DING.empty() && e.DING[0] == '*') {
                            Append(out, e.DING.substr(1));
                            e.DING.clear();
                        }
                        break;
                    }
                    default: break;
                }
            }
        }
    }
    // Leading and trailing spaces left by empty or spaced pieces are removed.
    return std::string(Trim(out));
}

std::string TrGeneration::Comparison(std::size_t first, std::size_t second) const {
    // at() throws when an index is outside WordEntries.
    const TrEntry& a = s_.WordEntries.at(first);
    const TrEntry& b = s_.WordEntries.at(second);
    char sel = At(b.YING, 2);
    // EK position 4 of the first word equal to '1' picks the comparative; otherwise the
    // superlative with "the". Selector 'B' on "tall" gives " taller" or "the tallest ".
    if (At(a.EK, 4) == '1') {
        if (sel == 'A') return b.YAD;
        if (sel == 'B') return " " + b.ING + "er";
        if (sel == 'C') return "more " + b.ING;
        return b.ING;
    }
    std::string out = "the ";
    if (sel == 'A') return out + b.DING;
    if (sel == 'B') return out + b.ING + "est ";
    if (sel == 'C') return out + "most " + b.ING;
    return out + b.ING;
}

// ---------------------------------------------------------------------------
// Verb-phrase builders

std::string TrGeneration::BeForm(std::size_t c, char tense, bool with_c0) const {
    // AgreedCode lets a plural subject change the person before the lookup.
    const std::string code = AgreedCode(c);
    Code k{code};
    char person = k.person() ? k.person() : 'C';
    // The copula of a predicate (@Y) always has a person: a subject without
    // a person ending (kimse, herkes) is the third person.
    if (with_c0 && (person < 'A' || person > 'E')) person = 'C';
    // Key is person plus tense, defaulting to 'C' and '1': person 'A' in tense '2' looks up "A2".
    std::string key{person, tense ? tense : '1'};
    // A present third person copula is left out unless with_c0 asks for it.
    if (key == "C0" && !with_c0) return {};
    for (const auto& f : kTrBeForms)
        if (f.key == key) return std::string(f.word) + (k.negative() ? " not" : "");
    return {};
}

// The have table: the question column gives the do-form that opens a
// question ("does", "did not"); otherwise a question takes the bare form and
// a statement the negative prefix with its form ("does not have").
std::string TrGeneration::HaveForm(std::size_t c, bool question_column) {
    // Reads the clause's raw code, without plural-subject agreement.
    Code k{K1(c)};
    char person = k.person();
    char tense = k.tense() == '2' ? '2' : '1';
    char pol = k.negative() ? 'b' : 'A';
    // Underscores become spaces so the "there " test matches multiword entries.
    if (std::string e = ReplaceAll(s_.ClauseTable.at(c).ING, "_", " "); StartsWith(e, "there ")) {
        // var/yok without a person ending after a named owner (the money of
        // Tom: yok): a third person; tense and negation are in the English.
        if (person < 'A' || person > 'E') person = 'C';
        if (StartsWith(e, "there was")) tense = '2';
        if (Contains(e + " ", " not ")) pol = 'b';
    }
    // B, D and E share A's row, so only A and C need their own rows.
    if (person == 'B' || person == 'D' || person == 'E') person = 'A';
    char mood = (question_column || k.question()) ? '?' : 'O';
    // A third person present affirmative statement looks up "C1AO".
    std::string key{person, tense, pol, mood};
    for (const auto& f : kTrHaveForms) {
        if (f.key != key) continue;
        // The question column returns only the opening do-form plus a space, or empty when that
        // column has none.
        if (question_column) return f.before.empty() ? std::string() : std::string(f.before) + " ";
        // In a question only the bare form follows the subject.
        if (mood == '?') return std::string(f.form) + " ";
        std::string out;
        if (!f.before.empty()) out = std::string(f.before) + " ";
        return out + std::string(f.form) + " ";
    }
    return {};
}

// An unmatched code yields empty text.
std::string TrGeneration::QuestionDo(std::size_t c) const {
    const std::string code = AgreedCode(c);
    Code k{code};
    char a = k.aux();
    // A "be_" verb (be_surprised, a passive be_fired) asks with be itself:
    // was he fired, is it done.
    if (IsBeVerbWithDo(c)) {
        // Falls through to the do-forms when the table has no row for this key.
        std::string key{k.person() ? k.person() : 'C', k.tense() == '2' ? '2' : '1'};
        for (const auto& f : kTrBeForms)
            if (f.key == key) return std::string(f.word);
    }
    // Aux 'A' resolves by person: person 'C' gives "does", any other "do".
    if (a == 'A') a = k.person() == 'C' ? 'C' : 'B';
    if (a == 'B') return "do";
    if (a == 'C') return "does";
    if (a == 'G') return "did";
    // Modal letters M to R take their word from ModalWord; other letters go to AuxWord.
    if (a >= 'M' && a <= 'R') return ModalWord(k);
    return AuxWord(a);
}

std::string TrGeneration::VerbPhrase(std::size_t c) {
    std::string phrase = VerbPhraseCore(c);
    // PreVerb holds an adverb per clause; at() throws for an index without one.
    const std::string& adverb = s_.PreVerb.at(c);
    if (adverb.empty()) return phrase;
    // The adverb follows the auxiliaries and not (I don't always agree, I've
    // just arrived, I'm still waiting) and stands before the main verb;
    // still and just stay before a negation (I still don't know, just don't
    // go).
    static const std::string_view kAux[] = {"do", "does", "did", "not", "am", "is", "are", "was", "were",
                                            "will", "would", "can", "could", "must", "should", "shall",
                                            "may", "might", "have", "has", "had"};
    std::vector<std::string> words;
    // Empty pieces from repeated spaces are dropped.
    for (auto w : text::SplitViews(phrase, ' '))
        if (!w.empty()) words.emplace_back(w);
    std::size_t at = 0;
    while (at + 1 < words.size() && std::find(std::begin(kAux), std::end(kAux), words[at]) != std::end(kAux)) ++at;
    // A negative statement puts still or just first: "still do not know".
    if ((adverb == "still" || adverb == "just") && Code{K1(c)}.negative() && !Code{K1(c)}.question()) at = 0;
    words.insert(words.begin() + static_cast<long>(at), adverb);
    std::string out;
    // Words are rejoined with single spaces.
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string TrGeneration::VerbPhraseCore(std::size_t c) {
    // Uses the agreed code, so a plural subject takes plural forms.
    const std::string code = AgreedCode(c);
    Code k{code};
    const TrEntry& cl = s_.ClauseTable.at(c);
    std::string verb = cl.ING;
    std::string neg = k.negative() ? "not " : "";
    // Falls back to "is " when the table has no row for the key.
    auto be = [&](char tense) {
        std::string key{k.person() ? k.person() : 'C', tense};
        for (const auto& f : kTrBeForms)
            if (f.key == key) return std::string(f.word) + " ";
        return std::string("is ");
    };
    // These special forms are checked before the auxiliary, so they ignore it.
    if (k.extra() == 'r') return "had better " + neg + verb;  // gitsek iyi olur: we'd better go
    if (k.form() == '7') return be('1') + neg + "able to " + verb;
    if (k.form() == 'x') return be(k.tense() == '2' ? '2' : '1') + neg + "going to " + verb;
    // The progressive uses tense key 'I' unless past.
    if (k.form() == 'I') return be(k.tense() == '2' ? '2' : 'I') + neg + AddIng(verb);
    char a = k.aux();
    // In a question the auxiliary (do/does/did, can, will ...) and its "not"
    // stand before the subject (QuestionAux); the verb keeps its base form.
    bool inverted = k.question() && QuestionInverts(c);
    // have/has/had: the generation has put the participle in the clause's
    // past form (GenerateTrEnglish, tense and aspect).
    bool perfect = IsTrPerfectCode(K1(c));
    // Before the inversion branch, so a be verb is never given do-support.
    if (IsBeVerbWithDo(c)) {
        // be + adjective or participle (be_surprised, a passive be_fired):
        // was/were and am/is/are take the place of do/did (I wasn't fired,
        // was he fired, it is done).
        std::string rest = verb.substr(3);
        // A YED beginning with '_' carries a following word, appended after the verb.
        if (!cl.YED.empty() && cl.YED[0] == '_') rest += " " + cl.YED.substr(1);
        // Inverted: the be-form comes from QuestionDo, so only the rest follows the subject.
        if (inverted) return rest;
        return be(k.tense() == '2' ? '2' : '1') + neg + rest;
    }
    if (inverted) {
        // The participle is used for a perfect or a modal with extra 'p', falling back to the base
        // verb when YAD is empty.
        bool participle = perfect || ((a >= 'M' && a <= 'R') && k.extra() == 'p');
        std::string v = participle && !cl.YAD.empty() ? cl.YAD : verb;
        if ((a >= 'M' && a <= 'R') && k.extra() == 'p') v = "have " + v;
        // do I have to / need to go
        if (!(a >= 'M' && a <= 'R') && k.extra() == 'h') v = "have to " + v;
        // need to mirrors have to, only without a modal.
        if (!(a >= 'M' && a <= 'R') && k.extra() == 'n') v = "need to " + v;
        if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
        return v;
    }
    // The auxiliary comes from AuxWord(a), then any not, then the participle.
    if (perfect) {
        std::string v = cl.YAD.empty() ? verb : cl.YAD;
        if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
        return AuxWord(a) + " " + neg + v;
    }
    // First person (A, D) with aux 'A' in tense '0' has no auxiliary: just the verb, with any not
    // before it.
    bool optative = (k.person() == 'A' || k.person() == 'D') && a == 'A' && k.tense() == '0';
    if (optative) return neg + verb + (!cl.YED.empty() && cl.YED[0] == '_' ? " " + cl.YED.substr(1) : "");
    // Do-support path for aux letters A to C and G.
    if ((a >= 'A' && a <= 'C') || a == 'G') {
        std::string out;
        if (k.negative()) {
            char aux = a;
            // A negative 'A' takes 'C' only for a third person 'S' form, otherwise 'B'.
            if (aux == 'A') aux = (k.person() == 'C' && k.form() == 'S') ? 'C' : 'B';
            out = AuxWord(aux) + " not ";
        }
        if (k.extra() == 'h' || k.extra() == 'n') {
            // had to / has to / have to (need to ...); after do-not the bare form
            std::string have = k.extra() == 'h' ? "have" : "need";
            // After do-not or in a question the bare form follows; the past gives had to or needed
            // to, and a third person present the ThirdPerson form.
            if (k.negative() || k.question()) out += have + " to ";
            else if (k.tense() == '2') out += k.extra() == 'h' ? "had to " : "needed to ";
            else out += (k.person() == 'C' ? ThirdPerson(have) : have) + " to ";
            std::string v = verb;
            if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
            return out + v;
        }
        // used to goes before the bare verb.
        if (k.extra() == 'u') out += "used to ";
        std::string v = verb;
        // The simple past takes YAD, except after did not and when YAD begins with '_'.
        bool past_form = k.tense() == '2' && (k.extra() == 's' || !IsAsciiLetter(k.extra()));
        if (past_form && !k.negative() && !cl.YAD.empty() && cl.YAD[0] != '_') v = cl.YAD;
        if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
        // Third person -s only for an affirmative 'S' form.
        if (k.form() == 'S' && k.person() == 'C' && !k.negative() && k.extra() != 'h') v = ThirdPerson(v);
        return out + v;
    }
    // Modal with extra 'p': modal perfect.
    if (a >= 'M' && a <= 'R' && k.extra() == 'p') {
        // should have + participle (gitmeliydim: I should have gone)
        std::string v = cl.YAD.empty() ? verb : cl.YAD;
        if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
        if (k.negative()) return ModalWord(k) + " not have " + v;
        return ModalWord(k) + "'ve " + v;  // should've
    }
    // Other modals take not, then have to when extra is 'h'.
    if (a >= 'M' && a <= 'R') return ModalWord(k) + " " + neg + (k.extra() == 'h' ? "have to " : "") + verb;
    // No auxiliary matched: any not, then the bare verb.
    return neg + verb;
}

bool TrGeneration::IsBeVerbWithDo(std::size_t c) const {
    // Reads the raw code, not the agreed one.
    Code k{s_.Katek.at(c)};
    char a = k.aux();
    bool with_do = (a >= 'A' && a <= 'C') || a == 'G';
    bool optative = (k.person() == 'A' || k.person() == 'D') && a == 'A' && k.tense() == '0';
    // Excludes the optative, tense '0' and the have-to and used-to forms, which VerbPhraseCore
    // builds without be.
    return with_do && !optative && k.tense() != '0' && k.extra() != 'h' && k.extra() != 'u' &&
           StartsWith(s_.ClauseTable.at(c).ING, "be_");
}

bool TrGeneration::QuestionInverts(std::size_t c) const {
    Code k{s_.Katek.at(c)};
    // These forms never invert; VerbPhraseCore builds their be-form in place.
    if (k.form() == '7' || k.form() == 'x' || k.form() == 'I') return false;
    char a = k.aux();
    return (a >= 'A' && a <= 'C') || a == 'G' || (a >= 'J' && a <= 'L') || (a >= 'M' && a <= 'R');
}

std::string TrGeneration::QuestionAux(std::size_t c) const {
    Code k{s_.Katek.at(c)};
    char a = k.aux();
    // Modals take ModalWord; everything else goes through QuestionDo.
    std::string aux = (a >= 'M' && a <= 'R') ? ModalWord(k) : QuestionDo(c);
    return aux + (k.negative() ? " not" : "");
}

std::string TrGeneration::ClauseText(std::size_t c) const { return s_.ClauseTable.at(c).ING; }

std::string TrGeneration::AgreedCode(std::size_t c) const {
    std::string code = s_.Katek.at(c);
    // Only a third person ('C') code with a plural subject changes; any other code is returned as
    // is.
    if (!s_.PluralSubject.at(c) || At(code, 1) != 'C') return code;
    SetAt(code, 1, 'E');
    // does/is/was/has: do/are/were/have; the -s form: the plain verb
    static constexpr std::string_view singular = "CFHK", plural = "BEIJ";
    // Position-for-position mapping: 'C' becomes 'B', 'K' becomes 'J'.
    if (std::size_t i = singular.find(At(code, 2)); At(code, 2) && i != std::string_view::npos)
        SetAt(code, 2, plural[i]);
    // So "CC1S…" becomes "EB10…", dropping the -s form.
    if (At(code, 4) == 'S') SetAt(code, 4, '0');
    return code;
}

}  // namespace zelmor::tr_en
