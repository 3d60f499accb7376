// The clause-level stages of the transfer: rule passes over the clause-code
// pattern that re-read, re-class, join, insert, remove and reorder clauses
// (stage 2), translate clause groups as a whole (stage 3) and re-code
// clauses (stage 4).
#include <algorithm>
#include <vector>

#include "core/engine_en_tr/analysis/char_classes.h"
#include "core/engine_en_tr/analysis/transfer/transfer_run.h"
#include "core/engine_en_tr/generation/inflection.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::en_tr::transfer {

using namespace zelmor::text::literals;
using namespace detail;

namespace {

// Reads the code's positions 3 and 4, as At numbers them. A missing character reads as '.', so a
// short code still gives two characters, and comparisons with "//" or "<<" stay well defined.
std::string Code34(const WordRecord& r) {
    std::string out;
    out += r.code.At(3) == '\0' ? '.' : r.code.At(3);
    out += r.code.At(4) == '\0' ? '.' : r.code.At(4);
    return out;
}

// Gives the digit's value, or -1 when i is past the end or the character is not a digit. Named
// turns any -1 into 0, the "no clause" value.
int DigitAt(std::string_view s, std::size_t i) { return i < s.size() && IsDigit(s[i]) ? s[i] - '0' : -1; }
// The digit just before position p, or -1 when p is 0. Directives put the digit naming their left
// clause directly in front of their name.
int DigitBefore(std::string_view s, std::size_t p) { return p >= 1 ? DigitAt(s, p - 1) : -1; }

std::string Lower(std::string_view s) { return text::AsciiLowerCase(s); }

/// The window's clause codes: items first..first+count-1 of a copy.
std::string Items(const std::string& copy, int first, int count) {
    // Item j sits at offsets 2j-1 and 2j, after a one-character head. For example, with the copy
    // "xAABBCC", items 2 to 3 read offsets 3 to 6 and give "BBCC". An item cut short by the end of
    // the copy gives only the characters that exist.
    std::string out;
    for (int j = first; j < first + count; ++j) {
        const std::size_t at = static_cast<std::size_t>(2 * j - 1);
        if (at < copy.size()) out += copy.substr(at, 2);
    }
    // Trim drops the spaces left where ClauseStage blanked consumed items at either end of the
    // range.
    return std::string(text::Trim(out));
}

/// Sets a clause record to a fixed reading: key, meaning and code.
void SetReading(WordRecord& r, std::string_view key, std::string_view meaning, std::string_view code) {
    r.key = key;
    r.meaning = meaning;
    r.code = code;
}

/// The ending NounEnding gives for `letter` after `word`, without the word
/// itself when no ending could be chosen.
std::string EndingOf(EnTrServices& e, std::string_view letter, std::string_view word) {
    // NounEnding's first character is not part of the ending, so a result of one character or less
    // means there is no ending.
    const std::string r = e.NounEnding(letter, word);
    if (r.size() <= 1) return {};
    std::string ending = r.substr(1);
    // A result equal to the trimmed, Turkish-lowercased word means only the word came back, not an
    // ending.
    if (ending == text::Trim(text::TurkishLowerCase(word))) return {};
    return ending;
}

}  // namespace

// Turns a directive digit into a clause number counted from current_: digit 1 names current_
// itself. With current_ = 3, digit 2 names clause 4. Any digit below 1 (including DigitAt's -1),
// and any clause past ClauseCount, gives 0. Every caller reads 0 as "no clause".
int TransferRun::Named(int digit) const {
    if (digit < 1) return 0;
    const int c = current_ + digit - 1;
    return c >= 1 && c <= ClauseCount() ? c : 0;
}

// ------------------------------------------------------------ pass driver

