// The English post-edit's text functions: a finished English sentence in,
// the sentence rewritten out. They read no dictionary and no engine state,
// so each is tested on its own over a table of sentences. The driver decides
// which of them applies (ThingSubject only after a subject "o" about a
// thing, PresentingHere only to a sentence without a verb).
#pragma once

#include <string>
#include <string_view>

namespace zelmor::tr_en {

/// The first "he" of a finished English sentence (he, he's, he'll, he'd,
/// with its name mark and capital) written as "it": the subject "o" of a
/// sentence about a thing, after the pronoun rules of the post-edit, which
/// are written for "he", have run.
std::string ThingSubject(std::string_view english);
/// A pronoun, article or auxiliary that stands inside a sentence of the
/// finished English is written small ("Change This." -> "Change this.");
/// the first word of each sentence and names keep their capitals.
std::string SentenceCase(std::string_view english);
/// A possessive that ends the sentence stands for its owner's thing: a
/// predicate (O benim: it's mine; Bu kitap senin: this book is yours).
/// "his" and "her" are left as they are: they also stand alone.
std::string PossessivePredicate(std::string_view english);
/// işte before a noun phrase presents a thing: "Here, key" -> "Here's
/// the key" (a bare noun takes "the"). The caller checks that the
/// sentence has no verb.
std::string PresentingHere(std::string_view english);
/// A question whose English ends in its question word (a nominal
/// predicate: Kitabım nerede -> "my book is where") puts the word and
/// the copula first: "Where's my book". Only a noun phrase may stand
/// before it; other sentences are returned as they are.
std::string FrontFinalQuestionWord(std::string_view english);
/// The subject "you" the generation writes for an imperative goes (Gel:
/// "you come" -> "come"); "you all" keeps it (hepiniz gidin: you all go).
std::string DropImperativeYou(std::string_view english);

}  // namespace zelmor::tr_en
