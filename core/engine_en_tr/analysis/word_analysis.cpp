// English word analysis: the word passes over the sentence, the split into
// SentenceWords and the filling of WordTable.
#include <algorithm>
#include <cctype>

#include "core/engine_en_tr/analysis/char_classes.h"
#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "core/text/split.h"

namespace zelmor::en_tr {

using namespace zelmor::text::literals;
using namespace detail;
using text::Trim;

namespace {

// Every character but the last must be a digit, ',', '.' or ':', so "3.50" and "10:30" pass, while
// a word starting with a letter fails.
bool IsNumberShape(std::string_view w) {
    if (w.empty() || !IsDigit(w[0])) return false;
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        char c = w[i];
        if (!IsDigit(c) && c != ',' && c != '.' && c != ':') return false;
    }
    return true;
}

// The word must be longer than the ending, so stripping it always leaves at least one character;
// "s" alone does not match.
bool EndsWithEither(std::string_view w, std::string_view lower, std::string_view upper) {
    return w.size() > lower.size() && (w.ends_with(lower) || w.ends_with(upper));
}

std::string WithoutStars(std::string_view w) {
    std::string r(w);
    r.erase(std::remove(r.begin(), r.end(), '*'), r.end());
    return r;
}

}  // namespace

// The first letter reports the first character and the second letter the last character, each by
// IsPatternUpper, so words in all capitals give "AZ".
std::string EnTrEngine::CasePattern(std::string_view word) {
    std::string pattern = "az";
    if (word.empty()) return pattern;
    if (IsPatternUpper(word[0])) pattern[0] = 'A';
    if (IsPatternUpper(word.back())) pattern[1] = 'Z';
    return pattern;
}

namespace {

/// Modal verbs written the way the grammar reads them: "ought (not) to" is
/// "should (not)" (I ought not to go -> Gitmemeliyim; oughtn't has already
/// become "should not"); "need not" and "dare not" before a verb are "do not
/// need to" and "do not dare to" (You needn't go -> Gitmek ihtiyacın yok);
/// "all" and "both" after "we/they" or "we/they are" go ("you all" stays
/// together).
std::string ModalSpellings(const std::string& words) {
    // Empty pieces from repeated blanks are dropped, so the rewrites compare real neighbouring
    // words.
    std::vector<std::string> w;
    for (std::string_view v : text::SplitViews(words, ' '))
        if (!v.empty()) w.emplace_back(v);
    std::string out;
    for (std::size_t i = 0; i < w.size(); ++i) {
        std::string word = w[i];
        const std::string lower = text::AsciiLowerCase(word);
        auto at = [&](std::size_t k) { return k < w.size() ? text::AsciiLowerCase(w[k]) : std::string(); };
        // The capital of "Ought" carries over to "Should", and i skips the words consumed.
        if (lower == "ought" && at(i + 1) == "to") {
            word = word[0] == 'O' ? "Should" : "should";
            ++i;
        } else if (lower == "ought" && at(i + 1) == "not" && at(i + 2) == "to") {
            word = (word[0] == 'O' ? "Should" : "should") + std::string(" not");
            i += 2;
        } else if (lower == "should" && at(i + 1) == "not" && at(i + 2) == "to") {
            word += " not";
            i += 2;
        } else if ((lower == "we" || lower == "you" || lower == "they") && (at(i + 1) == "are" || at(i + 1) == "were") &&
                   (at(i + 2) == "all" || at(i + 2) == "both") && at(i + 3) != "of" && at(i + 3) != "the") {
            // A quantifier after be belongs to the pronoun, whose verb
            // already says it: We are both happy -> We are happy ->
            // Mutluyuz; "you all" is the plural you: You are all mad -> You
            // all are mad -> Delisiniz.
            word += (lower == "you" && at(i + 2) == "all" ? " all " : " ") + w[i + 1];
            i += 2;
        } else if ((lower == "we" || lower == "they") && (at(i + 1) == "all" || at(i + 1) == "both") &&
                   at(i + 2) != "of" && at(i + 2) != "the" && !at(i + 2).empty()) {
            // We all can run -> We can run -> Koşabiliriz: the verb's person
            // says it.
            ++i;
        } else if ((lower == "need" || lower == "dare") && at(i + 1) == "not" && !at(i + 2).empty() &&
                   at(i + 2) != "to" && at(i + 2) != "only" && std::isalpha(static_cast<unsigned char>(at(i + 2)[0]))) {
            word = (word[0] == 'N' || word[0] == 'D' ? "Do not " : "do not ") + lower + " to";
            ++i;
        }
        // Each word is followed by a blank, so the output ends in a blank like WordPass's own
        // result.
        out += word;
        out += ' ';
    }
    return out;
}

}  // namespace

