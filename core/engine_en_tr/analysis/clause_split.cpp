// Clause segmentation: where an English sentence divides and how.
#include "core/engine_en_tr/analysis/clause_split.h"

#include <algorithm>
#include <array>

#include "core/text/cp1254.h"

namespace zelmor::en_tr::clauses {

using subordinate::Form;
using namespace zelmor::text::literals;

namespace {

std::string Lower(std::string_view w) {
    std::string out(w);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsComma(std::string_view t) { return t == "n9"; }

bool IsFiniteClass(const WordInfo& w) {
    return w.cls == "PY" || w.cls == "PD" || w.cls == "PH" || w.cls == "PC" || w.cls == "PW" || w.cls == "99";
}
bool IsVerbClass(const WordInfo& w) { return w.cls == "PP" || w.cls == "PI"; }
bool IsDeterminer(const WordInfo& w) {
    return w.cls == "DT" || w.cls == "DA" || w.cls == "D9" || w.cls == "DD" || w.cls == "DQ";
}
bool IsNounLike(const WordInfo& w) { return w.cls == "FF" || w.cls == "FN" || w.cls.empty(); }

// English subordinators and the Turkish form of the clause they head.
struct Subordinator {
    std::string_view words;  // one or more words, blank-separated
    Form form;
};
constexpr Subordinator kSubordinators[] = {
    {"as soon as", Form::AsSoonAs}, {"even though", Form::Although}, {"because", Form::Because},
    {"when", Form::When},           {"whenever", Form::When},        {"while", Form::While},
    {"if", Form::If},               {"after", Form::After},          {"before", Form::Before},
    {"until", Form::Until},         {"till", Form::Until},           {"although", Form::Although},
    {"though", Form::Although},
};

// Number of tokens of the subordinator starting at `i`, 0 when none.
std::size_t MatchSubordinator(const std::vector<std::string>& t, std::size_t i, Form& form) {
    for (const Subordinator& s : kSubordinators) {
        std::size_t n = 0, pos = 0;
        bool ok = true;
        while (pos < s.words.size()) {
            std::size_t blank = s.words.find(' ', pos);
            std::string_view word = s.words.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos);
            if (i + n >= t.size() || Lower(t[i + n]) != word) {
                ok = false;
                break;
            }
            ++n;
            pos = blank == std::string_view::npos ? s.words.size() : blank + 1;
        }
        if (ok) {
            form = s.form;
            return n;
        }
    }
    return 0;
}

// Verbs (all their forms) that take a that-clause as object.
constexpr std::string_view kSayVerbs[] = {
    "say",      "said",     "says",     "tell",      "told",     "tells",     "think",   "thinks",
    "thought",  "know",     "knew",     "knows",     "believe",  "believed",  "believes", "hope",
    "hoped",    "hopes",    "feel",     "felt",      "realize",  "realized",  "realise", "realised",
    "heard",    "hear",     "guess",    "suppose",   "supposed", "promise",   "promised", "explain",
    "explained", "explains", "claim",   "claimed",   "claims",   "admit",     "admitted", "notice",
    "noticed",  "remember", "remembered", "forget",  "forgot",   "doubt",     "understand", "understood",
    "sure",     "afraid",   "found",    "learned",   "learnt",   "mean",      "meant",   "wish",
    "pretend",  "pretended", "seems",   "seemed",    "decided",  "agree",     "agreed",  "show",
    "showed",   "ask",      "asked",    "wonder",    "wondered", "idea",      "see",     "saw"};
// Of those, the ones that take a wh-clause ("I don't know where he lives").
constexpr std::string_view kWhVerbs[] = {
    "know",  "knew", "knows",  "ask",    "asked",      "wonder",     "wondered", "tell",   "told",
    "idea",  "sure", "remember", "remembered", "forget", "forgot",   "understand", "see", "explain",
    "decide", "decided", "show", "showed", "learn", "learned", "find", "found", "care", "matter", "guess"};

bool InList(std::string_view w, const std::string_view* begin, const std::string_view* end) {
    return std::find(begin, end, w) != end;
}

struct WhWord {
    std::string_view english;
    std::string_view turkish;
};
constexpr WhWord kWhWords[] = {{"what", "ne"},        {"where", "nerede"}, {"when", "ne zaman"},
                               {"why", "neden"},      {"how", "nas\xFDl"}, {"who", "kimin"},
                               {"whom", "kimi"},      {"which", "hangi"}};

// Does a clause start here: a subject pronoun, a contraction ("I'm"), a
// determiner, "there", or a name?
bool StartsClause(const std::vector<std::string>& t, std::size_t i, const WordInfoFn& info) {
    if (i >= t.size()) return false;
    std::string w = Lower(t[i]);
    if (w == "there" || w == "it" || w == "this" || w == "that" || w == "these" || w == "those") return true;
    WordInfo wi = info(t[i]);
    if (wi.cls == "AA" || wi.cls == "99" || IsDeterminer(wi) || wi.cls == "FN") return true;
    const char c = t[i][0];
    return (c >= 'A' && c <= 'Z') || c == '*';
}

Split Make(SplitKind kind, const std::vector<std::string>& t, std::size_t mainFrom, std::size_t mainTo,
           std::size_t subFrom, std::size_t subTo) {
    Split s;
    s.kind = kind;
    s.main.assign(t.begin() + static_cast<long>(mainFrom), t.begin() + static_cast<long>(mainTo));
    s.sub.assign(t.begin() + static_cast<long>(subFrom), t.begin() + static_cast<long>(subTo));
    return s;
}

bool IsIngVerb(const std::string& token, const WordInfoFn& info) {
    WordInfo w = info(token);
    return w.ing && IsVerbClass(w);
}

// A sentence that starts with a subordinator: "Because it rained, we stayed
// home", "After taking a bath, I drank juice", "After the storm, ...".
Split LeadingSubordinate(const std::vector<std::string>& t, const WordInfoFn& info) {
    Form form;
    std::size_t n = MatchSubordinator(t, 0, form);
    if (n == 0) return {};
    // "When did he come?" is a question, not a clause.
    if (n < t.size() && form == Form::When && info(t[n]).cls != "AA" && IsFiniteClass(info(t[n]))) return {};
    std::size_t comma = n;
    while (comma < t.size() && !IsComma(t[comma])) ++comma;
    if (comma >= t.size() || comma == n || comma + 1 >= t.size()) return {};
    Split s = Make(SplitKind::Adverbial, t, comma + 1, t.size(), n, comma);
    s.form = form;
    if (HasFiniteVerb(t, n, comma, info)) return s;
    if (form != Form::After && form != Form::Before && form != Form::While && form != Form::When &&
        form != Form::Until)
        return {};
    s.subKind = IsIngVerb(t[n], info) ? SubKind::Gerund : SubKind::NounPhrase;
    if (s.subKind == SubKind::NounPhrase && form != Form::After && form != Form::Before && form != Form::Until)
        return {};
    return s;
}

// "X, and Y", "X but Y", "X, so Y".
Split Coordination(const std::vector<std::string>& t, const WordInfoFn& info) {
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        const bool comma = IsComma(t[i]);
        const std::size_t c = comma ? i + 1 : i;
        if (c + 1 >= t.size()) continue;
        std::string w = Lower(t[c]);
        std::string_view connector;
        if (w == "and") connector = "ve";
        else if (w == "but" || w == "yet") connector = "ama";
        else if (w == "or") connector = "ya da";
        else if (w == "so" && !comma && c + 2 < t.size() && info(t[c + 1]).cls == "AA" &&
                 (info(t[c + 2]).cls == "PW" || info(t[c + 2]).cls == "PC" || Lower(t[c + 2]) == "wouldn't" ||
                  Lower(t[c + 2]) == "couldn't" || Lower(t[c + 2]) == "can't" || Lower(t[c + 2]) == "won't")) {
            // "I ran so I wouldn't miss the train": purpose, "kaçırmamak için".
            if (!HasFiniteVerb(t, 0, i, info)) continue;
            Split s = Make(SplitKind::Adverbial, t, 0, i, c + 1, t.size());
            s.form = Form::Purpose;
            return s;
        } else if (w == "so" && (comma || StartsClause(t, c + 1, info))) connector = "bu y\xFCzden";
        else continue;
        if (!HasFiniteVerb(t, 0, i, info) || !HasFiniteVerb(t, c + 1, t.size(), info)) continue;
        if (!StartsClause(t, c + 1, info) && !(comma && w != "and")) continue;
        // "pirate CDs and DVDs were found": without a comma, "and" and "or"
        // start a clause only with a pronoun or a determiner, not a bare
        // capitalised word.
        if (!comma && (w == "and" || w == "or")) {
            WordInfo next = info(t[c + 1]);
            if (next.cls != "AA" && next.cls != "99" && !IsDeterminer(next) && Lower(t[c + 1]) != "there") continue;
        }
        Split s = Make(SplitKind::Coordinate, t, 0, i, c + 1, t.size());
        s.connector = connector;
        return s;
    }
    // Two verb phrases of one subject: "He came home and went to bed",
    // "Tom opened the door and got out of the van".
    for (std::size_t i = 2; i + 1 < t.size(); ++i) {
        std::string w = Lower(t[i]);
        if (w != "and" && w != "but") continue;
        WordInfo next = info(t[i + 1]);
        if (next.cls != "PP" || !next.past) continue;
        // The subject: the words before the first verb of the sentence.
        std::size_t verb = 0;
        while (verb < i && !(info(t[verb]).cls == "PP" || IsFiniteClass(info(t[verb])))) ++verb;
        if (verb == 0 || verb >= i || !info(t[verb]).past || !HasFiniteVerb(t, 0, i, info)) continue;
        Split s = Make(SplitKind::Coordinate, t, 0, i, i + 1, t.size());
        s.connector = w == "and" ? "ve" : "ama";
        s.sharedSubject.assign(t.begin(), t.begin() + static_cast<long>(verb));
        s.sub.insert(s.sub.begin(), s.sharedSubject.begin(), s.sharedSubject.end());
        return s;
    }
    // Two clauses joined by a comma alone: "It was late, we went home."
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        if (!IsComma(t[i])) continue;
        if (!StartsClause(t, i + 1, info) || info(t[i + 1]).cls != "AA") continue;
        if (!HasFiniteVerb(t, 0, i, info) || !HasFiniteVerb(t, i + 1, t.size(), info)) continue;
        Split s = Make(SplitKind::Coordinate, t, 0, i, i + 1, t.size());
        s.connector = "";
        return s;
    }
    return {};
}

