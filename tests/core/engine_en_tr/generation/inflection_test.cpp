// Tense selectors, conditionals and InflectVerb: the index arithmetic, the
// exception entries, the tense keys and the consumption of the code.
#include <gtest/gtest.h>

#include "tests/core/engine_en_tr/generation/verb_fixture.h"

namespace zelmor::en_tr {
namespace {

using namespace testing_support;
using zelmor::testing::Cp;
using zelmor::testing::MakeStore;
using zelmor::testing::Utf8;

// Holds the three parts of a TenseSuffix result. The flags separate a part that is absent from one
// that is present but empty.
struct Parts {
    std::string finite, participle, participle_case;
    bool has_participle = false, has_case = false;
};

// TenseSuffix returns one code-point string: the finite suffix, then optionally kParticipleMark
// and the participle, then optionally kCaseMark and the participle's case ending. The first marks
// found decide the split. For example, finite "urum", then the participle mark and "duğum", then
// the case mark and "u", give those three parts.
Parts Split(const std::string& cp) {
    Parts p;
    const auto mark = cp.find(kParticipleMark);
    p.finite = Utf8(cp.substr(0, mark));
    // With no participle mark the whole string is the finite part and both flags stay false.
    if (mark == std::string::npos) return p;
    p.has_participle = true;
    const auto slash = cp.find(kCaseMark, mark + 1);
    // The participle runs from just after its mark up to the case mark, or to the end when there
    // is no case mark.
    p.participle = Utf8(cp.substr(mark + 1, slash == std::string::npos ? std::string::npos : slash - mark - 1));
    if (slash != std::string::npos) {
        p.has_case = true;
        p.participle_case = Utf8(cp.substr(slash + 1));
    }
    return p;
}

// Each row gives the tense letter, the offset from PolarityOffset (0, 12, 24 or 36 for positive,
// negative, positive question and negative question), the code, whether the stem ends in a
// voiceless consonant, and the sentence state. The code's first letter is the person, so "R000AO"
// has no person, and its fourth character is the class.
TEST(TenseSuffix, IndexArithmeticOfTheTables) {
    struct Case {
        char letter;
        int offset;
        const char* code;
        bool voiceless;
        char state;
        const char* finite;
        const char* participle;  // nullptr: no participle part
        const char* participle_case;  // nullptr: no case part
    } cases[] = {
        // Aorist, class 9 (bul-ur), first person, every polarity group.
        {'A', 0, "A009AO", false, '0', "urum", "duğum", "u"},
        {'A', 12, "A009BO", false, '0', "mam", "madığım", "ı"},
        {'A', 24, "A009A?", false, '0', "ur muyum", "", ""},
        {'A', 36, "A009B?", false, '0', "maz mıyım", "", ""},
        // The -Ir aorist changes the list and, for classes 10/11, the person.
        {'A', 0, "A00:AOK", false, '0', "ürüm", "düğüm", "ü"},
        {'A', 0, "A002AOK", false, '0', "irim", "diğim", "i"},
        // Class "=" is class 11.
        {'A', 0, "E00=AO", false, '0', "arlar", "dukları", "nı"},
        // Past: a voiceless stem makes the dental t, in questions too.
        {'C', 0, "A000AO", true, '0', "tim", "tiğim", "i"},
        {'C', 0, "A000AO", false, '0', "dim", "diğim", "i"},
        {'C', 24, "A001A?", true, '0', "tım mı", "", ""},
        {'C', 12, "A001BO", true, '0', "madım", "madığım", "ı"},
        {'C', 24, "C006A?", false, '0', "du mu", "", ""},
        {'C', 0, "R000AO", false, '0', "di ", "diği", "ni"},  // no person reads as C
        {'C', 12, "B006BO", false, '0', "madınız", "madığınız", "ı"},
        // Future: -dir only in state "R"; its participle takes its own case ending.
        {'F', 0, "C001AO", false, 'R', "acaktır", "acağı", "nı"},
        {'F', 0, "C001AO", false, 'J', "acak", "acağı", "nı"},
        {'F', 0, "A007AO", false, '0', "yeceğim", "yeceğim", "i"},
        {'W', 24, "E000A?", false, '0', "ecekler miydi", nullptr, nullptr},
        {'B', 12, "A006BO", false, '0', "muyorum", "madığım", "ı"},
        {'B', 0, "R000AO", false, '0', "iyor", "", ""},  // no person: no person ending
        {'E', 24, "E009A?", false, '0', "uyorlar mıydı", "", ""},
        {'U', 0, "E009AO", false, '0', "urlardı", nullptr, nullptr},
        {'G', 36, "E004B?", false, '0', "yemezler mi", "", nullptr},
        {'G', 12, "A005BO", false, '0', "yamam", "yamayabileceğim", nullptr},
        {'H', 24, "B001A?", false, '0', "malı mısınız", nullptr, nullptr},
        {'H', 36, "A000B?", false, '0', "memeli miyim", nullptr, nullptr},
        {'N', 0, "E001AO", false, '0', "malılardı", nullptr, nullptr},
        {'I', 12, "B001BO", false, '0', "amadınız", nullptr, nullptr},
        {'I', 36, "A009B?", false, '0', "amadım mı", nullptr, nullptr},
        {'J', 0, "A005AO", false, '0', "rsam", nullptr, nullptr},
        {'J', 24, "A005A?", false, '0', "", nullptr, nullptr},  // no question group
        {'Z', 12, "C004BO", false, '0', "yemezse", nullptr, nullptr},
        {'K', 0, "D002AOW", false, '0', "diğimiz zaman", nullptr, nullptr},
        {'K', 0, "A000AOK", false, '0', "diğim için", nullptr, nullptr},
        {'K', 0, "A001AOS", true, '0', "tığım gibi", nullptr, nullptr},
        {'K', 12, "E006BOI", false, '0', "madıkları yer", nullptr, nullptr},
        {'L', 12, "A000BO", false, '0', "mediği halde", nullptr, nullptr},
        {'M', 0, "A001AO", true, '0', "tıktan sonra", nullptr, nullptr},
        {'S', 0, "A006AO", false, '0', "madan önce", nullptr, nullptr},
        {'T', 0, "A007AO", false, '0', "yünceye kadar", nullptr, nullptr},
        {'X', 0, "A000AO", false, '0', "", nullptr, nullptr},
    };
    // The `where` label (letter, offset and code) tells which row failed, since several rows share
    // a letter.
    for (const auto& c : cases) {
        const Parts p = Split(TenseSuffix(c.letter, c.offset, c.code, c.voiceless, c.state));
        const std::string where = std::string(1, c.letter) + " " + std::to_string(c.offset) + " " + c.code;
        EXPECT_EQ(p.finite, c.finite) << where;
        EXPECT_EQ(p.has_participle, c.participle != nullptr) << where;
        if (c.participle) {
            EXPECT_EQ(p.participle, c.participle) << where;
        }
        // The case part is checked on its own because some rows (G) have a participle but no case
        // part.
        EXPECT_EQ(p.has_case, c.participle_case != nullptr) << where;
        if (c.participle_case) {
            EXPECT_EQ(p.participle_case, c.participle_case) << where;
        }
    }
}

// Code position 2 selects the kind of conditional: '1' gives the aorist conditional, or the
// abilitative one when position 3 is 'D'; '2' gives the past conditional; '3' gives "***". A
// voiceless stem turns the past conditional's d into t (tıysam).
TEST(Conditionals, KindOfConditionalByCodePosition2) {
    struct Case {
        int offset;
        const char* code;
        bool voiceless;
        const char* expected;
    } cases[] = {
        {0, "A100AO", false, "ersem"},        {12, "E109BO", false, "mazlarsa"},
        {0, "A1D0AO", false, "ebilirsem"},    {12, "C1D6BO", false, "yamazsa"},
        {0, "A200AO", false, "diysem"},       {0, "A201AO", true, "tıysam"},
        {12, "D201BO", true, "madıysak"},     {0, "A300AO", false, "***"},
    };
    // Offset 12 selects the negative forms, as in mazlarsa and madıysak.
    for (const auto& c : cases) EXPECT_EQ(Utf8(ConditionalSuffix(c.offset, c.code, c.voiceless)), c.expected) << c.code;
    // ProgressiveConditionalSuffix takes no voicing flag. Person B gives yorsanız, and the
    // negative offset with person A gives mıyorsam.
    EXPECT_EQ(Utf8(ProgressiveConditionalSuffix(0, "B006AO")), "yorsanız");
    EXPECT_EQ(Utf8(ProgressiveConditionalSuffix(12, "A001BO")), "mıyorsam");
}

// Trailing blanks and tabs are cut before the suffix is joined, while inner blanks stay (kitap
// iste). Before yor a final e or a narrows to i or ı, a final u stays, and other suffixes leave
// the vowel alone.
TEST(AttachSuffix, TrimsTheWordAndNarrowsAVowelStemBeforeYor) {
    struct Case {
        const char* text;
        const char* suffix;
        const char* expected;
    } cases[] = {
        {"kitap iste  ", "yorum", "kitap istiyorum"},
        {"anla\t", "yor", "anlıyor"},
        {"oku ", "yoruz", "okuyoruz"},
        {"iste ", "meyecek", "istemeyecek"},
        {"gel ", "diğim", "geldiğim"},
    };
    for (const auto& c : cases) {
        std::string text = Cp(c.text);
        AttachSuffix(text, Cp(c.suffix));
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

// On top of AttachSuffix, a stem ending in et (alone, after a blank or underscore, or in kaybet)
// or the verb git turns its t into d before a vowel. As the rows show, genişlet and it keep their
// t.
TEST(AttachVerbSuffix, FinalTOfEtAndGitIsDBeforeAVowel) {
    struct Case {
        const char* text;
        const char* suffix;
        const char* expected;
    } cases[] = {
        {"kabul_et ", "er", "kabul_eder"},  {"bir şey et", "ecek", "bir şey edecek"},
        {"git", "iyor", "gidiyor"},         {"kaybet", "erek", "kaybederek"},
        {"et", "ti", "etti"},               {"git", "mek", "gitmek"},  // before a consonant: t
        {"genişlet", "ir", "genişletir"},    {"it", "er", "iter"},      // other t-final verbs keep it
        {"iste", "yor", "istiyor"},                                     // and the -yor narrowing stays
    };
    for (const auto& c : cases) {
        std::string text = Cp(c.text);
        AttachVerbSuffix(text, Cp(c.suffix));
        EXPECT_EQ(Utf8(text), c.expected) << c.text << " + " << c.suffix;
    }
}

// A 'B' or 'b' at position 5 adds 12 and a '?' at position 6 adds 24. A polarity letter other than
// A or B gives 0 even with '?', and so does a missing mood.
TEST(PolarityOffset, FromPositionsFiveAndSix) {
    EXPECT_EQ(PolarityOffset('A', 'O'), 0);
    EXPECT_EQ(PolarityOffset('B', 'O'), 12);
    EXPECT_EQ(PolarityOffset('b', 'O'), 12);
    EXPECT_EQ(PolarityOffset('A', '?'), 24);
    EXPECT_EQ(PolarityOffset('b', '?'), 36);
    EXPECT_EQ(PolarityOffset('X', '?'), 0);
    EXPECT_EQ(PolarityOffset('A', '\0'), 0);
}

// Build makes the store from tense-key and exception lines and turns tracing on, so Logs[0]
// collects InflectVerb's steps.
class InflectVerbTest : public ::testing::Test {
protected:
    void Build(std::vector<std::string> lines) {
        store_ = MakeStore({.en_tr = std::move(lines)});
        services_ = std::make_unique<StoreGenerationServices>(store_);
        services_->TraceOn = true;
    }
    /// Runs InflectVerb for `code` after `stem` and returns the suffix (UTF-8).
    std::string Run(const std::string& code, const std::string& stem = "gel", int verb = 2) {
        // The stem is followed by a blank because InflectVerb trims the clause text before it
        // attaches the suffix.
        state_.ClauseText = Cp(stem) + " ";
        state_.InflectionCode.Assign(Cp(code));
        // `verb` is the word number whose VerbCodeSlots entry receives the normalised code.
        InflectVerb(state_, *services_, verb);
        return Utf8(state_.SuffixText);
    }
    std::vector<std::string> Trace() {
        std::vector<std::string> out;
        for (auto& l : services_->Logs[0]) out.push_back(Utf8(l));
        return out;
    }

    store::DictionaryStore store_;
    std::unique_ptr<StoreGenerationServices> services_;
    InflectionState state_;
};

// The tense key "P0A2éé" is the code with its person replaced by P and its polarity and mood by
// éé; its meaning "A" picks the aorist tables. The trace records the MP_ exception look-up, its
// result, the tense letter read from the key and the suffix written.
TEST_F(InflectVerbTest, TenseKeyChoosesTheTablesAndTheTraceShowsEveryStep) {
    Build({"P0A2éé;V;;A;;;;;"});
    EXPECT_EQ(Run("A0A2AO"), "irim");
    EXPECT_EQ(Utf8(state_.ParticipleText), "diğim");
    EXPECT_EQ(Utf8(state_.ParticipleCaseText), "i");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"13-->PCT_E(ara)--MP_A0A2AO", "13-->PCT_E(yok)--MP_A0A2AO",
                                                 "13-->PCT_E(MYYCEVAP)->A-->A0A2AO", "13-->+irim--A0A2AO"}));
    // The same tense key serves every person and polarity.
    EXPECT_EQ(Run("E0A2B?"), "mezler mi");
}

// Positions after 6 are part of the tense key, so the entry carries the same "xxTAIL". After the
// call the code counts as empty, and a second call writes an empty suffix and traces "*****".
TEST_F(InflectVerbTest, CodeIsConsumedSoASecondCallYieldsNothing) {
    Build({"P0A2ééxxTAIL;V;;A;;;;;"});
    state_.InflectionCode.Assign("A0A2AOxxTAIL");
    state_.ClauseText = "gel";
    InflectVerb(state_, *services_, 2);
    EXPECT_EQ(Utf8(state_.SuffixText), "irim");
    EXPECT_TRUE(state_.InflectionCode.Empty());
    EXPECT_EQ(state_.InflectionCode.At(9), 'T');  // only positions 1-8 are cleared
    InflectVerb(state_, *services_, 2);
    EXPECT_EQ(state_.SuffixText, "");
    EXPECT_EQ(Trace().back(), "13-->+--*****");
}

// The old suffix "old" is cleared, and the single trace line shows that the MP_ entry is never
// looked up for a code this short.
TEST_F(InflectVerbTest, CodeShorterThanFiveCharactersGivesAnEmptySuffix) {
    Build({"MP_A0A2;V;;nope;;;;;"});
    state_.SuffixText = "old";
    EXPECT_EQ(Run("A0A2"), "");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"13-->+--A0A2"}));
    EXPECT_TRUE(state_.InflectionCode.Empty());
}

