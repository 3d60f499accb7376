// Entry of the Turkish-to-English engine: segmentation of the text into
// sentence pieces, the per-sentence driver, dictionary access, assembly of
// the English text and the trace mode.
#include "core/engine_tr_en/tr_en_engine.h"

#include <algorithm>
#include <exception>

#include "core/engine_tr_en/generation/tr_generation.h"
#include "core/engine_tr_en/morphology/tr_morphology.h"
#include "core/engine_tr_en/postedit/postedit.h"
#include "core/engine_tr_en/transfer/tr_transfer.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/text/search.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using text::ReplaceAll;
using text::Trim;

// Cuts each field of the entry to its maximum length, so an entry built from longer text fits the
// fixed sizes used elsewhere; a field that is already short enough is left as it is.
void TrEntry::Fit() {
    auto fit = [](std::string& s, std::size_t n) {
        if (s.size() > n) s.resize(n);
    };
    fit(key, kKeyMax);
    fit(EK, kEkMax);
    fit(KOD, kKodMax);
    fit(ING, kIngMax);
    fit(YAD, kYadMax);
    fit(YED, kYedMax);
    fit(DING, kDingMax);
    fit(YING, kYingMax);
    fit(YYING, kYyingMax);
    fit(YDEK, kYdekMax);
}

// Writes the ten fields in their fixed order, key first and YDEK last, with ";" between them; an
// empty field still leaves its separator, so each field keeps its position in the joined text.
std::string TrEntry::Joined() const {
    return key + ";" + EK + ";" + KOD + ";" + ING + ";" + YAD + ";" + YED + ";" + DING + ";" + YING +
           ";" + YYING + ";" + YDEK;
}

namespace {

// A character is part of a word only when kTrWordChars holds it; every other character is read as
// separator text.
bool IsWordChar(char c) { return kTrWordChars.find(c) != std::string_view::npos; }

// Raises only the ASCII letters a to z, by 32; any other byte, including each byte of a Turkish
// letter, comes back unchanged.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Compares the ASCII-lowered forms first, so "feb" and "Feb" sort next to each other; only when
// those are equal does the plain byte order decide.
bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
    std::string la = text::AsciiLowerCase(a), lb = text::AsciiLowerCase(b);
    if (la != lb) return la < lb;
    return a < b;  // entries equal but for case keep a fixed, ordinal order
}

}  // namespace

// The abbreviation list is copied and stably sorted case-insensitively once here, because
// ExtendTrAbbreviation depends on this order for its lower_bound search and for its forward scan
// over entries that share a first letter.
TrEnEngine::TrEnEngine(const store::DictionaryStore& store, TrEnUi* ui) : dict_(store) {
    trace_.ui = ui;
    TrAbbreviationSet.assign(kTrAbbreviations.begin(), kTrAbbreviations.end());
    std::stable_sort(TrAbbreviationSet.begin(), TrAbbreviationSet.end(), CaseInsensitiveLess);
}

// Refreshes the trace flags from the engine's current modes before each use; stepping needs both
// EditMode and TraceRequest.
TrStageContext TrEnEngine::Context() {
    trace_.tracing = Tracing();
    trace_.stepping = EditMode && TraceRequest;
    return {s_, dict_, trace_};
}

// Post-edits through a transfer stage built on a fresh context, so the current trace flags apply
// to it.
std::string TrEnEngine::PostEditTrEnglish(std::string_view text) {
    return TrTransfer(Context()).PostEditTrEnglish(text);
}

// ---------------------------------------------------------------------------
// Segmentation