// "X because Y", "X when Y", "X if Y" (also after a comma).
Split TrailingSubordinate(const std::vector<std::string>& t, const WordInfoFn& info) {
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        const std::size_t c = IsComma(t[i]) ? i + 1 : i;
        Form form;
        std::size_t n = MatchSubordinator(t, c, form);
        if (n == 0 || c + n >= t.size()) continue;
        std::string before = Lower(t[i - 1]);
        // "I don't know when he left", "Ask him if he can come": a
        // wh-clause or a whether-clause, left to the complement rule.
        if ((form == Form::When || form == Form::If) &&
            InList(before, std::begin(kWhVerbs), std::end(kWhVerbs)))
            continue;
        if (!HasFiniteVerb(t, 0, i, info)) continue;
        std::size_t end = c + n;
        while (end < t.size() && !IsComma(t[end])) ++end;
        Split s = Make(SplitKind::Adverbial, t, 0, i, c + n, end);
        s.form = form;
        if (end < t.size()) {
            // "X because Y, and Z": the rest after the comma stays with the
            // main part.
            s.main.insert(s.main.end(), t.begin() + static_cast<long>(end), t.end());
        }
        if (HasFiniteVerb(t, c + n, end, info) && StartsClause(t, c + n, info)) return s;
        if (IsIngVerb(t[c + n], info) && (form == Form::After || form == Form::Before || form == Form::While)) {
            s.subKind = SubKind::Gerund;
            return s;
        }
    }
    return {};
}