// The exception entry's meaning replaces the table suffix, and the second trace line reports that
// it was found.
TEST_F(InflectVerbTest, ExceptionEntryWinsOverTheTables) {
    Build({"P0A2éé;V;;A;;;;;", "MP_A0A2AO;V;;ebilirim;;;;;"});
    EXPECT_EQ(Run("A0A2AO"), "ebilirim");
    EXPECT_EQ(Trace().at(1), "13-->PCT_E(var)--MP_A0A2AO");
}

// The wildcard key replaces positions 5 and 6 with éé; its four fields, in order, serve offsets 0,
// 12, 24 and 36, and the lower-case b counts as B.
TEST_F(InflectVerbTest, WildcardEntrySuppliesAllFourPolarityForms) {
    Build({"MP_A0A2éé-Y;V;;olur;olmaz;olur mu;olmaz mı;;"});
    EXPECT_EQ(Run("A0A2AO-Y"), "olur");
    EXPECT_EQ(Run("A0A2BO-Y"), "olmaz");
    EXPECT_EQ(Run("A0A2bO-Y"), "olmaz");
    EXPECT_EQ(Run("A0A2A?-Y"), "olur mu");
    EXPECT_EQ(Run("A0A2B?-Y"), "olmaz mı");
    EXPECT_EQ(Trace().at(Trace().size() - 2), "13-->PCT_E(var)--MP_A0A2éé-Y");
}