std::string TrEnEngine::ScanSeparator(std::string_view text, std::size_t& pos, bool& sentence_end,
                                      bool& paragraph_end, bool markers) const {
    // Consumes every non-word character from pos on, leaving pos at the next word character or at
    // the end. Line breaks are checked but left out of the returned text; once a sentence-end
    // character has been seen, a blank line (CR LF CR LF) also marks the paragraph end.
    std::string sep;
    while (pos < text.size() && !IsWordChar(text[pos])) {
        char c = text[pos];
        if (kSentenceEndChars.find(c) != std::string_view::npos) sentence_end = true;
        if (sentence_end && text.substr(pos, 4) == "\r\n\r\n") paragraph_end = true;
        if (c != '\r' && c != '\n') sep += c;
        // With markers on, a sentence-end character directly followed by a line break adds
        // "e-o-s", which PostProcess later turns into a line break: "Geldi.\r\nGitti" gives the
        // separator ".e-o-s".
        if (markers && kSentenceEndChars.find(c) != std::string_view::npos && pos + 1 < text.size() &&
            (text[pos + 1] == '\r' || text[pos + 1] == '\n'))
            sep += "e-o-s";
        ++pos;
    }
    return sep;
}

TrToken TrEnEngine::ScanTrToken(std::string_view text, std::size_t& pos) const {
    TrToken t;
    while (pos < text.size() && !IsWordChar(text[pos])) ++pos;
    // Only separators were left: t.found stays false and pos is at the end of the text.
    if (pos >= text.size()) return t;
    t.found = true;
    t.start = pos;
    std::size_t end = pos;
    auto run = [&]() {
        while (end < text.size() && IsWordChar(text[end])) ++end;
    };
    run();
    // A suffix after a proper name stays in the token: Ahmet'in.
    if (end + 1 < text.size() && text[end] == '\'' && IsWordChar(text[end + 1])) {
        ++end;
        run();
    }
    // Numbers such as 3.5, 1,5, 12/05, 10:30 (once per token).
    if (end + 1 < text.size() && end > pos && Contains(",./:", std::string(1, text[end])) &&
        IsDigit(text[end - 1]) && IsDigit(text[end + 1])) {
        ++end;
        run();
    }
    std::string_view tok = text.substr(pos, end - pos);
    std::size_t lead = 0;
    while (lead < tok.size() && kLeadingNumberChars.find(tok[lead]) != std::string_view::npos) ++lead;
    // A token made only of leading number characters (lead equals its size) is kept whole and goes
    // on to take its separator as usual.
    if (lead > 0 && lead < tok.size()) {
        end = pos + lead;  // 12abc: "12" now, "abc" next
        tok = text.substr(pos, lead);
        t.token = std::string(tok);
        pos = end;
        return t;  // the rest of the word follows directly: no separator
    }
    t.token = std::string(tok);
    pos = end;
    // Markers are on here, so a line break after a sentence mark is recorded in the token's
    // separator.
    t.separator = ScanSeparator(text, pos, t.sentence_end, t.paragraph_end, true);
    return t;
}

void TrEnEngine::ExtendTrAbbreviation(std::string_view text, std::size_t& pos, TrToken& t) const {
    std::string_view sep = Trim(t.separator);
    // Only a separator that begins with "." can belong to an abbreviation.
    if (sep.empty() || sep[0] != '.') return;
    const auto& set = TrAbbreviationSet;
    std::string lower_token = text::AsciiLowerCase(t.token);
    for (const auto& a : set)
        if (text::AsciiLowerCase(a) == lower_token) return;  // "Feb": an entry as it stands
    // lower_bound gives the first entry not less than the token; the loop walks forward while
    // entries share its first letter and takes the first entry whose exact, case-sensitive text
    // starts at the token's position in the source. If the set held "Dr.", the token "Dr" in "Dr.
    // Ali" would become "Dr." and pos would move past the dot.
    auto it = std::lower_bound(set.begin(), set.end(), t.token, CaseInsensitiveLess);
    if (t.token.empty()) return;
    char first = text::AsciiLowerChar(t.token[0]);
    for (; it != set.end(); ++it) {
        if (it->empty() || text::AsciiLowerChar((*it)[0]) != first) break;
        if (t.start + it->size() > text.size()) continue;
        if (text.substr(t.start, it->size()) == *it) {
            // The sentence end survives only where the separator had reached a paragraph end;
            // otherwise the dot is taken as part of the abbreviation and the sentence goes on.
            t.sentence_end = t.paragraph_end;
            t.token = *it;
            pos = t.start + it->size();
            bool se = false, pe = false;
            // The separator after the abbreviation is scanned again without markers; its sentence
            // and paragraph flags are written to locals and not used.
            t.separator = ScanSeparator(text, pos, se, pe, false);
            return;
        }
    }
}

