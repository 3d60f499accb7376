// Sentence-level constructions: light verbs joined with their word, question
// inversion and question words, the first-person copula, owners and "have",
// imperatives without a subject, counted nouns and determiners.
#include <gtest/gtest.h>

#include "tests/core/engine_tr_en/tr_en_test_support.h"

namespace zelmor::tr_en::test {
namespace {

std::vector<TrWordAnalysis> Analyse(TrEnEngine& e, const std::string& utf8) { return e.AnalyseTrText(Cp(utf8)); }

TEST(TrConstructions, LightVerbJoinsItsWordWhenTheCompoundIsAKey) {
    struct Case {
        std::string text;
        std::size_t words;
        std::string last_ing, last_suffix;
    } cases[] = {
        // The verb's stem "ed" is the changed form of "et".
        {"tamir ediyor", 1, "repair", "iyor"},
        // The stem itself is the key's verb.
        {"geç kaldı", 1, "be_late", "dı"},
        // No compound key: the words stay apart.
        {"kitap ediyor", 2, "do", "iyor"},
        // A name never starts a compound.
        {"Ali kaldı", 2, "stay", "dı"},
    };
    auto store = DemoStore({"ed;..PP..;;do;did;;;;;", "et;..PP..;;do;did;;;;;", "kal;..PP..;;stay;stayed;;;;;",
                            "tamir;..FF..;;repair;;;;;;", "geç;..PP..;;pass;passed;;;;;",
                            "tamir_et;..PP..;;repair;repaired;;;;;", "geç_kal;..PP..;;be_late;was_late;;;;;",
                            "Z+iyor_;..<P..;;;;;;CF1IAO0;;", "Z+dı_;..<P..;;;;;;CG20AO0;;"});
    for (auto& c : cases) {
        TrEnEngine e(store);
        auto w = Analyse(e, c.text);
        ASSERT_EQ(w.size(), c.words) << c.text;
        EXPECT_EQ(w.back().entry.ING, c.last_ing) << c.text;
        EXPECT_EQ(Utf8(w.back().suffix), c.last_suffix) << c.text;
    }
}

TEST(TrConstructions, QuestionsPutTheAuxiliaryBeforeTheSubject) {
    struct Case {
        std::string code, english;
    } cases[] = {
        {"CG20AO0", "Ali came"},
        {"CG20A?0", "Did Ali come"},
        {"CG20B?0", "Did not Ali come"},
        {"CC1SA?0", "Does Ali come"},
        {"CC1SAO0", "Ali comes"},
        {"CO10A?0", "Can Ali come"},
        {"CNN0A?0", "Will Ali come"},
    };
    for (auto& c : cases) {
        auto store = DemoStore({"Z+ecek_;..<P..;;;;;;" + c.code + ";;", "WFaPP;..<>..;;@z2 *1 @P2;;;;;;"});
        TrEnEngine e(store);
        EXPECT_EQ(Translate(e, "Ali gelecek"), c.english) << c.code;
    }
}

TEST(TrConstructions, QuestionWordGoesFirstAndAsksTheVerb) {
    auto store = DemoStore({"Z+ecek_;..<P..;;;;;;CNN0AO0;;", "nereye;..DD..;;where;;;;;;",
                            "nereden;..DD..;;where_from;;;;;;", "neden;..FF..;;reason;;;;;;",
                            "WFaPP;..<>..;;@z2 *1 @P2;;;;;;", "WFaFFPP;..<>..;;@z3 *1 @P3 *2;;;;;;"});
    TrEnEngine e(store);
    EXPECT_EQ(Translate(e, "Ali nereye gelecek?"), "Where will Ali come?");
    EXPECT_EQ(Translate(e, "Ali nereden gelecek?"), "Where will Ali come from?");
    EXPECT_EQ(Translate(e, "Ali neden gelecek?"), "Why will Ali come?");
    // "neden" is also a noun: without a question mark it stays one.
    EXPECT_EQ(Translate(e, "Ali neden gelecek."), "Ali will come reason.");
}

TEST(TrConstructions, SentenceFinalFirstPersonEndingIsTheCopula) {
    auto store = DemoStore({"öğretmen;..FF..;;teacher;;;;;;", "Z+im_;..<F..;;;;;;0000AOA;POSSA;",
                            "benim;..EE..;;my;;;;;;", "bu;..EE..;;this;;;;;;"});
    struct Case {
        std::string text;
        bool copula;
    } cases[] = {
        {"öğretmenim", true},
        {"ali öğretmenim", true},
        // The owner is named, or the thing is pointed at: "my".
        {"benim öğretmenim", false},
        {"bu öğretmenim", false},
        // Not the predicate.
        {"öğretmenim geldi", false},
    };
    for (auto& c : cases) {
        TrEnEngine e(store);
        auto w = Analyse(e, c.text);
        std::size_t k = 0;
        while (k < w.size() && w[k].stem != Cp("öğretmen")) ++k;
        ASSERT_LT(k, w.size()) << c.text;
        EXPECT_EQ(w[k].katek == "A001AO0", c.copula) << c.text << " " << w[k].katek;
    }
    // Read as "my", the noun writes its owner unless a word names it.
    TrEnEngine e(store);
    EXPECT_EQ(Analyse(e, "bu öğretmenim").back().entry.DING, "*my ");
    EXPECT_EQ(Analyse(e, "benim öğretmenim").back().entry.DING, "");
}

TEST(TrConstructions, PossessedNounBeforeVarOrYokIsHave) {
    struct Case {
        std::string text;
        std::size_t words;
        std::string verb_ing, verb_code, noun_ding;
    } cases[] = {
        {"arabam var", 2, "have", "AB10AO0", "*a "},
        {"arabam yok", 2, "have", "AB10BO0", "*a "},
        // -n before var is the owner "your"; the particle goes into the code.
        {"araban var mı", 2, "have", "BB10A?0", "*a "},
        {"arabası vardı", 2, "have", "CG20AO0", "*a "},
        // Without an owner the sentence keeps "there is".
        {"araba var", 2, "there_is", "", ""},
        // An owner named by a genitive word stays a "there is" sentence.
        {"Ali'nin arabası var", 3, "there_is", "", ""},
    };
    auto store = DemoStore({"araba;..FF..;;car;;;;11;;", "var;..PP..;;there_is;there_was;;;;;",
                            "yok;..PP..;;there_is_not;there_was_not;;;;;", "mı;..T?..;;?;;;;C010A?0;;",
                            "Z+m_;..<F..;;;;;;0000AOA;POSSA;", "Z+n_;..<F..;;;;;;00K0AO0;GEN;",
                            "Z+sı_;..<F..;;;;;;0000AOC;POSSC;", "Z+nin_;..<F..;;;;;;00K0AO0;GEN;",
                            "Z+dı_;..<P..;;;;;;CG20AO0;;"});
    for (auto& c : cases) {
        TrEnEngine e(store);
        auto w = Analyse(e, c.text);
        ASSERT_EQ(w.size(), c.words) << c.text;
        EXPECT_EQ(w.back().entry.ING, c.verb_ing) << c.text;
        if (!c.verb_code.empty()) {
            EXPECT_EQ(w.back().katek, c.verb_code) << c.text;
        }
        EXPECT_EQ(w[w.size() - 2].entry.DING, c.noun_ding) << c.text;
    }
}

TEST(TrConstructions, InfinitiveWithZorundaIsHaveTo) {
    struct Case {
        std::string text, code;
    } cases[] = {
        {"gitmek zorundayım", "AB10AOh"},
        {"gitmek zorunda", "CC1SAOh"},
        {"gitmek zorundaydım", "AG20AOh"},
        // With kal- the verb's own code gives person and tense.
        {"gitmek zorunda kaldım", "AG20AOh"},
    };
    auto store = DemoStore({"git;..PP..;;go;went;;;;;", "kal;..PP..;;stay;stayed;;;;;", "zor;..VV..;;hard;;;;;;",
                            "Z+mek_;..<P..;;;;;;0A00AO0;INF;", "Z+unda_;..<F..;;;;;;00I0AOC;LOC;",
                            "Z+undayım_;..<PF.;;A0I1AOC;;;;A0I1AOC;LOC;",
                            "Z+undaydım_;..<PF.;;A0I2AOC;;;;A0I2AOC;LOC;", "Z+dım_;..<P..;;;;;;AG20AO0;;",
                            "WPP;..<>..;;@A=1 @P1;;;;;;"});
    for (auto& c : cases) {
        TrEnEngine e(store);
        auto w = Analyse(e, c.text);
        ASSERT_EQ(w.size(), 1u) << c.text;
        EXPECT_EQ(w[0].katek, c.code) << c.text;
    }
    TrEnEngine e(store);
    EXPECT_EQ(Translate(e, "gitmek zorundayım"), "I have to go");
    EXPECT_EQ(Translate(e, "gitmek zorunda kaldım"), "I had to go");
}

TEST(TrConstructions, ImperativeHasNoSubject) {
    struct Case {
        std::string code, english;
    } cases[] = {
        {"BA00BO0", "do not read"},
        {"BA00AO0", "read"},
        // A statement of the same person keeps its pronoun.
        {"BB10AO0", "you read"},
    };
    for (auto& c : cases) {
        auto store = DemoStore({"Z+ma_;..<P..;;;;;;" + c.code + ";;", "WPP;..<>..;;@A=1 @P1;;;;;;"});
        TrEnEngine e(store);
        EXPECT_EQ(Translate(e, "okuma"), c.english) << c.code;
    }
}

TEST(TrConstructions, CountedNounsArePluralAndDemonstrativesAreDeterminers) {
    auto store = DemoStore({"iki;..XX..;;two;;;;;;", "bir;..XX..;;one;;;;;;", "bu;..EE..;;this;;;;;;",
                            "Z+lar_;..<F..;;;;;;0S00AO0;PL;"});
    TrEnEngine e(store);
    auto w = Analyse(e, "iki kitap");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(At(w[1].katek, 2), 'S');
    w = Analyse(e, "bir kitap");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_NE(At(w[1].katek, 2), 'S');
    w = Analyse(e, "bu kitap");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].entry.ING, "this");
    EXPECT_EQ(At(w[0].entry.EK, 3), 'X');
    EXPECT_NE(At(w[1].katek, 2), 'S') << "a determiner does not count";
    w = Analyse(e, "bu kitaplar");
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].entry.ING, "these");
}

