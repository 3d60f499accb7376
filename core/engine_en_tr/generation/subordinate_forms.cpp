// Turkish subordinate forms: reading a finite predicate back and writing it
// as a converb, participle or verbal noun.
#include "core/engine_en_tr/generation/subordinate_forms.h"

#include <algorithm>
#include <array>

#include "core/text/cp1254.h"

namespace zelmor::en_tr::subordinate {

using namespace zelmor::text::literals;

namespace {

// Letter tests below compare one char at a time, so every string handled here is read as one byte
// per letter, with these values standing for the Turkish letters outside ASCII.
constexpr char kDotlessI = '\xFD';  // ı
constexpr char kUUml = '\xFC';      // ü
constexpr char kOUml = '\xF6';      // ö
constexpr char kSCed = '\xFE';      // ş
constexpr char kCCed = '\xE7';      // ç
constexpr char kSoftG = '\xF0';     // ğ

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == kDotlessI || c == kUUml || c == kOUml;
}
bool IsHighVowel(char c) { return c == 'i' || c == 'u' || c == kDotlessI || c == kUUml; }
bool IsVoiceless(char c) {
    return c == 'p' || c == 't' || c == 'k' || c == 'f' || c == 's' || c == 'h' || c == kSCed || c == kCCed;
}

// Scans from the end, so harmony follows the last vowel even across the blanks of a multi-word
// stem; a string with no vowel yields 'e', which makes TwoWay give 'e' and FourWay give 'i'.
char LastVowel(std::string_view s) {
    for (std::size_t i = s.size(); i-- > 0;)
        if (IsVowel(s[i])) return s[i];
    return 'e';
}
bool IsBack(char v) { return v == 'a' || v == kDotlessI || v == 'o' || v == 'u'; }
bool IsRound(char v) { return v == 'o' || v == 'u' || v == kOUml || v == kUUml; }

// Two-way harmony for the archiphoneme A: a back last vowel gives 'a' and a front one gives 'e',
// so "yap" gives 'a' and "gel" gives 'e'.
char TwoWay(std::string_view s) { return IsBack(LastVowel(s)) ? 'a' : 'e'; }
// Four-way harmony for I: back unrounded gives dotless i, back rounded gives 'u', front rounded
// gives ü, front unrounded gives 'i'; "oku" gives 'u', "gel" gives 'i'.
char FourWay(std::string_view s) {
    char v = LastVowel(s);
    if (IsBack(v)) return IsRound(v) ? 'u' : kDotlessI;
    return IsRound(v) ? kUUml : 'i';
}

// Verb stems whose final t turns into d before a vowel ("git" -> "gidiyor").
bool SoftensBeforeVowel(std::string_view stem) {
    // Only the last word is checked, so a compound stem such as "yardım et" also softens to
    // "yardım ed-".
    std::size_t blank = stem.rfind(' ');
    std::string_view last = blank == std::string_view::npos ? stem : stem.substr(blank + 1);
    return last == "git" || last == "et" || last == "tat" || last == "güt"_cp || last == "dit";
}

// Monosyllabic stems whose aorist takes -Ir instead of -Ar (gelir, alır;
// but yapar, gider).
bool TakesHighAorist(std::string_view stem) {
    // Compared with the whole string passed in; Aorist passes only the last word, so a compound
    // stem is judged by its final verb.
    static constexpr std::string_view kStems[] = {"al"_cp,  "bil"_cp, "bul"_cp, "dur"_cp, "gel"_cp,
                                                  "gör"_cp, "kal"_cp, "ol"_cp,  "öl"_cp,  "san"_cp,
                                                  "var"_cp, "ver"_cp, "vur"_cp};
    return std::find(std::begin(kStems), std::end(kStems), stem) != std::end(kStems);
}

// Counts vowel bytes, which gives the syllable count because each syllable has one vowel.
int Syllables(std::string_view word) { return static_cast<int>(std::count_if(word.begin(), word.end(), IsVowel)); }

std::string_view LastWord(std::string_view s) {
    std::size_t blank = s.rfind(' ');
    return blank == std::string_view::npos ? s : s.substr(blank + 1);
}

bool EndsWith(std::string_view s, std::string_view tail) { return s.size() >= tail.size() && s.ends_with(tail); }

// Possessive endings after -DIk, -(y)AcAk and -mA: geldiğ-im, geldiğ-in,
// geldiğ-i, geldiğ-imiz, geldiğ-iniz (the third plural is written whole).
std::string_view PossessiveOf(Person p) {
    switch (p) {
        case Person::First: return "Im";
        case Person::Second: return "In";
        case Person::Third: return "I";
        case Person::FirstPlural: return "ImIz";
        case Person::SecondPlural: return "InIz";
        case Person::ThirdPlural: return "lArI";
    }
    // Reached only for a value outside the listed enumerators, which is then treated like the
    // third singular.
    return "I";
}

// The verb that carries the subordinate suffix: the stem itself, "ol" after
// a nominal ("hasta ol-") or after a -yor form whose stem is not known
// ("yaşıyor ol-"), and the negative "-mA" when the clause is negative.
std::string VerbStem(const Predicate& p, bool withNegation = true) {
    // Examples: Nominal "hasta" gives "hasta ol", Nominal with an empty stem gives "ol",
    // periphrastic "yaşıyor" gives "yaşıyor ol", and a negative "gel" gives "gelme"; withNegation
    // false serves forms whose own suffix settles the polarity.
    std::string stem;
    switch (p.tense) {
        case Tense::Nominal: stem = p.stem.empty() ? "ol" : p.stem + " ol"; break;
        case Tense::Existence: stem = "ol"; break;
        default: stem = p.periphrastic ? p.stem + " ol" : p.stem;
    }
    if (withNegation && p.negative) stem = Attach(stem, "mA");
    return stem;
}

// The -DIk / -(y)AcAk participle with its possessive: geldiğim, geleceği,
// geldikleri.
std::string ParticipleWithPerson(const Predicate& p) {
    // Trace for gel, past, first person: "gel" + "DI" gives "geldi", ğ makes "geldiğ", "Im" makes
    // "geldiğim"; the future path gives "gelece" + ğ + "I", that is "geleceği".
    std::string base = Attach(VerbStem(p), p.tense == Tense::Future ? "YAcA" : "DI");
    // The third plural keeps the k and takes "lArI" instead of ğ plus a possessive: "geldi" + "k"
    // + "lArI" gives "geldikleri".
    if (p.person == Person::ThirdPlural) return Attach(base + 'k', "lArI");
    base += kSoftG;
    return Attach(base, PossessiveOf(p.person));
}

// Person endings of the conditional and the past: -sAm, -sAn, -sA, -sAk,
// -sAnIz.
std::string_view ShortPersonOf(Person p) {
    // Both third persons return an empty ending; Conditional adds the plural "lAr" itself ahead of
    // the conditional suffix.
    switch (p) {
        case Person::First: return "m";
        case Person::Second: return "n";
        case Person::FirstPlural: return "k";
        case Person::SecondPlural: return "nIz";
        default: return "";
    }
}

std::string Conditional(const Predicate& p) {
    std::string base;
    // A plain present switches to the aorist base ("ister", "gelmez"); other tenses and the
    // periphrastic present reuse the finite form read from the clause, so "geliyor" gives
    // "geliyorsa".
    if (p.tense == Tense::Present && !p.periphrastic)
        base = p.negative ? Attach(p.stem, "mAz") : Aorist(p.stem);  // isterseniz, gelmezse
    else
        base = p.finiteBase;
    if (p.person == Person::ThirdPlural) base = Attach(base, "lAr");
    // Trace: "ister" + "YsA" adds no y after r and harmonises to "isterse", then "nIz" gives
    // "isterseniz"; a third plural goes "isterler" first and ends as "isterlerse".
    return Attach(Attach(base, "YsA"), ShortPersonOf(p.person));
}

// The -mA verbal noun with possessive and dative, used before "rağmen": "gel" + "mAmA" gives
// "gelmeme"; every unlisted person, the third singular included, takes "mAsInA", giving
// "gelmesine".
std::string_view ConcessiveOf(Person p) {
    switch (p) {
        case Person::First: return "mAmA";
        case Person::Second: return "mAnA";
        case Person::FirstPlural: return "mAmIzA";
        case Person::SecondPlural: return "mAnIzA";
        case Person::ThirdPlural: return "mAlArInA";
        default: return "mAsInA";
    }
}

// Does the -yor form's stem part `x` ("geli", "bekli", "gidi", "oku") come
// from the verb stem `c`?
bool PresentStemMatches(std::string_view x, std::string_view c) {
    if (c.empty() || x.empty()) return false;
    if (x == c) return true;  // oku-yor
    // A stem-final a or e narrows before -yor, so only the last letter may differ and both strings
    // must have equal length.
    if (x.size() == c.size() && (c.back() == 'a' || c.back() == 'e') && x.substr(0, x.size() - 1) == c.substr(0, c.size() - 1))
        return true;  // bekle -> bekli-yor
    if (x.size() == c.size() + 1 && x.substr(0, c.size()) == c) return true;  // gel -> geli-yor
    if (x.size() == c.size() + 1 && c.back() == 't' && x[c.size() - 1] == 'd' &&
        x.substr(0, c.size() - 1) == c.substr(0, c.size() - 1))
        return true;  // git -> gidi-yor
    return false;
}

// A person ending paired with the person it marks, as listed in the StripPerson tables.
struct Ending {
    std::string_view text;
    Person person;
};

// Strips one of `endings` (longest first as listed) from `w`; returns false
// when none matches and `allowBare` is false.
bool StripPerson(std::string& w, std::initializer_list<Ending> endings, Person& person) {
    // The first match in list order wins, so each table puts longer endings ahead of their shorter
    // tails ("nIz" forms before "n"); at least two chars must remain, and on no match both w and
    // person stay unchanged.
    for (const Ending& e : endings) {
        if (EndsWith(w, e.text) && w.size() > e.text.size() + 1) {
            w.resize(w.size() - e.text.size());
            person = e.person;
            return true;
        }
    }
    return false;
}

bool ReadPresent(std::string_view w, const std::vector<std::string>& stems, Predicate& p) {
    // The last "yor" splits the word into the stem part before it and the person or past-copula
    // tail after it; fewer than two chars before it gives no usable stem.
    std::size_t pos = w.rfind("yor");
    if (pos == std::string_view::npos || pos < 2) return false;
    std::string_view rest = w.substr(pos + 3);
    static const std::pair<std::string_view, Person> kRest[] = {
        {"um", Person::First},         {"sun", Person::Second},       {"uz", Person::FirstPlural},
        {"sunuz", Person::SecondPlural}, {"lar", Person::ThirdPlural}, {"du", Person::Third},
        {"dum", Person::First},        {"dun", Person::Second},       {"duk", Person::FirstPlural},
        {"dunuz", Person::SecondPlural}, {"lard\xFD", Person::ThirdPlural}, {"dular", Person::ThirdPlural}};
    // An empty tail is the bare third singular; an unlisted tail rejects the word before p is
    // touched, so the next reader starts clean. "geliyordum" sets First with pastCopula.
    if (!rest.empty()) {
        bool found = false;
        for (auto [text, person] : kRest) {
            if (rest == text || (text == "lard\xFD" && rest == "lard\xFD")) {
                p.person = person;
                p.pastCopula = text.starts_with('d') || text == "lard\xFD";
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    std::string x(w.substr(0, pos));
    p.tense = Tense::Present;
    // An m plus a high vowel before -yor marks negation: "gelmiyor" leaves x "gelmi" and the stem
    // "gel".
    if (x.size() > 3 && x[x.size() - 2] == 'm' && IsHighVowel(x.back())) {
        p.negative = true;
        p.stem = x.substr(0, x.size() - 2);
    } else {
        for (const std::string& c : stems)
            if (PresentStemMatches(x, c)) {
                p.stem = c;
                break;
            }
        // When no known stem matches, the whole -yor word becomes the stem and is flagged
        // periphrastic, so VerbStem later adds "ol".
        if (p.stem.empty()) {
            p.stem = x + "yor";
            p.periphrastic = true;
        }
    }
    // finiteBase drops the person tail, so "geliyorum" keeps "geliyor" for Conditional.
    p.finiteBase = x + "yor";
    return true;
}

bool ReadFuture(std::string_view w, const std::vector<std::string>& stems, Predicate& p) {
    std::size_t pos = std::string_view::npos;
    // Takes the rightmost of the four markers, counting the softened ğ forms used before vowel
    // endings, as in "geleceğim".
    for (std::string_view mark : {std::string_view("acak"), std::string_view("ecek"), std::string_view("aca\xF0"), std::string_view("ece\xF0")}) {
        std::size_t at = w.rfind(mark);
        if (at != std::string_view::npos && (pos == std::string_view::npos || at > pos)) pos = at;
    }
    if (pos == std::string_view::npos || pos < 2) return false;
    std::string_view rest = w.substr(pos + 4);
    if (!rest.empty()) {
        static const std::pair<std::string_view, Person> kRest[] = {
            {"\xFDm", Person::First},  {"im", Person::First},         {"s\xFDn", Person::Second},
            {"sin", Person::Second},   {"\xFDz", Person::FirstPlural}, {"iz", Person::FirstPlural},
            {"s\xFDn\xFDz", Person::SecondPlural}, {"siniz", Person::SecondPlural}, {"lar", Person::ThirdPlural},
            {"ler", Person::ThirdPlural}, {"t\xFD", Person::Third},      {"ti", Person::Third}};
        bool found = false;
        for (auto [text, person] : kRest)
            if (rest == text) {
                p.person = person;
                found = true;
                break;
            }
        if (!found) return false;
    }
    std::string x(w.substr(0, pos));
    // Drops a buffer y after a vowel, then a negative "mA": "gelmeyecek" goes "gelmey", "gelme",
    // stem "gel" with negative set; "okuyacak" gives "oku".
    if (x.size() >= 2 && x.back() == 'y' && IsVowel(x[x.size() - 2])) x.pop_back();
    if (x.size() > 3 && (EndsWith(x, "ma") || EndsWith(x, "me"))) {
        p.negative = true;
        x.resize(x.size() - 2);
    }
    // A d-final stem may be a softened t stem: "gideceğiz" leaves "gid", and a known "git" of the
    // same length replaces it.
    if (!x.empty() && x.back() == 'd')
        for (const std::string& c : stems)
            if (c.size() == x.size() && c.back() == 't' && c.substr(0, c.size() - 1) == x.substr(0, x.size() - 1)) x = c;
    p.tense = Tense::Future;
    p.stem = x;
    // The word up to the marker, with a final ğ hardened back, so "geleceğim" stores "gelecek".
    std::string base(w.substr(0, pos + 4));
    if (base.back() == kSoftG) base.back() = 'k';
    p.finiteBase = base;
    return true;
}

// geldi, geldim, geldiler, yapmadık, hastaydı.
bool ReadAorist(std::string_view w, const std::vector<std::string>& stems, Predicate& p);

bool ReadPast(std::string_view w, bool copular, const std::vector<std::string>& stems, Predicate& p) {
    std::string base(w);
    Person person = p.person;
    // "geldim" becomes "geldi" with First and "geldiler" becomes "geldi" with ThirdPlural; when
    // nothing strips, the caller's person stays, and the remainder is validated next.
    StripPerson(base,
                {{"n\xFDz", Person::SecondPlural}, {"niz", Person::SecondPlural}, {"nuz", Person::SecondPlural},
                 {"n\xFCz", Person::SecondPlural}, {"lar", Person::ThirdPlural}, {"ler", Person::ThirdPlural},
                 {"m", Person::First}, {"n", Person::Second}, {"k", Person::FirstPlural}},
                person);
    if (base.size() < 3) return false;
    // The remainder must end in D plus a high vowel; otherwise the word is rejected with p still
    // untouched.
    char d = base[base.size() - 2];
    if ((d != 'd' && d != 't') || !IsHighVowel(base.back())) return false;
    std::string x = base.substr(0, base.size() - 2);
    p.person = person;
    p.finiteBase = base;
    if (x.size() >= 2 && x.back() == 'y' && IsVowel(x[x.size() - 2])) {
        x.pop_back();  // hasta-y-dı
        copular = true;
    }
    // The copular reading: "hastaydı" gives Nominal, stem "hasta", with the past copula.
    if (copular) {
        p.tense = Tense::Nominal;
        p.pastCopula = true;
        p.stem = x;
        return true;
    }
    // An aorist with the past copula: kaçırmazdım, yapardı, gelebilirdi.
    if (x.size() > 4 && (EndsWith(x, "maz") || EndsWith(x, "mez"))) {
        p.tense = Tense::Aorist;
        p.negative = true;
        p.pastCopula = true;
        // "kaçırmazdım" reaches here as "kaçırmaz" and gives the stem "kaçır", a negative aorist
        // with the past copula.
        p.stem = x.substr(0, x.size() - 3);
        return true;
    }
    // ReadAorist works on a copy, so a failed attempt leaves p for the plain past below; on
    // success this word's person and full base win, so "yapardı" gives the aorist stem "yap" and
    // finiteBase "yapardı".
    if (x.size() > 3 && x.back() == 'r') {
        Predicate aorist = p;
        if (ReadAorist(x, stems, aorist)) {
            aorist.person = p.person;
            aorist.pastCopula = true;
            aorist.finiteBase = base;
            p = aorist;
            return true;
        }
    }
    p.tense = Tense::Past;
    // "gelmedi" leaves x "gelme", giving the stem "gel" with negative set.
    if (x.size() > 3 && (EndsWith(x, "ma") || EndsWith(x, "me"))) {
        p.negative = true;
        x.resize(x.size() - 2);
    }
    p.stem = x;
    return true;
}

// gelir, yapar, gelmez, yüzebilir, gelebiliriz.
bool ReadAorist(std::string_view w, const std::vector<std::string>& stems, Predicate& p) {
    std::string base(w);
    Person person = p.person;
    // The first singular negative aorist lacks the z: "gelmem" gives the stem "gel" and finiteBase
    // "gelmez".
    if (EndsWith(base, "mam") || EndsWith(base, "mem")) {
        p.negative = true;
        p.stem = base.substr(0, base.size() - 3);
        p.person = Person::First;
        p.tense = Tense::Aorist;
        p.finiteBase = Attach(p.stem, "mAz");
        return true;
    }
    StripPerson(base,
                {{"s\xFDn\xFDz", Person::SecondPlural}, {"siniz", Person::SecondPlural}, {"sunuz", Person::SecondPlural},
                 {"s\xFCn\xFCz", Person::SecondPlural}, {"lar", Person::ThirdPlural}, {"ler", Person::ThirdPlural},
                 {"s\xFDn", Person::Second}, {"sin", Person::Second}, {"sun", Person::Second}, {"s\xFCn", Person::Second},
                 {"\xFDm", Person::First}, {"im", Person::First}, {"um", Person::First}, {"\xFCm", Person::First},
                 {"\xFDz", Person::FirstPlural}, {"iz", Person::FirstPlural}, {"uz", Person::FirstPlural},
                 {"\xFCz", Person::FirstPlural}},
                person);
    if (base.size() < 3) return false;
    std::string stem;
    bool negative = false;
    // After the person is stripped, "maz" or "mez" marks the negative aorist; otherwise an r after
    // a vowel marks the positive one.
    if (EndsWith(base, "maz") || EndsWith(base, "mez")) {
        negative = true;
        stem = base.substr(0, base.size() - 3);
    } else if (base.back() == 'r') {
        std::string x = base.substr(0, base.size() - 1);
        if (IsVowel(x.back())) {
            std::string shorter = x.substr(0, x.size() - 1);
            // Dropping the aorist vowel is tried first, so "gelir" gives "gel" when listed, and
            // any -bil stem is accepted; else a listed vowel-final stem takes bare r, so "okur"
            // gives "oku". Anything else rejects the word.
            if (EndsWith(shorter, "bil") ||
                std::find(stems.begin(), stems.end(), shorter) != stems.end())
                stem = shorter;  // yap-ar, gel-ir, yüzebil-ir
            else if (std::find(stems.begin(), stems.end(), x) != stems.end())
                stem = x;  // oku-r
        }
    }
    if (stem.empty()) return false;
    p.negative = negative;
    p.person = person;
    p.stem = stem;
    p.tense = Tense::Aorist;
    p.finiteBase = base;
    return true;
}

void ReadNominal(std::string_view w, Predicate& p) {
    std::string x(w);
    // Removes one -DIr copula in any of its harmony and voicing shapes, so "hastadır" becomes
    // "hasta", keeping at least two chars.
    for (std::string_view copula : {std::string_view("d\xFDr"), "dir"_cp, "dur"_cp, std::string_view("d\xFCr"), std::string_view("t\xFDr"), "tir"_cp, "tur"_cp, std::string_view("t\xFCr")})
        if (EndsWith(x, copula) && x.size() > copula.size() + 1) {
            x.resize(x.size() - copula.size());
            break;
        }
    // The person ending of a nominal predicate: çocuğ-um, hasta-y-ım.
    auto strip = [&](std::initializer_list<std::string_view> tails) {
        // Traces: "çocuğum" strips to "çocuğ" and hardens to "çocuk"; "hastayım" strips to
        // "hastay" and drops the buffer y, giving "hasta".
        for (std::string_view t : tails)
            if (EndsWith(x, t) && x.size() > t.size() + 1) {
                x.resize(x.size() - t.size());
                if (x.size() >= 2 && x.back() == 'y' && IsVowel(x[x.size() - 2])) x.pop_back();
                if (!x.empty() && x.back() == kSoftG) x.back() = 'k';
                return;
            }
    };
    // Only persons that have their own ending are stripped; both third persons keep the word
    // whole.
    switch (p.person) {
        case Person::First: strip({"\xFDm", "im", "um", "\xFCm"}); break;
        case Person::Second: strip({"s\xFDn", "sin", "sun", "s\xFCn"}); break;
        case Person::FirstPlural: strip({"\xFDz", "iz", "uz", "\xFCz"}); break;
        case Person::SecondPlural: strip({"s\xFDn\xFDz", "siniz", "sunuz", "s\xFCn\xFCz"}); break;
        default: break;
    }
    p.tense = Tense::Nominal;
    p.stem = x;
    // finiteBase is the bare nominal because Conditional adds "YsA" to it: "hasta" gives
    // "hastaysa".
    p.finiteBase = x;
}

}  // namespace

std::string Attach(std::string_view stem, std::string_view suffix) {
    std::string out(stem);
    // first stays true over a skipped Y or N, so "git" + "YAcAk" skips the Y and still softens,
    // giving "gidecek", while "oku" + "YAcAk" gives "okuyacak".
    bool first = true;
    for (char c : suffix) {
        const bool vowelEnd = !out.empty() && IsVowel(out.back());
        switch (c) {
            case 'Y':
                if (first && vowelEnd) out += 'y';
                break;
            case 'N':
                if (first && vowelEnd) out += 'n';
                break;
            case 'A':
            case 'I':
                if (first && !vowelEnd && SoftensBeforeVowel(out)) out.back() = 'd';
                // Harmony reads the letters already appended, so "gel" + "DIktAn" settles each
                // vowel in turn and gives "geldikten".
                out += c == 'A' ? TwoWay(out) : FourWay(out);
                break;
            // "git" + "DI" gives "gitti", since t is voiceless.
            case 'D': out += !out.empty() && IsVoiceless(out.back()) ? 't' : 'd'; break;
            case 'C': out += !out.empty() && IsVoiceless(out.back()) ? kCCed : 'c'; break;
            default:
                if (first && IsVowel(c) && !vowelEnd && SoftensBeforeVowel(out)) out.back() = 'd';
                out += c;
        }
        if (c != 'Y' && c != 'N') first = false;
    }
    return out;
}

std::string Aorist(std::string_view stem) {
    if (stem.empty()) return {};
    // Vowel-final stems take a bare r ("oku" gives "okur"); one-syllable stems take "Ar" unless
    // listed ("yap" gives "yapar", "gel" gives "gelir"); longer stems take "Ir".
    if (IsVowel(stem.back())) return std::string(stem) + 'r';
    std::string_view last = LastWord(stem);
    // Stems ending in the abilitive "-(y)Abil" are polysyllabic: gelebilir.
    if (Syllables(last) == 1 && !TakesHighAorist(last)) return Attach(stem, "Ar");
    return Attach(stem, "Ir");
}

}  // namespace zelmor::en_tr::subordinate

namespace zelmor::en_tr::subordinate {

Predicate ReadPredicate(std::string_view clause, const std::vector<std::string>& stems, bool copular,
                        Person person) {
    Predicate p;
    // The caller's person holds unless a reader finds a person ending in the word.
    p.person = person;
    while (!clause.empty() && clause.back() == ' ') clause.remove_suffix(1);
    std::size_t blank = clause.rfind(' ');
    std::string_view word = blank == std::string_view::npos ? clause : clause.substr(blank + 1);
    // Everything ahead of the last word; Subordinate puts it back in front of the result.
    p.before = blank == std::string_view::npos ? std::string() : std::string(clause.substr(0, blank));
    std::string w(word);
    // The last word of each English verb's meaning is the stem that inflects
    // ("yardım et" -> "et").
    std::vector<std::string> lastStems;
    for (const std::string& s : stems) lastStems.emplace_back(LastWord(s));

    static constexpr std::pair<std::string_view, bool> kExistence[] = {
        {"var", false}, {"yok", true}, {"vard\xFD", false}, {"yoktu", true}, {"varm\xFD\xFE", false}, {"yokmu\xFE", true}};
    // Existence words must match whole; the stem is their first three letters, and any longer form
    // carries the past copula.
    for (auto [form, negative] : kExistence)
        if (w == form) {
            p.tense = Tense::Existence;
            p.stem = w.substr(0, 3);
            p.negative = negative;
            p.pastCopula = w.size() > 3;
            p.finiteBase = w;
            return p;
        }
    // A negative nominal: "Tom değil", "hasta değildi", "öğretmen değilim".
    if (w.starts_with("de\xF0il") && !p.before.empty()) {
        // After the five-byte negative word, a d or t marks the past copula and a final m the
        // first person; the word before it becomes the stem.
        std::string rest = w.substr(5);
        if (rest.starts_with("d") || rest.starts_with("t")) p.pastCopula = true;
        if (rest.ends_with("m")) p.person = Person::First;
        std::size_t cut = p.before.rfind(' ');
        p.stem = cut == std::string::npos ? p.before : p.before.substr(cut + 1);
        p.before = cut == std::string::npos ? std::string() : p.before.substr(0, cut);
        p.negative = true;
        p.tense = Tense::Nominal;
        p.finiteBase = p.stem + " de\xF0il";
        return p;
    }
    if (copular) {
        // Copular clauses try only the past-copula reading, then fall back to the nominal one.
        if (!ReadPast(w, true, lastStems, p)) ReadNominal(w, p);
        return p;
    }
    // Each reader leaves p unchanged when it fails, so the first match wins; "geliyordu" is taken
    // by ReadPresent before ReadPast can see its "du".
    if (ReadPresent(w, lastStems, p) || ReadFuture(w, lastStems, p) || ReadPast(w, false, lastStems, p) ||
        ReadAorist(w, lastStems, p))
        return p;
    ReadNominal(w, p);
    return p;
}

std::string Subordinate(const Predicate& p, Form form) {
    std::string word;
    switch (form) {
        case Form::Because: word = ParticipleWithPerson(p) + " i\xE7in"; break;
        // "NDA" adds n only after a vowel: "geldiğim" gives "geldiğimde", "geldiği" gives
        // "geldiğinde"; Object works alike with "NI".
        case Form::When: word = Attach(ParticipleWithPerson(p), "NDA"); break;
        case Form::Object: word = Attach(ParticipleWithPerson(p), "NI"); break;
        case Form::Participle: word = ParticipleWithPerson(p); break;
        case Form::If: word = Conditional(p); break;
        case Form::While:
            // Traces: Nominal "hasta" gives "hastayken", existence "var" gives "varken",
            // periphrastic stems already end in -yor, and verbs give "gelirken" or "gelmezken".
            if (p.tense == Tense::Nominal)
                word = Attach(p.stem, "Yken");
            else if (p.tense == Tense::Existence)
                word = p.stem + "ken";
            else if (p.periphrastic)
                word = p.stem + "ken";
            else
                word = (p.negative ? Attach(p.stem, "mAz") : Aorist(p.stem)) + "ken";
            break;
        case Form::After: word = Attach(VerbStem(p), "DIktAn") + " sonra"; break;
        // Negation is left out because "mAdAn" is itself negative: "gelmeden önce".
        case Form::Before: word = Attach(VerbStem(p, false), "mAdAn") + " \xF6nce"; break;
        case Form::Until: word = Attach(VerbStem(p), "YAnA") + " kadar"; break;
        case Form::Although: word = Attach(VerbStem(p), ConcessiveOf(p.person)) + " ra\xF0men"; break;
        case Form::AsSoonAs: {
            std::string stem = VerbStem(p, false);
            // "gelir gelmez"; taking the last word of the negative keeps a compound from
            // repeating, giving "yardım eder etmez".
            word = Aorist(stem) + " " + std::string(LastWord(Attach(stem, "mAz")));
            break;
        }
        case Form::Whether: {
            std::string stem = VerbStem(p, false);
            Predicate negative = p;
            negative.negative = true;
            // "gel" + "YIp" gives "gelip", and the negative third singular participle with "NI"
            // gives "gelmediğini".
            word = Attach(stem, "YIp") + " " + std::string(LastWord(Attach(ParticipleWithPerson(negative), "NI")));
            break;
        }
        case Form::Purpose: word = Attach(VerbStem(p), "mAk") + " i\xE7in"; break;
        case Form::Subject:
            // "gelen" for most tenses and "gelecek" for the future.
            word = Attach(VerbStem(p), p.tense == Tense::Future ? "YAcAk" : "YAn");
            break;
    }
    return p.before.empty() ? word : p.before + " " + word;
}

}  // namespace zelmor::en_tr::subordinate
