// The English post-edit's pure text functions: each takes the finished
// English of a sentence (name marks "*" still in it) and gives it back
// rewritten, with no dictionary and no engine state.
#include "core/engine_tr_en/postedit/postedit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_tr_en/tr_entry.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

namespace {

std::vector<std::string> Words(std::string_view t) {
    std::vector<std::string> out;
    for (auto w : text::SplitViews(t, ' '))
        if (!w.empty()) out.emplace_back(w);
    return out;
}

// English words that are capitalised only where they begin a sentence: a
// pronoun or article carries the capital of the Turkish sentence's first
// word wherever the word order puts it (Bunu değiştir: Change this).
constexpr std::string_view kSmallWords[] = {
    "A", "About", "All", "Am", "An", "And", "Any", "Are", "Aren't", "At", "Both", "But", "By", "Can", "Can't", "Could", "Did",
    "Didn't", "Do", "Does", "Doesn't", "Don't", "For", "From", "Had", "Has", "Have", "He", "He'll", "He's",
    "Her", "Here", "Him", "His", "How", "In", "Is", "Isn't", "It", "It'll", "It's", "Its", "Me", "Mine",
    "My", "No", "Not", "Of", "On", "Or", "Our", "Ours", "She", "She'll", "She's", "That", "That's", "The",
    "Some", "Their", "Them", "There", "There's", "These", "They", "They're", "This", "Those", "To", "Too", "Us",
    "Very", "Was", "Wasn't", "We", "We're", "Were", "What", "What's", "When", "Where", "Which", "Who",
    "Whom", "Whose", "Why", "With", "Yes", "You", "You're", "Your", "Yours",
    // texts of whole-sentence entries (belki: Maybe; görüşürüz: See you)
    "Hello", "Hi", "Hurry", "Just", "Let's", "Maybe", "Own", "Please", "See", "Thank", "Thanks",
};

}  // namespace

