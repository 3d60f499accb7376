/*
 * Runs a multiple-choice vocabulary test over word pairs, generated English sentences and question
 * files. BuildSentencePairs combines the subject and predicate lists into unique sentences with
 * their translations, and SetPairs hands words and sentences to MultipleChoiceTest. Start picks
 * the next question: from LoadQuestionFile's lines while in file mode, otherwise a word or, about
 * one time in five, a sentence. Place or StartFromFile then records the correct letter and the
 * running Total. CheckAnswer must follow each asked question before Start asks again, because Mark
 * stays "?" until then. Reset clears the score and the asked words but keeps the asked sentences.
 */
#include "core/learning/multiple_choice.h"

#include <algorithm>

#include "core/text/cp1254.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::learning {

using namespace zelmor::text::literals;

const std::vector<std::string_view>& Subjects() {
    static const std::vector<std::string_view> list = {
        "I",         "I",           "I can",       "I do not",   "I can not", "I will",     "You will",
        "I will not", "You will not", "We will",   "They will",  "We will not", "They will not", "You",
        "You can",   "I do not",    "You can not", "She",        "She can",   "She does not", "She can not",
        "He",        "He can",      "He does not", "He can not", "We",        "We can",     "We do not",
        "We can not", "They",       "They can",    "They do not", "They can not", "Do I",    "Can I",
        "Do you",    "Can you",     "Does she",    "Can he",     "Do we",     "Can we",     "Do they",
        "Can they",  "Will you",    "Will they",   "They must",  "I must"};
    return list;
}

const std::vector<std::string_view>& Predicates() {
    static const std::vector<std::string_view> list = {
        "go",            "go to the house", "get up",          "read a book",     "walk",
        "read",          "know",            "want to go",      "walk quickly",    "write",
        "write a letter", "buy a car",      "tell him",        "go to the house", "get up",
        "read a book",   "walk",            "read",            "know",            "want to go",
        "walk quickly",  "write",           "write a letter",  "buy a car",       "tell him",
        "go to the house", "get up early",  "run fast",        "decide",          "like an apple",
        "study harder",  "have breakfast",  "visit",           "buy a pencil",    "come late",
        "carry a basket", "swim good",      "drive a car",     "clean the house", "play basketball",
        "speak english", "drink water",     "tell him",        "fear dogs",       "speak french",
        "drink water",   "want to see",     "like coffee",     "work hard",       "want to eat bread",
        "want an apple", "like coffee",     "work hard"};
    return list;
}

std::string GeneratedSentence(int s, int p) {
    return std::string(Subjects()[static_cast<std::size_t>(s) + 1]) + " " +
           std::string(Predicates()[static_cast<std::size_t>(p) + 1]) + " ";
}

// Makes up to `attempts` random combinations, so the result may hold fewer pairs. After the shift
// by one in GeneratedSentence, the draw ranges 0..43 and 0..49 stay inside both lists.
std::vector<WordPair> BuildSentencePairs(std::mt19937& rng, const Translator& translate, int attempts) {
    std::vector<WordPair> pairs;
    std::set<int> codes;
    std::set<std::string> sentences;
    std::uniform_int_distribution<int> subject(0, 43), predicate(0, 49);
    for (int i = 0; i < attempts; ++i) {
        int s = subject(rng);
        int p = predicate(rng);
        // s * 100 + p + 101 is distinct for each (s, p) because p stays below 100. For example, s
        // = 2 and p = 3 give 304, so a repeated draw is skipped before any translation.
        if (!codes.insert(s * 100 + p + 101).second) continue;
        std::string sentence = GeneratedSentence(s, p);
        // Some phrases occur twice in the lists; one question per sentence.
        if (!sentences.insert(sentence).second) continue;
        // translate runs once per new sentence, in draw order.
        std::string translation = translate(sentence);
        pairs.push_back({std::move(sentence), std::move(translation)});
    }
    return pairs;
}

// c chooses where the right answer goes: 0 puts it in slot A, 1 in slot B, and any other value in
// slot C with wrong2 moved to A. For example, c = 2 gives {wrong2, wrong1, right}.
std::array<std::string, 3> PlaceOptions(int c, const std::string& right, const std::string& wrong1,
                                        const std::string& wrong2) {
    switch (c) {
        case 0: return {right, wrong1, wrong2};
        case 1: return {wrong1, right, wrong2};
        default: return {wrong2, wrong1, right};
    }
}

