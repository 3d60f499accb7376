// Tense and aspect of the English verb: rewrites of a clause's verb code
// when English uses another tense than the Turkish suffix gives (a verb of
// state in -iyor is the simple present, -dI with hiç/henüz is the present
// perfect). The generation reads the entries of verb-tenses.txt and calls
// these to change the code before any verb phrase is written.
//
// Verb code letters by position: 1 person (A..E), 2 auxiliary (a letter of
// kTrAuxWords: B do, C does, D am, E are, F is, G did, H was, I were, J have,
// K has, L had), 3 tense (1 present, 2 past, 3 perfect), 4 form (I -ing,
// S third person -s, 0 plain), 5 polarity (B/b negative), 6 mood (? question),
// 7 extra.
#pragma once

#include <string>
#include <string_view>

#include "core/engine_tr_en/tr_entry.h"

namespace zelmor::tr_en {

/// What an aspect entry makes of a verb: a state is never progressive; a
/// habit (work, wear) is the simple present when the clause says more than
/// the bare verb (bir bankada çalışıyor: he works at a bank) but stays
/// progressive alone (Tom çalışıyor: Tom is working) and in the past.
enum class TrAspect { Unknown, State, Habit, Action };

inline TrAspect TrAspectFromText(std::string_view ing) {
    if (ing == "state") return TrAspect::State;
    if (ing == "habit") return TrAspect::Habit;
    if (ing == "action") return TrAspect::Action;
    return TrAspect::Unknown;
}

/// -iyor (am/are/is + -ing) and -iyordu (was/were + -ing).
inline bool IsTrProgressiveCode(std::string_view code) {
    char aux = At(code, 2), tense = At(code, 3);
    if (At(code, 4) != 'I') return false;
    return (tense == '1' && aux >= 'D' && aux <= 'F') || (tense == '2' && (aux == 'H' || aux == 'I'));
}

/// -dI: did + the plain verb (evidential -miş has the extra letter 's').
inline bool IsTrSimplePastCode(std::string_view code) {
    char form = At(code, 4);
    return At(code, 2) == 'G' && At(code, 3) == '2' && (form == '0' || form == '.');
}

/// The simple tense of a progressive code: the present with do/does (third
/// person singular with -s), the past with did. Polarity, mood and the extra
/// letter stay.
inline std::string TrSimpleFromProgressive(std::string code) {
    if (!IsTrProgressiveCode(code)) return code;
    if (At(code, 3) == '2') {
        SetAt(code, 2, 'G');
        SetAt(code, 4, '0');
    } else if (At(code, 1) == 'C') {
        SetAt(code, 2, 'C');
        SetAt(code, 4, 'S');
    } else {
        SetAt(code, 2, 'B');
        SetAt(code, 4, '0');
    }
    return code;
}

/// The present perfect of a simple past code: have, or has after the third
/// person singular.
inline std::string TrPerfectFromPast(std::string code) {
    if (!IsTrSimplePastCode(code)) return code;
    SetAt(code, 2, At(code, 1) == 'C' ? 'K' : 'J');
    SetAt(code, 3, '3');
    return code;
}

/// have/has/had + participle.
inline bool IsTrPerfectCode(std::string_view code) {
    char aux = At(code, 2);
    return aux >= 'J' && aux <= 'L';
}

/// The sentence kinds an aspect word applies to: "q" question, "n" negative,
/// "s" plain statement.
inline bool TrAspectApplies(std::string_view where, bool question, bool negative) {
    if (question) return Contains(where, "q");
    if (negative) return Contains(where, "n");
    return Contains(where, "s");
}

/// The participle of an English verb: the irregular participle when there
/// is one, else the past form, else the verb + "ed" (-e + "d").
inline std::string TrParticiple(std::string_view verb, std::string_view past, std::string_view irregular) {
    if (!irregular.empty()) return std::string(irregular);
    if (!past.empty() && past[0] != '_') return std::string(past);
    std::string v(verb);
    if (v.empty()) return v;
    return v + (v.back() == 'e' ? "d" : "ed");
}

}  // namespace zelmor::tr_en
