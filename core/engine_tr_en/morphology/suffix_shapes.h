// Letters and suffix shapes the morphology reads in Turkish words (vowels,
// the passive and the -lI derivation). Internal to the morphology stage.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_tr_en/tr_entry.h"
#include "core/text/cp1254.h"
#include "core/text/split.h"

namespace zelmor::tr_en::suffix_shapes {

using text::Trim;

inline bool IsTrVowel(char c) { return c != '\0' && std::string_view("ae\xFDio\xF6u\xFC").find(c) != std::string_view::npos; }

// The short name of a suffix chain in the passive voice ends in PAS
// (PASTPAS, PROGPAS, ABILPAS); PAST alone is the active past.
inline bool IsPassiveName(std::string_view name) {
    if (StartsWith(name, "PAST")) name.remove_prefix(4);
    return EndsWith(name, "PAS");
}

// The derivation -lI (with, from): Japonya+lı, bura+lı, boy+lu+yum.
inline bool IsLiDerivation(std::string_view rest) {
    return rest.size() >= 2 && rest[0] == 'l' && (rest[1] == 'i' || rest[1] == '\xFD' || rest[1] == 'u' || rest[1] == '\xFC');
}

// The passive suffix has three shapes, chosen by the end of the stem: -n
// after a vowel (okundu), -In after l (alındı), -Il after any other consonant
// (yapıldı). A passive chain whose letters do not fit the stem is another
// word's ending (sev+indim is sevin-, not a passive of sev-).
inline bool PassiveVoiceFits(std::string_view stem, std::string_view rest) {
    if (stem.empty() || rest.empty()) return false;
    char last = stem.back();
    if (rest[0] == 'n') return IsTrVowel(last);
    if (rest.size() >= 2 && IsTrVowel(rest[0]) && rest[1] == 'n') return last == 'l';
    if (rest.size() >= 2 && IsTrVowel(rest[0]) && rest[1] == 'l') return !IsTrVowel(last) && last != 'l';
    return true;
}

}  // namespace zelmor::tr_en::suffix_shapes