std::string EnTrEngine::SplitWords(std::string_view input, char mode) {
    std::string t(input);
    // In mode '0' underscores split words the way blanks do.
    if (mode == '0') std::replace(t.begin(), t.end(), '_', ' ');
    auto& words = state_.SentenceWords;
    // Slot 0 holds a blank so that SentenceWords is numbered from 1, like WordTable.
    words.assign(1, " ");
    std::string joined;
    for (std::string_view piece : text::SplitViews(t, ' ')) {
        if (piece.empty()) continue;
        words.emplace_back(piece);
        joined += piece;
        joined += ' ';
    }
    return joined;
}

bool EnTrEngine::IsKnownWord(std::string_view w) {
    EnTrState& s = state_;
    s.FoundFlag = false;
    if (w.empty()) return false;
    // A word starting with a digit is known when it has number shape or ends in "th".
    if (IsDigit(w[0])) {
        if (IsNumberShape(w) || w.ends_with("th")) {
            s.FoundFlag = true;
            return true;
        }
    }
    if (LookUpEnglish(w)) return true;
    // A word whose next-to-last character is an apostrophe loses its last two characters, so
    // "John's" is tried as "John".
    if (w.size() > 2 && w[w.size() - 2] == '\'' && LookUpEnglish(w.substr(0, w.size() - 2))) return true;
    // The endings are tried in the order s, ed, d, ing, and the first known stem wins.
    if (EndsWithEither(w, "s", "S") && LookUpEnglish(w.substr(0, w.size() - 1))) return true;
    if (EndsWithEither(w, "ed", "ED") && LookUpEnglish(w.substr(0, w.size() - 2))) return true;
    if (EndsWithEither(w, "d", "D") && LookUpEnglish(w.substr(0, w.size() - 1))) return true;
    if (EndsWithEither(w, "ing", "ING") && LookUpEnglish(w.substr(0, w.size() - 3))) return true;
    // FoundFlag is reset because the failed stem look-ups may have left it set.
    s.FoundFlag = false;
    return false;
}