// "The TV was so loud that I couldn't concentrate": X ki Y.
Split SoThat(const std::vector<std::string>& t, const WordInfoFn& info) {
    for (std::size_t i = 1; i + 2 < t.size(); ++i) {
        std::string w = Lower(t[i]);
        if (w != "so" && w != "such") continue;
        for (std::size_t j = i + 2; j < t.size() && j <= i + 5; ++j) {
            if (Lower(t[j]) != "that" || j + 1 >= t.size()) continue;
            if (!HasFiniteVerb(t, j + 1, t.size(), info)) break;
            Split s = Make(SplitKind::Ki, t, 0, j, j + 1, t.size());
            s.connector = "ki";
            return s;
        }
    }
    return {};
}

// "He said (that) he was tired", "I think it will rain", "I don't know where
// he lives", "I wonder if he will come".
Split ComplementClause(const std::vector<std::string>& t, const WordInfoFn& info) {
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        std::string verb = Lower(t[i]);
        if (!InList(verb, std::begin(kSayVerbs), std::end(kSayVerbs))) continue;
        std::size_t c = i + 1;
        // "told me (that)", "asked him where", "realized later that".
        if (c < t.size() && info(t[c]).cls == "AO") ++c;
        if (c + 1 < t.size() && info(t[c]).cls == "U8" && Lower(t[c + 1]) == "that") ++c;
        if (c >= t.size()) break;
        std::string next = Lower(t[c]);
        Split s;
        s.kind = SplitKind::Complement;
        s.form = Form::Object;
        if (next == "that" && c + 1 < t.size() && HasFiniteVerb(t, c + 1, t.size(), info) &&
            StartsClause(t, c + 1, info)) {
            s = Make(SplitKind::Complement, t, 0, c, c + 1, t.size());
        } else if ((next == "if" || next == "whether") && HasFiniteVerb(t, c + 1, t.size(), info) &&
                   InList(verb, std::begin(kWhVerbs), std::end(kWhVerbs))) {
            s = Make(SplitKind::Complement, t, 0, c, c + 1, t.size());
            s.form = Form::Whether;
        } else if (InList(verb, std::begin(kWhVerbs), std::end(kWhVerbs)) &&
                   std::any_of(std::begin(kWhWords), std::end(kWhWords),
                               [&](const WhWord& w) { return w.english == next; }) &&
                   c + 1 < t.size() && HasFiniteVerb(t, c + 1, t.size(), info) &&
                   !IsComma(t[c + 1])) {
            // "how" + adjective ("how old he is") is left to the clause
            // rules.
            if ((next == "how" || next == "which") && !(StartsClause(t, c + 1, info) && info(t[c + 1]).cls != "VV"))
                continue;
            s = Make(SplitKind::Complement, t, 0, c, c + 1, t.size());
            for (const WhWord& w : kWhWords)
                if (w.english == next) s.connector = w.turkish;
        } else if (next != "that" && StartsClause(t, c, info) && info(t[c]).cls != "DD" &&
                   HasFiniteVerb(t, c, t.size(), info) && c == i + 1 &&
                   // "I know him", "I think so" are not clauses; the clause
                   // needs a subject and a verb of its own.
                   (info(t[c]).cls == "AA" || info(t[c]).cls == "99" ||
                    HasFiniteVerb(t, c + 1, t.size(), info))) {
            s = Make(SplitKind::Complement, t, 0, c, c, t.size());
        } else {
            continue;
        }
        s.form = s.form == Form::Whether ? Form::Whether : Form::Object;
        // "I hope", "I think": a fixed Turkish opening and a finite clause.
        std::string main;
        for (const std::string& m : s.main) main += (main.empty() ? "" : " ") + Lower(m);
        if (main == "i hope") s.connector = "Umar\xFDm", s.kind = SplitKind::FixedMain;
        if (main == "i think" || main == "i guess" || main == "i suppose" || main == "i believe")
            s.connector = "San\xFDr\xFDm", s.kind = SplitKind::FixedMain;
        if (main == "i'm afraid") s.connector = "Korkar\xFDm", s.kind = SplitKind::FixedMain;
        if (main == "i'm sure") s.connector = "Eminim", s.kind = SplitKind::FixedMain;
        return s;
    }
    return {};
}

