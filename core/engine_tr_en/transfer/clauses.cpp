// Clause transfer: the rule scripts ("R1_", "R2_") cut the analysed words
// into clauses, each with an English text and a two-letter code.
#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_tr_en/transfer/tr_transfer.h"
#include "core/engine_tr_en/transfer/word_text.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using namespace word_text;
using text::ReplaceAll;
using text::Trim;

// ---------------------------------------------------------------------------
// Clause transfer

std::string TrTransfer::Pattern2(std::size_t i) const {
    // The class pair of word i is letters 3 and 4 of its EK, each passed through Letter. The
    // pattern holds two such letters per word, with word i at offset 2*(i-1). The .at() call
    // throws for a word that has no entry slot.
    const TrEntry& e = s_.WordEntries.at(i);
    return std::string(1, Letter(At(e.EK, 3))) + Letter(At(e.EK, 4));
}

// Gives each word whose pattern pair is FP or VP a copula word dir# right after it. Each pass
// handles the first such word and shifts the later words up one slot. Each pass also rewrites the
// matched pair so that it never matches again.
void TrTransfer::NominalPredicates(std::string& pat) {
    // At most kMaxWords passes; each one either returns or handles the first FP or VP pair still
    // left.
    for (std::size_t guard = 0; guard < kMaxWords; ++guard) {
        std::size_t m = 0;
        for (std::size_t i = 1; i <= s_.WordCount; ++i) {
            std::string p = pat.substr(2 * (i - 1), 2);
            if (p == "FP" || p == "VP") {
                m = i;
                break;
            }
        }
        if (m == 0) return;
        // No room for the copula: the word stays as it is.
        if (s_.WordCount + 1 > kMaxWords || !HasEntrySlot(s_.WordCount + 1)) {
            // Rewriting the pair to end in F keeps the next pass from finding this word again.
            pat[2 * (m - 1) + 1] = 'F';
            continue;
        }
        // Read before the pair is rewritten below, so that a VP word can get its V back once its
        // entry is found again.
        bool was_vp = pat[2 * (m - 1)] == 'V';
        // Moves words m+1..WordCount up one slot, working from the end down so that no slot is
        // overwritten before it is copied. With three words and m = 1, slot 3 goes to 4 and then
        // slot 2 goes to 3, which leaves slot 2 for the copula.
        for (std::size_t k = s_.WordCount; k > m; --k) {
            E(k + 1) = E(k);
            K1(k + 1) = K1(k);
            K2(k + 1) = K2(k);
            K3(k + 1) = K3(k);
            W(k + 1) = W(k);
            S(k + 1) = S(k);
            s_.CaseSlots.at(k + 1) = s_.CaseSlots.at(k);
            s_.AnalysedSuffix.at(k + 1) = s_.AnalysedSuffix.at(k);
        }
        // The copula's pair goes in at offset 2*m, the place of word m+1, so the pattern stays
        // aligned with the word slots.
        pat.insert(2 * m, "T?");
        TrEntry& cop = E(m + 1);
        cop.Clear();
        cop.key = "dir#";
        cop.EK = "..T?..";
        cop.ING = "*";
        W(m + 1) = "dir#";
        S(m + 1) = "dir#";
        s_.CaseSlots.at(m + 1) = "az";
        s_.AnalysedSuffix.at(m + 1).clear();
        // The copula takes the predicate's codes; its letter 3 is cleared below when that letter
        // is a case letter.
        K1(m + 1) = K1(m);
        K2(m + 1) = K2(m);
        K3(m + 1) = K3(m);
        ++s_.WordCount;
        // Letter 3 of the predicate's K1, read before any change, because the noun and the copula
        // divide it between them below.
        char old3 = At(K1(m), 3);
        // The case stays with the noun; the copula keeps person and tense
        // only (evdeydim: I was in the house).
        if (old3 && Contains("EGHIJKLMNRYZ", std::string(1, old3))) SetAt(K1(m + 1), 3, '0');
        // The noun's pair ends in F, or in its case letter, which is also written into letter 4 of
        // its EK. No letter written here or below is P, so the next pass cannot match this pair.
        pat[2 * (m - 1) + 1] = 'F';
        if (old3 && Contains("EGHIJKLMNRYZ", std::string(1, old3))) {
            SetAt(E(m).EK, 4, old3);
            pat[2 * (m - 1) + 1] = old3;
        }
        // When the noun's key is found again by mode 2, its English and its class letter replace
        // what it had. Its pair then ends in V again if it was a VP word, or in its case letter if
        // that letter is in the narrower set; otherwise it stays as written above.
        if (LookupTrEntry(E(m).key, 2)) {
            DecodeTrEntry(Target::Last);
            E(m).ING = dict_.LastEntry.ING;
            SetAt(K1(m), 3, Letter(At(dict_.LastEntry.EK, 4)));
            if (was_vp) {
                pat[2 * (m - 1) + 1] = 'V';
            } else if (old3 && Contains("EGHIJKLNZ", std::string(1, old3))) {
                pat[2 * (m - 1) + 1] = old3;
            }
        }
    }
}

