// Choices over the whole sentence: the subject "o" as he or it, the
// question word first, an opening comma, the English post-edit rules.
#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_tr_en/transfer/tr_transfer.h"
#include "core/engine_tr_en/transfer/word_text.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using namespace word_text;
using text::ReplaceAll;
using text::Trim;

// ---------------------------------------------------------------------------
// The subject "o": he or it

namespace {

// English adjectives that are said of people (feelings, character, states
// of the body): "O yorgun" is "he's tired", while an adjective of things
// (pahalı, kolay, güvenli) makes "o" "it". Sorted.
constexpr std::string_view kPersonAdjectives[] = {
    "addicted", "afraid", "alone", "ambitious", "angry", "annoyed", "anxious", "arrogant", "ashamed", "asleep",
    "autistic", "awake", "bald", "blind", "bored", "brave", "broke", "busy", "callow", "calm", "careful",
    "careless", "cheerful", "chubby", "clever", "clumsy", "confused", "cowardly", "crazy", "cruel", "curious", "cute",
    "dead", "deaf", "depressed", "determined", "disappointed", "drunk", "dumb", "embarrassed", "energetic",
    "envious", "excited", "exhausted", "famous", "fat", "fearful", "foolish", "friendly", "frightened",
    "generous", "gentle", "glad", "greedy", "grumpy", "guilty", "handsome", "happy", "hardworking", "healthy",
    "honest", "hungry", "ill", "impatient", "injured", "innocent", "insane", "intelligent", "jealous", "kind",
    "lazy", "left-handed", "lonely", "lucky", "mad", "married", "modest", "naive", "naughty", "nervous", "old",
    "patient", "polite", "poor", "pregnant", "proud", "punctual", "ready", "relaxed", "reliable", "rich",
    "rude", "scared", "selfish", "shy", "sick", "single", "sleepy", "slim", "smart", "sorry", "stingy",
    "strict", "strong", "stubborn", "stupid", "successful", "sure", "surprised", "talented", "tall", "thin",
    "thirsty", "tired", "upset", "weak", "wise", "worried", "young",
};

// English nouns of people: "O bir öğretmen" is "he's a teacher", "O bir
// memeli" is "it's a mammal". Sorted.
constexpr std::string_view kPersonNouns[] = {
    "actor", "actress", "adult", "athlete", "aunt", "author", "baby", "bachelor", "bandit", "beginner",
    "boss", "boy", "boyfriend", "brother", "child", "citizen", "colleague", "cook", "cousin",
    "coward", "criminal", "customer", "daughter", "doctor", "driver", "employee", "enemy", "engineer",
    "expert", "farmer", "father", "foreigner", "friend", "gambler", "gardener", "genius", "gentleman", "girl",
    "girlfriend", "grandfather", "grandmother", "guest", "hero", "husband", "idiot", "journalist", "judge",
    "kid", "king", "lady", "lawyer", "leader", "liar", "man", "manager", "member", "model", "mother",
    "neighbor", "nurse", "officer", "outlaw", "owner", "painter", "partner", "person", "pilot", "player",
    "poet", "policeman", "president", "priest", "prisoner", "professor", "queen", "relative", "secretary",
    "singer", "sister", "soldier", "son", "stranger", "student", "teacher", "thief", "tourist", "twin",
    "uncle", "waiter", "wife", "winner", "witness", "woman", "worker", "writer",
};

// The English head of an entry's text: its last word ("older_sister" ->
// "sister"), without the name mark.
std::string EnglishHead(std::string ing) {
    if (!ing.empty() && ing[0] == '*') ing.erase(0, 1);
    std::size_t cut = ing.find_last_of(" _");
    if (cut != std::string::npos) ing.erase(0, cut + 1);
    return text::AsciiLowerCase(ing);
}

bool IsPersonNoun(std::string_view stem, const std::string& ing) {
    std::string head = EnglishHead(ing);
    if (std::binary_search(std::begin(kPersonNouns), std::end(kPersonNouns), head)) return true;
    // dentist, musician: English nouns of a trade.
    if (EndsWith(head, "ist") || EndsWith(head, "ian")) return true;
    // -cı/-ci/-çı...: the Turkish noun of a trade or habit (gazeteci, şarkıcı).
    static const std::string_view kTrade[] = {"cı"_cp, "ci", "cu", "cü"_cp, "çı"_cp, "çi"_cp, "çu"_cp, "çü"_cp};
    for (std::string_view end : kTrade)
        if (stem.size() > 4 && EndsWith(stem, end)) return true;
    return false;
}

}  // namespace