void TransferRun::ClauseStage(int stage, int maxPasses) {
    // Holds the previous pass's pattern. When a pass starts with the same pattern, the last pass
    // changed no clause code, so further passes would repeat it.
    std::string previous;
    int* passes = stage == 2 ? &figures_.stage2Passes : stage == 3 ? &figures_.stage3Passes : &figures_.stage4Passes;
    for (int pass = 1; pass <= maxPasses; ++pass) {
        const std::string pat = CodePattern();
        if (pass > 1 && pat == previous) break;
        previous = pat;
        // Each pass starts with the three working copies equal. Consuming a window then blanks
        // window_ and result_, while pattern_ keeps the codes the pass began with.
        pattern_ = window_ = result_ = pat;
        if (stage == 2) {
            // Stage 2 begins every pass with an empty Turkish buffer B and sentence state '0'.
            // Output built before a restart does not carry into the next pass.
            s_.TurkishBufferB.clear();
            s_.SentenceState = '0';
        }
        current_ = 1;
        clauseCounter_ = 1;
        const int count = ClauseCount();
        // No clauses means no pass is counted and nothing runs.
        if (count == 0) break;
        ++*passes;
        // W bounds the window tries of a pass. For example, with 3 clauses, W is 4, so the first
        // round tries windows of 3, 2 and 1 items (tries 1 to 3). After that, one more try ends
        // the pass or forces a restart.
        const int W = count + 1;
        int tried = 0;
        int consumed = 0;
        bool restart = false;
        bool end = false;
        while (!restart && !end) {
            if (consumed >= count) break;
            bool made = false;
            for (int k = W - 1; k >= 1; --k) {
                // Near the end of the sentence the window cannot reach past the last unconsumed
                // item. For example, with 1 item left, k = 3 still tries a window of 1.
                const int n = std::min(k, count - consumed);
                const std::string window = Items(window_, consumed + 1, n);
                ++tried;
                const WindowResult r = ClauseWindow(stage, window, n);
                // A directive changed the clauses, so the pattern is stale: the pass is dropped
                // and the next pass rebuilds it from CodePattern.
                if (r == WindowResult::Restart) {
                    restart = true;
                    break;
                }
                if (r == WindowResult::Consumed) {
                    // The consumed items are blanked in both copies so they show as taken. Later
                    // windows start at consumed + 1 and never read them.
                    for (int j = consumed + 1; j <= consumed + n; ++j) {
                        const std::size_t at = static_cast<std::size_t>(2 * j - 1);
                        for (std::string* p : {&window_, &result_})
                            if (at + 1 < p->size()) (*p)[at] = (*p)[at + 1] = ' ';
                    }
                    consumed += n;
                    // The digits of later directives count from the first
                    // clause not yet consumed.
                    current_ = consumed + 1;
                    ++clauseCounter_;
                    made = true;
                    // Consuming a window after the try budget is spent starts a new pass instead
                    // of continuing with a stale count.
                    if (tried >= W) restart = true;
                    break;
                }
                if (tried >= W) {
                    end = true;
                    break;
                }
            }
            // No window size matched at this position, so the pass ends here with the remaining
            // items unconsumed.
            if (!made && !restart) end = true;
        }
        // Only a restart leads to another pass. A pass that ends normally ends the whole stage,
        // even when maxPasses allows more.
        if (!restart) break;
    }
    // In trace mode, stage 2's trace lines are sorted once after all passes, so their order does
    // not follow the order the windows were tried in.
    if (stage == 2 && e_.TraceMode()) std::sort(s_.TraceLog2.begin(), s_.TraceLog2.end());
}

WindowResult TransferRun::ClauseWindow(int stage, const std::string& window, int count) {
    // An empty window (all its items blanked or past the end) can only shrink.
    if (window.empty()) return WindowResult::Shrink;
    WordRecord rule;
    std::string win = window;
    // When the key's half-length reaches the rule meaning's half-length plus 2, the window shrinks
    // instead of going on to the "V_" test. For example, a 7-character key gives 3, and a
    // 2-character meaning gives 1 + 2 = 3, so it shrinks.
    auto lengthTest = [&](const std::string& key) {
        return key.size() / 2 >= rule.meaning.size() / 2 + 2;
    };
    if (stage == 4) {
        const std::string key = "R4_" + win;
        // Stage 4 looks only for "R4_" rules whose code reads "//" at positions 3 and 4. Their
        // field 8 re-codes clauses in place, and the stage never restarts from here.
        if (FindRule(key, rule) && Code34(rule) == "//") {
            Stage4Items(rule);
            // The codes may have just changed, so the window is read again from window_ before the
            // "V_" test.
            win = Items(window_, current_, count);
            if (lengthTest(key)) return WindowResult::Shrink;
        }
    } else {
        const std::string key = "R1_" + win;
        if (!FindRule(key, rule)) {
            Trace2("T==2" + key);
        } else if (rule.code.contains("//R1")) {
            // The rewritten code no longer contains "//R1", and its positions 3 and 4 read "/X",
            // not "//". A later lookup that gets this record back takes neither branch.
            rule.code = "../X..";
            EditRule(rule);
            return WindowResult::Shrink;
        } else if (Code34(rule) == "//") {
            // An empty field 8 is traced as "*". The directives below then find nothing in it.
            if (rule.field8.empty()) rule.field8 = "*";
            Trace2("T=2" + key + "-->" + rule.field8.str());
            bool inPlace = false;
            // Stage 2 and stage 3 read different directive sets from the same field 8. Either one
            // returning true makes the whole pass restart.
            const bool fired = stage == 2 ? Stage2Directives(rule, win, inPlace) : Stage3Directives(rule);
            if (fired) return WindowResult::Restart;
            win = Items(window_, current_, count);
            if (lengthTest(key)) return WindowResult::Shrink;
        }
    }
    // Stage 2 consumes only windows of one clause. Larger windows there serve only to fire "R1_"
    // rules.
    if (stage == 2 && count != 1) return WindowResult::Shrink;
    WordRecord clauseRule;
    // A window is consumed when "V_" followed by its codes is an entry whose code reads "<<" at
    // positions 3 and 4.
    if (FindEntry("V_" + win, clauseRule) && Code34(clauseRule) == "<<") return WindowResult::Consumed;
    return WindowResult::Shrink;
}

void TransferRun::Stage4Items(const WordRecord& rule) {
    const std::string f8 = rule.field8.str();
    // Each '=' with a digit before it and two characters after it sets a clause's code. For
    // example, "2=PC" with current_ = 5 sets clause 6 to "PC". Any '=' whose digit names no
    // clause, or that has fewer than two characters after it, is skipped.
    for (std::size_t p = f8.find('='); p != std::string::npos; p = f8.find('=', p + 1)) {
        const int c = Named(DigitBefore(f8, p));
        if (c != 0 && p + 3 <= f8.size()) SetCode(c, f8.substr(p + 1, 2));
    }
}

// ------------------------------------------------------ stage 2 directives