std::string EnTrEngine::WordPass(std::string_view input, char pass) {
    const bool capitals = AllCapitalsSentence(input);
    std::string result;
    std::size_t k = 0;
    for (std::string_view view : text::SplitViews(input, ' ')) {
        // k counts every piece, empty ones included, so index is the piece's place in the split
        // input.
        const std::size_t index = k++;
        if (view.empty()) continue;
        std::string piece(view);
        if (pass == 'A') {
            // Contractions: can't, won't, and the ones written without an
            // apostrophe (cannot, dont) that have a contraction entry.
            if (piece.find('\'', 1) != std::string::npos || piece.size() >= 4) {
                long idx = LookUpEnglish(piece);
                const WordRecord& r = state_.LookupRecord;
                if (idx >= 2 && r.code == "..99..")
                    piece = Cut(r.meaning.str() + " " + r.field4.str(), 101);
            }
        } else if (pass == 'B') {
            std::string pattern = CasePattern(piece);
            bool done = false;
            // "I" stays "AZ" in a sentence of capitals; elsewhere an "I" past the first word reads
            // "az", so it is not taken for a name.
            if (capitals && piece == "I") pattern = "AZ";
            if (!capitals) {
                if (piece == "I" && index > 0) pattern = "az";
                if (pattern == "Az" && (piece == "Marry" || piece == "Jack")) {
                    piece = "*" + piece;
                    done = true;
                }
            }
            // A capitalised word past the first becomes a name when a user sentence exists for it;
            // otherwise it is looked up as written and then in lower case.
            if (!done && !capitals && index > 0 && pattern == "Az") {
                if (LookUpUserSentence(piece, 0) != "***") {
                    piece = "*" + piece;
                } else {
                    std::string form = piece;
                    long idx = LookUpEnglish(form);
                    if (!state_.FoundFlag) {
                        form = text::AsciiLowerCase(piece);
                        idx = LookUpEnglish(form);
                        // A lower-case hit of class F counts as not found, so a capitalised noun
                        // inside a sentence is kept as a name.
                        if (state_.FoundFlag && state_.LookupRecord.code.At(3) == 'F') idx = 0;
                    }
                    piece = idx < 2 ? "*" + piece : form;
                }
            } else if (!done && index == 0 && pattern == "Az") {
                std::string lower = text::AsciiLowerCase(piece);
                if (LookUpUserSentence(piece, 0) == "***" && IsKnownWord(lower))
                    piece = lower;
                else
                    piece = "*" + piece;
            }
        }
        // The comparison uses the original piece, so only "Can" written exactly so becomes
        // "can(p)", in either pass.
        if (index == 0 && view == "Can") piece = "can(p)";
        result += piece;
        result += ' ';
    }
    // The modal rewrites run on the whole joined result because they look at up to three following
    // words.
    if (pass == 'A') result = ModalSpellings(result);
    return result;
}

void EnTrEngine::ResetSentenceTables() {
    EnTrState& s = state_;
    s.TurkishBufferA.clear();
    s.TurkishBufferB.clear();
    s.TransferCode.clear();
    s.ClauseText.clear();
    s.ClauseTemplate.clear();
    s.SuffixText.clear();
    s.ParticipleText.clear();
    s.ParticipleCaseText.clear();
    s.ComplementCode.clear();
    s.ClassPattern.clear();
    s.InflectionMarks.assign(kTableSlots, '.');
    s.InflectionMarks[15] = '\0';
    for (auto& f : s.ClauseFlagTable) f.clear();
    for (auto& c : s.WordCase) c.clear();
    for (auto& slot : s.WordTable) slot.Clear();
    for (auto* table : {&s.OrderedTable, &s.ClauseTable, &s.TransferTableA, &s.TransferTableB})
        for (auto& slot : *table) slot.Clear();
    for (auto& slot : s.TransferSmallTable) slot.Clear();
    for (std::size_t i = 0; i <= 10; ++i) s.ModuleRecords[i].Clear();
    for (auto* codes : {&s.WordCodes, &s.QuestionCodes, &s.VerbCodeSlots})
        for (auto& c : *codes) c.clear();
    s.ResultPrefix.clear();
    s.ResultSuffix.clear();
    s.QuestionWordText.clear();
    s.ModuleKinds.clear();
    s.PredicateField.clear();
    s.TransferDone = false;
    s.ClauseBase = 0;
    s.TemplateWord = 0;
    s.ClauseFlags.clear();
    s.InflectionCode = "0000AO0";
    // Every class pattern starts with a blank, which the transfer's pattern check skips.
    s.ClassPattern = " ";
    s.WordCount = 0;
    s.FoundFlag = false;
    s.SentenceState = '0';
}

