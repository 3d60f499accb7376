// sen or siz: the singular of second-person words, who the English speaks
// to, and the polite imperative.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/engine_en_tr/generation/address.h"
#include "tests/core/engine_en_tr/generation/verb_fixture.h"

namespace zelmor::en_tr {
namespace {

using namespace testing_support;
using zelmor::testing::Cp;
using zelmor::testing::Utf8;

// Converts the UTF-8 case to code points, makes it singular with SingularYouWord and converts
// back, so the tables below can be written and compared as UTF-8 text.
std::string Singular(const std::string& utf8) { return Utf8(SingularYouWord(Cp(utf8))); }

// Each pair is a plural-you word and its expected singular. The last group must come back
// unchanged: words whose stem merely ends in the same letters (deniz, henüz, yalnız), counted
// groups (hepiniz, ikiniz), a name behind an apostrophe, a first-person plural verb and the plural
// sizinkilerde.
TEST(SingularYou, WordsOfThePluralYouLoseTheirZ) {
    const std::pair<const char*, const char*> cases[] = {
        // personal endings of verbs and copulas
        {"geliyorsunuz", "geliyorsun"}, {"geldiniz", "geldin"}, {"gelirsiniz", "gelirsin"},
        {"gelmezsiniz", "gelmezsin"}, {"geleceksiniz", "geleceksin"}, {"gelebilirsiniz", "gelebilirsin"},
        {"gelmelisiniz", "gelmelisin"}, {"gelirseniz", "gelirsen"}, {"alsaydınız", "alsaydın"},
        {"misiniz", "misin"}, {"muydunuz", "muydun"}, {"öğretmensiniz", "öğretmensin"},
        {"değilsiniz", "değilsin"}, {"yorgundunuz", "yorgundun"}, {"gelmişsinizdir", "gelmişsindir"},
        // possessives and the case after them
        {"kitabınız", "kitabın"}, {"arabanızı", "arabanı"}, {"annenize", "annene"}, {"evinizde", "evinde"},
        {"öğretmeniniz", "öğretmenin"}, {"yaptığınızı", "yaptığını"}, {"gitmenizi", "gitmeni"},
        {"kendinizi", "kendini"},
        // the pronoun, with a capital kept
        {"siz", "sen"}, {"Sizi", "Seni"}, {"size", "sana"}, {"sizinle", "seninle"}, {"sizinki", "seninki"},
        {"sizden", "senden"},
        // -nIz of the stem, counted groups and names stay
        {"deniz", "deniz"}, {"denizde", "denizde"}, {"Akdeniz", "Akdeniz"}, {"henüz", "henüz"},
        {"hepiniz", "hepiniz"}, {"ikiniz", "ikiniz"}, {"Tom'unuz", "Tom'unuz"}, {"yalnız", "yalnız"},
        {"seviyoruz", "seviyoruz"}, {"sizinkilerde", "sizinkilerde"}};
    // The plural word goes into the failure message so a failing row names itself. The sentence
    // check shows that SingularYou treats each word on its own and keeps the punctuation, the
    // capital of Seni and the unrelated Deniz.
    for (const auto& [plural, singular] : cases) EXPECT_EQ(Singular(plural), singular) << plural;
    EXPECT_EQ(Utf8(SingularYou(Cp("Sizi seviyorum, kitabınız burada. Deniz mi?"))),
              "Seni seviyorum, kitabın burada. Deniz mi?");
}

// Each tuple holds a sentence, whether MentionsYou must hold and whether AddressesSeveral must
// hold. Youth must not count as you, and "you all right" stays singular while "you all are" is
// plural.
TEST(SingularYou, WhoTheEnglishSpeaksTo) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Are you hungry?", true, false},     {"I saw your book.", true, false},
        {"You're late.", true, false},        {"We are sure.", false, false},
        {"You all are welcome.", true, true}, {"I love you guys.", true, true},
        {"Are you all right?", true, false},  {"Both of you must go.", true, true},
        {"Help yourselves.", true, true},     {"Which of you did it?", true, true},
        {"You two are twins.", true, true},   {"Youth is short.", false, false},
        {"You're all mad.", true, true},      {"You are both wrong.", true, true}};
    for (const auto& [english, you, several] : cases) {
        EXPECT_EQ(MentionsYou(english), you) << english;
        EXPECT_EQ(AddressesSeveral(english), several) << english;
    }
}

