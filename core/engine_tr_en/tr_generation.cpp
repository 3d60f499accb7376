// English generation: verb-pattern templates give the English of each
// clause, module templates join clauses into sentences, and the verb-phrase
// builders turn a clause's code into auxiliaries, negation and verb forms.
#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_tr_en/tr_verb_tense.h"
#include "core/engine_tr_en/tr_en_engine.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using text::ReplaceAll;
using text::Trim;
using text::TrimRight;

namespace {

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

std::string AuxWord(char letter) {
    if (letter >= 'A' && letter <= 'Z') return std::string(kTrAuxWords[static_cast<std::size_t>(letter - 'A')]);
    return {};
}

// The modal of a verb code: its auxiliary letter, except that -ebil- after a
// negation (gelmeyebilir) is a possibility, "may", marked by tense 'M'.
std::string ModalWord(Code k) {
    if (k.aux() == 'O' && k.tense() == 'M') return "may";
    if (k.aux() == 'Q' && k.tense() == 'S') return "should";
    return AuxWord(k.aux());
}

bool IsVowel(char c) { return c && Contains("aeiou", std::string(1, c)); }

// "ing" after the first word; a silent final "e" goes (come -> coming, but
// see -> seeing, be -> being) and "ie" becomes "y" (lie -> lying).
std::string AddIng(std::string t) {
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
std::string ThirdPerson(std::string v) {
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

void Append(std::string& out, std::string_view piece) {
    if (Trim(piece).empty()) return;
    out += std::string(piece);
    if (out.empty() || out.back() != ' ') out += ' ';
    if (out.size() > kOutputMax) out.resize(kOutputMax);
}

}  // namespace

// ---------------------------------------------------------------------------
// Verb-pattern templates

std::string TrEnEngine::RunTrVerbTemplate(std::string_view key, std::size_t clause_start) {
    if (!LookupTrEntry(key, 2)) return {};
    DecodeTrEntry(Target::Last);
    TrEntry verb = TrLastEntry;
    return RunTrVerbTemplate(verb, clause_start, TrWordCount);
}

std::string TrEnEngine::RunTrVerbTemplate(const TrEntry& verb, std::size_t first, std::size_t last) {
    if (Tracing()) TrTraceAnalysis.push_back(Counter() + "0--->" + verb.Joined());
    if (TrSentenceState != '$') TrSentenceState = 'D';
    if (Mid(verb.EK, 3, 4) != "<<") return {};
    (void)last;
    auto word = [&](char d) -> std::size_t {
        if (!IsDigit(d)) return 0;
        std::size_t n = first + static_cast<std::size_t>(d - '0');
        return (n >= 1 && n <= TrWordCount && HasEntrySlot(n) && n < kCodeSlots) ? n : 0;
    };
    std::string out;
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
            ++p;
        } else if (ch >= 'A' && ch <= 'Z') {
            Append(out, AuxWord(ch));
        } else if (ch == 'y') {
            Append(out, ding(current));
        } else if (ch >= 'a' && ch <= 'w') {
            Append(out, kTrSmallWords[static_cast<std::size_t>(ch - 'a')]);
        } else if (ch == '<') {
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
                if (n == 0) continue;
                TrEntry& e = E(n);
                switch (op) {
                    case 'B': e.ING = Cut(e.YAD, kIngMax); break;
                    case 'C': {
                        std::string s = e.ING;
                        if (At(K1(n), 2) == 'S') {
                            bool consonant_y = s.size() >= 2 && s.back() == 'y' && !IsVowel(s[s.size() - 2]);
                            if (consonant_y) s = s.substr(0, s.size() - 1) + "ies";  // baby: babies
                            else if (At(e.YING, 1) == '1') s += "s";
                            else if (At(e.YING, 1) == '2') s += "es";
                        }
                        if (!e.YAD.empty() && e.YAD[0] == '_') s += " " + e.YAD.substr(1);
                        Append(out, s);
                        break;
                    }
                    case 'G': Append(out, AddIng(e.ING)); break;
                    case 'L': if (m) E(n).YING = E(m).YING; break;
                    case 'V': if (m) Append(out, Comparison(n, m)); break;
                    case 'X': {
                        std::string d = Mid(e.EK, 1, 2);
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
                        if (!e.DING.empty() && e.DING[0] == '*') e.DING.clear();
                        break;
                    case 'b':
                        if (m) {
                            if (K1(m).empty()) K1(m) = "0001AO0";
                            char c1 = At(e.YING, 1) ? At(e.YING, 1) : '.';
                            SetAt(K1(m), 1, c1);
                            SetAt(K1(m), 7, c1);
                        }
                        break;
                    case 'c': K1(n) = Cut(e.YING, kCodeMax); break;
                    case 'd': Append(out, e.key); break;
                    case 'k': {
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
                        bool next_s = n + 1 <= TrWordCount && At(E(n + 1).EK, 3) == 'S';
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
    return std::string(Trim(out));
}

std::string TrEnEngine::Comparison(std::size_t first, std::size_t second) const {
    const TrEntry& a = TrWordEntries.at(first);
    const TrEntry& b = TrWordEntries.at(second);
    char sel = At(b.YING, 2);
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

std::string TrEnEngine::BeForm(std::size_t c, char tense, bool with_c0) const {
    const std::string code = AgreedCode(c);
    Code k{code};
    char person = k.person() ? k.person() : 'C';
    // The copula of a predicate (@Y) always has a person: a subject without
    // a person ending (kimse, herkes) is the third person.
    if (with_c0 && (person < 'A' || person > 'E')) person = 'C';
    std::string key{person, tense ? tense : '1'};
    if (key == "C0" && !with_c0) return {};
    for (const auto& f : kTrBeForms)
        if (f.key == key) return std::string(f.word) + (k.negative() ? " not" : "");
    return {};
}

// The have table: the question column gives the do-form that opens a
// question ("does", "did not"); otherwise a question takes the bare form and
// a statement the negative prefix with its form ("does not have").
std::string TrEnEngine::HaveForm(std::size_t c, bool question_column) {
    Code k{K1(c)};
    char person = k.person();
    char tense = k.tense() == '2' ? '2' : '1';
    char pol = k.negative() ? 'b' : 'A';
    if (std::string e = ReplaceAll(TrClauseTable.at(c).ING, "_", " "); StartsWith(e, "there ")) {
        // var/yok without a person ending after a named owner (the money of
        // Tom: yok): a third person; tense and negation are in the English.
        if (person < 'A' || person > 'E') person = 'C';
        if (StartsWith(e, "there was")) tense = '2';
        if (Contains(e + " ", " not ")) pol = 'b';
    }
    if (person == 'B' || person == 'D' || person == 'E') person = 'A';
    char mood = (question_column || k.question()) ? '?' : 'O';
    std::string key{person, tense, pol, mood};
    for (const auto& f : kTrHaveForms) {
        if (f.key != key) continue;
        if (question_column) return f.before.empty() ? std::string() : std::string(f.before) + " ";
        if (mood == '?') return std::string(f.form) + " ";
        std::string out;
        if (!f.before.empty()) out = std::string(f.before) + " ";
        return out + std::string(f.form) + " ";
    }
    return {};
}

std::string TrEnEngine::QuestionDo(std::size_t c) const {
    const std::string code = AgreedCode(c);
    Code k{code};
    char a = k.aux();
    // A "be_" verb (be_surprised, a passive be_fired) asks with be itself:
    // was he fired, is it done.
    if (IsBeVerbWithDo(c)) {
        std::string key{k.person() ? k.person() : 'C', k.tense() == '2' ? '2' : '1'};
        for (const auto& f : kTrBeForms)
            if (f.key == key) return std::string(f.word);
    }
    if (a == 'A') a = k.person() == 'C' ? 'C' : 'B';
    if (a == 'B') return "do";
    if (a == 'C') return "does";
    if (a == 'G') return "did";
    if (a >= 'M' && a <= 'R') return ModalWord(k);
    return AuxWord(a);
}

std::string TrEnEngine::VerbPhrase(std::size_t c) {
    std::string phrase = VerbPhraseCore(c);
    const std::string& adverb = TrPreVerb.at(c);
    if (adverb.empty()) return phrase;
    // The adverb follows the auxiliaries and not (I don't always agree, I've
    // just arrived, I'm still waiting) and stands before the main verb;
    // still and just stay before a negation (I still don't know, just don't
    // go).
    static const std::string_view kAux[] = {"do", "does", "did", "not", "am", "is", "are", "was", "were",
                                            "will", "would", "can", "could", "must", "should", "shall",
                                            "may", "might", "have", "has", "had"};
    std::vector<std::string> words;
    for (auto w : text::SplitViews(phrase, ' '))
        if (!w.empty()) words.emplace_back(w);
    std::size_t at = 0;
    while (at + 1 < words.size() && std::find(std::begin(kAux), std::end(kAux), words[at]) != std::end(kAux)) ++at;
    if ((adverb == "still" || adverb == "just") && Code{K1(c)}.negative() && !Code{K1(c)}.question()) at = 0;
    words.insert(words.begin() + static_cast<long>(at), adverb);
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string TrEnEngine::VerbPhraseCore(std::size_t c) {
    const std::string code = AgreedCode(c);
    Code k{code};
    const TrEntry& cl = TrClauseTable.at(c);
    std::string verb = cl.ING;
    std::string neg = k.negative() ? "not " : "";
    auto be = [&](char tense) {
        std::string key{k.person() ? k.person() : 'C', tense};
        for (const auto& f : kTrBeForms)
            if (f.key == key) return std::string(f.word) + " ";
        return std::string("is ");
    };
    if (k.extra() == 'r') return "had better " + neg + verb;  // gitsek iyi olur: we'd better go
    if (k.form() == '7') return be('1') + neg + "able to " + verb;
    if (k.form() == 'x') return be(k.tense() == '2' ? '2' : '1') + neg + "going to " + verb;
    if (k.form() == 'I') return be(k.tense() == '2' ? '2' : 'I') + neg + AddIng(verb);
    char a = k.aux();
    // In a question the auxiliary (do/does/did, can, will ...) and its "not"
    // stand before the subject (QuestionAux); the verb keeps its base form.
    bool inverted = k.question() && QuestionInverts(c);
    // have/has/had: the generation has put the participle in the clause's
    // past form (GenerateTrEnglish, tense and aspect).
    bool perfect = IsTrPerfectCode(K1(c));
    if (IsBeVerbWithDo(c)) {
        // be + adjective or participle (be_surprised, a passive be_fired):
        // was/were and am/is/are take the place of do/did (I wasn't fired,
        // was he fired, it is done).
        std::string rest = verb.substr(3);
        if (!cl.YED.empty() && cl.YED[0] == '_') rest += " " + cl.YED.substr(1);
        if (inverted) return rest;
        return be(k.tense() == '2' ? '2' : '1') + neg + rest;
    }
    if (inverted) {
        bool participle = perfect || ((a >= 'M' && a <= 'R') && k.extra() == 'p');
        std::string v = participle && !cl.YAD.empty() ? cl.YAD : verb;
        if ((a >= 'M' && a <= 'R') && k.extra() == 'p') v = "have " + v;
        // do I have to / need to go
        if (!(a >= 'M' && a <= 'R') && k.extra() == 'h') v = "have to " + v;
        if (!(a >= 'M' && a <= 'R') && k.extra() == 'n') v = "need to " + v;
        if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
        return v;
    }
    if (perfect) {
        std::string v = cl.YAD.empty() ? verb : cl.YAD;
        if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
        return AuxWord(a) + " " + neg + v;
    }
    bool optative = (k.person() == 'A' || k.person() == 'D') && a == 'A' && k.tense() == '0';
    if (optative) return neg + verb + (!cl.YED.empty() && cl.YED[0] == '_' ? " " + cl.YED.substr(1) : "");
    if ((a >= 'A' && a <= 'C') || a == 'G') {
        std::string out;
        if (k.negative()) {
            char aux = a;
            if (aux == 'A') aux = (k.person() == 'C' && k.form() == 'S') ? 'C' : 'B';
            out = AuxWord(aux) + " not ";
        }
        if (k.extra() == 'h' || k.extra() == 'n') {
            // had to / has to / have to (need to ...); after do-not the bare form
            std::string have = k.extra() == 'h' ? "have" : "need";
            if (k.negative() || k.question()) out += have + " to ";
            else if (k.tense() == '2') out += k.extra() == 'h' ? "had to " : "needed to ";
            else out += (k.person() == 'C' ? ThirdPerson(have) : have) + " to ";
            std::string v = verb;
            if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
            return out + v;
        }
        if (k.extra() == 'u') out += "used to ";
        std::string v = verb;
        bool past_form = k.tense() == '2' && (k.extra() == 's' || !IsAsciiLetter(k.extra()));
        if (past_form && !k.negative() && !cl.YAD.empty() && cl.YAD[0] != '_') v = cl.YAD;
        if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
        if (k.form() == 'S' && k.person() == 'C' && !k.negative() && k.extra() != 'h') v = ThirdPerson(v);
        return out + v;
    }
    if (a >= 'M' && a <= 'R' && k.extra() == 'p') {
        // should have + participle (gitmeliydim: I should have gone)
        std::string v = cl.YAD.empty() ? verb : cl.YAD;
        if (!cl.YED.empty() && cl.YED[0] == '_') v += " " + cl.YED.substr(1);
        if (k.negative()) return ModalWord(k) + " not have " + v;
        return ModalWord(k) + "'ve " + v;  // should've
    }
    if (a >= 'M' && a <= 'R') return ModalWord(k) + " " + neg + (k.extra() == 'h' ? "have to " : "") + verb;
    return neg + verb;
}

bool TrEnEngine::IsBeVerbWithDo(std::size_t c) const {
    Code k{Katek.at(c)};
    char a = k.aux();
    bool with_do = (a >= 'A' && a <= 'C') || a == 'G';
    bool optative = (k.person() == 'A' || k.person() == 'D') && a == 'A' && k.tense() == '0';
    return with_do && !optative && k.tense() != '0' && k.extra() != 'h' && k.extra() != 'u' &&
           StartsWith(TrClauseTable.at(c).ING, "be_");
}

bool TrEnEngine::QuestionInverts(std::size_t c) const {
    Code k{Katek.at(c)};
    if (k.form() == '7' || k.form() == 'x' || k.form() == 'I') return false;
    char a = k.aux();
    return (a >= 'A' && a <= 'C') || a == 'G' || (a >= 'J' && a <= 'L') || (a >= 'M' && a <= 'R');
}

std::string TrEnEngine::QuestionAux(std::size_t c) const {
    Code k{Katek.at(c)};
    char a = k.aux();
    std::string aux = (a >= 'M' && a <= 'R') ? ModalWord(k) : QuestionDo(c);
    return aux + (k.negative() ? " not" : "");
}

std::string TrEnEngine::ClauseText(std::size_t c) const { return TrClauseTable.at(c).ING; }

std::string TrEnEngine::AgreedCode(std::size_t c) const {
    std::string code = Katek.at(c);
    if (!TrPluralSubject.at(c) || At(code, 1) != 'C') return code;
    SetAt(code, 1, 'E');
    // does/is/was/has: do/are/were/have; the -s form: the plain verb
    static constexpr std::string_view singular = "CFHK", plural = "BEIJ";
    if (std::size_t i = singular.find(At(code, 2)); At(code, 2) && i != std::string_view::npos)
        SetAt(code, 2, plural[i]);
    if (At(code, 4) == 'S') SetAt(code, 4, '0');
    return code;
}

// ---------------------------------------------------------------------------
// Module templates

std::string TrEnEngine::RunTrModuleTemplate(const TrEntry& module, std::size_t first_clause) {
    std::string source = ReplaceAll(ReplaceAll(ReplaceAll(TrSourceText, "-", " "), "n9", " "), "_", " ");
    while (Contains(source, "  ")) source = ReplaceAll(source, "  ", " ");
    std::string user = LookupTrUser(source, 0);
    if (user != "***") return user;

    std::string tmpl = module.ING;
    if (!module.YAD.empty() && module.YAD[0] == '+') tmpl += module.YAD.substr(1);
    tmpl = Cut(tmpl, 60);
    Step("**TSORB__" + tmpl);
    for (auto& x : TrClauseExtras) x.clear();

    auto clause = [&](char d) -> std::size_t {
        if (!IsDigit(d) || d == '0') return 0;
        std::size_t c = first_clause + static_cast<std::size_t>(d - '1');
        return (c >= 1 && c <= TrClauseCount) ? c : 0;
    };
    auto english = [&](std::size_t c) -> std::string {
        std::string s = TrClauseTable.at(c).ING;
        if (s == "a lot of") s = "very much";
        if (LookupTrEntry(TrClauseTable.at(c).key + "(*)", 2)) {
            DecodeTrEntry(Target::Last);
            s = TrLastEntry.ING;
        }
        return s;
    };
    auto person_word = [](char p) -> std::string {
        switch (p) {
            case 'A': return "I";
            case 'B': return "you";
            case 'C': return "it*";
            case 'D': return "we";
            case 'E': return "they";
            default: return {};
        }
    };
    std::string out;
    for (std::size_t p = 0; p < tmpl.size(); ++p) {
        auto at = [&](std::size_t k) { return p + k < tmpl.size() ? tmpl[p + k] : '\0'; };
        char ch = tmpl[p];
        if (ch == '*') {
            if (std::size_t c = clause(at(1))) {
                // a question verb written bare after its subject (what do I
                // need to do) keeps have to / need to
                Code k{K1(c)};
                bool verb = At(TrClauseCodes.at(c), 1) == 'P' && (k.question() || TrQuestionMark) && !(k.aux() >= 'M' && k.aux() <= 'R');
                if (verb && k.extra() == 'h') Append(out, "have to");
                if (verb && k.extra() == 'n') Append(out, "need to");
                Append(out, english(c));
            }
            ++p;
            continue;
        }
        if (ch != '@') continue;
        char el = at(1);
        char d1 = at(2), d2 = at(3);
        std::size_t c = clause(d1);
        p += 2;  // element and its first argument
        switch (el) {
            case '"': {
                if (!c) break;
                std::size_t k = kTrConjunctionKeys.find(At(K1(c), 7));
                if (At(K1(c), 7) && k != std::string_view::npos) Append(out, kTrConjunctions[k]);
                break;
            }
            case '$': {
                if (c) {
                    static constexpr std::string_view keys = "ideabwcLIst";
                    static constexpr std::array<std::string_view, 11> words = {
                        "if ", "while ", "unless ", "after ", "before ", "when ", "until ", "from ", "ing ",
                        "since ", "after "};
                    char x = At(K1(c), 7);
                    // 'd' reads "unless", 'e' "while": the table pairs letters in order.
                    std::size_t k = x ? keys.find(x) : std::string_view::npos;
                    if (x == 'd') Append(out, "unless ");
                    else if (x == 'e') Append(out, "while ");
                    else if (k != std::string_view::npos) Append(out, words[k]);
                } else if (d1 == 'D') {
                    Append(out, module.DING);
                } else if (d1 == 'n' && d2 == 'g') {
                    out = std::string(TrimRight(out)) + "ing ";
                    ++p;
                } else if (d1 == 'W' && d2 >= '1' && d2 <= '5') {
                    static constexpr std::array<std::string_view, 5> w = {"it ", "o*clock ", "where ", "when ",
                                                                          "what "};
                    Append(out, w[static_cast<std::size_t>(d2 - '1')]);
                    ++p;
                } else {
                    Append(out, module.YED);
                    --p;  // the character after "$" is not an argument
                }
                break;
            }
            case ',': out = std::string(TrimRight(out)) + ", "; --p; break;
            case '?': if (c) SetAt(K1(c), 6, '?'); break;
            case 'A': {
                std::size_t c2 = clause(d2);
                if (d1 == '=' && clause(d2)) {
                    // An imperative has no subject (konuşma: don't speak),
                    // except where a pronoun clause leads the sentence.
                    Code k{K1(clause(d2))};
                    bool imperative = k.person() == 'B' && k.aux() == 'A' && k.tense() == '0' && !k.question();
                    // gidelim: let's go; gideyim: let me go.
                    bool optative = (k.person() == 'A' || k.person() == 'D') && k.aux() == 'A' && k.tense() == '0' &&
                                    !k.question() && !StartsWith(TrClauseCodes.at(first_clause), "EE");
                    if (optative) {
                        Append(out, k.person() == 'D' ? "let's" : "let me");
                    } else if (!imperative) {
                        Append(out, person_word(k.person()));
                    } else if (StartsWith(TrClauseCodes.at(first_clause), "EE")) {
                        // The pronoun rules of the post-edit need the
                        // person word; the subject goes after them.
                        Append(out, person_word(k.person()));
                        TrImperative = true;
                    }
                    ++p;
                } else if (d1 == '>' && c2) {
                    // The subject pronoun of a possessive owner (onun: his ->
                    // he), whether or not it began the sentence.
                    static const std::pair<std::string_view, std::string_view> map[] = {
                        {"their", "they"}, {"my", "I"}, {"your", "you"}, {"our", "we"},
                        {"his", "he"},     {"her", "she"}, {"its", "it"}};
                    std::string t = english(c2);
                    t.erase(std::remove(t.begin(), t.end(), '*'), t.end());
                    t = " " + text::AsciiLowerCase(t) + " ";
                    for (auto& [from, to] : map)
                        if (Contains(t, " " + std::string(from) + " ")) {
                            Append(out, to);
                            break;
                        }
                    ++p;
                } else if (d1 == '<' && c2) {
                    out = TrClauseTable.at(c2).YAD.empty() ? english(c2) : TrClauseTable.at(c2).YAD;
                    out += " ";
                    ++p;
                } else if (c && IsDigit(d2)) {
                    std::size_t slot = static_cast<std::size_t>(d2 - '0');
                    if (slot < TrClauseExtras.size()) TrClauseExtras[slot] = english(c);
                    ++p;
                }
                break;
            }
            case 'B': if (c) Append(out, BeForm(c, At(K1(c), 2) == 'G' ? '2' : At(K1(c), 3), false)); break;
            case 'C':
                if (c) {
                    char f = At(K1(c), 4);
                    Append(out, f == 'I' ? "being " : "be ");
                    const TrEntry& cl = TrClauseTable.at(c);
                    Append(out, cl.DING.empty() ? cl.YAD : cl.DING);
                    if (c < TrClauseExtras.size()) Append(out, TrClauseExtras[c]);
                }
                break;
            case 'D':
                if (c) {
                    const std::string code = AgreedCode(c);
                    Code k{code};
                    std::string a = k.question() ? QuestionDo(c)
                                    : (k.aux() >= 'M' && k.aux() <= 'R') ? ModalWord(k) : AuxWord(k.aux());
                    Append(out, a + (k.negative() && !k.question() ? " not" : ""));
                }
                break;
            case 'E': if (c && At(K1(c), 6) == 'O' && At(K1(c), 3) == '3') Append(out, "have"); break;
            case 'd': if (c && At(K1(c), 6) == '?' && At(K1(c), 3) == '3') Append(out, "have"); break;
            case 'F':
            case 'f':
                if (c) {
                    Code k{K1(c)};
                    if (!k.question()) Append(out, BeForm(c, k.form() ? k.form() : '1', false));
                    else if (el == 'f') SetAt(K1(c), 6, '?');
                    if (el == 'F') {
                        if (k.extra() == 'L') Append(out, " from ");
                        std::string e = english(c);
                        if (d2 == 't') {
                            if (StartsWith(e, "the ")) e = e.substr(4);
                            ++p;
                        }
                        Append(out, e);
                    }
                }
                break;
            case 'G': if (c) Append(out, AddIng(english(c))); break;
            case 'H': if (c) Append(out, HaveForm(c, false)); break;
            case 'I':
                if (c) {
                    char pp = At(K1(c), 1);
                    Append(out, (pp >= 'A' && pp <= 'E') ? (d2 == '2' ? "whom " : "who ") : "that ");
                    if (IsDigit(d2)) ++p;
                }
                break;
            case 'J':
            case 'O':
                if (c && c < TrClauseExtras.size()) Append(out, TrClauseExtras[c] + (el == 'O' ? " " : ""));
                break;
            case 'L':
                if (c && d2 == 'x' && clause(at(4))) {
                    std::size_t c2 = clause(at(4));
                    if (LookupTrEntry(TrClauseTable.at(c).key + "_" + TrClauseTable.at(c2).key, 0)) {
                        DecodeTrEntry(Target::Last);
                        Append(out, TrLastEntry.ING);
                    }
                    p += 2;
                }
                break;
            case 'M':
                if (c) Append(out, Code{K1(c)}.negative() ? "do not " : "to ");
                break;
            case 'P':
                if (c) {
                    std::string v = VerbPhrase(c);
                    char pp = At(K1(c), 1);
                    if (At(TrClauseTable.at(c).EK, 6) == 'b') {
                        static constexpr std::array<std::string_view, 5> self = {
                            "myself", "yourself", "itself", "ourself", "theirself"};
                        if (pp >= 'A' && pp <= 'E') v += " " + std::string(self[static_cast<std::size_t>(pp - 'A')]);
                    }
                    if (pp >= 'A' && pp <= 'E')
                        v = ReplaceAll(v, "(O)", kTrPossessives[static_cast<std::size_t>(pp - 'A' + 1)]);
                    Append(out, v);
                }
                break;
            case 'R':
                if (c) {
                    std::string code = TrClauseCodes.at(c);
                    for (auto& ch2 : code) if (ch2 == 'b') ch2 = 'B';
                    if (LookupTrEntry("T" + code, 2)) {
                        DecodeTrEntry(Target::Last);
                        Append(out, TrLastEntry.ING);
                    }
                }
                break;
            case 'S':
                if (c && clause(d2)) SetAt(K1(clause(d2)), 1, At(K1(c), 1) ? At(K1(c), 1) : '.');
                if (IsDigit(d2)) ++p;
                break;
            case 'W': if (IsDigit(d2)) ++p; break;
            case 'X': if (c) K1(c) = K3(c); break;
            case 'k':
                if (c && clause(d2)) {
                    TrClauseCodes.at(c) = TrClauseCodes.at(clause(d2));
                    char x = At(K1(c), 7);
                    if (x == 'i') Append(out, "if ");
                    if (x == 'w') Append(out, "when ");
                    ++p;
                }
                break;
            case 'm': if (c) SetAt(K1(c), 7, '*'); break;
            case 'n': if (c) TrClauseCodes.at(c) = Cut(module.YAD, 3); break;
            case '}': if (c) TrClauseCodes.at(c) = Cut(module.YED, 3); break;
            case 'T':
            case 'z':
                if (c) {
                    Code k{K1(c)};
                    char tense = k.form() ? k.form() : '1';
                    if (tense == 'I' && k.tense() == '2') tense = '2';  // was/were going
                    std::string aux = BeForm(c, tense, false);
                    if (el == 'z') {
                        if (k.question()) Append(out, QuestionInverts(c) ? QuestionAux(c) : aux);
                    } else if (k.question()) {
                        Append(out, aux);
                        Append(out, english(c));
                    } else {
                        Append(out, english(c));
                        Append(out, aux);
                    }
                }
                break;
            case 'V':
                if (c) {
                    char pp = At(K1(c), 1);
                    Append(out, pp == 'A' ? "let me " : pp == 'D' ? "let us " : "let ");
                    if (Code{K1(c)}.negative()) Append(out, " not ");
                }
                break;
            case 'Y':
                if (c && d2 == 'Y' && clause(at(4))) {
                    std::string e = ReplaceAll(" " + english(clause(at(4))) + " ", " from ", " than ");
                    Append(out, Trim(e));
                    Append(out, QuestionDo(c));
                    p += 2;
                } else if (c) {
                    Code k{K1(c)};
                    if (k.aux() == 'M') Append(out, "may");
                    else if (k.aux() == 'N') Append(out, "would");
                    else Append(out, BeForm(c, k.tense() == '2' ? '2' : '1', true));
                }
                break;
            case 'a':
                if (c && clause(d2)) {
                    std::string e = " " + TrClauseTable.at(c).ING + " ";
                    static constexpr std::array<std::pair<std::string_view, char>, 6> poss = {
                        {{"my", 'A'}, {"your", 'B'}, {"his", 'C'}, {"her", 'C'}, {"its", 'C'}, {"their", 'E'}}};
                    for (auto& [w, person] : poss)
                        if (Contains(e, " " + std::string(w) + " ")) {
                            e = ReplaceAll(e, " " + std::string(w) + " ", " ");
                            SetAt(K1(clause(d2)), 1, person);
                            break;
                        }
                    TrClauseTable.at(c).ING = Cut(Trim(e), kIngMax);
                    ++p;
                }
                break;
            case 'b':
                if (c) {
                    static constexpr std::string_view obj[] = {"me", "you", "it", "us", "them"};
                    char pp = At(K1(c), 1);
                    if (pp >= 'A' && pp <= 'E') Append(out, obj[pp - 'A']);
                }
                break;
            case 'c': if (c) Append(out, TrClauseTable.at(c).YAD); break;
            case 'h': if (c) Append(out, HaveForm(c, true)); break;
            case 'p':
                if (c) {
                    std::string code = K1(c);
                    if (code == "P4+W3" || code == "P4=W3") Append(out, "where ");
                    else if (code == "P4+W4" || code == "P4=W4") Append(out, "when ");
                    else if (code == "P4+W5" || code == "P4=W5") Append(out, "what ");
                    else if (LookupTrEntry("P4=" + TrClauseTable.at(c).key, 2)) {
                        DecodeTrEntry(Target::Last);
                        Append(out, TrLastEntry.ING);
                    }
                }
                break;
            case 'q':
                if (c && !Contains(module.ING + module.YAD, "<?=O>")) {
                    SetAt(K1(c), 6, '?');
                    if (At(K1(c), 1) == 'A') SetAt(K1(c), 1, 'B');
                }
                break;
            case '[':
                if (c && clause(d2) && clause(at(4))) {
                    std::size_t c2 = clause(d2), c3 = clause(at(4));
                    std::string second = TrClauseTable.at(c2).key;
                    std::size_t sp = second.rfind(' ');
                    if (sp != std::string::npos) second = second.substr(sp + 1);
                    if (LookupTrEntry(TrClauseTable.at(c).key + "+" + second + "+" + TrClauseTable.at(c3).key, 1)) {
                        DecodeTrEntry(Target::Last);
                        TrClauseTable.at(c3).ING = TrLastEntry.ING;
                        TrClauseTable.at(c3).YAD = TrLastEntry.YAD;
                    }
                    p += 2;
                }
                break;
            default:
                if (static_cast<unsigned char>(el) == 0xE9) {  // "é"
                    if (d1 == 'r' && clause(d2)) {
                        TrEntry& cl = TrClauseTable.at(clause(d2));
                        if (StartsWith(cl.ING, "of ")) cl.ING = cl.ING.substr(3);
                        ++p;
                    } else if (d1 == 'A') {
                        Append(out, TrSpareEntry.YAD);
                    } else if (d1 == 'B') {
                        Append(out, TrSpareEntry.YED);
                    }
                }
                break;
        }
    }
    return std::string(Trim(out));
}

namespace {

// English of a clause for the shape rules: lower case, no marks, spaces.
std::string PlainEnglish(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '*'), s.end());
    std::replace(s.begin(), s.end(), '_', ' ');
    return text::AsciiLowerCase(std::string(Trim(s)));
}

// Possessive determiners and the person of their owner.
char OwnerPerson(const std::string& english) {
    static const std::pair<std::string_view, char> kOwners[] = {
        {"my", 'A'}, {"your", 'B'}, {"his", 'C'}, {"her", 'C'}, {"its", 'C'}, {"our", 'D'}, {"their", 'E'}};
    for (const auto& [w, p] : kOwners)
        if (english == w) return p;
    return '\0';
}

// Adverbs of frequency, degree and focus stand before the main verb and
// after be (I still need help, I'm always tired); others (now, here, again,
// today) close the sentence.
bool MidAdverb(const std::string& english) {
    static const std::string_view kMid[] = {
        "almost",   "already", "also",    "always",    "completely", "definitely", "even",  "finally",
        "generally", "hardly", "just",    "never",     "nearly",     "often", "only",  "probably",
        "rarely",   "really",  "seldom",  "sometimes", "still",      "surely",     "usually", "frequently",
        "actually", "simply"};
    return std::find(std::begin(kMid), std::end(kMid), english) != std::end(kMid);
}

}  // namespace

bool TrEnEngine::ShapeModule(std::size_t first, std::size_t last, TrEntry& module) {
    if (last < first + 1 || last - first + 1 > 9) return false;
    const std::size_t n = last - first + 1;
    std::vector<std::string> codes, english;
    for (std::size_t c = first; c <= last; ++c) {
        codes.push_back(Cut(TrClauseCodes.at(c) + "..", 2));
        english.push_back(PlainEnglish(TrClauseTable.at(c).ING));
        // A comma inside the run: the pieces are clauses of their own.
        if (english.back() == "n9" || TrClauseTable.at(c).key == "*,") return false;
    }
    auto code = [&](std::size_t i) -> const std::string& { return codes[i - 1]; };
    auto eng = [&](std::size_t i) -> const std::string& { return english[i - 1]; };
    auto in = [](const std::string& c, std::initializer_list<std::string_view> set) {
        return std::find(set.begin(), set.end(), c) != set.end();
    };
    auto object_code = [&](const std::string& c) { return in(c, {"FE", "FF", "EE", "FO"}); };
    auto adverbial_code = [&](const std::string& c) {
        return in(c, {"FG", "FI", "FJ", "FN", "FZ", "DD", "VV", "FQ"});
    };
    // mi after a predicate with değil asks the question (açık değil mi:
    // isn't it open); its person is the subject's.
    const bool question = n >= 2 && code(n) == "T?" && code(n - 1) == "VB";
    const std::size_t v = question ? n - 1 : n;  // the predicate, 1-based in the run
    const std::string pred = code(v);
    const bool verb = in(pred, {"PP", "P0", "HN"});
    const bool copula = in(pred, {"VT", "VB"});
    const bool nominal = !verb && !copula;
    if (nominal && (!in(pred, {"FF", "VV", "EE"}) || n > 4)) return false;
    const std::size_t before = v - 1;

    // Groups of clauses before the predicate: bir or a number, a possessive
    // and hiç (hiç kimse) go with the noun phrase after them.
    struct Group {
        std::vector<std::size_t> clauses;
        std::size_t head;
    };
    auto owner = [&](std::size_t i) { return code(i) == "EE" && OwnerPerson(eng(i)) != '\0'; };
    auto glues = [&](std::size_t i) {
        return code(i) == "XX" || owner(i) || code(i) == "FK" || code(i) == "Fk" || (code(i) == "DD" && eng(i) == "ever");
    };
    std::vector<Group> groups;
    std::string lead;  // bir before the predicate: its article (Tom bir öğretmen)
    std::string possessor;  // a genitive before the predicate: Tom's
    for (std::size_t i = 1; i <= before; ++i) {
        Group g{{}, i};
        std::size_t h = i;
        while (h <= before && glues(h)) {
            g.clauses.push_back(h);
            ++h;
        }
        if (h > before) {
            // The glued words reach the predicate: only bir may (bir hasta
            // değilim, Tom bir öğretmen).
            if (g.clauses.size() == 1 && code(g.clauses[0]) == "XX" && (nominal || copula) && i == before) {
                lead = eng(i);
                break;
            }
            // A genitive before a noun predicate owns it (Ben Tom'un
            // ortağıyım: I'm Tom's partner).
            // Only a name (Tom'un), and only with a predicate noun; a need
            // in the past writes its object into the verb's past form, so
            // that one keeps its own order.
            const std::string& owner_text = TrClauseTable.at(first + i - 1).ING;
            const std::string& pred_text = TrClauseTable.at(first + v - 1).ING;
            bool genitive = g.clauses.size() == 1 && (code(i) == "FK" || code(i) == "Fk") && StartsWith(owner_text, "*") &&
                            (copula ? StartsWith(pred_text, "a ") || StartsWith(pred_text, "an ")
                                    : At(K1(first + v - 1), 2) != 'G' && At(K1(first + v - 1), 3) != '2');
            if (genitive && copula && i == before) {
                possessor = TrClauseTable.at(first + i - 1).ING;
                possessor.erase(std::remove(possessor.begin(), possessor.end(), '*'), possessor.end());
                possessor += "'s";
                break;
            }
            // A possessive owner of a need (onun sana ihtiyacı var) is its
            // subject.
            if (!(pred == "HN" && g.clauses.size() == 1 && (owner(g.clauses[0]) || genitive))) return false;
            g.head = g.clauses[0];
            groups.push_back(g);
            break;
        }
        const std::string& c = code(h);
        if (!object_code(c) && !adverbial_code(c)) return false;
        if (c == "FO" && h != 1) return false;
        if (!g.clauses.empty() && !(c[0] == 'F' || c == "EE")) return false;
        g.clauses.push_back(h);
        g.head = h;
        groups.push_back(g);
        i = h;
    }

    // The subject: the first group, when it is a pronoun or a noun phrase in
    // the nominative; a bare noun (FO) before a verb is the object of a
    // dropped subject unless another object follows.
    bool has_subject = false, pronoun = false;
    char owner_person = '\0';
    if (!groups.empty() && pred != "P0") {
        const Group& g = groups[0];
        const std::string& c = code(g.head);
        bool other_object = false;
        for (std::size_t k = 1; k < groups.size(); ++k) other_object = other_object || object_code(code(groups[k].head));
        if (pred == "HN" && owner(g.head)) {
            has_subject = true;
            owner_person = OwnerPerson(eng(g.head));
        } else if (c == "EE" || c == "FF" || (pred == "HN" && (c == "FK" || c == "Fk"))) {
            // (Tom'un ameliyata ihtiyacı var: Tom needs an operation)
            has_subject = true;
            pronoun = g.clauses.size() == 1 && c == "EE";
        } else if (c == "FO") {
            has_subject = g.clauses.size() > 1 || other_object || !verb;
        } else if (c == "FE" && !verb && g.clauses.size() > 1 && owner(g.clauses[0])) {
            // An owner and the possessed noun before a predicate (onun
            // gözleri kırmızı: his eyes are red) are the subject.
            has_subject = true;
        }
    }
    if (nominal && !has_subject) return false;

    std::string subject;
    if (has_subject)
        for (std::size_t k : groups[0].clauses) subject += " *" + std::to_string(k);
    std::string& predicate_code = K1(first + v - 1);
    std::vector<std::pair<std::size_t, std::string>> rewrites;  // clause, new English
    if (has_subject && code(groups[0].head) == "FE") {
        const std::string& e = TrClauseTable.at(first + groups[0].head - 1).ING;
        if (StartsWith(e, "the ")) rewrites.emplace_back(groups[0].head, e.substr(4));
    }

    // The other groups: objects, then adverbials, then postposition phrases;
    // adverbs of frequency and degree before the verb.
    std::vector<std::string> objects, adverbials, postpositions, mid;
    for (std::size_t k = has_subject ? 1 : 0; k < groups.size(); ++k) {
        const Group& g = groups[k];
        const std::string& c = code(g.head);
        std::string text;
        for (std::size_t i : g.clauses)
            text += (text.empty() ? "" : " ") + (i == g.head && c == "FO" ? "@F" + std::to_string(i) + "t"
                                                                             : "*" + std::to_string(i));
        if (object_code(c)) {
            objects.push_back(text);
        } else if (c == "FQ") {
            postpositions.push_back(text);
        } else if (c == "DD" && g.clauses.size() == 1 && (MidAdverb(eng(g.head)) || (copula && k + 1 == groups.size()))) {
            mid.push_back(text);
        } else if (c == "VV" && copula && k + 1 == groups.size()) {
            mid.push_back(text);  // yeni evliydik: we were newly married
        } else {
            adverbials.push_back(text);
        }
    }
    std::string rest;
    for (auto* list : {&objects, &adverbials, &postpositions})
        for (const auto& t : *list) rest += " " + t;
    std::string middle;
    for (const auto& t : mid) middle += " " + t;

    const std::string V = std::to_string(v);
    std::string t;
    if (verb) {
        if (owner_person) t = "@z" + V + " @A=" + V + " @P" + V + rest;
        else if (pronoun) t = "@z" + V + " *1 @A=" + V + middle + " @P" + V + rest + " @A=" + V + " *1";
        else if (has_subject) t = "@z" + V + subject + middle + " @P" + V + rest;
        else if (pred == "P0") t = std::string(Trim(middle)) + " *" + V + rest;
        else t = "@z" + V + " @A=" + V + middle + " @P" + V + rest;
    } else {
        // The adverbs before the predicate go into its English, after the
        // copula (I'm always tired, I'm not very hungry).
        std::string pre;
        for (std::size_t k = has_subject ? 1 : 0; k < groups.size(); ++k) {
            const Group& g = groups[k];
            for (const auto& m : mid)
                if (m == "*" + std::to_string(g.head)) pre += std::string(TrClauseTable.at(first + g.head - 1).ING) + " ";
        }
        if (!lead.empty()) pre += lead + " ";
        std::string predicate = TrClauseTable.at(first + v - 1).ING;
        if (!possessor.empty()) {
            for (std::string_view art : {"a ", "an ", "the "})
                if (StartsWith(predicate, art)) predicate = predicate.substr(art.size());
            pre += possessor + " ";
        }
        if (!pre.empty()) rewrites.emplace_back(v, pre + predicate);
        for (std::size_t k = has_subject ? 1 : 0; k < groups.size(); ++k)
            for (const auto& m : mid)
                if (m == "*" + std::to_string(groups[k].head)) rewrites.emplace_back(groups[k].head, "");
        if (pred == "VT") {
            if (pronoun) t = "@S1" + V + " @B" + V + " *1 @F" + V + rest;
            else if (has_subject) t = "@B" + V + subject + " @F" + V + rest;
            else t = "@B" + V + " @A=" + V + " @F" + V + rest;
        } else if (pred == "VB" && question) {
            const std::string Q = std::to_string(v + 1);
            if (pronoun) t = "@S1" + V + " @Y" + V + " *1 *" + V + rest;
            else if (has_subject) t = "@Y" + V + subject + " *" + V + rest;
            else t = "@S" + Q + V + " @Y" + V + " @A=" + V + " *" + V + rest;
        } else if (pred == "VB") {
            if (pronoun) t = "@S1" + V + " *1 @Y" + V + " *" + V + rest;
            else if (has_subject) t = std::string(Trim(subject)) + " @Y" + V + " *" + V + rest;
            else t = "@A=" + V + " @Y" + V + " *" + V + rest;
        } else {
            // No verb and no copula ending: the last noun phrase or adjective
            // is the predicate (Tom bir öğretmen: Tom is a teacher).
            t = std::string(Trim(subject)) + " @$D" + rest + " *" + V;
            module.DING = "is";
        }
    }
    // The shape holds: the clause texts and codes it relies on are set.
    for (const auto& [k, text] : rewrites) TrClauseTable.at(first + k - 1).ING = Cut(text, kIngMax);
    if (owner_person) SetAt(predicate_code, 1, owner_person);
    module.key = "W";
    for (const auto& c : codes) module.key += c;
    module.EK = "..<>..";
    module.ING = std::string(Trim(t));
    return true;
}

std::string TrEnEngine::RunTrNounTemplate(std::size_t first, std::size_t last) {
    std::string key = "Z";
    std::string turkish;
    for (std::size_t c = first; c <= last && c <= TrClauseCount; ++c) {
        key += "_" + TrClauseTable.at(c).YDEK;
        if (c < TrSentenceWords.size()) turkish += TrSentenceWords[c] + " ";
    }
    std::string user = LookupTrUser(turkish, 0);
    if (user != "***") return user;
    key = ReplaceAll(key, "-", " ");
    key = ReplaceAll(key, "<GD>,", "");
    // "<..>," marks are removed as well.
    for (std::size_t p = key.find('<'); p != std::string::npos; p = key.find('<', p)) {
        std::size_t q = key.find(">,", p);
        if (q == std::string::npos) break;
        key.erase(p, q + 2 - p);
    }
    key = ReplaceAll(std::string(Trim(key)), " ", "_");
    if (key.size() < kKeyMax && LookupTrEntry(key, 0)) {
        DecodeTrEntry(Target::Last);
        return TrLastEntry.ING;
    }
    if (!TrSpareEntry2.ING.empty()) return RunTrModuleTemplate(TrSpareEntry2, first);
    std::string out;
    for (std::size_t c = first; c <= last && c <= TrClauseCount; ++c) Append(out, TrClauseTable.at(c).ING);
    return std::string(Trim(out));
}

// ---------------------------------------------------------------------------
// Sentence assembly

namespace {

// Words of a key or an English text joined by "_" (kabul et: kabul_et).
std::string Underscored(std::string_view s) {
    std::string out(Trim(s));
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

// A key without its "*" marks (yaş*: yaş).
std::string Unstarred(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '*'), s.end());
    return s;
}

}  // namespace

void TrEnEngine::RemoveClause(std::size_t c) {
    if (c < 1 || c > TrClauseCount) return;
    for (std::size_t k = c; k + 1 <= TrClauseCount; ++k) {
        TrClauseTable.at(k) = TrClauseTable.at(k + 1);
        TrClauseCodes.at(k) = TrClauseCodes.at(k + 1);
        K1(k) = K1(k + 1);
        K2(k) = K2(k + 1);
        K3(k) = K3(k + 1);
        TrClauseSuffix.at(k) = TrClauseSuffix.at(k + 1);
        TrPluralSubject.at(k) = TrPluralSubject.at(k + 1);
        TrPreVerb.at(k) = TrPreVerb.at(k + 1);
    }
    TrPluralSubject.at(TrClauseCount) = false;
    TrPreVerb.at(TrClauseCount).clear();
    TrClauseTable.at(TrClauseCount).Clear();
    TrClauseCodes.at(TrClauseCount).clear();
    if (c < TrSentenceWords.size()) TrSentenceWords.erase(TrSentenceWords.begin() + static_cast<long>(c));
    --TrClauseCount;
}

std::string TrEnEngine::ModuleText(std::size_t first, std::size_t last, const TrEntry* module) {
    if (module) return RunTrModuleTemplate(*module, first);
    // Without a module entry the clauses stand in order; a verb clause gets
    // its verb phrase (tense, person, negation) from its code.
    std::string out;
    for (std::size_t c = first; c <= last; ++c) {
        bool verb = !TrClauseCodes.at(c).empty() && TrClauseCodes.at(c)[0] == 'P' && !K1(c).empty();
        Append(out, verb ? VerbPhrase(c) : TrClauseTable.at(c).ING);
    }
    return std::string(Trim(out));
}

void TrEnEngine::AgreeTrSubjects() {
    TrPluralSubject.fill(false);
    auto verb = [&](std::size_t c) { return At(TrClauseCodes.at(c), 1) == 'P' && !K1(c).empty(); };
    // A noun or pronoun without a case ending (a name has no code).
    auto nominative = [&](std::size_t c) {
        char kind = At(TrClauseCodes.at(c), 1);
        return (kind == 'F' || kind == 'E') && (K1(c).empty() || At(K1(c), 3) == '0');
    };
    std::size_t start = 1;
    for (std::size_t c = 1; c <= TrClauseCount; ++c) {
        if (!verb(c)) continue;
        std::size_t from = start;
        start = c + 1;  // the next verb's subject follows this verb
        if (At(K1(c), 1) != 'C') continue;
        // The subject leads the verb's clauses; adverbs, interjections and
        // conjunctions may stand before it (kim kurabiyeler istiyor: the
        // noun after "who" is the object).
        std::size_t s = from;
        while (s < c && Contains("DNY", std::string(1, At(TrClauseCodes.at(s), 1))) && !nominative(s)) ++s;
        if (s >= c || !nominative(s)) continue;
        // Tom ve Mary: two subjects joined by "and"
        bool joined = s + 2 < c && ReplaceAll(TrClauseTable.at(s + 1).ING, " ", "") == "and" && nominative(s + 2);
        bool plural = At(K1(s), 2) == 'S' || joined;
        if (!plural) continue;
        TrPluralSubject.at(c) = true;
        if (At(TrClauseCodes.at(s), 1) == 'E') {
            // onlar, hepimiz: the verb takes the person of the pronoun, which
            // the module templates write as the subject (they, we); hepsi
            // (all of it) keeps the third person singular.
            char person = At(K1(s), 1);
            if (person == 'D' || person == 'E') {
                K1(c) = AgreedCode(c);
                SetAt(K1(c), 1, person);
            }
            TrPluralSubject.at(c) = false;
        } else if (TrClauseCodes.at(s) == "FO") {
            // A plural noun at the head of the sentence before a verb of the
            // third person is its subject, not the object of a dropped "it",
            // and mostly generic (Kuşlar uçar: birds fly).
            TrClauseCodes.at(s) = "FF";
            std::string& english = TrClauseTable.at(s).ING;
            if (StartsWith(english, "the ")) english.erase(0, 4);
        }
    }
}

void TrEnEngine::GenerateTrEnglish() {
    if (TrClauseCount == 0) return;
    AgreeTrSubjects();
    for (auto& a : TrPreVerb) a.clear();

    // Negative concord: Turkish negates the verb after kimse, hiçbir şey,
    // asla; English puts the negation into the pronoun or the adverb
    // (Kimse gelmedi: nobody came; Asla pes etme: never give up; Hiçbir şey
    // görmedim: I saw nothing).
    {
        auto ccode = [&](std::size_t c) { return Cut(TrClauseCodes.at(c) + "..", 2); };
        // A noun phrase of time in the nominative (her gün, geçen hafta,
        // yarın sabah) is an adverbial: it closes the English sentence
        // without an article (Her gün kitap okurum: I read a book every
        // day).
        // (Bu yıl eğlenceli: this year is fun, without a verb it is the
        // subject.)
        bool any_verb = false;
        for (std::size_t c = 1; c <= TrClauseCount; ++c)
            any_verb = any_verb || ccode(c)[0] == 'P' || ccode(c) == "HN";
        for (std::size_t c = 1; c <= TrClauseCount && any_verb; ++c) {
            std::string k = ccode(c);
            if (k != "FF" && k != "FO" && k != "FS") continue;
            std::vector<std::string> words;
            for (auto w : text::SplitViews(Unstarred(text::TurkishLowerCase(TrClauseTable.at(c).key)), ' '))
                if (!w.empty()) words.emplace_back(w);
            static const std::string_view kTimeNouns[] = {
                "gün"_cp, "sabah", "akşam"_cp, "gece", "hafta", "ay", "yıl"_cp, "sene", "saat", "dakika",
                "kış"_cp, "yaz", "bahar", "sonbahar", "ilkbahar", "öğle"_cp, "hafta_sonu"};
            static const std::string_view kTimeWords[] = {"her", "geçen"_cp, "gelecek", "önümüzdeki"_cp, "bütün"_cp,
                                                          "tüm"_cp, "ertesi", "bu", "yarın"_cp, "dün"_cp};
            auto among = [](const std::string& w, auto& list) {
                return std::find(std::begin(list), std::end(list), w) != std::end(list);
            };
            bool time = words.size() == 2 && among(words[0], kTimeWords) && among(words[1], kTimeNouns);
            if (words.size() == 1 && (words[0] == "yarın"_cp || words[0] == "dün"_cp)) time = true;
            if (!time || (At(K1(c), 7) != '\0' && At(K1(c), 7) >= 'A' && At(K1(c), 7) <= 'E')) continue;
            std::string& e = TrClauseTable.at(c).ING;
            bool capital = !e.empty() && e[0] == '*';
            std::string plain = Unstarred(e);
            if (StartsWith(text::AsciiLowerCase(plain), "the ")) plain = plain.substr(4);
            e = (capital ? "*" : "") + plain;
            TrClauseCodes.at(c) = "DD";
            // yarın sabah: tomorrow morning
            if (words.size() == 1 && c + 1 <= TrClauseCount && ccode(c + 1) == "FF" &&
                among(Unstarred(text::TurkishLowerCase(TrClauseTable.at(c + 1).key)), kTimeNouns)) {
                std::string next = Unstarred(TrClauseTable.at(c + 1).ING);
                if (StartsWith(next, "the ")) next = next.substr(4);
                e = Cut(e + " " + next, kIngMax);
                TrClauseTable.at(c + 1).ING.clear();
                TrClauseCodes.at(c + 1) = "DD";
            }
        }
        // A comparison: the ablative before daha + adjective or adverb is
        // "than" after it (Tom Mary'den daha hızlı koşar: Tom runs faster
        // than Mary; Bu ondan daha iyi: this is better than him).
        for (std::size_t c = 1; c + 1 <= TrClauseCount; ++c) {
            std::string& what = TrClauseTable.at(c).ING;
            std::string& more = TrClauseTable.at(c + 1).ING;
            std::string other = Unstarred(what);
            bool ablative = At(K1(c), 3) == 'J' || StartsWith(other, "from ");
            std::string m = ReplaceAll(Unstarred(more), "_", " ");
            if (!ablative || other.empty() || !StartsWith(text::AsciiLowerCase(m), "more ")) continue;
            if (std::count(m.begin(), m.end(), ' ') > 2 || ccode(c + 1)[0] == 'F') continue;
            if (StartsWith(other, "from ")) other = other.substr(5);
            more = Cut(more + " than " + other, kIngMax);
            what.clear();
            TrClauseCodes.at(c) = "DD";  // an empty adverbial: no subject copy of a pronoun
        }
        // A verb stem that begins a sentence with a nominal predicate is not
        // an imperative but the subject, in its noun sense (Savaş hoş değil:
        // war isn't nice; Yaz sıcak: summer is hot).
        if (TrClauseCount == 2 && ccode(1) == "P0" && (ccode(2) == "VT" || ccode(2) == "VB" || ccode(2) == "VV") &&
            At(K1(2), 1) != 'A' && At(K1(2), 1) != 'B' && At(K1(2), 1) != 'D') {
            std::string stem = Unstarred(text::TurkishLowerCase(TrClauseTable.at(1).key));
            if (stem.find(' ') == std::string::npos && LookupTrEntry(stem + "(F)", 2)) {
                DecodeTrEntry(Target::Last);
                if (Mid(TrLastEntry.EK, 3, 4) == "FF" && !TrLastEntry.ING.empty()) {
                    std::string& e = TrClauseTable.at(1).ING;
                    std::string noun = TrLastEntry.ING;
                    if (!e.empty() && e[0] == '*') {
                        if (noun[0] >= 'a' && noun[0] <= 'z') noun[0] = static_cast<char>(noun[0] - 32);
                        noun = "*" + noun;
                    }
                    e = Cut(noun, kIngMax);
                    TrClauseCodes.at(1) = "FF";
                    K1(1).clear();
                }
            }
        }
        // A bare noun right before a noun predicate of the first or second
        // person belongs to it: a noun is never their subject (Ben bir
        // sığır çobanıyım: I'm a cattle shepherd; Sen bir futbol
        // oyuncususun: you're a football player).
        for (std::size_t c = 1; c + 1 <= TrClauseCount; ++c) {
            std::size_t p = c + 1;
            char person = At(K1(p), 1);
            if ((ccode(p) != "VT" && ccode(p) != "VB") || !(person == 'A' || person == 'B' || person == 'D')) continue;
            if (ccode(c) != "FF" && ccode(c) != "FO") continue;
            if (StartsWith(text::TurkishLowerCase(TrClauseTable.at(c).key), "her ")) continue;  // her yıl: time
            if (c > 1) {
                std::string k = Unstarred(text::TurkishLowerCase(TrClauseTable.at(c - 1).key));
                if (ccode(c - 1) != "EE" || !(k == "ben" || k == "sen" || k == "biz" || k == "siz")) continue;
            }
            std::string& pred = TrClauseTable.at(p).ING;
            std::string noun = Unstarred(TrClauseTable.at(c).ING);
            for (std::string_view art : {"a ", "an ", "the "})
                if (StartsWith(text::AsciiLowerCase(noun), art)) noun = noun.substr(art.size());
            if (noun.empty() || pred.empty()) continue;
            std::string lower = text::AsciiLowerCase(Unstarred(pred));
            std::string merged;
            if (StartsWith(lower, "a ") || StartsWith(lower, "an ")) {
                std::size_t sp = pred.find(' ');
                std::string article = text::AsciiLowerCase(Unstarred(pred.substr(0, sp)));
                article = Contains("aeiou", std::string(1, noun[0])) ? "an" : "a";
                merged = article + " " + noun + pred.substr(sp);
            } else {
                continue;
            }
            pred = Cut(merged, kIngMax);
            TrClauseTable.at(c).ING.clear();
            TrClauseCodes.at(c) = "DD";
        }
        // A verbal noun in a case before the verb that governs it makes one
        // verb phrase with it (sigara içmeyi bıraktım: I stopped smoking;
        // uyumaya çalış: try to sleep): the "ZV_" entries of the governing
        // verbs.
        for (std::size_t c = 1; c + 1 <= TrClauseCount; ++c) {
            char cs = At(K1(c), 3);
            if (ccode(c) != "PP" || At(K1(c), 1) != '0' || !cs || !Contains("EGJ", std::string(1, cs))) continue;
            // -me/-mek only (yüzmeyi, uyumaya, yapmaktan), not a participle
            // (söylediğimi unut: forget that I said it)
            if (!StartsWith(TrClauseSuffix.at(c), "m")) continue;
            if (ccode(c + 1)[0] != 'P') continue;
            std::string stem = Underscored(Unstarred(text::TurkishLowerCase(TrClauseTable.at(c + 1).key)));
            if (!LookupTrEntry("ZV_" + stem + "_" + cs, 2)) continue;
            DecodeTrEntry(Target::Last);
            if (Mid(TrLastEntry.EK, 3, 4) != "ZV") continue;
            const TrEntry gov = TrLastEntry;
            std::string inner = Underscored(Unstarred(TrClauseTable.at(c).ING));
            if (inner.empty()) continue;
            if (inner[0] >= 'A' && inner[0] <= 'Z' && !StartsWith(inner, "I_")) inner[0] = static_cast<char>(inner[0] + 32);
            std::string tail = gov.YED == "ing" ? ReplaceAll(AddIng(inner), " ", "_") : "to_" + inner;
            if (gov.YED == "bare" && ccode(c + 1) == "P0") tail = inner;
            if (At(K1(c), 5) == 'B') tail = "not_" + tail;  // uyumamaya çalış: try not to sleep
            TrEntry& v = TrClauseTable.at(c + 1);
            bool capital = !TrClauseTable.at(c).ING.empty() && TrClauseTable.at(c).ING[0] == '*';
            v.ING = Cut((capital ? "*" : "") + gov.ING + "_" + tail, kIngMax);
            v.YAD = Cut(gov.YAD + "_" + tail, kYadMax);
            v.YED.clear();
            RemoveClause(c);
        }
        std::size_t pred = 0;
        for (std::size_t c = TrClauseCount; c >= 1 && !pred; --c) {
            std::string k = ccode(c);
            if (k == "T?" && c == TrClauseCount) continue;
            if (k[0] == 'P' || k == "VT" || k == "VB" || k == "HN") pred = c;
            else break;
        }
        if (pred) {
            std::string& code = K1(pred);
            bool question = At(code, 6) == '?' || TrQuestionMark;
            auto key = [&](std::size_t c) { return Unstarred(text::TurkishLowerCase(TrClauseTable.at(c).key)); };
            auto set = [&](std::size_t c, std::string english) {
                std::string& ing = TrClauseTable.at(c).ING;
                if (!ing.empty() && ing[0] == '*' && !english.empty()) {
                    english[0] = static_cast<char>(english[0] - 32);
                    english = "*" + english;
                }
                ing = english;
            };
            for (std::size_t c = 1; c < pred; ++c) {
                bool negative = At(code, 5) == 'B';
                std::string k = key(c);
                // the subject: first, or after hiç (hiç kimse), before a
                // verb of the third person; else the object (kimseyi
                // görmedim: I didn't see anyone)
                bool pronoun = (ccode(c) == "EE" || ccode(c) == "E2") && (k == "kimse" || k == "hiçbir_şey"_cp);
                bool first = c == 1 || (c == 2 && key(1) == "hiç"_cp);
                bool third = At(code, 1) != 'A' && At(code, 1) != 'B' && At(code, 1) != 'D';
                if (pronoun && negative && !question) {
                    bool subject = first && third && ccode(c) == "EE";
                    // hiçbir şey görmedim: I saw nothing
                    set(c, subject ? (k == "kimse" ? "nobody" : "nothing") : (k == "kimse" ? "anyone" : "nothing"));
                    TrClauseCodes.at(c) = subject ? "FF" : "FE";
                    if (subject || k != "kimse") SetAt(code, 5, 'A');
                    if (c == 2 && key(1) == "hiç"_cp) {
                        RemoveClause(1);
                        --pred;
                        --c;
                    }
                } else if (negative && !question && (k == "asla" || k == "hiçbir_zaman"_cp)) {
                    SetAt(code, 5, 'A');
                }
            }
            // Adverbs of frequency and degree stand before the main verb and
            // after be (Sadece bir tane istiyorum: I just want one; Ben hep
            // yorgunum: I'm always tired); henüz with a verb that is not
            // negated is "just" (O henüz geldi: he just arrived).
            const std::string pcode = ccode(pred);
            bool copula = pcode == "VT" || pcode == "VB";
            bool verb = pcode[0] == 'P' && !K1(pred).empty();
            for (std::size_t c = 1; c < pred && (copula || verb); ++c) {
                if (ccode(c) != "DD") continue;
                std::string k = key(c);
                std::string english = text::AsciiLowerCase(Unstarred(TrClauseTable.at(c).ING));
                std::replace(english.begin(), english.end(), '_', ' ');
                if (k == "henüz"_cp && At(code, 5) != 'B' && !question && verb) english = "just";
                if (!MidAdverb(english) || (english == "often" && question)) continue;
                // An adverb inside a noun phrase or before another adverb
                // (çok daha, en iyi) is left where it is.
                if (c + 1 < pred && ccode(c + 1) == "DD") continue;
                if (verb) {
                    TrPreVerb.at(pred) = TrPreVerb.at(pred).empty() ? english : TrPreVerb.at(pred) + " " + english;
                } else {
                    std::string& p = TrClauseTable.at(pred).ING;
                    p = Cut(english + " " + p, kIngMax);
                }
                // The clause stays (its code is part of the sentence's
                // pattern) without English of its own.
                TrClauseTable.at(c).ING.clear();
            }
        }
    }
    // Tense and aspect: the verb codes of the clauses are rewritten before
    // any English is written (the "AS" entries of verb-tenses.txt).
    auto aspect_entry = [&](const std::string& key, TrEntry& found) {
        if (!LookupTrEntry(key, 2)) return false;
        DecodeTrEntry(Target::Last);
        if (Mid(TrLastEntry.EK, 3, 4) != "AS") return false;
        found = TrLastEntry;
        return true;
    };
    // A verb of state or of action: its Turkish stem first (the clause's
    // keys, a compound verb's words joined by "_", else its last word), then
    // its English (whole, else the first word).
    auto verb_aspect = [&](std::size_t c) {
        const std::string& keys = TrClauseTable.at(c).key;
        std::vector<std::string> stems{Underscored(keys)};
        if (std::size_t sp = keys.rfind(' '); sp != std::string::npos) stems.push_back(keys.substr(sp + 1));
        for (std::size_t k = 0, n = stems.size(); k < n; ++k)
            if (Unstarred(stems[k]) != stems[k]) stems.push_back(Unstarred(stems[k]));
        TrEntry found;
        for (const auto& stem : stems)
            if (aspect_entry("ASP=" + stem, found)) return TrAspectFromText(found.ING);
        std::vector<std::string> english;
        for (const auto& stem : stems)
            if (LookupTrEntry(stem, 2)) {
                DecodeTrEntry(Target::Last);
                if (At(TrLastEntry.EK, 3) == 'P') english.push_back(TrLastEntry.ING);
            }
        english.push_back(Underscored(TrClauseTable.at(c).ING));
        for (const auto& e : english) {
            if (e.empty()) continue;
            if (aspect_entry("ASP_" + e, found)) return TrAspectFromText(found.ING);
            std::size_t cut = e.find('_');
            if (cut != std::string::npos && aspect_entry("ASP_" + e.substr(0, cut), found))
                return TrAspectFromText(found.ING);
        }
        return TrAspect::Unknown;
    };
    auto verb_clause = [&](std::size_t c) { return At(TrClauseCodes.at(c), 1) == 'P' && !K1(c).empty(); };
    // Whether a verb says more than its bare self: a clause other than the
    // verb and its subject (a name, or a noun or pronoun without a case
    // ending, before the verb).
    auto has_complement = [&](std::size_t c) {
        auto nominative = [&](std::size_t k) {
            char kind = At(TrClauseCodes.at(k), 1);
            return (kind == 'F' || kind == 'E') && (K1(k).empty() || At(K1(k), 3) == '0');
        };
        bool subject_seen = false;
        for (std::size_t k = 1; k <= TrClauseCount; ++k) {
            if (k == c || Trim(TrClauseTable.at(k).ING).empty()) continue;
            if (k < c && nominative(k) && !subject_seen) {
                subject_seen = true;
                // Tom ve Mary: both names are the subject
                if (k + 2 < c && Trim(TrClauseTable.at(k + 1).ING) == "and" && nominative(k + 2)) k += 2;
                continue;
            }
            return true;
        }
        return false;
    };
    // Words that change the tense of the next verb clause (at or after the
    // clause that holds them): a clause's words one by one and in pairs.
    struct Trigger {
        TrEntry entry;
        std::size_t clause;
    };
    std::vector<Trigger> triggers;
    for (std::size_t c = 1; c <= TrClauseCount; ++c) {
        std::vector<std::string> words;
        for (auto w : text::SplitViews(TrClauseTable.at(c).key, ' '))
            if (!w.empty()) words.push_back(Unstarred(text::TurkishLowerCase(w)));
        for (std::size_t i = 0; i < words.size(); ++i) {
            TrEntry found;
            if (i + 1 < words.size() && aspect_entry("ASW=" + words[i] + "_" + words[i + 1], found)) {
                triggers.push_back({found, c});
                ++i;
            } else if (aspect_entry("ASW=" + words[i], found)) {
                triggers.push_back({found, c});
            }
        }
    }
    auto trigger_for = [&](std::size_t c, std::string_view kind, bool question, bool negative) -> const Trigger* {
        for (const auto& t : triggers) {
            if (t.entry.ING != kind || t.clause > c) continue;
            bool nearer_verb = false;  // another verb clause between the word and this one
            for (std::size_t k = t.clause; k < c; ++k) nearer_verb = nearer_verb || verb_clause(k);
            if (!nearer_verb && TrAspectApplies(t.entry.YAD, question, negative)) return &t;
        }
        return nullptr;
    };
    for (std::size_t c = 1; c <= TrClauseCount; ++c) {
        if (!verb_clause(c)) continue;
        std::string& code = K1(c);
        Code k{code};
        bool question = k.question() || TrQuestionMark;
        bool negative = k.negative();
        std::string adverb;
        if (IsTrProgressiveCode(code)) {
            TrAspect aspect = verb_aspect(c);
            bool habit = aspect == TrAspect::Habit && At(code, 3) == '1' && has_complement(c);
            if (trigger_for(c, "habit", question, negative) || aspect == TrAspect::State || habit)
                code = TrSimpleFromProgressive(code);
        } else if (IsTrSimplePastCode(code)) {
            if (const Trigger* t = trigger_for(c, "perfect", question, negative)) {
                code = TrPerfectFromPast(code);
                if (negative && !t->entry.DING.empty()) {
                    adverb = t->entry.DING;  // hiç ... -mA-dI: never
                    SetAt(code, 5, 'A');
                } else if (!negative) {
                    adverb = t->entry.YED;  // hiç ... -dI mI: ever
                }
                TrEntry& word = TrClauseTable.at(t->clause);
                if (t->entry.YING == "-" && t->clause != c) word.ING.clear();
                else if (!t->entry.YING.empty() && t->entry.YING != "-") word.ING = t->entry.YING;
            }
        }
        // An aorist question to "you" about the speaker is a request (bana
        // yardım eder misin: will you help me; benimle evlenir misin: will
        // you marry me).
        if (At(code, 1) == 'B' && At(code, 2) == 'B' && StartsWith(K2(c), "AOR") && k.question() && !negative) {
            bool me = false;
            for (std::size_t m = 1; m <= TrClauseCount; ++m)
                for (auto w : text::SplitViews(TrClauseTable.at(m).key, ' '))
                    me = me || w == "bana" || w == "bize" || w == "beni" || w == "bizi" || w == "benimle" ||
                         w == "bizimle";
            if (me) SetAt(code, 2, 'N');
        }
        // -mAlI: "should" in a question (gitmeli miyim: should I go; ne
        // yemeliyim: what should I eat), "should have" + participle in the
        // past (gitmeliydim: I should have gone); a statement keeps "must".
        std::string construction = K2(c);
        bool necessity_past = At(code, 2) == 'G' && At(code, 3) == '2' && At(code, 7) == 'h' &&
                              StartsWith(construction, "NECP");
        if (At(code, 2) == 'Q' && StartsWith(construction, "NEC") && question) SetAt(code, 3, 'S');
        if (!necessity_past && !IsTrPerfectCode(code)) continue;
        if (necessity_past) {
            // the modules know the clause as a verb with a tense (PP)
            if (TrClauseCodes.at(c) == "P6") TrClauseCodes.at(c) = "PP";
            SetAt(code, 2, 'Q');
            SetAt(code, 3, 'S');
            SetAt(code, 7, 'p');
        }
        // have/has/had + participle: the participle (after the adverb) takes
        // the place of the past form, where VerbPhrase finds it.
        TrEntry& cl = TrClauseTable.at(c);
        std::string verb = Underscored(cl.ING);
        std::size_t cut = verb.find('_');
        std::string head = verb.substr(0, cut), tail = cut == std::string::npos ? "" : verb.substr(cut);
        std::string irregular;
        if (TrEntry found; aspect_entry("ASPP_" + head, found))
            irregular = (!adverb.empty() && !found.YAD.empty() ? found.YAD : found.ING) + tail;
        std::string past = cl.YAD;
        if (StartsWith(past, "was_")) past = "been" + past.substr(3);  // was_stunned: been_stunned
        std::string part = TrParticiple(verb, past, irregular);
        cl.YAD = Cut((adverb.empty() ? "" : adverb + " ") + ReplaceAll(part, "_", " "), kYadMax);
    }
    if (Tracing()) {
        std::string codes = Counter() + "0=codes";
        for (std::size_t c = 1; c <= TrClauseCount; ++c) codes += " " + TrClauseCodes.at(c) + ":" + K1(c);
        AddTraceSorted(TrTraceGeneration, codes);
    }
    auto code2 = [&](std::size_t c) { return Cut(TrClauseCodes.at(c) + "..", 2); };
    auto module_pattern = [&]() {
        std::string pat = "W";
        for (std::size_t c = 1; c <= TrClauseCount; ++c) {
            std::string k = code2(c);
            if (c == 1) {
                std::size_t i = std::string_view("EGHIJKLMNRYZ").find(k[1]);
                if (i != std::string_view::npos) k[1] = "eghijklmnryz"[i];
            }
            pat += k;
        }
        return pat;
    };
    std::string pattern = module_pattern();

    std::string turkish;
    for (std::size_t k = 1; k < TrSentenceWords.size(); ++k) turkish += TrSentenceWords[k] + " ";
    turkish = ReplaceAll(ReplaceAll(turkish, "_", " "), "n9", "");
    std::string user = LookupTrUser(Trim(turkish), 0);
    if (user != "***") {
        TrOutputBody = Cut(user, kOutputMax);
        TrSentenceState = 'W';
        return;
    }
    TrSentenceState = '0';
    TrOutputHead.clear();
    auto module_entry = [&](const std::string& key, TrEntry& found) {
        if (!LookupTrEntry(key, 2)) return false;
        DecodeTrEntry(Target::Last);
        if (!Contains(TrLastEntry.EK, "<>")) return false;
        found = TrLastEntry;
        return true;
    };
    TrEntry module;
    // var/yok as the last clause (have, there is/is not) first tries the
    // possession module keyed "HV" for the verb: an owner in the genitive
    // and the thing owned become "Tom has a car".
    bool found = false;
    if (std::string last = ReplaceAll(TrClauseTable.at(TrClauseCount).ING, "_", " ");
        pattern.size() > 3 && (last == "have" || last == "there is" || last == "there is not" || last == "there was" ||
                                  last == "there was not")) {
        // A possessive pronoun as the owner (onun çocuğu yok: he doesn't
        // have a child): have takes its person, and the owned thing, known
        // only through its owner, is indefinite. A thing without a
        // possessive ending is only there (bizim otobüs var: there's our
        // bus).
        char owner = TrClauseCount == 3 && code2(1) == "EE" ? OwnerPerson(PlainEnglish(TrClauseTable.at(1).ING)) : '\0';
        char mark = At(K1(2), 7);
        bool possessed = code2(2) != "FF" && code2(2) != "FO" ? true : (mark >= 'A' && mark <= 'E');
        if (!(code2(1) == "EE" && !possessed)) found = module_entry(pattern.substr(0, pattern.size() - 2) + "HV", module);
        if (found && owner) {
            SetAt(K1(3), 1, owner);
            // var mı as one verb (köpeğin var mı): do/does before the owner
            if (At(K1(3), 6) == '?') module.ING = "@h3 @A>1 @H3 *2";
            std::string& eng = TrClauseTable.at(2).ING;
            if (StartsWith(eng, "the ")) eng = eng.substr(4);
            char article = At(TrClauseTable.at(2).YING, 2);
            bool bare = !StartsWith(eng, "a ") && !StartsWith(eng, "an ");
            if (bare && !IsTrMassNoun(eng) && At(K1(2), 2) != 'S' && (article == '1' || article == '2'))
                eng = (article == '2' ? "an " : "a ") + eng;
        }
    }
    // The same with the question particle after var/yok (Tom'un arabası var
    // mı): the "HV?" module writes does/did before the owner.
    if (!found && TrClauseCount >= 2 && pattern.size() > 5 && EndsWith(pattern, "T?")) {
        std::string before = ReplaceAll(TrClauseTable.at(TrClauseCount - 1).ING, "_", " ");
        if (before == "have" || before == "there is" || before == "there is not" || before == "there was" ||
            before == "there was not") {
            found = module_entry(pattern.substr(0, pattern.size() - 4) + "HV?", module);
            if (found) {
                SetAt(K1(TrClauseCount - 1), 6, '?');
                char owner = TrClauseCount == 4 && code2(1) == "EE" ? OwnerPerson(PlainEnglish(TrClauseTable.at(1).ING)) : '\0';
                if (owner) SetAt(K1(TrClauseCount - 1), 1, owner);
                // The owned thing is indefinite: a/an from its article code
                // when it is singular and has no word of its own before it.
                std::size_t thing = TrClauseCount - 2;
                std::string& eng = TrClauseTable.at(thing).ING;
                if (owner && StartsWith(eng, "the ")) eng = eng.substr(4);
                char article = At(TrClauseTable.at(thing).YING, 2);
                bool bare = !StartsWith(eng, "a ") && !StartsWith(eng, "an ") && !StartsWith(eng, "the ");
                if (bare && !IsTrMassNoun(eng) && At(K1(thing), 2) != 'S' && (article == '1' || article == '2'))
                    eng = (article == '2' ? "an " : "a ") + eng;
            }
        }
    }
    // A comparison: a subject, a word in the ablative and daha + adjective
    // (Tom benden daha uzun): the "VC" module writes "is ... than".
    if (!found && TrClauseCount == 3 && EndsWith(pattern, "VV") && At(K1(2), 3) == 'J' && !TrClauseTable.at(2).ING.empty() &&
        StartsWith(ReplaceAll(TrClauseTable.at(3).ING, "_", " "), "more ")) {
        found = module_entry(pattern.substr(0, pattern.size() - 2) + "VC", module);
    }
    if (found || module_entry(pattern, module)) {
        TrOutputBody = Cut(RunTrModuleTemplate(module, 1), kOutputMax);
        TrSentenceState = 'W';
        if (Tracing()) AddTraceSorted(TrTraceGeneration, Counter() + "1=" + pattern + std::string("-->True(hazır modul)"_cp));
        return;
    }
    if (Tracing()) AddTraceSorted(TrTraceGeneration, Counter() + "1=" + pattern + std::string("-->False(modul hazır değil"_cp));

    bool moved = false;
    while (TrClauseCount >= 1 && (code2(1) == "YY" || code2(1) == "N1")) {
        if (TrClauseTable.at(1).ING != ",") TrOutputHead += TrClauseTable.at(1).ING + ", ";
        RemoveClause(1);
        moved = true;
    }
    if (TrClauseCount >= 1 && code2(TrClauseCount) == "YY") {
        TrOutputTail = TrClauseTable.at(TrClauseCount).ING + " " + TrOutputTail;
        RemoveClause(TrClauseCount);
        moved = true;
    }
    bool first_n1 = true;
    while (TrClauseCount >= 1 && code2(TrClauseCount) == "N1") {
        if (!first_n1) {
            char before = TrClauseCount >= 2 ? code2(TrClauseCount - 1)[0] : '\0';
            if (!before || !Contains("FEVX", std::string(1, before))) break;
        }
        TrOutputTail = TrClauseTable.at(TrClauseCount).ING + " " + TrOutputTail;
        RemoveClause(TrClauseCount);
        moved = true;
        first_n1 = false;
    }
    if (TrClauseCount == 0) {
        TrOutputBody.clear();
        TrSentenceState = 'W';
        return;
    }
    if (moved) {
        std::string rest = module_pattern();
        std::string z = rest;
        std::replace(z.begin(), z.end(), 'W', 'Z');
        if (module_entry(rest, module) || module_entry(z, module)) {
            TrOutputBody = Cut(RunTrModuleTemplate(module, 1), kOutputMax);
            TrSentenceState = 'W';
            return;
        }
    }

    // Modules: runs of clauses with a "W" entry, else cut by the clause codes.
    struct Module {
        std::size_t first, last;
        bool has_entry;
        TrEntry entry;
        std::string code;
    };
    std::vector<Module> modules;
    std::string marks;
    for (std::size_t c = 1; c <= TrClauseCount;) {
        Module m{c, c, false, {}, code2(c)};
        for (std::size_t end = TrClauseCount; end > c; --end) {
            std::string sub = "W";
            for (std::size_t k = c; k <= end; ++k) sub += code2(k);
            TrEntry e;
            if (LookupTrEntry(sub, 2)) {
                DecodeTrEntry(Target::Last);
                // "..<>.$": a module that only closes a sentence (a
                // possessive as the predicate: bu kalem benim).
                bool closes = At(TrLastEntry.EK, 6) != '$' || end == TrClauseCount;
                if (Mid(TrLastEntry.EK, 3, 4) == "<>" && closes) {
                    m = {c, end, true, TrLastEntry, TrLastEntry.YAD.empty() ? code2(c) : Cut(TrLastEntry.YAD, 2)};
                    break;
                }
            }
            // The rest of the sentence has no entry: its shape gives the
            // template before shorter runs cut it into pieces.
            if (end == TrClauseCount && ShapeModule(c, end, e)) {
                m = {c, end, true, e, code2(c)};
                break;
            }
        }
        if (!m.has_entry) {
            std::size_t end = c;
            while (end + 1 <= TrClauseCount) {
                std::string cur = code2(end), nx = code2(end + 1);
                if (nx == "N1" || nx == "YY" || nx[0] == 'Z' || nx[0] == 'R') break;
                if ((cur == "FH" || cur == "P2" || cur == "P8" || cur == "PM") && (nx == "PP" || nx[0] == 'V')) break;
                if (cur == "PM" && nx == "O5") break;
                if (cur == "PP" && nx == "PY") break;
                if (cur == "R3" && (nx == "QA" || nx == "QC")) break;
                if (cur == "R3" && nx[0] == 'A' && end + 2 <= TrClauseCount && code2(end + 2)[0] == 'Q') break;
                ++end;
            }
            m.last = end;
            std::string sub = "W";
            for (std::size_t k = c; k <= end; ++k) sub += code2(k);
            if (LookupTrEntry(sub, 2)) {
                DecodeTrEntry(Target::Last);
                if (Contains(TrLastEntry.EK, "<>") && (At(TrLastEntry.EK, 6) != '$' || end == TrClauseCount)) {
                    m.has_entry = true;
                    m.entry = TrLastEntry;
                }
            }
        }
        marks += std::to_string(m.first) + "-" + std::to_string(m.last) + ";";
        c = m.last + 1;
        modules.push_back(std::move(m));
    }
    if (Tracing())
        AddTraceSorted(TrTraceGeneration, Counter() + "2=" + pattern + "--->MODLL-->" + marks + "-->modul-1");
    std::vector<std::string> texts;
    std::string sentence_key = "W";
    for (auto& m : modules) {
        texts.push_back(ModuleText(m.first, m.last, m.has_entry ? &m.entry : nullptr));
        sentence_key += m.code;
        if (Stepping())
            Step("WDRT_AL() G.MODUL ", std::string("W") + m.code + "-->" + pattern +
                                           (m.has_entry ? std::string() : std::string("-->kayıt yok"_cp)));
    }
    std::string body;
    bool planned = false;
    if (modules.size() > 1 && LookupTrEntry(sentence_key, 2)) {
        DecodeTrEntry(Target::Last);
        const std::string plan = TrLastEntry.ING;
        if (Tracing()) AddTraceSorted(TrTraceGeneration, Counter() + "4-" + "=" + sentence_key + "--->" + pattern);
        for (std::size_t p = 0; p + 4 < plan.size(); ++p) {
            if (plan[p] != '$' || plan[p + 1] != '(' || plan[p + 4] != ')') continue;
            std::string kind = plan.substr(p + 2, 2);
            char d = p + 5 < plan.size() ? plan[p + 5] : '\0';
            p += 4;
            if (kind == "\",") {
                body += ", ";
                continue;
            }
            if (!IsDigit(d) || d == '0') continue;
            ++p;
            std::size_t n = static_cast<std::size_t>(d - '1');
            if (n >= modules.size()) continue;
            std::string t = texts[n];
            if (kind == "N1") t = ReplaceAll(t, "YOKSA", "OR,");
            if (kind == "T?") {
                std::string code = text::AsciiUpperCase(modules[n].code);
                t = LookupTrEntry("MF_" + code, 2) ? (DecodeTrEntry(Target::Last), TrLastEntry.ING) : std::string();
            }
            body += t + " ";
        }
        planned = true;
    } else if (Tracing()) {
        AddTraceSorted(TrTraceGeneration, Counter() + "4-" + "=" + sentence_key + "--->" + std::string("kayıt yok"_cp));
    }
    if (!planned)
        for (auto& t : texts) body += t + " ";
    TrOutputBody = Cut(Trim(body), kOutputMax);
    TrSentenceState = 'W';
    if (Tracing()) AddTraceSorted(TrTraceGeneration, Counter() + "5-" + "=" + TrOutputBody);
}

}  // namespace zelmor::tr_en