std::vector<std::string> TrEnEngine::SegmentTrText(std::string_view text) {
    // The result is a flat list of items: runs of words each followed by blanks, separator
    // strings, and "e-o-p" paragraph marks.
    std::vector<std::string> chunks;
    std::size_t pos = 0, count = 0;
    std::string piece, last_separator, full_piece;
    for (;;) {
        TrToken t = ScanTrToken(text, pos);
        if (!t.found) {
            // At the end of the text the unfinished piece is flushed, unless it is empty or a
            // single blank.
            if (!piece.empty() && piece != " ") chunks.push_back(piece);
            break;
        }
        if (!t.separator.empty()) last_separator = t.separator;
        // A sentence end whose separator starts with "." may be an abbreviation's dot;
        // ExtendTrAbbreviation may then replace the token, its separator and pos.
        if (t.sentence_end && !Trim(t.separator).empty() && Trim(t.separator)[0] == '.') {
            ExtendTrAbbreviation(text, pos, t);
            last_separator = t.separator;
        }
        std::string token = t.token + " ";
        // Further blanks that follow the token in the source are copied into the piece.
        for (std::size_t k = t.start + t.token.size() + 1; k < text.size() && text[k] == ' '; ++k) token += ' ';
        std::size_t bracket = token.find('(', 1);
        // A "(" inside the token, not at its start, gets a blank before it, so the bracket begins
        // its own word.
        if (bracket != std::string::npos) token.insert(bracket, " ");
        ++count;
        // When the count reaches kMaxWords the piece with this word is remembered; the next word
        // pushes that full piece and starts a new one, so no piece holds more than kMaxWords
        // words.
        if (count == kMaxWords) full_piece = piece + token;
        if (count > kMaxWords) {
            chunks.push_back(full_piece);
            piece = token;
            count = 1;  // the new piece already holds this word
        } else {
            piece += token;
        }
        std::string sep(Trim(t.separator));
        // A comma does not end the piece: it stays inside as the word "n9", which
        // TranslateTrSentence reads when it looks for a name spoken to.
        if (sep == ",") {
            piece += "n9 ";
            sep.clear();
        }
        // Any other separator closes the piece, and the last separator seen is pushed as its own
        // item after it; the word count restarts.
        if (!sep.empty()) {
            if (!Trim(piece).empty()) chunks.push_back(piece);
            if (!last_separator.empty()) chunks.push_back(last_separator);
            piece.clear();
            count = 0;
        }
        if (t.paragraph_end) {
            chunks.push_back("e-o-p");
        } else if (t.sentence_end) {
            piece.clear();
        }
    }
    return chunks;
}

// ---------------------------------------------------------------------------
// The whole text

