/*
 * Builds Turkish verb, converb and nominal-predicate suffixes from a compact inflection code. In
 * that code, position 1 is a person letter A–E, position 4 a stem class, positions 5 and 6
 * polarity and question, and positions 7 and 8 further selectors. Most tenses use two digit index
 * strings read at class plus a polarity offset: one names a tense-list entry, the other a
 * person-table column. Some results carry a participle part after kParticipleMark and a case part
 * after kCaseMark. InflectVerb is the main path: it normalises the code, tries "MP_" exception
 * records, gets a tense letter through TenseKey, calls TenseSuffix, splits the result into the
 * state's text fields and clears the code's front. The other functions write class-chosen suffixes
 * into InflectionState, attach suffixes to clause text, or build copulas for nominal predicates.
 */
#include "core/engine_en_tr/generation/inflection.h"

#include "core/engine_en_tr/generation/inflection_tables.h"
#include "core/text/cp1254.h"
#include "core/text/split.h"

namespace zelmor::en_tr {

using namespace zelmor::text::literals;
namespace t = tables;

namespace {

/// Entry number of an index string for class + offset, or -1 when the index
/// has no entry there.
int IndexEntry(std::string_view index, int cls, int offset) {
    // Offsets from PolarityOffset are multiples of 12, so each index string holds one 12-character
    // block per polarity, one character per class 0–11. Example: class 3 with offset 36 reads
    // index[39]; a '5' there gives entry 5.
    const int i = cls + offset;
    // Out-of-range positions give -1, which ListAt and PersonAt then turn into an empty part.
    if (i < 0 || static_cast<std::size_t>(i) >= index.size()) return -1;
    return index[static_cast<std::size_t>(i)] - '0';
}

template <std::size_t N>
std::string_view ListAt(const std::array<std::string_view, N>& list, int entry) {
    // Any entry outside the list, including the -1 from IndexEntry, yields an empty view, so the
    // suffix silently loses that piece instead of failing.
    if (entry < 0 || static_cast<std::size_t>(entry) >= N) return {};
    return list[static_cast<std::size_t>(entry)];
}

/// Row 0-4 of a person letter, or -1.
int PersonRow(char person) { return person >= 'A' && person <= 'E' ? person - 'A' : -1; }

// Row picks the person and entry the column; an invalid row or entry gives an empty view, the same
// as a missing entry.
template <std::size_t N>
std::string_view PersonAt(const t::PersonTable<N>& table, int row, int entry) {
    if (row < 0 || row > 4) return {};
    return ListAt(table[static_cast<std::size_t>(row)], entry);
}

// Positions are 1-based, so position 1 is code[0]. Position 0 or one past the end gives '\0',
// which matches none of the selector letters tested in this file.
char CodeAt(std::string_view code, std::size_t pos) { return pos >= 1 && pos <= code.size() ? code[pos - 1] : '\0'; }

// The class sits at position 4; StemClassOf turns any character outside '0'–';' into class 0, so
// the result is always 0–11.
int ClassOfCode(std::string_view code) { return StemClassOf(CodeAt(code, 4)); }

/// A suffix whose first letter is the dental d/t: written t after a
/// voiceless stem, d otherwise.
std::string Dental(std::string_view form, bool voiceless) {
    std::string s(form);
    // Only a leading d or t is rewritten. Forms starting with any other letter are returned
    // unchanged, whatever `voiceless` says.
    if (!s.empty() && (s[0] == 'd' || s[0] == 't')) s[0] = voiceless ? 't' : 'd';
    return s;
}

// The index is safe for a 12-entry list because ClassOfCode only returns 0–11.
std::string ByClass(const t::ClassList& list, std::string_view code) {
    return std::string(list[static_cast<std::size_t>(ClassOfCode(code))]);
}

// substr clamps the count, so strings shorter than n come back whole.
std::string Cut(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

/// Participle part "é" + participle + "\" + case ending (or without the
/// case part when `case_table` is null).
template <std::size_t N>
std::string ParticiplePart(std::string_view index, const t::PersonTable<N>& participle,
                           const t::PersonTable<N>* case_table, int cls, int offset, int row, bool voiceless) {
    // One entry number picks both the participle column and the case column, so the two parts
    // always come from the same column.
    const int e = IndexEntry(index, cls, offset);
    // The leading mark lets InflectVerb find where the finite suffix ends and the participle
    // begins.
    std::string out(1, kParticipleMark);
    out += Dental(PersonAt(participle, row, e), voiceless);
    if (case_table) {
        out += kCaseMark;
        out += PersonAt(*case_table, row, e);
    }
    return out;
}

template <std::size_t L, std::size_t P>
std::string ListPlusPerson(std::string_view index1, const std::array<std::string_view, L>& list,
                           std::string_view index2, const t::PersonTable<P>& person, int cls, int offset,
                           int row) {
    // index1 picks the tense-list piece and index2 the person column, both at the same class plus
    // offset; either may be empty.
    std::string out(ListAt(list, IndexEntry(index1, cls, offset)));
    out += PersonAt(person, row, IndexEntry(index2, cls, offset));
    return out;
}

// A 'K' at position 7 switches to the K index strings. The finite aorist is then followed by the
// past-participle part, whose dental follows `voiceless`.
std::string AoristSuffix(int offset, std::string_view code, bool voiceless) {
    const int cls = ClassOfCode(code);
    const int row = PersonRow(CodeAt(code, 1));
    const bool irregular = CodeAt(code, 7) == 'K';
    std::string out = ListPlusPerson(irregular ? t::kAoristIndex1K : t::kAoristIndex1, t::kAoristList,
                                     irregular ? t::kAoristIndex2K : t::kAoristIndex2, t::kAoristPerson, cls,
                                     offset, row);
    out += ParticiplePart(t::kPastParticipleIndex, t::kPastParticiple, &t::kParticipleCase, cls, offset, row,
                          voiceless);
    return out;
}

// Unlike the aorist, the past aorist carries no participle part.
std::string AoristPastSuffix(int offset, std::string_view code) {
    return ListPlusPerson(t::kAoristPastIndex1, t::kAoristPastList, t::kAoristPastIndex2, t::kAoristPastPerson,
                          ClassOfCode(code), offset, PersonRow(CodeAt(code, 1)));
}

std::string PastSuffix(int offset, std::string_view code, bool voiceless) {
    const int cls = ClassOfCode(code);
    // PersonRow returns -1 for any letter outside A–E, including '0' and 'R'.
    int row = PersonRow(CodeAt(code, 1));
    if (row < 0) row = 2;  // no person: third person singular
    // The past list entry begins with the dental, so it is voiced or unvoiced to match the stem
    // before the person ending is added.
    std::string out = Dental(ListAt(t::kPastList, IndexEntry(t::kPastIndex1, cls, offset)), voiceless);
    out += PersonAt(t::kPastPerson, row, IndexEntry(t::kPastIndex2, cls, offset));
    out += ParticiplePart(t::kPastParticipleIndex, t::kPastParticiple, &t::kParticipleCase, cls, offset, row,
                          voiceless);
    return out;
}

// The progressive forms share the list and index strings; only the person table changes (present,
// past, conditional).
template <std::size_t P>
std::string ProgressiveWith(const t::PersonTable<P>& person, int offset, std::string_view code) {
    return ListPlusPerson(t::kProgressiveIndex1, t::kProgressiveList, t::kProgressiveIndex2, person,
                          ClassOfCode(code), offset, PersonRow(CodeAt(code, 1)));
}

// A sentence state 'R' adds a copula taken from the same column as the person ending. The
// participle part is built with voiceless false, so a leading t in it is always written d.
std::string FutureSuffix(int offset, std::string_view code, char sentence_state) {
    const int cls = ClassOfCode(code);
    const int row = PersonRow(CodeAt(code, 1));
    std::string out = ListPlusPerson(t::kFutureIndex1, t::kFutureList, t::kFutureIndex2, t::kFuturePerson, cls,
                                     offset, row);
    if (sentence_state == 'R') out += PersonAt(t::kFutureCopula, row, IndexEntry(t::kFutureIndex2, cls, offset));
    out += ParticiplePart(t::kFutureParticipleIndex, t::kFutureParticiple, &t::kFutureParticipleCase, cls, offset,
                          row, false);
    return out;
}

std::string AbilitySuffix(int offset, std::string_view code) {
    const int cls = ClassOfCode(code);
    const int row = PersonRow(CodeAt(code, 1));
    std::string out = ListPlusPerson(t::kAbilityIndex1, t::kAbilityList, t::kAbilityIndex2, t::kAbilityPerson,
                                     cls, offset, row);
    // N must be written out because a nullptr argument cannot deduce the table size. Without a
    // case table, the part holds only the mark and the participle.
    out += ParticiplePart<8>(t::kAbilityParticipleIndex, t::kAbilityParticiple, nullptr, cls, offset, row, false);
    return out;
}

std::string RelativeSuffix(int offset, std::string_view code, bool voiceless) {
    const int cls = ClassOfCode(code);
    const int row = PersonRow(CodeAt(code, 1));
    std::string out = Dental(ListAt(t::kRelativeList, IndexEntry(t::kRelativeIndex1, cls, offset)), voiceless);
    out += PersonAt(t::kRelativePerson, row, IndexEntry(t::kRelativeIndex2, cls, offset));
    // Position 7 appends a separate postposition word after the relative form (zaman, gibi, yer,
    // için). Any other letter leaves the form bare.
    switch (CodeAt(code, 7)) {
        case 'W': out += " zaman"; break;
        case 'S': out += " gibi"; break;
        case 'I': out += " yer"; break;
        case 'K': out += " için"_cp; break;
        default: break;
    }
    return out;
}

// All writers to SuffixText go through here, so it never exceeds kSuffixTextCapacity.
void WriteSuffix(InflectionState& state, std::string_view text) { state.SuffixText = Cut(text, kSuffixTextCapacity); }

/// Reads the class at InflectionCode position 4, writing ";" for "=".
int ClassOfInflectionCode(InflectionState& state) {
    // Unlike ClassOfCode, this rewrites '=' to ';' in the state's code itself, so later readers of
    // position 4 see ';'.
    if (state.InflectionCode.At(4) == '=') state.InflectionCode.Set(4, ';');
    return StemClassOf(state.InflectionCode.At(4));
}

// The class comes from the state's InflectionCode, not from a separate code string.
void WriteByClass(InflectionState& state, const t::ClassList& list) {
    WriteSuffix(state, list[static_cast<std::size_t>(ClassOfInflectionCode(state))]);
}

}  // namespace

// Maps polarity to a block offset. Positive statement gives 0, negative with 'O' 12, positive
// question ('A','?') 24, negative question 36. Lowercase 'b' counts as negative. Any other pair,
// for example p5 'A' with p6 'O', falls to 0.
int PolarityOffset(char p5, char p6) {
    const bool negative = p5 == 'B' || p5 == 'b';
    if (negative && p6 == 'O') return 12;
    if (p5 == 'A' && p6 == '?') return 24;
    if (negative && p6 == '?') return 36;
    return 0;
}

// '0' to ';' covers the ten digits plus ':' and ';', giving classes 0–11; '=' is folded into ';'
// (11). Everything else, '\0' included, is class 0.
int StemClassOf(char c) {
    if (c == '=') c = ';';
    return c >= '0' && c <= ';' ? c - '0' : 0;
}

// Only lowercase k, p, s, t, ç and ş count, and an empty stem counts as voiced. NounEndsVoiceless
// uses a wider set.
bool EndsVoiceless(std::string_view stem) {
    if (stem.empty()) return false;
    const char c = stem.back();
    return c == 'k' || c == 'p' || c == 's' || c == 't' || c == "ç"_cp[0] || c == "ş"_cp[0];
}

// Trailing control characters, spaces and apostrophes are stripped first, so a word ending in an
// apostrophe is judged by the letter before it. Unlike EndsVoiceless, f, h and uppercase letters
// also count.
bool NounEndsVoiceless(std::string_view word) {
    while (!word.empty() && (static_cast<unsigned char>(word.back()) <= ' ' || word.back() == '\'')) word.remove_suffix(1);
    if (word.empty()) return false;
    static constexpr std::string_view kVoiceless = "fhkpstFHKPST";
    const char c = word.back();
    return kVoiceless.find(c) != std::string_view::npos || c == "ç"_cp[0] || c == "ş"_cp[0] || c == "Ç"_cp[0] ||
           c == "Ş"_cp[0];
}

// Only a leading d is changed: word "kitap" with ending "dır" gives "tır". An ending that already
// starts with t is kept as it is.
std::string NounEndingAfter(std::string_view word, std::string_view ending) {
    std::string out(ending);
    if (!out.empty() && out[0] == 'd' && NounEndsVoiceless(word)) out[0] = 't';
    return out;
}

// The unsigned cast makes bytes 0x80 and above compare as large values, so non-ASCII letters are
// never taken for whitespace and trimmed.
void TrimClauseRight(std::string& text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
}

// Trailing whitespace is removed before the narrowing check, so the check sees the real last
// letter.
void AttachSuffix(std::string& text, std::string_view suffix) {
    TrimClauseRight(text);
    // A vowel stem narrows its last e/a to i/ı before -yor.
    if (suffix.substr(0, 3) == "yor" && !text.empty()) {
        if (text.back() == 'e') text.back() = 'i';
        else if (text.back() == 'a') text.back() = "ı"_cp[0];
    }
    text += suffix;
    // The cap is applied after appending, so a long suffix is cut rather than refused.
    if (text.size() > kClauseTextCapacity) text.resize(kClauseTextCapacity);
}

namespace {

/// Verbs whose final t is d before a vowel: "et", "git" and the verbs made
/// of a noun and "et" written as one word.
bool SoftensFinalT(std::string_view word) {
    // Matching is exact and case-sensitive, so an inflected or capitalised form of these verbs is
    // not softened.
    static constexpr std::string_view kVerbs[] = {
        "et",     "git",   "güt",    "tat",    "reddet", "mahvet", "keşfet"_cp, "affet",  "zulmet",  "küfret"_cp,
        "kaybet", "kastet", "hisset", "hapset", "hallet", "fethet", "cezbet",    "seyret", "sabret",  "şükret"_cp,
        "emret",  "zannet", "hükmet"_cp, "kahret", "hakket", "naklet", "nakşet"_cp, "halet",  "addet",   "arzet"};
    for (std::string_view v : kVerbs)
        if (word == v) return true;
    return false;
}

}  // namespace

// Softening happens only when the suffix starts with a vowel and the clause ends in t. Example:
// "eve git" + "ecek" becomes "eve gidecek". The narrowing in AttachSuffix needs a "yor" suffix,
// which starts with a consonant, so the two changes never apply to the same suffix.
void AttachVerbSuffix(std::string& text, std::string_view suffix) {
    TrimClauseRight(text);
    static constexpr std::string_view kVowels = "aeıioöuü"_cp;
    if (!suffix.empty() && kVowels.find(suffix[0]) != std::string_view::npos && !text.empty() &&
        text.back() == 't') {
        // The last word starts after the last space or underscore, or at the start of the clause
        // when there is neither.
        const auto start = text.find_last_of(" _");
        const std::string_view word =
            std::string_view(text).substr(start == std::string::npos ? 0 : start + 1);
        if (SoftensFinalT(word)) text.back() = 'd';
    }
    AttachSuffix(text, suffix);
}

// Works on a local copy, so folding '=' at position 4 does not change the caller's code.
std::string TenseSuffix(char letter, int offset, std::string_view code_in, bool voiceless, char sentence_state) {
    std::string code(code_in);
    if (code.size() >= 4 && code[3] == '=') code[3] = ';';
    const int cls = ClassOfCode(code);
    const int row = PersonRow(CodeAt(code, 1));
    // Letters A, B, C, E and F return text with participle and case marks, and G with a participle
    // mark only; InflectVerb splits these. Any unknown letter, including '?', yields an empty
    // string.
    switch (letter) {
        case 'A': return AoristSuffix(offset, code, voiceless);
        case 'U': return AoristPastSuffix(offset, code);
        case 'C': return PastSuffix(offset, code, voiceless);
        case 'B':
            // B and E are the progressive with its present or past person table, each followed by
            // the past-participle part.
            return ProgressiveWith(t::kProgressivePerson, offset, code) +
                   ParticiplePart(t::kPastParticipleIndex, t::kPastParticiple, &t::kParticipleCase, cls, offset,
                                  row, voiceless);
        case 'E':
            return ProgressiveWith(t::kProgressivePastPerson, offset, code) +
                   ParticiplePart(t::kPastParticipleIndex, t::kPastParticiple, &t::kParticipleCase, cls, offset,
                                  row, voiceless);
        case 'F': return FutureSuffix(offset, code, sentence_state);
        case 'W':
            return ListPlusPerson(t::kFutureIndex1, t::kFuturePastList, t::kFutureIndex2, t::kFuturePastPerson,
                                  cls, offset, row);
        case 'G': return AbilitySuffix(offset, code);
        case 'H':
            return ListPlusPerson(t::kNecessityIndex1, t::kNecessityList, t::kNecessityIndex2, t::kNecessityPerson,
                                  cls, offset, row);
        case 'N':
            return ListPlusPerson(t::kNecessityIndex1, t::kNecessityList, t::kNecessityIndex2,
                                  t::kNecessityPastPerson, cls, offset, row);
        case 'I':
            return ListPlusPerson(t::kAbilityPastIndex1, t::kAbilityPastList, t::kAbilityPastIndex2,
                                  t::kAbilityPastPerson, cls, offset, row);
        case 'J':
            return ListPlusPerson(t::kAoristConditionalIndex1, t::kAoristConditionalList,
                                  t::kAoristConditionalIndex2, t::kAoristConditionalPerson, cls, offset, row);
        case 'Z':
            return ListPlusPerson(t::kAbilityConditionalIndex1, t::kAbilityConditionalList,
                                  t::kAbilityConditionalIndex2, t::kAbilityConditionalPerson, cls, offset, row);
        case 'K': return RelativeSuffix(offset, code, voiceless);
        case 'L': return AlthoughSuffix(offset, code, voiceless);
        case 'M': return AfterSuffix(offset, code, voiceless);
        case 'S': return BeforeSuffix(code);
        case 'T': return UntilSuffix(code);
        default: return {};
    }
}

// Position 2 chooses the conditional: '1' with 'D' at position 3 uses the ability conditional, '1'
// alone the aorist conditional, and '2' the past conditional with a dental. Any other kind returns
// the literal "***".
std::string ConditionalSuffix(int offset, std::string_view code, bool voiceless) {
    const int cls = ClassOfCode(code);
    const int row = PersonRow(CodeAt(code, 1));
    const char kind = CodeAt(code, 2);
    if (kind == '1' && CodeAt(code, 3) == 'D')
        return ListPlusPerson(t::kAbilityConditionalIndex1, t::kAbilityConditionalList,
                              t::kAbilityConditionalIndex2, t::kAbilityConditionalPerson, cls, offset, row);
    if (kind == '1')
        return ListPlusPerson(t::kAoristConditionalIndex1, t::kAoristConditionalList, t::kAoristConditionalIndex2,
                              t::kAoristConditionalPerson, cls, offset, row);
    if (kind == '2') {
        std::string out =
            Dental(ListAt(t::kPastConditionalList, IndexEntry(t::kPastConditionalIndex1, cls, offset)), voiceless);
        out += PersonAt(t::kPastConditionalPerson, row, IndexEntry(t::kPastConditionalIndex2, cls, offset));
        return out;
    }
    return "***";
}

std::string ProgressiveConditionalSuffix(int offset, std::string_view code) {
    return ProgressiveWith(t::kProgressiveConditionalPerson, offset, code);
}

// Only the negative statement (offset 12) uses the negative table, which gets no dental
// adjustment; every other offset, the negative question included, takes the positive table with
// the dental.
std::string AfterSuffix(int offset, std::string_view code, bool voiceless) {
    if (offset == 12) return ByClass(t::kAfterNegative, code) + " sonra";
    return Dental(ByClass(t::kAfter, code), voiceless) + " sonra";
}
// These pick their table's entry for the code's class and, where one is added, append the
// following word with a separating space.
std::string BeforeSuffix(std::string_view code) { return ByClass(t::kBefore, code) + std::string(" önce"_cp); }
std::string UntilSuffix(std::string_view code) { return ByClass(t::kUntil, code) + " kadar"; }
std::string WhileSuffix(std::string_view code) { return ByClass(t::kWhile, code); }
std::string AsSoonAsSuffix(std::string_view code) { return ByClass(t::kAsSoonAs, code) + " hemen"; }
std::string AlthoughSuffix(int offset, std::string_view code, bool voiceless) {
    if (offset == 12) return ByClass(t::kAlthoughNegative, code) + " halde";
    return Dental(ByClass(t::kAlthough, code), voiceless) + " halde";
}
std::string UnlessSuffix(std::string_view code) { return ByClass(t::kUnless, code); }
std::string AccusativeNounSuffix(char letter, std::string_view code) {
    return ByClass(letter == 'A' ? t::kAccusativeNoun : t::kAccusativeNounNegative, code);
}
std::string DativeNounSuffix(std::string_view code) { return ByClass(t::kDativeNoun, code); }

// These write a class-chosen suffix straight into the state. ClassOfInflectionCode also folds '='
// at position 4 in the state.
void NegationSuffix(InflectionState& state) { WriteByClass(state, t::kNegation); }
void InfinitiveSuffix(InflectionState& state) { WriteByClass(state, t::kInfinitive); }
void NegativeInfinitiveSuffix(InflectionState& state) { WriteByClass(state, t::kNegativeInfinitive); }
// Only 'A' at position 5 selects the positive table; 'B', 'b' and anything else select the
// negative one.
void ParticipleEnSuffix(InflectionState& state) {
    WriteByClass(state, state.InflectionCode.At(5) == 'A' ? t::kParticipleEn : t::kParticipleEnNegative);
}
void FutureParticipleSuffix(InflectionState& state) { WriteByClass(state, t::kFutureParticipleByClass); }

// Person A takes the first-singular table, C or E the third, and D the first-plural table. For B
// or any other letter, SuffixText is left as it was, though position 4 is still normalised.
void OptativeSuffix(InflectionState& state) {
    const char person = state.InflectionCode.At(1);
    const int cls = ClassOfInflectionCode(state);
    const t::ClassList* list = nullptr;
    if (person == 'A') list = &t::kOptativeFirst;
    else if (person == 'C' || person == 'E') list = &t::kOptativeThird;
    else if (person == 'D') list = &t::kOptativeFirstPlural;
    if (list) WriteSuffix(state, (*list)[static_cast<std::size_t>(cls)]);
}

// The person comes from ComplementCode position 2 (defaulting to row 2) and the class from
// position 3. kClassBackness maps the class to the table's column.
void NegativeNounPossessiveSuffix(InflectionState& state) {
    int row = PersonRow(state.ComplementCode.At(2));
    if (row < 0) row = 2;
    const int cls = StemClassOf(state.ComplementCode.At(3));
    WriteSuffix(state, t::kNegativeNounPossessive[static_cast<std::size_t>(row)]
                                                 [static_cast<std::size_t>(t::kClassBackness[static_cast<std::size_t>(cls)])]);
}

// ComplementCode position 4 gives the case row; anything outside '0'–'5' is stored back as '5'.
// field6 is fixed in place: empty becomes "0", '=' becomes ';', and other bad characters become
// '0'. Example: row '2' with field6 "3" reads kVerbalNounCase[2][kClassBackness[3]]. Row 4 instead
// takes kConverbErek by class directly.
void VerbalNounCaseSuffix(InflectionState& state, std::string& field6) {
    char r = state.ComplementCode.At(4);
    if (r < '0' || r > '5') {
        r = '5';
        state.ComplementCode.Set(4, r);
    }
    if (field6.empty()) field6 = "0";
    if (field6[0] == '=') field6[0] = ';';
    if (field6[0] < '0' || field6[0] > ';') field6[0] = '0';
    const auto cls = static_cast<std::size_t>(field6[0] - '0');
    const auto row = static_cast<std::size_t>(r - '0');
    if (row == 4)
        WriteSuffix(state, t::kConverbErek[cls]);
    else
        WriteSuffix(state, t::kVerbalNounCase[row][static_cast<std::size_t>(t::kClassBackness[cls])]);
}

void NominalPredicateSuffix(InflectionState& state, GenerationServices& services) {
    // Harmony digit of the predicate word.
    state.SuffixText = Cut(state.SuffixText, 74);
    // 'J' is kept when NounEnding returns nothing; then h is 'J' - '0' = 26, which is outside 0–7,
    // so no copula is written below.
    state.SentenceState = 'J';
    std::string word = state.SuffixText;
    while (!word.empty() && word.back() == ' ') word.pop_back();
    // The word is SuffixText cut to 74 characters with its trailing spaces removed; the same word
    // later decides the voiceless dental.
    const std::string ending = services.NounEnding('J', word);
    if (!ending.empty()) state.SentenceState = ending[0];
    const int h = state.SentenceState - '0';

    // Person and polarity.
    state.SuffixText.clear();
    state.PossessiveText.clear();
    // Persons A, B, D and E are kept and anything else becomes C, so PersonRow below always yields
    // 0–4.
    char person = state.InflectionCode.At(1);
    if (person != 'A' && person != 'B' && person != 'D' && person != 'E') person = 'C';
    const char p5 = state.InflectionCode.At(5), p6 = state.InflectionCode.At(6);
    const bool negative = p5 == 'B' || p5 == 'b';
    // The offsets here step by 8, not 12: kNominalColumnIndex holds eight harmony entries per
    // polarity. Both question forms use 16; the negative question also starts PossessiveText with
    // " değil". Example: h 3 with a negative 'O' reads kNominalColumnIndex[11].
    int offset = 0;
    if (negative && p6 == 'O') offset = 8;
    else if (p5 == 'A' && p6 == '?') offset = 16;
    else if (negative && p6 == '?') {
        offset = 16;
        state.PossessiveText = " değil"_cp;
    }

    // The column of the nominal suffix table: the predicate word's harmony
    // digit shifted by person and polarity (hastayım, hasta değilim).
    services.SetWordMark('0');
    if (h >= 0 && h <= 7) {
        int column = t::kNominalColumnIndex[static_cast<std::size_t>(h + offset)] - '0';
        // After "değil" the question particle follows değil's own front
        // vowels: "değil miyim", whatever the noun's harmony.
        if (negative && p6 == '?') column = 11;
        // A word break before değil and the question particle.
        if (column > 7) state.SuffixText = "_";
        // Present or past copula.
        const char tense = state.InflectionCode.At(3);
        // 'F' at position 7 selects the conditional tables of the chosen tense.
        const bool conditional = state.InflectionCode.At(7) == 'F';
        const t::PersonTable<13>* table = nullptr;
        if (tense == '4' || tense == '1') table = conditional ? &t::kNominalPresentConditional : &t::kNominalPresent;
        else if (tense == '6' || tense == '5') table = conditional ? &t::kNominalPastConditional : &t::kNominalPast;
        if (table) {
            // Columns above 7 follow the "_" written before değil or the question particle.
            std::string entry(PersonAt(*table, PersonRow(person), column));
            if (conditional) {
                // "ise" and "olsaydı" are words of their own after the noun
                // ("okul ise", "öğretmen olsaydım").
                if (column <= 7 && !text::Trim(entry).empty()) state.SuffixText = "_";
            } else if (column >= 4 && column <= 7) {
                // After a consonant the copula starts with the dental, which
                // is t after a voiceless one: kitaptır, kitaptım.
                entry = NounEndingAfter(word, entry);
            }
            // Appended after any "_" already placed, so the break stays in front of the entry.
            state.SuffixText += entry;
            services.SetWordMark('P');
            // PossessiveText keeps any " değil" followed by the copula text. An empty copula
            // clears it, " değil" included.
            if (state.SuffixText.empty())
                state.PossessiveText.clear();
            else
                state.PossessiveText = Cut(state.PossessiveText + state.SuffixText, kPossessiveTextCapacity);
        }
    }
    // The copula is written: the sentence state goes back to plain.
    state.SentenceState = '0';
}

// Generalises a code for the tense-letter lookup. Persons A–E become 'P', polarity letters at
// positions 5 and 6 become the participle mark, and 'e' at position 3 becomes 'E', so every person
// and polarity shares one record. Example: "A2e5BO" becomes "P2E5" followed by two marks.
std::string TenseKey(std::string_view code) {
    std::string key(code);
    if (key.size() >= 1 && key[0] >= 'A' && key[0] <= 'E') key[0] = 'P';
    if (key.size() >= 5 && (key[4] == 'A' || key[4] == 'B' || key[4] == 'b')) key[4] = kParticipleMark;
    if (key.size() >= 6 && (key[5] == '?' || key[5] == 'O')) key[5] = kParticipleMark;
    if (key.size() >= 3 && key[2] == 'e') key[2] = 'E';
    return key;
}

void InflectVerb(InflectionState& state, GenerationServices& services, int verb_word) {
    std::string code = state.InflectionCode.Text();
    // Trace lines carry the service's counter followed by "3-->", and are only built when tracing
    // is on.
    auto trace = [&](std::string_view body) {
        if (services.Tracing())
            services.Trace(TraceSection::Log1, std::to_string(services.TraceCounter()) + "3-->" + std::string(body));
    };
    // Every exit runs this: SuffixText is capped and traced, and ClearFront(8) is called on the
    // state's code. Changes made to the local `code` are never written back.
    auto finish = [&] {
        state.SuffixText = Cut(state.SuffixText, kSuffixTextCapacity);
        trace("+" + state.SuffixText + "--" + (code.empty() ? std::string("*****") : code));
        state.InflectionCode.ClearFront(8);
    };
    auto at = [&](std::size_t pos) { return CodeAt(code, pos); };
    // Writes outside the code's length are ignored, so setting positions 7 or 8 on a short code
    // does nothing.
    auto set = [&](std::size_t pos, char c) {
        if (pos >= 1 && pos <= code.size()) code[pos - 1] = c;
    };

    // A code too short to name a tense inflects nothing.
    if (code.size() < 5) {
        // The suffix is cleared, so no earlier text survives this exit.
        state.SuffixText.clear();
        finish();
        return;
    }
    // Normalise polarity and the person.
    if (at(5) == 'b') set(5, 'B');
    // Size is at least 5 here, so the last three characters always exist. Tails AOG, AOJ and AOH
    // force person 'A', and 'I' or 'J' at position 8 forces person 'R'.
    const std::string_view tail = std::string_view(code).substr(code.size() - 3);
    if (tail == "AOG" || tail == "AOJ" || tail == "AOH") set(1, 'A');
    if (at(8) == 'I' || at(8) == 'J') set(1, 'R');
    // The verb's code slot keeps 15 characters.
    if (verb_word >= 0 && static_cast<std::size_t>(verb_word) < kVerbCodeSlotCount)
        state.VerbCodeSlots[static_cast<std::size_t>(verb_word)] = code.substr(0, kVerbCodeSlotChars);

    // Exception entries.
    const std::string key = "MP_" + code;
    // In the key, the "MP_" prefix shifts code positions by three, so key indices 7 and 8 are code
    // positions 5 and 6.
    trace("PCT_E(ara)--" + key);
    // For 'Y' or 'Z' at position 8, the exact record wins. Otherwise a record with both polarity
    // positions masked supplies all four forms: ('A','O') Meaning, negative 'O' Field4, ('A','?')
    // Field5, negative '?' Field6. Any other pair leaves SuffixText as it was. The code has at
    // least 8 characters here, so key indices 7 and 8 exist.
    if (at(8) == 'Y' || at(8) == 'Z') {
        if (const GenerationRecord* r = services.LookUpEnglish(key)) {
            state.SuffixText = r->Meaning;
            finish();
            return;
        }
        std::string wildcard = key;
        wildcard[7] = kParticipleMark;  // code positions 5 and 6
        wildcard[8] = kParticipleMark;
        if (const GenerationRecord* r = services.LookUpEnglish(wildcard)) {
            const char p5 = at(5), p6 = at(6);
            const bool negative = p5 == 'B' || p5 == 'b';
            if (p5 == 'A' && p6 == 'O') state.SuffixText = r->Meaning;
            else if (negative && p6 == 'O') state.SuffixText = r->Field4;
            else if (p5 == 'A' && p6 == '?') state.SuffixText = r->Field5;
            else if (negative && p6 == '?') state.SuffixText = r->Field6;
            trace("PCT_E(var)--" + wildcard);
            finish();
            return;
        }
        trace("PCT_E(yok)--" + wildcard);
    }
    // Every code, whatever position 8 holds, gets an exact "MP_" lookup before the regular
    // selection.
    if (const GenerationRecord* r = services.LookUpEnglish(key)) {
        state.SuffixText = r->Meaning;
        trace("PCT_E(var)--" + key);
        finish();
        return;
    }
    trace("PCT_E(yok)--" + key);

    // Verbs without a person of their own ("M").
    if (at(7) == 'M') {
        if (at(2) == '1' && verb_word == 1) {
            const std::string word = services.OrderedSlotKey(1);
            // p is the character after the first underscore; when that gives less than 2, the
            // first space is used instead.
            std::size_t p = word.find('_') == std::string::npos ? 0 : word.find('_') + 1;
            if (p < 2) p = word.find(' ') == std::string::npos ? 0 : word.find(' ') + 1;
            char test = '\0';
            // With p at least 3, word[p - 2] is the character just before the separator; otherwise
            // the key's last character is tested.
            if (p >= 3) test = word[p - 2];
            else if (!word.empty()) test = word.back();
            if (test != 's') set(1, '0');
        } else {
            set(1, '0');
        }
        if (code.size() > 6) code.resize(6);
    }
    // A six-character code of a verb without a stem class ("0...") takes
    // its whole suffix from the "MP_" record of that code.
    if (at(1) == '0' && code.size() == 6) {
        const GenerationRecord* r = services.LookUpEnglish("MP_" + code);
        state.SuffixText = r ? r->Meaning : std::string();
        finish();
        return;
    }

    // The regular selection.
    const int offset = PolarityOffset(at(5), at(6));
    // Trimming first keeps trailing spaces from hiding the stem's final consonant from
    // EndsVoiceless.
    TrimClauseRight(state.ClauseText);
    // The dental of past forms follows the stem's last consonant in every
    // polarity; negative forms start with m and are not affected.
    const bool voiceless = EndsVoiceless(state.ClauseText);
    // Here person '0' only survives in codes not six characters long. 'R' has no person row, so
    // person parts come out empty except where a default row is used, as in PastSuffix.
    if (at(1) == '0') set(1, 'R');
    char letter = '?';
    // The tense letter is the first character of the generalised record's Meaning; a missing
    // record or an empty Meaning leaves '?'.
    if (const GenerationRecord* r = services.LookUpEnglish(TenseKey(code)); r && !r->Meaning.empty())
        letter = r->Meaning[0];
    trace(std::string("PCT_E(MYYCEVAP)->") + letter + "-->" + code);

    // The suffix of the tense letter; participles and finite forms are
    // stored differently below.
    const std::string result = TenseSuffix(letter, offset, code, voiceless, state.SentenceState);
    switch (letter) {
        case 'A':
        case 'B':
        case 'C':
        case 'E':
        case 'F': {
            // Example: a result "xy", mark, "pq", kCaseMark, "rs" gives SuffixText "xy",
            // ParticipleText "pq" and ParticipleCaseText "rs". Without a mark the whole result is
            // the suffix, and the participle fields keep their earlier values.
            const auto mark = result.find(kParticipleMark);
            if (mark == std::string::npos) {
                state.SuffixText = result;
                break;
            }
            state.SuffixText = result.substr(0, mark);
            const auto slash = result.find(kCaseMark, mark + 1);
            if (slash == std::string::npos) {
                state.ParticipleText = Cut(std::string_view(result).substr(mark + 1), kParticipleCapacity);
            } else {
                state.ParticipleText =
                    Cut(std::string_view(result).substr(mark + 1, slash - mark - 1), kParticipleCapacity);
                state.ParticipleCaseText = Cut(std::string_view(result).substr(slash + 1), kParticipleCapacity);
            }
            break;
        }
        // The ability form has no case part; substr with npos keeps the whole result when there is
        // no mark.
        case 'G': {
            const auto mark = result.find(kParticipleMark);
            state.SuffixText = result.substr(0, mark);
            if (mark != std::string::npos)
                state.ParticipleText = Cut(std::string_view(result).substr(mark + 1), kParticipleCapacity);
            break;
        }
        case 'H':
        case 'I':
        case 'J':
        case 'K':
        case 'L':
        case 'M':
        case 'N':
        case 'S':
        case 'T':
        case 'U':
        case 'W':
        case 'Z': state.SuffixText = result; break;
        // Reached for '?' or any letter with no branch above. Position 7 then picks while ('H', or
        // 'S' with position 2 'I'), as-soon-as ('N'), although ('T') or unless ('Z'). Any other
        // letter leaves SuffixText unchanged.
        default:
            if (at(7) == 'H' || (at(2) == 'I' && at(7) == 'S')) state.SuffixText = WhileSuffix(code);
            else if (at(7) == 'N') state.SuffixText = AsSoonAsSuffix(code);
            else if (at(7) == 'T') state.SuffixText = AlthoughSuffix(offset, code, voiceless);
            else if (at(7) == 'Z') state.SuffixText = UnlessSuffix(code);
            break;
    }
    // Whatever the selection left in the suffix text is handed back.
    finish();
}

}  // namespace zelmor::en_tr