// Words before "to" that make it something else than an infinitive to
// split off: "have to", "going to", "used to", "able to", "about to",
// "ought to" are the modal forms the clause rules know.
constexpr std::string_view kNotInfinitive[] = {"have",  "has",  "had",    "going", "used", "able", "about",
                                               "ought", "got",  "gonna",  "want",  "wants", "wanted",
                                               "would", "'d", "supposed", "according",
                                               "due",   "next", "close",  "up",    "back", "how", "what", "where",
                                               "whether", "when", "seem", "seems", "seemed", "appear", "appears",
                                               "appeared"};

// "to" + verb: "He started to decay", "She told me to wait", "I went out
// to buy bread", "It is important to understand this".
Split Infinitive(const std::vector<std::string>& t, const WordInfoFn& info) {
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        if (Lower(t[i]) != "to") continue;
        std::size_t v = i + 1;
        bool negative = false;
        if (i >= 2 && Lower(t[i - 1]) == "not") negative = true;
        WordInfo verb = info(t[v]);
        if (verb.cls != "PP" || verb.past || verb.ing) continue;
        std::size_t end = v;
        while (end < t.size() && !IsComma(t[end])) ++end;
        std::size_t g = negative ? i - 2 : i - 1;  // the word the infinitive depends on
        std::string before = Lower(t[g]);
        if (InList(before, std::begin(kNotInfinitive), std::end(kNotInfinitive))) continue;
        if (!HasFiniteVerb(t, 0, g + 1, info)) continue;
        Split s = Make(SplitKind::Infinitive, t, 0, negative ? i - 1 : i, v, end);
        s.negative = negative;
        if (negative) s.main.pop_back();
        if (end < t.size()) s.main.insert(s.main.end(), t.begin() + static_cast<long>(end), t.end());
        WordInfo gov = info(t[g]);
        if (gov.cls == "AO" && g >= 1 && (info(t[g - 1]).cls == "PP" || info(t[g - 1]).past)) {
            // "told me to wait": the object pronoun is the infinitive's subject.
            s.object = before;
            s.governor = t[g - 1];
            return s;
        }
        if (gov.cls == "PP" || gov.cls == "PI") {
            s.governor = t[g];
            return s;
        }
        // "expect Tom to succeed", "asked the boy to wait": a noun object
        // is the infinitive's subject.
        static constexpr std::string_view kObjectVerbs[] = {
            "want", "wants", "wanted", "expect", "expects", "expected", "ask", "asks", "asked", "tell",
            "tells", "told", "allow", "allows", "allowed", "help", "helps", "helped", "need", "needs",
            "needed", "like", "would", "force", "forced", "encourage", "encouraged", "advise", "advised"};
        if (gov.cls != "VV" && gov.cls != "U8") {
            std::size_t vi = g;
            while (vi > 0 && (info(t[vi]).cls == "FF" || info(t[vi]).cls.empty() || IsDeterminer(info(t[vi])) ||
                              info(t[vi]).cls == "VV") && !IsComma(t[vi]) && g - vi < 4)
                --vi;
            if (vi < g && InList(Lower(t[vi]), std::begin(kObjectVerbs), std::end(kObjectVerbs)) &&
                (info(t[vi]).cls == "PP" || info(t[vi]).cls == "PW")) {
                s.governor = t[vi];
                s.object = "it";
                s.objectWords.assign(t.begin() + static_cast<long>(vi + 1), t.begin() + static_cast<long>(g + 1));
                s.main.assign(t.begin(), t.begin() + static_cast<long>(vi + 1));
                if (end < t.size()) s.main.insert(s.main.end(), t.begin() + static_cast<long>(end), t.end());
                return s;
            }
        }
        if (Lower(t[0]) == "it" && i >= 3 && (gov.cls == "VV" || gov.cls == "FF" || IsNounLike(gov))) {
            bool be = false;
            for (std::size_t k = 1; k < g; ++k) be = be || info(t[k]).cls == "PY";
            if (be || info(t[0]).cls == "99" || Lower(t[0]).starts_with("it'")) {
                s.role = InfinitiveRole::Subject;
                return s;
            }
        }
        if (Lower(t[0]).starts_with("it'") && (gov.cls == "VV" || IsNounLike(gov))) {
            s.role = InfinitiveRole::Subject;
            return s;
        }
        if (before == "order" && g >= 1 && Lower(t[g - 1]) == "in") {
            s.main.resize(s.main.size() - 2);
            s.role = InfinitiveRole::Purpose;
            return s;
        }
        if (gov.cls == "FF" || gov.cls == "U8" || gov.cls == "VV" || gov.cls.empty() || gov.cls == "FN") {
            s.role = InfinitiveRole::Purpose;
            return s;
        }
    }
    return {};
}