namespace {

// The answer marker of `letter` ("a)" or "a-", either case) at the start of
// the trimmed line.
bool StartsWithMarker(std::string_view line, char letter) {
    std::string_view t = text::Trim(line);
    if (t.size() < 2 || (t[1] != ')' && t[1] != '-')) return false;
    // letter - 'a' + 'A' gives the capital form, so 'b' also accepts "B)" and "B-". For this to
    // work, letter must be a lowercase ASCII letter.
    return t[0] == letter || t[0] == letter - 'a' + 'A';
}

}  // namespace

// `index` is read and advanced: on return it points past the consumed lines, so repeated calls
// walk through the file one question at a time. A question starts at the next line holding "(?)"
// and runs up to the line with the "a" marker. With no such marker the question is dropped and
// index ends at lines.size().
std::optional<FileQuestion> ReadFileQuestion(const std::vector<std::string>& lines, std::size_t& index) {
    while (index < lines.size() && lines[index].find("(?)") == std::string::npos) ++index;
    if (index >= lines.size()) return std::nullopt;
    FileQuestion q;
    std::string first = lines[index++];
    // The "(?)" tag becomes three blanks before trimming, so "(?) What is it" yields "What is it".
    first.replace(first.find("(?)"), 3, "   ");
    q.text = std::string(text::Trim(first));
    while (index < lines.size() && !StartsWithMarker(lines[index], 'a')) {
        // Continuation lines are joined with '\n', but none is added while the text is still
        // empty, so a bare "(?)" line does not begin the question with a newline.
        if (!q.text.empty()) q.text += '\n';
        q.text += text::Trim(lines[index++]);
    }
    if (index >= lines.size()) return std::nullopt;
    // Up to four answer lines follow, in order a to d; a line holding "(?)" ends them early and
    // leaves the remaining answers unset. A marker is stripped only when it matches its slot, so
    // "c) x" read into the second slot is kept as written.
    for (int k = 0; k < 4 && index < lines.size(); ++k) {
        std::string_view t = text::Trim(lines[index]);
        if (lines[index].find("(?)") != std::string::npos) break;  // the next question already
        ++index;
        if (StartsWithMarker(t, static_cast<char>('a' + k))) t = text::Trim(t.substr(2));
        q.answers[static_cast<std::size_t>(k)] = std::string(t);
    }
    // One further line that is not the next question is taken as the answer line. The character
    // after its first '*' is upper-cased, so "*b" sets correct to 'B'. Anything outside A to D
    // leaves correct unset, but the line is still consumed.
    if (index < lines.size() && lines[index].find("(?)") == std::string::npos) {
        const std::string& answer = lines[index++];
        std::size_t star = answer.find('*');
        if (star != std::string::npos && star + 1 < answer.size()) {
            char c = text::AsciiUpperChar(answer[star + 1]);
            if (c >= 'A' && c <= 'D') q.correct = c;
        }
    }
    return q;
}

// Replacing the lists also forgets which sentences were asked, which Reset alone keeps.
void MultipleChoiceTest::SetPairs(std::vector<WordPair> words, std::vector<WordPair> sentences) {
    words_ = std::move(words);
    sentences_ = std::move(sentences);
    used_sentences_.clear();
    Reset();
}

void MultipleChoiceTest::Reset() {
    used_words_.clear();
    Total = Right = Wrong = 0;
    HalfSeconds = 0;
    Counting = true;
    QuestionVisible = true;
    // Mark "?" is the unanswered state that Start and StartFromFile test; any_asked_ false lets
    // the first Start through without an answer.
    Mark = "?";
    any_asked_ = false;
}

void MultipleChoiceTest::TimerTick() {
    // HalfSeconds grows only once a counted question exists (Total above zero) and while Counting
    // is set.
    if (Counting && Total > 0) ++HalfSeconds;
}

void MultipleChoiceTest::LoadQuestionFile(std::string_view text) {
    file_lines_.clear();
    // Lines are split at '\n' and lose a trailing '\r', so files with CRLF endings give the same
    // lines.
    text::SplitToList(file_lines_, text, '\n');
    for (std::string& l : file_lines_)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    // Reading restarts at the first line; every Start in file mode moves file_index_ forward
    // through ReadFileQuestion.
    file_index_ = 0;
    FileMode = true;
    Reset();
}