std::string TrEnEngine::TranslateTrToEn(std::string_view input) {
    trace_.Transfer.clear();
    std::string text(input);
    if (text.empty()) {
        // Empty input gives an empty result and only a message to the user.
        trace_.Message("Bir metin yazınız.."_cp);
        return {};
    }
    bool record_numbers = false;
    // A "==" that does not start the text becomes a blank and asks PostProcess to append the
    // record numbers.
    std::size_t eq = text.find("==");
    if (eq != std::string::npos && eq > 0) {
        text.replace(eq, 2, " ");
        record_numbers = true;
    }
    // Text from the first ";Q47;" on is dropped; a traced sentence's output puts this marker
    // before its result.
    std::size_t trace_end = text.find(";Q47;");
    if (trace_end != std::string::npos) text.resize(trace_end);

    std::vector<std::string> items = SegmentTrText(text);
    std::string joined;
    bool first = true;
    for (std::size_t n = 0; n < items.size(); ++n) {
        std::string item(Trim(items[n]));
        std::string_view after = n + 1 < items.size() ? Trim(items[n + 1]) : std::string_view{};
        // Whether the next item begins with "?" is set before the translation, since
        // TranslateOnePiece keeps this field when it clears the rest.
        s_.QuestionMark = !after.empty() && after[0] == '?';
        std::string out;
        if (item.empty()) continue;
        // Items that begin with a copy-through character, and paragraph marks, go into the result
        // untranslated; a sentence that translates to nothing is skipped along with its joining
        // blank.
        if (kCopyThroughChars.find(item[0]) != std::string_view::npos || item == "e-o-p") {
            out = item;
        } else {
            out = TranslateTrSentence(item);
            if (out.empty()) continue;
        }
        out = std::string(Trim(out));
        // A text written all in capitals is answered in capitals; one
        // all-capital word (TV, NASA) does not make the sentence so.
        bool all_capitals = Contains(s_.CasePattern, "AZ") && s_.CasePattern.find("az") == std::string::npos &&
                            s_.CasePattern.find("Az") == std::string::npos;
        // Otherwise a case pattern of at least two characters that begins with 'A' raises only the
        // first letter of the output.
        if (all_capitals) {
            out = text::AsciiUpperCase(out);
        } else if (s_.CasePattern.size() >= 2 && s_.CasePattern[0] == 'A' &&
                   !out.empty()) {
            out[0] = AsciiUpper(out[0]);
        }
        if (!first) joined += " ";
        joined += out;
        first = false;
    }
    return PostProcess(joined, record_numbers);
}

std::string TrEnEngine::PostProcess(std::string t, bool record_numbers) const {
    // Padding with blanks lets " i " also match a lone "i" at either end; "**" is collapsed before
    // a lowercase letter after "*" is raised, so "**ali" ends up as "*Ali".
    t = " " + t + " ";
    t = ReplaceAll(t, "**", "*");
    t = ReplaceAll(t, "i#", "İ"_cp);
    for (std::size_t k = 0; k + 1 < t.size(); ++k)
        if (t[k] == '*' && t[k + 1] >= 'a' && t[k + 1] <= 'z') t[k + 1] = AsciiUpper(t[k + 1]);
    t = ReplaceAll(t, "*$", "$");
    t = ReplaceAll(t, "*€"_cp, "€"_cp);
    t = ReplaceAll(t, "e-o-p", "\r\n\r\n");
    t = ReplaceAll(t, "e-o-s", "\r\n");
    t = ReplaceAll(t, "E-O-P", "\r\n\r\n");
    t = ReplaceAll(t, "E-O-S", "\r\n");
    t = ReplaceAll(t, " i ", " I ");
    t = ReplaceAll(t, "*n9", ",");
    t = ReplaceAll(t, "N9", ",");
    t = ReplaceAll(t, "tto", "to");
    t = ReplaceAll(t, "mrs.", "Mrs.");
    t = ReplaceAll(t, "mr.", "Mr.");
    t = ReplaceAll(t, "_", " ");
    t = ReplaceAll(t, "\" Said", "\" said");
    t = ReplaceAll(t, ",,", ",");
    t = ReplaceAll(t, ", ,", ",");
    t = ReplaceAll(t, ",i ", ",I ");
    t = std::string(Trim(t));
    // The record numbers are appended before the name marks are taken out, so they pass through
    // that cleanup too.
    if (record_numbers) t += "==" + s_.RecordNumbers;
    // In mode "Q47" the name marks and blanks are left as they stand; any other mode removes the
    // marks and fixes case and spacing.
    if (EngineMode != "Q47") {
        // A name mark next to a blank goes with it, so that marks do not
        // leave double blanks inside the sentence.
        t = ReplaceAll(t, " *", " ");
        t = ReplaceAll(t, "* ", " ");
        std::replace(t.begin(), t.end(), '*', ' ');
        t = std::string(Trim(t));
        t = SentenceCase(t);
        // Words left out of a template leave runs of blanks: one blank stays.
        while (Contains(t, "  ")) t = ReplaceAll(t, "  ", " ");
        // The sentence's closing mark is written against the last word
        // ("Keep warm." not "Keep warm ."): one blank before . ? ! is dropped
        // where the mark ends the text or a sentence.
        std::string tidy;
        tidy.reserve(t.size());
        for (std::size_t k = 0; k < t.size(); ++k) {
            // A blank is dropped only when it stands after a non-blank and before a closing mark
            // that ends the text or is followed by a blank or line break: "Keep warm ." becomes
            // "Keep warm.", while "3 .5" is kept.
            bool closing_mark = k + 1 < t.size() && (t[k + 1] == '.' || t[k + 1] == '?' || t[k + 1] == '!');
            bool mark_ends = k + 2 >= t.size() || t[k + 2] == ' ' || t[k + 2] == '\r' || t[k + 2] == '\n';
            if (t[k] == ' ' && k > 0 && t[k - 1] != ' ' && closing_mark && mark_ends) continue;
            tidy += t[k];
        }
        t = std::move(tidy);
    }
    return std::string(Trim(t));
}