bool EnTrEngine::AnalyseWord(int j) {
    EnTrState& s = state_;
    // A word number outside 1..kMaxWords, or one with no word, reports not found without touching
    // any slot.
    if (j < 1 || j > kMaxWords || static_cast<std::size_t>(j) >= s.SentenceWords.size()) {
        s.FoundFlag = false;
        return false;
    }
    const std::size_t uj = static_cast<std::size_t>(j);
    WordRecord& slot = s.WordTable[uj];
    std::string& word = s.SentenceWords[uj];
    const std::string w = word;
    auto finish = [&](bool found) {
        s.FoundFlag = found;
        return found;
    };

    // Ordinals: 2nd -> "2." of class XX. The code is written "..XX" so that
    // the class letters are read like those of any other number.
    std::string shape = text::AsciiLowerCase(w);
    // Digits read as 'X' so that one test covers every ordinal; "21st" gives "XXst" and is written
    // "21.".
    for (char& c : shape)
        if (IsDigit(c)) c = 'X';
    if (shape.size() > 2 && (shape.ends_with("Xnd") || shape.ends_with("Xth") || shape.ends_with("Xrd") ||
                             shape.ends_with("Xst"))) {
        // The two-letter ending is replaced by '.', and the short code "..XX" still yields the
        // class letters XX.
        ReplaceFirst(word, w.substr(w.size() - 2), ".");
        slot.Clear();
        slot.code = "..XX";
        slot.key = word;
        slot.meaning = word;
        return finish(true);
    }
    if (IsNumberShape(w)) {
        slot.Clear();
        slot.code = "..XX";
        slot.key = w;
        slot.meaning = w;
        return finish(true);
    }

    char mark = '.';
    std::string stem;
    bool found = LookUpEnglish(w) != 0;
    if (!found) {
        // Possessive "'s" and plural possessive "s'".
        if (w.size() >= 2 && w[w.size() - 2] == '\'' && (w.back() == 's' || w.back() == 'S')) {
            std::string base = w.substr(0, w.size() - 2);
            if (LookUpEnglish(text::AsciiLowerCase(WithoutStars(base))))
                DecodeIntoSlot(j, s.LastIndex);
            else {
                slot.Clear();
                slot.key = base;
                slot.meaning = base;
            }
            slot.code = "..F9..";
            return finish(true);
        }
        // The plural possessive drops "s'", so "boys'" is looked up as "boy", again with class F9.
        if (w.size() >= 2 && w.back() == '\'' && w[w.size() - 2] == 's') {
            std::string base = w.substr(0, w.size() - 2);
            if (LookUpEnglish(base))
                DecodeIntoSlot(j, s.LastIndex);
            else {
                slot.Clear();
                slot.key = base;
                slot.meaning = base;
            }
            slot.code = "..F9..";
            return finish(true);
        }
        // Hyphenated words: both halves known.
        std::size_t hyphen = w.find('-', 1);
        if (hyphen != std::string::npos) {
            std::string left = WithoutStars(w.substr(0, hyphen));
            std::string right = WithoutStars(w.substr(hyphen + 1));
            // A starred word whose left half is not found is tried again in lower case; the right
            // half is lowered with it.
            if (!LookUpEnglish(left) && Contains(w, "*")) {
                left = text::AsciiLowerCase(left);
                right = text::AsciiLowerCase(right);
                LookUpEnglish(left);
            }
            // Both halves must be known; the meaning joins them with '-', and a failure clears the
            // slot before the endings are tried.
            if (s.FoundFlag) {
                DecodeIntoSlot(j, s.LastIndex);
                std::string left_meaning = slot.meaning.str();
                if (LookUpEnglish(right)) {
                    DecodeIntoSlot(j, s.LastIndex);
                    slot.meaning = left_meaning + "-" + slot.meaning.str();
                    return finish(true);
                }
            }
            slot.Clear();
        }
        // Inflected forms, tried in this order while still not found.
        auto try_suffix = [&](std::size_t cut, std::string_view tag, bool noun_too, char verb_mark) {
            if (found || w.size() <= cut) return;
            std::string base = w.substr(0, w.size() - cut);
            if (!LookUpEnglish(base)) return;
            char cls = s.LookupRecord.code.At(3);
            if (cls == 'P' || (noun_too && cls == 'F')) {
                word = base + std::string(tag);
                mark = cls == 'F' ? 'F' : verb_mark;
                stem = base;
                found = true;
            }
        };
        if (EndsWithEither(w, "s", "S")) try_suffix(1, "(s)", true, 'P');
        if (EndsWithEither(w, "ed", "ED")) try_suffix(2, "(ed)", false, '5');
        // "loved" fails as "lov" with "ed" and succeeds as "love" with "d", taking mark '4'.
        if (EndsWithEither(w, "d", "D")) try_suffix(1, "(d)", false, '4');
        if (EndsWithEither(w, "ing", "ING")) try_suffix(3, "(ing)", false, 'I');
        if (!found) {
            slot.Clear();
            return finish(false);
        }
        // The stem's look-up is the last successful one.
        s.FoundFlag = true;
    }

    // LastIndex belongs to the word's own look-up or to its stem's, whichever succeeded last.
    DecodeIntoSlot(j, s.LastIndex);
    if (slot.code.contains("???")) {
        slot.Clear();
        return finish(false);
    }
    s.InflectionMarks[uj] = mark;
    // A past form keeps its stem in field 4, a '2' in field 6 and its mark in code character 5; a
    // plural noun gets '1' there and an -ing form gets 'I' in character 4.
    if (mark == '4' || mark == '5') {
        slot.field4 = stem;
        slot.field6.SetAt(2, '2');
        slot.code.SetAt(5, mark);
    } else if (mark == 'F') {
        slot.code.SetAt(5, '1');
    } else if (mark == 'I') {
        slot.code.SetAt(4, 'I');
    }
    s.FoundFlag = true;
    if (mark == 'F') PluraliseNoun(j);
    return finish(true);
}

