// Entry of the English-Turkish engine: segmentation, the per-sentence
// pipeline and the assembly of the output text.
#include <algorithm>
#include <exception>

#include "core/engine_en_tr/analysis/char_classes.h"
#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "core/text/search.h"
#include "core/text/split.h"

namespace zelmor::en_tr {

using namespace zelmor::text::literals;
using namespace detail;
using text::Trim;

namespace {

// Abbreviations always kept inside a sentence, before the ones of the
// abbreviation file. "U.S." is listed twice on purpose: the set keeps both.
constexpr std::string_view kBuiltInAbbreviations[] = {
    "Mr.",  "Mrs.", "vs.",  "e.g.", "eg.",  "A.D.", "B.A.", "B.S.",  "Dec.", "Dr.",  "Feb",  "fl.",
    "gal.", "i.e.", "Jr.",  "Jan.", "M.D.", "mt.",  "Nov.", "Oct.",  "pop.", "Sept.", "U.S.", "Sr.",
    "lat.", "Ltd.", "etc.", "MR.",  "Miss.", "DR.", "U.S.", "U.N.",  "mr.",  "mrs.",  "p.m.", "a.m."};

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(text::AsciiLowerChar(a[i]));
        unsigned char y = static_cast<unsigned char>(text::AsciiLowerChar(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

constexpr std::string_view kLongSentence = "*Uzun*Cümle,*20*den*fazla*kelime*var ,kısaltınız"_cp;

class ListClearer {
public:
    explicit ListClearer(EnTrState& s) : s_(s) { Clear(); }
    ~ListClearer() { Clear(); }

private:
    void Clear() {
        s_.AbbreviationSet.clear();
        s_.SentenceWords.assign(1, " ");
        s_.TraceLog1.clear();
        s_.TraceLog2.clear();
        s_.TraceLog3.clear();
        s_.TraceLog4.clear();
        s_.TraceText.clear();
        s_.ClauseWords.assign(1, " ");
        s_.ScratchList.clear();
    }
    EnTrState& s_;
};

}  // namespace

EnTrEngine::EnTrEngine(const store::DictionaryStore& store, EngineMessages* messages,
                       SentenceStages* stages)
    : store_(store), messages_(messages), stages_(stages ? stages : &default_stages_) {}

void EnTrEngine::ShowMessage(std::string_view cp1254) {
    if (messages_) messages_->Show(cp1254);
}

void EnTrEngine::TraceLine(std::vector<std::string>& log, std::string line) {
    if (TraceMode()) log.push_back(std::move(line));
}

// Longest abbreviation taken from the list ("e.g.", "Prof.", "U.S.A.").
constexpr std::size_t kLongestAbbreviation = 64;

void EnTrEngine::FillAbbreviationSet() {
    const auto& lines = store_.AbbreviationList;
    std::vector<std::string_view> source;
    for (std::size_t i = 1; i <= 32 && i < lines.size(); ++i) source.push_back(lines[i]);
    const bool same = source.size() == abbreviation_source_.size() &&
                      std::equal(source.begin(), source.end(), abbreviation_source_.begin(),
                                 [](std::string_view a, std::string_view b) {
                                     return a.data() == b.data() && a.size() == b.size();
                                 });
    if (abbreviation_cached_ && same) {
        state_.AbbreviationSet = abbreviation_cache_;
        return;
    }
    auto& set = state_.AbbreviationSet;
    set.assign(std::begin(kBuiltInAbbreviations), std::end(kBuiltInAbbreviations));
    std::stable_sort(set.begin(), set.end(),
                     [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    // Lines 2-33 of the file (its first line is a header). A shorter file is
    // accepted: the lines that exist are taken, without the closing key.
    const auto& file = store_.AbbreviationList;
    for (std::size_t i = 1; i <= 32 && i < file.size(); ++i) {
        // A line longer than any word the scanner keeps can never match a
        // token; kept in the set it would be copied with it at every call.
        if (Trim(file[i]).size() > kLongestAbbreviation) continue;
        std::string item(Trim(file[i]));
        if (item.empty() || item == "şşşş"_cp) continue;
        auto it = std::lower_bound(set.begin(), set.end(), item, [](const std::string& a, const std::string& b) {
            return CompareNoCase(a, b) < 0;
        });
        if (it != set.end() && CompareNoCase(*it, item) == 0) continue;  // duplicates ignored
        set.insert(it, std::move(item));
    }
    abbreviation_source_ = std::move(source);
    abbreviation_cache_ = set;
    abbreviation_cached_ = true;
}

long EnTrEngine::FindAbbreviation(std::string_view word) const {
    std::string key(word);
    key += '.';
    auto r = text::BinarySearch(store_.AbbreviationList, Trim(key), 2);
    return r.index > 0 ? static_cast<long>(r.index) : 0;
}

void EnTrEngine::ScanSeparator(std::string_view text, std::size_t& p, TokenScan& scan,
                               bool mark_line_breaks) const {
    while (p < text.size() && !IsWordChar(text[p])) {
        char c = text[p];
        if (IsSentenceEnd(c)) scan.sentenceEnd = true;
        if (scan.sentenceEnd && text.substr(p, 4) == "\r\n\r\n") scan.paragraphEnd = true;
        if (c != '\r' && c != '\n') scan.separator += c;
        // A line break right after a sentence end (the second character on
        // is CR or LF) travels as "e-o-s".
        if (mark_line_breaks && IsSentenceEnd(c) && p + 2 < text.size() &&
            (text[p + 2] == '\r' || text[p + 2] == '\n'))
            scan.separator += "e-o-s";
        ++p;
    }
}

TokenScan EnTrEngine::ScanToken(std::string_view text, std::size_t& pos) const {
    TokenScan scan;
    std::size_t p = pos >= 1 ? pos - 1 : 0;
    while (p < text.size() && !IsWordChar(text[p])) ++p;
    if (p >= text.size()) {
        pos = text.size() + 1;
        return scan;
    }
    std::size_t start = p;
    while (p < text.size() && IsWordChar(text[p])) ++p;
    // Numbers such as 3.14, 1,000 and 10:30 stay one token (joined once).
    if (p < text.size() && (text[p] == ',' || text[p] == '.' || text[p] == '/' || text[p] == ':') &&
        p > start && IsDigit(text[p - 1]) && p + 1 < text.size() && IsDigit(text[p + 1])) {
        ++p;
        while (p < text.size() && IsWordChar(text[p])) ++p;
    }
    scan.found = true;
    scan.token.assign(text.substr(start, p - start));
    ScanSeparator(text, p, scan, true);
    pos = p + 1;
    return scan;
}

bool EnTrEngine::RejoinAbbreviation(std::string_view text, std::size_t& pos, TokenScan& scan) const {
    if (FindAbbreviation(scan.token) >= 1) {
        scan.token += '.';
        if (!scan.separator.empty()) scan.separator[0] = ' ';
        scan.sentenceEnd = false;
        return true;
    }
    if (scan.token.empty()) return false;
    // Where the token starts: the nearest place at or before the current
    // position at which the text continues with the token.
    std::size_t current = pos >= 1 ? pos - 1 : 0;
    std::size_t start = text.rfind(scan.token, std::min(current, text.size()));
    if (start == std::string_view::npos || start + 1 >= text.size()) return false;
    const auto& set = state_.AbbreviationSet;
    std::size_t k = 0;
    for (std::size_t i = 0; i < set.size(); ++i)
        if (Contains(set[i], scan.token)) {
            k = i;
            break;
        }
    // An entry must end before the last character of the text (so an
    // abbreviation at the very end is not rejoined).
    const std::size_t room = text.size() - (start + 1);
    for (; k < set.size(); ++k) {
        const std::string& entry = set[k];
        if (entry.size() <= room && text.substr(start, entry.size()) == entry) {
            scan.sentenceEnd = scan.paragraphEnd;
            scan.token = entry;
            std::size_t p = start + entry.size();
            scan.separator.clear();
            ScanSeparator(text, p, scan, false);
            pos = p + 1;
            return true;
        }
        if (entry.empty() || entry[0] != text[start]) return false;
    }
    return false;
}

std::vector<std::string> EnTrEngine::Segment(std::string_view text) {
    std::vector<std::string> segments;
    std::size_t pos = 1;
    int words = 0;
    std::string acc;
    std::string last_separator;
    for (;;) {
        TokenScan scan = ScanToken(text, pos);
        if (!scan.found) {
            if (!acc.empty() && acc != " ") segments.push_back(acc);
            break;
        }
        if (!scan.separator.empty()) last_separator = scan.separator;
        if (scan.sentenceEnd && !scan.separator.empty() && scan.separator[0] == '.')
            RejoinAbbreviation(text, pos, scan);
        // Runs of blanks after a token carry no meaning further on, so one
        // blank is enough.
        std::string token = scan.token + ' ';
        if (++words > kMaxSegmentWords) {
            segments.emplace_back(kLongSentence);
            acc = token;
            words = 0;
        } else {
            acc += token;
        }
        std::string separator(Trim(scan.separator));
        if (separator == ",") {
            acc += "n9 ";
            separator.clear();
        }
        if (!separator.empty()) {
            segments.push_back(acc);
            if (!last_separator.empty()) segments.push_back(last_separator);
            acc.clear();
            words = 0;
        }
        if (scan.paragraphEnd)
            segments.emplace_back("e-o-p");
        else if (scan.sentenceEnd)
            acc.clear();
    }
    return segments;
}

bool EnTrEngine::AllCapitalsSentence(std::string_view segment) {
    // Every word of two or more letters must be in capitals: one acronym at
    // the end ("It's OK.", "I watch TV.") does not make a shouted sentence.
    bool all_capitals = true;
    bool any_word = false;
    for (std::string_view piece : text::SplitViews(segment, ' ')) {
        if (piece.size() <= 1) continue;
        std::string pattern = "az";
        if (text::IsTurkishUpper(piece[0]) || (piece[0] == '*' && text::IsTurkishUpper(piece[1])))
            pattern[0] = 'A';
        if (IsDigit(piece[0])) pattern[0] = 'X';
        for (std::size_t i = 1; i < piece.size(); ++i) {
            char c = piece[i];
            if (IsDigit(c))
                pattern[1] = 'X';
            else if (text::IsTurkishUpper(c))
                pattern[1] = 'Z';
            else if (text::IsTurkishLower(c))
                pattern[1] = 'z';
        }
        // Numbers and punctuation say nothing about the sentence's case.
        const bool letters = std::any_of(piece.begin(), piece.end(), [](char c) {
            return text::IsTurkishUpper(c) || text::IsTurkishLower(c);
        });
        if (!letters || pattern[1] == 'X' || pattern[0] == 'X') continue;
        any_word = true;
        if (pattern != "AZ") all_capitals = false;
    }
    state_.SentenceWords.assign(1, " ");
    return any_word && all_capitals;
}

std::string EnTrEngine::TranslateEnToTr(std::string_view input) {
    ListClearer lists(state_);
    FillAbbreviationSet();
    if (input.empty()) {
        ShowMessage("Bir metin yazınız.."_cp);
        return {};
    }
    std::string text(input.substr(0, input.find(";Q47;")));
    // The typographic apostrophe (can’t, I’m) is the plain one.
    std::replace(text.begin(), text.end(), '\x92', '\'');
    // A text that starts with a comma keeps it as the comma token "n9".
    std::size_t first_word = 0;
    while (first_word < text.size() && !IsWordChar(text[first_word])) ++first_word;
    if (Trim(std::string_view(text).substr(0, first_word)) == ",") ReplaceFirst(text, ",", "n9");

    std::string result;
    // "e-o-p" and the long-sentence message go through TranslateSentence like
    // any sentence: their words are unknown names ("*" + word), which the
    // final assembly turns into line breaks and capitalised words.
    for (const std::string& raw : Segment(text)) {
        std::string segment(Trim(raw));
        std::string out;
        if (!segment.empty() && IsPassThrough(segment[0])) {
            out = segment;
        } else {
            out = TranslateClauses(segment);
            if (!TraceMode()) out = RestoreDropped(segment, std::move(out));
            // The sentence's first letter is a Turkish capital: "izin" ->
            // "İzin", "ışık" -> "Işık" (ASCII rules would give "Izin").
            if (!out.empty()) out[0] = text::TurkishUpperChar(out[0]);
        }
        if (out.empty()) continue;
        if (!result.empty()) result += ' ';
        result += out;
    }

    result = " " + result + " ";
    static constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
        {"**", "*"},       {"*$", "$"},      {"*€"_cp, "€"_cp}, {"e-o-p", "\r\n\r\n"},
        {"e-o-s", "\r\n"}, {"mrs.", "Mrs."}, {"mr.", "Mr."},    {"_", " "}};
    for (auto [from, to] : kReplacements) result = text::ReplaceAll(result, from, to);
    result = std::string(Trim(result));
    // The apostrophe an unknown word carries for its endings goes when no
    // ending follows (Bir iPad' aldım -> Bir iPad aldım).
    for (std::size_t i = 1; i < result.size(); ++i) {
        if (result[i] != '\'' || !IsWordChar(result[i - 1])) continue;
        const bool letter_after = i + 1 < result.size() &&
                                  (text::IsTurkishLower(result[i + 1]) || text::IsTurkishUpper(result[i + 1]));
        if (!letter_after) result.erase(i--, 1);
    }
    if (!TraceMode()) {
        for (std::size_t i = 0; i < result.size(); ++i) {
            if (result[i] != '*') continue;
            result[i] = ' ';
            if (i + 1 < result.size()) result[i + 1] = text::TurkishUpperChar(result[i + 1]);
        }
    }
    stages_->FinishText(*this, result);
    return result;
}

std::string EnTrEngine::TranslateSentence(std::string_view raw_segment) {
    EnTrState& s = state_;
    for (auto& slot : s.WordTable) slot.Clear();
    s.TraceCounter = 0;
    if (TraceMode()) {
        s.TraceCounter = 1;
        for (auto* log : {&s.TraceLog1, &s.TraceLog2, &s.TraceLog3, &s.TraceLog4}) log->assign(1, "1-->");
    }
    // A whole-sentence user translation or an idiom is final text: it takes
    // the plain branch below ("_" to blanks, no Turkish rewrites) instead of
    // following whatever the previous sentence left in SentenceState.
    s.SentenceState = '0';

    std::string segment(Trim(raw_segment));
    bool capitals = AllCapitalsSentence(segment);
    if (capitals && !segment.empty()) {
        segment = text::AsciiLowerCase(segment);
        segment[0] = text::AsciiUpperChar(segment[0]);
        for (std::size_t i = 0; i < segment.size(); ++i) {
            if (segment[i] != '*') continue;
            segment[i] = ' ';
            if (i + 1 < segment.size()) segment[i + 1] = text::AsciiUpperChar(segment[i + 1]);
        }
    }
    if (segment.size() > 2 && segment.starts_with("n9") && segment[2] != ' ') segment.insert(2, " ");

    std::string result;
    if (!segment.empty()) {
        try {
            std::string user = LookUpUserSentence(segment, 0);
            if (user != "***") {
                result = user;
            } else {
                std::string text = WordPass(segment, 'A');
                text = SplitWords(text, '0');
                std::string idiom = LookUpIdiom();
                if (!idiom.empty()) {
                    result = idiom;
                } else {
                    text = RewritePhrases(text);
                    if (!capitals) capitals = AllCapitalsSentence(text);
                    text = WordPass(text, 'B');
                    SplitWords(text, '1');
                    ResetSentenceTables();
                    FillWordTable();
                    bool failed = false;
                    try {
                        stages_->TransferSentence(*this);
                    } catch (const std::exception&) {
                        ShowMessage("W1 karışık cümle  !.."_cp);
                        failed = true;
                    }
                    if (!failed) {
                        try {
                            stages_->AssembleSentence(*this, s.TransferCode.view(), 0);
                        } catch (const std::exception&) {
                            ShowMessage("W2 karışık cümle  !.."_cp);
                            failed = true;
                        }
                    }
                    if (failed) {
                        s.SentenceState = 'Y';
                    } else {
                        const bool second = s.SentenceState == '$' || s.SentenceState == 'W';
                        result = std::string(s.ResultPrefix.view()) +
                                 std::string(second ? s.TurkishBufferB.view() : s.TurkishBufferA.view()) +
                                 std::string(s.ResultSuffix.view());
                    }
                }
            }
        } catch (const std::exception&) {
            // A fault inside the analysis of this sentence is handled like a
            // failed transfer; the other sentences are still translated.
            ShowMessage("W1 karışık cümle  !.."_cp);
            s.SentenceState = 'Y';
        }
    }

    const char st = s.SentenceState;
    s.TurkishOutput = st == '$' || st == '*' || st == 'W';
    if (s.TurkishOutput) {
        if (capitals) result = text::TurkishUpperCase(result);
        result = RewriteTurkish(result);
    } else {
        std::replace(result.begin(), result.end(), '_', ' ');
        if (st == 'Y') result = std::string("uzun cümleler"_cp);
    }
    if (st != 'Y') result = ApplyAddress(segment, std::move(result));

    if (!TraceMode()) return result;
    std::vector<std::string>& t = s.TraceText;
    t.clear();
    t.insert(t.end(), s.TraceLog1.begin(), s.TraceLog1.end());
    t.emplace_back("-----------2-----------");
    t.insert(t.end(), s.TraceLog2.begin(), s.TraceLog2.end());
    t.emplace_back("-----------3-----------");
    t.insert(t.end(), s.TraceLog3.begin(), s.TraceLog3.end());
    t.emplace_back("-----------4-----------");
    t.insert(t.end(), s.TraceLog4.begin(), s.TraceLog4.end());
    t.emplace_back("----------------------");
    t.emplace_back("----------------------");
    std::string block;
    for (const std::string& line : t) block += line + "\r\n";
    return block + ";Q47;\n\r" + result;
}

}  // namespace zelmor::en_tr

namespace zelmor::en_tr {

bool EnTrEngine::PluralPredicateOfYou() const {
    // "You are actresses", "You're my guests", "Are you nice guys?": a plural
    // noun after you + be speaks to several people.
    const EnTrState& s = state_;
    const int n = std::min(s.WordCount, static_cast<int>(s.WordTable.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        if (text::AsciiLowerCase(s.WordTable[static_cast<std::size_t>(k)].key.view()) != "you") continue;
        for (int j = k + 1; j <= n && j <= k + 5; ++j) {
            const WordRecord& w = s.WordTable[static_cast<std::size_t>(j)];
            const char c3 = w.code.At(3), c4 = w.code.At(4);
            if (c3 == 'F' && c4 == 'F')
                return s.InflectionMarks[static_cast<std::size_t>(j)] == 'F' || w.code.At(5) == '1';
            // be, adjectives, adverbs, possessives and articles may stand between
            const bool between = (c3 == 'P' && c4 == 'Y') || (c3 == 'V' && c4 == 'V') || (c3 == 'U' && c4 == '8') ||
                                 (c3 == 'D') || text::AsciiLowerCase(w.key.view()) == "you";
            if (!between) break;
        }
    }
    return false;
}

std::string EnTrEngine::ApplyAddress(std::string_view english, std::string turkish) {
    if (address_ == Address::Informal) {
        if (!MentionsYou(english) || AddressesSeveral(english) || PluralPredicateOfYou()) return turkish;
        return SingularYou(turkish);
    }
    // Formal: a bare imperative (Otur., Gitme.) takes the polite plural. The
    // sentence is an imperative when its first word, after please, just,
    // never and do not, is a verb in its plain form, and the Turkish ends
    // with that verb's stem or its negative.
    const EnTrState& s = state_;
    int k = 1;
    bool negative = false;
    for (; k <= s.WordCount && k < static_cast<int>(s.WordTable.size()); ++k) {
        const WordRecord& w = s.WordTable[static_cast<std::size_t>(k)];
        const std::string key = text::AsciiLowerCase(w.key.view());
        if (key.starts_with("please") || key == "just" || key == "kindly" || key == ",") continue;
        if (key == "do" && k + 1 <= s.WordCount) {
            const std::string next = text::AsciiLowerCase(s.WordTable[static_cast<std::size_t>(k + 1)].key.view());
            if (next == "not" || next == "n't") {
                negative = true;
                ++k;
                continue;
            }
        }
        if (key == "never") {
            negative = true;
            continue;
        }
        break;
    }
    if (k > s.WordCount || k >= static_cast<int>(s.WordTable.size())) return turkish;
    const WordRecord& verb = s.WordTable[static_cast<std::size_t>(k)];
    const bool be = verb.code.At(3) == 'P' && verb.code.At(4) == 'Y';
    if (verb.code.At(3) != 'P' || (verb.code.At(4) != 'P' && !be) ||
        s.InflectionMarks[static_cast<std::size_t>(k)] != '.')
        return turkish;
    std::string meaning = text::ReplaceAll(verb.meaning.view(), "_", " ");
    const auto blank = meaning.find_last_of(' ');
    // "be" is ol- as an imperative (Dikkatli olun, Geç kalmayın is the verb's own).
    const std::string stem = be ? std::string("ol") : meaning.substr(blank == std::string::npos ? 0 : blank + 1);
    if (stem.empty()) return turkish;
    // The last word of the Turkish, before the closing punctuation.
    std::size_t end = turkish.size();
    while (end > 0 && (turkish[end - 1] == ' ' || turkish[end - 1] == '.' || turkish[end - 1] == '!')) --end;
    std::size_t start = end;
    while (start > 0 && turkish[start - 1] != ' ') --start;
    const std::string last = text::TurkishLowerCase(std::string_view(turkish).substr(start, end - start));
    const std::string lower_stem = text::TurkishLowerCase(stem);
    std::string polite;
    if (!negative && last == lower_stem) {
        polite = PoliteImperative(lower_stem, false);
    } else if (negative && (last == lower_stem + "me" || last == lower_stem + "ma")) {
        polite = PoliteImperative(last, true);
    } else {
        return turkish;
    }
    if (start < turkish.size() && text::IsTurkishUpper(turkish[start])) polite[0] = text::TurkishUpperChar(polite[0]);
    return turkish.substr(0, start) + polite + turkish.substr(end);
}

}  // namespace zelmor::en_tr
