// Module templates ("W" entries, or a template shaped from the clause
// codes) join runs of clauses into English sentences.
#include <algorithm>
#include <initializer_list>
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
// Module templates

// The clause a template digit names, counted from the module's first
// clause; 0 for no digit or a clause past the sentence.
std::size_t TrGeneration::TemplateClause(const TemplateRun& r, char d) const {
    if (!IsDigit(d) || d == '0') return 0;
    std::size_t c = r.first_clause + static_cast<std::size_t>(d - '1');
    return (c >= 1 && c <= s_.ClauseCount) ? c : 0;
}

// The English of clause c in a template ("(*)" entries override it).
std::string TrGeneration::TemplateEnglish(std::size_t c) {
    std::string s = s_.ClauseTable.at(c).ING;
    if (s == "a lot of") s = "very much";
    if (LookupTrEntry(s_.ClauseTable.at(c).key + "(*)", 2)) {
        DecodeTrEntry(Target::Last);
        s = dict_.LastEntry.ING;
    }
    return s;
}

std::string TrGeneration::PersonWord(char p) {
    switch (p) {
        case 'A': return "I";
        case 'B': return "you";
        case 'C': return "it*";
        case 'D': return "we";
        case 'E': return "they";
        default: return {};
    }
}

std::string TrGeneration::RunTrModuleTemplate(const TrEntry& module, std::size_t first_clause) {
    std::string source = ReplaceAll(ReplaceAll(ReplaceAll(s_.SourceText, "-", " "), "n9", " "), "_", " ");
    while (Contains(source, "  ")) source = ReplaceAll(source, "  ", " ");
    std::string user = LookupTrUser(source, 0);
    if (user != "***") return user;

    std::string tmpl = module.ING;
    if (!module.YAD.empty() && module.YAD[0] == '+') tmpl += module.YAD.substr(1);
    tmpl = Cut(tmpl, 60);
    Step("**TSORB__" + tmpl);
    for (auto& x : s_.ClauseExtras) x.clear();

    TemplateRun r{module, first_clause, tmpl};
    std::string& out = r.out;
    auto clause = [&](char d) { return TemplateClause(r, d); };
    auto english = [&](std::size_t k) { return TemplateEnglish(k); };
    for (std::size_t& p = r.p; p < tmpl.size(); ++p) {
        auto at = [&](std::size_t k) { return p + k < tmpl.size() ? tmpl[p + k] : '\0'; };
        char ch = tmpl[p];
        if (ch == '*') {
            if (std::size_t c = clause(at(1))) {
                // a question verb written bare after its subject (what do I
                // need to do) keeps have to / need to
                Code k{K1(c)};
                bool verb = At(s_.ClauseCodes.at(c), 1) == 'P' && (k.question() || s_.QuestionMark) && !(k.aux() >= 'M' && k.aux() <= 'R');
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
        if (!ConnectiveElement(r, el, d1, d2, c) && !SubjectElement(r, el, d1, d2, c) &&
            !PersonElement(r, el, d1, d2, c) && !VerbFormElement(r, el, d1, d2, c) && !CopulaElement(r, el, d1, d2, c))
            SlotElement(r, el, d1, d2, c);
    }
    return std::string(Trim(out));
}

// Conjunctions, subordinators and relative words before a clause: if, when,
// who, that, where.
bool TrGeneration::ConnectiveElement(TemplateRun& r, char el, [[maybe_unused]] char d1, [[maybe_unused]] char d2,
                                 [[maybe_unused]] std::size_t c) {
    std::string& out = r.out;
    std::size_t& p = r.p;
    const TrEntry& module = r.module;
    auto clause = [&](char d) { return TemplateClause(r, d); };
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
        case 'I':
            if (c) {
                char pp = At(K1(c), 1);
                Append(out, (pp >= 'A' && pp <= 'E') ? (d2 == '2' ? "whom " : "who ") : "that ");
                if (IsDigit(d2)) ++p;
            }
            break;
        case 'k':
            if (c && clause(d2)) {
                s_.ClauseCodes.at(c) = s_.ClauseCodes.at(clause(d2));
                char x = At(K1(c), 7);
                if (x == 'i') Append(out, "if ");
                if (x == 'w') Append(out, "when ");
                ++p;
            }
            break;
        case 'p':
            if (c) {
                std::string code = K1(c);
                if (code == "P4+W3" || code == "P4=W3") Append(out, "where ");
                else if (code == "P4+W4" || code == "P4=W4") Append(out, "when ");
                else if (code == "P4+W5" || code == "P4=W5") Append(out, "what ");
                else if (LookupTrEntry("P4=" + s_.ClauseTable.at(c).key, 2)) {
                    DecodeTrEntry(Target::Last);
                    Append(out, dict_.LastEntry.ING);
                }
            }
            break;
        default:
            return false;
    }
    return true;
}

// The subject of a clause (@A): the pronoun of its person, "let's" or "let
// me", none for an imperative; the pronoun of a possessive owner; a
// clause's English kept for later.
bool TrGeneration::SubjectElement(TemplateRun& r, char el, [[maybe_unused]] char d1, [[maybe_unused]] char d2,
                                 [[maybe_unused]] std::size_t c) {
    std::string& out = r.out;
    std::size_t& p = r.p;
    const std::size_t first_clause = r.first_clause;
    auto clause = [&](char d) { return TemplateClause(r, d); };
    auto english = [&](std::size_t k) { return TemplateEnglish(k); };
    auto person_word = [](char person) { return PersonWord(person); };
    switch (el) {
        case 'A': {
            std::size_t c2 = clause(d2);
            if (d1 == '=' && clause(d2)) {
                // An imperative has no subject (konuşma: don't speak),
                // except where a pronoun clause leads the sentence.
                Code k{K1(clause(d2))};
                bool imperative = k.person() == 'B' && k.aux() == 'A' && k.tense() == '0' && !k.question();
                // gidelim: let's go; gideyim: let me go.
                bool optative = (k.person() == 'A' || k.person() == 'D') && k.aux() == 'A' && k.tense() == '0' &&
                                !k.question() && !StartsWith(s_.ClauseCodes.at(first_clause), "EE");
                if (optative) {
                    Append(out, k.person() == 'D' ? "let's" : "let me");
                } else if (!imperative) {
                    Append(out, person_word(k.person()));
                } else if (StartsWith(s_.ClauseCodes.at(first_clause), "EE")) {
                    // The pronoun rules of the post-edit need the
                    // person word; the subject goes after them.
                    Append(out, person_word(k.person()));
                    s_.Imperative = true;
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
                out = s_.ClauseTable.at(c2).YAD.empty() ? english(c2) : s_.ClauseTable.at(c2).YAD;
                out += " ";
                ++p;
            } else if (c && IsDigit(d2)) {
                std::size_t slot = static_cast<std::size_t>(d2 - '0');
                if (slot < s_.ClauseExtras.size()) s_.ClauseExtras[slot] = english(c);
                ++p;
            }
            break;
        }
        default:
            return false;
    }
    return true;
}

// Objects and persons: the object pronoun of a clause's person, let me/us,
// the owner of a possessive, a person copied, a question to "you".
bool TrGeneration::PersonElement(TemplateRun& r, char el, [[maybe_unused]] char d1, [[maybe_unused]] char d2,
                                 [[maybe_unused]] std::size_t c) {
    std::string& out = r.out;
    std::size_t& p = r.p;
    const TrEntry& module = r.module;
    auto clause = [&](char d) { return TemplateClause(r, d); };
    switch (el) {
        case '?': if (c) SetAt(K1(c), 6, '?'); break;
        case 'S':
            if (c && clause(d2)) SetAt(K1(clause(d2)), 1, At(K1(c), 1) ? At(K1(c), 1) : '.');
            if (IsDigit(d2)) ++p;
            break;
        case 'V':
            if (c) {
                char pp = At(K1(c), 1);
                Append(out, pp == 'A' ? "let me " : pp == 'D' ? "let us " : "let ");
                if (Code{K1(c)}.negative()) Append(out, " not ");
            }
            break;
        case 'a':
            if (c && clause(d2)) {
                std::string e = " " + s_.ClauseTable.at(c).ING + " ";
                static constexpr std::array<std::pair<std::string_view, char>, 6> poss = {
                    {{"my", 'A'}, {"your", 'B'}, {"his", 'C'}, {"her", 'C'}, {"its", 'C'}, {"their", 'E'}}};
                for (auto& [w, person] : poss)
                    if (Contains(e, " " + std::string(w) + " ")) {
                        e = ReplaceAll(e, " " + std::string(w) + " ", " ");
                        SetAt(K1(clause(d2)), 1, person);
                        break;
                    }
                s_.ClauseTable.at(c).ING = Cut(Trim(e), kIngMax);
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
        case 'q':
            if (c && !Contains(module.ING + module.YAD, "<?=O>")) {
                SetAt(K1(c), 6, '?');
                if (At(K1(c), 1) == 'A') SetAt(K1(c), 1, 'B');
            }
            break;
        default:
            return false;
    }
    return true;
}

// Verb forms of a clause: be, have, do and the modals, the verb phrase, the
// -ing form, "to" or "do not" before an infinitive.
bool TrGeneration::VerbFormElement(TemplateRun& r, char el, [[maybe_unused]] char d1, [[maybe_unused]] char d2,
                                 [[maybe_unused]] std::size_t c) {
    std::string& out = r.out;
    std::size_t& p = r.p;
    auto english = [&](std::size_t k) { return TemplateEnglish(k); };
    switch (el) {
        case 'B': if (c) Append(out, BeForm(c, At(K1(c), 2) == 'G' ? '2' : At(K1(c), 3), false)); break;
        case 'C':
            if (c) {
                char f = At(K1(c), 4);
                Append(out, f == 'I' ? "being " : "be ");
                const TrEntry& cl = s_.ClauseTable.at(c);
                Append(out, cl.DING.empty() ? cl.YAD : cl.DING);
                if (c < s_.ClauseExtras.size()) Append(out, s_.ClauseExtras[c]);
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
        case 'M':
            if (c) Append(out, Code{K1(c)}.negative() ? "do not " : "to ");
            break;
        case 'P':
            if (c) {
                std::string v = VerbPhrase(c);
                char pp = At(K1(c), 1);
                if (At(s_.ClauseTable.at(c).EK, 6) == 'b') {
                    static constexpr std::array<std::string_view, 5> self = {
                        "myself", "yourself", "itself", "ourself", "theirself"};
                    if (pp >= 'A' && pp <= 'E') v += " " + std::string(self[static_cast<std::size_t>(pp - 'A')]);
                }
                if (pp >= 'A' && pp <= 'E')
                    v = ReplaceAll(v, "(O)", kTrPossessives[static_cast<std::size_t>(pp - 'A' + 1)]);
                Append(out, v);
            }
            break;
        case 'h': if (c) Append(out, HaveForm(c, true)); break;
        default:
            return false;
    }
    return true;
}

// A predicate with its copula or question auxiliary in the order of a
// statement or a question, and the English of a clause code ("T" keys).
bool TrGeneration::CopulaElement(TemplateRun& r, char el, [[maybe_unused]] char d1, [[maybe_unused]] char d2,
                                 [[maybe_unused]] std::size_t c) {
    std::string& out = r.out;
    std::size_t& p = r.p;
    auto clause = [&](char d) { return TemplateClause(r, d); };
    auto english = [&](std::size_t k) { return TemplateEnglish(k); };
    auto at = [&](std::size_t k) { return r.p + k < r.tmpl.size() ? r.tmpl[r.p + k] : '\0'; };
    switch (el) {
        case 'R':
            if (c) {
                std::string code = s_.ClauseCodes.at(c);
                for (auto& ch2 : code) if (ch2 == 'b') ch2 = 'B';
                if (LookupTrEntry("T" + code, 2)) {
                    DecodeTrEntry(Target::Last);
                    Append(out, dict_.LastEntry.ING);
                }
            }
            break;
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
        case 'c': if (c) Append(out, s_.ClauseTable.at(c).YAD); break;
        default:
            return false;
    }
    return true;
}

// The clause extras and codes the template sets, words joined through the
// dictionary, and the spare entry's words.
void TrGeneration::SlotElement(TemplateRun& r, char el, [[maybe_unused]] char d1, [[maybe_unused]] char d2,
                                 [[maybe_unused]] std::size_t c) {
    std::string& out = r.out;
    std::size_t& p = r.p;
    const TrEntry& module = r.module;
    auto clause = [&](char d) { return TemplateClause(r, d); };
    auto at = [&](std::size_t k) { return r.p + k < r.tmpl.size() ? r.tmpl[r.p + k] : '\0'; };
    switch (el) {
        case 'J':
        case 'O':
            if (c && c < s_.ClauseExtras.size()) Append(out, s_.ClauseExtras[c] + (el == 'O' ? " " : ""));
            break;
        case 'L':
            if (c && d2 == 'x' && clause(at(4))) {
                std::size_t c2 = clause(at(4));
                if (LookupTrEntry(s_.ClauseTable.at(c).key + "_" + s_.ClauseTable.at(c2).key, 0)) {
                    DecodeTrEntry(Target::Last);
                    Append(out, dict_.LastEntry.ING);
                }
                p += 2;
            }
            break;
        case 'W': if (IsDigit(d2)) ++p; break;
        case 'X': if (c) K1(c) = K3(c); break;
        case 'm': if (c) SetAt(K1(c), 7, '*'); break;
        case 'n': if (c) s_.ClauseCodes.at(c) = Cut(module.YAD, 3); break;
        case '}': if (c) s_.ClauseCodes.at(c) = Cut(module.YED, 3); break;
        case '[':
            if (c && clause(d2) && clause(at(4))) {
                std::size_t c2 = clause(d2), c3 = clause(at(4));
                std::string second = s_.ClauseTable.at(c2).key;
                std::size_t sp = second.rfind(' ');
                if (sp != std::string::npos) second = second.substr(sp + 1);
                if (LookupTrEntry(s_.ClauseTable.at(c).key + "+" + second + "+" + s_.ClauseTable.at(c3).key, 1)) {
                    DecodeTrEntry(Target::Last);
                    s_.ClauseTable.at(c3).ING = dict_.LastEntry.ING;
                    s_.ClauseTable.at(c3).YAD = dict_.LastEntry.YAD;
                }
                p += 2;
            }
            break;
        default:
            if (static_cast<unsigned char>(el) == 0xE9) {  // "é"
                if (d1 == 'r' && clause(d2)) {
                    TrEntry& cl = s_.ClauseTable.at(clause(d2));
                    if (StartsWith(cl.ING, "of ")) cl.ING = cl.ING.substr(3);
                    ++p;
                } else if (d1 == 'A') {
                    Append(out, s_.SpareEntry.YAD);
                } else if (d1 == 'B') {
                    Append(out, s_.SpareEntry.YED);
                }
            }
            break;
    }
}


// The state of ShapeModule while it reads a run of clauses: the clause
// codes and English, the predicate, the groups before it and the parts of
// the template they become. Positions are 1-based in the run.
struct TrGeneration::ShapeRun {
    struct Group {
        std::vector<std::size_t> clauses;
        std::size_t head;
    };
    std::size_t first = 0, n = 0;
    std::vector<std::string> codes, english;
    bool question = false;  // mi after a predicate with değil
    std::size_t v = 0;      // the predicate
    std::string pred, V;    // its code, its number as text
    bool verb = false, copula = false, nominal = false;
    std::size_t before = 0;  // clauses before the predicate
    std::vector<Group> groups;
    std::string lead;       // bir before the predicate: its article (Tom bir öğretmen)
    std::string possessor;  // a genitive before the predicate: Tom's
    bool has_subject = false, pronoun = false;
    char owner_person = '\0';
    std::string subject;
    std::vector<std::pair<std::size_t, std::string>> rewrites;  // clause, new English
    std::vector<std::string> objects, adverbials, postpositions, mid;
    std::string rest, middle;

    const std::string& code(std::size_t i) const { return codes[i - 1]; }
    const std::string& eng(std::size_t i) const { return english[i - 1]; }
    static bool in(const std::string& c, std::initializer_list<std::string_view> set) {
        return std::find(set.begin(), set.end(), c) != set.end();
    }
    static bool object_code(const std::string& c) { return in(c, {"FE", "FF", "EE", "FO"}); }
    static bool adverbial_code(const std::string& c) { return in(c, {"FG", "FI", "FJ", "FN", "FZ", "DD", "VV", "FQ"}); }
    bool owner(std::size_t i) const { return code(i) == "EE" && OwnerPerson(eng(i)) != '\0'; }
    bool glues(std::size_t i) const {
        return code(i) == "XX" || owner(i) || code(i) == "FK" || code(i) == "Fk" || (code(i) == "DD" && eng(i) == "ever");
    }
};

bool TrGeneration::ShapeModule(std::size_t first, std::size_t last, TrEntry& module) {
    if (last < first + 1 || last - first + 1 > 9) return false;
    ShapeRun r;
    r.first = first;
    r.n = last - first + 1;
    for (std::size_t c = first; c <= last; ++c) {
        r.codes.push_back(Cut(s_.ClauseCodes.at(c) + "..", 2));
        r.english.push_back(PlainEnglish(s_.ClauseTable.at(c).ING));
        // A comma inside the run: the pieces are clauses of their own.
        if (r.english.back() == "n9" || s_.ClauseTable.at(c).key == "*,") return false;
    }
    // mi after a predicate with değil asks the question (açık değil mi:
    // isn't it open); its person is the subject's.
    r.question = r.n >= 2 && r.code(r.n) == "T?" && r.code(r.n - 1) == "VB";
    r.v = r.question ? r.n - 1 : r.n;
    r.V = std::to_string(r.v);
    r.pred = r.code(r.v);
    r.verb = ShapeRun::in(r.pred, {"PP", "P0", "HN"});
    r.copula = ShapeRun::in(r.pred, {"VT", "VB"});
    r.nominal = !r.verb && !r.copula;
    if (r.nominal && (!ShapeRun::in(r.pred, {"FF", "VV", "EE"}) || r.n > 4)) return false;
    r.before = r.v - 1;
    if (!ShapeGroups(r)) return false;
    ShapeSubject(r);
    if (r.nominal && !r.has_subject) return false;

    if (r.has_subject)
        for (std::size_t k : r.groups[0].clauses) r.subject += " *" + std::to_string(k);
    std::string& predicate_code = K1(first + r.v - 1);
    if (r.has_subject && r.code(r.groups[0].head) == "FE") {
        const std::string& e = s_.ClauseTable.at(first + r.groups[0].head - 1).ING;
        if (StartsWith(e, "the ")) r.rewrites.emplace_back(r.groups[0].head, e.substr(4));
    }
    ShapeOtherGroups(r);
    std::string t = r.verb ? ShapeVerbTemplate(r) : ShapeNominalTemplate(r, module);

    // The shape holds: the clause texts and codes it relies on are set.
    for (const auto& [k, text] : r.rewrites) s_.ClauseTable.at(first + k - 1).ING = Cut(text, kIngMax);
    if (r.owner_person) SetAt(predicate_code, 1, r.owner_person);
    module.key = "W";
    for (const auto& c : r.codes) module.key += c;
    module.EK = "..<>..";
    module.ING = std::string(Trim(t));
    return true;
}

// Groups of clauses before the predicate: bir or a number, a possessive
// and hiç (hiç kimse) go with the noun phrase after them. False when a
// clause fits no group.
bool TrGeneration::ShapeGroups(ShapeRun& r) {
    using Group = ShapeRun::Group;
    for (std::size_t i = 1; i <= r.before; ++i) {
        Group g{{}, i};
        std::size_t h = i;
        while (h <= r.before && r.glues(h)) {
            g.clauses.push_back(h);
            ++h;
        }
        if (h > r.before) {
            // The glued words reach the predicate: only bir may (bir hasta
            // değilim, Tom bir öğretmen).
            if (g.clauses.size() == 1 && r.code(g.clauses[0]) == "XX" && (r.nominal || r.copula) && i == r.before) {
                r.lead = r.eng(i);
                break;
            }
            // A genitive before a noun predicate owns it (Ben Tom'un
            // ortağıyım: I'm Tom's partner).
            // Only a name (Tom'un), and only with a predicate noun; a need
            // in the past writes its object into the verb's past form, so
            // that one keeps its own order.
            const std::string& owner_text = s_.ClauseTable.at(r.first + i - 1).ING;
            const std::string& pred_text = s_.ClauseTable.at(r.first + r.v - 1).ING;
            bool genitive = g.clauses.size() == 1 && (r.code(i) == "FK" || r.code(i) == "Fk") && StartsWith(owner_text, "*") &&
                            (r.copula ? StartsWith(pred_text, "a ") || StartsWith(pred_text, "an ")
                                    : At(K1(r.first + r.v - 1), 2) != 'G' && At(K1(r.first + r.v - 1), 3) != '2');
            if (genitive && r.copula && i == r.before) {
                r.possessor = s_.ClauseTable.at(r.first + i - 1).ING;
                r.possessor.erase(std::remove(r.possessor.begin(), r.possessor.end(), '*'), r.possessor.end());
                r.possessor += "'s";
                break;
            }
            // A possessive owner of a need (onun sana ihtiyacı var) is its
            // subject.
            if (!(r.pred == "HN" && g.clauses.size() == 1 && (r.owner(g.clauses[0]) || genitive))) return false;
            g.head = g.clauses[0];
            r.groups.push_back(g);
            break;
        }
        const std::string& c = r.code(h);
        if (!r.object_code(c) && !r.adverbial_code(c)) return false;
        if (c == "FO" && h != 1) return false;
        if (!g.clauses.empty() && !(c[0] == 'F' || c == "EE")) return false;
        g.clauses.push_back(h);
        g.head = h;
        r.groups.push_back(g);
        i = h;
    }
    return true;
}

// The subject: the first group, when it is a pronoun or a noun phrase in
// the nominative; a bare noun (FO) before a verb is the object of a
// dropped subject unless another object follows.
void TrGeneration::ShapeSubject(ShapeRun& r) {
    using Group = ShapeRun::Group;
    if (!r.groups.empty() && r.pred != "P0") {
        const Group& g = r.groups[0];
        const std::string& c = r.code(g.head);
        bool other_object = false;
        for (std::size_t k = 1; k < r.groups.size(); ++k) other_object = other_object || r.object_code(r.code(r.groups[k].head));
        if (r.pred == "HN" && r.owner(g.head)) {
            r.has_subject = true;
            r.owner_person = OwnerPerson(r.eng(g.head));
        } else if (c == "EE" || c == "FF" || (r.pred == "HN" && (c == "FK" || c == "Fk"))) {
            // (Tom'un ameliyata ihtiyacı var: Tom needs an operation)
            r.has_subject = true;
            r.pronoun = g.clauses.size() == 1 && c == "EE";
        } else if (c == "FO") {
            r.has_subject = g.clauses.size() > 1 || other_object || !r.verb;
        } else if (c == "FE" && !r.verb && g.clauses.size() > 1 && r.owner(g.clauses[0])) {
            // An owner and the possessed noun before a predicate (onun
            // gözleri kırmızı: his eyes are red) are the subject.
            r.has_subject = true;
        }
    }
}

// The other groups: objects, then adverbials, then postposition phrases;
// adverbs of frequency and degree before the verb.
void TrGeneration::ShapeOtherGroups(ShapeRun& r) {
    using Group = ShapeRun::Group;
    for (std::size_t k = r.has_subject ? 1 : 0; k < r.groups.size(); ++k) {
        const Group& g = r.groups[k];
        const std::string& c = r.code(g.head);
        std::string text;
        for (std::size_t i : g.clauses)
            text += (text.empty() ? "" : " ") + (i == g.head && c == "FO" ? "@F" + std::to_string(i) + "t"
                                                                             : "*" + std::to_string(i));
        if (r.object_code(c)) {
            r.objects.push_back(text);
        } else if (c == "FQ") {
            r.postpositions.push_back(text);
        } else if (c == "DD" && g.clauses.size() == 1 && (MidAdverb(r.eng(g.head)) || (r.copula && k + 1 == r.groups.size()))) {
            r.mid.push_back(text);
        } else if (c == "VV" && r.copula && k + 1 == r.groups.size()) {
            r.mid.push_back(text);  // yeni evliydik: we were newly married
        } else {
            r.adverbials.push_back(text);
        }
    }
    for (auto* list : {&r.objects, &r.adverbials, &r.postpositions})
        for (const auto& t : *list) r.rest += " " + t;
    for (const auto& t : r.mid) r.middle += " " + t;
}

std::string TrGeneration::ShapeVerbTemplate(const ShapeRun& r) {
    if (r.owner_person) return "@z" + r.V + " @A=" + r.V + " @P" + r.V + r.rest;
    if (r.pronoun) return "@z" + r.V + " *1 @A=" + r.V + r.middle + " @P" + r.V + r.rest + " @A=" + r.V + " *1";
    if (r.has_subject) return "@z" + r.V + r.subject + r.middle + " @P" + r.V + r.rest;
    if (r.pred == "P0") return std::string(Trim(r.middle)) + " *" + r.V + r.rest;
    return "@z" + r.V + " @A=" + r.V + r.middle + " @P" + r.V + r.rest;
}

std::string TrGeneration::ShapeNominalTemplate(ShapeRun& r, TrEntry& module) {
    using Group = ShapeRun::Group;
    // The adverbs before the predicate go into its English, after the
    // copula (I'm always tired, I'm not very hungry).
    std::string pre;
    for (std::size_t k = r.has_subject ? 1 : 0; k < r.groups.size(); ++k) {
        const Group& g = r.groups[k];
        for (const auto& m : r.mid)
            if (m == "*" + std::to_string(g.head)) pre += std::string(s_.ClauseTable.at(r.first + g.head - 1).ING) + " ";
    }
    if (!r.lead.empty()) pre += r.lead + " ";
    std::string predicate = s_.ClauseTable.at(r.first + r.v - 1).ING;
    if (!r.possessor.empty()) {
        for (std::string_view art : {"a ", "an ", "the "})
            if (StartsWith(predicate, art)) predicate = predicate.substr(art.size());
        pre += r.possessor + " ";
    }
    if (!pre.empty()) r.rewrites.emplace_back(r.v, pre + predicate);
    for (std::size_t k = r.has_subject ? 1 : 0; k < r.groups.size(); ++k)
        for (const auto& m : r.mid)
            if (m == "*" + std::to_string(r.groups[k].head)) r.rewrites.emplace_back(r.groups[k].head, "");
    if (r.pred == "VT") {
        if (r.pronoun) return "@S1" + r.V + " @B" + r.V + " *1 @F" + r.V + r.rest;
        if (r.has_subject) return "@B" + r.V + r.subject + " @F" + r.V + r.rest;
        return "@B" + r.V + " @A=" + r.V + " @F" + r.V + r.rest;
    }
    if (r.pred == "VB" && r.question) {
        const std::string Q = std::to_string(r.v + 1);
        if (r.pronoun) return "@S1" + r.V + " @Y" + r.V + " *1 *" + r.V + r.rest;
        if (r.has_subject) return "@Y" + r.V + r.subject + " *" + r.V + r.rest;
        return "@S" + Q + r.V + " @Y" + r.V + " @A=" + r.V + " *" + r.V + r.rest;
    }
    if (r.pred == "VB") {
        if (r.pronoun) return "@S1" + r.V + " *1 @Y" + r.V + " *" + r.V + r.rest;
        if (r.has_subject) return std::string(Trim(r.subject)) + " @Y" + r.V + " *" + r.V + r.rest;
        return "@A=" + r.V + " @Y" + r.V + " *" + r.V + r.rest;
    }
    // No verb and no copula ending: the last noun phrase or adjective is the
    // predicate (Tom bir öğretmen: Tom is a teacher).
    module.DING = "is";
    return std::string(Trim(r.subject)) + " @$D" + r.rest + " *" + r.V;
}

std::string TrGeneration::RunTrNounTemplate(std::size_t first, std::size_t last) {
    std::string key = "Z";
    std::string turkish;
    for (std::size_t c = first; c <= last && c <= s_.ClauseCount; ++c) {
        key += "_" + s_.ClauseTable.at(c).YDEK;
        if (c < s_.SentenceWords.size()) turkish += s_.SentenceWords[c] + " ";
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
        return dict_.LastEntry.ING;
    }
    if (!s_.NounModule.ING.empty()) return RunTrModuleTemplate(s_.NounModule, first);
    std::string out;
    for (std::size_t c = first; c <= last && c <= s_.ClauseCount; ++c) Append(out, s_.ClauseTable.at(c).ING);
    return std::string(Trim(out));
}

}  // namespace zelmor::tr_en