// ---------------------------------------------------------------------------
// One sentence

namespace {

// A capitalised word of letters only (Tom, Ayşe): a name as it is written
// when it stands alone, with no case ending or apostrophe.
bool IsVocativeName(std::string_view w) {
    // Needs at least two characters: a Turkish capital followed only by Turkish lowercase letters,
    // so "Tom'a" or "TV" do not count.
    if (w.size() < 2 || !text::IsTurkishUpper(w[0])) return false;
    return std::all_of(w.begin() + 1, w.end(), [](char c) { return text::IsTurkishLower(c); });
}

}  // namespace

std::string TrEnEngine::TranslateTrSentence(std::string_view piece_in) {
    // A piece longer than the word arrays is translated in runs of kMaxWords
    // words, so that no word is lost and no slot is overrun.
    std::vector<std::string_view> words;
    for (auto w : text::SplitViews(piece_in, ' '))
        if (!w.empty()) words.push_back(w);
    // A name after the last comma is the person spoken to (Bekle, Tom: Wait,
    // Tom): the clause before it is translated alone and the name follows it.
    // "Bu, Tom." is "This is Tom": a lone demonstrative before the comma is
    // the subject of the name.
    auto demonstrative = [](std::string_view w) {
        return w == "Bu" || w == "bu" || w == "Şu"_cp || w == "şu"_cp || w == "O" || w == "o";
    };
    // "Bekle n9 Tom" translates "Bekle" alone and adds ", Tom"; exactly three words with a
    // demonstrative first, as in "Bu n9 Tom", takes the normal path, and so does a clause that
    // translates to nothing.
    if (words.size() >= 3 && words[words.size() - 2] == "n9" && IsVocativeName(words.back()) &&
        !(words.size() == 3 && demonstrative(words[0]))) {
        std::string rest;
        for (std::size_t k = 0; k + 2 < words.size(); ++k) rest += std::string(words[k]) + " ";
        std::string clause = TranslateTrSentence(rest);
        if (!clause.empty()) return clause + ", " + std::string(words.back());
    }
    if (words.size() <= kMaxWords) return TranslateOnePiece(piece_in);
    std::string out;
    // A longer piece is translated run by run and the runs joined with blanks; a run that gives
    // nothing adds no blank.
    for (std::size_t k = 0; k < words.size(); k += kMaxWords) {
        std::string run;
        for (std::size_t j = k; j < std::min(words.size(), k + kMaxWords); ++j) run += std::string(words[j]) + " ";
        std::string part = TranslateOnePiece(run);
        if (!part.empty()) out += (out.empty() ? "" : " ") + part;
    }
    return out;
}

