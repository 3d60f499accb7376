// Clause segmentation of an English sentence, in front of the word analysis.
//
// The clause rules of the transfer are written for one clause at a time; a
// sentence of two or three clauses ("After I took a bath, I drank juice",
// "The teacher said I'm a smart kid", "It was late, so we went home") mostly
// matched none of them and lost most of its words. FindSplit finds the one
// place where a sentence divides into two parts and says how the Turkish
// halves are joined; the engine translates each half on its own (splitting
// it again when it divides further) and joins them (clause_join.cpp).
//
// Tokens are the words of a sentence segment as the engine cuts it, "n9"
// standing for a comma.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_en_tr/generation/subordinate_forms.h"

namespace zelmor::en_tr::clauses {

/// What the dictionary says of one English word, as far as segmentation
/// needs it.
struct WordInfo {
    std::string cls;      // two-letter word class ("PP" verb, "AA" subject pronoun, ...), "" unknown
    bool past = false;    // a past form (drank, walked)
    bool ing = false;     // an -ing form (taking, living)
    std::string meaning;  // Turkish meaning, "_" as blanks ("yap", "kötüye kullan")
    std::string lemma;    // the English base form of a verb form ("walk" for "walked", "do" for "done")
    std::string verbData; // a verb's stem class, tense and complement case letters ("41ll")
};
using WordInfoFn = std::function<WordInfo(std::string_view word)>;

enum class SplitKind {
    None,
    Coordinate,   // left + connector + right: "X ama Y"
    Adverbial,    // the subordinate clause in front of the main: "Y-DIğI için X"
    Complement,   // the subordinate clause before the main verb: "X Y-DIğInI söyledi"
    FixedMain,    // a fixed Turkish main clause in front: "Umarım Y", "Sanırım Y"
    Ki,           // "so ... that": "X ki Y"
    Infinitive,   // "to" + verb: "kırmayı denedik", "beklememi söyledi", "almak için"
    Relative,     // a relative clause at the end, made a participle before its noun
    Passive,      // be + past participle: "vuruldu", "polis tarafından", "yapılabilir"
    VerbGroup,    // modal and aspect groups: used to, could have, should have, be able to ...
    Possession    // have + object: "Almanya'da çok arkadaşım var", "hiç zamanım yok"
};

/// The verb groups the clause rules do not know, and what they become.
enum class VerbGroupKind {
    UsedTo,      // used to play -> oynardım
    CouldHave,   // could have done -> yapabilirdim
    ShouldHave,  // should have told -> söylemeliydin
    MightHave,   // might have gone -> gitmiş olabilir
    MustHave,    // must have forgotten -> unutmuş olmalı
    WouldHave,   // would have helped -> yardım ederdim
    HadBetter,   // had better go -> gitsen iyi olur
    AbleNow,     // is able to swim -> yüzebilir
    AblePast,    // was able to finish -> bitirebildi
    AbleFuture,  // will be able to come -> gelebilecek
    HaveTo,      // have to go -> gitmeliyim
    HadTo,       // had to walk -> yürümek zorundaydık
    NeedNotNow,  // don't have to wait -> beklemek zorunda değilim
    NeedNotPast, // didn't have to wait -> beklemek zorunda değildi
    WillHaveTo   // will have to wait -> beklemek zorunda kalacaksın
};

/// Tense of a passive verb group.
enum class PassiveTense { Past, Present, PastPerfect, Future, Ability, Necessity, Conditional };

/// Where an infinitive goes and what it becomes.
enum class InfinitiveRole {
    Complement,  // object of the verb before it: "started to decay" -> "çürümeye başladı"
    Subject,     // "It is important to understand it" -> "Anlamak önemlidir"
    Purpose      // "went to the store to buy bread" -> "ekmek almak için"
};

enum class SubKind {
    Finite,       // a clause with its own subject and verb
    Gerund,       // "after taking a bath": the verb phrase without subject
    NounPhrase    // "after the storm"
};

struct Split {
    SplitKind kind = SplitKind::None;
    std::vector<std::string> main;  // the main (or left) part
    std::vector<std::string> sub;   // the subordinate (or right) part
    std::string connector;          // Turkish: "ve", "ama", "Umarım", a wh-word ...
    subordinate::Form form = subordinate::Form::Because;
    SubKind subKind = SubKind::Finite;
    // Infinitives: the role, the English verb it depends on (a complement's
    // suffix comes from it) and the object pronoun that is its subject
    // ("told me to wait": "me"), empty when none.
    InfinitiveRole role = InfinitiveRole::Complement;
    std::string governor;
    std::string object;
    std::vector<std::string> objectWords;  // a noun object: "expect Tom to succeed"
    bool negative = false;  // "not to hear"
    // Relative clauses: the clause has no subject of its own ("who caused
    // the accident": subject participle "-(y)An"), or one ("that I know":
    // "-DIk" + possessive); `modifiers` counts the English words in front
    // of the head noun that come before the participle in Turkish too.
    bool subjectRelative = false;
    int modifiers = 0;
    // Passives: `main` is the subject, `sub` what follows the participle
    // (without the by-phrase), `agent` the by-phrase's noun phrase,
    // `adverbs` the adverbs inside the verb group ("ever", "never").
    PassiveTense tense = PassiveTense::Past;
    std::string participle;
    std::vector<std::string> agent;
    std::vector<std::string> adverbs;
    bool question = false;
    // Verb groups: `main` is the clause with the group replaced by the bare
    // verb ("I play tennis"), read back for its stem and person.
    VerbGroupKind group = VerbGroupKind::UsedTo;
    // Coordinated verb phrases sharing one subject ("He came home and went
    // to bed"): the subject's words, put in front of the right part for its
    // translation and left out of the Turkish again.
    std::vector<std::string> sharedSubject;
    // Possession: `main` is the owner, `sub` the thing owned (without its
    // article and quantifier), `agent` the rest of the clause; `connector`
    // the Turkish quantifier ("çok", "birkaç"); tense Past, Present or
    // Future.
};

/// The first place where `tokens` divide, or kind None.
Split FindSplit(const std::vector<std::string>& tokens, const WordInfoFn& info);

/// Does the stretch hold a finite verb (a form of be/do/have, a modal, a
/// past form, or a present verb right after its subject)?
bool HasFiniteVerb(const std::vector<std::string>& tokens, std::size_t from, std::size_t to, const WordInfoFn& info);

}  // namespace zelmor::en_tr::clauses