// The exact key supplies olsun; "BO-Z" has no exact entry, so the wildcard's negative field gives
// olmaz.
TEST_F(InflectVerbTest, ExactEntryIsTriedBeforeTheWildcard) {
    Build({"MP_A0A2éé-Z;V;;olur;olmaz;olur mu;olmaz mı;;", "MP_A0A2AO-Z;V;;olsun;;;;;"});
    EXPECT_EQ(Run("A0A2AO-Z"), "olsun");
    EXPECT_EQ(Run("A0A2BO-Z"), "olmaz");
}

// With no MP_ entry at all, the tense key P0A2éé-Y, whose meaning is C, gives the past suffix dim.
TEST_F(InflectVerbTest, MissingWildcardFallsBackToTheTables) {
    Build({"P0A2éé-Y;V;;C;;;;;"});
    EXPECT_EQ(Run("A0A2AO-Y"), "dim");
    EXPECT_EQ(Trace().at(1), "13-->PCT_E(yok)--MP_A0A2éé-Y");
}

// The stored code upper-cases b; a 'G' at position 7 changes the person to A and an 'I' at
// position 8 changes it to R. The stored copy is cut to 15 characters.
TEST_F(InflectVerbTest, CodeNormalisationIsStoredInTheVerbSlot) {
    Build({});
    Run("C0A2bO", "gel", 3);
    EXPECT_EQ(state_.VerbCodeSlots[3], "C0A2BO");
    Run("C0A2AOG", "gel", 4);
    EXPECT_EQ(state_.VerbCodeSlots[4], "A0A2AOG");
    Run("C0A2AOxI", "gel", 5);
    EXPECT_EQ(state_.VerbCodeSlots[5], "R0A2AOxI");
    Run("C0A2AOxx1234567890", "gel", 6);
    EXPECT_EQ(state_.VerbCodeSlots[6], "C0A2AOxx1234567");  // 15 characters
    Run("C0A2AO", "gel", 40);  // no slot for word 40: nothing stored, nothing broken
}