TEST(TrConstructions, SubjectOIsItWhenItsPredicateSpeaksOfAThing) {
    auto store = DemoStore({"o;02EE..;;he;those;;;C000AO0;;", "pahalı;..VV..;;expensive;;;;0C;;",
                            "yorgun;..VV..;;tired;;;;0C;;", "yalancı;..VV..;;liar;;;;0C;;",
                            "hediye;..FF..;;gift;;;;11;;", "öğretmen;..FF..;;teacher;;;;11;;",
                            "şarkıcı;..FF..;;vocalist;;;;11;;", "ol;..PP..;;be;was;;;;;",
                            "bit;..PP..;;finish;finished;;;;;", "git;..PP..;;go;went;;;;;", "çal;..PP..;;steal;stole;;;;;",
                            "için;..OO..;;for;;;;;;", "gibi;..OO..;;like;;;;;;",
                            "Z+ti_;..<P..;;;;;;CG20AO0;PAST;",
                            "Z+ındı_;..<P..;;;;;;CG20AO0;PASTPAS;", "Z+da_;..<F..;;;;;;00I0AO0;LOC;", "okul;..FF..;;school;;;;11;;",
                            "WEeVV;..<>..;;*1 is *2;;;;;;", "WEeFF;..<>..;;*1 is *2;;;;;;",
                            "WEePP;..<>..;;*1 *2;;;;;;"});
    struct Case {
        std::string text, subject;
    } cases[] = {
        {"O pahalı", "It"},    {"O yorgun", "He"},
        // A noun of a person, an English or a Turkish noun of a trade.
        {"O hediye", "It"},    {"O öğretmen", "He"},   {"O yalancı", "He"}, {"O şarkıcı", "He"},
        // Someone is at a place.
        {"O okulda", "He"},
        // Events and the thing a passive verb speaks of.
        {"O bitti", "It"},     {"O oldu", "It"},       {"O çalındı", "It"},
        // Verbs of people.
        {"O geldi", "He"},     {"O gitti", "He"},      {"O kitabı okudu", "He"},
        // Postpositions: what it is for, but like whom he is.
        {"O Ali için", "It"},   {"O Ali gibi", "He"},
    };
    for (auto& c : cases) {
        TrEnEngine e(store);
        std::string english = Translate(e, c.text);
        EXPECT_EQ(english.substr(0, english.find(' ')), c.subject) << c.text << " -> " << english;
    }
}

TEST(TrConstructions, PostEditRescansFromTheFirstWordAfterAReplacement) {
    auto store = DemoStore({"x>>y;..??..;;z;;;;;;", "z>>w;..??..;;done;;;;;;"});
    TrEnEngine e(store);
    EXPECT_EQ(Utf8(e.PostEditTrEnglish("x y w")), "done ");
}

}  // namespace
}  // namespace zelmor::tr_en::test