bool TransferRun::Stage2Directives(WordRecord& rule, const std::string& window, bool& inPlace) {
    // Directives are checked in a fixed order on this local copy of field 8. The in-place ones set
    // inPlace and let later checks run. The structural ones return true at the first that fires,
    // so one call applies at most one of them.
    std::string f8 = rule.field8.str();
    auto find = [&](std::string_view d) { return f8.find(d); };
    constexpr auto npos = std::string::npos;
    // Clause named by the digit before / after a directive at p of length len.
    auto before = [&](std::size_t p) { return Named(DigitBefore(f8, p)); };
    auto after = [&](std::size_t p, std::size_t len) { return Named(DigitAt(f8, p + len)); };
    auto keyOf = [&](int c) { return Lower(Clause(c).key.view()); };
    // Stores a six-character code such as "..V5.." and gives the clause its middle two characters,
    // "V5", as its pattern code.
    auto set = [&](int c, std::string_view key, std::string_view meaning, std::string_view code) {
        SetReading(Clause(c), key, meaning, code);
        SetCode(c, code.substr(2, 2));
    };
    auto replaceBy = [&](int c, const WordRecord& entry) {
        Clause(c) = entry;
        // An entry whose code is shorter than 4 leaves the clause's pattern code as it was.
        if (entry.code.size() >= 4) SetCode(c, Code34(entry));
    };
    WordRecord entry;

    // ---- directives that change clauses in place ----
    if (std::size_t p = find("?(called)"); p != npos)
        if (int c = before(p); c && (keyOf(c) == "called" || keyOf(c) == "named")) {
            set(c, "called(2)", "isimli", "..V5..");
            inPlace = true;
        }
    if (std::size_t p = find("?(over"); p != npos)
        if (int c = before(p); c && (keyOf(c) == "over" || keyOf(c) == "off")) {
            // find("?(over") also matches "?(overr)". That longer form applies only when the named
            // clause is the sentence's last.
            const bool lastOnly = f8.compare(p, 8, "?(overr)") == 0;
            if ((!lastOnly || c == ClauseCount()) && FindEntry(Clause(c).key.str() + "(2)", entry)) {
                replaceBy(c, entry);
                inPlace = true;
            }
        }
    if (std::size_t p = find("?(so)"); p != npos)
        if (int c = before(p); c && keyOf(c) == "so") {
            set(c, "so(2)", "de", "..YS..");
            inPlace = true;
        }
    // "d+XY" (XY one of BB, FF, F*): the entry a's key + "+" + XY re-reads
    // clause a, which keeps its own key. The "+" becomes "0" in the rule so
    // the item is carried out once a sentence.
    for (std::string_view item : {"+BB", "+FF", "+F*"}) {
        const std::size_t p = find(item);
        if (p == npos) continue;
        // The item is marked done in the stored rule before the lookup. A sentence where the
        // clause or the entry is missing still uses it up.
        f8[p] = '0';
        rule.field8 = f8;
        EditRule(rule);
        if (int c = before(p); c && FindEntry(Clause(c).key.str() + std::string(item), entry)) {
            const std::string key = Clause(c).key.str();
            replaceBy(c, entry);
            Clause(c).key = key;
            inPlace = true;
        }
    }
    // When field 5 differs from field 4, its first two characters become the current clause's
    // code. This returns true only when the code actually changes, so the restarted pass does not
    // fire it again for that reason.
    if (!rule.field4.empty() && !rule.field5.empty() && rule.field4 != rule.field5 && rule.field5.size() >= 2 &&
        current_ <= ClauseCount()) {
        const std::string want = rule.field5.str().substr(0, 2);
        const ClauseCode& code = CodeOf(current_);
        if (code.view().substr(0, 2) != want) {
            SetCode(current_, want);
            return true;
        }
    }
    if (std::size_t p = find("<U+>"); p != npos)
        if (int a = before(p), b = after(p, 4); a && b && a != b) {
            WordRecord& ra = Clause(a);
            const WordRecord& rb = Clause(b);
            const bool never = keyOf(b) == "never";
            // For "never", the meaning is replaced before it is copied, so clause a's field 8
            // receives "hiç". Clause b stays in the sentence.
            if (never) Clause(b).meaning = "hiç"_cp;
            ra.key = rb.key.str() + " " + ra.key.str();
            ra.field8 = ra.field8.str() + ",z*<" + rb.meaning.str() + ">,";
            if (!never) RemoveClause(b);
            return true;
        }
    if (std::size_t p = find("<x>x"); p != npos) {
        std::vector<int> order;
        // The digits after "<x>x" list, in order, the clauses that go into places current_,
        // current_+1 and so on. For example, "<x>x213" with current_ = 1 swaps clauses 1 and 2 and
        // keeps clause 3.
        for (std::size_t i = p + 4; i < f8.size() && IsDigit(f8[i]); ++i) order.push_back(Named(f8[i] - '0'));
        const bool valid = !order.empty() && std::find(order.begin(), order.end(), 0) == order.end() &&
                           current_ + static_cast<int>(order.size()) - 1 <= ClauseCount();
        if (valid) {
            // Records, codes and flags are copied out first. Writing into places the list still
            // reads from then cannot mix old and new values.
            std::vector<WordRecord> recs;
            std::vector<ClauseCode> codes;
            std::vector<ClauseFlagBytes> flags;
            for (int c : order) {
                recs.push_back(Clause(c));
                codes.push_back(CodeOf(c));
                flags.push_back(FlagsOf(c));
            }
            for (std::size_t i = 0; i < order.size(); ++i) {
                const int c = current_ + static_cast<int>(i);
                Clause(c) = recs[i];
                CodeOf(c) = codes[i];
                FlagsOf(c) = flags[i];
                // A moved clause whose code has 'U' at position 4 is re-coded "Z*".
                if (Clause(c).code.At(4) == 'U') {
                    Clause(c).code = "..Z*..";
                    SetCode(c, "Z*");
                }
            }
            return true;
        }
    }
    if (std::size_t p = find("<h>"); p != npos)
        if (int a = before(p), b = after(p, 3); a && b && keyOf(b) == "got") {
            WordRecord& rb = Clause(b);
            rb.Clear();
            SetReading(rb, "have", "sahip ol", "..PH..");
            rb.field2 = "*";
            rb.field5 = "1";
            rb.field6 = "91ee";
            SetCode(b, "PH");
            WordRecord& ra = Clause(a);
            const bool have = keyOf(a) == "have";
            ra.Clear();
            SetReading(ra, have ? "do" : "did", "yap", "..PD..");
            ra.field2 = "*";
            ra.field5 = have ? "1" : "5";
            ra.field6 = have ? "11ll" : "52ll";
            SetCode(a, "PD");
            return true;
        }
    if (std::size_t p = find("<z>"); p != npos)
        if (int a = before(p), b = after(p, 3); a && b && a != b) {
            // Clause a's meaning is handed to clause b as a ",z*<...>," item in b's field 8, and
            // clause a is removed.
            Clause(b).field8 = Clause(b).field8.str() + ",z*<" + Clause(a).meaning.str() + ">,";
            RemoveClause(a);
            return true;
        }
    if (find("<d>") != npos) {
        // Each "d" item: later clauses first, so removals do not move the
        // clauses the earlier items name.
        std::vector<std::pair<int, int>> items;
        for (std::size_t p = find("<d>"); p != npos; p = f8.find("<d>", p + 3))
            if (int a = before(p), b = after(p, 3); a && b && a != b) items.emplace_back(a, b);
        // The items are sorted by the removed clause, highest first.
        std::sort(items.begin(), items.end(), [](auto x, auto y) { return x.first > y.first; });
        for (auto [a, b] : items) {
            // An earlier removal may have shortened the sentence past a clause this item names.
            // Such an item is skipped.
            if (a > ClauseCount() || b > ClauseCount()) continue;
            // Position 2 of the kept clause's field 6 records whether the removed clause was "did"
            // ('2') or anything else ('1').
            Clause(b).field6.SetAt(2, keyOf(a) == "did" ? '2' : '1');
            RemoveClause(a);
        }
        if (!items.empty()) return true;
    }
    if (std::size_t p = find("<f9>"); p != npos)
        if (int a = before(p); a) {
            WordRecord is;
            SetReading(is, "is", "", "..PY..");
            is.field6 = "is";
            // An "is" clause coded PY is inserted after clause a. Clause a's key loses its last
            // two characters, so "abcde" becomes "abc", and that key serves as its meaning under
            // code A*.
            InsertClauseAfter(a, is, "PY");
            WordRecord& ra = Clause(a);
            std::string key = ra.key.str();
            key.resize(key.size() >= 2 ? key.size() - 2 : 0);
            SetReading(ra, key, key, "..A*..");
            ra.field6 = "*C";
            SetCode(a, "A*");
            return true;
        }
    if (std::size_t p = find("<BQ>"); p != npos)
        if (int a = before(p), b = after(p, 4), q = Named(DigitAt(f8, p + 5)); a && b && q) {
            WordRecord& rq = Clause(q);
            rq.Clear();
            SetReading(rq, "will", "*", "04PC..");
            rq.field2 = "*";
            rq.field6 = "B";
            SetCode(q, "PC");
            const std::string ka = keyOf(a);
            // Clause b's field 6 follows clause a's key: "1B" for "you", "1E" for "them", and "1C"
            // for any other key.
            Clause(b).field6 = ka == "you" ? "1B" : ka == "them" ? "1E" : "1C";
            return true;
        }
    // Only the first of these two directives found inserts its clause, because the insert returns
    // at once.
    for (auto [item, code] : {std::pair<std::string_view, std::string_view>{"<th>", "XW"}, {"<n9>", "n9"}}) {
        if (std::size_t p = find(item); p != npos)
            if (int a = before(p); a) {
                WordRecord rec;
                SetReading(rec, item == "<th>" ? "that" : "n9", "*", ".." + std::string(code) + "..");
                rec.field2 = "*";
                InsertClauseAfter(a, rec, code);
                return true;
            }
    }
    if (std::size_t p = find("<pf"); p != npos) {
        // When the window holds "PPF*", the directive is turned off in the stored rule by
        // rewriting "<pf" to "<**", and no clause is touched.
        if (window.find("PPF*") != npos) {
            f8.replace(p, 3, "<**");
            rule.field8 = f8;
            EditRule(rule);
        } else if (int a = before(p), b = after(p, 3); a && b) {
            WordRecord& rb = Clause(b);
            const WordRecord& ra = Clause(a);
            // An 'i' three places after clause b's digit re-codes b as "Pé". It also adds "me" to
            // b's meaning when the first character of b's field 6 is one of 0, 2, 4, 7, 8 or ':',
            // and "ma" otherwise.
            if (p + 6 < f8.size() && f8[p + 6] == 'i') {
                rb.code = "..Pé.."_cp;
                SetCode(b, "Pé"_cp);
                const char f = rb.field6.At(1);
                rb.meaning = rb.meaning.str() + (std::string_view("02478:").find(f) != npos && f ? "me" : "ma");
            }
            // The ",ek=" mark written below keeps the ending from being added to the same clause
            // twice.
            if (!rb.field7.contains("ek=")) {
                const bool first = p + 4 < f8.size() && f8[p + 4] == '*';
                // A '*' right after b's digit takes the letter from position 3 of clause a's code.
                // Without the '*', the letter comes from position 4.
                const char letter = first ? ra.code.At(3) : ra.code.At(4);
                if (letter && std::string_view("efglst").find(letter) != npos) {
                    std::string ending = EndingOf(e_, std::string(1, letter), rb.meaning.view());
                    const std::string_view f7 = rb.field7.view();
                    const bool softY = f7 == "su" || f7 == "sü"_cp || f7 == "sı"_cp || f7 == "si" ||
                                       rb.meaning.view().ends_with("leri") || rb.meaning.view().ends_with("ları"_cp);
                    // An ending starting with 'y' starts with 'n' instead after the field 7 values
                    // "su", "sü", "sı" and "si", or after a meaning ending in "leri" or "ları".
                    if (!ending.empty() && ending[0] == 'y' && softY) ending[0] = 'n';
                    std::string m = rb.meaning.str();
                    // Letters 's' and 't' put a space before the ending. A key starting with '*'
                    // puts an apostrophe before it instead.
                    if (letter == 's' || letter == 't') m += ' ';
                    else if (rb.key.starts_with("*")) m += '\'';
                    rb.meaning = m + std::string(text::Trim(ending));
                    rb.field7 = rb.field7.str() + ",ek=" + Cut(text::Trim(ending), 10);
                }
            }
            inPlace = true;
        }
    }
    if (std::size_t p = find("<pBB"); p != npos)
        if (int a = before(p), b = after(p, 4); a && b) {
            const char l = text::AsciiUpperChar(Clause(a).code.At(3));
            if (l >= 'A' && l <= 'Z') {
                std::string bk = Clause(b).key.str();
                RemoveFirst(bk, "(2)");
                // Clause a's code letter, uppercased, picks the table. For example, letter 'e'
                // with the key "go(2)" looks up "YE_go". Only the entry's meaning is taken.
                if (FindEntry("Y" + std::string(1, l) + "_" + bk, entry)) {
                    Clause(b).meaning = entry.meaning.view();
                    inPlace = true;
                }
            }
        }
    if (std::size_t p = find("?(fiiller)"); p != npos && p >= 1)
        if (int c = before(p); c) {
            // The (d), (ed) and (ing) markers are joined to the word for the lookup. The clause
            // itself gets its original key with "(3)" added, not the joined form.
            std::string key = keyOf(c);
            for (auto [from, to] : {std::pair<std::string_view, std::string_view>{"(d)", "d"}, {"(ed)", "ed"},
                                    {"(ing)", "ing"}})
                key = text::ReplaceAll(key, from, to);
            if (FindEntry(key + "(3)", entry)) {
                const std::string k = Clause(c).key.str() + "(3)";
                replaceBy(c, entry);
                Clause(c).key = k;
                inPlace = true;
            } else if (p >= 2) {
                // Without a "(3)" reading, an "it" clause named by the digit
                // two places before "?(" loses its Turkish text (the verb
                // carries the subject); both clauses otherwise stay as they
                // are, so no entry at a stale look-up index is read.
                if (int it = Named(DigitAt(f8, p - 2)); it && keyOf(it) == "it") {
                    Clause(it).meaning = "*";
                    inPlace = true;
                }
            }
        }

    // ---- directives that rebuild the pattern and start a new pass ----
    if (std::size_t p = find("?(FF)"); p != npos)
        if (int c = before(p); c == 1 && Clause(c).code.At(3) == 'F') {
            Clause(c).code = "..A*..";
            SetCode(c, "A*");
            return true;
        }
    if (std::size_t p = find("?(that)"); p != npos)
        if (int c = before(p); c && keyOf(c) == "that") {
            set(c, "", "", "..QD..");
            return true;
        }
    if (std::size_t p = find("?(about)"); p != npos)
        if (int c = before(p); c && keyOf(c) == "about") {
            set(c, "about(2)", "üzere"_cp, "..VV..");
            return true;
        }
    if (std::size_t p = find("?(please)"); p != npos)
        if (int c = before(p); c && keyOf(c) == "please(1)") {
            set(c, "please(ps)", "lütfen"_cp, "..PS..");
            return true;
        }
    if (std::size_t p = find("?(may)"); p != npos)
        if (int c = before(p); c && keyOf(c) == "may") {
            WordRecord& r = Clause(c);
            r.key = "may(p)";
            r.code = "..PC..";
            r.field6 = "D";
            SetCode(c, "PC");
            // When clause c+2 reads "have", it becomes "have(p)", meaning "al", coded PP.
            if (c + 2 <= ClauseCount() && keyOf(c + 2) == "have") set(c + 2, "have(p)", "al", "..PP..");
            return true;
        }
    if (std::size_t p = find("?(been)"); p != npos)
        if (int c = before(p); c && keyOf(c) == "been") {
            // The clause after "been" takes its whole "(3)" entry, key included, before "been"
            // itself is re-read as PB.
            if (c + 1 <= ClauseCount() && FindEntry(keyOf(c + 1) + "(3)", entry)) replaceBy(c + 1, entry);
            WordRecord& r = Clause(c);
            SetReading(r, "been(y)", "", "..PB..");
            r.field6 = "6P66";
            SetCode(c, "PB");
            return true;
        }
    for (std::string_view d : {"?(going)", "?(able)"}) {
        const std::size_t p = find(d);
        if (p == npos) continue;
        const int c = before(p);
        if (!c) continue;
        const std::string k = keyOf(c);
        if (k != "going" && k != "justgoing" && k != "able1") continue;
        WordRecord& r = Clause(c);
        // "was" or "were" right before the clause turns "going" into "would" (PW). "justgoing"
        // always becomes "will", and "able1" becomes "can".
        const bool past = c >= 2 && (keyOf(c - 1) == "was" || keyOf(c - 1) == "were");
        if (k == "able1") {
            r.key = "can";
            r.code = "..PC..";
            r.field6 = "D";
        } else if (past && k != "justgoing") {
            r.key = "would";
            r.code = "..PW..";
            r.field6 = "Z";
        } else {
            r.key = "will";
            r.code = "..PC..";
            r.field6 = "B";
        }
        SetCode(c, r.code.view().substr(2, 2) == "PW" ? "PW" : "PC");
        std::string newF8;
        // Later matches overwrite earlier ones, so the longest matching window shape picks the new
        // field 8.
        if (window.find("PYPIGGPP") != npos || window.find("PYPLGGPP") != npos) newF8 = "12<d>3";
        for (std::string_view w : {"PYTNPIGGPP", "PYA*PIGGPP", "PYTNPLGGPP", "PYA*PLGGPP"})
            if (window.find(w) != npos) newF8 = "13<d>4";
        for (std::string_view w : {"PYTNA*PIGGPP", "PYTNA*PLGGPP"})
            if (window.find(w) != npos) newF8 = "14<d>5";
        if (!newF8.empty()) {
            rule.field8 = newF8;
            // For each 'd' in the new field 8, the digit two places before it names a clause that
            // is removed twice: first that clause, then the one that moved into its place. In
            // "12<d>3" that digit is '2'.
            for (std::size_t i = 0; i < newF8.size(); ++i) {
                if (newF8[i] != 'd' || i < 2) continue;
                for (int twice = 0; twice < 2; ++twice)
                    if (int gone = Named(DigitAt(newF8, i - 2)); gone) RemoveClause(gone);
            }
        }
        // This returns true whenever a going or able clause was re-read, even when no window shape
        // matched.
        return true;
    }
    // Each '_' between two digits joins the clauses they name when "a__b" is an entry. The second
    // clause is blanked and removed, and the first takes the entry.
    for (std::size_t p = find("_"); p != npos; p = f8.find('_', p + 1)) {
        const int a = before(p), b = after(p, 1);
        if (!a || !b || a == b) continue;
        const std::string key = Clause(a).key.str() + "__" + Clause(b).key.str();
        const bool found = FindEntry(key, entry);
        Trace2("T==2..2_3.left__open.." + key + (found ? "-->True" : "-->False"));
        if (found) {
            replaceBy(a, entry);
            Clause(b).meaning = " ";
            RemoveClause(b);
            return true;
        }
    }
    if (std::size_t p = find("<A*>"); p != npos)
        if (int a = before(p), b = after(p, 4); a && b && a != b) {
            // Writing "<**>" back into the stored rule makes the join fire once. Clause a then
            // carries both keys and both meanings, joined by a space, as A*.
            f8.replace(p, 4, "<**>");
            rule.field8 = f8;
            EditRule(rule);
            WordRecord& ra = Clause(a);
            const WordRecord& rb = Clause(b);
            ra.key = ra.key.str() + " " + rb.key.str();
            ra.meaning = ra.meaning.str() + " " + rb.meaning.str();
            ra.code = "..A*..";
            SetCode(a, "A*");
            RemoveClause(b);
            return true;
        }
    if (std::size_t p = find("<F+>"); p != npos && GroupDirective(rule, p, "<F+>")) return true;
    if (std::size_t p = find("<IA>"); p != npos)
        if (int a = before(p), b = after(p, 4); a && b && a != b &&
                                                FindEntry(Clause(a).key.str() + "+BB+" + Clause(b).key.str(), entry)) {
            replaceBy(a, entry);
            RemoveClause(b);
            return true;
        }
    if (std::size_t p = find("<wh>"); p != npos)
        if (int a = before(p); a && current_ + 1 <= ClauseCount() &&
                                   keyOf(current_) + "_" + keyOf(current_ + 1) == "i_wish") {
            // The second character after "<wh>" names clause q. The test q > 3 compares the clause
            // number, not the digit, and it guards the field 6 read when q is 0.
            const int q = Named(DigitAt(f8, p + 5));
            const bool laterSubjunctive =
                q > 3 && (Clause(q).field6.At(1) == '5' || Clause(q).field6.At(1) == 'D');
            if (Clause(a).field6.At(2) == '2' || laterSubjunctive) {
                // Clause a's field 6 gets '8' at position 2. The current clause becomes "i_wish",
                // and the clause after it is removed.
                Clause(a).field6.SetAt(2, '8');
                set(current_, "i_wish", "keşke"_cp, "..YY..");
                RemoveClause(current_ + 1);
                return true;
            }
        }
    if (std::size_t p = find("<hp"); p != npos)
        if (int a = before(p), b = after(p, 3); a && b && a != b) {
            // Only the pairs "i"+"hope" and "i"+"think" merge into one YY clause, with the fixed
            // meanings below.
            const std::string k = keyOf(a) + "_" + keyOf(b);
            if (k == "i_hope" || k == "i_think") {
                set(a, k, k == "i_hope" ? "inşallah"_cp : "zannedersem", "..YY..");
                RemoveClause(b);
                return true;
            }
        }
    if (std::size_t p = find("<P+>"); p != npos && GroupDirective(rule, p, "<P+>")) return true;
    return false;
}

