// Subordinate forms of a translated Turkish clause: the finite predicate at
// its end is read back and written as the converb, participle or verbal noun
// of the clause's link.
#include "core/engine_en_tr/generation/subordinate_forms.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace zelmor::en_tr::subordinate {
namespace {

using zelmor::testing::Cp;
using zelmor::testing::Utf8;

// One row of a table test: a finite Turkish clause, the stems that let the reader find where the
// verb ends, the reading hints, the link to write and the exact expected UTF-8 result.
struct Case {
    const char* clause;  // the finite Turkish clause (UTF-8)
    std::vector<std::string> stems;  // Turkish stems of the English verbs (UTF-8)
    // False for verbal clauses and for existential "var"/"yok" ones, true only for nominal
    // predicates such as "hastaydı" or "değil".
    bool copular;
    Person person;
    Form form;
    const char* expected;
};

// Runs a case through the same path the generator takes: ReadPredicate splits the clause's final
// predicate using the stems, then Subordinate rewrites it for the link.
std::string Written(const Case& c) {
    std::vector<std::string> stems;
    // Stems go through the same conversion as the clause, so stem matching inside ReadPredicate
    // compares like with like.
    for (const auto& s : c.stems) stems.push_back(Cp(s));
    return Utf8(Subordinate(ReadPredicate(Cp(c.clause), stems, c.copular, c.person), c.form));
}

TEST(SubordinateForms, VerbsInEveryTenseTakeTheLinkOfTheirClause) {
    // Each row pairs a tense with a different link, so negation ("gelmiyor" -> "gelmemesine"),
    // future, ability ("yüzebildiği"), multiword stems ("neden ol") and doubled forms ("gelir
    // gelmez", "gelip gelmediğini") all appear.
    const Case cases[] = {
        {"banyo yaptım", {"yap"}, false, Person::First, Form::After, "banyo yaptıktan sonra"},
        {"eve gittik", {"git"}, false, Person::FirstPlural, Form::When, "eve gittiğimizde"},
        {"o kitabı okuyor", {"oku"}, false, Person::Third, Form::Because, "o kitabı okuduğu için"},
        {"bekliyorlar", {"bekle"}, false, Person::ThirdPlural, Form::Object, "beklediklerini"},
        {"eve gidiyoruz", {"git"}, false, Person::FirstPlural, Form::Until, "eve gidene kadar"},
        {"gelmiyor", {"gel"}, false, Person::Third, Form::Although, "gelmemesine rağmen"},
        {"istiyorsunuz", {"iste"}, false, Person::SecondPlural, Form::If, "isterseniz"},
        {"yarın gelecek", {"gel"}, false, Person::Third, Form::Object, "yarın geleceğini"},
        {"gitmeyeceğim", {"git"}, false, Person::First, Form::Because, "gitmeyeceğim için"},
        {"kitap okuyordum", {"oku"}, false, Person::First, Form::While, "kitap okurken"},
        {"o yüzebilir", {"yüz"}, false, Person::Third, Form::Because, "o yüzebildiği için"},
        {"eve geldi", {"gel"}, false, Person::Third, Form::AsSoonAs, "eve gelir gelmez"},
        {"kapıyı açtı", {"aç"}, false, Person::Third, Form::Before, "kapıyı açmadan önce"},
        {"geldi", {"gel"}, false, Person::Third, Form::Whether, "gelip gelmediğini"},
        {"adam burada yaşıyor", {"yaşa"}, false, Person::Third, Form::Subject, "adam burada yaşayan"},
        {"kazaya neden oldu", {"neden ol"}, false, Person::Third, Form::Subject, "kazaya neden olan"},
        {"trenimi kaçırmazdım", {"kaçır"}, false, Person::First, Form::Purpose, "trenimi kaçırmamak için"},
    };
    // The clause is streamed into the failure message so a failing row can be found among the
    // others.
    for (const Case& c : cases) EXPECT_EQ(Written(c), c.expected) << c.clause;
}

TEST(SubordinateForms, NominalAndExistentialPredicatesGoThroughOl) {
    // With no stems the reader must find the predicate by its copula or by "var", "yok" or
    // "değil"; most links then insert "ol" ("hasta olduğu için"), while "While" and "If" attach
    // directly ("hastayken", "yorgunsa").
    const Case cases[] = {
        {"o hastaydı", {}, true, Person::Third, Form::Because, "o hasta olduğu için"},
        {"hastaydım", {}, true, Person::First, Form::While, "hastayken"},
        {"akıllı bir çocuğum", {}, true, Person::First, Form::Object, "akıllı bir çocuk olduğumu"},
        {"çok yorgun", {}, true, Person::Third, Form::If, "çok yorgunsa"},
        {"öğretmendir", {}, true, Person::Third, Form::Although, "öğretmen olmasına rağmen"},
        {"bir sorun var", {}, false, Person::Third, Form::Because, "bir sorun olduğu için"},
        {"zaman yok", {}, false, Person::Third, Form::If, "zaman yoksa"},
        {"param yoktu", {}, false, Person::Third, Form::When, "param olmadığında"},
        {"o kişi Tom değil", {}, true, Person::Third, Form::Object, "o kişi Tom olmadığını"},
        {"hasta değildim", {}, true, Person::First, Form::Because, "hasta olmadığım için"},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c), c.expected) << c.clause;
}

TEST(SubordinateForms, UnknownStemOfAPresentKeepsTheYorForm) {
    // Without the stem "geziyor" may be gez-iyor or gezi-yor: the -yor form
    // is kept and "ol" carries the suffix, which is grammatical either way.
    Case c{"geziyor", {}, false, Person::Third, Form::Because, "geziyor olduğu için"};
    EXPECT_EQ(Written(c), c.expected);
    // The "While" link keeps the -yor form too, but "-ken" attaches directly, so no "ol" is
    // inserted here.
    Case w{"geziyor", {}, false, Person::Third, Form::While, "geziyorken"};
    EXPECT_EQ(Written(w), w.expected);
}

TEST(SubordinateForms, AttachFollowsHarmonyVoicingAndBuffers) {
    EXPECT_EQ(Utf8(Attach(Cp("yap"), "DIktAn")), "yaptıktan");
    EXPECT_EQ(Utf8(Attach(Cp("oku"), "YAnA")), "okuyana");
    EXPECT_EQ(Utf8(Attach(Cp("git"), "YAcAk")), "gidecek");
    // In a multiword stem only the last word is inflected, so "yardım et" becomes "yardım edip".
    EXPECT_EQ(Utf8(Attach(Cp("yardım et"), "YIp")), "yardım edip");
    EXPECT_EQ(Utf8(Attach(Cp("gör"), "DI")), "gördü");
    // These expected forms check that the aorist vowel depends on the stem: gel -> gelir and yap
    // -> yapar take -Ar, oku takes only -r, and konuş takes -Ur.
    EXPECT_EQ(Utf8(Aorist(Cp("gel"))), "gelir");
    EXPECT_EQ(Utf8(Aorist(Cp("yap"))), "yapar");
    EXPECT_EQ(Utf8(Aorist(Cp("oku"))), "okur");
    EXPECT_EQ(Utf8(Aorist(Cp("konuş"))), "konuşur");
}

}  // namespace
}  // namespace zelmor::en_tr::subordinate