void MultipleChoiceTest::LeaveFileMode() {
    FileMode = false;
    file_index_ = 0;
    Reset();
}

void MultipleChoiceTest::EnterListening() {
    if (FileMode) LeaveFileMode();
    // With the question hidden, AskWord offers written words instead of meanings and Start never
    // asks sentences. File questions are not used either, since file mode was left first.
    QuestionVisible = false;
}

// Picks uniformly among the numbers below count that are not in used, and records the pick there.
// Example: count = 5 and used = {1, 3} draw k from 0..2; for k = 1 the loop passes 0, skips the
// used 1 and returns 2. The result is empty when every number was used, including count = 0.
std::optional<std::size_t> MultipleChoiceTest::DrawNotAsked(std::size_t count, std::set<std::size_t>& used) {
    if (used.size() >= count) return std::nullopt;
    std::uniform_int_distribution<std::size_t> draw(0, count - used.size() - 1);
    std::size_t k = draw(rng_);
    // The k-th number below `count` that was not asked yet.
    for (std::size_t i = 0; i < count; ++i) {
        if (used.count(i)) continue;
        // k-- tests the value before decrementing, so k = 0 selects the first unused number.
        if (k-- == 0) {
            used.insert(i);
            return i;
        }
    }
    return std::nullopt;
}

std::size_t MultipleChoiceTest::DrawOther(const std::vector<std::string_view>& answers, std::size_t right,
                                          std::size_t taken) {
    // Another entry whose answer reads differently from the right one and
    // from the one already taken, so that exactly one option is right.
    std::vector<std::size_t> others;
    // With taken == right only the right text is excluded. For example, answers {"ev", "ev",
    // "okul"} with right = 0 leave only index 2.
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (answers[i] != answers[right] && (taken == right || answers[i] != answers[taken])) others.push_back(i);
    // When every other entry reads like one of them, any other index is accepted; with a single
    // entry, right itself is returned.
    if (others.empty())
        for (std::size_t i = 0; i < answers.size(); ++i)
            if (i != right && i != taken) others.push_back(i);
    if (others.empty()) return right;
    std::uniform_int_distribution<std::size_t> draw(0, others.size() - 1);
    return others[draw(rng_)];
}

MultipleChoiceTest::Turn MultipleChoiceTest::Start() {
    // File questions are served only while visible; EnterListening has already left file mode.
    if (FileMode && QuestionVisible) return StartFromFile();
    Turn turn;
    if (words_.empty()) {
        turn.message = Text("no Record", "KAYIT Yok!"_cp);
        return turn;
    }
    // Mark still "?" after an asked question means CheckAnswer has not run yet, so only a warning
    // comes back and nothing is counted.
    if (any_asked_ && Mark == "?") {
        turn.message = "Click O.K !";
        turn.message_title = "Warning";
        return turn;
    }
    Mark = "?";
    std::uniform_int_distribution<int> fifth(0, 4);
    // fifth == 2 happens with probability 1/5. The size check ensures that AskSentence's
    // DrawNotAsked finds an unused sentence before it is dereferenced.
    if (fifth(rng_) == 2 && QuestionVisible && used_sentences_.size() < sentences_.size()) return AskSentence();
    return AskWord();
}

MultipleChoiceTest::Turn MultipleChoiceTest::AskSentence() {
    Turn turn;
    std::size_t n = sentences_.size();
    std::size_t r = *DrawNotAsked(n, used_sentences_);
    std::vector<std::string_view> answers;
    for (const WordPair& p : sentences_) answers.push_back(p.meaning);
    // w1 differs in text from the right meaning, and w2 differs from both.
    std::size_t w1 = DrawOther(answers, r, r);
    std::size_t w2 = DrawOther(answers, r, w1);
    turn.sentence = true;
    turn.question = sentences_[r].word;
    turn.hint = sentences_[r].meaning;
    // Sentences always offer meanings, since Start asks them only while QuestionVisible is set.
    return Place(std::move(turn), sentences_[r].meaning, sentences_[w1].meaning, sentences_[w2].meaning,
                 "Hiçbiri Değil"_cp);
}

