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
        std::string e = english[i].substr(0, english[i].find('\''));  // Tom's -> Tom
        if (e.empty() || !(e[0] >= 'A' && e[0] <= 'Z') || e == "I") continue;
        if (i == 0 && AsciiLower(e) != AsciiLower(first.substr(0, e.size()))) continue;
        if (AsciiLower(first).starts_with(AsciiLower(e))) return turkish;
    }
    turkish[0] = text::TurkishLowerChar(turkish[0]);
    return turkish;
}

std::vector<std::string> WordsOf(std::string_view s);
std::size_t FindStem(const std::vector<std::string>& words, std::string_view stem);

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
        if (pieces.size() > 5) info.verbData = std::string(pieces[5]);
        // A past form names its English stem in field 4: done -> do.
        if (info.past && info.cls == "PP" && pieces.size() > 3 && !pieces[3].empty()) info.lemma = std::string(pieces[3]);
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
        if (info.cls == "FF") {  // a plural noun: books, boxes, cities
            info.lemma = base;
            return true;
        }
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
            std::string right = whole(split.sub);
            if (!split.sharedSubject.empty()) {
                // The subject is said once: "O eve geldi ve yattı".
                std::string subject = TranslateSentence(Join(split.sharedSubject));
                std::string lower = text::TurkishLowerCase(right);
                std::string lowerSubject = text::TurkishLowerCase(subject);
                if (!lowerSubject.empty() && lower.starts_with(lowerSubject + " "))
                    right = right.substr(subject.size() + 1);
                else if (IsTurkishPronoun(FirstWord(right)) && right.find(' ') != std::string::npos)
                    right = DropFirstWord(right);
            }
            right = Inner(right, split.sub);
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
            std::vector<std::string> words = WordsOf(main);
            if (words.size() < 2) return sub + " " + Inner(main, split.main);
            // The object clause goes right before the main verb, in front of
            // the whole of a compound verb: "Öğretmen [akıllı bir çocuk
            // olduğumu] söyledi", "[...] merak etti".
            std::size_t at = words.size() - 1;
            for (auto it = split.main.rbegin(); it != split.main.rend(); ++it) {
                WordInfo v = EnglishWordInfo(*it);
                if (v.cls != "PP" && v.cls != "PI") continue;
                std::string first = v.meaning.substr(0, v.meaning.find(' '));
                std::size_t found = FindStem(words, first);
                if (found != std::string::npos && found + 2 >= words.size()) at = found;
                break;
            }
            words.insert(words.begin() + static_cast<long>(at), Inner(sub, split.sub));
            std::string out;
            for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
            return out;
        }
        case SplitKind::Infinitive: return JoinInfinitive(split, depth);
        case SplitKind::Relative: return JoinRelative(split, depth);
        case SplitKind::Passive: return JoinPassive(split, depth);
        case SplitKind::VerbGroup: return JoinVerbGroup(split, depth);
        case SplitKind::Possession: return JoinPossession(split, depth);
        case SplitKind::None: break;
    }
    return TranslateSentence(segment);
}