// ------------------------------------------------------ stage 3 directives

bool TransferRun::Stage3Directives(WordRecord& rule) {
    std::string f8 = rule.field8.str();
    // The run of digits right before "<FQ/" names the clauses whose keys, joined by '_', must form
    // a "Z_" entry. For example, "12<FQ/" with current_ = 4 tests "Z_" followed by clause 4's key,
    // '_' and clause 5's key.
    if (std::size_t p = f8.find("<FQ/"); p != std::string::npos && p >= 1) {
        std::string keys;
        std::size_t start = p;
        while (start >= 1 && IsDigit(f8[start - 1])) --start;
        bool valid = start < p;
        for (std::size_t i = start; i < p; ++i) {
            const int c = Named(f8[i] - '0');
            if (!c) valid = false;
            else keys += (keys.empty() ? "" : "_") + Clause(c).key.str();
        }
        if (valid && e_.LookUpEnglish("Z_" + keys)) {
            // The local f8 changes too, so the loop below finds "<FQ>" and runs the group in this
            // same call.
            f8.replace(p, 4, "<FQ>");
            rule.field8 = f8;
            EditRule(rule);
        }
    }
    for (std::string_view d : {"<FQ>", "<F+>"}) {
        if (std::size_t p = f8.find(d); p != std::string::npos && GroupDirective(rule, p, d)) return true;
    }
    return false;
}