// Each tuple holds a stem, the negative flag and the expected polite form. The rows cover t
// becoming d (git to gidin, kaybet to kaybedin), the buffer y after a vowel, ye becoming yiyin and
// negative stems given with their -me/-ma.
TEST(SingularYou, PoliteImperative) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"gel", false, "gelin"},   {"git", false, "gidin"},    {"otur", false, "oturun"},
        {"bekle", false, "bekleyin"}, {"oku", false, "okuyun"}, {"ye", false, "yiyin"},
        {"gör", false, "görün"},   {"kaybet", false, "kaybedin"}, {"bak", false, "bakın"},
        {"gitme", true, "gitmeyin"}, {"yapma", true, "yapmayın"}};
    for (const auto& [verb, negative, polite] : cases)
        EXPECT_EQ(Utf8(PoliteImperative(Cp(verb), negative)), polite) << verb;
}

/// Words hunspell (tr_TR) rejects among `words`; *ok false when it cannot run.
std::set<std::string> Rejected(const std::set<std::string>& words, bool* ok) {
    // The temporary directory holds the word file that hunspell reads through the shell
    // redirection.
    zelmor::testing::TempDir dir;
    std::string text;
    // One word per line, because hunspell -l checks its input line by line and prints each word it
    // rejects.
    for (const auto& w : words) text += w + "\n";
    const auto input = dir.Write("words.txt", text);
    // Standard error is discarded, so a failure to run shows only through the exit status checked
    // after pclose.
    const std::string command = "hunspell -d tr_TR -i UTF-8 -l < '" + input.string() + "' 2>/dev/null";
    std::set<std::string> out;
    FILE* pipe = popen(command.c_str(), "r");
    *ok = pipe != nullptr;
    // When popen fails, *ok is false and the set is empty; the caller asserts on ok before using
    // the set.
    if (!pipe) return out;
    char buffer[512];
    std::string all;
    while (fgets(buffer, sizeof buffer, pipe)) all += buffer;
    *ok = pclose(pipe) == 0;
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.insert(line);
    return out;
}

// Every second-person form of the tables, made singular, is a Turkish word:
// one verb of every stem class through every tense and polarity.
TEST(SingularYou, EveryTenseOfEveryClassGivesTurkish) {
    // The store is built from AllTenseKeyLines so that every tense letter, class, polarity and
    // mood combined in the loops has its tense key.
    auto store = zelmor::testing::MakeStore({.en_tr = AllTenseKeyLines()});
    StoreGenerationServices services(store);
    // emplace keeps the first source recorded for a word, so a word made by several forms reports
    // only one of them.
    std::map<std::string, std::string> words;  // singular word -> where from
    // These are the four polarity groups: positive and negative ('A', 'B'), each as a statement
    // ('O') and as a question ('?').
    const std::array<std::pair<char, char>, 4> polarities = {{{'A', 'O'}, {'B', 'O'}, {'A', '?'}, {'B', '?'}}};
    // Stem classes run from 0 to 11, one stem each from kStems.
    for (int cls = 0; cls < 12; ++cls) {
        for (auto [pol, mood] : polarities) {
            for (char tense : std::string("AUCBEFWGHNI")) {
                // Person 'B' is the plural you, whose endings carry -nIz or -sInIz, so every
                // generated form is expected to change.
                const std::string code = Code('B', tense, cls, pol, mood);
                const Inflected r = Inflect(services, kStems[static_cast<std::size_t>(cls)], code);
                const std::string singular = Utf8(SingularYou(Cp(r.word)));
                EXPECT_NE(singular, r.word) << "no singular for " << r.word << " (" << code << ")";
                // The singular is split on whitespace because question forms carry a separate
                // particle word, and each word is checked by itself.
                std::istringstream in(singular);
                for (std::string w; in >> w;) words.emplace(w, r.word + " (" + code + ")");
            }
        }
    }
    std::set<std::string> list;
    for (const auto& [w, from] : words) list.insert(w);
    bool ok = false;
    const auto rejected = Rejected(list, &ok);
    // The test stops here when hunspell or the tr_TR dictionary cannot be run, instead of
    // reporting every word as accepted.
    ASSERT_TRUE(ok) << "hunspell with tr_TR is needed";
    // Forms checked by hand that the tr_TR dictionary lacks (yürümeliydin).
    std::ifstream in(zelmor::testing::SourceDir() / "tests/core/engine_en_tr/generation/hunspell_tr_reviewed_forms.txt");
    std::set<std::string> reviewed;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') reviewed.insert(line);
    // An empty set means the file was not found or held no words; without this check every
    // rejection would fail with a misleading message.
    ASSERT_FALSE(reviewed.empty()) << "list of reviewed forms not found";
    for (const auto& w : rejected)
        if (!reviewed.count(w)) ADD_FAILURE() << "hunspell rejects \"" << w << "\" from " << words.at(w);
}

}  // namespace
}  // namespace zelmor::en_tr
