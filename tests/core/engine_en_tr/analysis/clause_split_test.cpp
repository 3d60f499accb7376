// Clause segmentation: where a sentence divides, and where it must not.
#include "core/engine_en_tr/analysis/clause_split.h"

#include <gtest/gtest.h>

#include <map>

namespace zelmor::en_tr::clauses {
namespace {

// A small dictionary of word classes, as the engine's look-up gives them.
WordInfo Info(std::string_view word) {
    // Verbs carry a Turkish stem in their fourth value; "said", "when", "because", "Tom" and the
    // "n9" marker have no entry and come back as a default WordInfo.
    static const std::map<std::string, WordInfo, std::less<>> kWords = {
        {"i", {"AA"}},          {"he", {"AA"}},         {"we", {"AA"}},           {"him", {"AO"}},
        {"me", {"AO"}},         {"was", {"PY"}},        {"is", {"PY"}},           {"were", {"PY"}},
        {"did", {"PD"}},        {"the", {"DT"}},        {"a", {"DA"}},            {"sick", {"VV"}},
        {"late", {"VV"}},       {"home", {"FF"}},       {"boxes", {"FF"}},        {"cds", {"FF"}},
        {"dvds", {"FF"}},       {"and", {"CC"}},        {"so", {"U8"}},           {"know", {"PP", false, false, "bil"}},
        {"went", {"PP", true, false, "git"}},           {"came", {"PP", true, false, "gel"}},
        {"found", {"PP", true, false, "bul"}},          {"stayed", {"PP", true, false, "kal"}},
        {"told", {"PP", true, false, "söyle"}},         {"wait", {"PP", false, false, "bekle"}},
        {"started", {"PP", true, false, "başla"}},      {"tired", {"VV"}},
    };
    std::string lower(word);
    // Each byte is cast to unsigned char before std::tolower, because passing a negative char
    // value from a non-ASCII byte is undefined behaviour.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = kWords.find(lower);
    return it == kWords.end() ? WordInfo{} : it->second;
}

// Splits on blanks alone, so runs of blanks give no empty tokens and marks such as "n9", which
// stands for a comma in the segmenter's output, stay tokens of their own.
std::vector<std::string> Tokens(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

TEST(ClauseSplit, FindsTheLinkAndTheTwoParts) {
    // The link word comes first, the subordinate part runs up to the comma marker, and the main
    // clause follows it, without the link or the marker.
    Split s = FindSplit(Tokens("Because he was sick n9 Tom stayed home"), Info);
    EXPECT_EQ(s.kind, SplitKind::Adverbial);
    EXPECT_EQ(s.form, subordinate::Form::Because);
    EXPECT_EQ(s.sub, Tokens("he was sick"));
    EXPECT_EQ(s.main, Tokens("Tom stayed home"));

    // Here "so" follows the marker and joins two clauses: the part before the marker is main, the
    // part after "so" is sub.
    s = FindSplit(Tokens("It was late n9 so we went home"), Info);
    EXPECT_EQ(s.kind, SplitKind::Coordinate);
    EXPECT_EQ(s.main, Tokens("It was late"));
    EXPECT_EQ(s.sub, Tokens("we went home"));

    // "said" has no entry in the table above, yet the split takes "he was tired" as the clause it
    // introduces.
    s = FindSplit(Tokens("Tom said he was tired"), Info);
    EXPECT_EQ(s.kind, SplitKind::Complement);
    EXPECT_EQ(s.sub, Tokens("he was tired"));

    // The object and the governing verb are reported apart, and "to" is part of neither the object
    // nor sub.
    s = FindSplit(Tokens("She told me to wait"), Info);
    EXPECT_EQ(s.kind, SplitKind::Infinitive);
    EXPECT_EQ(s.object, "me");
    EXPECT_EQ(s.governor, "told");
    EXPECT_EQ(s.sub, Tokens("wait"));
}

TEST(ClauseSplit, LeavesPhrasesQuestionsAndObjectsWhole) {
    // Two nouns joined by "and" are not two clauses (the sentence is one
    // passive clause).
    Split s = FindSplit(Tokens("20 boxes with CDs and DVDs were found"), Info);
    // "were" with the participle "found" makes one passive clause whose subject keeps "CDs and
    // DVDs" together.
    EXPECT_EQ(s.kind, SplitKind::Passive);
    EXPECT_EQ(s.main, Tokens("20 boxes with CDs and DVDs"));
    EXPECT_EQ(s.participle, "found");
    // "When did he come" asks; it is no adverbial clause.
    EXPECT_EQ(FindSplit(Tokens("When did he come n9 Tom"), Info).kind, SplitKind::None);
    // "I know him" has an object, not a clause.
    EXPECT_EQ(FindSplit(Tokens("I know him well"), Info).kind, SplitKind::None);
}

}  // namespace
}  // namespace zelmor::en_tr::clauses
