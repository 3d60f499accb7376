// learning sentences: the sentences the multiple-choice test builds from
// its subject and predicate phrases, one a line. Piped into
// "translate en-tr --lines" they show what a learner will be asked, and let
// scripts check every one of them.
#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "cli/command.h"
#include "core/learning/multiple_choice.h"

namespace zelmor::cli {
namespace {

int LearningSentences(const std::vector<std::string>& args) {
    if (!args.empty()) throw std::runtime_error("unexpected argument '" + args.front() + "'");
    const int subjects = static_cast<int>(learning::Subjects().size()) - 1;
    const int predicates = static_cast<int>(learning::Predicates().size()) - 1;
    // Entries 1..44 and 1..50 are the ones the test draws from; the tables
    // are at least that long.
    for (int s = 0; s < std::min(subjects, 44); ++s)
        for (int p = 0; p < std::min(predicates, 50); ++p) {
            std::string sentence = learning::GeneratedSentence(s, p);
            while (!sentence.empty() && sentence.back() == ' ') sentence.pop_back();
            std::cout << sentence << '\n';
        }
    return 0;
}

}  // namespace

ZELMOR_CLI_COMMAND("learning sentences", "learning sentences",
                   "print the 2,200 sentences the multiple-choice test builds, one a line", LearningSentences);

}  // namespace zelmor::cli