void TrTransfer::ChooseTrSubjectPronoun() {
    s_.SubjectIt = false;
    if (s_.WordCount < 2 || E(1).key != "o" || W(1) != "o") return;
    // The predicate: the last word that is not the question particle, değil
    // or a comma.
    std::size_t p = 0;
    for (std::size_t i = s_.WordCount; i >= 2 && p == 0; --i) {
        std::string cls = Mid(E(i).EK, 3, 4);
        if (cls == "T?" || cls == "TB" || StartsWith(W(i), "n9") || W(i) == "*n9") continue;
        p = i;
    }
    if (p == 0) return;
    const TrEntry& e = E(p);
    // A word the dictionary does not know says nothing about "o".
    if (e.EK.empty() || e.ING.empty()) return;
    std::string stem = S(p).empty() ? E(p).key : S(p);
    std::size_t paren = stem.find('(');
    if (paren != std::string::npos) stem.resize(paren);
    // A capitalised word the dictionary does not know (Avusturyalı, Japon)
    // is mostly where a person is from.
    bool unknown = e.ING == (StartsWith(stem, "*") ? stem.substr(1) : stem);
    if (unknown && !W(p).empty() && W(p)[0] == '*' && !(e.ING[0] >= 'A' && e.ING[0] <= 'Z')) return;
    bool thing = false;
    bool person = std::binary_search(std::begin(kPersonAdjectives), std::end(kPersonAdjectives),
                                     EnglishHead(e.ING)) ||
                  IsPersonNoun(stem, e.ING);
    switch (At(e.EK, 3)) {
        case 'V':
            thing = !person;
            break;
        case 'F':
            // A place is mostly where someone is (O evde: he's at home).
            if (Contains(K2(p), "LOC")) break;
            // A name as the predicate is what "o" is or belongs to (O
            // Tom'undu: it was Tom's), but Avusturyalı is where he is from.
            if (!W(p).empty() && W(p)[0] == '*')
                thing = !(EndsWith(stem, "lı"_cp) || EndsWith(stem, "li") || EndsWith(stem, "lu") ||
                          EndsWith(stem, "lü"_cp));
            else
                thing = !person;
            break;
        case 'E':  // O benim: it's mine; O biz değildik: it wasn't us.
            thing = true;
            break;
        case 'O':  // O senin için: it's for you; but O bir ninja gibi: he's like a ninja.
            thing = e.ING != "like";
            break;
        case 'P': {
            // ol- and bit- speak of events (O oldu: it happened; O bitti:
            // it's over); a passive verb of the thing done (O çalındı).
            bool event = stem == "ol" || stem == "bit";
            if (event && stem == "ol" && p > 2) {
                // O doktor oldu: he became a doctor; O nerede olabilir:
                // where can he be.
                const TrEntry& before = E(p - 1);
                char cls = At(before.EK, 3);
                event = (cls == 'V' || cls == 'F') &&
                        !std::binary_search(std::begin(kPersonAdjectives), std::end(kPersonAdjectives),
                                            EnglishHead(before.ING)) &&
                        !IsPersonNoun(S(p - 1), before.ING);
            }
            // The code of a passive ends in PAS (PASTPAS, PROGPAS); PAST is the past.
            std::string code = K2(p);
            if (StartsWith(code, "PAST")) code.erase(0, 4);
            thing = event || Contains(code, "PAS");
            break;
        }
        default: break;
    }
    s_.SubjectIt = thing;
}

void TrTransfer::QuestionOfNominalPredicate() {
    // A question particle with its own person and tense (mısın, mıydın,
    // miyiz) after a nominal predicate that no verb pattern joined to it
    // (uzakta mıydın, kızgın değil misin, bir daktilocu musun) becomes the
    // predicate's copula: the clause is a predicate with a copula (VT) and
    // takes the particle's person, tense and question mark, with değil's
    // negation (aren't you angry?).
    for (std::size_t c = 2; c <= s_.ClauseCount; ++c) {
        if (s_.ClauseCodes.at(c) != "T?" || K1(c).size() < 6 || At(K1(c), 6) != '?') continue;
        std::string& before = s_.ClauseCodes.at(c - 1);
        char kind = At(before, 1);
        if ((kind != 'F' && kind != 'V') || before == "VT") continue;
        // After a genitive pronoun the noun is owned, not a predicate of
        // the pronoun (senin bisikletin mi: is it your bike).
        if (c >= 3 && s_.ClauseCodes.at(c - 2) == "EE" && At(K1(c - 2), 3) == 'K') continue;
        bool negative = before == "VB";
        std::string code = K1(c);
        if (negative) SetAt(code, 5, 'B');
        K1(c - 1) = code;
        before = "VT";
        s_.ClauseTable.at(c - 1).YDEK = Cut(s_.ClauseTable.at(c - 1).YDEK + s_.ClauseTable.at(c).YDEK, kYdekMax);
        RemoveClause(c);
        --c;
    }
}