// A relative clause that runs to the end of the sentence: "Tom was the one
// who caused the accident", "These are the men that I know", "This is the
// house where I live", "He saw police cars following the blue car".
Split Relative(const std::vector<std::string>& t, const WordInfoFn& info) {
    for (std::size_t i = 2; i + 1 < t.size(); ++i) {
        std::string w = Lower(t[i]);
        WordInfo head = info(t[i - 1]);
        const bool nounHead = head.cls == "FF" || head.cls == "FN" || Lower(t[i - 1]) == "one" ||
                              (head.cls.empty() && !IsComma(t[i - 1]));
        if (!nounHead) continue;
        if (!HasFiniteVerb(t, 0, i, info)) continue;
        std::size_t end = i + 1;
        while (end < t.size() && !IsComma(t[end])) ++end;
        if (end != t.size()) continue;
        Split s;
        if (w == "who" || w == "which" || w == "that" || w == "where") {
            const bool subjectFollows = StartsClause(t, i + 1, info) && !IsFiniteClass(info(t[i + 1]));
            if (w == "where" && !subjectFollows) continue;
            if (!subjectFollows) {
                // "who never lies": an adverb may stand before the verb.
                WordInfo next = info(t[i + 1]);
                if (next.cls == "U8" && i + 2 < end) next = info(t[i + 2]);
                if (!IsFiniteClass(next) && !(IsVerbClass(next) && !next.ing)) continue;
            }
            if (!HasFiniteVerb(t, i + 1, end, info) && !IsVerbClass(info(t[i + 1]))) continue;
            s = Make(SplitKind::Relative, t, 0, i, i + 1, end);
            s.subjectRelative = !subjectFollows;
        } else if (IsVerbClass(info(t[i])) && info(t[i]).ing && head.cls == "FF") {
            // "cars following the car": a reduced subject relative.
            std::string verb;
            for (std::size_t k = 0; k + 1 < i; ++k)
                if (IsVerbClass(info(t[k])) || IsFiniteClass(info(t[k]))) verb = Lower(t[k]);
            if (verb == "spend" || verb == "spent" || verb == "spends" || verb == "waste" || verb == "wasted" ||
                verb == "saw" || verb == "see" || verb == "heard" || verb == "hear" || verb == "watched" ||
                verb == "found" || verb == "kept" || verb == "keep" || verb == "caught")
                continue;
            s = Make(SplitKind::Relative, t, 0, i, i, end);
            s.sub.insert(s.sub.begin(), {"it", "is"});
            s.subjectRelative = true;
        } else {
            continue;
        }
        // Words of the noun phrase in front of the head: "a little", "two
        // big" (the definite article has no Turkish word).
        for (std::size_t k = i - 1; k-- > 0;) {
            WordInfo m = info(t[k]);
            if (m.cls == "VV" || m.cls == "DA" || m.cls == "XX" || m.cls == "FF" || m.cls == "D9" || m.cls == "DD") {
                if (m.cls != "FF" || k + 2 == i) ++s.modifiers;
                if (m.cls == "D9" || m.cls == "DD") break;
                continue;
            }
            break;
        }
        return s;
    }
    return {};
}

// The auxiliaries of a passive verb group and the tense they give.
struct PassiveAux {
    std::string_view word;
    PassiveTense tense;
    bool negative;
    bool needsBe;    // a modal: "be" follows
    bool needsBeen;  // a perfect: "been" follows
};
constexpr PassiveAux kPassiveAux[] = {
    {"was", PassiveTense::Past, false, false, false},          {"were", PassiveTense::Past, false, false, false},
    {"wasn't", PassiveTense::Past, true, false, false},        {"weren't", PassiveTense::Past, true, false, false},
    {"is", PassiveTense::Present, false, false, false},        {"are", PassiveTense::Present, false, false, false},
    {"am", PassiveTense::Present, false, false, false},        {"isn't", PassiveTense::Present, true, false, false},
    {"aren't", PassiveTense::Present, true, false, false},     {"has", PassiveTense::Past, false, false, true},
    {"have", PassiveTense::Past, false, false, true},          {"hasn't", PassiveTense::Past, true, false, true},
    {"haven't", PassiveTense::Past, true, false, true},        {"had", PassiveTense::PastPerfect, false, false, true},
    {"hadn't", PassiveTense::PastPerfect, true, false, true},  {"will", PassiveTense::Future, false, true, false},
    {"won't", PassiveTense::Future, true, true, false},        {"can", PassiveTense::Ability, false, true, false},
    {"can't", PassiveTense::Ability, true, true, false},       {"cannot", PassiveTense::Ability, true, true, false},
    {"could", PassiveTense::Ability, false, true, false},      {"couldn't", PassiveTense::Ability, true, true, false},
    {"may", PassiveTense::Ability, false, true, false},        {"might", PassiveTense::Ability, false, true, false},
    {"must", PassiveTense::Necessity, false, true, false},     {"should", PassiveTense::Necessity, false, true, false},
    {"shouldn't", PassiveTense::Necessity, true, true, false}, {"would", PassiveTense::Conditional, false, true, false},
};