// Runs a rule's YDEK script over the words from first. Each step names words by a digit counted
// from a word, where 1 is that word itself. Steps look up, rewrite or re-split those words and
// rebuild pattern pairs where entries change.
void TrTransfer::ApplyRuleScript(const TrEntry& rule, std::size_t first, std::string& pat) {
    // The base word: where the rule's YAD letters stand in the pattern.
    std::size_t base = first;
    // The base is the first word at or after first whose pair equals the first two letters of YAD.
    // With no match, or a YAD shorter than two letters, the base stays first.
    if (rule.YAD.size() >= 2) {
        for (std::size_t i = first; i <= s_.WordCount; ++i)
            if (pat.compare(2 * (i - 1), 2, rule.YAD.substr(0, 2)) == 0) {
                base = i;
                break;
            }
    }
    // Digit d names word from + d - 1. The lambda returns 0 for a non-digit, for 0, or for a word
    // past WordCount or without an entry slot, and every step skips a word given as 0.
    auto word_at = [&](char d, std::size_t from) -> std::size_t {
        std::size_t n = from + static_cast<std::size_t>(d - '1');
        return (d >= '1' && d <= '9' && n >= 1 && n <= s_.WordCount && HasEntrySlot(n)) ? n : 0;
    };
    const std::string& s = rule.YDEK;
    for (std::size_t p = 0; p < s.size(); ++p) {
        char ch = s[p];
        // Step d?(what) counts word d from the base, and what is the text up to the closing
        // parenthesis. A missing parenthesis ends the whole script.
        if (IsDigit(ch) && s.compare(p + 1, 2, "?(") == 0) {
            std::size_t close = s.find(')', p + 3);
            if (close == std::string::npos) break;
            std::string what = s.substr(p + 3, close - p - 3);
            std::size_t n = word_at(ch, base);
            p = close;
            if (n == 0) continue;
            TrEntry& e = E(n);
            if (e.key == "bir") {
                // The first letter of the next word's English, skipping a leading * capital mark.
                char next = n + 1 <= s_.WordCount && !E(n + 1).ING.empty() ? E(n + 1).ING[0] : '\0';
                if (next == '*' && E(n + 1).ING.size() > 1) next = E(n + 1).ING[1];
                // "one" starts with a consonant sound (a new one)
                bool one = n + 1 <= s_.WordCount && !E(n + 1).ING.empty() &&
                           E(n + 1).ING.find("one") == (E(n + 1).ING[0] == '*' ? 1u : 0u);
                // Chooses a or an from that letter. With no next English a space is tested, which
                // gives a. For example, next English *apple gives an, and next English one gives
                // a.
                e.ING = Contains("aeiouAEIOU", std::string(1, next ? next : ' ')) && !one ? "an" : "a";
            }
            // This rewrite applies to any word that a d?( step reaches, whatever what names.
            if (e.ING == "work") e.ING = "try";
            struct Redo { std::string_view word, as; };
            static const Redo kRedo[] = {{"vardı"_cp, "var(p)dı*"_cp}, {"yağdı"_cp, "yağ(f)dı"_cp},
                                         {"işler"_cp, "işler(f)"_cp}, {"yemek", "yemek(f)"},
                                         {"yaş"_cp, "yaş(f)"_cp}};
            // A listed word is split again with its given key only when both what and the word's
            // own text are that word.
            for (auto& r : kRedo)
                if (what == r.word && W(n) == r.word) {
                    SplitTrSuffixWord(r.as, n, 0);
                    if (r.word == "yağdı"_cp && StartsWith(E(n).key, "yağ(p)"_cp)) SetAt(E(n).EK, 4, 'P');
                }
        } else if (ch == '=' && p + 2 < s.size() && IsDigit(s[p + 1])) {
            // Step =dX counts word d from first, not from the base. A digit right after = always
            // lands here when two more characters follow, so the class-letter step below never
            // starts with a digit.
            std::size_t n = word_at(s[p + 1], first);
            char op = s[p + 2];
            p += 2;
            if (n == 0) continue;
            TrEntry& e = E(n);
            switch (op) {
                case 'U':
                    if (W(n) == "de(u*)" || W(n) == "da(u*)") {
                        W(n) = "de(at)";
                        e.ING = "at";
                    }
                    break;
                case 'A': case 'F': case 'P': {
                    // op + 32 lowers the ASCII capital. For example, =2F on the word ev looks up
                    // ev(f) and, when it is found, decodes that entry into the word's slot.
                    std::string k = W(n) + "(" + static_cast<char>(op + 32) + ")";
                    bool ok = LookupTrEntry(k, 1);
                    if (ok) DecodeTrEntry(Target::Slot, n);
                    if (Tracing()) trace_.Analysis.push_back(Counter() + "--->" + k + (ok ? "-->true" : "-->false"));
                    break;
                }
                case 'E':
                    if (W(n) == "dün"_cp && n + 1 <= s_.WordCount) {
                        E(n + 1).YING = "12";
                        SetAt(K1(n + 1), 3, '2');
                    }
                    break;
                case 'G': {
                    // The letters ing go before the first space, or at the end when there is no
                    // space: look at becomes looking at.
                    std::size_t sp = e.ING.find(' ');
                    e.ING.insert(sp == std::string::npos ? e.ING.size() : sp, "ing");
                    e.Fit();
                    break;
                }
                case 'Q': case 'C':
                    // The R_ entry replaces the word's entry. For Q, a YED of the form a+b is
                    // split into S and X, and an entry of class S takes its YING, cut to kCodeMax,
                    // as its K1 code.
                    if (LookupTrEntry("R_" + W(n), 2)) {
                        DecodeTrEntry(Target::Slot, n);
                        if (op == 'Q') {
                            std::size_t plus = e.YED.find('+');
                            if (plus != std::string::npos) {
                                S(n) = e.YED.substr(0, plus);
                                X(n) = e.YED.substr(plus + 1);
                            }
                            if (At(e.EK, 3) == 'S') K1(n) = Cut(e.YING, kCodeMax);
                        }
                    }
                    break;
                case '?': {
                    // The key joins the word's pair and its S; for example, pair FP with S ev
                    // gives P4=FP+ev. K1 is replaced only when the entry's YYING carries a P4
                    // mark.
                    std::string k = "P4=" + pat.substr(2 * (n - 1), 2) + "+" + S(n);
                    if (LookupTrEntry(k, 1)) {
                        DecodeTrEntry(Target::Last);
                        if (Contains(dict_.LastEntry.YYING, "P4+") || Contains(dict_.LastEntry.YYING, "P4="))
                            K1(n) = Cut(dict_.LastEntry.YYING, kCodeMax);
                    }
                    break;
                }
                default: break;
            }
        } else if (ch == '=' && p + 3 < s.size() && s[p + 3] == '>') {
            // "=A*>" and the like: class letters written into the pattern.
            std::size_t n = base;
            // This step always writes to the base word, and the two letters after = become its
            // pair.
            if (n >= 1 && n <= s_.WordCount) {
                pat[2 * (n - 1)] = s[p + 1];
                pat[2 * (n - 1) + 1] = s[p + 2];
            }
            p += 3;
        } else if (IsDigit(ch) && p + 2 < s.size() && s[p + 1] == '_' && IsDigit(s[p + 2])) {
            // Step a_b counts both words from first. The pair is looked up as S(a)_S(b), then
            // reversed as S(b)+S(a), and either entry is decoded into word b, whose pair is
            // rebuilt from its new EK.
            std::size_t a = word_at(ch, first), b = word_at(s[p + 2], first);
            p += 2;
            if (a == 0 || b == 0) continue;
            if (LookupTrEntry(S(a) + "_" + S(b), 1) || LookupTrEntry(S(b) + "+" + S(a), 1)) {
                DecodeTrEntry(Target::Slot, b);
                pat[2 * (b - 1)] = Letter(At(E(b).EK, 3));
                pat[2 * (b - 1) + 1] = Letter(At(E(b).EK, 4));
            }
        }
    }
    // After the script, a rule that has a YAD sets the base word's pair to the first two letters
    // of YED. A YED shorter than two letters leaves the pair as the script left it.
    if (!rule.YAD.empty() && rule.YED.size() >= 2 && base >= 1 && base <= s_.WordCount) {
        pat[2 * (base - 1)] = rule.YED[0];
        pat[2 * (base - 1) + 1] = rule.YED[1];
    }
}