MultipleChoiceTest::Turn MultipleChoiceTest::AskWord() {
    Turn turn;
    std::size_t n = words_.size();
    std::optional<std::size_t> drawn = DrawNotAsked(n, used_words_);
    // When every word was asked, the turn carries only a message with offer_reset set, and Total
    // is unchanged.
    if (!drawn) {
        turn.message = Text("Every word has been asked. Click RESET to start again.",
                            "Bütün kelimeler soruldu. Yeniden başlamak için RESET'e basınız."_cp);
        turn.message_title = "Warning";
        turn.offer_reset = true;
        return turn;
    }
    std::size_t r = *drawn;
    std::vector<std::string_view> answers;
    // In listening mode the written words are the options, so their distinctness is judged on the
    // words, not on the meanings.
    for (const WordPair& p : words_) answers.push_back(QuestionVisible ? p.meaning : p.word);
    std::size_t w1 = DrawOther(answers, r, r);
    std::size_t w2 = DrawOther(answers, r, w1);
    turn.question = words_[r].word;
    turn.hint = words_[r].meaning;
    if (QuestionVisible)
        return Place(std::move(turn), words_[r].meaning, words_[w1].meaning, words_[w2].meaning,
                     "Hiçbiri değil"_cp);
    return Place(std::move(turn), words_[r].word, words_[w1].word, words_[w2].word, "none");
}

MultipleChoiceTest::Turn MultipleChoiceTest::Place(Turn turn, const std::string& right, const std::string& wrong1,
                                                   const std::string& wrong2, std::string_view none_text) {
    std::uniform_int_distribution<int> three(0, 2), four(0, 3);
    // c is both the slot of the right answer in PlaceOptions and its letter: c = 1 makes Correct
    // 'B'.
    const int c = three(rng_);
    auto& o = turn.options;
    std::array<std::string, 3> abc = PlaceOptions(c, right, wrong1, wrong2);
    std::copy(abc.begin(), abc.end(), o.begin());
    Correct = static_cast<char>('A' + c);
    // Option D is never right: a previous answer that reads like one of the
    // current options (e.g. the right meaning) gives way to "none of them".
    const int d = four(rng_);
    // d in 0..2 reuses that slot of the previous turn's options as a distractor; d = 3 (one time
    // in four) shows none_text directly.
    o[3] = d < 3 ? PrevOptions[static_cast<std::size_t>(d)] : std::string(none_text);
    if (std::find(o.begin(), o.begin() + 3, o[3]) != o.begin() + 3) o[3] = std::string(none_text);
    // Saved after D is set, so the next turn draws its D from this turn's A to C.
    PrevOptions = {o[0], o[1], o[2]};
    question_ = turn.question;
    // Every generated question counts toward Total, and current_counted_ tells CheckAnswer to
    // score it.
    ++Total;
    current_counted_ = true;
    any_asked_ = true;
    turn.asked = true;
    return turn;
}

MultipleChoiceTest::Turn MultipleChoiceTest::StartFromFile() {
    Turn turn;
    if (any_asked_ && Mark == "?") {
        turn.message = "Click O.K !";
        turn.message_title = "Warning";
        return turn;
    }
    Mark = "?";
    // At the end of the lines the index does not move, so every further Start reports "File End
    // !!!" until LoadQuestionFile or LeaveFileMode sets file_index_ back to 0.
    std::optional<FileQuestion> q = ReadFileQuestion(file_lines_, file_index_);
    if (!q) {
        turn.message = "File End !!!";
        turn.message_title = " Warning";
        return turn;
    }
    turn.asked = true;
    turn.question = q->text;
    turn.options = q->answers;
    question_ = q->text;
    any_asked_ = true;
    // Only questions whose answer line named a letter count toward Total; the others are shown,
    // but CheckAnswer marks them "-".
    current_counted_ = q->correct != 0;
    Correct = q->correct;
    if (current_counted_) ++Total;
    return turn;
}

MultipleChoiceTest::Check MultipleChoiceTest::CheckAnswer(char pressed) {
    Check check;
    if (!current_counted_) {
        // A file question without a named answer: nothing to score.
        Mark = check.mark = "-";
        return check;
    }
    // pressed is compared with Correct as given, so it must be a capital 'A' to 'D'.
    check.right = pressed == Correct;
    Mark = check.mark = std::string(check.right ? Text("O.K. ", "DOGRU") : Text("WRONG", "YANLIS"));
    // Right + Wrong never exceeds Total, so pressing again on a scored question changes Mark but
    // not the tally. For example, Total 3 with Right 2 and Wrong 1 leaves both counts as they are.
    if (Right + Wrong < Total) (check.right ? Right : Wrong) += 1;
    return check;
}

}  // namespace zelmor::learning