// "The prisoners were set free", "He was shot by the police", "It can be
// eaten", "Have you ever been treated for tuberculosis?".
Split Passive(const std::vector<std::string>& t, const WordInfoFn& info) {
    const bool question = [&] {
        std::string first = Lower(t[0]);
        return std::any_of(std::begin(kPassiveAux), std::end(kPassiveAux),
                           [&](const PassiveAux& a) { return a.word == first; });
    }();
    for (std::size_t a = question ? 0 : 1; a + 1 < t.size(); ++a) {
        std::string w = Lower(t[a]);
        auto aux = std::find_if(std::begin(kPassiveAux), std::end(kPassiveAux),
                                [&](const PassiveAux& x) { return x.word == w; });
        if (aux == std::end(kPassiveAux)) continue;
        Split s;
        s.kind = SplitKind::Passive;
        s.tense = aux->tense;
        s.negative = aux->negative;
        s.question = question;
        std::size_t k = a + 1;
        if (question) {
            // The subject stands between the auxiliary and the rest.
            std::size_t from = k;
            while (k < t.size() && info(t[k]).cls != "U8" && Lower(t[k]) != "been" && Lower(t[k]) != "be" &&
                   !(info(t[k]).past && info(t[k]).cls == "PP"))
                ++k;
            s.main.assign(t.begin() + static_cast<long>(from), t.begin() + static_cast<long>(k));
        } else {
            s.main.assign(t.begin(), t.begin() + static_cast<long>(a));
        }
        if (s.main.empty() || HasFiniteVerb(s.main, 0, s.main.size(), info)) return {};
        auto skipAdverbs = [&] {
            while (k < t.size()) {
                std::string x = Lower(t[k]);
                if (x == "not") {
                    s.negative = true;
                } else if (x == "never") {
                    s.negative = true;
                    s.adverbs.push_back(t[k]);
                } else if (info(t[k]).cls == "U8") {
                    s.adverbs.push_back(t[k]);
                } else {
                    break;
                }
                ++k;
            }
        };
        skipAdverbs();
        if (aux->needsBe) {
            if (k >= t.size() || Lower(t[k]) != "be") return {};
            ++k;
        }
        if (aux->needsBeen) {
            if (k >= t.size() || Lower(t[k]) != "been") return {};
            ++k;
        }
        skipAdverbs();
        if (k >= t.size()) return {};
        WordInfo participle = info(t[k]);
        if (participle.cls != "PP" || !participle.past) return {};
        s.participle = t[k];
        ++k;
        for (; k < t.size(); ++k) {
            if (Lower(t[k]) == "by" && k + 1 < t.size()) {
                std::size_t end = k + 1;
                while (end < t.size() && !IsComma(t[end]) && info(t[end]).cls != "IE" && info(t[end]).cls != "IF" &&
                       info(t[end]).cls != "IG" && info(t[end]).cls != "IS" && info(t[end]).cls != "IT")
                    ++end;
                s.agent.assign(t.begin() + static_cast<long>(k + 1), t.begin() + static_cast<long>(end));
                k = end - 1;
                continue;
            }
            s.sub.push_back(t[k]);
        }
        return s;
    }
    return {};
}