std::string TrEnEngine::TranslateOnePiece(std::string_view piece_in) {
    // Nothing of the previous sentence is left, but for two fields: whether
    // a "?" follows the piece comes from the caller, and the case pattern
    // stays until the stages write the new one. A whole-sentence entry runs
    // no stage, so its capitals are those of the sentence before it (Ali
    // geldi. Nasılsın?: "How are you?").
    bool question_mark = s_.QuestionMark;
    std::string case_pattern = std::move(s_.CasePattern);
    s_.Clear();
    s_.QuestionMark = question_mark;
    s_.CasePattern = std::move(case_pattern);
    std::string piece(piece_in);
    if (Tracing()) {
        ++trace_.counter;
        trace_.Header.clear();
        trace_.Analysis.clear();
        trace_.Generation.clear();
        trace_.Text.clear();
        std::string line = trace_.Counter() + "-->" + piece;
        trace_.Header.push_back(line);
        trace_.Analysis.push_back(line);
        trace_.Generation.push_back(line);
        trace_.Text.push_back(trace_.Counter() + "-TR->" + piece);
    }
    // The bracketed forms o(e) and o(k), in either case, are spelled out as single words before
    // the piece is split into words.
    piece = ReplaceAll(piece, "o(e)", "oerkek");
    piece = ReplaceAll(piece, "O(E)", "OERKEK");
    piece = ReplaceAll(piece, "o(k)", "okız"_cp);
    piece = ReplaceAll(piece, "O(K)", "OKIZ");
    s_.SourceText = piece;
    s_.SentenceText = piece;
    // Slot 0 holds a blank so that sentence words are numbered from 1, as the word slots are.
    s_.SentenceWords.assign(1, " ");
    for (auto w : text::SplitViews(piece, ' '))
        if (!w.empty()) s_.SentenceWords.emplace_back(w);

    try {
        std::string whole;
        if (WholeSentenceLookup(whole)) {
            s_.SentenceResult = whole;
        } else {
            s_.RecordNumbers = " ";
            dict_.FoundFlag = false;
            RunTrStages();
            // The question word is put before the body only when the stages ended in state 'W'.
            if (!s_.QuestionWord.empty() && s_.SentenceState == 'W')
                s_.OutputBody = s_.QuestionWord + " " + s_.OutputBody + s_.QuestionTail;
            // The body goes into the result only in state 'W'; in any other state only the head
            // and tail remain.
            s_.SentenceResult = s_.OutputHead + (s_.SentenceState == 'W' ? s_.OutputBody : std::string()) + s_.OutputTail;
        }
        // The English post-edit functions run in a fixed order on the finished sentence, each only
        // when its condition holds.
        if (s_.SentenceState == 'W') {
            std::string r = ReplaceAll(s_.SentenceResult, "_", " ");
            s_.SentenceResult = std::string(Trim(PostEditTrEnglish(r)));
            if (s_.SubjectIt) s_.SentenceResult = ThingSubject(s_.SentenceResult);
            s_.SentenceResult = PossessivePredicate(s_.SentenceResult);
            std::string opening = s_.SourceText.substr(0, s_.SourceText.find(' '));
            if (text::TurkishLowerCase(opening) == "işte"_cp) {
                bool verb = false;
                // ClassPattern is read at odd positions only (1, 3, 5 and on); a 'P' there counts
                // as a verb, and PresentingHere runs only when none is found.
                for (std::size_t k = 1; k + 1 < s_.ClassPattern.size(); k += 2) verb = verb || s_.ClassPattern[k] == 'P';
                if (!verb) s_.SentenceResult = PresentingHere(s_.SentenceResult);
            }
            if (s_.QuestionMark) s_.SentenceResult = FrontFinalQuestionWord(s_.SentenceResult);
            if (s_.Imperative) s_.SentenceResult = DropImperativeYou(s_.SentenceResult);
        }
        if (!s_.Overflow.empty()) s_.SentenceResult += " " + s_.Overflow;
    } catch (const std::exception&) {
        // A failure inside one sentence ends that sentence only.
        s_.SentenceResult = "W1 karışık cümle  !.."_cp;
    }
    // In trace mode the return value is the trace lines, then ";Q47;" and the result, the same
    // marker TranslateTrToEn cuts off input text.
    if (Tracing()) {
        trace_.Text.clear();
        for (auto& l : trace_.Analysis) trace_.Text.push_back(l);
        trace_.Text.push_back("-----------2-----------");
        for (auto& l : trace_.Transfer) trace_.Text.push_back(l);
        trace_.Text.push_back("-----------3-----------");
        for (auto& l : trace_.Generation) trace_.Text.push_back(l);
        trace_.Text.push_back("----------------------");
        std::string out;
        for (auto& l : trace_.Text) out += l + "\r\n";
        return out + ";Q47;" + "\n" + "\r" + s_.SentenceResult;
    }
    return s_.SentenceResult;
}