// Without any tense key, position 7 chooses the suffix: H and S give irken, N gives ince hemen, T
// gives mediği halde and Z gives medikçe.
TEST_F(InflectVerbTest, UnknownTenseLetterFallsBackOnPosition7) {
    Build({});
    struct Case {
        const char* code;
        const char* expected;
    } cases[] = {
        {"A0A2AOH", "irken"},         {"AIA2AOS", "irken"},      {"A0A2AON", "ince hemen"},
        {"A0A2BOT", "mediği halde"},  {"A0A2AOZ", "medikçe"},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    state_.SuffixText = Cp("önceki");
    // Q matches no fallback, so the earlier suffix stays as it was; callers cannot count on
    // SuffixText being cleared.
    EXPECT_EQ(Run("A0A2AOQ"), "önceki");  // nothing written
    EXPECT_EQ(Trace().at(Trace().size() - 2), "13-->PCT_E(MYYCEVAP)->?-->A0A2AOQ");
}

// The clause text "bak \t" is trimmed in place, and its voiceless k turns the dental into t in the
// finite form, the participle and the question, while kal keeps d. The 'W' at position 7 belongs
// to the K key and gives the "zaman" form.
TEST_F(InflectVerbTest, VoicelessStemGivesTheDentalT) {
    Build({"P0C1éé;V;;C;;;;;", "P0K1ééW;V;;K;;;;;"});
    EXPECT_EQ(Run("A0C1AO", "bak \t"), "tım");
    EXPECT_EQ(Utf8(state_.ClauseText), "bak");  // trimmed in place
    EXPECT_EQ(Utf8(state_.ParticipleText), "tığım");
    EXPECT_EQ(Run("A0C1A?", "bak"), "tım mı");
    EXPECT_EQ(Run("A0C1AO", "kal"), "dım");
    EXPECT_EQ(Run("C0K1AOW", "kal"), "dığı zaman");
    EXPECT_EQ(Run("C0K1AOW", "bak"), "tığı zaman");
}

// The order matters here: the past call writes the participle and its case, H then writes neither,
// and G writes only the participle, so the earlier case ending i remains.
TEST_F(InflectVerbTest, ParticiplesAreKeptByTensesWithoutThem) {
    Build({"P0C2éé;V;;C;;;;;", "P0H2éé;V;;H;;;;;", "P0G2éé;V;;G;;;;;"});
    Run("A0C2AO");
    EXPECT_EQ(Run("A0H2AO"), "meliyim");
    EXPECT_EQ(Utf8(state_.ParticipleText), "diğim");
    EXPECT_EQ(Utf8(state_.ParticipleCaseText), "i");
    EXPECT_EQ(Run("A0G2AO"), "ebilirim");
    EXPECT_EQ(Utf8(state_.ParticipleText), "ebileceğim");
    EXPECT_EQ(Utf8(state_.ParticipleCaseText), "i");  // G writes no case ending
}

// Only sentence state 'R' adds -tır to the future; any other state leaves the bare acak.
TEST_F(InflectVerbTest, FutureReadsTheSentenceState) {
    Build({"P0F1éé;V;;F;;;;;"});
    state_.SentenceState = 'R';
    EXPECT_EQ(Run("C0F1AO", "bak"), "acaktır");
    state_.SentenceState = '0';
    EXPECT_EQ(Run("C0F1AO", "bak"), "acak");
}

// TenseKey replaces the person with P, upper-cases position 3 and turns positions 5 and 6 into éé.
// A person R is kept, and positions 2, 4 and 7 onward stay as they are. "D0e2AO" therefore finds
// P0E2éé, whose meaning B gives the first-person plural iyoruz.
TEST_F(InflectVerbTest, TenseKeyWritesPersonPolarityMoodAndCapitalE) {
    EXPECT_EQ(Utf8(TenseKey("A1e2B?KS")), "P1E2ééKS");
    EXPECT_EQ(Utf8(TenseKey("R0A2bO")), "R0A2éé");
    Build({"P0E2éé;V;;B;;;;;"});
    EXPECT_EQ(Run("D0e2AO"), "iyoruz");
}

TEST_F(InflectVerbTest, PersonlessAuxiliaryUsesItsOwnExceptionEntry) {
    // Position 7 "M": the person becomes "0" unless the sentence's first
    // word (for clause kind "1" and verb word 1) ends in "s" before its
    // first "_" or blank; the code then ends after position 6.
    Build({"MP_01A2AO;V;;mesi;;;;;", "P1A2éé;V;;A;;;;;"});
    // OrderedKeys[1] is the sentence's first word. "go" has no final s, so the person becomes 0
    // and the MP_01A2AO entry supplies mesi.
    services_->OrderedKeys = {"", "go"};
    EXPECT_EQ(Run("C1A2AOM", "gel", 1), "mesi");
    // "does_not" ends in s before its underscore, so the person C is kept and the tense key gives
    // the aorist with no exception entry.
    services_->OrderedKeys = {"", "does_not"};
    EXPECT_EQ(Run("C1A2AOM", "gel", 1), "ir ");
    services_->OrderedKeys = {"", "goes"};
    EXPECT_EQ(Run("C1A2AOMxx", "gel", 1), "ir ");
    // The trace shows the code cut after position 6, so the "Mxx" tail is gone.
    EXPECT_EQ(Trace().back(), "13-->+ir --C1A2AO");
    EXPECT_EQ(Run("C1A2AOM", "gel", 2), "mesi");  // not verb word 1: always personless
    EXPECT_EQ(Run("C0A2AOM", "gel", 2), "");     // no entry: empty suffix
}

// NominalPredicateSuffix reads the noun from SuffixText and its harmony digit from NounEndingRule.
// Code position 3 picks the tense ('4' present, '6' past, '2' no copula) and position 7 'F' the
// conditional. A leading underscore marks a separate word. SuffixText and PossessiveText differ
// only in the negative question.
TEST(NominalPredicate, CopulaByHarmonyPersonTenseAndPolarity) {
    auto store = MakeStore({});
    StoreGenerationServices services(store);
    // Harmony digit: 0-3 vowel-final a/ı, o/u, e/i, ö/ü; 4-7 consonant-final.
    services.NounEndingRule = [](char, std::string_view text) -> std::string {
        const std::string t(text);
        if (t == Cp("öğretmen")) return "6";
        if (t == Cp("okul")) return "5";
        if (t == Cp("hasta")) return "0";
        if (t == Cp("kitap") || t == Cp("ağaç")) return "4";
        return "";
    };
    struct Case {
        const char* word;
        const char* code;
        const char* suffix;
        const char* possessive;
    } cases[] = {
        {"öğretmen", "A04.AO", "im", "im"},
        {"öğretmen", "D04.AO", "iz", "iz"},
        {"hasta", "A04.AO", "yım", "yım"},
        {"hasta", "C06.AO", "ydı", "ydı"},
        {"hasta", "D06.AO", "ydık", "ydık"},
        {"okul", "B01.BO", "_değilsiniz", "_değilsiniz"},
        {"okul", "A04.A?", "_muyum", "_muyum"},
        {"okul", "A04.B?", "_miyim", " değil_miyim"},  // the particle follows değil
        // After a voiceless consonant the dental of the copula is t.
        {"kitap", "C04.AO", "tır", "tır"},
        {"ağaç", "E04.AO", "tır", "tır"},
        {"kitap", "A06.AO", "tım", "tım"},
        {"okul", "C04.AO", "dur", "dur"},
        {"kitap", "A04.BO", "_değilim", "_değilim"},  // değil is a word of its own
        // The conditional copula is a word of its own too.
        {"okul", "C04.AOF", "_ise", "_ise"},
        {"kitap", "A06.AOF", "_olsaydım", "_olsaydım"},
        {"okul", "E05.BOF", "_olmasaydı", "_olmasaydı"},
        {"okul", "C02.AO", "", ""},  // no present or past: no copula
    };
    for (const auto& c : cases) {
        InflectionState st;
        // The noun goes in SuffixText, which the call replaces with the copula it computes.
        st.SuffixText = Cp(c.word) + "  ";
        st.InflectionCode.Assign(c.code);
        NominalPredicateSuffix(st, services);
        EXPECT_EQ(Utf8(st.SuffixText), c.suffix) << c.word << " " << c.code;
        EXPECT_EQ(Utf8(st.PossessiveText), c.possessive) << c.word << " " << c.code;
        EXPECT_EQ(st.SentenceState, '0');
    }
    // LastWordMark lives in the shared services, so after the loop it reflects only the last row,
    // which appended no copula.
    EXPECT_EQ(services.LastWordMark, '0');  // the last case appended nothing
}

}  // namespace
}  // namespace zelmor::en_tr