namespace {

// The suffix of an infinitive that is the object of a verb, by the Turkish
// verb: "çürümeye başladı", "kapatmayı unuttum", "gitmek istiyorum",
// "duymamış gibi yaptı". Verbs not listed take the case of their noun
// object (the verb data's fourth letter).
struct Governor {
    std::string_view turkish;
    std::string_view suffix;
};
constexpr Governor kGovernors[] = {
    {"iste", "mAk"},           {"dene", "mAyI"},         {"\xE7""al\xFD\xFE", "mAyA"},   {"ba\xFEla", "mAyA"},
    {"karar ver", "mAyA"},     {"unut", "mAyI"},         {"sev", "mAyI"},           {"nefret et", "mAktAn"},
    {"ihtiya\xE7 duy", "mAyA"}, {"hat\xFDrla", "mAyI"},  {"\xF6\xF0ren", "mAyI"},     {"planla", "mAyI"},
    {"reddet", "mAyI"},        {"s\xF6z ver", "mAyA"},   {"teklif et", "mAyI"},     {"devam et", "mAyA"},
    {"tercih et", "mAyI"},     {"bekle", "mAyI"},        {"yard\xFDm et", "mAyA"},   {"gibi yap", "mI\xFE"},
    {"kork", "mAktAn"},        {"haz\xFDrlan", "mAyA"},   {"ba\xFE""ar", "mAyI"},       {"izin ver", "mAyA"},
    {"git", "mAyA"},           {"gel", "mAyA"},          {"kabul et", "mAyI"},      {"s\xF6yle", "mAk"},
};

std::string GovernedSuffix(const WordInfo& governor) {
    for (const Governor& g : kGovernors)
        if (governor.meaning == g.turkish) return std::string(g.suffix);
    const char letter = governor.verbData.size() >= 4 ? governor.verbData[3] : '.';
    if (letter == 'l') return "mAyI";
    if (letter == 'e') return "mAyA";
    if (letter == 'g') return "mAktAn";
    return "mAk";
}

// "-mA" + the possessive of the infinitive's own subject + the case the
// main verb asks for: "beklememi (söyledi)", "gelmesini (istiyorum)",
// "taşımasına (yardım ettim)".
std::string_view PersonalInfinitive(std::string_view object, bool dative) {
    if (object == "me") return dative ? "mAmA" : "mAmI";
    if (object == "you") return dative ? "mAnA" : "mAnI";
    if (object == "us") return dative ? "mAmIzA" : "mAmIzI";
    if (object == "them") return dative ? "mAlArInA" : "mAlArInI";
    return dative ? "mAsInA" : "mAsInI";
}

std::vector<std::string> WordsOf(std::string_view s) {
    std::vector<std::string> out;
    for (std::string_view w : text::SplitViews(s, ' '))
        if (!w.empty()) out.emplace_back(w);
    return out;
}

// Index of the last word of `words` that starts with `stem`, or npos.
std::size_t FindStem(const std::vector<std::string>& words, std::string_view stem) {
    if (stem.empty()) return std::string::npos;
    std::string wanted = text::TurkishLowerCase(stem);
    // The last letter may soften or narrow: ihtiyaç -> ihtiyacı.
    if (wanted.size() >= 4) wanted.pop_back();
    for (std::size_t k = words.size(); k-- > 0;)
        if (text::TurkishLowerCase(words[k]).starts_with(wanted)) return k;
    return std::string::npos;
}

}  // namespace

