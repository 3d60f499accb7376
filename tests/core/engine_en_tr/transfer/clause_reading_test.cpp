// Clause-level directives that re-read, re-code, insert or remove single
// clauses, one table row each, over sentences in which every word is a
// clause of its own. Each row names the fields it expects afterwards.
#include <set>

#include "tests/core/engine_en_tr/transfer/transfer_fixture.h"

namespace zelmor::en_tr::test {
namespace {

using zelmor::testing::StoreSource;

/// A word that forms a clause of its own. Its clause code is its class
/// letters unless `clause` names another (class letters must be capitals,
/// clause codes need not be).
struct Word {
    // The English key of the entry, and the word as it appears in a row's sentence.
    const char* word;
    // Class letters; they go between the dots of field 1, so "SB" gives the code "..SB..", and
    // they also name the word's clause rule "V_SB".
    const char* cls;
    const char* meaning;
    // Field 6 of the entry, empty unless given. For "had" with "12" the line reads
    // "had;..PA..;*;sahipti;;;12;;".
    const char* f6 = "";
    // Field 7 of the entry. "house" sets it to "su", which the possessive row expects to find
    // again as "su,ek=ne".
    const char* f7 = "";
    // Clause code the word's rule gives; null keeps the class letters. "to" is class ZT but forms
    // the clause "Fe".
    const char* clause = nullptr;
};

/// Every word of the rows; a row's dictionary holds all of them.
const Word kWords[] = {
    {"i", "SB", "ben"},
    {"he", "SB", "o"},
    {"it", "SB", "o"},
    {"called", "VC", "çağır"},
    {"named", "VC", "adlandır"},
    {"off", "AO", "kapalı"},
    {"over", "AO", "üstünde"},
    {"have", "PA", "sahip"},
    {"had", "PA", "sahipti", "12"},
    {"got", "PG", "al"},
    {"did", "PD", "yap"},
    {"do", "PD", "yap"},
    {"go", "PG", "git", "30"},
    {"to", "ZT", "a", "", "", "Fe"},
    {"with", "ZW", "ile", "", "", "Fs"},
    {"into", "ZI", "içine", "", "", "eF"},
    {"school", "FF", "okul"},
    {"ali", "F*", "ali"},
    {"house", "FH", "evi", "", "su"},
    {"run", "PG", "koş", "1"},
    {"very", "BA", "çok"},
    {"good", "AJ", "iyi"},
    {"wish", "VW", "dile"},
    {"been", "PE", "ol"},
    {"told", "PT", "söyle"},
    {"may", "PM", "olabil"},
    {"were", "PA", "idiler", "5"},
    {"was", "PY", "idi"},
    {"going", "PI", "gid"},
    {"so", "GG", "böyle"},
    {"come", "PP", "gel"},
    {"about", "VA", "hakkında"},
    {"please", "UE", "lütfen"},
    {"please(1)", "UE", "lütfen"},
    {"sit", "PS", "otur"},
    // The clause code differs from the class letters: stage 1 reads the
    // same rule keys over word classes.
    {"that", "XT", "şu", "", "", "TH"},
};

// Builds the dictionary source for one row: an entry for every word of kWords, one clause rule for
// each class, then the row's own entries. The store is the same for every row apart from those
// entries.
StoreSource OneClauseAWord(const std::vector<std::string>& extra) {
    StoreSource src;
    std::set<std::string> clauseRules;
    // Every word goes into every row's store, so a row's sentence may use any of them and no row
    // needs its own word list.
    for (const Word& w : kWords) {
        // Fields 4 and 5 are always empty and field 8 is left blank, so the only row-specific data
        // in a word line comes from f6 and f7.
        src.en_tr.push_back(std::string(w.word) + ";.." + w.cls + "..;*;" + w.meaning + ";;;" + w.f6 + ";" + w.f7 +
                            ";");
        // Picks the clause code of the class rule: "that" gives "V_XT;..<<..;*;0;TH;;;;" and
        // "school" gives "V_FF;..<<..;*;0;FF;;;;".
        const std::string code = w.clause ? w.clause : w.cls;
        // Rules are keyed by their whole line. Words of one class with the same code, such as i,
        // he and it under SB, give one rule that goes in once. The ordered set also puts the rules
        // into the source in the same order on every run.
        clauseRules.insert(std::string("V_") + w.cls + ";..<<..;*;0;" + code + ";;;;");
    }
    // The class rules follow all word entries, so each clause rule comes after the words whose
    // class it reads.
    src.en_tr.insert(src.en_tr.end(), clauseRules.begin(), clauseRules.end());
    // The row's entries come last: the clause rule under test and any extra readings it looks up,
    // such as "off(2)" or "very+BB".
    src.en_tr.insert(src.en_tr.end(), extra.begin(), extra.end());
    return src;
}

// One row of the table. The name also becomes the gtest name, so names must differ between rows
// and hold only letters and digits.
struct ReadingCase {
    const char* name;
    const char* sentence;
    // The first of these is the "R1_" window rule whose field 8 holds the directive. Any further
    // lines are entries the directive reads or rewrites into.
    std::vector<std::string> entries;  // the clause rule and further entries
    // A leading "W" and then two characters for each clause, so "WSBV5" means two clauses coded SB
    // and V5. "WPG" shows that a directive can leave a single clause.
    const char* code;                  // TransferCode afterwards
    // The number is the clause's slot in OrderedTable, counting from 1. An empty value, as in
    // "1.meaning=", expects the field to be empty, and a row names only the fields it cares about.
    std::vector<std::string> expect;   // "clause.field=value"; field one of
                                       // key, meaning, code, f5, f6, f7
};

// Lets gtest print a failing row by its name rather than as raw bytes of the struct.
void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

// Has no state of its own: each test builds a new fixture from GetParam, so no row can see what
// another row's directive rewrote.
class ClauseReading : public ::testing::TestWithParam<ReadingCase> {};

// Runs one row through the transfer and then checks the resulting code and the listed record
// fields.
TEST_P(ClauseReading, ChangesTheNamedClause) {
    const ReadingCase& c = GetParam();
    // The fixture's store comes only from this row's source, so entries added by earlier rows are
    // absent.
    TransferFixture f(OneClauseAWord(c.entries));
    // The sentence goes in lower case, as the keys are written; "please(1)" and "off(2)" exist
    // only as readings a directive can switch to.
    f.Sentence(c.sentence);
    // Comparing the whole code also checks how many clauses there are, so a directive that joins,
    // drops or inserts a clause is held to its count.
    EXPECT_EQ(f.Code(), c.code);
    ExpectRecords(f.S().OrderedTable, c.expect);
    // A directive that fails the sentence reports through messages, so a row that silently broke
    // would still fail here.
    EXPECT_TRUE(f.messages.shown.empty());
}

// Stage 2 is the clause-level pass over the formed clauses. Every row below runs under the same
// store layout.
INSTANTIATE_TEST_SUITE_P(
    Stage2, ClauseReading,
    ::testing::Values(
        // ---- re-readings of a clause in place ----
        ReadingCase{"Called", "it called", {"R1_SBVC;..//..;*;*;;;;;2?(called)"}, "WSBV5",
                    {"2.key=called(2)", "2.meaning=isimli", "2.code=..V5.."}},
        ReadingCase{"Named", "it named", {"R1_SBVC;..//..;*;*;;;;;2?(called)"}, "WSBV5", {"2.key=called(2)"}},
        ReadingCase{"CalledOnlyForCalled", "it called", {"R1_SBVC;..//..;*;*;;;;;1?(called)"}, "WSBVC",
                    {"1.key=it", "2.key=called"}},
        ReadingCase{"OffTakesItsSecondReading", "it off",
                    {"R1_SBAO;..//..;*;*;;;;;2?(over)", "off(2);..AP..;*;kapat;;;;;"}, "WSBAP",
                    {"2.key=off(2)", "2.meaning=kapat"}},
        ReadingCase{"OverrForTheLastClause", "it over",
                    {"R1_SBAO;..//..;*;*;;;;;2?(overr)", "over(2);..AP..;*;bitti;;;;;"}, "WSBAP",
                    {"2.meaning=bitti"}},
        ReadingCase{"OverrNotBeforeTheLastClause", "over it",
                    {"R1_AOSB;..//..;*;*;;;;;1?(overr)", "over(2);..AP..;*;bitti;;;;;"}, "WAOSB",
                    {"1.meaning=üstünde"}},
        ReadingCase{"StemReading", "very good", {"R1_BAAJ;..//..;*;*;;;;;1+BB", "very+BB;..BX..;*;pek;;;;;"},
                    "WBXAJ", {"1.key=very", "1.meaning=pek", "1.code=..BX.."}},
        ReadingCase{"PairedMeaning", "very good", {"R1_BAAJ;..//..;*;*;;;;;1<pBB2", "YB_good;..ZZ..;*;çok iyi;;;;;"},
                    "WBAAJ", {"2.key=good", "2.meaning=çok iyi"}},
        ReadingCase{"PairedMeaningNotFound", "very good", {"R1_BAAJ;..//..;*;*;;;;;1<pBB2", "YA_good;..ZZ..;*;x;;;;;"},
                    "WBAAJ", {"2.meaning=iyi"}},
        // ---- noun endings carried by the clause before ----
        ReadingCase{"PendingDative", "to school", {"R1_FeFF;..//..;*;*;;;;;1<pf2"}, "WFeFF",
                    {"2.meaning=okula", "2.f7=*,ek=a"}},
        ReadingCase{"PendingEndingAfterABlank", "with school", {"R1_FsFF;..//..;*;*;;;;;1<pf2"}, "WFsFF",
                    {"2.meaning=okul ile"}},
        ReadingCase{"PendingFirstLetter", "into school", {"R1_eFFF;..//..;*;*;;;;;1<pf2*"}, "WeFFF",
                    {"2.meaning=okula"}},
        ReadingCase{"PendingNAfterAPossessive", "to house", {"R1_FeFH;..//..;*;*;;;;;1<pf2"}, "WFeFH",
                    {"2.meaning=evine", "2.f7=su,ek=ne"}},
        ReadingCase{"NoPendingEndingInAVerbNameWindow", "to come ali", {"R1_FePPF*;..//..;*;*;;;;;1<pf3"},
                    "WFePPF*", {"3.meaning=ali"}},
        ReadingCase{"VerbalNounThenEnding", "to run", {"R1_FePG;..//..;*;*;;;;;1<pf2..i"}, "WFePé",
                    {"2.meaning=koşmaya", "2.code=..Pé.."}},
        // ---- auxiliaries ----
        ReadingCase{"HaveGot", "have got", {"R1_PAPG;..//..;*;*;;;;;1<h>2"}, "WPDPH",
                    {"1.key=do", "1.meaning=yap", "1.code=..PD..", "1.f5=1", "1.f6=11ll", "2.key=have",
                     "2.meaning=sahip ol", "2.code=..PH..", "2.f5=1", "2.f6=91ee", "2.f7="}},
        ReadingCase{"HadGot", "had got", {"R1_PAPG;..//..;*;*;;;;;1<h>2"}, "WPDPH",
                    {"1.key=did", "1.f5=5", "1.f6=52ll"}},
        ReadingCase{"HaveWithoutGot", "have go", {"R1_PAPG;..//..;*;*;;;;;1<h>2"}, "WPAPG", {"1.key=have"}},
        ReadingCase{"DidMarksTheVerb", "did go", {"R1_PDPG;..//..;*;*;;;;;1<d>2"}, "WPG",
                    {"1.key=go", "1.f6=32"}},
        ReadingCase{"DoMarksTheVerb", "do go", {"R1_PDPG;..//..;*;*;;;;;1<d>2"}, "WPG", {"1.f6=31"}},
        ReadingCase{"Been", "been told", {"R1_PEPT;..//..;*;*;;;;;1?(been)", "told(3);..PV..;*;söylen;;;;;"},
                    "WPBPV",
                    {"1.key=been(y)", "1.meaning=", "1.code=..PB..", "1.f6=6P66", "2.key=told(3)",
                     "2.meaning=söylen"}},
        ReadingCase{"MayHave", "may i have", {"R1_PMSBPA;..//..;*;*;;;;;1?(may)"}, "WPCSBPP",
                    {"1.key=may(p)", "1.code=..PC..", "1.f6=D", "1.meaning=olabil", "3.key=have(p)",
                     "3.meaning=al", "3.code=..PP.."}},
        ReadingCase{"MayWithoutHave", "may i go", {"R1_PMSBPG;..//..;*;*;;;;;1?(may)"}, "WPCSBPG",
                    {"1.key=may(p)", "3.key=go"}},
        ReadingCase{"GoingIsWill", "i going", {"R1_SBPI;..//..;*;*;;;;;2?(going)"}, "WSBPC",
                    {"2.key=will", "2.code=..PC..", "2.f6=B"}},
        ReadingCase{"WasGoingIsWould", "i was going", {"R1_SBPYPI;..//..;*;*;;;;;3?(going)"}, "WSBPYPW",
                    {"3.key=would", "3.code=..PW..", "3.f6=Z"}},
        // The window "PYPIGGPP" makes field 8 "12<d>3": clause 2 goes twice,
        // the future reading and the "to" after it.
        ReadingCase{"WasGoingSoDropsTwoClauses", "was going so come", {"R1_PYPIGGPP;..//..;*;*;;;;;2?(going)"},
                    "WPYPP", {"1.key=was", "2.key=come"}},
        ReadingCase{"About", "about it", {"R1_VASB;..//..;*;*;;;;;1?(about)"}, "WVVSB",
                    {"1.key=about(2)", "1.meaning=üzere", "1.code=..VV.."}},
        ReadingCase{"Please", "please sit", {"R1_UEPS;..//..;*;*;;;;;1?(please)"}, "WPSPS",
                    {"1.key=please(ps)", "1.meaning=lütfen", "1.code=..PS.."}},
        ReadingCase{"ThatVanishes", "that it", {"R1_THSB;..//..;*;*;;;;;1?(that)"}, "WQDSB",
                    {"1.key=", "1.meaning=", "1.code=..QD.."}},
        // ---- clauses joined, inserted or removed ----
        ReadingCase{"PairEntryJoins", "very good",
                    {"R1_BAAJ;..//..;*;*;;;;;1<IA>2", "very+BB+good;..AI..;*;harika;;;;;"}, "WAI",
                    {"1.key=very+BB+good", "1.meaning=harika"}},
        ReadingCase{"PairEntryMissing", "very good", {"R1_BAAJ;..//..;*;*;;;;;1<IA>2"}, "WBAAJ", {"2.key=good"}},
        ReadingCase{"PossessiveSplits", "ali's",
                    {"ali's;..FN..;*;alinin;;;;;", "V_FN;..<<..;*;0;FN;;;;", "R1_FN;..//..;*;*;;;;;1<f9>"},
                    "WA*PY",
                    {"1.key=ali", "1.meaning=ali", "1.code=..A*..", "1.f6=*C", "2.code=..PY..", "2.f6=is"}},
        ReadingCase{"WishWithAPastVerb", "i wish he had", {"R1_SBVWSBPA;..//..;*;*;;;;;4<wh>"}, "WYYSBPA",
                    {"1.key=i_wish", "1.meaning=keşke", "1.code=..YY..", "2.key=he", "3.key=had", "3.f6=18"}},
        ReadingCase{"WishWithALaterSubjunctive", "i wish he were", {"R1_SBVWSBPA;..//..;*;*;;;;;3<wh>14"},
                    "WYYSBPA",
                    {"1.key=i_wish", "2.f6= 8"}},
        ReadingCase{"WishWithoutAPastVerb", "i wish he go", {"R1_SBVWSBPG;..//..;*;*;;;;;4<wh>"}, "WSBVWSBPG",
                    {"1.key=i", "2.key=wish"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmor::en_tr::test
