// Complex sentences: each clause found by the clause segmentation is
// translated on its own and the Turkish clauses are joined, subordinate ones
// first and in their subordinate forms:
//   After I took a bath, I drank juice.  -> Banyo yaptıktan sonra meyve suyu içtim.
//   The teacher said I'm a smart kid.    -> Öğretmen akıllı bir çocuk olduğumu söyledi.
//   It was late, so we went home.        -> Geçti, bu yüzden eve gittik.
#include <algorithm>

#include "core/engine_en_tr/analysis/clause_split.h"
#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "core/engine_en_tr/generation/subordinate_forms.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::en_tr {

using clauses::Split;
using clauses::SplitKind;
using clauses::SubKind;
using clauses::WordInfo;
using subordinate::Form;
using subordinate::Person;

namespace {

// Sentences are split at most this deep (a clause inside a clause inside a
// clause); deeper structure goes to the clause rules whole.
constexpr int kMaxSplitDepth = 4;

std::string Join(const std::vector<std::string>& tokens) {
    std::string out;
    for (const std::string& t : tokens) {
        if (!out.empty()) out += ' ';
        out += t;
    }
    return out;
}

std::string AsciiLower(std::string_view w) {
    std::string out(w);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string FirstWord(std::string_view s) {
    std::size_t blank = s.find(' ');
    return std::string(s.substr(0, blank));
}

std::string DropFirstWord(std::string_view s) {
    std::size_t blank = s.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(s.substr(blank + 1));
}

// A clause that goes inside a sentence starts with a small letter unless
// its first word is a name (the English word is capitalised inside the
// clause too).
std::string Inner(std::string turkish, const std::vector<std::string>& english) {
    if (turkish.empty() || turkish[0] == '*') return turkish;
    std::string first = FirstWord(turkish);
    for (std::size_t i = 0; i < english.size(); ++i) {
        const std::string& e = english[i];
        if (e.empty() || !(e[0] >= 'A' && e[0] <= 'Z') || e == "I") continue;
        if (i == 0 && AsciiLower(e) != AsciiLower(first.substr(0, e.size()))) continue;
        if (AsciiLower(first).starts_with(AsciiLower(e))) return turkish;
    }
    turkish[0] = text::TurkishLowerChar(turkish[0]);
    return turkish;
}

Person PersonOf(std::string_view first) {
    std::string w = AsciiLower(first);
    if (w == "i" || w.starts_with("i'")) return Person::First;
    if (w == "we" || w.starts_with("we'")) return Person::FirstPlural;
    if (w == "they" || w.starts_with("they'")) return Person::ThirdPlural;
    if (w == "you" || w.starts_with("you'")) return Person::Second;
    return Person::Third;
}

bool IsTurkishPronoun(std::string_view w) {
    std::string lower = text::TurkishLowerCase(w);
    return lower == "ben" || lower == "sen" || lower == "o" || lower == "biz" || lower == "siz" || lower == "onlar";
}

}  // namespace

WordInfo EnTrEngine::EnglishWordInfo(std::string_view word) const {
    WordInfo info;
    auto fill = [&](std::string_view key) {
        long hit = LookUpEnglishExact(key);
        if (hit <= 0 || static_cast<std::size_t>(hit) >= store_.EnTrRecords.size() ||
            store_.EnTrKeys[static_cast<std::size_t>(hit)] != key)
            return false;
        std::string_view record = store_.EnTrRecords[static_cast<std::size_t>(hit)];
        auto pieces = text::SplitViews(record, ';');
        if (pieces.size() < 3 || pieces[0].size() < 4) return false;
        info.cls = std::string(pieces[0].substr(2, 2));
        info.past = pieces[0].size() > 4 && pieces[0][4] == '5';
        info.ing = info.cls == "PI";
        info.meaning = std::string(pieces[2]);
        std::replace(info.meaning.begin(), info.meaning.end(), '_', ' ');
        return true;
    };
    std::string w(word);
    if (!w.empty() && w[0] == '*') w.erase(0, 1);
    if (w.empty()) return info;
    std::string lower = AsciiLower(w);
    if (fill(w) || fill(lower)) return info;
    if (w.size() > 1) {
        std::string capital = lower;
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        if (fill(capital)) return info;
    }
    // Regular forms of verbs: walked, lived, studied, stopped, lives,
    // making, running.
    auto verb = [&](const std::string& base, bool past, bool ing, bool orNoun = false) {
        if (base.size() < 2 || !fill(base) || (info.cls != "PP" && !(orNoun && info.cls == "FF"))) {
            info = WordInfo{};
            return false;
        }
        if (info.cls == "FF") return true;  // a plural noun: books, boxes, cities
        info.past = past;
        info.ing = ing;
        if (ing) info.cls = "PI";
        info.lemma = base;
        return true;
    };
    const std::size_t n = lower.size();
    auto stem = [&](std::size_t cut) { return lower.substr(0, n - cut); };
    if (n > 4 && lower.ends_with("ing")) {
        std::string b = stem(3);
        if (verb(b, false, true) || verb(b + "e", false, true)) return info;
        if (b.size() > 2 && b[b.size() - 1] == b[b.size() - 2] && verb(b.substr(0, b.size() - 1), false, true))
            return info;
    }
    if (n > 3 && lower.ends_with("ed")) {
        std::string b = stem(2);
        if (verb(b, true, false) || verb(stem(1), true, false)) return info;
        if (lower.ends_with("ied") && verb(stem(3) + "y", true, false)) return info;
        if (b.size() > 2 && b[b.size() - 1] == b[b.size() - 2] && verb(b.substr(0, b.size() - 1), true, false))
            return info;
    }
    if (n > 3 && lower.ends_with("s")) {
        if (lower.ends_with("'s") && (fill(w.substr(0, w.size() - 2)) || fill(stem(2)))) return info;
        if (verb(stem(1), false, false, true)) return info;
        if (lower.ends_with("es") && verb(stem(2), false, false, true)) return info;
        if (lower.ends_with("ies") && verb(stem(3) + "y", false, false, true)) return info;
    }
    return WordInfo{};
}

std::string EnTrEngine::TranslateClauses(std::string_view segment, int depth) {
    if (TraceMode() || depth >= kMaxSplitDepth) return TranslateSentence(segment);
    std::vector<std::string> tokens;
    for (std::string_view piece : text::SplitViews(segment, ' '))
        if (!piece.empty()) tokens.emplace_back(piece);
    auto info = [this](std::string_view w) { return EnglishWordInfo(w); };
    Split split = clauses::FindSplit(tokens, info);
    if (split.kind == SplitKind::None) return TranslateSentence(segment);

    auto whole = [&](const std::vector<std::string>& part) { return TranslateClauses(Join(part), depth + 1); };
    switch (split.kind) {
        case SplitKind::Coordinate: {
            std::string left = whole(split.main);
            std::string right = Inner(whole(split.sub), split.sub);
            if (split.connector.empty()) return left + ", " + right;
            if (split.connector == "ve") return left + " ve " + right;
            return left + ", " + split.connector + " " + right;
        }
        case SplitKind::Ki:
            return whole(split.main) + " ki " + Inner(whole(split.sub), split.sub);
        case SplitKind::FixedMain:
            return split.connector + " " + Inner(whole(split.sub), split.sub);
        case SplitKind::Adverbial: {
            std::string sub = SubordinateClause(split.sub, split.form, split.subKind, depth);
            std::string main = Inner(whole(split.main), split.main);
            return sub + (split.form == Form::If ? ", " : " ") + main;
        }
        case SplitKind::Complement: {
            std::string sub = SubordinateClause(split.sub, split.form, SubKind::Finite, depth);
            if (!split.connector.empty()) sub = split.connector + " " + Inner(sub, split.sub);
            std::string main = whole(split.main);
            std::size_t blank = main.rfind(' ');
            // The object clause goes right before the main verb:
            // "Öğretmen [akıllı bir çocuk olduğumu] söyledi".
            if (blank == std::string::npos) return sub + " " + Inner(main, split.main);
            return main.substr(0, blank) + " " + Inner(sub, split.sub) + main.substr(blank);
        }
        case SplitKind::None: break;
    }
    return TranslateSentence(segment);
}

std::string EnTrEngine::SubordinateClause(const std::vector<std::string>& english, Form form, SubKind kind,
                                          int depth) {
    if (english.empty()) return {};
    std::string turkish = TranslateClauses(Join(english), depth + 1);
    if (kind == SubKind::NounPhrase) {
        // "after the storm" -> "fırtınadan sonra"; after a third person's
        // possessive the case takes the buffer n: "ölümünden sonra".
        std::string first = AsciiLower(english[0]);
        const bool possessed = first == "his" || first == "her" || first == "its" || first == "their" ||
                               first.ends_with("'s");
        std::string_view tail = form == Form::After ? " sonra" : form == Form::Before ? " \xF6nce" : " kadar";
        std::string_view suffix = form == Form::Until ? (possessed ? "NA" : "YA") : (possessed ? "NDAn" : "DAn");
        return subordinate::Attach(Inner(turkish, english), suffix) + std::string(tail);
    }
    std::vector<std::string> stems;
    bool copular = false;
    for (const std::string& w : english) {
        WordInfo wi = EnglishWordInfo(w);
        if (wi.cls == "PP" || wi.cls == "PI") {
            stems.push_back(wi.meaning);
            copular = false;
        }
        std::string lower = AsciiLower(w);
        if (wi.cls == "PY" || (wi.cls == "99" && (lower.ends_with("'m") || lower.ends_with("'re") ||
                                                 lower.ends_with("'s"))))
            copular = true;
    }
    subordinate::Predicate p;
    if (kind == SubKind::Gerund) {
        // "taking a bath" translates as the bare verb phrase "banyo yap".
        std::size_t blank = turkish.rfind(' ');
        p.before = blank == std::string::npos ? std::string() : turkish.substr(0, blank);
        p.stem = blank == std::string::npos ? turkish : turkish.substr(blank + 1);
        p.tense = subordinate::Tense::Past;
        p.person = Person::Third;
        if (form == Form::When) form = Form::While;
    } else {
        // A subject pronoun is carried by the verb's ending in a Turkish
        // subordinate clause: "o hastaydı" -> "hasta olduğu için".
        WordInfo subject = EnglishWordInfo(english[0]);
        if ((subject.cls == "AA" || subject.cls == "99") && IsTurkishPronoun(FirstWord(turkish)) &&
            turkish.find(' ') != std::string::npos)
            turkish = DropFirstWord(turkish);
        p = subordinate::ReadPredicate(turkish, stems, copular, PersonOf(english[0]));
    }
    return Inner(subordinate::Subordinate(p, form), english);
}

}  // namespace zelmor::en_tr