std::string EnTrEngine::JoinInfinitive(const Split& split, int depth) {
    // The infinitive phrase translates like a command ("evimizi sat"); its
    // verb is put last (words the clause rules left after it go before it)
    // and takes the suffix.
    std::vector<std::string> inf = WordsOf(Inner(TranslateClauses(Join(split.sub), depth + 1), split.sub));
    WordInfo verb = EnglishWordInfo(split.sub[0]);
    std::string verbLast = verb.meaning.substr(verb.meaning.rfind(' ') == std::string::npos ? 0 : verb.meaning.rfind(' ') + 1);
    std::size_t k = FindStem(inf, verbLast);
    if (k == std::string::npos || inf.empty()) return TranslateSentence(Join(split.main) + " to " + Join(split.sub));
    std::string stem = inf[k];
    inf.erase(inf.begin() + static_cast<long>(k));
    if (split.negative) stem = subordinate::Attach(stem, "mA");

    std::string suffix = "mAk";
    WordInfo governor = EnglishWordInfo(split.governor);
    bool keepObject = true;
    if (split.role == clauses::InfinitiveRole::Complement) {
        suffix = GovernedSuffix(governor);
        if (!split.object.empty()) {
            const bool dative = suffix == "mAyA";
            suffix = std::string(PersonalInfinitive(split.object, dative));
            // "told me" keeps its dative object ("bana"); "want him" loses
            // its accusative one, which is now the infinitive's subject.
            keepObject = governor.verbData.size() >= 3 && governor.verbData[2] != 'l';
        }
    }
    // A negative infinitive already carries "-mA": duy-ma-mak.
    std::string verbForm = split.negative && suffix.starts_with("mA") ? subordinate::Attach(stem, suffix.substr(2))
                                                                       : subordinate::Attach(stem, suffix);
    inf.push_back(verbForm);
    std::string phrase;
    for (const std::string& w : inf) phrase += (phrase.empty() ? "" : " ") + w;

    if (!split.objectWords.empty()) {
        // The noun object is the infinitive's subject, in the genitive:
        // "Tom'un başarmasını (beklemiyordum)".
        std::string object = TranslateClauses(Join(split.objectWords), depth + 1);
        std::string ending = NounEnding("a", object);
        if (ending.size() > 1) {
            std::string suffix(text::TrimLeft(std::string_view(ending).substr(1)));
            const char c = object.empty() ? 'a' : object[0];
            if (((c >= 'A' && c <= 'Z') || c == '*') && !suffix.empty() && suffix[0] != '\'') suffix = "'" + suffix;
            object += suffix;
        }
        phrase = Inner(object, split.objectWords) + " " + phrase;
    }
    std::vector<std::string> mainEnglish = split.main;
    if (!keepObject && !split.object.empty()) {
        auto it = std::find_if(mainEnglish.rbegin(), mainEnglish.rend(),
                               [&](const std::string& w) { return AsciiLower(w) == split.object; });
        if (it != mainEnglish.rend()) mainEnglish.erase(std::next(it).base());
    }
    std::string main = TranslateClauses(Join(mainEnglish), depth + 1);
    switch (split.role) {
        case clauses::InfinitiveRole::Subject: {
            // "It is important to ..." -> "... anlamak önemlidir".
            std::string first = text::TurkishLowerCase(FirstWord(main));
            if ((first == "o" || first == "bu") && main.find(' ') != std::string::npos) main = DropFirstWord(main);
            return phrase + " " + Inner(main, mainEnglish);
        }
        case clauses::InfinitiveRole::Purpose:
            return phrase + " i\xE7in " + Inner(main, mainEnglish);
        case clauses::InfinitiveRole::Complement: break;
    }
    std::vector<std::string> words = WordsOf(main);
    std::string governorFirst = governor.meaning.substr(0, governor.meaning.find(' '));
    std::size_t at = FindStem(words, governorFirst);
    if (at == std::string::npos) at = words.empty() ? 0 : words.size() - 1;
    words.insert(words.begin() + static_cast<long>(at), phrase);
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string EnTrEngine::JoinRelative(const Split& split, int depth) {
    // A subject relative gets a stand-in subject so that the clause rules
    // see a whole clause: "who caused the accident" -> "it caused the
    // accident" -> "kazaya neden oldu" -> "kazaya neden olan".
    std::vector<std::string> clause = split.sub;
    if (split.subjectRelative && AsciiLower(clause[0]) != "it") clause.insert(clause.begin(), "it");
    std::string participle =
        SubordinateClause(clause, split.subjectRelative ? Form::Subject : Form::Participle, SubKind::Finite, depth);
    std::string main = TranslateClauses(Join(split.main), depth + 1);
    std::vector<std::string> words = WordsOf(main);
    WordInfo head = EnglishWordInfo(split.main.back());
    std::string headWord = head.meaning.empty() ? split.main.back() : head.meaning.substr(0, head.meaning.find(' '));
    std::size_t at = FindStem(words, headWord);
    if (at == std::string::npos) return main + " " + participle;
    at = at >= static_cast<std::size_t>(split.modifiers) ? at - static_cast<std::size_t>(split.modifiers) : 0;
    // A subject relative often lost its stand-in pronoun only as "o"; the
    // participle comes before the noun phrase: "kazaya neden olan kişi".
    words.insert(words.begin() + static_cast<long>(at), Inner(participle, split.sub));
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

namespace {

// The passive stem of a Turkish verb: vur -> vurul, oku -> okun, bul ->
// bulun, tamir et -> tamir edil.
std::string PassiveStem(std::string_view meaning) {
    std::size_t blank = meaning.rfind(' ');
    std::string head = blank == std::string_view::npos ? std::string() : std::string(meaning.substr(0, blank + 1));
    std::string verb(blank == std::string_view::npos ? meaning : meaning.substr(blank + 1));
    if (verb.empty()) return std::string(meaning);
    if (verb == "et") return head + "edil";
    // Verbs fused with et voice its t before the vowel of -il, like et
    // itself: kaybet -> kaybedil, mahvet -> mahvedil (but öğret -> öğretil).
    static constexpr std::string_view kFusedWithEt[] = {
        "kaybet", "mahvet", "affet", "hisset", "reddet", "kaydet", "seyret", "sabret", "emret",
        "zannet", "hallet", "\xFE\xFCkret", "terket", "ke\xFE" "fet"};
    for (std::string_view fused : kFusedWithEt)
        if (verb == fused) return head + verb.substr(0, verb.size() - 1) + "dil";
    const char last = verb.back();
    const bool vowel = std::string_view("aeiou\xFD\xFC\xF6").find(last) != std::string_view::npos;
    if (vowel) return head + verb + "n";
    return head + subordinate::Attach(verb, last == 'l' ? "In" : "Il");
}

std::string_view PastPersonOf(Person p) {
    switch (p) {
        case Person::First: return "m";
        case Person::Second: return "n";
        case Person::FirstPlural: return "k";
        case Person::SecondPlural: return "nIz";
        case Person::ThirdPlural: return "lAr";
        default: return "";
    }
}

std::string_view ShortPersonOf(Person p) {
    switch (p) {
        case Person::First: return "m";
        case Person::Second: return "n";
        case Person::FirstPlural: return "k";
        case Person::SecondPlural: return "nIz";
        case Person::ThirdPlural: return "lAr";
        default: return "";
    }
}

// Person endings of a nominal predicate: gitmeliyim, değilsin, değiliz.
std::string_view CopulaPersonOf(Person p) {
    switch (p) {
        case Person::First: return "YIm";
        case Person::Second: return "sIn";
        case Person::FirstPlural: return "YIz";
        case Person::SecondPlural: return "sInIz";
        case Person::ThirdPlural: return "lAr";
        default: return "";
    }
}

std::string_view PresentPersonOf(Person p) {
    switch (p) {
        case Person::First: return "Im";
        case Person::Second: return "sIn";
        case Person::FirstPlural: return "Iz";
        case Person::SecondPlural: return "sInIz";
        case Person::ThirdPlural: return "lAr";
        default: return "";
    }
}

}  // namespace

std::string EnTrEngine::JoinPassive(const Split& split, int depth) {
    using clauses::PassiveTense;
    using subordinate::Attach;
    WordInfo verb = EnglishWordInfo(split.participle);
    // "was born" is active in Turkish: doğdu.
    const bool active = AsciiLower(split.participle) == "born";
    std::string base = active ? verb.meaning : PassiveStem(verb.meaning);
    std::string stem = split.negative ? Attach(base, "mA") : base;

    std::string subject;
    Person person = Person::Third;
    WordInfo first = EnglishWordInfo(split.main[0]);
    if (split.main.size() == 1 && first.cls == "AA")
        person = PersonOf(split.main[0]);  // the verb's ending carries a pronoun subject
    else
        subject = TranslateClauses(Join(split.main), depth + 1);

    std::string form;
    switch (split.tense) {
        case PassiveTense::Past: form = Attach(Attach(stem, "DI"), PastPersonOf(person)); break;
        case PassiveTense::PastPerfect: form = Attach(Attach(stem, "mI\xFEtI"), PastPersonOf(person)); break;
        case PassiveTense::Present:
            form = Attach(split.negative ? Attach(stem, "z") : subordinate::Aorist(stem), PresentPersonOf(person));
            break;
        case PassiveTense::Future: {
            form = Attach(stem, "YAcAk");
            std::string_view ending = PresentPersonOf(person);
            if (!ending.empty() && ending[0] == 'I') form.back() = '\xF0';  // yapılacağım
            form = Attach(form, ending);
            break;
        }
        case PassiveTense::Ability:
            form = split.negative ? Attach(base, "YAmAz") : Attach(base, "YAbilir");
            form = Attach(form, PresentPersonOf(person));
            break;
        case PassiveTense::Necessity: form = Attach(stem, "mAlI"); break;
        case PassiveTense::Conditional: form = Attach(subordinate::Aorist(stem), "DI"); break;
    }
    if (split.question) form = Attach(form, " mI");

    std::string out = subject;
    auto add = [&](const std::string& piece) {
        if (piece.empty()) return;
        out += out.empty() ? piece : " " + piece;
    };
    for (const std::string& adverb : split.adverbs) {
        WordInfo a = EnglishWordInfo(adverb);
        add(AsciiLower(adverb) == "never" ? std::string("hi\xE7") : a.meaning.substr(0, a.meaning.find_first_of(",/")));
    }
    if (!split.sub.empty()) add(Inner(TranslateClauses(Join(split.sub), depth + 1), split.sub));
    if (!split.agent.empty()) add(Inner(TranslateClauses(Join(split.agent), depth + 1), split.agent) + " taraf\xFDndan");
    add(form);
    return out;
}

std::string EnTrEngine::JoinVerbGroup(const Split& split, int depth) {
    using clauses::VerbGroupKind;
    using subordinate::Attach;
    // The clause with its bare verb ("I play tennis" -> "tenis oynuyorum")
    // gives the stem and the person; the group is then written on the stem.
    const std::string plain = Join(split.main);
    std::string turkish = TranslateClauses(plain, depth + 1);
    WordInfo verb = EnglishWordInfo(split.participle);
    {
        // Words the clause rules left after the verb go before it, so that
        // the verb ends the clause: "bekliyorsunuz sonuçlar için" ->
        // "sonuçlar için bekliyorsunuz".
        std::vector<std::string> words = WordsOf(turkish);
        std::string last = verb.meaning.substr(verb.meaning.rfind(' ') == std::string::npos ? 0 : verb.meaning.rfind(' ') + 1);
        std::size_t k = FindStem(words, last);
        if (k != std::string::npos && k + 1 < words.size()) {
            std::string moved = words[k];
            words.erase(words.begin() + static_cast<long>(k));
            words.push_back(moved);
            turkish.clear();
            for (const std::string& w : words) turkish += (turkish.empty() ? "" : " ") + w;
        }
    }
    subordinate::Predicate p =
        subordinate::ReadPredicate(turkish, {verb.meaning}, false, PersonOf(split.main[0]));
    if (p.tense == subordinate::Tense::Nominal || p.tense == subordinate::Tense::Existence || p.periphrastic ||
        p.stem.empty())
        return turkish;
    const std::string& stem = p.stem;
    const bool no = split.negative || p.negative;
    std::string form;
    switch (split.group) {
        case VerbGroupKind::UsedTo:
            form = Attach(Attach(no ? Attach(stem, "mAz") : subordinate::Aorist(stem), "DI"), PastPersonOf(p.person));
            break;
        case VerbGroupKind::CouldHave:
            form = Attach(Attach(Attach(stem, no ? "YAmAz" : "YAbilir"), "DI"), PastPersonOf(p.person));
            break;
        case VerbGroupKind::ShouldHave:
            form = Attach(Attach(stem, no ? "mAmAlIydI" : "mAlIydI"), PastPersonOf(p.person));
            break;
        case VerbGroupKind::MightHave:
            form = Attach(stem, no ? "mAmI\xFE" : "mI\xFE") + " " + Attach("olabilir", PresentPersonOf(p.person));
            break;
        case VerbGroupKind::MustHave: form = Attach(stem, no ? "mAmI\xFE" : "mI\xFE") + " olmal\xFD"; break;
        case VerbGroupKind::WouldHave:
            form = Attach(Attach(no ? Attach(stem, "mAz") : subordinate::Aorist(stem), "DI"), PastPersonOf(p.person));
            break;
        case VerbGroupKind::HadBetter:
            form = Attach(Attach(no ? Attach(stem, "mA") : stem, "sA"), ShortPersonOf(p.person)) + " iyi olur";
            break;
        case VerbGroupKind::AbleNow:
            form = Attach(Attach(stem, no ? "YAmAz" : "YAbilir"), PresentPersonOf(p.person));
            break;
        case VerbGroupKind::AblePast:
            form = Attach(Attach(Attach(stem, no ? "YAmA" : "YAbil"), "DI"), PastPersonOf(p.person));
            break;
        case VerbGroupKind::AbleFuture: {
            form = Attach(stem, no ? "YAmAyAcAk" : "YAbilAcAk");
            std::string_view ending = PresentPersonOf(p.person);
            if (!ending.empty() && ending[0] == 'I') form.back() = '\xF0';
            form = Attach(form, ending);
            break;
        }
        case VerbGroupKind::HaveTo:
            form = Attach(Attach(stem, "mAlI"), CopulaPersonOf(p.person));
            break;
        case VerbGroupKind::HadTo:
            form = Attach(stem, "mAk") + " " + Attach(Attach("zorunda", "YDI"), PastPersonOf(p.person));
            break;
        case VerbGroupKind::NeedNotNow:
            form = Attach(stem, "mAk") + " zorunda " + Attach("de\xF0il", CopulaPersonOf(p.person));
            break;
        case VerbGroupKind::NeedNotPast:
            form = Attach(stem, "mAk") + " zorunda " + Attach(Attach("de\xF0il", "DI"), PastPersonOf(p.person));
            break;
        case VerbGroupKind::WillHaveTo: {
            std::string kal = Attach("kal", "YAcAk");
            std::string_view ending = PresentPersonOf(p.person);
            if (!ending.empty() && ending[0] == 'I') kal.back() = '\xF0';
            form = Attach(stem, "mAk") + " zorunda " + Attach(kal, ending);
            break;
        }
    }
    return p.before.empty() ? form : p.before + " " + form;
}

std::string EnTrEngine::JoinPossession(const Split& split, int depth) {
    // The thing owned is translated with the owner's possessive determiner
    // ("my friends" -> "arkadaşlarım"); after a Turkish quantifier the noun
    // stays singular ("çok arkadaşım").
    std::vector<std::string> owned = split.sub;
    if (!split.connector.empty()) {
        WordInfo head = EnglishWordInfo(owned.back());
        if (head.cls == "FF" && !head.lemma.empty()) owned.back() = head.lemma;
    }
    std::string ownerWord = AsciiLower(split.main[0]);
    std::string determiner = "his";
    std::string owner;
    if (split.main.size() == 1 && EnglishWordInfo(split.main[0]).cls == "AA") {
        if (ownerWord == "i") determiner = "my";
        else if (ownerWord == "we") determiner = "our";
        else if (ownerWord == "you") determiner = "your";
    } else {
        // A named or nominal owner is in the genitive: "Tom'un", "ülkelerin".
        owner = TranslateClauses(Join(split.main), depth + 1);
        std::string ending = NounEnding("a", owner);
        if (ending.size() > 1) {
            std::string suffix(text::TrimLeft(std::string_view(ending).substr(1)));
            const char c = owner.empty() ? 'a' : owner[0];
            if ((c >= 'A' && c <= 'Z') || c == '*') {
                if (!suffix.empty() && suffix[0] != '\'') suffix = "'" + suffix;
            }
            owner += suffix;
        }
    }
    // Modifiers keep their plain meaning before the possessed head noun:
    // "a beautiful voice" -> "güzel sesi".
    std::string thing;
    for (std::size_t i = 0; i + 1 < owned.size(); ++i) {
        WordInfo m = EnglishWordInfo(owned[i]);
        std::string word = m.meaning.empty() || m.meaning == "*" ? owned[i] : m.meaning.substr(0, m.meaning.find_first_of(",/"));
        thing += (thing.empty() ? "" : " ") + word;
    }
    std::vector<std::string> head = {determiner, owned.back()};
    std::string possessed = Inner(TranslateSentence(Join(head)), head);
    if (IsTurkishPronoun(FirstWord(possessed)) && possessed.find(' ') != std::string::npos)
        possessed = DropFirstWord(possessed);  // "onun sesi" -> "sesi"
    thing += (thing.empty() ? "" : " ") + possessed;

    std::string out = owner;
    auto add = [&](const std::string& piece) {
        if (piece.empty()) return;
        out += out.empty() ? piece : " " + piece;
    };
    if (!split.agent.empty()) add(Inner(TranslateClauses(Join(split.agent), depth + 1), split.agent));
    for (const std::string& adverb : split.adverbs) {
        WordInfo a = EnglishWordInfo(adverb);
        add(AsciiLower(adverb) == "never" ? std::string("hi\xE7") : a.meaning.substr(0, a.meaning.find_first_of(",/")));
    }
    add(split.connector);
    add(thing);
    using clauses::PassiveTense;
    switch (split.tense) {
        case PassiveTense::Past: add(split.negative ? "yoktu" : "vard\xFD"); break;
        case PassiveTense::Future: add(split.negative ? "olmayacak" : "olacak"); break;
        default: add(split.negative ? "yok" : "var");
    }
    return out;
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
        // The subject of an object clause is in the genitive: "Tom'un hasta
        // olduğunu biliyorum".
        const bool name = !english[0].empty() && english[0][0] >= 'A' && english[0][0] <= 'Z' &&
                          subject.cls.empty() && english[0].find('\'') == std::string::npos;
        if ((form == Form::Object || form == Form::Whether) && name && p.before.starts_with(english[0])) {
            std::size_t blank = p.before.find(' ');
            std::string head = p.before.substr(0, blank);
            if (head == english[0] || head == "*" + english[0]) {
                std::string ending = NounEnding("a", head);
                if (ending.size() > 1) {
                    std::string suffix(text::TrimLeft(std::string_view(ending).substr(1)));
                    if (!suffix.empty() && suffix[0] != '\'') suffix = "'" + suffix;
                    p.before = head + suffix + (blank == std::string::npos ? "" : p.before.substr(blank));
                }
            }
        }
    }
    return Inner(subordinate::Subordinate(p, form), english);
}

}  // namespace zelmor::en_tr
