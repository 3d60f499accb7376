// The post-edit's text functions, each over a table of finished English
// sentences (name marks "*" as the generation leaves them).
#include "core/engine_tr_en/postedit/postedit.h"

#include <gtest/gtest.h>

#include <string>

namespace zelmor::tr_en {
namespace {

TEST(TrPostEdit, ThingSubjectRewritesOnlyTheFirstHe) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"*He is expensive", "*It is expensive"},
        {"he's broken", "it's broken"},
        {"Is He safe ?", "Is It safe ?"},
        {"he'll break", "it'll break"},
        {"he said he came", "it said he came"},
        // "her", "here" and "help" are other words.
        {"help her here", "help her here"},
    };
    for (auto& c : cases) EXPECT_EQ(ThingSubject(c.in), c.out) << c.in;
}

TEST(TrPostEdit, SentenceCaseLowersFunctionWordsInsideASentenceOnly) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Change This.", "Change this."},
        {"Is He safe?", "Is he safe?"},
        {"What's That?", "What's that?"},
        // the first word of every sentence keeps its capital
        {"He came. It rained!", "He came. It rained!"},
        {"Hey, It's Tom.", "Hey, it's Tom."},
        // names, I and words of no closed class keep theirs
        {"Tom and I saw Mary", "Tom and I saw Mary"},
        {"It died Maybe too", "It died maybe too"},
        {"Come in Please", "Come in please"},
        {"Tom drives a BMW", "Tom drives a BMW"},
        // a quoted word may open a quotation
        {"He said \"It rained\"", "He said \"It rained\""},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(SentenceCase(c.in), c.out) << c.in;
}

TEST(TrPostEdit, PossessivePredicateOnlyAtTheEndOfTheSentence) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"It's my", "It's mine"},
        {"this book is *Your", "this book is *Yours"},
        {"the crime is our", "the crime is ours"},
        {"my book is here", "my book is here"},
        // his and her also stand alone; a lone word is no predicate
        {"I saw her", "I saw her"},
        {"his", "his"},
        {"my", "my"},
    };
    for (auto& c : cases) EXPECT_EQ(PossessivePredicate(c.in), c.out) << c.in;
}

TEST(TrPostEdit, FinalQuestionWordGoesFirstAfterANounPhraseOnly) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"*My book is where", "Where's my book"},
        {"my keys are where", "where are my keys"},
        // no copula: is, or are after a plural noun
        {"*The kids how", "How are the kids"},
        {"*Tom where", "Where's *Tom"},
        {"*Ours are which", "Which are *Ours"},
        {"you who", "who are you"},
        // a clause with a verb, a pronoun and more words without a copula, a
        // lone word, no question word
        {"*You need what", "*You need what"},
        {"*He's now where", "*He's now where"},
        {"where", "where"},
        {"*Tom is here", "*Tom is here"},
    };
    for (auto& c : cases) EXPECT_EQ(FrontFinalQuestionWord(c.in), c.out) << c.in;
}

TEST(TrPostEdit, PresentingHereNamesTheThingShown) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"*Here, key", "*Here's the key"},
        {"Here, my luck", "Here's my luck"},
        {"Here, 5 dollars", "Here's 5 dollars"},
        {"Here, *Tom", "Here's *Tom"},
        {"Here, he", "Here he is"},
        {"Here, here", "Here, here"},
        {"Hello, nation", "Hello, nation"},
        {"Here,", "Here,"},
    };
    for (auto& c : cases) EXPECT_EQ(PresentingHere(c.in), c.out) << c.in;
}

TEST(TrPostEdit, ImperativeLosesOnlyALeadingYou) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"*You come here", "come here"},
        {"You sit", "sit"},
        {"you wait .", "wait ."},
        // hepiniz gidin: "you all" is the subject the Turkish names
        {"you all go", "you all go"},
        // a "you" further on or inside a word stays
        {"tell you", "tell you"},
        {"young man", "young man"},
        {"you", "you"},
    };
    for (auto& c : cases) EXPECT_EQ(DropImperativeYou(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace zelmor::tr_en