std::string ThingSubject(std::string_view english) {
    std::vector<std::string> words = Words(english);
    for (std::string& w : words) {
        std::size_t mark = (!w.empty() && w[0] == '*') ? 1 : 0;
        std::string bare = w.substr(mark);
        std::string lower = text::AsciiLowerCase(bare);
        if (lower != "he" && !StartsWith(lower, "he'")) continue;
        bool capital = !bare.empty() && bare[0] == 'H';
        w = w.substr(0, mark) + (capital ? "It" : "it") + bare.substr(2);
        break;
    }
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string SentenceCase(std::string_view text) {
    // Words are cut at blanks; a word after . ? ! (or a line break) begins a
    // sentence and keeps its capital.
    std::string out(text);
    bool sentence_start = true;
    std::size_t k = 0;
    while (k < out.size()) {
        if (out[k] == ' ' || out[k] == '\r' || out[k] == '\n') {
            if (out[k] != ' ') sentence_start = true;
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < out.size() && out[end] != ' ' && out[end] != '\r' && out[end] != '\n') ++end;
        std::size_t lead = k;
        while (lead < end && (out[lead] == '"' || out[lead] == '(' || out[lead] == '\'')) ++lead;
        std::size_t tail = end;
        while (tail > lead && std::string_view(".,!?;:\")").find(out[tail - 1]) != std::string_view::npos) --tail;
        std::string_view word(out.data() + lead, tail - lead);
        bool quoted = lead > k;
        if (!sentence_start && !quoted &&
            std::find(std::begin(kSmallWords), std::end(kSmallWords), word) != std::end(kSmallWords))
            out[lead] = static_cast<char>(out[lead] + 32);
        char last = out[end - 1];
        sentence_start = last == '.' || last == '?' || last == '!' || last == ':' || last == '"';
        k = end;
    }
    return out;
}

std::string PossessivePredicate(std::string_view english) {
    std::vector<std::string> words = Words(english);
    if (words.size() < 2) return std::string(english);
    static const std::pair<std::string_view, std::string_view> kOwn[] = {
        {"my", "mine"}, {"your", "yours"}, {"our", "ours"}, {"their", "theirs"}};
    std::string& last = words.back();
    std::size_t mark = (!last.empty() && last[0] == '*') ? 1 : 0;
    std::string bare = text::AsciiLowerCase(last.substr(mark));
    bool capital = mark < last.size() && last[mark] >= 'A' && last[mark] <= 'Z';
    for (const auto& [det, own] : kOwn)
        if (bare == det) {
            std::string word(own);
            if (capital) word[0] = static_cast<char>(word[0] - 32);
            last = last.substr(0, mark) + word;
        }
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string PresentingHere(std::string_view english) {
    std::vector<std::string> words = Words(english);
    if (words.size() < 2) return std::string(english);
    std::string& head = words.front();
    std::size_t mark = (!head.empty() && head[0] == '*') ? 1 : 0;
    if (head.substr(mark) != "Here," && head.substr(mark) != "here,") return std::string(english);
    // işte burada, işte şimdi: no thing is shown
    for (std::string_view adverb : {"here", "there", "now", "then", "so", "that", "this"})
        if (words[1] == adverb) return std::string(english);
    // işte o: here he is
    static const std::pair<std::string_view, std::string_view> kPersons[] = {
        {"he", "is"}, {"she", "is"}, {"it", "is"}, {"I", "am"}, {"we", "are"}, {"you", "are"}, {"they", "are"}};
    for (const auto& [pronoun, be] : kPersons)
        if (words.size() == 2 && words[1] == pronoun) {
            head.pop_back();  // the comma
            words.push_back(std::string(be));
            std::string out;
            for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
            return out;
        }
    head = head.substr(0, mark) + (head[mark] == 'H' ? "Here's" : "here's");
    // A bare noun is the thing shown: here's the book.
    static const std::string_view kDeterminers[] = {
        "a", "an", "the", "my", "your", "his", "her", "its", "our", "their", "this", "that", "these", "those",
        "some", "one", "two", "another", "every", "all", "no"};
    const std::string& next = words[1];
    bool determined = next.empty() || next[0] == '*' || (next[0] >= 'A' && next[0] <= 'Z') || IsDigit(next[0]) ||
                      std::find(std::begin(kDeterminers), std::end(kDeterminers), next) != std::end(kDeterminers);
    if (!determined) words.insert(words.begin() + 1, "the");
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string FrontFinalQuestionWord(std::string_view english) {
    std::vector<std::string> words = Words(english);
    if (words.size() < 2) return std::string(english);
    static const std::string_view kWh[] = {"where", "what", "who", "how", "whose", "which"};
    auto bare = [](const std::string& w) {
        return text::AsciiLowerCase(!w.empty() && w[0] == '*' ? w.substr(1) : w);
    };
    std::string wh = bare(words.back());
    if (std::find(std::begin(kWh), std::end(kWh), wh) == std::end(kWh)) return std::string(english);
    words.pop_back();
    std::string be;
    if (std::string b = bare(words.back()); b == "is" || b == "are" || b == "was" || b == "were") {
        be = b;
        words.pop_back();
    }
    if (words.empty() || words.size() > 5) return std::string(english);
    // The rest must be a noun phrase: a determiner, a name or a noun, with
    // no verb or other question word in it (Nerede dönerim is no "where is").
    static const std::string_view kNotInPhrase[] = {
        "is", "are", "am", "was", "were", "be", "do", "does", "did", "there", "there's", "it's", "he's",
        "she's", "i'm", "you're", "we're", "they're", "what", "who", "where", "how", "not", "i", "have", "has",
        "will", "can", "let's", "that's", "this", "need", "want", "like", "love", "cost", "know", "mean",
        "think", "just", "again", "now", "right",
    };
    for (const std::string& w : words)
        if (std::find(std::begin(kNotInPhrase), std::end(kNotInPhrase), bare(w)) != std::end(kNotInPhrase))
            return std::string(english);
    std::string first = bare(words.front());
    if (first == "you" || first == "we" || first == "they" || first == "he" || first == "she") {
        // a pronoun and more words without a copula is a clause with a verb
        if (be.empty() && words.size() > 1) return std::string(english);
        if (be.empty()) be = first == "he" || first == "she" ? "is" : "are";
    } else if (be.empty()) {
        // the kids: are; the glass: is
        std::string last = bare(words.back());
        bool plural = last.size() > 3 && last.back() == 's' && last[last.size() - 2] != 's' &&
                      last[last.size() - 2] != 'u' && last[last.size() - 2] != 'i';
        be = plural ? "are" : "is";
    }
    bool capital = !english.empty() && (english[0] == '*' || (english[0] >= 'A' && english[0] <= 'Z'));
    std::string head(wh);
    if (capital) head[0] = static_cast<char>(head[0] - 32);
    std::string out = be == "is" && wh != "which" && wh != "whose" ? head + "'s" : head + " " + be;
    // the noun phrase's first word loses the sentence-initial capital of a
    // determiner (My book: where's my book); names keep theirs
    std::string& w0 = words.front();
    if (w0.size() > 1 && w0[0] == '*' && w0[1] >= 'A' && w0[1] <= 'Z') {
        static const std::string_view kDeterminers[] = {"the", "my", "your", "his", "her", "its", "our", "their",
                                                        "a", "an", "these", "those"};
        if (std::find(std::begin(kDeterminers), std::end(kDeterminers), bare(w0)) != std::end(kDeterminers))
            w0 = bare(w0);
    }
    for (const std::string& w : words) out += " " + w;
    return out;
}

std::string DropImperativeYou(std::string_view english) {
    for (std::string_view you : {"*You ", "You ", "you "})
        // hepiniz gidin: you all go keeps its subject
        if (StartsWith(english, you) && !StartsWith(english.substr(you.size()), "all "))
            return std::string(english.substr(you.size()));
    return std::string(english);
}

}  // namespace zelmor::tr_en
