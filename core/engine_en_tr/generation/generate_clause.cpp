/*
 * Turns an English clause, already split into numbered slots, into Turkish text. GenerateClause
 * first resets the clause fields of the shared GenerationState. It then tries a whole-clause idiom
 * built from the slot keys, then the user's stored translation of the plain sentence, and only
 * when both miss does it prepare word codes and a template. The template is the current record's
 * Meaning, and the Interpreter walks it: "*" plus a hex digit inserts a slot's meaning, and "@"
 * plus a letter and parameters runs a command. Commands append to ClauseText, set positions in
 * InflectionCode, WordCodes and ComplementCode, attach suffixes to the text already written, and
 * may rewrite the template ahead of the cursor, so their order in the template matters.
 */
#include "core/engine_en_tr/generation/generate_clause.h"

#include <algorithm>
#include <cctype>

#include "core/engine_en_tr/generation/inflection.h"
#include "core/text/cp1254.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::en_tr {

using namespace zelmor::text::literals;

namespace {

constexpr char kCommandMark = '@';
// Shape replaces every digit with this byte, so one shape string matches any choice of slots.
constexpr char kShapeDigit = '\xE9';  // "é" stands for any slot digit in a shape

bool Has(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }

std::string TrimmedRight(std::string_view s) { return std::string(text::TrimRight(s)); }

// Returns '\0' past the end, so short fields read as empty instead of throwing.
char CharAt(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The last blank-separated word of `text`, trailing blanks ignored.
std::string_view LastWord(std::string_view text) {
    // Trailing blanks are removed first, so a clause ending in "kitap " still yields "kitap".
    text = text::TrimRight(text);
    const auto blank = text.find_last_of(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

/// A proper name: marked "*" for a capital or written with one.
bool IsName(std::string_view word) {
    // The test looks at the first byte only: a '*' marker, an ASCII capital, or one of the Turkish
    // capitals in code page 1254.
    if (word.empty()) return false;
    const char c = word[0];
    static constexpr std::string_view kTurkishCapitals = "ÇĞİÖŞÜ"_cp;
    return c == '*' || (c >= 'A' && c <= 'Z') || kTurkishCapitals.find(c) != std::string_view::npos;
}

// Runs one template against the shared state. The pattern is held by reference because VerbalNoun
// rewrites its Field8 tags, and dummy_ and dummy_code_ are handed to DigitSlot together with each
// slot character.
class Interpreter {
public:
    Interpreter(GenerationState& st, GenerationServices& sv, GenerationRecord& pattern)
        : st_(st), sv_(sv), pattern_(pattern) {}

    void Run();

private:
    // Maps a slot character from the template to its record in OrderedTable by way of DigitSlot.
    GenerationRecord& Slot(char c) { return DigitSlot(st_.OrderedTable, c, dummy_); }
    WordCodeBuffer& Codes(char c) { return DigitSlot(st_.WordCodes, c, dummy_code_); }
    // A plain substring test on the pattern's Field8. Once VerbalNoun has turned "<MQ>" into
    // "<Mq>", later checks for "<MQ>" fail.
    bool Tag(std::string_view tag) const { return Has(pattern_.Field8, tag); }

    // Text past kClauseTextCapacity is silently dropped, so a long clause loses its end.
    void Append(std::string_view s) {
        st_.ClauseText += s;
        if (st_.ClauseText.size() > kClauseTextCapacity) st_.ClauseText.resize(kClauseTextCapacity);
    }
    // SuffixText must be set before this call, and the suffix is joined onto the end of
    // ClauseText.
    void Attach() { AttachSuffix(st_.ClauseText, st_.SuffixText); }
    /// Attach for a suffix that joins a verb stem (eder, not eter).
    void AttachVerb() { AttachVerbSuffix(st_.ClauseText, st_.SuffixText); }
    // Every trace line is prefixed with the service's running counter.
    void Trace(const std::string& line) {
        if (sv_.Tracing()) sv_.Trace(TraceSection::Log4, std::to_string(sv_.TraceCounter()) + line);
    }
    /// The class character of slot a, also written into position 4 of its
    /// word code and of the inflection code.
    char ClassOf(char a) {
        const char cls = CharAt(Slot(a).Field6, 0);
        Codes(a).Set(4, cls);
        st_.InflectionCode.Set(4, cls);
        return cls;
    }
    /// A code carrying only a class, for the selectors that take a code.
    static std::string ClassCode(char cls) { return std::string("000") + cls; }
    /// The text between the first "<" after "z*" in field 8 and the next ">".
    static std::string ZStarText(const GenerationRecord& r) {
        // The "z*" search starts at index 1. When no closing ">" follows, the rest of Field8 is
        // returned.
        if (r.Field8.find("z*", 1) == std::string::npos) return {};
        const auto lt = r.Field8.find('<');
        if (lt == std::string::npos) return {};
        const auto gt = r.Field8.find('>', lt + 1);
        return r.Field8.substr(lt + 1, gt == std::string::npos ? std::string::npos : gt - lt - 1);
    }
    /// The noun ending of `text` for `letter` as it joins the last word of
    /// `text`: sets SentenceState to the letter used and returns the ending.
    /// An initial d is t after a voiceless consonant (kitapta, kitaptan), and
    /// a name takes an apostrophe before its ending (Tom'un, Mary'ye); `name`
    /// marks the word as a name whatever its spelling. Endings the rule
    /// writes apart (" ile ", digits) are left as they are.
    std::string Ending(char letter, std::string_view text, bool name = false) {
        // The rule's answer starts with the state letter, stored in SentenceState, and the ending
        // follows it. A blank is prefixed before trimming so that a one-character answer yields an
        // empty ending.
        const std::string r = sv_.NounEnding(letter, text);
        if (r.empty()) return {};
        st_.SentenceState = r[0];
        std::string ending(text::TrimLeft(" " + r.substr(1)));
        const std::string_view word = LastWord(text);
        // An ending the rule marks with a leading blank is returned as is, with no voicing change
        // and no apostrophe.
        if (ending.empty() || (r.size() > 1 && r[1] == ' ')) return ending;
        // A short word without a vowel has no ending: the rule hands the
        // word itself back.
        static constexpr std::string_view kVowels = "aeıioöuüAEIİOÖUÜ"_cp;
        if (ending == text::TurkishLowerCase(word) && word.find_first_of(kVowels) == std::string_view::npos)
            return {};
        // NounEndingAfter fits the ending to the last word of the text, not to the whole text.
        ending = NounEndingAfter(word, ending);
        // For example "Tom" with "un" becomes "'un", giving Tom'un. A word that already ends in an
        // apostrophe does not get a second one.
        if ((name || IsName(word)) && word.back() != '\'') ending = "'" + ending;
        return ending;
    }
    const GenerationRecord* LookUp(const std::string& key) { return sv_.LookUpEnglish(key); }
    /// A hit decoded into CurrentRecord as well.
    const GenerationRecord* LookUpDecode(const std::string& key) {
        // The record is copied into CurrentRecord so that later steps can read its Meaning.
        const GenerationRecord* r = sv_.LookUpEnglish(key);
        if (r) st_.CurrentRecord = *r;
        return r;
    }
    // Order matters: the meaning is appended first, ClassOf writes the class the selector reads,
    // and AttachVerb then joins whatever SuffixText holds once the selector has run.
    void AppendMeaningWithSelector(char a, void (*selector)(InflectionState&)) {
        Append(Slot(a).Meaning);
        ClassOf(a);
        selector(st_);
        AttachVerb();
        Append(" ");
    }

    void Insert(int n);
    void Command(char letter, std::string_view p, std::size_t& next);

    void PhraseLookUp(std::string_view p);
    void Object(std::string_view p);
    void NounPhrase(std::string_view p);
    bool NounPhraseMode(std::string_view p);
    void Existential(std::string_view p);
    void SubjectClause(std::string_view p);
    void Comitative(std::string_view p);
    void VerbalNoun(std::string_view p);

    GenerationState& st_;
    GenerationServices& sv_;
    GenerationRecord& pattern_;
    GenerationRecord dummy_;
    WordCodeBuffer dummy_code_;
};

// For example 'B' with "3O5" gives "B" + é + "O" + é. Non-digit parameters are kept unchanged.
std::string Shape(char letter, std::string_view params) {
    std::string s(1, letter);
    for (char c : params) s += IsDigit(c) ? kShapeDigit : c;
    return s;
}

// ClauseTemplate is re-read by index on every step, so template rewrites made by commands ahead of
// i take effect in the same run.
void Interpreter::Run() {
    std::size_t i = 0;
    int n = 0;
    while (i < st_.ClauseTemplate.size()) {
        const char c = st_.ClauseTemplate[i];
        if (c == '*') {
            const char d = CharAt(st_.ClauseTemplate, i + 1);
            // Digits 1-9 and A-F give slots 1-15. Any other character after "*" leaves n at its
            // previous value, which starts at 0.
            if (d >= '1' && d <= '9') n = d - '0';
            else if (d >= 'A' && d <= 'F') n = d - 'A' + 10;
            Insert(n);
            // Only the "*" is skipped. The digit after it is neither "*" nor "@", so the next pass
            // steps over it.
            ++i;
            continue;
        }
        if (c != kCommandMark) {
            ++i;
            continue;
        }
        while (i < st_.ClauseTemplate.size() && st_.ClauseTemplate[i] == kCommandMark) ++i;
        // A template ending in "@" marks has no command to run.
        if (i >= st_.ClauseTemplate.size()) break;
        const char letter = st_.ClauseTemplate[i++];
        std::size_t end = i;
        // Parameters run up to the next "*" or "@".
        while (end < st_.ClauseTemplate.size() && st_.ClauseTemplate[end] != '*' &&
               st_.ClauseTemplate[end] != kCommandMark)
            ++end;
        const std::string params = st_.ClauseTemplate.substr(i, end - i);
        std::size_t next = end;
        // Command may move next forward, as '[' and 'i' do, so the cursor continues from wherever
        // Command leaves it.
        Command(letter, params, next);
        i = next;
    }
}

void Interpreter::Insert(int n) {
    const GenerationRecord& r = st_.OrderedTable[static_cast<std::size_t>(n)];
    // "N1" is searched from index 1 of the code; when found, the slot gets a leading blank.
    if (r.Code.find("N1", 1) != std::string::npos) Append(" ");
    Append(r.Meaning);
    Append(" ");
    const std::string z = ZStarText(r);
    // The z* text comes after the meaning and is set off by blanks on both sides.
    if (r.Field8.find("z*", 1) != std::string::npos) Append(" " + z + " ");
}

void Interpreter::Command(char letter, std::string_view p, std::size_t& next) {
    // For most commands the first parameter is the slot digit.
    const char a = CharAt(p, 0);
    switch (letter) {
        case '!': {
            // The whole clause written so far is looked up with underscores for blanks, and a hit
            // replaces it entirely. For example "ben geldim" is looked up as "Yben_geldim".
            std::string key = "Y" + text::ReplaceAll(st_.ClauseText, " ", "_");
            if (const GenerationRecord* r = LookUp(key)) st_.ClauseText = r->Meaning;
            Append(" ");
            break;
        }
        case '"': {
            switch (a) {
                case 'A': {
                    const char b = CharAt(p, 1);
                    // "için" is written when there is no second parameter or when that slot's key
                    // is "in-order-to"; otherwise only a blank is written.
                    if (b == '\0' || Slot(b).Key == "in-order-to") Append("için "_cp);
                    else Append(" ");
                    break;
                }
                case 'B': Append("diye "); break;
                case 'C': Append("ise "); break;
                case 'D': Append("si "); break;
                case 'G': Append("gibi "); break;
                case 'H': Append("hiçbir "_cp); break;
                case 'K': Append("ki "); break;
                case 'N': Append("yoksa "); break;
                case 'O': Append("olarak "); break;
                case 'Z': Append("zaman "); break;
                default: Append(" "); break;
            }
            break;
        }
        case ',': Append(", "); break;
        case '?': PhraseLookUp(p); break;
        case 'A': {
            const std::string& f6 = Slot(a).Field6;
            // Only persons A, B, D and E are kept. Every other letter, and an empty Field6, falls
            // back to C.
            char person = f6.empty() ? 'C' : CharAt(f6, 1);
            if (person != 'A' && person != 'B' && person != 'D' && person != 'E') person = 'C';
            st_.InflectionCode.Set(1, person);
            break;
        }
        case 'B': Object(p); break;
        case 'C': {
            // When slot p[1] has a person A-E, the first "@FM" later in the template becomes
            // "@@P". Run collapses the doubled mark and so runs the P command there, and the
            // character six places past the mark becomes 'D' when the template is that long.
            const char person = CharAt(Slot(CharAt(p, 1)).Field6, 1);
            if (person >= 'A' && person <= 'E') {
                const auto at = st_.ClauseTemplate.find("@FM");
                if (at != std::string::npos) {
                    st_.ClauseTemplate[at + 1] = kCommandMark;
                    st_.ClauseTemplate[at + 2] = 'P';
                    if (at + 6 < st_.ClauseTemplate.size()) st_.ClauseTemplate[at + 6] = 'D';
                }
            }
            break;
        }
        case 'D': st_.InflectionCode.Set(3, CharAt(Slot(a).Field6, 0)); break;
        case 'F': NounPhrase(p); break;
        case 'G': Existential(p); break;
        case 'H':
        case 'K': {
            // The slot code's fifth character selects the case ending and the postposition. For
            // example, kind 'G' attaches the 'w' ending to the last word and then writes "sonra".
            const char kind = CharAt(Slot(a).Code, 4);
            if (letter == 'H' && kind == 'F') {
                Append("eğer "_cp);
                break;
            }
            if (letter == 'K' && kind == 'S') {
                Append("olarak ");
                break;
            }
            char case_letter = '\0';
            std::string_view word;
            if (kind == 'G') case_letter = 'w', word = "sonra ";
            else if (kind == 'J') case_letter = 'w', word = "önce "_cp;
            else if (kind == 'L') case_letter = 'e', word = "kadar ";
            else if (kind == 'K' && letter == 'K') case_letter = 'w', word = "beri ";
            // Kinds with no postposition leave the clause unchanged, without even a blank.
            if (!case_letter) break;
            const std::string trimmed = TrimmedRight(st_.ClauseText);
            const auto blank = trimmed.rfind(' ');
            // Only the last word of the clause is passed to Ending, so the ending follows that
            // word's sounds.
            const std::string last = blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
            st_.SuffixText = Ending(case_letter, last);
            Attach();
            Append(" ");
            Append(word);
            break;
        }
        case 'J': {
            GenerationRecord& s = Slot(a);
            st_.CurrentWord = a - '0';
            const std::string meaning = TrimmedRight(s.Meaning);
            Append(meaning);
            const std::string lower = text::TurkishLowerCase(meaning);
            // A name's genitive follows an apostrophe (Tom'un).
            const bool name = s.Code.size() > 3 && s.Code.compare(2, 2, "F*") == 0;
            const std::string ending =
                (lower == "ben" || lower == "biz") ? std::string("im") : Ending('a', lower, name || IsName(meaning));
            Append(ending + " ");
            if (s.Field8.find("z*", 1) != std::string::npos) Append(ZStarText(s) + " ");
            // The genitive is kept so that later commands can read it back.
            st_.PossessiveText = ending;
            break;
        }
        case 'L':
            // The 'l' ending is added only when ModuleKinds contains "W*" at or after index 3.
            if (st_.ModuleKinds.size() > 3 && st_.ModuleKinds.find("W*", 3) != std::string::npos) {
                st_.SuffixText = Ending('l', st_.ClauseText);
                Attach();
            }
            break;
        case 'M': {
            GenerationRecord& s = Slot(a);
            // Only the case letters e, f, g, l, s and t add an ending; any other letter appends
            // just a blank.
            char case_letter = CharAt(s.Field6, 3);
            if (case_letter && Has("efglst", std::string_view(&case_letter, 1))) {
                TrimClauseRight(st_.ClauseText);
                const char last = st_.ClauseText.empty() ? '\0' : st_.ClauseText.back();
                // When the clause ends in an uppercase I, U, Ü or İ byte, letter 'l' is switched
                // to 'j'.
                if (case_letter == 'l' && (last == 'I' || last == 'U' || last == "Ü"_cp[0] || last == "İ"_cp[0]))
                    case_letter = 'j';
                // A slot code with 'k' at position 5 has the clause's last byte replaced by "Ğ"
                // before an e or l ending.
                if (CharAt(s.Code, 5) == 'k' && (case_letter == 'e' || case_letter == 'l') && !st_.ClauseText.empty())
                    st_.ClauseText.back() = "Ğ"_cp[0];
                st_.SuffixText = Ending(case_letter, st_.ClauseText);
                Attach();
            }
            Append(" ");
            break;
        }
        case 'I': {
            // An indefinite noun object. With a verb that takes the
            // accusative a bare plural is generic and takes the ending
            // (Köpekleri seviyorum) while a singular stays bare (Bir kitap
            // okudum); the locative and ablative are never left out
            // (İğnelerden nefret ediyorum). A dative verb's object stays
            // bare: its dative is the receiver (ask, tell, teach); so does
            // the object of an "ile" verb, mostly an amount (Çok konuşuyorum).
            const GenerationRecord& s = Slot(a);
            const char case_letter = CharAt(s.Field6, 3);
            if (case_letter != 'l' && case_letter != 'f' && case_letter != 'g') break;
            TrimClauseRight(st_.ClauseText);
            const std::string_view text = st_.ClauseText;
            // A singular object in case 'l' stays bare; only text ending in lar/ler takes it. The
            // f and g cases always take their ending.
            if (case_letter != 'l' || text.ends_with("lar") || text.ends_with("ler")) {
                st_.SuffixText = Ending(case_letter, st_.ClauseText);
                Attach();
            }
            Append(" ");
            break;
        }
        case 'N': {
            // Position 5 is set to 'B' before the slot code becomes the inflection code. The
            // inflected verb text is then joined in front of SuffixText behind a blank.
            Codes(a).Set(5, 'B');
            st_.InflectionCode.Assign(Codes(a).Text());
            InflectVerb(st_, sv_, a - '0');
            st_.SuffixText = " " + st_.PredicateVerbText + st_.SuffixText;
            Attach();
            break;
        }
        case 'O': {
            const std::string& f6 = Slot(a).Field6;
            // ComplementCode is reset to stars, and positions 2, 3 and 6 are filled from Field6
            // characters 2, 3 and 5.
            st_.ComplementCode.Assign("*****");
            st_.ComplementCode.Set(2, CharAt(f6, 2));
            st_.ComplementCode.Set(3, CharAt(f6, 3));
            st_.ComplementCode.Set(6, CharAt(f6, 5));
            break;
        }
        case 'P': BuildPredicate(st_, sv_, pattern_, p); break;
        case 'Q': Comitative(p); break;
        case 'S': SubjectClause(p); break;
        // U does nothing here.
        case 'U': break;
        case 'W': {
            const std::string& key = Slot(a).Key;
            // Only the keys listed write a head noun; any other key appends nothing.
            if (key == "where") Append(" yer ");
            else if (key == "when" || key == "what_time") Append(" zaman ");
            else if (key == "what") Append(" şey "_cp);
            else if (key == "who") Append(" olan ");
            break;
        }
        case 'Y': {
            // The third parameter names the slot whose person goes to position 2, and ClassOf puts
            // slot a's class at position 3.
            const char b = CharAt(p, 2);
            st_.ComplementCode.Assign("*");
            st_.ComplementCode.Set(2, CharAt(Slot(b).Field6, 1));
            st_.ComplementCode.Set(3, ClassOf(a));
            Append(Slot(a).Meaning);
            NegativeNounPossessiveSuffix(st_);
            AttachVerb();
            Append(" ");
            break;
        }
        case 'Z': Append(Slot(a).Field4 + " "); break;
        case '[': {
            // The lookup key joins the keys of every slot before ">" with underscores, for example
            // "Y_go_home". It covers all of p when there is no ">".
            const auto gt = p.find('>');
            std::string key = "Y";
            for (char c : p.substr(0, gt)) key += "_" + Slot(c).Key;
            if (LookUpDecode(key)) {
                Append(st_.CurrentRecord.Meaning + " ");
                if (gt != std::string_view::npos && gt + 1 < p.size()) {
                    // The letter after ">" counts the template characters to skip: 'a' skips 1 and
                    // 'c' skips 3. The jump is capped at the template's end, and it applies only
                    // on a hit.
                    const int skip = p[gt + 1] - 'a' + 1;
                    if (skip > 0) next = std::min(st_.ClauseTemplate.size(), next + static_cast<std::size_t>(skip));
                }
            }
            break;
        }
        case 'd': VerbalNoun(p); break;
        case 'e': {
            Append(Slot(a).Meaning);
            st_.SuffixText = DativeNounSuffix(ClassCode(ClassOf(a)));
            AttachVerb();
            Append(" ");
            break;
        }
        case 'f': {
            // Field4 is written only when Field5 starts with F or V.
            const char f = CharAt(Slot(a).Field5, 0);
            if (f == 'F' || f == 'V') Append(Slot(a).Field4 + " ");
            break;
        }
        case 'h': {
            const std::string& key = Slot(a).Key;
            // Three key forms of "no" are matched; each writes "hiç".
            if (key == "no*" || key == "no(F)" || key == "no(2)") Append("hiç "_cp);
            break;
        }
        case 'i': {
            // For a slot whose key starts with 'G', slot p[1]'s class becomes 'B'. Everything
            // after this command is then replaced by ExistentialText1, and next is moved to the
            // end, so Run interprets nothing further.
            if (CharAt(Slot(a).Key, 0) == 'G') {
                GenerationRecord& b = Slot(CharAt(p, 1));
                if (b.Field6.empty()) b.Field6 = "B";
                else b.Field6[0] = 'B';
                st_.ClauseTemplate = st_.ClauseTemplate.substr(0, next) + st_.ExistentialText1;
                next = st_.ClauseTemplate.size();
            }
            break;
        }
        case 'j': {
            Append(Slot(a).Meaning);
            // A second parameter 'n' picks the 'B' accusative variant; anything else picks 'A'.
            st_.SuffixText = AccusativeNounSuffix(CharAt(p, 1) == 'n' ? 'B' : 'A', ClassCode(ClassOf(a)));
            AttachVerb();
            Append(" ");
            break;
        }
        case 'k': AppendMeaningWithSelector(a, NegationSuffix); break;
        case 'm': {
            GenerationRecord& s = Slot(a);
            // When Field4 is "x" followed by the slot's own digit, the meaning is written with no
            // infinitive suffix.
            if (s.Field4 == std::string("x") + a) {
                Append(s.Meaning);
            } else {
                Append(s.Meaning);
                ClassOf(a);
                InfinitiveSuffix(st_);
                AttachVerb();
            }
            Append(" ");
            break;
        }
        case 'n': AppendMeaningWithSelector(a, NegativeInfinitiveSuffix); break;
        case 'p': {
            Append(Slot(a).Meaning);
            ClassOf(a);
            // An 'n' parameter sets 'b' at position 5 before ParticipleEnSuffix runs.
            if (CharAt(p, 1) == 'n') st_.InflectionCode.Set(5, 'b');
            ParticipleEnSuffix(st_);
            AttachVerb();
            Append(" ");
            break;
        }
        case 'q': {
            const std::string& f6 = Slot(CharAt(p, 2)).Field6;
            // Persons 0, A, B, D and E are kept; empty or any other letter becomes C. The slot
            // code becomes person, '1', 'B' and class, for example "A1Bx" for a slot of class x.
            char person = f6.empty() ? 'C' : CharAt(f6, 1);
            if (!Has("0ABDE", std::string_view(&person, 1)) || person == '\0') person = 'C';
            Codes(a).Assign(std::string{person, '1', 'B', CharAt(Slot(a).Field6, 0)});
            st_.InflectionCode.Assign(Codes(a).Text());
            InflectVerb(st_, sv_, a - '0');
            // The inflected verb is attached behind a blank and followed by a comma.
            st_.SuffixText = " " + Slot(a).Meaning + st_.SuffixText + ",";
            Attach();
            break;
        }
        case 'r': {
            Append(" ");
            static const std::pair<std::string_view, std::string_view> kRewrites[] = {
                {"acağım "_cp, "acağımı "_cp},     {"eceğim "_cp, "eceğimi "_cp},
                {"acaksınız "_cp, "acağınızı "_cp}, {"eceksiniz "_cp, "eceğinizi "_cp},
                {"acak "_cp, "acağını "_cp},       {"ecek "_cp, "eceğini "_cp},
                {"acağız "_cp, "acağımızı "_cp},   {"eceğiz "_cp, "eceğimizi "_cp},
                {"acaklar "_cp, "acaklarını "_cp}, {"eceklar "_cp, "eceklerini "_cp},
                {"bilir "_cp, "bileceğini "_cp},   {"bilirim "_cp, "bileceğimi "_cp},
                {"bilirsiniz "_cp, "bileceğinizi "_cp}, {"biliriz "_cp, "bileceğimizi "_cp},
                {"bilirler "_cp, "bileceklerini "_cp},
            };
            // Each pair replaces only its first occurrence. The trailing blank in every pattern
            // keeps "acak " from matching inside "acaksınız ".
            for (const auto& [from, to] : kRewrites) {
                const auto at = st_.ClauseText.find(from);
                if (at != std::string::npos) st_.ClauseText.replace(at, from.size(), to);
            }
            Append(",");
            break;
        }
        case 's': {
            const char b = CharAt(p, 1);
            // A digit second parameter first tries the phrase "S_" + key b + "++" + key a, and a
            // hit replaces the while-form entirely.
            if (IsDigit(b)) {
                if (const GenerationRecord* r = LookUp("S_" + Slot(b).Key + "++" + Slot(a).Key)) {
                    Append(r->Meaning + " ");
                    break;
                }
            }
            Append(Slot(a).Meaning);
            st_.SuffixText = WhileSuffix(ClassCode(ClassOf(a)));
            AttachVerb();
            Append(" ");
            break;
        }
        case 't': AppendMeaningWithSelector(a, FutureParticipleSuffix); break;
        case 'u': AppendMeaningWithSelector(a, OptativeSuffix); break;
        case 'w':
            // The ending is computed from the slot's meaning, but it is attached to the end of the
            // clause.
            st_.SuffixText = Ending('w', Slot(a).Meaning) + " ";
            Attach();
            break;
        case 'x': {
            GenerationRecord& s = Slot(a);
            // Other slots write nothing: a verb code at position 2 of slot p[1] blanks slot a's
            // meaning, and "zaman" in slot p[1] becomes "zamanı" for later commands.
            if (s.Key == "it") {
                Append(s.Meaning + " ");
                break;
            }
            GenerationRecord& b = Slot(CharAt(p, 1));
            if (CharAt(b.Code, 2) == 'V') s.Meaning = " ";
            if (b.Meaning == "zaman") b.Meaning = "zamanı"_cp;
            break;
        }
        case 'y':
            // A hit replaces slot a's meaning for the commands that follow; this command appends
            // nothing.
            if (const GenerationRecord* r = LookUp(Slot(a).Key + "+" + Slot(CharAt(p, 2)).Key))
                Slot(a).Meaning = r->Meaning;
            break;
        case 'z': {
            // Only persons C and E write a pronoun ("o", "onlar"). The optative verb follows in
            // every case.
            const char person = st_.InflectionCode.At(1);
            if (person == 'C') Append("o");
            else if (person == 'E') Append("onlar");
            Append(" ");
            AppendMeaningWithSelector(a, OptativeSuffix);
            break;
        }
        case '{': {
            std::string key = "N";
            for (char c : p) {
                // The key takes slot keys only while parameters are digits, for example
                // "N_red_car" for two slots.
                if (!IsDigit(c)) break;
                key += "_" + Slot(c).Key;
            }
            if (LookUpDecode(key)) Append(st_.CurrentRecord.Meaning + " ");
            break;
        }
        default: break;  // unknown command letters are skipped
    }
}

void Interpreter::PhraseLookUp(std::string_view p) {
    const char a = CharAt(p, 0), b = CharAt(p, 1), c = CharAt(p, 2), d = CharAt(p, 3);
    GenerationRecord& sa = Slot(a);
    // The first key part is "it" for that key; otherwise it is characters 2-3 of the slot code, or
    // shorter when the code is short.
    const std::string part = sa.Key == "it" ? std::string("it") : sa.Code.substr(std::min<std::size_t>(2, sa.Code.size()), 2);
    const GenerationRecord* hit = nullptr;
    if (IsDigit(c) && IsDigit(d)) {
        const std::string key = part + "+" + Slot(c).Code.substr(std::min<std::size_t>(2, Slot(c).Code.size()), 2) +
                                "+" + Slot(b).Key + "+" + Slot(d).Code.substr(std::min<std::size_t>(2, Slot(d).Code.size()), 2);
        hit = LookUp(key);
        // The trace string is fixed text; only the key and the hit flag vary.
        Trace(std::string("4-->") + (hit ? "..@?1234.A*+PY+POSTED.true.." : "..@?1234.A*+PY+POSTED.false..") + key);
    } else if (IsDigit(c)) {
        const std::string key =
            part + "+" + Slot(c).Code.substr(std::min<std::size_t>(2, Slot(c).Code.size()), 2) + "+" + Slot(b).Key;
        hit = LookUp(key);
        Trace(std::string("4-->") + (hit ? "..@?123.A*+PY+POSTED.true.." : "..@?123.A*+PY+POSTED.false..") + key);
        // The verb test reads slot b before it is replaced. On a hit, the first "PE" in the
        // template becomes "FE".
        if (hit && CharAt(Slot(b).Code, 2) == 'V') {
            const auto at = st_.ClauseTemplate.find("PE");
            if (at != std::string::npos) st_.ClauseTemplate[at] = 'F';
        }
    }
    if (hit) {
        GenerationRecord replacement = *hit;
        // The found record takes slot b's place with "(1)" appended to the old key.
        replacement.Key = Slot(b).Key + "(1)";
        Slot(b) = replacement;
        // On a hit the z* text of slot a is not written.
        Append(sa.Meaning + " ");
        return;
    }
    Append(sa.Meaning + " ");
    if (sa.Field8.find("z*", 1) != std::string::npos) Append(ZStarText(sa) + " ");
}

void Interpreter::Object(std::string_view p) {
    const char a = CharAt(p, 0), x = CharAt(p, 1), b = CharAt(p, 2);
    const std::string shape = Shape('B', p);
    if (x == 'O') {
        GenerationRecord& sb = Slot(b);
        // With an 'O' parameter, the record found under key b + "++" + slot a's code part replaces
        // slot b, but keeps slot b's Field6 characters 1 and 3. Field6 is padded to four
        // characters first.
        if (const GenerationRecord* r = LookUp(sb.Key + "++" + Slot(a).Code.substr(std::min<std::size_t>(2, Slot(a).Code.size()), 2))) {
            GenerationRecord found = *r;
            if (found.Field6.size() < 4) found.Field6.resize(4, ' ');
            found.Field6[1] = CharAt(sb.Field6, 1);
            found.Field6[3] = CharAt(sb.Field6, 3);
            sb = found;
        }
    }
    // Any "BéOé…" shape may swap slot a's written meaning for the "Y" + uppercase case letter +
    // "_" + key record. Slot a itself is not changed.
    if (shape.rfind(std::string("B") + kShapeDigit + "O" + kShapeDigit, 0) == 0) {
        const char letter = CharAt(Slot(b).Field6, 2);
        const std::string* meaning = &Slot(a).Meaning;
        std::string found;
        if (std::isalpha(static_cast<unsigned char>(letter))) {
            const std::string key = std::string("Y") + static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) +
                                    "_" + Slot(a).Key;
            const GenerationRecord* r = LookUp(key);
            Trace(std::string("4-->") + (r ? "..B\xE9O\xE9.true.." : "..B\xE9O\xE9.false..") + key);
            if (r) {
                found = r->Meaning;
                meaning = &found;
            }
        }
        Append(*meaning + " ");
        return;
    }
    // Other shapes append the meaning without a trailing blank.
    Append(Slot(a).Meaning);
}

void Interpreter::NounPhrase(std::string_view p) {
    // Groups "F" + slot after the phrase's own parameters name nouns that
    // follow it.
    std::size_t groups = p.size();
    // The search starts at index 1, so the phrase's first slot digit is never read as a group. For
    // p = "3O5F6", groups = 3: the mode sees "3O5", and slot 6 follows.
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        if (p[i] == 'F' && IsDigit(p[i + 1])) {
            groups = i;
            break;
        }
    if (!NounPhraseMode(p.substr(0, groups))) return;
    for (std::size_t i = groups; i + 1 < p.size(); i += 2) {
        // The first pair that is not "F" plus a slot ends the list.
        if (p[i] != 'F') break;
        GenerationRecord& noun = Slot(p[i + 1]);
        // A name ("F*" with "*" at code character 6) keeps its case ending
        // behind an apostrophe when its alternative form is used.
        if (noun.Code.size() >= 6 && noun.Code.compare(2, 2, "F*") == 0 && noun.Code[5] == '*' &&
            (noun.Field4.empty() || noun.Field4.back() != '\''))
            noun.Field4 += "'";
        // Each following noun is written trimmed and then followed by a blank.
        Append(TrimmedRight(noun.Meaning) + " ");
    }
}

bool Interpreter::NounPhraseMode(std::string_view p) {
    const std::string shape = Shape('F', p);
    const std::string e(1, kShapeDigit);
    // A class n or N marks slot b's code with 'b' at position 5. SentenceState '0' is then set
    // after the noun is written.
    if (shape == "F" + e + "O" + e || shape == "F" + e + "G" + e) {
        const char a = CharAt(p, 0), b = CharAt(p, 2);
        const char cls = CharAt(Slot(a).Field6, 0);
        if (cls == 'n' || cls == 'N') Codes(b).Set(5, 'b');
        Slot(a).Meaning = TrimmedRight(Slot(a).Meaning);
        Append(Slot(a).Meaning);
        st_.SentenceState = '0';
        Append(" ");
        return true;
    }
    // The infinitive gets a locative: "mek" gives "mekte" and any other suffix takes "ta". The key
    // is prefixed "to+", and nothing is appended.
    if (shape == "FM" + e + "A" + e + "P" + e) {
        const char a = CharAt(p, 1);
        st_.InflectionCode.Assign("C000AO");
        ClassOf(a);
        InfinitiveSuffix(st_);
        GenerationRecord& s = Slot(a);
        s.Meaning += st_.SuffixText + (st_.SuffixText == "mek" ? "te" : "ta");
        s.Key = "to+" + s.Key;
        return true;
    }
    // Only the possessive shapes, with or without a trailing "Hé", continue past this point.
    if (shape != "F" + e + "A" + e + "P" + e && shape != "F" + e + "A" + e + "P" + e + "H" + e) return false;

    const char a = CharAt(p, 0), b = CharAt(p, 2), c = CharAt(p, 4);
    GenerationRecord& sa = Slot(a);
    GenerationRecord& sb = Slot(b);
    st_.InflectionCode.Assign("C000AO");
    Codes(b).Assign("C000AO");
    // Slot b's person defaults to C whenever it is missing or outside A-E.
    if (sb.Field6.empty()) sb.Field6 = "1C";
    if (sb.Field6.size() < 2) sb.Field6.resize(2, 'C');
    if (sb.Field6[1] < 'A' || sb.Field6[1] > 'E') sb.Field6[1] = 'C';
    Codes(c).Set(1, sb.Field6[1]);
    Codes(c).Set(3, CharAt(Slot(c).Field6, 0));

    // Vowel class of the possessed noun.
    const std::string noun = TrimmedRight(sa.Meaning);
    // A final vowel gives classes 1-4 (a/ı, o/u, e/i, ö/ü). A vowel in second-to-last place gives
    // 5-8. For example, "araba" gives '1' and "kitap" gives '5'. Other endings give '0'.
    auto group = [](char ch) -> int {
        const std::string s(1, ch);
        if (s == "a" || s == "ı"_cp) return 1;
        if (s == "o" || s == "u") return 2;
        if (s == "e" || s == "i") return 3;
        if (s == "ö"_cp || s == "ü"_cp) return 4;
        return 0;
    };
    char vowel_class = '0';
    if (!noun.empty()) {
        if (int g = group(noun.back())) vowel_class = static_cast<char>('0' + g);
        else if (noun.size() >= 2 && group(noun[noun.size() - 2]))
            vowel_class = static_cast<char>('4' + group(noun[noun.size() - 2]));
    }
    if (vowel_class != '0') {
        Codes(c).Set(4, vowel_class);
        Codes(c).Set(2, 'Y');
        if (Codes(c).At(5) == 'b') Codes(c).Set(5, 'B');
        const GenerationRecord* hit = nullptr;
        // The "MY_" lookup is skipped whenever Field8 contains any tag at all. The "HF_" lookup
        // needs the <HF> tag.
        if (pattern_.Field8.find('<') == std::string::npos) {
            hit = LookUp("MY_" + Codes(c).Text());
            Trace(std::string("4-->") + (hit ? "..MY_.true.." : "..MY_.false.."));
        }
        if (!hit && Tag("<HF>")) hit = LookUp("HF_" + Codes(c).Text());
        if (hit) {
            // A hit's meaning is joined straight onto the noun with no blank and ends the phrase.
            Append(sa.Meaning + hit->Meaning);
            return true;
        }
    }
    // The noun goes into SuffixText, which NominalPredicateSuffix reads. <MQ> also writes the
    // question word into the slot's meaning.
    st_.SuffixText = sa.Meaning;
    if (Tag("<MQ>")) {
        st_.SuffixText = sa.Meaning + " " + st_.QuestionWordText;
        sa.Meaning = st_.SuffixText;
    }
    st_.InflectionCode.Assign(Codes(c).Text());
    // These tags override position 6 of the inflection code.
    if (Tag("<?=O>")) st_.InflectionCode.Set(6, 'O');
    if (Tag("<O=?>")) st_.InflectionCode.Set(6, '?');
    NominalPredicateSuffix(st_, sv_);
    const std::pair<const char*, const char*> tags[] = {
        {"<FQ>", "MFQ_"}, {"<MY>", "MF_"}, {"<HF>", "HF_"}, {"<QE>", "QE_"}, {"<HH>", "HH_"}};
    // Each present tag looks up its prefix plus the suffix text, and each hit overwrites
    // PossessiveText, so the last hit in list order wins. FQ and MY hits get a leading blank.
    for (const auto& [tag, prefix] : tags) {
        if (!Tag(tag)) continue;
        if (const GenerationRecord* r = LookUp(prefix + st_.SuffixText)) {
            const bool blank = std::string_view(tag) == "<FQ>" || std::string_view(tag) == "<MY>";
            st_.PossessiveText = (blank ? " " : "") + r->Meaning;
        }
    }
    // With <FQ> the noun itself is not written; only the possessive text follows.
    if (!Tag("<FQ>")) {
        Append(sa.Meaning);
        TrimClauseRight(st_.ClauseText);
    }
    // A name takes its copula behind an apostrophe (Ali'dir, Mark'tır).
    if ((CharAt(sa.Key, 0) == '*' || IsName(TrimmedRight(sa.Meaning))) && !st_.PossessiveText.empty() &&
        CharAt(st_.PossessiveText, 0) != '_' && CharAt(st_.PossessiveText, 0) != ' ')
        Append("'");
    Append(st_.PossessiveText);
    return true;
}

void Interpreter::Existential(std::string_view p) {
    const char a = CharAt(p, 0);
    // The existential row comes from Field5. A following 'D' slot of class '5' forces row 5, and
    // an 'N' slot of class 'n' switches both texts to the negative.
    Codes(a).Set(3, CharAt(Slot(a).Field5, 0));
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        if (p[i] == 'D' && CharAt(Slot(p[i + 1]).Field6, 0) == '5') Codes(a).Set(3, '5');
        if (p[i] == 'N' && CharAt(Slot(p[i + 1]).Field6, 0) == 'n') {
            st_.ExistentialText1 = "YOK";
            st_.ExistentialText2 = "YOKTU";
        }
    }
    const std::string middle = Tag("<MQ>") ? st_.QuestionWordText + " " : std::string(" ");
    // Only rows '1' and '5' write a text; any other row writes nothing.
    if (Codes(a).At(3) == '1') Append(middle + st_.ExistentialText1);
    else if (Codes(a).At(3) == '5') Append(middle + st_.ExistentialText2);
    if (Tag("<?=O>")) {
        auto at = st_.ClauseText.find("varmı "_cp);
        // The lengths 6 and 9 are byte counts of "varmı " and "varmıydı ", which hold because code
        // page 1254 uses one byte per letter. Only the first occurrence of each is replaced.
        if (at != std::string::npos) st_.ClauseText.replace(at, 6, "var ");
        at = st_.ClauseText.find("varmıydı "_cp);
        if (at != std::string::npos) st_.ClauseText.replace(at, 9, "vardı "_cp);
    }
    if (Tag("<HF>")) Append(" ise");
}

void Interpreter::SubjectClause(std::string_view p) {
    const char a = CharAt(p, 2);
    GenerationRecord& s = Slot(a);
    WordCodeBuffer& code = Codes(a);
    // Code positions 2-7 are filled from the slot, then from the pattern's Field5, then from the
    // tags, and together they form the "SY_" key.
    code.Set(2, CharAt(s.Field6, 1));
    code.Set(3, CharAt(s.Field5, 0));
    code.Set(4, CharAt(s.Field6, 0));
    code.Set(5, CharAt(pattern_.Field5, 2));
    code.Set(6, CharAt(pattern_.Field5, 3));
    if (Tag("<?=O>")) code.Set(6, 'O');
    if (Tag("<O=?>")) code.Set(6, '?');
    if (Tag("<HF>")) code.Set(7, 'F');
    if (const GenerationRecord* r = LookUp("SY_" + code.Text())) {
        if (Tag("<MQ>") && !st_.QuestionWordText.empty()) Append(" " + st_.QuestionWordText + " ");
        Append(r->Meaning + " ");
        return;
    }
    // Without a lookup hit, nothing more is written unless the pattern has both Field4 and Field6.
    if (pattern_.Field4.empty() || pattern_.Field6.empty()) return;
    if (Tag("<MQ>") && !st_.QuestionWordText.empty()) Append(" " + st_.QuestionWordText + " ");
    if (code.At(3) == '1') Append(st_.ExistentialText1);
    else if (code.At(3) == '5') Append(st_.ExistentialText2);
    if (code.At(7) == 'F') Append(" İSE"_cp);
}

void Interpreter::Comitative(std::string_view p) {
    const char first = CharAt(p, 0);
    // Form "A": the phrase key is key a + "+" + slot b's code part + "+" + key c. On a miss the
    // slot's meaning takes "le".
    if (first == 'A') {
        const char a = CharAt(p, 1), b = CharAt(p, 2), c = CharAt(p, 3);
        const std::string key = Slot(a).Key + "+" + Slot(b).Code.substr(std::min<std::size_t>(2, Slot(b).Code.size()), 2) +
                                "+" + Slot(c).Key;
        if (LookUpDecode(key)) Append(st_.CurrentRecord.Meaning);
        else Append(Slot(a).Meaning + "le");
        Append(" ");
        return;
    }
    const char a = first;
    GenerationRecord& sa = Slot(a);
    if (CharAt(p, 1) == 'O') {
        const char b = CharAt(p, 2);
        // A slot with 'F' at code position 5 marks position 7 'F' on slot p[4] when an 'E'
        // follows. Otherwise it marks slot b and also sets the slot's own code position 4 to 'F'.
        if (CharAt(sa.Code, 5) == 'F') {
            if (CharAt(p, 3) == 'E') {
                Codes(CharAt(p, 4)).Set(7, 'F');
            } else {
                Codes(b).Set(7, 'F');
                if (sa.Code.size() < 5) sa.Code.resize(5, '.');
                sa.Code[4] = 'F';
            }
            Append(sa.Meaning);
        } else {
            // The pair key is tried first, then the "Y" + uppercase case letter + "_" + key
            // record. When neither hits, the slot's own meaning is written.
            const GenerationRecord* r = LookUp(sa.Key + "+" + Slot(b).Key);
            std::string meaning = r ? r->Meaning : std::string();
            if (!r) {
                const char case_letter = CharAt(Slot(b).Field6, 3);
                r = LookUp(std::string("Y") + static_cast<char>(std::toupper(static_cast<unsigned char>(case_letter))) +
                           "_" + sa.Key);
                if (r) meaning = r->Meaning;
            }
            Append(r ? meaning : sa.Meaning);
        }
        Append(" ");
        return;
    }
    Append(sa.Meaning + " ");
}

void Interpreter::VerbalNoun(std::string_view p) {
    const char a = CharAt(p, 0), x = CharAt(p, 1), b = CharAt(p, 2);
    GenerationRecord& sa = Slot(a);
    GenerationRecord& sb = Slot(b);
    if (x == 'P') {
        st_.ComplementCode.Set(2, CharAt(sb.Field6, 2));
        st_.ComplementCode.Set(3, CharAt(sb.Field6, 3));
        const char case_letter = CharAt(sb.Field6, 3);
        // SentenceState takes the case letter even when no ending is added.
        st_.SentenceState = case_letter;
        if (case_letter && Has("efglst", std::string_view(&case_letter, 1))) {
            // The negated stem is built once and stored in Field4, so later uses of the slot reuse
            // it.
            if (sa.Field4.empty()) {
                ClassOf(a);
                NegationSuffix(st_);
                sa.Field4 = sa.Meaning + st_.SuffixText;
            }
            const std::string ending = Ending(case_letter, sa.Field4);
            Append(sa.Field4 + ending + " ");
        } else {
            Append(sa.Meaning + " ");
        }
        return;
    }
    // next_slot is true when a comes right after b, as in "4" after "3". It chooses between the
    // "++PI" and "+TO+PP" keys, and a hit replaces slot b's Field6.
    const bool next_slot = a - b == 1;
    if (const GenerationRecord* r = LookUp(next_slot ? sb.Key + "++PI" : sb.Key + "+TO+PP")) sb.Field6 = r->Field6;
    if (Tag("<MQ>")) {
        const auto at = pattern_.Field8.find("<MQ>");
        pattern_.Field8[at + 2] = 'q';  // used: later commands no longer see it
        Append(st_.QuestionWordText + " ");
    }
    Append(sa.Meaning);
    char row = CharAt(sb.Field6, 4);
    // A row outside '0'-'5' falls back to '4' for an adjacent slot and to '*' otherwise.
    if (row < '0' || row > '5') row = next_slot ? '4' : '*';
    st_.ComplementCode.Assign("*");
    st_.ComplementCode.Set(4, row);
    st_.CurrentWord = a - '0';
    VerbalNounCaseSuffix(st_, sa.Field6);
    AttachVerb();
    // "için" is added when position 4 still reads '0' after the case suffix is attached.
    if (st_.ComplementCode.At(4) == '0') Append(" için"_cp);
    Append(" ");
}

}  // namespace

// Each call builds a new Interpreter, so nothing carries over between templates except the shared
// state.
void InterpretTemplate(GenerationState& state, GenerationServices& services, GenerationRecord& pattern) {
    Interpreter(state, services, pattern).Run();
}

void GenerateClause(GenerationState& state, GenerationServices& services, std::string_view text) {
    auto trace = [&](const std::string& line) {
        if (services.Tracing()) services.Trace(TraceSection::Log4, std::to_string(services.TraceCounter()) + line);
    };
    // Reset the clause.
    state.ClauseText.clear();
    // The template and every text a command may append to start empty, so nothing from the
    // previous clause leaks in.
    state.ClauseTemplate.clear();
    state.SuffixText.clear();
    state.PredicateField.clear();
    state.PossessiveText.clear();
    state.ExistentialText1.clear();
    state.ExistentialText2.clear();
    state.CurrentWord = 0;

    // A whole-clause idiom.
    std::string idiom = "Z";
    // The key joins slot keys from 1 up to the first empty key, for example "Z_I_like_tea".
    for (std::size_t i = 1; i < kOrderedSlots && !state.OrderedTable[i].Key.empty(); ++i)
        idiom += "_" + state.OrderedTable[i].Key;
    idiom = text::ReplaceAll(idiom, " ", "_");
    // A "<?=O>" request skips the idiom, and the plain sentence built below is then empty.
    if (Has(text, "<?=O>")) idiom.clear();
    if (!idiom.empty()) {
        if (const GenerationRecord* r = services.LookUpEnglish(idiom)) {
            state.CurrentRecord = *r;
            state.ClauseText = r->Meaning;
            return;
        }
    }
    // The user's own translation of the plain sentence.
    std::string plain = idiom;
    if (const auto z = plain.find("Z_"); z != std::string::npos) plain.replace(z, 2, " ");
    plain = text::ReplaceAll(plain, "_", " ");
    plain = text::ReplaceAll(plain, "*", "");
    plain = std::string(text::Trim(plain));
    const std::string user = services.LookUpUserSentence(plain);
    trace("4-->INGTR_OKU.." + plain + "---->" + user);
    // "***" is the answer when there is no stored translation.
    if (user != "***") {
        state.ClauseText = user;
        return;
    }

    // Run the template.
    for (std::size_t i = 0; i < 15; ++i) state.WordCodes[i].Assign("C000AO");
    // Every word code and the inflection code start from "C000AO", the value commands overwrite
    // position by position.
    state.InflectionCode.Assign("C000AO");
    // The template is capped at kClauseTemplateCapacity. pattern is a copy, so the Field5 and
    // Field8 edits below do not touch CurrentRecord.
    state.ClauseTemplate = state.CurrentRecord.Meaning.substr(0, kClauseTemplateCapacity);
    GenerationRecord pattern = state.CurrentRecord;
    auto shown = [](const std::string& f) { return f.empty() ? std::string(" ") : f; };
    trace("0--->" + pattern.Key + pattern.Code + ";" + pattern.Field2 + ";" + pattern.Meaning + ";" +
          shown(pattern.Field4) + ";" + shown(pattern.Field5) + ";" + shown(pattern.Field6) + ";" +
          shown(pattern.Field7) + ";" + shown(pattern.Field8));

    const std::string& tpl = state.ClauseTemplate;
    // A template starting "@$ab" replaces slot a's meaning with its key + "+BE_" + key b record.
    // The '$' command itself then falls to Command's default case.
    if (tpl.size() >= 4 && tpl[0] == kCommandMark && tpl[1] == '$') {
        const int a = tpl[2] - '0', b = tpl[3] - '0';
        if (a >= 0 && a < static_cast<int>(kOrderedSlots) && b >= 0 && b < static_cast<int>(kOrderedSlots)) {
            auto& sa = state.OrderedTable[static_cast<std::size_t>(a)];
            if (const GenerationRecord* r =
                    services.LookUpEnglish(sa.Key + "+" + "BE_" + state.OrderedTable[static_cast<std::size_t>(b)].Key))
                sa.Meaning = r->Meaning;
        }
    }

    // Verb pairs of field 5: slot, optional "I"/"H", polarity, mood.
    if (!pattern.Field5.empty() && (pattern.Field5[0] == 'G' || pattern.Field5[0] == 'P')) {
        const std::string padded = " " + plain + " ";
        // The padded sentence begins with a blank, so searching from index 1 still covers every
        // position. "for nothing" cancels the negation, and "nobody" or "none" force it.
        bool negative = padded.find("nothing", 1) != std::string::npos;
        if (Has(padded, "for nothing")) negative = false;
        if (Has(padded, "nobody") || Has(padded, "none")) negative = true;
        const bool y_codes = Has(pattern.Field8, "6=Y");
        std::string& f5 = pattern.Field5;
        std::size_t i = 1;
        // Field5 holds groups of slot digit, optional 'I', optional 'H', polarity and mood. For
        // example "G3AO" gives slot 3 'A' at position 5 and 'O' at position 6. Parsing stops at
        // the first character that is not a slot.
        while (i < f5.size()) {
            const char c = f5[i++];
            const int slot = c - '0';
            if (slot < 0 || slot >= static_cast<int>(kOrderedSlots)) break;
            WordCodeBuffer& code = state.WordCodes[static_cast<std::size_t>(slot)];
            if (CharAt(f5, i) == 'I') {
                auto& rec = state.OrderedTable[static_cast<std::size_t>(slot)];
                if (rec.Code.size() < 4) rec.Code.resize(4, '.');
                rec.Code[3] = 'I';
                ++i;
            }
            if (CharAt(f5, i) == 'H') {
                if (state.WordCodes[2].At(2) == 'F') code.Set(3, 'G');
                ++i;
            }
            if (i >= f5.size()) break;
            // A negative sentence overwrites the polarity in the copied Field5 with 'B'.
            if (negative) f5[i] = 'B';
            code.Set(5, f5[i++]);
            code.Set(6, CharAt(f5, i));
            ++i;
            // Positions 7 and 8 become '-' and 'Y' only with the "6=Y" tag; otherwise they are
            // '\0'.
            code.Set(7, y_codes ? '-' : '\0');
            code.Set(8, y_codes ? 'Y' : '\0');
            // Field6 question patterns are recorded per slot, and the I-forms map to the same
            // codes as the C-forms.
            if (pattern.Field6 == "QCF" || pattern.Field6 == "QIF") state.QuestionCodes[static_cast<std::size_t>(slot)] = "QCF";
            else if (pattern.Field6 == "QC" || pattern.Field6 == "QI") state.QuestionCodes[static_cast<std::size_t>(slot)] = "QC";
        }
    }
    InterpretTemplate(state, services, pattern);
}

}  // namespace zelmor::en_tr