// -------------------------------------------------------- group directives

bool TransferRun::GroupDirective(WordRecord& rule, std::size_t pos, std::string_view name) {
    const std::string f8 = rule.field8.str();
    std::vector<int> second;
    // The digits after the name give the group order. The same number of characters before the
    // name must all be digits, and they give the sentence clauses. For example, "12<F+>21" with
    // current_ = 1 gives sentence [1, 2] and order [2, 1].
    for (std::size_t i = pos + name.size(); i < f8.size() && IsDigit(f8[i]); ++i) second.push_back(Named(f8[i] - '0'));
    const std::size_t n = second.size();
    if (n == 0 || n > pos) return false;
    std::vector<int> sentence;
    for (std::size_t i = pos - n; i < pos; ++i) sentence.push_back(IsDigit(f8[i]) ? Named(f8[i] - '0') : 0);
    for (const auto* list : {&second, &sentence})
        if (std::find(list->begin(), list->end(), 0) != list->end()) return false;

    std::string english;
    std::string sentenceCodes;
    for (int c : sentence) {
        english += Clause(c).key.str() + " ";
        sentenceCodes += CodeOf(c).view().substr(0, 2);
    }
    english = std::string(text::Trim(english));

    // Save every clause record, code and the counters.
    s_.SavedClauseTable = s_.OrderedTable;
    // Slot 0 of the saved table keeps CurrentRecord, because the group helpers may overwrite it
    // (GroupF does).
    s_.SavedClauseTable[0] = s_.CurrentRecord;
    const auto savedCodes = s_.ClauseCodes;
    const auto savedFlags = s_.ClauseFlagTable;
    const int savedCounter = clauseCounter_;
    const int savedCurrent = current_;
    const std::string savedPatterns[3] = {pattern_, window_, result_};

    bool sentenceOrder = false;
    if (name == "<F+>") {
        WordRecord probe;
        // For "<F+>", the sentence order is kept when "V_" followed by the sentence's codes is an
        // entry. Otherwise the clauses are laid out in the order after the name.
        sentenceOrder = FindEntry("V_" + sentenceCodes, probe);
    }
    const std::vector<int>& order = sentenceOrder ? sentence : second;
    // The group works on a scratch table: slots 1..n hold copies of the chosen clauses and every
    // other slot is cleared.
    for (auto& slot : s_.OrderedTable) slot.Clear();
    for (auto& code : s_.ClauseCodes) code.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const int slot = static_cast<int>(i) + 1;
        const std::size_t from = SlotIndex(order[i]);
        Clause(slot) = s_.SavedClauseTable[from];
        CodeOf(slot) = savedCodes[from];
    }

    std::string turkish;
    if (name == "<F+>") {
        turkish = GroupF(static_cast<int>(n), english, sentenceCodes, sentenceOrder);
    } else if (name == "<P+>") {
        turkish = GroupP(static_cast<int>(n));
    } else {
        turkish = GroupQ(static_cast<int>(n));
    }
    // Restore everything saved.
    s_.OrderedTable = s_.SavedClauseTable;
    s_.CurrentRecord = s_.SavedClauseTable[0];
    s_.OrderedTable[0].Clear();
    s_.ClauseCodes = savedCodes;
    s_.ClauseFlagTable = savedFlags;
    clauseCounter_ = savedCounter;
    current_ = savedCurrent;
    pattern_ = savedPatterns[0];
    window_ = savedPatterns[1];
    result_ = savedPatterns[2];

    const int f = sentence.front();
    WordRecord& rf = Clause(f);
    rf.meaning = turkish;
    rf.key = english;
    const std::string_view fallback = name == "<P+>" ? "..PP.." : "..FI..";
    // The rule's field 7, cut to 8 characters, becomes the new code. With no field 7, the code is
    // "..PP.." for "<P+>" and "..FI.." for the others.
    rf.code = rule.field7.empty() ? fallback : std::string_view(Cut(rule.field7.view(), 8));
    if (name != "<F+>") rf.field8 = english;
    CodeOf(f) = Code34(rf);
    std::vector<int> others(sentence.begin() + 1, sentence.end());
    // Removing the highest clause numbers first keeps lower numbers valid, and dropping duplicates
    // keeps one clause from being removed twice.
    std::sort(others.begin(), others.end(), std::greater<int>());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    for (int c : others)
        if (c != f) RemoveClause(c);
    return true;
}

