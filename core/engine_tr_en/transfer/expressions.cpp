// Word look-up with the case pattern, and multi-word expressions joined
// into one slot ("Z2_" keys, the user dictionary).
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

// Returns two case letters for a word. The first is * for a name mark, A for a capital and a
// otherwise; the second is Z when a word of two or more characters ends in a capital, else z. For
// example, Ankara gives Az, ABD gives AZ, O gives Az and an empty word gives az. Words starting
// with a digit give XX when they are all digits, one character long, or have a non-digit second
// character: 3, 12 and 3a all give XX.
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

// Cuts the words again by variant and keeps what each surviving word had. Each new word takes the
// case letters and entry of the first old word with the same text that is not yet taken, so
// repeated words are matched in order. A word the new cut created gets fresh case letters and a
// cleared entry.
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
    // Sets each word's case slot and CasePattern from its case letters and decodes its entry. An
    // all-capital word is lowered before the look-up. A word capitalised only at the front that is
    // not in the dictionary is tried as a name (*word), then in the user dictionary, then in lower
    // case.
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
                        // A dictionary noun (class F) whose English is not capitalised stays
                        // name-marked, except as word 1, where the capital belongs to the
                        // sentence. For example, Kitap as word 1 gives kitap, and later in the
                        // sentence gives *kitap.
                        if (At(E(i).EK, 3) == 'F' && !capital_word)
                            w = Cut(i == 1 ? lowered : "*" + lowered, kSlotMax);
                        else
                            w = lowered;
                        found = false;
                    }
                }
            }
        }
        // A name-marked word gets the name code **F*.. in place of any decoded EK and is not
        // decoded again.
        if (!w.empty() && w[0] == '*') {
            E(i).key = w;
            E(i).EK = "**F*..";
            continue;
        }
        // A capitalised word with an apostrophe that is not in the dictionary is marked as a name.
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
    // SentenceText holds the words, each followed by a space. ReCutKeepingCase cuts it again, and
    // current is the working text that the scans below rewrite.
    s_.SentenceText.clear();
    for (std::size_t i = 1; i <= s_.WordCount; ++i) s_.SentenceText += W(i) + " ";
    ReCutKeepingCase(0);
    std::string current = s_.SentenceText;

    // Word 1 is also tried as a name, with its first letter made an ASCII capital and a * mark
    // added. When that key is found, it replaces word 1.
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
    // Each re-cut writes current back, cuts the words again by variant and reads the text back, so
    // word indexes change after every join.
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
        // Bounds the scan at 6 × (WordCount + 2) × 2 steps, which is 60 for three words. Past that
        // bound the scan stops with a message.
        const int limit = 6 * static_cast<int>(s_.WordCount + 2) * 2;
        int counter = 1;
        // w is the number of words after word c in the window, 4 for a five-word window. When the
        // window would run past the last word, it shrinks by one and the scan starts again at word
        // 1.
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
            // A one-word key ends in <<. The last word also tries a trailing <<, and word 1 also
            // tries the key with a * mark.
            if (w == 0) key += "<<";
            bool found = idiom_found(key);
            if (!found && c == s_.WordCount && idiom_found(key + "<<")) {
                found = true;
                key += "<<";
            }
            if (!found && c == 1 && idiom_found("*" + key)) found = true;
            last_text = key;
            if (found) {
                // The idiom's English, followed by its YAD and YED, takes the place of its words
                // in the text.
                std::string replacement = dict_.LastEntry.ING + " " + dict_.LastEntry.YAD + " " + dict_.LastEntry.YED + " ";
                last_text = replacement;
                std::string words = ReplaceAll(ReplaceAll(key, "<<<<", " "), "<<", " ");
                if (!words.empty() && words[0] == '*') words.erase(0, 1);
                bool single = w == 0;
                std::string padded_after;
                // A one-word idiom is replaced only when that word occurs exactly once in the
                // text.
                if (CountWords(current, words) > 0 && !(single && CountWords(current, words) > 1)) {
                    ReplaceFirstWords(current, words, replacement);
                    recut(0);
                    // After a join, c goes back to 1 and the increment below starts the next
                    // window at word 2, unless the last word had been reached.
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
        // Tries the stem longest first, down to min_stem. The stem must be a key of class F, P or
        // V, and the rest followed by _ must be a suffix entry. The pair joins the stem's two
        // class letters, the suffix's letters 3 and 4, and its letter 5 when that is F or P.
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
            // These pairs pass only when the stem's other sense, stem* or stem(F), is a key; any
            // other pair must appear in kTrSuffixPairs.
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
        // w words follow word c, so four-word compounds are tried first, down to two-word ones.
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
            // The stem must cover the earlier words, the _ and at least two characters of the last
            // word. For ab_cdef, 7 - 4 + 2 = 5, so the shortest stem tried is ab_cd.
            std::size_t min_stem = key.size() - W(c + w).size() + 2;
            // A join needs the key itself, or an inflected last word longer than two characters,
            // and the words must be found in the text. The re-cut uses variant 2, and the scan
            // then goes on from word 2.
            if ((LookupTrEntry(key, 1) || (W(c + w).size() > 2 && inflected_compound(key, min_stem))) &&
                ReplaceFirstWords(current, words, key)) {
                recut(2);
                if (c != s_.WordCount) c = 1;
            }
            // Bounds the scan at 5 × (WordCount + 2) × 2 steps; past that bound it stops without a
            // message.
            if (++counter > limit) break;
            ++c;
        }
    }
}

}  // namespace zelmor::tr_en