// "I used to play tennis", "You should have told me", "He was able to
// finish": the group is cut out and the clause keeps its bare verb.
Split VerbGroup(const std::vector<std::string>& t, const WordInfoFn& info) {
    struct Pattern {
        std::string_view words;  // blank-separated, the verb follows
        VerbGroupKind kind;
        bool negative;
        bool participle;  // the verb after the group is a past participle
    };
    static constexpr Pattern kPatterns[] = {
        {"used to", VerbGroupKind::UsedTo, false, false},
        {"could have", VerbGroupKind::CouldHave, false, true},
        {"couldn't have", VerbGroupKind::CouldHave, true, true},
        {"could not have", VerbGroupKind::CouldHave, true, true},
        {"should have", VerbGroupKind::ShouldHave, false, true},
        {"shouldn't have", VerbGroupKind::ShouldHave, true, true},
        {"should not have", VerbGroupKind::ShouldHave, true, true},
        {"might have", VerbGroupKind::MightHave, false, true},
        {"may have", VerbGroupKind::MightHave, false, true},
        {"must have", VerbGroupKind::MustHave, false, true},
        {"would have", VerbGroupKind::WouldHave, false, true},
        {"wouldn't have", VerbGroupKind::WouldHave, true, true},
        {"had better", VerbGroupKind::HadBetter, false, false},
        {"'d better", VerbGroupKind::HadBetter, false, false},
        {"am able to", VerbGroupKind::AbleNow, false, false},
        {"is able to", VerbGroupKind::AbleNow, false, false},
        {"are able to", VerbGroupKind::AbleNow, false, false},
        {"isn't able to", VerbGroupKind::AbleNow, true, false},
        {"was able to", VerbGroupKind::AblePast, false, false},
        {"were able to", VerbGroupKind::AblePast, false, false},
        {"wasn't able to", VerbGroupKind::AblePast, true, false},
        {"weren't able to", VerbGroupKind::AblePast, true, false},
        {"will be able to", VerbGroupKind::AbleFuture, false, false},
        {"won't be able to", VerbGroupKind::AbleFuture, true, false},
        {"didn't have to", VerbGroupKind::NeedNotPast, false, false},
        {"did not have to", VerbGroupKind::NeedNotPast, false, false},
        {"don't have to", VerbGroupKind::NeedNotNow, false, false},
        {"doesn't have to", VerbGroupKind::NeedNotNow, false, false},
        {"do not have to", VerbGroupKind::NeedNotNow, false, false},
        {"does not have to", VerbGroupKind::NeedNotNow, false, false},
        {"will have to", VerbGroupKind::WillHaveTo, false, false},
        {"'ll have to", VerbGroupKind::WillHaveTo, false, false},
        {"have to", VerbGroupKind::HaveTo, false, false},
        {"has to", VerbGroupKind::HaveTo, false, false},
        {"had to", VerbGroupKind::HadTo, false, false},
    };
    for (std::size_t a = 1; a + 1 < t.size(); ++a) {
        for (const Pattern& p : kPatterns) {
            std::size_t n = 0, pos = 0;
            bool ok = true;
            while (pos < p.words.size()) {
                std::size_t blank = p.words.find(' ', pos);
                std::string_view word =
                    p.words.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos);
                if (a + n >= t.size() || Lower(t[a + n]) != word) {
                    ok = false;
                    break;
                }
                ++n;
                pos = blank == std::string_view::npos ? p.words.size() : blank + 1;
            }
            // "I'd better", "You'll have to": the contraction holds the
            // subject.
            if (!ok && p.words.starts_with("'") && a >= 1) {
                std::string_view tail = p.words.substr(0, p.words.find(' '));
                std::string_view rest = p.words.substr(p.words.find(' ') + 1);
                std::string joined;
                for (std::size_t m = a; m < t.size() && m < a + 3; ++m) {
                    joined += (joined.empty() ? "" : " ") + Lower(t[m]);
                    if (joined == rest) {
                        if (Lower(t[a - 1]).ends_with(tail)) {
                            ok = true;
                            n = m - a + 1;
                        }
                        break;
                    }
                }
            }
            if (!ok || a + n >= t.size()) continue;
            std::size_t v = a + n;
            WordInfo verb = info(t[v]);
            // "have to do that": do and have are verbs here too.
            if ((verb.cls == "PD" || verb.cls == "PH") && !verb.past) verb.cls = "PP";
            if (verb.cls != "PP") continue;
            if (p.participle != verb.past && !(p.participle && !verb.lemma.empty())) continue;
            std::vector<std::string> subject(t.begin(), t.begin() + static_cast<long>(a));
            if (Lower(subject.back()).ends_with("'d") || Lower(subject.back()).ends_with("'ll")) {
                std::string& last = subject.back();
                last.resize(last.rfind('\''));
            }
            if (subject.empty() || subject.back().empty() || HasFiniteVerb(subject, 0, subject.size(), info)) continue;
            Split s;
            s.kind = SplitKind::VerbGroup;
            s.group = p.kind;
            s.negative = p.negative;
            s.main = subject;
            s.main.push_back(p.participle && !verb.lemma.empty() ? verb.lemma : t[v]);
            s.main.insert(s.main.end(), t.begin() + static_cast<long>(v + 1), t.end());
            s.participle = s.main[subject.size()];
            return s;
        }
    }
    return {};
}

