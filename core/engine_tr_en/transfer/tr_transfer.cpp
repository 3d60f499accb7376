// Word look-up, multi-word expressions, clause transfer and the English
// post-edit of the Turkish-to-English engine.
#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_tr_en/transfer/tr_transfer.h"
#include "core/engine_tr_en/postedit/postedit.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using text::ReplaceAll;
using text::Trim;

namespace {

constexpr std::string_view kCapitals = "ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ"_cp;
constexpr std::string_view kUpperRow = "*ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZÂ*"_cp;
constexpr std::string_view kLowerRow = "*abcçdefgğhıijklmnoöpqrsştuüvwxyzâ*"_cp;

bool IsCapital(char c) { return c != '\0' && kCapitals.find(c) != std::string_view::npos; }

// The first letter lowered through the parallel alphabets; a leading "*" stays.
std::string LowerFirst(std::string w) {
    std::size_t p = (!w.empty() && w[0] == '*') ? 1 : 0;
    if (p < w.size()) {
        std::size_t k = kUpperRow.find(w[p]);
        if (k != std::string_view::npos && k > 0 && k + 1 < kUpperRow.size()) w[p] = kLowerRow[k];
    }
    return w;
}

std::vector<std::string> Words(std::string_view t) {
    std::vector<std::string> out;
    for (auto w : text::SplitViews(t, ' '))
        if (!w.empty()) out.emplace_back(w);
    return out;
}

// Replaces the first occurrence of the word sequence `what` in `text`
// (matched at word boundaries). Returns false when it does not occur.
bool ReplaceFirstWords(std::string& text, std::string_view what, std::string_view with) {
    std::string padded = " " + text + " ";
    std::string probe = " " + std::string(Trim(what)) + " ";
    std::size_t p = padded.find(probe);
    if (p == std::string::npos) return false;
    padded.replace(p, probe.size(), " " + std::string(with) + " ");
    text = std::string(Trim(padded));
    return true;
}

std::size_t CountWords(std::string_view text, std::string_view what) {
    std::string padded = " " + std::string(text) + " ";
    std::string probe = " " + std::string(Trim(what)) + " ";
    std::size_t n = 0;
    for (std::size_t p = padded.find(probe); p != std::string::npos; p = padded.find(probe, p + 1)) ++n;
    return n;
}

char Letter(char c) { return c == '\0' || c == ' ' ? '.' : c; }

}  // namespace

std::string TrTransfer::CaseLetters(std::string_view w) const {
    if (w.empty()) return "az";
    if (IsDigit(w[0])) {
        bool whole = std::all_of(w.begin(), w.end(), IsDigit);
        if (whole || w.size() < 2 || !IsDigit(w[1])) return "XX";
    }
    std::string r;
    r += w[0] == '*' ? '*' : IsCapital(w[0]) ? 'A' : 'a';
    // A one-letter capital word ("O", "A") is capitalised, not all capitals:
    // it must not turn the whole sentence into capitals.
    r += (w.size() > 1 && IsCapital(w.back())) ? 'Z' : 'z';
    return r;
}