void EnTrEngine::FillWordTable() {
    EnTrState& s = state_;
    auto& words = s.SentenceWords;
    // Words after the 30th have no slot in WordTable; they are left out of
    // the analysis (and so of the translation) rather than written past the
    // table's end.
    const int n = std::min(static_cast<int>(words.size()) - 1, kMaxWords);
    if (n >= 1 && Trim(words[1]) == "please") words[1] = "please(1)";
    // Words neither in the dictionary nor listed as names (iPad, zorblat).
    std::vector<bool> unknown(static_cast<std::size_t>(std::max(n, 0)) + 1, false);
    for (int j = 1; j <= n; ++j) {
        const std::size_t uj = static_cast<std::size_t>(j);
        WordRecord& slot = s.WordTable[uj];
        std::string w(Trim(words[uj]));
        std::string pattern = CasePattern(w);
        // A starred word's case pattern starts with '*', which CapitalisedWords reads as
        // capitalised.
        if (!w.empty() && w[0] == '*') pattern[0] = '*';
        if (w == "A") pattern = "AZ";
        s.WordCase[uj] = pattern;
        if (j == 1 && pattern == "Az" && LookUpUserSentence(words[1], 0) != "***") words[1] = "*" + words[1];
        // Words in capitals, "A" among them, are lowered before analysis.
        if (pattern == "AZ") words[uj] = text::AsciiLowerCase(words[uj]);

        bool found = AnalyseWord(j);
        // A starred word the dictionary knows gets its Turkish meaning's first letter in upper
        // case.
        if (found && pattern == "*z" && !slot.meaning.empty()) {
            std::string m = slot.meaning.str();
            m[0] = text::TurkishUpperChar(m[0]);
            slot.meaning = m;
        }
        // A code whose sixth character is '*' marks the word as a name: key and meaning gain '*'
        // and field 6 becomes "*C".
        if (found && slot.code.At(6) == '*') {
            slot.key = "*" + slot.key.str();
            slot.meaning = "*" + slot.meaning.str();
            slot.field6 = "*C";
        }
        std::string& word = words[uj];
        if (!found && !word.empty() && word[0] == '*') {
            // A name: carried through as written.
            slot.code = "..F*.*";
            std::size_t apostrophe = word.find('\'', 1);
            // A starred possessive takes class F9 and keeps its text up to the apostrophe.
            if (apostrophe != std::string::npos && apostrophe + 1 < word.size() &&
                (word[apostrophe + 1] == 's' || word[apostrophe + 1] == 'S')) {
                slot.code.SetAt(4, '9');
                slot.key = word.substr(0, apostrophe);
                slot.meaning = word.substr(0, apostrophe);
            } else {
                std::string name = word.substr(1);
                // '$' after the first character turns into '_' before the user look-up; a user
                // sentence replaces the name's text.
                if (name.find('$', 1) != std::string::npos) std::replace(name.begin(), name.end(), '$', '_');
                std::string user = LookUpUserSentence(name, 0);
                unknown[uj] = user == "***";
                word = user != "***" ? "*" + user : name;
                slot.key = word;
                slot.meaning = word;
                slot.code = "..F*..";
            }
            slot.field6 = "*C";
            found = true;
        }
        const WordRecord* prev = j > 1 ? &s.WordTable[uj - 1] : nullptr;
        if (!found && !word.empty() && word[0] != '*' && slot.code.At(3) == 'A' && prev && prev->code.At(4) == '*') {
            slot.key = word;
            slot.meaning = "*" + word;
            slot.code = "..F*..";
            slot.field6 = "*C";
            found = true;
        }
        // The word after one whose code starts "07" becomes a name of class F* even when it was
        // found.
        if (prev && prev->code.starts_with("07")) {
            slot.code.SetAt(3, 'F');
            slot.code.SetAt(4, '*');
            slot.meaning = word;
            slot.field6 = "*C";
            found = true;
        }
        // Any word still not found becomes a starred name; unknown records whether a user sentence
        // existed.
        if (!found && !word.empty()) {
            std::string upper = word;
            upper[0] = text::AsciiUpperChar(upper[0]);
            std::string user = LookUpUserSentence(upper, 0);
            if (user != "***") word = user;
            unknown[uj] = user == "***";
            slot.key = "*" + word;
            slot.meaning = "*" + word;
            slot.code = "..F*.*";
            slot.field6 = "*C";
            found = true;
        }
        s.FoundFlag = found;
    }
    // A second loop is needed because PlaceUnknownWord reads the previous word's key and class,
    // which the first loop must have set.
    for (int j = 1; j <= n; ++j) {
        WordRecord& slot = s.WordTable[static_cast<std::size_t>(j)];
        const std::string before = j > 1 ? text::AsciiLowerCase(s.WordTable[static_cast<std::size_t>(j - 1)].key.view())
                                         : std::string();
        // A name after a/an is a thing of that name (an iPad, a Ferrari).
        const bool name_as_noun = slot.code.At(3) == 'F' && slot.code.At(4) == '*' && (before == "a" || before == "an");
        if (unknown[static_cast<std::size_t>(j)] || name_as_noun) PlaceUnknownWord(j);
    }
    // The rebuilt pattern uses code characters 3 and 4 and "**" for short codes, as RebuildPattern
    // does later.
    std::string pattern = " ";
    for (int j = 1; j <= n; ++j) {
        const WordRecord& slot = s.WordTable[static_cast<std::size_t>(j)];
        if (slot.code.size() < 4)
            pattern += "**";
        else
            pattern += slot.code.view().substr(2, 2);
    }
    s.ClassPattern = pattern;
    s.WordCount = std::max(n, 0);
}