void TrTransfer::DropOpeningComma() {
    if (s_.WordCount < 3 || (W(2) != "n9" && W(2) != "*n9")) return;
    static const std::string_view kOpeners[] = {"o",   "bu",  "şu"_cp,   "ben",     "sen",    "biz",
                                                "siz", "onlar", "bunlar", "şunlar"_cp};
    std::string first = W(1);
    if (!first.empty() && first[0] == '*') first.erase(0, 1);
    first = text::TurkishLowerCase(first);
    char cls = At(E(1).EK, 3);
    bool opener = cls == 'E' || cls == 'Y' ||
                  std::find(std::begin(kOpeners), std::end(kOpeners), first) != std::end(kOpeners);
    if (opener) RemoveTrWord(2);
}

// ---------------------------------------------------------------------------
// Question words

void TrTransfer::FrontTrQuestionWord() {
    // A question word that is a clause of its own (nereye, niye, ne zaman,
    // nasıl) makes the verb clause a question and stands first in English:
    // Nereye gidiyorsun? -> Where are you going?
    s_.QuestionWord.clear();
    s_.QuestionTail.clear();
    struct Wh {
        std::string_view turkish, english, tail;
        bool needs_mark;  // also a noun: a question word only before "?"
    };
    static const Wh kWh[] = {
        {"nerede", "where", "", false},      {"nereye", "where", "", false},
        {"nereden", "where", " from", false}, {"niye", "why", "", false},
        {"niçin"_cp, "why", "", false},      {"neden", "why", "", true},
        {"ne_zaman", "when", "", false},     {"nasıl"_cp, "how", "", false},
    };
    if (s_.ClauseCount < 2) return;
    std::size_t wh = 0, verb = 0;
    const Wh* found = nullptr;
    for (std::size_t c = 1; c <= s_.ClauseCount; ++c) {
        std::string key = s_.ClauseTable.at(c).key;
        if (!key.empty() && key[0] == '*') key = text::TurkishLowerCase(key.substr(1));
        for (const Wh& w : kWh)
            if (!wh && key == w.turkish && (!w.needs_mark || s_.QuestionMark)) {
                wh = c;
                found = &w;
            }
        if (At(s_.ClauseCodes.at(c), 1) == 'P' && !K1(c).empty()) verb = c;
    }
    if (!wh || !verb || verb == wh) return;
    SetAt(K1(verb), 6, '?');
    bool capital = StartsWith(s_.ClauseTable.at(wh).ING, "*");
    s_.QuestionWord = capital ? "*" + std::string(1, static_cast<char>(found->english[0] - 32)) +
                                   std::string(found->english.substr(1))
                             : std::string(found->english);
    s_.QuestionTail = std::string(found->tail);
    RemoveClause(wh);
}

// ---------------------------------------------------------------------------
// English post-edit

std::string TrTransfer::PostEditTrEnglish(std::string_view text_in) {
    std::vector<std::string> words = Words(text_in);
    if (!words.empty() && words[0] == "i") words[0] = "I";
    auto join = [&]() {
        std::string t;
        for (auto& w : words) t += w + " ";
        return t;
    };
    std::string current = join();
    std::size_t w = 4, a = 1;
    // Each replacement restarts the scan; a data loop (an idiom whose text
    // contains its own key) is stopped after a bounded number of steps.
    std::size_t steps = 0, max_steps = 40 * (words.size() + 2);
    while (a <= words.size() && ++steps < max_steps) {
        if (words.size() - a < w) {
            if (w > 0) {
                --w;
                a = 1;
                continue;
            }
        }
        std::string key = words[a - 1];
        for (std::size_t k = 1; k <= w; ++k) key += ">>" + words[a - 1 + k];
        if (w == 0) key += ">>";
        key = Cut(key, 50);
        if (LookupTrEntry(key, 1)) {
            DecodeTrEntry(Target::Last);
            if (Contains(dict_.LastEntry.EK, "??")) {
                std::string replacement = dict_.LastEntry.ING + " " + dict_.LastEntry.YAD + " " + dict_.LastEntry.YED + " ";
                std::string what(Trim(ReplaceAll(key, ">>", " ")));
                if (ReplaceFirstWords(current, what, replacement)) {
                    words = Words(current);
                    if (!words.empty() && words[0] == "i") words[0] = "I";
                    current = join();
                    a = 0;  // the scan restarts at the first word
                    w = 4;  // with the longest keys, which the new words may complete
                }
            }
        }
        ++a;
    }
    std::string out = current;
    while (Contains(out, "  ")) out = ReplaceAll(out, "  ", " ");
    return out;
}

}  // namespace zelmor::tr_en