// "I have a lot of friends in Germany", "I never have time", "She had a
// beautiful voice": the owner's possessive on the thing owned, var/yok at
// the end. Plain "Tom has a car" is left to the clause rules, which know it.
Split Possession(const std::vector<std::string>& t, const WordInfoFn& info) {
    for (std::size_t h = 1; h + 1 < t.size(); ++h) {
        std::string w = Lower(t[h]);
        if (w != "have" && w != "has" && w != "had") continue;
        // "had better (not) go" is advice, not possession.
        if (w == "had" && Lower(t[h + 1]) == "better") continue;
        Split s;
        s.kind = SplitKind::Possession;
        s.tense = w == "had" ? PassiveTense::Past : PassiveTense::Present;
        std::size_t subjectEnd = h;
        // Auxiliaries and adverbs between the owner and "have".
        while (subjectEnd > 0) {
            std::string x = Lower(t[subjectEnd - 1]);
            if (x == "don't" || x == "doesn't" || x == "not") {
                s.negative = true;
            } else if (x == "didn't") {
                s.negative = true;
                s.tense = PassiveTense::Past;
            } else if (x == "will") {
                s.tense = PassiveTense::Future;
            } else if (x == "won't") {
                s.tense = PassiveTense::Future;
                s.negative = true;
            } else if (x == "never") {
                s.negative = true;
                s.adverbs.push_back(t[subjectEnd - 1]);
            } else if (info(t[subjectEnd - 1]).cls == "U8") {
                s.adverbs.push_back(t[subjectEnd - 1]);
            } else if (x == "do" || x == "does" || x == "did") {
                if (x == "did") s.tense = PassiveTense::Past;
            } else {
                break;
            }
            --subjectEnd;
        }
        // "I've never had", "He'd had": the perfect of possession, said in
        // the past (hiç sorunum yoktu).
        std::vector<std::string> owner_words(t.begin(), t.begin() + static_cast<long>(subjectEnd));
        if (w == "had" && !owner_words.empty()) {
            std::string& last = owner_words.back();
            std::string x = Lower(last);
            if (x.ends_with("'ve") || x.ends_with("'d") || x.ends_with("'s")) last.resize(last.rfind('\''));
            else if (x == "have" || x == "has") owner_words.pop_back();
        }
        if (owner_words.empty() || HasFiniteVerb(owner_words, 0, owner_words.size(), info)) continue;
        WordInfo owner = info(owner_words[0]);
        if (IsFiniteClass(owner) || owner.cls == "QW") continue;  // a question
        std::size_t k = h + 1;
        std::string next = Lower(t[k]);
        if (next == "to" || next == "been" || next == "got" || info(t[k]).past) continue;
        if (next == "no") {
            s.negative = true;
            ++k;
        }
        // Quantifiers become a Turkish word before the owned noun.
        static constexpr std::pair<std::string_view, std::string_view> kQuantifiers[] = {
            {"a lot of", "\xE7ok"}, {"lots of", "\xE7ok"}, {"plenty of", "\xE7ok"}, {"many", "\xE7ok"},
            {"much", "\xE7ok"},     {"a few", "birka\xE7"}, {"a little", "biraz"},   {"few", "az"},
            {"little", "az"},        {"some", ""},            {"any", ""},             {"a", ""},
            {"an", ""},              {"the", ""},             {"enough", "yeterli"},   {"more", "daha \xE7ok"}};
        bool quantified = false;
        for (auto [english, turkish] : kQuantifiers) {
            std::size_t n = 0, pos = 0;
            bool ok = true;
            while (pos < english.size()) {
                std::size_t blank = english.find(' ', pos);
                std::string_view word = english.substr(pos, blank == std::string_view::npos ? std::string_view::npos : blank - pos);
                if (k + n >= t.size() || Lower(t[k + n]) != word) {
                    ok = false;
                    break;
                }
                ++n;
                pos = blank == std::string_view::npos ? english.size() : blank + 1;
            }
            if (!ok) continue;
            s.connector = std::string(turkish);
            quantified = !turkish.empty();
            k += n;
            break;
        }
        std::size_t end = k;
        while (end < t.size()) {
            WordInfo x = info(t[end]);
            if (x.cls == "VV" || x.cls == "FF" || x.cls == "XX" || (x.cls.empty() && !IsComma(t[end]))) {
                ++end;
                continue;
            }
            break;
        }
        if (end == k) continue;
        s.main = owner_words;
        s.sub.assign(t.begin() + static_cast<long>(k), t.begin() + static_cast<long>(end));
        s.agent.assign(t.begin() + static_cast<long>(end), t.end());
        const bool plain = s.agent.empty() && !quantified && s.adverbs.empty() && s.tense == PassiveTense::Present;
        if (plain) continue;
        return s;
    }
    return {};
}

}  // namespace

bool HasFiniteVerb(const std::vector<std::string>& t, std::size_t from, std::size_t to, const WordInfoFn& info) {
    to = std::min(to, t.size());
    WordInfo previous;
    for (std::size_t i = from; i < to; ++i) {
        WordInfo w = info(t[i]);
        if (IsFiniteClass(w)) return true;
        if (IsVerbClass(w) && w.past && !w.ing) return true;
        if (IsVerbClass(w) && !w.ing && i > from && (previous.cls == "AA" || IsNounLike(previous))) return true;
        // "it rains", "he works": after a third-person pronoun an -s word is
        // the verb even when the dictionary knows it as a noun.
        if (i > from && previous.cls == "AA" && t[i].size() > 3 && t[i].back() == 's' && w.cls == "FF") return true;
        previous = w;
    }
    return false;
}

Split FindSplit(const std::vector<std::string>& t, const WordInfoFn& info) {
    if (t.size() < 4) return {};
    if (Split s = LeadingSubordinate(t, info); s.kind != SplitKind::None) return s;
    if (Split s = Coordination(t, info); s.kind != SplitKind::None) return s;
    if (Split s = TrailingSubordinate(t, info); s.kind != SplitKind::None) return s;
    if (Split s = SoThat(t, info); s.kind != SplitKind::None) return s;
    if (Split s = ComplementClause(t, info); s.kind != SplitKind::None) return s;
    if (Split s = Relative(t, info); s.kind != SplitKind::None) return s;
    if (Split s = Infinitive(t, info); s.kind != SplitKind::None) return s;
    if (Split s = Passive(t, info); s.kind != SplitKind::None) return s;
    if (Split s = VerbGroup(t, info); s.kind != SplitKind::None) return s;
    if (Split s = Possession(t, info); s.kind != SplitKind::None) return s;
    return {};
}

}  // namespace zelmor::en_tr::clauses