void TrTransfer::ReCutKeepingCase(int variant) {
    std::vector<std::string> old_words, old_case;
    std::vector<TrEntry> old_entries;
    for (std::size_t i = 1; i <= s_.WordCount; ++i) {
        old_words.push_back(W(i));
        old_case.push_back(s_.CaseSlots.at(i));
        old_entries.push_back(HasEntrySlot(i) ? E(i) : TrEntry{});
    }
    std::vector<bool> used(old_words.size(), false);
    CutTrWordSlots(variant);
    for (std::size_t i = 1; i <= s_.WordCount; ++i) {
        s_.CaseSlots.at(i) = CaseLetters(W(i));
        E(i).Clear();
        for (std::size_t k = 0; k < old_words.size(); ++k) {
            if (!used[k] && old_words[k] == W(i)) {
                used[k] = true;
                s_.CaseSlots.at(i) = old_case[k];
                E(i) = old_entries[k];
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Word look-up

void TrTransfer::LookupTrWords() {
    s_.CasePattern.clear();
    for (std::size_t i = 1; i <= s_.WordCount; ++i) {
        std::string& w = W(i);
        std::string letters = CaseLetters(w);
        s_.CaseSlots.at(i) = letters;
        s_.CasePattern += letters;
        if (letters == "AZ") w = Cut(text::TurkishLowerCase(w), kSlotMax);
        bool found = LookupTrEntry(w, 1);
        if (letters == "Az" && !found) {
            if (LookupTrEntry("*" + w, 1)) {
                DecodeTrEntry(Target::Slot, i);
                w = Cut("*" + w, kSlotMax);
                E(i).key = w;
                found = false;  // the entry is decoded; nothing more to decode below
            } else {
                std::string user = LookupTrUser(w, 1);
                if (user != "***") {
                    w = Cut("*" + user, kSlotMax);
                    ProperNameEntry(E(i), w, w);
                } else {
                    std::string lowered = LowerFirst(w);
                    if (LookupTrEntry(lowered, 1)) {
                        DecodeTrEntry(Target::Slot, i);
                        // Fransızca, Pazartesi: capitalised in both languages,
                        // a dictionary word rather than a name.
                        bool capital_word = !E(i).ING.empty() && E(i).ING[0] >= 'A' && E(i).ING[0] <= 'Z';
                        if (At(E(i).EK, 3) == 'F' && !capital_word)
                            w = Cut(i == 1 ? lowered : "*" + lowered, kSlotMax);
                        else
                            w = lowered;
                        found = false;
                    }
                }
            }
        }
        if (!w.empty() && w[0] == '*') {
            E(i).key = w;
            E(i).EK = "**F*..";
            continue;
        }
        if (Contains(w, "'") && letters == "Az" && !LookupTrEntry(w, 1)) {
            w = Cut("*" + w, kSlotMax);
            found = false;
        }
        if (!found && letters == "Az") {
            w = LowerFirst(w);
            continue;
        }
        if (found && LookupTrEntry(w, 1)) DecodeTrEntry(Target::Slot, i);
    }
}

// ---------------------------------------------------------------------------
// Multi-word expressions

void TrTransfer::JoinTrExpressions() {
    s_.SentenceText.clear();
    for (std::size_t i = 1; i <= s_.WordCount; ++i) s_.SentenceText += W(i) + " ";
    ReCutKeepingCase(0);
    std::string current = s_.SentenceText;

    if (s_.WordCount >= 1 && !W(1).empty()) {
        std::string first = W(1);
        if (first[0] >= 'a' && first[0] <= 'z') first[0] = static_cast<char>(first[0] - 32);
        first = "*" + first;
        if (LookupTrEntry(first, 1)) {
            W(1) = Cut(first, kSlotMax);
            current.clear();
            for (std::size_t i = 1; i <= s_.WordCount; ++i) current += W(i) + " ";
        }
    }
    auto recut = [&](int variant) {
        s_.SentenceText = current;
        ReCutKeepingCase(variant);
        current = s_.SentenceText;
    };
    auto idiom_found = [&](const std::string& key) {
        if (!LookupTrEntry(key, 1)) return false;
        DecodeTrEntry(Target::Last);
        return Contains(dict_.LastEntry.EK, "??");
    };

    // Idiom scan: windows of up to five words, joined by "<<".
    {
        const int limit = 6 * static_cast<int>(s_.WordCount + 2) * 2;
        int counter = 1;
        std::size_t w = 4, c = 1;
        std::string last_text;
        while (c <= s_.WordCount) {
            if (s_.WordCount - c < w) {
                if (w > 0) {
                    --w;
                    c = 1;
                    continue;
                }
            }
            std::string key = W(c);
            for (std::size_t k = 1; k <= w; ++k) key += "<<" + W(c + k);
            if (w == 0) key += "<<";
            bool found = idiom_found(key);
            if (!found && c == s_.WordCount && idiom_found(key + "<<")) {
                found = true;
                key += "<<";
            }
            if (!found && c == 1 && idiom_found("*" + key)) found = true;
            last_text = key;
            if (found) {
                std::string replacement = dict_.LastEntry.ING + " " + dict_.LastEntry.YAD + " " + dict_.LastEntry.YED + " ";
                last_text = replacement;
                std::string words = ReplaceAll(ReplaceAll(key, "<<<<", " "), "<<", " ");
                if (!words.empty() && words[0] == '*') words.erase(0, 1);
                bool single = w == 0;
                std::string padded_after;
                if (CountWords(current, words) > 0 && !(single && CountWords(current, words) > 1)) {
                    ReplaceFirstWords(current, words, replacement);
                    recut(0);
                    if (c != s_.WordCount) c = 1;
                }
            }
            if (++counter > limit) {
                trace_.Message(last_text + std::string("--> tekrarlama olayı"_cp));
                break;
            }
            ++c;
        }
    }
    // Compound scan: two to four words joined by "_" form one word. The
    // last word may carry endings (kız kardeşim, öğle yemeğinde, hayal
    // kırıklığına uğrattı): the words are joined when a key covers the
    // earlier words and part of the last one and the rest of the last word
    // is a suffix chain that the key's class takes, so the analyser finds
    // the compound as the stem of the joined word.
    auto inflected_compound = [&](const std::string& joined, std::size_t min_stem) {
        for (std::size_t k = joined.size() - 1; k >= min_stem; --k) {
            if (!LookupTrEntry(joined.substr(0, k), 1)) continue;
            DecodeTrEntry(Target::Last);
            char cls = At(dict_.LastEntry.EK, 3);
            if (cls != 'F' && cls != 'P' && cls != 'V') continue;
            std::string pair{cls, Letter(At(dict_.LastEntry.EK, 4))};
            if (!LookupTrEntry(joined.substr(k) + "_", 3)) continue;
            DecodeTrEntry(Target::Suffix);
            pair += Letter(At(s_.SuffixEntry.EK, 3));
            pair += Letter(At(s_.SuffixEntry.EK, 4));
            char r5 = At(s_.SuffixEntry.EK, 5);
            if (r5 == 'F' || r5 == 'P') pair += r5;
            // a verbal ending after a noun (diş ağrıyor: the tooth hurts) or
            // a nominal one after a verb needs the key's other sense
            std::string stem = joined.substr(0, k);
            if (pair == "FF<P" || pair == "F1<P" || pair == "VV<P") {
                if (LookupTrEntry(stem + "*", 1)) return true;
            } else if (pair == "PP<F") {
                if (LookupTrEntry(stem + "(F)", 1)) return true;
            } else if (InCommaList(kTrSuffixPairs, pair)) {
                return true;
            }
        }
        return false;
    };
    {
        const int limit = 5 * static_cast<int>(s_.WordCount + 2) * 2;
        int counter = 1;
        std::size_t w = 3, c = 1;
        while (c <= s_.WordCount && w >= 1) {
            if (s_.WordCount - c < w) {
                --w;
                c = 1;
                continue;
            }
            std::string key = W(c);
            std::string words = W(c);
            for (std::size_t k = 1; k <= w; ++k) {
                key += "_" + W(c + k);
                words += " " + W(c + k);
            }
            std::size_t min_stem = key.size() - W(c + w).size() + 2;
            if ((LookupTrEntry(key, 1) || (W(c + w).size() > 2 && inflected_compound(key, min_stem))) &&
                ReplaceFirstWords(current, words, key)) {
                recut(2);
                if (c != s_.WordCount) c = 1;
            }
            if (++counter > limit) break;
            ++c;
        }
    }
}

// ---------------------------------------------------------------------------
// Clause transfer

std::string TrTransfer::Pattern2(std::size_t i) const {
    const TrEntry& e = s_.WordEntries.at(i);
    return std::string(1, Letter(At(e.EK, 3))) + Letter(At(e.EK, 4));
}

void TrTransfer::NominalPredicates(std::string& pat) {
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
            pat[2 * (m - 1) + 1] = 'F';
            continue;
        }
        bool was_vp = pat[2 * (m - 1)] == 'V';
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
        K1(m + 1) = K1(m);
        K2(m + 1) = K2(m);
        K3(m + 1) = K3(m);
        ++s_.WordCount;
        char old3 = At(K1(m), 3);
        // The case stays with the noun; the copula keeps person and tense
        // only (evdeydim: I was in the house).
        if (old3 && Contains("EGHIJKLMNRYZ", std::string(1, old3))) SetAt(K1(m + 1), 3, '0');
        pat[2 * (m - 1) + 1] = 'F';
        if (old3 && Contains("EGHIJKLMNRYZ", std::string(1, old3))) {
            SetAt(E(m).EK, 4, old3);
            pat[2 * (m - 1) + 1] = old3;
        }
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

void TrTransfer::ApplyRuleScript(const TrEntry& rule, std::size_t first, std::string& pat) {
    // The base word: where the rule's YAD letters stand in the pattern.
    std::size_t base = first;
    if (rule.YAD.size() >= 2) {
        for (std::size_t i = first; i <= s_.WordCount; ++i)
            if (pat.compare(2 * (i - 1), 2, rule.YAD.substr(0, 2)) == 0) {
                base = i;
                break;
            }
    }
    auto word_at = [&](char d, std::size_t from) -> std::size_t {
        std::size_t n = from + static_cast<std::size_t>(d - '1');
        return (d >= '1' && d <= '9' && n >= 1 && n <= s_.WordCount && HasEntrySlot(n)) ? n : 0;
    };
    const std::string& s = rule.YDEK;
    for (std::size_t p = 0; p < s.size(); ++p) {
        char ch = s[p];
        if (IsDigit(ch) && s.compare(p + 1, 2, "?(") == 0) {
            std::size_t close = s.find(')', p + 3);
            if (close == std::string::npos) break;
            std::string what = s.substr(p + 3, close - p - 3);
            std::size_t n = word_at(ch, base);
            p = close;
            if (n == 0) continue;
            TrEntry& e = E(n);
            if (e.key == "bir") {
                char next = n + 1 <= s_.WordCount && !E(n + 1).ING.empty() ? E(n + 1).ING[0] : '\0';
                if (next == '*' && E(n + 1).ING.size() > 1) next = E(n + 1).ING[1];
                // "one" starts with a consonant sound (a new one)
                bool one = n + 1 <= s_.WordCount && !E(n + 1).ING.empty() &&
                           E(n + 1).ING.find("one") == (E(n + 1).ING[0] == '*' ? 1u : 0u);
                e.ING = Contains("aeiouAEIOU", std::string(1, next ? next : ' ')) && !one ? "an" : "a";
            }
            if (e.ING == "work") e.ING = "try";
            struct Redo { std::string_view word, as; };
            static const Redo kRedo[] = {{"vardı"_cp, "var(p)dı*"_cp}, {"yağdı"_cp, "yağ(f)dı"_cp},
                                         {"işler"_cp, "işler(f)"_cp}, {"yemek", "yemek(f)"},
                                         {"yaş"_cp, "yaş(f)"_cp}};
            for (auto& r : kRedo)
                if (what == r.word && W(n) == r.word) {
                    SplitTrSuffixWord(r.as, n, 0);
                    if (r.word == "yağdı"_cp && StartsWith(E(n).key, "yağ(p)"_cp)) SetAt(E(n).EK, 4, 'P');
                }
        } else if (ch == '=' && p + 2 < s.size() && IsDigit(s[p + 1])) {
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
                    std::size_t sp = e.ING.find(' ');
                    e.ING.insert(sp == std::string::npos ? e.ING.size() : sp, "ing");
                    e.Fit();
                    break;
                }
                case 'Q': case 'C':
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
            if (n >= 1 && n <= s_.WordCount) {
                pat[2 * (n - 1)] = s[p + 1];
                pat[2 * (n - 1) + 1] = s[p + 2];
            }
            p += 3;
        } else if (IsDigit(ch) && p + 2 < s.size() && s[p + 1] == '_' && IsDigit(s[p + 2])) {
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
    if (!rule.YAD.empty() && rule.YED.size() >= 2 && base >= 1 && base <= s_.WordCount) {
        pat[2 * (base - 1)] = rule.YED[0];
        pat[2 * (base - 1) + 1] = rule.YED[1];
    }
}

void TrTransfer::CloseClause(std::size_t first, std::size_t last, const TrEntry& verb, std::string_view key,
                             std::string& pat) {
    (void)key;
    if (s_.ClauseCount + 1 >= kCodeSlots) return;
    std::size_t c = ++s_.ClauseCount;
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
    std::string k1 = K1(last), k2 = K2(last), k3 = K3(last);
    K1(c) = k1;
    K2(c) = k2;
    K3(c) = k3;
    s_.ClauseSuffix.at(c) = s_.AnalysedSuffix.at(last);
    s_.ClauseCodes.at(c) = code;
    s_.ClauseTable.at(c) = rec;
    if (Tracing()) trace_.Analysis.push_back(Counter() + "1--->" + std::to_string(c) + "=" + rec.Joined());
    s_.ClauseBoundaries += static_cast<char>(last <= 9 ? '0' + last : 'A' + (last - 10));
    if (code == "ZZ") {
        s_.OutputTail += ing + ",";
        s_.ClauseTable.at(c).Clear();
        s_.ClauseCodes.at(c).clear();
        s_.SentenceWords.pop_back();
        --s_.ClauseCount;
    }
}

void TrTransfer::TransferTrClauses() {
    s_.SentenceWords.assign(1, "*");
    s_.ClauseBoundaries.clear();
    std::string pat;
    s_.CasePattern2 = " ";
    for (std::size_t i = 1; i <= s_.WordCount; ++i) {
        TrEntry& e = E(i);
        if (e.EK.empty()) e.EK = "..F*..";
        if (At(e.EK, 3) == '\0' || At(e.EK, 3) == ' ') {
            SetAt(e.EK, 3, 'K');
            SetAt(e.EK, 4, 'K');
        }
        std::string cl = s_.CaseSlots.at(i).empty() ? CaseLetters(W(i)) : s_.CaseSlots.at(i);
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
            e.ING = Cut("*" + ing, kIngMax);
        }
    }
    s_.ClassPattern = " " + pat;
    Step("DURTTT=", s_.ClassPattern);  // the pattern is the box's title

    NominalPredicates(pat);
    s_.ClassPattern = " " + pat;

    // Clause boundaries given for the whole pattern.
    std::vector<std::size_t> given;
    if (LookupTrEntry("Z__" + std::string(Trim(pat)), 0)) {
        DecodeTrEntry(Target::Last);
        for (char d : dict_.LastEntry.ING) {
            if (!IsDigit(d) || d == '0') break;
            given.push_back(static_cast<std::size_t>(d - '0'));
        }
    }
    std::size_t start = 1, given_at = 0;
    while (start <= s_.WordCount && s_.ClauseCount + 1 < kCodeSlots) {
        std::string rule_prefix = "R1_";
        if (s_.ClauseCount > 0) rule_prefix = "R2_";
        bool any_rule = false, closed = false;
        std::size_t top = s_.WordCount;
        if (given_at < given.size() && given[given_at] >= start && given[given_at] <= s_.WordCount)
            top = given[given_at];
        std::string first_prefix;
        for (std::size_t end = top; end >= start && !closed; --end) {
            std::string prefix(Trim(pat.substr(2 * (start - 1), 2 * (end - start + 1))));
            if (prefix.empty()) break;
            if (first_prefix.empty()) first_prefix = prefix;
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
        char owner = At(K1(c), 7);
        // The thing owned before "have" (bir şansın vardı) is its object.
        bool owned = c + 1 <= s_.ClauseCount && s_.ClauseTable.at(c + 1).ING == "have" &&
                     Contains(s_.ClauseTable.at(c + 1).key, "var") + Contains(s_.ClauseTable.at(c + 1).key, "yok") > 0;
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
        std::string codes;
        for (std::size_t c = 1; c <= s_.ClauseCount; ++c) codes += Cut(s_.ClauseCodes.at(c) + "..", 2);
        if (LookupTrEntry("R1_" + codes, 0)) {
            DecodeTrEntry(Target::Last);
            TrEntry rule = dict_.LastEntry;
            const std::string& y = rule.YDEK;
            bool combine = Mid(rule.EK, 3, 4) == "//" &&
                           (Contains(y, "<x>") || Contains(y, "<F+>") || Contains(y, "<P+>") ||
                            Contains(y, "<FQ>") || Contains(y, "<GD>"));
            if (combine) {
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

// ---------------------------------------------------------------------------
// The subject "o": he or it

namespace {

// English adjectives that are said of people (feelings, character, states
// of the body): "O yorgun" is "he's tired", while an adjective of things
// (pahalı, kolay, güvenli) makes "o" "it". Sorted.
constexpr std::string_view kPersonAdjectives[] = {
    "addicted", "afraid", "alone", "ambitious", "angry", "annoyed", "anxious", "arrogant", "ashamed", "asleep",
    "autistic", "awake", "bald", "blind", "bored", "brave", "broke", "busy", "callow", "calm", "careful",
    "careless", "cheerful", "chubby", "clever", "clumsy", "confused", "cowardly", "crazy", "cruel", "curious", "cute",
    "dead", "deaf", "depressed", "determined", "disappointed", "drunk", "dumb", "embarrassed", "energetic",
    "envious", "excited", "exhausted", "famous", "fat", "fearful", "foolish", "friendly", "frightened",
    "generous", "gentle", "glad", "greedy", "grumpy", "guilty", "handsome", "happy", "hardworking", "healthy",
    "honest", "hungry", "ill", "impatient", "injured", "innocent", "insane", "intelligent", "jealous", "kind",
    "lazy", "left-handed", "lonely", "lucky", "mad", "married", "modest", "naive", "naughty", "nervous", "old",
    "patient", "polite", "poor", "pregnant", "proud", "punctual", "ready", "relaxed", "reliable", "rich",
    "rude", "scared", "selfish", "shy", "sick", "single", "sleepy", "slim", "smart", "sorry", "stingy",
    "strict", "strong", "stubborn", "stupid", "successful", "sure", "surprised", "talented", "tall", "thin",
    "thirsty", "tired", "upset", "weak", "wise", "worried", "young",
};

// English nouns of people: "O bir öğretmen" is "he's a teacher", "O bir
// memeli" is "it's a mammal". Sorted.
constexpr std::string_view kPersonNouns[] = {
    "actor", "actress", "adult", "athlete", "aunt", "author", "baby", "bachelor", "bandit", "beginner",
    "boss", "boy", "boyfriend", "brother", "child", "citizen", "colleague", "cook", "cousin",
    "coward", "criminal", "customer", "daughter", "doctor", "driver", "employee", "enemy", "engineer",
    "expert", "farmer", "father", "foreigner", "friend", "gambler", "gardener", "genius", "gentleman", "girl",
    "girlfriend", "grandfather", "grandmother", "guest", "hero", "husband", "idiot", "journalist", "judge",
    "kid", "king", "lady", "lawyer", "leader", "liar", "man", "manager", "member", "model", "mother",
    "neighbor", "nurse", "officer", "outlaw", "owner", "painter", "partner", "person", "pilot", "player",
    "poet", "policeman", "president", "priest", "prisoner", "professor", "queen", "relative", "secretary",
    "singer", "sister", "soldier", "son", "stranger", "student", "teacher", "thief", "tourist", "twin",
    "uncle", "waiter", "wife", "winner", "witness", "woman", "worker", "writer",
};

// The English head of an entry's text: its last word ("older_sister" ->
// "sister"), without the name mark.
std::string EnglishHead(std::string ing) {
    if (!ing.empty() && ing[0] == '*') ing.erase(0, 1);
    std::size_t cut = ing.find_last_of(" _");
    if (cut != std::string::npos) ing.erase(0, cut + 1);
    return text::AsciiLowerCase(ing);
}

bool IsPersonNoun(std::string_view stem, const std::string& ing) {
    std::string head = EnglishHead(ing);
    if (std::binary_search(std::begin(kPersonNouns), std::end(kPersonNouns), head)) return true;
    // dentist, musician: English nouns of a trade.
    if (EndsWith(head, "ist") || EndsWith(head, "ian")) return true;
    // -cı/-ci/-çı...: the Turkish noun of a trade or habit (gazeteci, şarkıcı).
    static const std::string_view kTrade[] = {"cı"_cp, "ci", "cu", "cü"_cp, "çı"_cp, "çi"_cp, "çu"_cp, "çü"_cp};
    for (std::string_view end : kTrade)
        if (stem.size() > 4 && EndsWith(stem, end)) return true;
    return false;
}

}  // namespace

void TrTransfer::ChooseTrSubjectPronoun() {
    s_.SubjectIt = false;
    if (s_.WordCount < 2 || E(1).key != "o" || W(1) != "o") return;
    // The predicate: the last word that is not the question particle, değil
    // or a comma.
    std::size_t p = 0;
    for (std::size_t i = s_.WordCount; i >= 2 && p == 0; --i) {
        std::string cls = Mid(E(i).EK, 3, 4);
        if (cls == "T?" || cls == "TB" || StartsWith(W(i), "n9") || W(i) == "*n9") continue;
        p = i;
    }
    if (p == 0) return;
    const TrEntry& e = E(p);
    // A word the dictionary does not know says nothing about "o".
    if (e.EK.empty() || e.ING.empty()) return;
    std::string stem = S(p).empty() ? E(p).key : S(p);
    std::size_t paren = stem.find('(');
    if (paren != std::string::npos) stem.resize(paren);
    // A capitalised word the dictionary does not know (Avusturyalı, Japon)
    // is mostly where a person is from.
    bool unknown = e.ING == (StartsWith(stem, "*") ? stem.substr(1) : stem);
    if (unknown && !W(p).empty() && W(p)[0] == '*' && !(e.ING[0] >= 'A' && e.ING[0] <= 'Z')) return;
    bool thing = false;
    bool person = std::binary_search(std::begin(kPersonAdjectives), std::end(kPersonAdjectives),
                                     EnglishHead(e.ING)) ||
                  IsPersonNoun(stem, e.ING);
    switch (At(e.EK, 3)) {
        case 'V':
            thing = !person;
            break;
        case 'F':
            // A place is mostly where someone is (O evde: he's at home).
            if (Contains(K2(p), "LOC")) break;
            // A name as the predicate is what "o" is or belongs to (O
            // Tom'undu: it was Tom's), but Avusturyalı is where he is from.
            if (!W(p).empty() && W(p)[0] == '*')
                thing = !(EndsWith(stem, "lı"_cp) || EndsWith(stem, "li") || EndsWith(stem, "lu") ||
                          EndsWith(stem, "lü"_cp));
            else
                thing = !person;
            break;
        case 'E':  // O benim: it's mine; O biz değildik: it wasn't us.
            thing = true;
            break;
        case 'O':  // O senin için: it's for you; but O bir ninja gibi: he's like a ninja.
            thing = e.ING != "like";
            break;
        case 'P': {
            // ol- and bit- speak of events (O oldu: it happened; O bitti:
            // it's over); a passive verb of the thing done (O çalındı).
            bool event = stem == "ol" || stem == "bit";
            if (event && stem == "ol" && p > 2) {
                // O doktor oldu: he became a doctor; O nerede olabilir:
                // where can he be.
                const TrEntry& before = E(p - 1);
                char cls = At(before.EK, 3);
                event = (cls == 'V' || cls == 'F') &&
                        !std::binary_search(std::begin(kPersonAdjectives), std::end(kPersonAdjectives),
                                            EnglishHead(before.ING)) &&
                        !IsPersonNoun(S(p - 1), before.ING);
            }
            // The code of a passive ends in PAS (PASTPAS, PROGPAS); PAST is the past.
            std::string code = K2(p);
            if (StartsWith(code, "PAST")) code.erase(0, 4);
            thing = event || Contains(code, "PAS");
            break;
        }
        default: break;
    }
    s_.SubjectIt = thing;
}

void TrTransfer::QuestionOfNominalPredicate() {
    // A question particle with its own person and tense (mısın, mıydın,
    // miyiz) after a nominal predicate that no verb pattern joined to it
    // (uzakta mıydın, kızgın değil misin, bir daktilocu musun) becomes the
    // predicate's copula: the clause is a predicate with a copula (VT) and
    // takes the particle's person, tense and question mark, with değil's
    // negation (aren't you angry?).
    for (std::size_t c = 2; c <= s_.ClauseCount; ++c) {
        if (s_.ClauseCodes.at(c) != "T?" || K1(c).size() < 6 || At(K1(c), 6) != '?') continue;
        std::string& before = s_.ClauseCodes.at(c - 1);
        char kind = At(before, 1);
        if ((kind != 'F' && kind != 'V') || before == "VT") continue;
        // After a genitive pronoun the noun is owned, not a predicate of
        // the pronoun (senin bisikletin mi: is it your bike).
        if (c >= 3 && s_.ClauseCodes.at(c - 2) == "EE" && At(K1(c - 2), 3) == 'K') continue;
        bool negative = before == "VB";
        std::string code = K1(c);
        if (negative) SetAt(code, 5, 'B');
        K1(c - 1) = code;
        before = "VT";
        s_.ClauseTable.at(c - 1).YDEK = Cut(s_.ClauseTable.at(c - 1).YDEK + s_.ClauseTable.at(c).YDEK, kYdekMax);
        RemoveClause(c);
        --c;
    }
}

void TrTransfer::DropOpeningComma() {
    if (s_.WordCount < 3 || (W(2) != "n9" && W(2) != "*n9")) return;
    static const std::string_view kOpeners[] = {"o",   "bu",  "şu"_cp,   "ben",     "sen",    "biz",
                                                "siz", "onlar", "bunlar", "şunlar"_cp};
    std::string first = W(1);
    if (!first.empty() && first[0] == '*') first.erase(0, 1);
    first = text::TurkishLowerCase(first);
    char cls = At(E(1).EK, 3);
    bool opener = cls == 'E' || cls == 'Y' ||
                  std::find(std::begin(kOpeners), std::end(kOpeners), first) != std::end(kOpeners);
    if (opener) RemoveTrWord(2);
}

// ---------------------------------------------------------------------------
// Question words

void TrTransfer::FrontTrQuestionWord() {
    // A question word that is a clause of its own (nereye, niye, ne zaman,
    // nasıl) makes the verb clause a question and stands first in English:
    // Nereye gidiyorsun? -> Where are you going?
    s_.QuestionWord.clear();
    s_.QuestionTail.clear();
    struct Wh {
        std::string_view turkish, english, tail;
        bool needs_mark;  // also a noun: a question word only before "?"
    };
    static const Wh kWh[] = {
        {"nerede", "where", "", false},      {"nereye", "where", "", false},
        {"nereden", "where", " from", false}, {"niye", "why", "", false},
        {"niçin"_cp, "why", "", false},      {"neden", "why", "", true},
        {"ne_zaman", "when", "", false},     {"nasıl"_cp, "how", "", false},
    };
    if (s_.ClauseCount < 2) return;
    std::size_t wh = 0, verb = 0;
    const Wh* found = nullptr;
    for (std::size_t c = 1; c <= s_.ClauseCount; ++c) {
        std::string key = s_.ClauseTable.at(c).key;
        if (!key.empty() && key[0] == '*') key = text::TurkishLowerCase(key.substr(1));
        for (const Wh& w : kWh)
            if (!wh && key == w.turkish && (!w.needs_mark || s_.QuestionMark)) {
                wh = c;
                found = &w;
            }
        if (At(s_.ClauseCodes.at(c), 1) == 'P' && !K1(c).empty()) verb = c;
    }
    if (!wh || !verb || verb == wh) return;
    SetAt(K1(verb), 6, '?');
    bool capital = StartsWith(s_.ClauseTable.at(wh).ING, "*");
    s_.QuestionWord = capital ? "*" + std::string(1, static_cast<char>(found->english[0] - 32)) +
                                   std::string(found->english.substr(1))
                             : std::string(found->english);
    s_.QuestionTail = std::string(found->tail);
    RemoveClause(wh);
}

// ---------------------------------------------------------------------------
// English post-edit

std::string TrTransfer::PostEditTrEnglish(std::string_view text_in) {
    std::vector<std::string> words = Words(text_in);
    if (!words.empty() && words[0] == "i") words[0] = "I";
    auto join = [&]() {
        std::string t;
        for (auto& w : words) t += w + " ";
        return t;
    };
    std::string current = join();
    std::size_t w = 4, a = 1;
    // Each replacement restarts the scan; a data loop (an idiom whose text
    // contains its own key) is stopped after a bounded number of steps.
    std::size_t steps = 0, max_steps = 40 * (words.size() + 2);
    while (a <= words.size() && ++steps < max_steps) {
        if (words.size() - a < w) {
            if (w > 0) {
                --w;
                a = 1;
                continue;
            }
        }
        std::string key = words[a - 1];
        for (std::size_t k = 1; k <= w; ++k) key += ">>" + words[a - 1 + k];
        if (w == 0) key += ">>";
        key = Cut(key, 50);
        if (LookupTrEntry(key, 1)) {
            DecodeTrEntry(Target::Last);
            if (Contains(dict_.LastEntry.EK, "??")) {
                std::string replacement = dict_.LastEntry.ING + " " + dict_.LastEntry.YAD + " " + dict_.LastEntry.YED + " ";
                std::string what(Trim(ReplaceAll(key, ">>", " ")));
                if (ReplaceFirstWords(current, what, replacement)) {
                    words = Words(current);
                    if (!words.empty() && words[0] == "i") words[0] = "I";
                    current = join();
                    a = 0;  // the scan restarts at the first word
                    w = 4;  // with the longest keys, which the new words may complete
                }
            }
        }
        ++a;
    }
    std::string out = current;
    while (Contains(out, "  ")) out = ReplaceAll(out, "  ", " ");
    return out;
}

}  // namespace zelmor::tr_en
