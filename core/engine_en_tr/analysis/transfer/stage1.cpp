// The transfer's sentence-level steps and clause formation: the pattern
// check, the sentence-pattern rule, whole-sentence entries, capitalised
// words and names, clause formation over the word classes with the
// word-level rules, and the output step.
#include <algorithm>

#include "core/engine_en_tr/analysis/char_classes.h"
#include "core/engine_en_tr/analysis/transfer/transfer_run.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::en_tr {

// Clears the figures before the run, so counts such as stage1Windows and clausesFormed describe
// this sentence alone; the run writes them through its reference to figures_.
void TransferStages::TransferSentence(EnTrServices& engine) {
    figures_ = TransferFigures{};
    transfer::TransferRun run(engine, *this, figures_);
    run.Run();
}

namespace transfer {

using namespace zelmor::text::literals;
using namespace detail;

namespace {

/// Characters allowed in a class pattern after its leading blank.
constexpr std::string_view kPatternChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789*";
/// Word pairs at whose start a clause window may be shortened.
constexpr std::string_view kShortenPairs[] = {"GI", "GG", "GT", "IA", "IK", "IB", "IJ", "II", "LL", "I2", "I3"};
/// Field-8 items that admit a word-level rule of clause formation.
constexpr std::string_view kWordDirectives[] = {"=",          "++",        "?(that)",       "?(fiiller)", "?(isim)",
                                                "?(something)", "?(last)", "?(justgoing)", "?(overr)",   "?(over)",
                                                "?(like)",    "?(Ping)",   "FFPI"};
/// Most words one clause-formation window can span.
constexpr int kWindowWords = 9;

// Takes characters 3 and 4 of the record's code, the two class letters that the class pattern
// holds for a word; for a code "..FF.." this gives "FF", the same letters FillWordTable reads with
// substr(2, 2).
std::string Code34(const WordRecord& r) {
    std::string out;
    out += r.code.At(3);
    out += r.code.At(4);
    return out;
}

// A '\0' from At becomes '.', so each item still adds exactly one character and every pattern and
// code string keeps two characters per item.
char OrDot(char c) { return c == '\0' ? '.' : c; }

// Returns the digit's value, or -1 when i is past the end or the character is not a digit; slotOf
// reads -1 as no word because it is below 1.
int DigitAt(std::string_view s, std::size_t i) {
    return i < s.size() && IsDigit(s[i]) ? s[i] - '0' : -1;
}

std::string Lower(std::string_view s) { return text::AsciiLowerCase(s); }

}  // namespace

// s_ is the engine's state, so every table the run reads or writes is shared with the engine and
// outlives the run; only the pattern strings and counters belong to the run.
TransferRun::TransferRun(EnTrServices& engine, SentenceStages& stages, TransferFigures& figures)
    : e_(engine), s_(engine.State()), stages_(stages), figures_(figures) {}

// ---------------------------------------------------------------- helpers

namespace {
/// Slot 1..kMaxWords of a per-sentence table; anything else is a fault.
std::size_t UsedSlot(int i) {
    // Slot 0 is rejected here and anything above kMaxWords by SlotIndex, so the slot accessors
    // accept only 1..kMaxWords.
    if (i < 1) throw TransferError("table slot out of range");
    return SlotIndex(i);
}

/// Writes the two letters of item j (word or clause j, at positions 2j - 1
/// and 2j) into a pattern string. An item past the end of the string is not
/// in that copy (the window copy holds at most nine words) and is left out;
/// a consumed item (blanks) stays consumed unless `overConsumed`.
void SetItem(std::string& pattern, int j, std::string_view two, bool overConsumed = false) {
    // Item j sits after the leading blank at positions 2j - 1 and 2j; for j = 3 the letters go to
    // positions 5 and 6.
    const std::size_t at = 2 * UsedSlot(j) - 1;
    // Only the item's first character is tested for a blank; inputs shorter than two characters
    // and items past this copy's end are ignored, not raised as faults.
    if (two.size() < 2 || at + 1 >= pattern.size() || (pattern[at] == ' ' && !overConsumed)) return;
    pattern[at] = two[0];
    pattern[at + 1] = two[1];
}
}  // namespace

// The four accessors index parallel tables by the same number, so word j or clause c has its
// record, clause rule, flags and code in the same slot of each.
WordRecord& TransferRun::Word(int j) { return s_.WordTable[UsedSlot(j)]; }
WordRecord& TransferRun::Clause(int c) { return s_.OrderedTable[UsedSlot(c)]; }
ClauseCode& TransferRun::CodeOf(int c) { return s_.ClauseCodes[UsedSlot(c)]; }
const ClauseCode& TransferRun::CodeOf(int c) const { return s_.ClauseCodes[UsedSlot(c)]; }
ClauseFlagBytes& TransferRun::FlagsOf(int c) { return s_.ClauseFlagTable[UsedSlot(c)]; }

// Counting stops at the first empty code, so clauses must stay packed from slot 1; RemoveClause
// and InsertClauseAfter keep them so.
int TransferRun::ClauseCount() const {
    int n = 0;
    while (n + 1 <= kMaxWords && !CodeOf(n + 1).empty()) ++n;
    return n;
}

// Codes "FF" and "PP" on two clauses give " FFPP"; a code shorter than two characters shows '.' in
// its place.
std::string TransferRun::CodePattern() const {
    std::string p = " ";
    const int n = ClauseCount();
    for (int c = 1; c <= n; ++c) {
        const ClauseCode& code = CodeOf(c);
        p += OrDot(code.At(1));
        p += OrDot(code.At(2));
    }
    return p;
}

void TransferRun::SetCode(int c, std::string_view two) {
    if (two.size() < 2) return;
    ClauseCode& code = CodeOf(c);
    code.SetAt(1, two[0]);
    code.SetAt(2, two[1]);
    // The letters are mirrored into the run's three pattern strings so that later windows read the
    // new class; items already blanked in window_ and result_ stay blank.
    for (std::string* p : {&pattern_, &window_, &result_}) SetItem(*p, c, two);
}

void TransferRun::RemoveClause(int c) {
    // Called only for its range check, so a bad c throws before any slot has moved.
    UsedSlot(c);
    // Every slot from c upward takes its successor's contents in all four parallel tables, which
    // must move together because they share the clause number; the last slot is then cleared.
    for (int i = c; i < kMaxWords; ++i) {
        Clause(i) = Clause(i + 1);
        s_.ClauseTable[UsedSlot(i)] = s_.ClauseTable[UsedSlot(i + 1)];
        FlagsOf(i) = FlagsOf(i + 1);
        CodeOf(i) = CodeOf(i + 1);
    }
    Clause(kMaxWords).Clear();
    s_.ClauseTable[UsedSlot(kMaxWords)].Clear();
    FlagsOf(kMaxWords).clear();
    CodeOf(kMaxWords).clear();
}

void TransferRun::InsertClauseAfter(int c, const WordRecord& rec, std::string_view code) {
    const int n = ClauseCount();
    // A full table throws, since making room would need slot n + 1 beyond kMaxWords; c = 0 inserts
    // before the first clause.
    if (n >= kMaxWords) throw TransferError("clause table full");
    if (c < 0 || c > n) throw TransferError("clause slot out of range");
    // Copying from the top down moves each slot before it is overwritten; for n = 3 and c = 1,
    // slot 3 goes to 4, 2 goes to 3, and the new clause lands in 2.
    for (int i = n; i > c; --i) {
        Clause(i + 1) = Clause(i);
        s_.ClauseTable[UsedSlot(i + 1)] = s_.ClauseTable[UsedSlot(i)];
        FlagsOf(i + 1) = FlagsOf(i);
        CodeOf(i + 1) = CodeOf(i);
    }
    Clause(c + 1) = rec;
    s_.ClauseTable[UsedSlot(c + 1)].Clear();
    // The inserted clause gets no clause rule and the flags "1C", the default MakeClause also
    // uses.
    FlagsOf(c + 1) = "1C";
    CodeOf(c + 1) = code;
}

void TransferRun::Trace1(std::string line) {
    // The caller builds the line even when tracing is off; only storing it depends on trace mode.
    if (e_.TraceMode()) s_.TraceLog1.push_back(std::move(line));
}

void TransferRun::Trace2(std::string line) {
    if (e_.TraceMode()) s_.TraceLog2.push_back(std::move(line));
}

bool TransferRun::FindRule(const std::string& key, WordRecord& out) {
    // LookUpEnglish leaves the decoded record in s_.LookupRecord; an edit is keyed by that
    // record's own key, not by the look-up key, and lasts until Run clears RuleEdits for the next
    // sentence.
    if (!e_.LookUpEnglish(key)) return false;
    out = s_.LookupRecord;
    auto edited = s_.RuleEdits.find(out.key.str());
    if (edited != s_.RuleEdits.end()) out = edited->second;
    return true;
}

bool TransferRun::FindEntry(std::string_view key, WordRecord& out) {
    if (!e_.LookUpEnglish(key)) return false;
    out = s_.LookupRecord;
    return true;
}

// ---------------------------------------------------------------- the run

void TransferRun::Run() {
    // The clause tables and rule edits are cleared so nothing from the previous sentence leaks in;
    // WordTable and ClassPattern are kept because they are this run's input.
    s_.TransferDone = false;
    s_.TransferCode.clear();
    for (auto* table : {&s_.OrderedTable, &s_.ClauseTable, &s_.TransferTableA, &s_.TransferTableB})
        for (auto& slot : *table) slot.Clear();
    for (auto& slot : s_.TransferSmallTable) slot.Clear();
    for (auto& flags : s_.ClauseFlagTable) flags.clear();
    for (auto& code : s_.ClauseCodes) code.clear();
    s_.RuleEdits.clear();
    s_.TraceLog2.clear();

    // On a failed check the sentence has already been given its fixed text and marked done.
    if (!PatternCheck()) return;
    SentencePatternRule();
    int n = RebuildPattern();
    // A whole-sentence entry already supplies the translation, so clause formation and Output are
    // skipped.
    if (WholeSentence(n)) return;
    CapitalisedWords(n);
    Stage1(n);
    // The second argument is the most passes each clause stage may make.
    ClauseStage(2, 5);
    ClauseStage(3, 3);
    ClauseStage(4, 3);
    Output();
}

bool TransferRun::PatternCheck() {
    const std::string_view p = s_.ClassPattern.view();
    // Index 0 is the leading blank; any other character outside kPatternChars, such as a '.' or a
    // lower-case letter, ends the transfer with a fixed Turkish text in TurkishBufferB.
    for (std::size_t i = 1; i < p.size(); ++i) {
        if (kPatternChars.find(p[i]) == std::string_view::npos) {
            s_.SentenceState = '$';
            s_.TurkishBufferB = "Karışık cümle..."_cp;
            s_.TransferDone = true;
            return false;
        }
    }
    return true;
}

void TransferRun::SentencePatternRule() {
    // A class pattern " FFPP" gives the key "V_FFPP"; when it is found, DecodeLast acts on the
    // engine state and nothing here reads the result.
    const std::string key = "V_" + std::string(text::Trim(s_.ClassPattern.view()));
    Trace1(std::to_string(s_.TraceCounter) + "1-->" + std::to_string(windowCounter_) + "=" + key);
    if (e_.LookUpEnglish(key)) e_.DecodeLast();
}

int TransferRun::RebuildPattern() {
    std::string p = " ";
    int n = 0;
    // The count stops at the first empty word, and a word whose code is shorter than four
    // characters adds "**" so the two-characters-per-item layout holds.
    while (n + 1 <= kMaxWords && !Word(n + 1).IsEmpty()) {
        const WordRecord& w = Word(n + 1);
        p += w.code.size() < 4 ? std::string("**") : Code34(w);
        ++n;
    }
    s_.ClassPattern = p;
    // ClassPattern and pattern_ start identical; the returned count is the sentence's word count
    // for the later steps.
    pattern_ = p;
    return n;
}

bool TransferRun::WholeSentence(int n) {
    // Only sentences of three or more words are tried; keys are joined with '_', so the keys
    // "how", "are" and "you" form "how_are_you".
    if (n <= 2) return false;
    std::string key;
    for (int j = 1; j <= n; ++j) {
        if (j > 1) key += '_';
        key += Word(j).key.view();
    }
    WordRecord entry;
    if (!FindEntry(key, entry)) return false;
    // The entry's meaning is the sentence's translation (the joined English
    // keys are only the look-up key).
    s_.SentenceState = '$';
    s_.TurkishBufferB = entry.meaning.view();
    s_.TransferDone = true;
    return true;
}

void TransferRun::SetWordClass(int j, std::string_view two) {
    if (two.size() < 2) return;
    for (std::string* p : {&pattern_, &window_, &result_}) SetItem(*p, j, two);
    std::string cp = s_.ClassPattern.str();
    // ClassPattern is written even over a blanked item, unlike the run's three copies.
    SetItem(cp, j, two, true);
    s_.ClassPattern = cp;
}

void TransferRun::ReplaceWord(int j, const WordRecord& entry) {
    Word(j) = entry;
    // The class letters change only when the new code has at least four characters; otherwise the
    // pattern keeps the old class.
    if (entry.code.size() >= 4) SetWordClass(j, Code34(entry));
}

// n is taken by reference because merging two capitalised nouns removes a word.
void TransferRun::CapitalisedWords(int& n) {
    // Second pattern: lower-cased class letters; capitalised words that did
    // not come from the dictionary show their first letter in upper case,
    // nouns as "Ff".
    std::string second = text::AsciiLowerCase(pattern_);
    for (int j = 1; j <= n; ++j) {
        WordRecord& w = Word(j);
        const std::size_t at = static_cast<std::size_t>(2 * j - 1);
        if (at + 1 >= second.size()) break;
        // The capitals pass marks a capitalised word it did not know with
        // "*", so such a word's case pattern may read "*z" as well as "Az".
        const auto& wc = s_.WordCase[UsedSlot(j)];
        // A word whose field 8 holds "dSRT=" is left in lower case here and so is never handled as
        // capitalised.
        if ((wc == "Az" || wc == "*z") && !w.field8.contains("dSRT=")) {
            // A capitalised noun is marked "Ff"; any other class has only its first letter raised,
            // so "pp" becomes "Pp".
            if (pattern_[at] == 'F') {
                second[at] = 'F';
                second[at + 1] = 'f';
            } else {
                second[at] = text::AsciiUpperChar(second[at]);
            }
        }
        if (w.key.starts_with("*") && w.meaning.At(2) != '*') w.meaning = "*" + w.meaning.str();
    }
    auto item = [&](int j) {
        const std::size_t at = static_cast<std::size_t>(2 * j - 1);
        return at + 1 < second.size() ? second.substr(at, 2) : std::string();
    };
    for (int j = 1; j <= n; ++j) {
        const std::string it = item(j);
        // A capitalised verb counts only from the second word on, while a capitalised noun counts
        // anywhere.
        if (!((it == "Pp" && j >= 2) || it == "Ff")) continue;
        WordRecord& w = Word(j);
        const std::string key = w.key.str();
        WordRecord entry;
        // A word the dictionary knows keeps its reading unless a "(2)" entry exists, which then
        // replaces it.
        if (e_.LookUpEnglish(key)) {
            if (FindEntry(key + "(2)", entry)) ReplaceWord(j, entry);
            continue;
        }
        // Unknown capitalised words become names: a verb gets class F* with a "*" key, and a noun
        // keeps F9 when its code held ".F9" and otherwise takes F*.
        std::string cls = "F*";
        if (it == "Pp") {
            const std::string name = key.starts_with("*") ? key : "*" + key;
            w.key = name;
            w.meaning = name;
            w.code = "..F*..";
        } else {
            if (w.code.contains(".F9")) cls = "F9";
            if (!key.starts_with("*")) w.key = "*" + key;
            w.meaning = w.key.view();
            w.code = ".." + cls + "..";
        }
        SetWordClass(j, cls);
    }
    // Two capitalised nouns in a row make one name.
    for (int j = 1; j < n;) {
        // j is not advanced after a merge, so a third "Ff" joins the same name; "Ff Ff Ff" ends as
        // one word.
        if (item(j) != "Ff" || item(j + 1) != "Ff") {
            ++j;
            continue;
        }
        WordRecord& a = Word(j);
        const WordRecord& b = Word(j + 1);
        a.key = a.key.str() + " " + b.key.str();
        a.meaning = a.meaning.str() + " " + b.meaning.str();
        // Words after j + 1 and their case patterns shift down one slot, and the last slot is
        // cleared.
        for (int k = j + 1; k < n; ++k) {
            Word(k) = Word(k + 1);
            s_.WordCase[UsedSlot(k)] = s_.WordCase[UsedSlot(k + 1)];
        }
        Word(n).Clear();
        s_.WordCase[UsedSlot(n)].clear();
        // 2j + 1 is where item j + 1 starts, and the same two characters are removed from both
        // strings to keep them aligned with WordTable.
        const std::size_t at = static_cast<std::size_t>(2 * j + 1);
        second.erase(at, 2);
        pattern_.erase(at, 2);
        --n;
    }
    // ClassPattern takes pattern_, not the case-marked copy, and WordCount takes the count left
    // after merging.
    s_.ClassPattern = pattern_;
    s_.WordCount = n;
}

// ------------------------------------------------------ clause formation

void TransferRun::Stage1(int n) {
    // Sweeps: each tries the windows from the longest (W - 1 words, cut to
    // the words left) down to one word and ends at the first window that
    // makes a clause. The window budget of W windows holds for each sweep,
    // not for the whole stage: a budget shared by all sweeps would stop a
    // sentence of three short clauses after its first clause. The stage
    // ends when a sweep makes no clause or no word is left.
    const int W = n + 1;
    int consumed = 0;
    int tried = 0;
    s_.ClauseBase = 0;
    while (consumed < n) {
        // Window and result copies: consumed words as blanks, then at most
        // nine words still to be consumed.
        const int avail = std::min(n - consumed, kWindowWords);
        // For 12 words with 4 consumed, the copy is a blank, 8 blanks for the consumed words and
        // the next 8 items; words past nine still to be consumed join in later sweeps.
        window_ = " " + std::string(static_cast<std::size_t>(2 * consumed), ' ') +
                  pattern_.substr(static_cast<std::size_t>(2 * consumed + 1), static_cast<std::size_t>(2 * avail));
        result_ = window_;
        bool made = false;
        bool skipPairs = false;
        for (int k = W - 1; k >= 1; --k) {
            const int count = std::min(k, avail);
            ++tried;
            ++windowCounter_;
            // Once set, skipPairs lets only the one-word window through when the sweep's first
            // word starts with a listed pair, since every window of a sweep starts at that word.
            if (skipPairs && count > 1) {
                const std::string start = pattern_.substr(static_cast<std::size_t>(2 * consumed + 1), 2);
                if (std::find(std::begin(kShortenPairs), std::end(kShortenPairs), start) != std::end(kShortenPairs))
                    continue;
            }
            // A window returns the number of words it consumed, or 0 when it formed no clause.
            const int got = TryStage1Window(consumed + 1, count, skipPairs);
            if (got > 0) {
                consumed += got;
                made = true;
                break;
            }
        }
        // A sweep that forms no clause ends the stage, and the remaining words stay unconsumed.
        if (!made) break;
    }
    figures_.stage1Windows = tried;
}

namespace {
// Reads items first..first + count - 1 from a copy, skipping items past its end and trimming so
// blanked items drop out; " FFPP" with first 1 and count 2 gives "FFPP".
std::string ItemsText(const std::string& copy, int first, int count) {
    std::string out;
    for (int j = first; j < first + count; ++j) {
        const std::size_t at = static_cast<std::size_t>(2 * j - 1);
        if (at < copy.size()) out += copy.substr(at, 2);
    }
    return std::string(text::Trim(out));
}
}  // namespace

int TransferRun::TryStage1Window(int first, int count, bool& skipPairs) {
    std::string window = ItemsText(window_, first, count);
    // A window of only consumed words cannot form a clause.
    if (window.empty()) return 0;

    WordRecord rule;
    const std::string r1 = "R1_" + window;
    if (FindRule(r1, rule)) {
        // A word-level rule acts only when its class letters are "//" and its field 8 holds one of
        // kWordDirectives; the window is read again because the directives may re-class its words.
        if (Code34(rule) == "//") {
            bool admitted = false;
            for (std::string_view d : kWordDirectives)
                if (rule.field8.contains(d)) admitted = true;
            if (admitted) {
                WordDirectives(rule, first, count);
                window = ItemsText(window_, first, count);
            }
        }
    } else {
        // A missing word-level rule is logged to Trace2 with the code of the current clause, the
        // counter capped at kMaxWords.
        Trace2(r1 + ";..//..;;" + window + ";" + CodeOf(std::min(clauseCounter_, kMaxWords)).str() +
               ";;;;" + "  DDI");
    }

    WordRecord clauseRule;
    // A clause forms only from a "V_" entry whose class letters are "<<".
    const bool hasClause = FindEntry("V_" + window, clauseRule) && Code34(clauseRule) == "<<";
    const std::string pair = window.substr(0, 2);
    if (std::find(std::begin(kShortenPairs), std::end(kShortenPairs), pair) != std::end(kShortenPairs)) {
        // When the window copy ends in "OO", an exact "V_" rule of class "xx" refuses this window
        // outright.
        if (std::string_view(text::TrimRight(window_)).ends_with("OO")) {
            // An index below 2 counts as not found, as in the other exact look-ups.
            const long idx = e_.LookUpEnglishExact("V_" + window);
            if (idx >= 2) {
                e_.DecodeRuleRecord(idx);
                if (Code34(s_.RuleRecord) == "xx") return 0;
            }
        }
        // If the window has no clause but the window without its first word does, the rest of this
        // sweep tries only the one-word window.
        if (!hasClause && window.size() > 2) {
            const long idx = e_.LookUpEnglishExact("V_" + window.substr(2));
            if (idx >= 2) {
                e_.DecodeRuleRecord(idx);
                if (Code34(s_.RuleRecord) == "<<") skipPairs = true;
            }
        }
    }
    // count is returned only when the template also succeeds.
    if (hasClause && MakeClause(clauseRule, first, count)) return count;
    return 0;
}

void TransferRun::PlainNounReading(int j) {
    WordRecord& w = Word(j);
    WordRecord entry;
    // Only an entry whose field 5 is "FF" changes the word: field 4 becomes its meaning, its class
    // becomes FF and fields 4 to 6 are cleared.
    if (FindEntry(w.key.view(), entry) && entry.field5 == "FF") {
        w.meaning = entry.field4.view();
        w.code = "..FF..";
        w.field4.clear();
        w.field5.clear();
        w.field6.clear();
        SetWordClass(j, "FF");
    }
}

void TransferRun::WordDirectives(WordRecord rule, int first, int count) {
    const std::string f8 = rule.field8.str();
    const int last = first + count - 1;
    // Digit d names the d-th word of the window; with first 4 and count 3, d = 2 is word 5 while d
    // = 4 or a missing digit gives 0.
    auto slotOf = [&](int d) { return d >= 1 && first + d - 1 <= last ? first + d - 1 : 0; };

    // "d=XY": one re-classing item a rule; d counts from the word at which
    // the first two letters of field 4 first stand in the window.
    if (std::size_t p = f8.find('='); p != std::string::npos && p >= 1 && IsDigit(f8[p - 1]) && p + 3 <= f8.size()) {
        const std::string xy = f8.substr(p + 1, 2);
        int base = first;
        const std::string window = ItemsText(window_, first, count);
        if (rule.field4.size() >= 2) {
            const std::string marker = rule.field4.str().substr(0, 2);
            // The marker is sought on even offsets of the window; in "DDFFPP" with marker "FF" the
            // base is first + 1, so "2=XY" re-classes word first + 2.
            for (std::size_t at = 0; at + 1 < window.size(); at += 2)
                if (window.compare(at, 2, marker) == 0) {
                    base = first + static_cast<int>(at / 2);
                    break;
                }
        }
        const int j = base + (f8[p - 1] - '0') - 1;
        if (j >= first && j <= last) SetWordClass(j, xy);
        return;
    }

    // Each "?(name)" needs the digit just before it, which names the word it acts on.
    for (std::size_t p = f8.find("?("); p != std::string::npos; p = f8.find("?(", p + 2)) {
        const std::size_t close = f8.find(')', p);
        if (close == std::string::npos) break;
        const std::string name = f8.substr(p + 2, close - p - 2);
        const int j = p >= 1 ? slotOf(DigitAt(f8, p - 1)) : 0;
        if (j == 0) continue;
        WordRecord& w = Word(j);
        const std::string key = Lower(w.key.view());
        WordRecord entry;
        if (name == "that") {
            if (key == "that") {
                w.code = "..XW..";
                w.meaning = " ";
                SetWordClass(j, "XW");
            }
        } else if (name == "last") {
            if (key == "last" && FindEntry("last(2)", entry)) ReplaceWord(j, entry);
        } else if (name == "justgoing") {
            // Two digits name the two words; the first takes the joined
            // reading and the second is left without Turkish text.
            const int j1 = p >= 2 ? slotOf(DigitAt(f8, p - 2)) : 0;
            // The two words must read "just" and "going" together in lower case.
            if (j1 != 0 && j1 != j && Lower(Word(j1).key.view()) + key == "justgoing") {
                Word(j1).key = "justgoing";
                Word(j1).meaning = "şimdi"_cp;
                w.meaning = " ";
            }
        } else if (name == "something") {
            if (key == "something" || key == "anything") {
                w.code = "..FN..";
                SetWordClass(j, "FN");
            }
        } else if (name == "like") {
            if (key == "like" || key == "liked") {
                w.meaning = "iste";
                w.field6 = "41ll";
            }
        } else if (name == "isim") {
            if (FindEntry(w.key.str() + "(0)", entry)) {
                // The "(s)" test uses the key before replacement, so a plural keeps its plural
                // ending on the new reading; the first character of NounEnding's result is
                // dropped.
                const bool plural = w.key.contains("(s)");
                ReplaceWord(j, entry);
                if (plural) {
                    const std::string r = e_.NounEnding("F", Word(j).meaning.view());
                    if (r.size() > 1) Word(j).meaning = Word(j).meaning.str() + r.substr(1);
                }
            } else {
                PlainNounReading(j);
            }
        } else if (name == "fiiller") {
            std::string probe = key + "(2)";
            // "going" and "over" use their own probe keys; every other word tries key + "(2)".
            if (key == "going") probe = "goinggg(2)";
            if (key == "over") probe = "over(1)";
            if (FindEntry(probe, entry))
                ReplaceWord(j, entry);
            else
                PlainNounReading(j);
        } else if (name == "Ping") {
            if (FindEntry(w.key.str() + "(2)", entry)) ReplaceWord(j, entry);
        }
        // "?(overr)", "?(over)": they only admit the rule.
    }

    // "d++e" looks up "key_d++key_e" and then "class_e++key_d", and a hit replaces word e.
    for (std::size_t p = f8.find("++"); p != std::string::npos; p = f8.find("++", p + 2)) {
        const int j1 = p >= 1 ? slotOf(DigitAt(f8, p - 1)) : 0;
        const int j2 = slotOf(DigitAt(f8, p + 2));
        if (j1 == 0 || j2 == 0) continue;
        const WordRecord& w1 = Word(j1);
        const WordRecord& w2 = Word(j2);
        WordRecord entry;
        if (FindEntry(w1.key.str() + "++" + w2.key.str(), entry) ||
            FindEntry(Code34(w2) + "++" + w1.key.str(), entry))
            ReplaceWord(j2, entry);
    }
}

bool TransferRun::MakeClause(const WordRecord& rule, int first, int count) {
    // The clause number comes from clauseCounter_, starting at 1, which rises only when a clause
    // is formed.
    const int c = clauseCounter_;
    if (c < 1 || c > kMaxWords) throw TransferError("clause table full");
    const std::size_t uc = UsedSlot(c);
    const int last = first + count - 1;
    // The previous code is kept so that a failed template leaves the clause tables as they were.
    const ClauseCode before = CodeOf(c);
    s_.ClauseTable[uc] = rule;
    CodeOf(c) = rule.field4.empty() ? std::string("**") : Cut(rule.field4.view(), 3);

    std::string english;
    for (int j = first; j <= last; ++j) {
        if (j > first) english += ' ';
        english += Word(j).key.view();
    }
    // ApplyTemplate reads CurrentRecord and ClauseBase, which must be set first; ClauseBase is
    // then set to the last word once the clause stands.
    s_.CurrentRecord = rule;
    s_.ClauseBase = first - 1;
    const std::string turkish = e_.ApplyTemplate();
    // State 'I' marks a failed template: the clause rule and code are undone, and the counter is
    // not advanced.
    if (s_.SentenceState == 'I') {
        s_.ClauseTable[uc].Clear();
        CodeOf(c) = before;
        return false;
    }

    const WordRecord& lw = Word(last);
    WordRecord& rec = Clause(c);
    rec.Clear();
    // The key is set only when the English text is under 59 characters; field 8 always holds it,
    // and Output falls back to field 8.
    if (english.size() < 59) rec.key = english;
    rec.meaning = Cut(turkish, 59);
    // The code is characters 1, 2 and 5 of the last word's code around the clause code, and for
    // V_F* or V_A* also character 6; for clause 2, a last word "..FF1." and clause code "FF" give
    // "2.FF1".
    std::string code;
    code += OrDot(lw.code.At(1));
    code += OrDot(lw.code.At(2));
    code += OrDot(CodeOf(c).At(1));
    code += OrDot(CodeOf(c).At(2));
    code += OrDot(lw.code.At(5));
    if (rule.key == "V_F*" || rule.key == "V_A*") code += OrDot(lw.code.At(6));
    code[0] = static_cast<char>('0' + c);
    rec.code = code;
    rec.field2 = lw.field2.empty() ? std::string_view("*") : lw.field2.view();
    rec.field4 = lw.field4.empty() ? std::string_view(" ") : lw.field4.view();
    rec.field5 = lw.field5.empty() ? std::string_view(" ") : lw.field5.view();
    rec.field6 = lw.field6.empty() ? std::string_view(" ") : lw.field6.view();
    rec.field7 = lw.field7.empty() ? std::string_view("*") : lw.field7.view();
    rec.field8 = english;
    FlagsOf(c) = s_.ClauseFlags.empty() ? std::string_view("1C") : s_.ClauseFlags.view();

    // Blanking the words in window_ and result_ hides them from later windows, while pattern_
    // keeps them.
    for (int j = first; j <= last; ++j) {
        const std::size_t at = static_cast<std::size_t>(2 * j - 1);
        for (std::string* p : {&window_, &result_})
            if (at + 1 < p->size()) (*p)[at] = (*p)[at + 1] = ' ';
    }
    s_.ClauseBase = last;

    if (e_.TraceMode()) {
        const std::string prefix = std::to_string(s_.TraceCounter);
        const std::string wc = std::to_string(windowCounter_);
        auto fields = [](const WordRecord& r) {
            return r.key.str() + ";" + r.code.str() + ";" + r.field2.str() + ";" + r.meaning.str() + ";" +
                   r.field4.str() + ";" + r.field5.str() + ";" + r.field6.str() + ";" + r.field7.str() + ";" +
                   r.field8.str();
        };
        Trace1(prefix + "1-->" + wc + "=KAYIT=" + fields(rule));
        Trace1(prefix + "1--->" + wc + "=ENG[" + std::to_string(c) + "]=" + fields(rec));
    }
    ++clauseCounter_;
    ++figures_.clausesFormed;
    return true;
}

// ----------------------------------------------------------------- output

void TransferRun::Output() {
    std::string buffer;
    const int n = ClauseCount();
    for (int c = 1; c <= n; ++c) {
        WordRecord& rec = Clause(c);
        buffer += rec.meaning.view();
        buffer += ',';
        // A clause whose code holds "F" and whose field 7 lacks "ek=" may take a user sentence for
        // its English text; "***" means no entry, and a different hit replaces the record's
        // meaning.
        if (rec.code.contains("F") && !rec.field7.contains("ek=")) {
            const std::string english = rec.key.empty() ? rec.field8.str() : rec.key.str();
            if (!english.empty()) {
                const std::string user = e_.LookUpUserSentence(english, 0);
                if (user != "***" && user != rec.meaning.view()) rec.meaning = user;
            }
        }
    }
    s_.TurkishBufferA = buffer;
    if (e_.TraceMode()) std::sort(s_.TraceLog2.begin(), s_.TraceLog2.end());
    // The transfer code is "W" followed by two characters of each clause code, such as "WFFPP".
    std::string code = "W";
    for (int c = 1; c <= n; ++c) {
        code += OrDot(CodeOf(c).At(1));
        code += OrDot(CodeOf(c).At(2));
    }
    s_.TransferCode = code;
    s_.TransferDone = true;
}

}  // namespace transfer
}  // namespace zelmor::en_tr