void TrEnEngine::RunTrStages() {
    // Word slots are cut, looked up and joined into expressions before morphology reads them;
    // subject choice and clause transfer run on the analysed suffixes, and generation comes last.
    TrStageContext context = Context();
    TrMorphology morphology(context);
    TrTransfer transfer(context);
    transfer.CutTrWordSlots(0);
    transfer.LookupTrWords();
    transfer.JoinTrExpressions();
    transfer.DropOpeningComma();
    morphology.AnalyseTrWords();
    morphology.AnalyseTrSuffixes();
    transfer.ChooseTrSubjectPronoun();
    transfer.TransferTrClauses();
    transfer.FrontTrQuestionWord();
    TrGeneration(context).GenerateTrEnglish();
}

bool TrEnEngine::WholeSentenceLookup(std::string& result) {
    std::string joined;
    // The sentence words are joined with "_", lowered in Turkish and prefixed with "Z_":
    // "Nasılsın" becomes "Z_nasılsın". The dictionary is asked only for a key under 60 characters,
    // and then the user list with blanks in place of "_", where "***" means no entry.
    for (std::size_t k = 1; k < s_.SentenceWords.size(); ++k) {
        if (k > 1) joined += "_";
        joined += s_.SentenceWords[k];
    }
    std::string key = "Z_" + text::TurkishLowerCase(joined);
    if (key.size() < 60 && LookupTrEntry(key, 0)) {
        DecodeTrEntry(Target::Last);
        result = dict_.LastEntry.ING;
        return true;
    }
    std::string phrase(Trim(ReplaceAll(key.substr(2), "_", " ")));
    std::string user = LookupTrUser(phrase, 0);
    if (user != "***") {
        result = user;
        return true;
    }
    return false;
}

// All items of the text, but for copy-through items and paragraph marks, form a single piece; it
// goes through the stages up to suffix analysis, without DropOpeningComma, transfer or generation,
// and each word slot below kCodeSlots is copied out.
std::vector<TrWordAnalysis> TrEnEngine::AnalyseTrText(std::string_view text) {
    std::vector<TrWordAnalysis> out;
    std::string piece;
    for (const auto& item : SegmentTrText(text)) {
        std::string t(Trim(item));
        if (t.empty() || kCopyThroughChars.find(t[0]) != std::string_view::npos || t == "e-o-p") continue;
        piece += t + " ";
    }
    s_.Clear();
    s_.SentenceText = piece;
    dict_.FoundFlag = false;
    TrStageContext context = Context();
    TrTransfer transfer(context);
    TrMorphology morphology(context);
    transfer.CutTrWordSlots(0);
    transfer.LookupTrWords();
    transfer.JoinTrExpressions();
    morphology.AnalyseTrWords();
    morphology.AnalyseTrSuffixes();
    for (std::size_t i = 1; i <= s_.WordCount && i < kCodeSlots; ++i) {
        TrWordAnalysis a;
        a.word = s_.WordSlots.at(i);
        a.stem = s_.StemSlots.at(i);
        a.suffix = s_.AnalysedSuffix.at(i);
        a.entry = s_.WordEntries.at(i);
        a.katek = s_.Katek.at(i);
        a.katek2 = s_.Katek2.at(i);
        a.katek3 = s_.Katek3.at(i);
        out.push_back(a);
    }
    return out;
}

}  // namespace zelmor::tr_en