namespace {

/// An English spelling Turkish does not have: q, w, x, or th, sh, ph, ch,
/// ck, gh, oo, ee, ea, ou, or a final e after a consonant (frobnicate).
bool ForeignLooking(std::string_view w) {
    // An ending 'e' counts only after a consonant and in words of three or more letters.
    if (w.find_first_of("qwx") != std::string_view::npos) return true;
    for (std::string_view pair : {"th", "sh", "ph", "ch", "ck", "gh", "oo", "ee", "ea", "ou"})
        if (w.find(pair) != std::string_view::npos) return true;
    return w.size() >= 3 && w.back() == 'e' && std::string_view("aeiouy").find(w[w.size() - 2]) == std::string_view::npos;
}

}  // namespace

void EnTrEngine::PlaceUnknownWord(int j) {
    EnTrState& s = state_;
    WordRecord& slot = s.WordTable[static_cast<std::size_t>(j)];
    std::string word = slot.key.str();
    while (!word.empty() && word[0] == '*') word.erase(0, 1);
    // Words under two characters after stripping stars, and words with an apostrophe, are left as
    // they are.
    if (word.size() < 2 || word.find('\'') != std::string::npos) return;
    const std::string lower = text::AsciiLowerCase(word);
    auto key_at = [&](int k) {
        return k >= 1 && k <= s.WordCount + 1 && k < static_cast<int>(s.WordTable.size())
                   ? text::AsciiLowerCase(s.WordTable[static_cast<std::size_t>(k)].key.view())
                   : std::string();
    };
    auto class_at = [&](int k) {
        return k >= 1 && k < static_cast<int>(s.WordTable.size()) ? s.WordTable[static_cast<std::size_t>(k)].code.view()
                                                                   : std::string_view();
    };
    auto is_class = [&](int k, std::string_view letters) {
        const std::string_view c = class_at(k);
        return c.size() >= 4 && c.substr(2, 2) == letters;
    };
    const std::string before = key_at(j - 1);
    const bool lower_case = !word.empty() && word[0] >= 'a' && word[0] <= 'z';
    const bool subject_before = before == "i" || before == "you" || before == "he" || before == "she" ||
                                before == "we" || before == "they";
    const bool verb_slot = before == "to" || is_class(j - 1, "PC") || is_class(j - 1, "PW") ||
                           is_class(j - 1, "PD") || is_class(j - 1, "NT");
    // A plain verb: after to, a modal, do or not, or an -ed/-ing form right
    // after a subject pronoun (She zorblated the car -> Arabayı zorblat yaptı).
    const bool past = lower.size() > 4 && lower.ends_with("ed");
    const bool progressive = lower.size() > 5 && lower.ends_with("ing");
    if (lower_case && (verb_slot || (subject_before && (past || progressive)) ||
                       (is_class(j - 1, "PY") && progressive))) {
        std::string stem = lower;
        if (past) stem.resize(stem.size() - 2);
        if (progressive) stem.resize(stem.size() - 3);
        // A known word used as a verb (roomed) is left to the other rules.
        if (stem != lower && (IsKnownWord(stem) || IsKnownWord(stem + "e"))) return;
        slot.key = stem;
        slot.meaning = stem + "_yap";
        // The code and field 6 follow the form: past "..PP5." with "12ll", progressive "..PI..",
        // plain "..PP.."; the inflection mark matches.
        slot.code = past ? "..PP5." : progressive ? "..PI.." : "..PP..";
        slot.field4 = past ? stem : std::string();
        slot.field6 = past ? "12ll" : "11ll";
        slot.field7 = "*U";
        s.InflectionMarks[static_cast<std::size_t>(j)] = past ? '5' : progressive ? 'I' : '.';
        if (static_cast<std::size_t>(j) < s.SentenceWords.size()) s.SentenceWords[static_cast<std::size_t>(j)] = word;
        TraceLine(s.TraceLog1, "11-->unknown verb " + word + "=" + stem + " yap");
        return;
    }
    // A noun where a noun stands: after an article, a determiner, a
    // quantifier, a possessive, a number or an adjective (He wants an iPad
    // -> O bir iPad istiyor). Its endings follow an apostrophe (iPad'i).
    const std::string_view prev = class_at(j - 1);
    // A noun place follows a class D word, a VV or XX word, or "a", "an" or "the", and in every
    // case the previous code must have at least four characters.
    const bool noun_slot = prev.size() >= 4 && (prev[2] == 'D' || prev.substr(2, 2) == "VV" ||
                                                prev.substr(2, 2) == "XX" || before == "a" || before == "an" ||
                                                before == "the");
    if (noun_slot) {
        slot.key = word;
        // The apostrophe before its endings: iPad'i, Firefox'u, wexler'i;
        // a word spelt like Turkish takes them directly (zorblatı).
        slot.meaning = !lower_case || ForeignLooking(lower) ? word + "'" : word;
        slot.code = "..FF..";
        slot.field6.clear();
        slot.field7 = "*U";
        if (static_cast<std::size_t>(j) < s.SentenceWords.size()) s.SentenceWords[static_cast<std::size_t>(j)] = word;
        // Written as a plain word from here on, so later stages do not make
        // a name of it again for its capital.
        s.WordCase[static_cast<std::size_t>(j)] = "az";
        TraceLine(s.TraceLog1, "11-->unknown noun " + word);
    }
}

}  // namespace zelmor::en_tr