// Makes words first..last into clause number ClauseCount + 1. Its English comes from the verb
// template, or from the user dictionary when that has an entry. Its record goes into ClauseTable,
// its codes into the slots for clause c, and its words' pattern pairs become blanks.
void TrTransfer::CloseClause(std::size_t first, std::size_t last, const TrEntry& verb, std::string_view key,
                             std::string& pat) {
    (void)key;
    // With no slot left for another clause, nothing changes: the words stay open and the count
    // stays the same.
    if (s_.ClauseCount + 1 >= kCodeSlots) return;
    std::size_t c = ++s_.ClauseCount;
    // The clause code is up to three letters of the verb's YAD, or ** when the verb has none.
    std::string code = verb.YAD.empty() ? std::string("**") : Cut(verb.YAD, 3);
    std::string ing = Cut(RunTrVerbTemplate(verb, first, last), 59);
    std::string turkish, keys;
    for (std::size_t i = first; i <= last; ++i) {
        pat[2 * (i - 1)] = ' ';
        pat[2 * (i - 1) + 1] = ' ';
        turkish += (i > first ? " " : "") + W(i);
        keys += (i > first ? " " : "") + E(i).key;
    }
    s_.SentenceWords.push_back(turkish);
    // A user phrase that carries its own subject ("biliyorum" = "I know") is
    // a whole sentence: a verb clause in -iyor gets its subject, be, -ing and
    // negation from its code in the generation, which would write them
    // around the phrase ("I'm not Iing don't know"), so such a clause keeps
    // its own English.
    std::string user = LookupTrUser(turkish, 0);
    // A clause is progressive when its code begins with P and letter 4 of the last word's K1 is I,
    // the -ing form.
    bool progressive = !code.empty() && code[0] == 'P' && At(K1(last), 4) == 'I';
    if (progressive && user != "***") {
        static constexpr std::string_view kSubjects[] = {"I ", "I'm ", "You ", "We ", "They ", "He ", "She ", "It "};
        for (std::string_view s : kSubjects)
            if (StartsWith(user, s)) user = "***";
    }
    if (user != "***") ing = Cut(user, 59);
    const TrEntry& lw = E(last);
    TrEntry rec;
    rec.key = keys;
    rec.EK = ".......";
    // Letters 3 and 4 of the record's EK hold the clause code as a class pair, and letters 5 and 6
    // come from the last word. Letter 7 is the clause number: 1..9, then A for 10 and B for 11.
    // Letters 1 and 2 are kept only for a one-word clause.
    rec.EK[2] = Letter(code.size() > 0 ? code[0] : '.');
    rec.EK[3] = Letter(code.size() > 1 ? code[1] : '.');
    rec.EK[4] = Letter(At(lw.EK, 5));
    rec.EK[5] = Letter(At(lw.EK, 6));
    rec.EK[6] = static_cast<char>(c <= 9 ? '0' + c : 'A' + (c - 10));
    if (first == last) {
        rec.EK[0] = Letter(At(lw.EK, 1));
        rec.EK[1] = Letter(At(lw.EK, 2));
    }
    rec.KOD = lw.KOD;
    rec.YAD = lw.YAD;
    rec.YED = lw.YED;
    rec.DING = lw.DING;
    rec.YING = lw.YING;
    rec.YYING = lw.YYING;
    rec.ING = ing;
    rec.YDEK = turkish + ",";
    rec.Fit();
    // Clause c's codes go into slot c of the per-word arrays. Since each clause holds at least one
    // word, c never exceeds last, so the words of later clauses keep their own codes.
    std::string k1 = K1(last), k2 = K2(last), k3 = K3(last);
    K1(c) = k1;
    K2(c) = k2;
    K3(c) = k3;
    s_.ClauseSuffix.at(c) = s_.AnalysedSuffix.at(last);
    s_.ClauseCodes.at(c) = code;
    s_.ClauseTable.at(c) = rec;
    if (Tracing()) trace_.Analysis.push_back(Counter() + "1--->" + std::to_string(c) + "=" + rec.Joined());
    // Records the boundary as the last word's number, written as A for 10.
    s_.ClauseBoundaries += static_cast<char>(last <= 9 ? '0' + last : 'A' + (last - 10));
    // A ZZ clause goes to OutputTail instead: its record, code and words are removed and its
    // number is given back. Its boundary stays in ClauseBoundaries.
    if (code == "ZZ") {
        s_.OutputTail += ing + ",";
        s_.ClauseTable.at(c).Clear();
        s_.ClauseCodes.at(c).clear();
        s_.SentenceWords.pop_back();
        --s_.ClauseCount;
    }
}

