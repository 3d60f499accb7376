// TrSentence, the working state of one Turkish sentence piece while the
// engine translates it: the words and their analyses, the clauses transfer
// builds from them and the English generation writes. Every stage reads and
// writes the one TrSentence of the sentence; nothing of it lives on to the
// next sentence (Clear), so a stage cannot see what an earlier sentence left.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/engine_tr_en/tr_entry.h"

namespace zelmor::tr_en {

/// Capacities of the per-sentence arrays. A sentence is never given more
/// than kMaxWords words: longer pieces are translated in runs of kMaxWords
/// words, and stages that would grow a sentence past the limit leave the
/// extra words out of the sentence and hand them on unchanged.
inline constexpr std::size_t kWordSlots = 25;    // slots 1..24
inline constexpr std::size_t kEntrySlots = 24;   // slots 1..23
inline constexpr std::size_t kCodeSlots = 21;    // slots 1..20
inline constexpr std::size_t kMaxWords = 20;     // words a sentence may hold
inline constexpr std::size_t kSlotMax = 60;      // characters of a word slot
inline constexpr std::size_t kCodeMax = 8;       // characters of a code slot
inline constexpr std::size_t kClauseExtras = 15;
inline constexpr std::size_t kOutputMax = 255;

struct TrSentence {
    // The piece as it came in: SourceText keeps it, SentenceText is cut and
    // re-joined by the stages; SentenceWords holds its words from index 1.
    std::string SourceText;
    std::string SentenceText;
    std::vector<std::string> SentenceWords;
    bool QuestionMark = false;  // the piece is followed by "?"
    std::string Overflow;       // words that did not fit into the sentence

    // Words, slots 1..WordCount: the word, its stem and suffix, two case
    // letters, the suffix as analysed before transfer uses it up, the
    // dictionary entry and the code slots (Katek: the word's clause code,
    // Katek2/Katek3 further codes of the analysis).
    std::size_t WordCount = 0;
    std::size_t CurrentWord = 0;
    std::array<std::string, kWordSlots> WordSlots, StemSlots, SuffixSlots, CaseSlots, AnalysedSuffix;
    std::array<std::string, kCodeSlots> Katek, Katek2, Katek3;
    std::array<TrEntry, kEntrySlots> WordEntries;
    TrEntry SuffixEntry;        // the suffix entry the analysis last decoded
    std::string PrepositionText;
    std::string CasePattern;    // two case letters per word (Aa: capital, AZ: all capitals)
    std::string ClassPattern;   // two class letters per word
    std::string CasePattern2;
    int ExpressionCounter = 0;

    // Clauses, 1..ClauseCount: the clause's entry (its English in ING), its
    // code, the suffix it closed with.
    std::size_t ClauseCount = 0;
    std::array<TrEntry, kCodeSlots> ClauseTable;
    std::array<std::string, kCodeSlots> ClauseCodes;
    std::array<std::string, kCodeSlots> ClauseSuffix;
    std::array<std::string, kClauseExtras + 1> ClauseExtras;
    // per clause: an adverb written before the main verb, after the
    // auxiliaries (I have always wanted, do you still need)
    std::array<std::string, kCodeSlots> PreVerb{};
    std::array<bool, kCodeSlots> PluralSubject{};  // per clause: see AgreedCode
    std::string ClauseBoundaries;
    TrEntry NounModule;   // the noun-phrase module a rule script chose (RunTrNounTemplate)
    TrEntry SpareEntry;   // an empty entry whose YAD/YED a module template may name
    int ModuleCounter = 0;

    // The English under construction and the flags the post-edit reads.
    char SentenceState = '0';  // 'W': generation wrote the body
    std::string OutputHead, OutputBody, OutputTail;
    std::string SentenceResult;
    std::string RecordNumbers;
    bool Imperative = false;     // the subject "you" written for the post-edit goes
    bool SubjectIt = false;      // the subject "o" is a thing: "he" becomes "it"
    std::string QuestionWord;    // English question word moved to the front
    std::string QuestionTail;    // word that closes such a question ("from")

    /// Empties every field, keeping the strings' storage.
    void Clear();
    bool operator==(const TrSentence&) const = default;
};

}  // namespace zelmor::tr_en