std::string TransferRun::GroupF(int n, const std::string& english, const std::string&, bool sentenceOrder) {
    // A user sentence wins. The "***" result means none was found.
    const std::string user = e_.LookUpUserSentence(english, 0);
    if (user != "***") return user;
    std::string idiom = english;
    std::replace(idiom.begin(), idiom.end(), ' ', '_');
    WordRecord entry;
    // The group's English, with spaces turned to underscores, is tried as an idiom. For example,
    // "look after" becomes "Z_look_after".
    if (FindEntry("Z_" + idiom, entry)) return entry.meaning.str();
    std::string codes;
    for (int c = 1; c <= n; ++c) codes += CodeOf(c).view().substr(0, 2);
    if (FindEntry("V_" + codes, entry)) {
        // The template may name the slot after the group: it holds a copy
        // of the group's last clause.
        if (n + 1 <= kMaxWords && n >= 1) Clause(n + 1) = Clause(n);
        (void)sentenceOrder;
        s_.CurrentRecord = entry;
        return e_.ApplyOrderedTemplate();
    }
    std::string text;
    for (int c = 1; c <= n; ++c) text += " " + Clause(c).meaning.str();
    // With no template, the slot meanings are joined, each after a space, so the text begins with
    // a space.
    return text;
}

std::string TransferRun::GroupP(int n) {
    WordRecord& first = Clause(1);
    WordRecord& last = Clause(n);
    std::string w1 = first.key.str();
    for (auto [from, to] : {std::pair<std::string_view, std::string_view>{"(s)", "s"}, {"(ed)", "ed"}, {"(ing)", "ing"}})
        w1 = text::ReplaceAll(w1, from, to);
    const std::string w2 = last.key.str();
    for (std::string_view ending : {"s", "ed"}) {
        // Only the first ending whose stem is an entry (LookUpEnglishExact at least 2) is tried.
        // If that stem has no "stem_to_second" pair, the loop stops without trying the other
        // ending. For example, "wants" + "go" tests "want_to_go".
        if (!w1.ends_with(ending) || w1.size() <= ending.size()) continue;
        const std::string stem = w1.substr(0, w1.size() - ending.size());
        if (e_.LookUpEnglishExact(stem) < 2) continue;
        if (const long idx = e_.LookUpEnglishExact(stem + "_to_" + w2); idx >= 1) {
            e_.DecodeRuleRecord(idx);
            return s_.RuleRecord.meaning.str();
        }
        break;
    }
    // No verb pair (also when the first verb's stem is not an entry): the
    // second verb's meaning with the infinitive ending, or the dative verbal
    // noun ending when the first verb asks for it, then the first verb. The
    // ending comes from generation's tables by the second verb's stem class
    // (the first character of its field 6).
    s_.InflectionCode.SetAt(4, last.field6.empty() ? '0' : last.field6.At(1));
    std::string ending;
    if (first.field6.At(3) == 'e') {
        ending = DativeNounSuffix(s_.InflectionCode.view());
    } else {
        InflectionState inflection;
        inflection.InflectionCode.Assign(s_.InflectionCode.view());
        InfinitiveSuffix(inflection);
        ending = inflection.SuffixText;
    }
    // This writes into the scratch slot, which GroupDirective replaces when it restores the
    // tables.
    last.meaning = last.meaning.str() + ending;
    return last.meaning.str() + " " + first.meaning.str();
}

std::string TransferRun::GroupQ(int n) {
    std::string code = "Z";
    for (int c = 1; c <= n; ++c) code += CodeOf(c).view().substr(0, 2);
    s_.TransferCode = code;
    // Buffer B is cleared first, so it holds only this group's assembled sentence, to which ", "
    // is added.
    s_.TurkishBufferB.clear();
    stages_.AssembleSentence(e_, s_.TransferCode.view(), 3);
    return s_.TurkishBufferB.str() + ", ";
}

}  // namespace zelmor::en_tr::transfer
