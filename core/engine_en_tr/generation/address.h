// How the Turkish text addresses "you": sen or siz.
//
// The generator writes every second-person form in the plural, which is also
// the polite singular: "Aç mısınız?", "Kitabınız burada.", "Sizi seviyorum."
// Spoken to one person one knows, Turkish uses the singular instead ("Aç
// mısın?", "Kitabın burada.", "Seni seviyorum."). The informal address turns
// the sentence's second-person words into the singular unless the English
// speaks to several people ("you all", "you guys", "yourselves"); the formal
// address keeps siz and gives imperatives their polite plural ("Oturun",
// "Gitmeyin").
//
// All texts are code page 1254.
#pragma once

#include <string>
#include <string_view>

namespace zelmor::en_tr {

enum class Address {
    Informal,  ///< sen for one person, siz for several (the default)
    Formal,    ///< siz throughout
};

/// True when the English sentence has a word of the second person (you,
/// your, yours, yourself, you're ...). Only such a sentence has second-person
/// endings to change: "We are sure." keeps eminiz, the -Iz of "we".
bool MentionsYou(std::string_view english);

/// True when the English sentence speaks to several people: "you all",
/// "you guys", "you two", "all of you", "both of you", "yourselves", "y'all"
/// and the like (any letter case).
bool AddressesSeveral(std::string_view english);

/// One Turkish word with its second-person plural ending made singular:
/// the personal endings of verbs and copulas (geliyorsunuz -> geliyorsun,
/// geldiniz -> geldin, öğretmensiniz -> öğretmensin, gelirseniz ->
/// gelirsen), possessives with whatever case follows (kitabınız -> kitabın,
/// arabanızı -> arabanı, yaptığınızı -> yaptığını) and the pronoun siz
/// (sizi -> seni, size -> sana, sizinle -> seninle). A capital first letter
/// is kept. Words whose -nIz belongs to the stem (deniz, henüz) and forms
/// that count several of you (hepiniz, ikiniz, biriniz) stay as they are.
std::string SingularYouWord(std::string_view word);

/// SingularYouWord applied to every word of a sentence; blanks and
/// punctuation stay where they are.
std::string SingularYou(std::string_view turkish);

/// The polite imperative of a bare imperative verb: gel -> gelin, git ->
/// gidin, bekle -> bekleyin, oku -> okuyun, ye -> yiyin, and of its negative
/// form: gitme -> gitmeyin, yapma -> yapmayın.
std::string PoliteImperative(std::string_view verb, bool negative);

}  // namespace zelmor::en_tr