void TrTransfer::TransferTrClauses() {
    // Index 0 holds *, so the Turkish words of clause c land at index c.
    s_.SentenceWords.assign(1, "*");
    s_.ClauseBoundaries.clear();
    std::string pat;
    // Starts with a space and then takes two case letters per word, in the same layout as
    // ClassPattern.
    s_.CasePattern2 = " ";
    for (std::size_t i = 1; i <= s_.WordCount; ++i) {
        TrEntry& e = E(i);
        // A word without a code becomes a noun, and a word without class letters gets KK.
        if (e.EK.empty()) e.EK = "..F*..";
        if (At(e.EK, 3) == '\0' || At(e.EK, 3) == ' ') {
            SetAt(e.EK, 3, 'K');
            SetAt(e.EK, 4, 'K');
        }
        std::string cl = s_.CaseSlots.at(i).empty() ? CaseLetters(W(i)) : s_.CaseSlots.at(i);
        // A name word (leading *) has its case letter written small, so E becomes e, and a * case
        // becomes a. Any other word with a * case and a * letter 4 also gets a.
        if (!W(i).empty() && W(i)[0] == '*') {
            const std::string_view from = "EGHIJKLMNRYZ", to = "eghijklmnryz";
            std::size_t k = from.find(At(e.EK, 4));
            if (At(e.EK, 4) != '\0' && k != std::string_view::npos) SetAt(e.EK, 4, to[k]);
            if (At(e.EK, 4) == '*') SetAt(e.EK, 4, 'a');
        } else if (!cl.empty() && cl[0] == '*' && At(e.EK, 4) == '*') {
            SetAt(e.EK, 4, 'a');
        }
        pat += Pattern2(i);
        s_.CasePattern2 += cl;
        // A capitalised first word keeps its capital in English only when it
        // is a name or a pronoun (the post-edit's pronoun rules read the
        // mark); any other is written small wherever it lands, and the
        // sentence's own first letter is capitalised when the text is
        // assembled.
        if (cl == "Az" && !e.ING.empty() && e.ING[0] != '*' &&
            (i > 1 || At(e.EK, 3) == 'E' || (!W(i).empty() && W(i)[0] == '*'))) {
            std::string ing = e.ING;
            // English text: ASCII capitals (it -> It, not the Turkish dotted capital)
            if (ing[0] >= 'a' && ing[0] <= 'z') ing[0] = static_cast<char>(ing[0] - 32);
            // The leading * makes the English keep its capital.
            e.ING = Cut("*" + ing, kIngMax);
        }
    }
    s_.ClassPattern = " " + pat;
    Step("DURTTT=", s_.ClassPattern);  // the pattern is the box's title

    // NominalPredicates may insert copula words, so the pattern is stored again afterwards.
    NominalPredicates(pat);
    s_.ClassPattern = " " + pat;

    // Clause boundaries given for the whole pattern.
    std::vector<std::size_t> given;
    // The entry's English lists clause ends as digits, read up to the first non-digit or 0. For
    // example, ING 35 caps the first clause's search at word 3 and the second clause's at word 5.
    if (LookupTrEntry("Z__" + std::string(Trim(pat)), 0)) {
        DecodeTrEntry(Target::Last);
        for (char d : dict_.LastEntry.ING) {
            if (!IsDigit(d) || d == '0') break;
            given.push_back(static_cast<std::size_t>(d - '0'));
        }
    }
    std::size_t start = 1, given_at = 0;
    // Each pass closes one clause starting at start, trying the longest run of words first, from
    // top down to start. A run closes when its V_ entry has << as EK letters 3 and 4. A start that
    // no run closes stands alone below, so every pass moves start forward.
    while (start <= s_.WordCount && s_.ClauseCount + 1 < kCodeSlots) {
        std::string rule_prefix = "R1_";
        // R1_ rules are used while no clause has been closed, and R2_ rules after that.
        if (s_.ClauseCount > 0) rule_prefix = "R2_";
        bool any_rule = false, closed = false;
        std::size_t top = s_.WordCount;
        // A given boundary caps the search only when it lies between start and WordCount. given_at
        // moves on after every pass, whether or not the clause ended at that boundary.
        if (given_at < given.size() && given[given_at] >= start && given[given_at] <= s_.WordCount)
            top = given[given_at];
        std::string first_prefix;
        for (std::size_t end = top; end >= start && !closed; --end) {
            std::string prefix(Trim(pat.substr(2 * (start - 1), 2 * (end - start + 1))));
            if (prefix.empty()) break;
            if (first_prefix.empty()) first_prefix = prefix;
            // A rule counts only when its EK letters 3 and 4 are //. Its script may change the
            // pattern, so the prefix is read again before the V_ look-up.
            if (LookupTrEntry(rule_prefix + prefix, 0)) {
                DecodeTrEntry(Target::Last);
                TrEntry rule = dict_.LastEntry;
                if (Mid(rule.EK, 3, 4) == "//") {
                    any_rule = true;
                    ApplyRuleScript(rule, start, pat);
                    prefix = std::string(Trim(pat.substr(2 * (start - 1), 2 * (end - start + 1))));
                }
            }
            std::string vkey = "V_" + prefix;
            TrEntry verb;
            if (LookupTrEntry(vkey, 0)) {
                DecodeTrEntry(Target::Last);
                verb = dict_.LastEntry;
            } else if (end == start) {
                // A single word with no V_ entry closes as a clause coded by its own pair; for
                // example, pair FF gives clause code FF.
                verb.key = vkey;
                verb.EK = "..<<..";
                verb.ING = "0";
                verb.YAD = prefix;
            }
            if (Mid(verb.EK, 3, 4) == "<<") {
                CloseClause(start, end, verb, vkey, pat);
                start = end + 1;
                closed = true;
            }
            if (end == 1) break;
        }
        if (Tracing() && !any_rule) {
            std::string words;
            for (std::size_t i = start; i <= s_.WordCount; ++i) words += W(i) + " ";
            AddTraceSorted(trace_.Transfer, rule_prefix + first_prefix + ";..//..;;" + first_prefix + ";" +
                                                std::string(Trim(s_.SentenceText)) + ";;;;;");
        }
        if (given_at < given.size()) ++given_at;
        if (!closed) {
            // No verb pattern closes a clause here: the word stands alone.
            TrEntry verb;
            verb.key = "V_" + pat.substr(2 * (start - 1), 2);
            verb.EK = "..<<..";
            verb.ING = "0";
            verb.YAD = pat.substr(2 * (start - 1), 2);
            CloseClause(start, start, verb, verb.key, pat);
            ++start;
        }
    }
    if (Tracing())
        trace_.Analysis.push_back("Z__" + std::string(Trim(s_.ClassPattern)) + ";;;" + s_.ClauseBoundaries + ";;;;;;");
    // A sentence-initial bare noun is mostly the object of a dropped
    // subject (su içtim), but a possessed one is definite: the subject
    // (annem geldi: my mother came).
    for (std::size_t c = 1; c <= s_.ClauseCount; ++c) {
        // Letter 7 of the clause's K1. A clause is owned when the next clause is have and its keys
        // hold var or yok; because Contains gives bools, their sum is above 0 when either word is
        // present.
        char owner = At(K1(c), 7);
        // The thing owned before "have" (bir şansın vardı) is its object.
        bool owned = c + 1 <= s_.ClauseCount && s_.ClauseTable.at(c + 1).ING == "have" &&
                     Contains(s_.ClauseTable.at(c + 1).key, "var") + Contains(s_.ClauseTable.at(c + 1).key, "yok") > 0;
        // An owned FF clause becomes FO unless the first word is of class E. An FO clause that is
        // not owned turns back to FF when letter 7 of its K1 is one of A..E.
        if (owned && s_.ClauseCodes.at(c) == "FF" && At(E(1).EK, 3) != 'E') s_.ClauseCodes.at(c) = "FO";
        else if (!owned && s_.ClauseCodes.at(c) == "FO" && owner >= 'A' && owner <= 'E') s_.ClauseCodes.at(c) = "FF";
        // A noun is never the subject of a first or second person verb (üç
        // kitap okudum: I read three books).
        if (c == 1 && s_.ClauseCodes.at(c) == "FF" && c + 1 <= s_.ClauseCount && At(s_.ClauseCodes.at(c + 1), 1) == 'P' &&
            Contains("ABD", std::string(1, At(K1(c + 1), 1) ? At(K1(c + 1), 1) : ' ')) && !Contains(s_.ClauseTable.at(c).key, "*"))
            s_.ClauseCodes.at(c) = "FO";
    }

    QuestionOfNominalPredicate();

    // Clause combination: a rule keyed by the clause codes may join clauses.
    if (s_.ClauseCount >= 2) {
        // Joins the clause codes two letters each, padding a one-letter code with a dot: F and PP
        // give F.PP.
        std::string codes;
        for (std::size_t c = 1; c <= s_.ClauseCount; ++c) codes += Cut(s_.ClauseCodes.at(c) + "..", 2);
        if (LookupTrEntry("R1_" + codes, 0)) {
            DecodeTrEntry(Target::Last);
            TrEntry rule = dict_.LastEntry;
            const std::string& y = rule.YDEK;
            // The rule joins clauses only when its EK letters 3 and 4 are // and its script holds
            // one of these markers.
            bool combine = Mid(rule.EK, 3, 4) == "//" &&
                           (Contains(y, "<x>") || Contains(y, "<F+>") || Contains(y, "<P+>") ||
                            Contains(y, "<FQ>") || Contains(y, "<GD>"));
            if (combine) {
                // Joins all clauses into clause 1. The English comes from the noun template over
                // every clause, and the code is the rule's YAD or clause 1's own. K1 comes from
                // the last clause, and every YDEK and Turkish text is kept in order. The other
                // clauses are then cleared and the count is set to 1.
                s_.NounModule = rule;
                std::string joined = RunTrNounTemplate(1, s_.ClauseCount);
                TrEntry& one = s_.ClauseTable.at(1);
                std::string code = rule.YAD.empty() ? s_.ClauseCodes.at(1) : Cut(rule.YAD, 3);
                std::string ydek, turkish;
                for (std::size_t c = 1; c <= s_.ClauseCount; ++c) {
                    ydek += s_.ClauseTable.at(c).YDEK;
                    turkish += (c > 1 ? " " : "") + s_.SentenceWords.at(c);
                }
                std::string last_code = K1(s_.ClauseCount);
                one.ING = Cut(joined, 59);
                one.YDEK = Cut(ydek, kYdekMax);
                s_.ClauseCodes.at(1) = code;
                K1(1) = last_code;
                for (std::size_t c = 2; c <= s_.ClauseCount; ++c) {
                    s_.ClauseTable.at(c).Clear();
                    s_.ClauseCodes.at(c).clear();
                }
                s_.SentenceWords.assign({"*", turkish});
                s_.ClauseCount = 1;
            }
        }
    }
}

}  // namespace zelmor::tr_en
