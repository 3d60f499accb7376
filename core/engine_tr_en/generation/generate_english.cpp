// The English of the sentence: the clause rewrites, tense and aspect, and
// the choice of modules that GenerateTrEnglish runs in turn.
#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_tr_en/generation/english_forms.h"
#include "core/engine_tr_en/generation/tr_generation.h"
#include "core/engine_tr_en/tr_tables.h"
#include "core/engine_tr_en/tr_verb_tense.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::tr_en {

using namespace english_forms;
using text::ReplaceAll;
using text::Trim;
using text::TrimRight;

// ---------------------------------------------------------------------------
// Sentence assembly


void TrGeneration::RemoveClause(std::size_t c) {
    if (c < 1 || c > s_.ClauseCount) return;
    for (std::size_t k = c; k + 1 <= s_.ClauseCount; ++k) {
        s_.ClauseTable.at(k) = s_.ClauseTable.at(k + 1);
        s_.ClauseCodes.at(k) = s_.ClauseCodes.at(k + 1);
        K1(k) = K1(k + 1);
        K2(k) = K2(k + 1);
        K3(k) = K3(k + 1);
        s_.ClauseSuffix.at(k) = s_.ClauseSuffix.at(k + 1);
        s_.PluralSubject.at(k) = s_.PluralSubject.at(k + 1);
        s_.PreVerb.at(k) = s_.PreVerb.at(k + 1);
    }
    s_.PluralSubject.at(s_.ClauseCount) = false;
    s_.PreVerb.at(s_.ClauseCount).clear();
    s_.ClauseTable.at(s_.ClauseCount).Clear();
    s_.ClauseCodes.at(s_.ClauseCount).clear();
    if (c < s_.SentenceWords.size()) s_.SentenceWords.erase(s_.SentenceWords.begin() + static_cast<long>(c));
    --s_.ClauseCount;
}

std::string TrGeneration::ModuleText(std::size_t first, std::size_t last, const TrEntry* module) {
    if (module) return RunTrModuleTemplate(*module, first);
    // Without a module entry the clauses stand in order; a verb clause gets
    // its verb phrase (tense, person, negation) from its code.
    std::string out;
    for (std::size_t c = first; c <= last; ++c) {
        bool verb = !s_.ClauseCodes.at(c).empty() && s_.ClauseCodes.at(c)[0] == 'P' && !K1(c).empty();
        Append(out, verb ? VerbPhrase(c) : s_.ClauseTable.at(c).ING);
    }
    return std::string(Trim(out));
}

void TrGeneration::AgreeTrSubjects() {
    s_.PluralSubject.fill(false);
    auto verb = [&](std::size_t c) { return At(s_.ClauseCodes.at(c), 1) == 'P' && !K1(c).empty(); };
    // A noun or pronoun without a case ending (a name has no code).
    auto nominative = [&](std::size_t c) {
        char kind = At(s_.ClauseCodes.at(c), 1);
        return (kind == 'F' || kind == 'E') && (K1(c).empty() || At(K1(c), 3) == '0');
    };
    std::size_t start = 1;
    for (std::size_t c = 1; c <= s_.ClauseCount; ++c) {
        if (!verb(c)) continue;
        std::size_t from = start;
        start = c + 1;  // the next verb's subject follows this verb
        if (At(K1(c), 1) != 'C') continue;
        // The subject leads the verb's clauses; adverbs, interjections and
        // conjunctions may stand before it (kim kurabiyeler istiyor: the
        // noun after "who" is the object).
        std::size_t s = from;
        while (s < c && Contains("DNY", std::string(1, At(s_.ClauseCodes.at(s), 1))) && !nominative(s)) ++s;
        if (s >= c || !nominative(s)) continue;
        // Tom ve Mary: two subjects joined by "and"
        bool joined = s + 2 < c && ReplaceAll(s_.ClauseTable.at(s + 1).ING, " ", "") == "and" && nominative(s + 2);
        bool plural = At(K1(s), 2) == 'S' || joined;
        if (!plural) continue;
        s_.PluralSubject.at(c) = true;
        if (At(s_.ClauseCodes.at(s), 1) == 'E') {
            // onlar, hepimiz: the verb takes the person of the pronoun, which
            // the module templates write as the subject (they, we); hepsi
            // (all of it) keeps the third person singular.
            char person = At(K1(s), 1);
            if (person == 'D' || person == 'E') {
                K1(c) = AgreedCode(c);
                SetAt(K1(c), 1, person);
            }
            s_.PluralSubject.at(c) = false;
        } else if (s_.ClauseCodes.at(s) == "FO") {
            // A plural noun at the head of the sentence before a verb of the
            // third person is its subject, not the object of a dropped "it",
            // and mostly generic (Kuşlar uçar: birds fly).
            s_.ClauseCodes.at(s) = "FF";
            std::string& english = s_.ClauseTable.at(s).ING;
            if (StartsWith(english, "the ")) english.erase(0, 4);
        }
    }
}

std::string TrGeneration::Code2(std::size_t c) const { return Cut(s_.ClauseCodes.at(c) + "..", 2); }

// A noun phrase of time in the nominative (her gün, geçen hafta,
// yarın sabah) is an adverbial: it closes the English sentence
// without an article (Her gün kitap okurum: I read a book every
// day).
// (Bu yıl eğlenceli: this year is fun, without a verb it is the
// subject.)
void TrGeneration::TimeAdverbials() {
    bool any_verb = false;
    for (std::size_t c = 1; c <= s_.ClauseCount; ++c)
        any_verb = any_verb || Code2(c)[0] == 'P' || Code2(c) == "HN";
    for (std::size_t c = 1; c <= s_.ClauseCount && any_verb; ++c) {
        std::string k = Code2(c);
        if (k != "FF" && k != "FO" && k != "FS") continue;
        // The lower-cased key is named: the views of SplitViews point into it
        // while the loop runs.
        const std::string lowered = Unstarred(text::TurkishLowerCase(s_.ClauseTable.at(c).key));
        std::vector<std::string> words;
        for (auto w : text::SplitViews(lowered, ' '))
            if (!w.empty()) words.emplace_back(w);
        static const std::string_view kTimeNouns[] = {
            "gün"_cp, "sabah", "akşam"_cp, "gece", "hafta", "ay", "yıl"_cp, "sene", "saat", "dakika",
            "kış"_cp, "yaz", "bahar", "sonbahar", "ilkbahar", "öğle"_cp, "hafta_sonu"};
        static const std::string_view kTimeWords[] = {"her", "geçen"_cp, "gelecek", "önümüzdeki"_cp, "bütün"_cp,
                                                      "tüm"_cp, "ertesi", "bu", "yarın"_cp, "dün"_cp};
        auto among = [](const std::string& w, auto& list) {
            return std::find(std::begin(list), std::end(list), w) != std::end(list);
        };
        bool time = words.size() == 2 && among(words[0], kTimeWords) && among(words[1], kTimeNouns);
        if (words.size() == 1 && (words[0] == "yarın"_cp || words[0] == "dün"_cp)) time = true;
        if (!time || (At(K1(c), 7) != '\0' && At(K1(c), 7) >= 'A' && At(K1(c), 7) <= 'E')) continue;
        std::string& e = s_.ClauseTable.at(c).ING;
        bool capital = !e.empty() && e[0] == '*';
        std::string plain = Unstarred(e);
        if (StartsWith(text::AsciiLowerCase(plain), "the ")) plain = plain.substr(4);
        e = (capital ? "*" : "") + plain;
        s_.ClauseCodes.at(c) = "DD";
        // yarın sabah: tomorrow morning
        if (words.size() == 1 && c + 1 <= s_.ClauseCount && Code2(c + 1) == "FF" &&
            among(Unstarred(text::TurkishLowerCase(s_.ClauseTable.at(c + 1).key)), kTimeNouns)) {
            std::string next = Unstarred(s_.ClauseTable.at(c + 1).ING);
            if (StartsWith(next, "the ")) next = next.substr(4);
            e = Cut(e + " " + next, kIngMax);
            s_.ClauseTable.at(c + 1).ING.clear();
            s_.ClauseCodes.at(c + 1) = "DD";
        }
    }
}

// A comparison: the ablative before daha + adjective or adverb is
// "than" after it (Tom Mary'den daha hızlı koşar: Tom runs faster
// than Mary; Bu ondan daha iyi: this is better than him).
void TrGeneration::ComparisonThan() {
    for (std::size_t c = 1; c + 1 <= s_.ClauseCount; ++c) {
        std::string& what = s_.ClauseTable.at(c).ING;
        std::string& more = s_.ClauseTable.at(c + 1).ING;
        std::string other = Unstarred(what);
        bool ablative = At(K1(c), 3) == 'J' || StartsWith(other, "from ");
        std::string m = ReplaceAll(Unstarred(more), "_", " ");
        if (!ablative || other.empty() || !StartsWith(text::AsciiLowerCase(m), "more ")) continue;
        if (std::count(m.begin(), m.end(), ' ') > 2 || Code2(c + 1)[0] == 'F') continue;
        if (StartsWith(other, "from ")) other = other.substr(5);
        more = Cut(more + " than " + other, kIngMax);
        what.clear();
        s_.ClauseCodes.at(c) = "DD";  // an empty adverbial: no subject copy of a pronoun
    }
}

// A verb stem that begins a sentence with a nominal predicate is not
// an imperative but the subject, in its noun sense (Savaş hoş değil:
// war isn't nice; Yaz sıcak: summer is hot).
void TrGeneration::VerbStemAsSubject() {
    if (s_.ClauseCount == 2 && Code2(1) == "P0" && (Code2(2) == "VT" || Code2(2) == "VB" || Code2(2) == "VV") &&
        At(K1(2), 1) != 'A' && At(K1(2), 1) != 'B' && At(K1(2), 1) != 'D') {
        std::string stem = Unstarred(text::TurkishLowerCase(s_.ClauseTable.at(1).key));
        if (stem.find(' ') == std::string::npos && LookupTrEntry(stem + "(F)", 2)) {
            DecodeTrEntry(Target::Last);
            if (Mid(dict_.LastEntry.EK, 3, 4) == "FF" && !dict_.LastEntry.ING.empty()) {
                std::string& e = s_.ClauseTable.at(1).ING;
                std::string noun = dict_.LastEntry.ING;
                if (!e.empty() && e[0] == '*') {
                    if (noun[0] >= 'a' && noun[0] <= 'z') noun[0] = static_cast<char>(noun[0] - 32);
                    noun = "*" + noun;
                }
                e = Cut(noun, kIngMax);
                s_.ClauseCodes.at(1) = "FF";
                K1(1).clear();
            }
        }
    }
}

// A bare noun right before a noun predicate of the first or second
// person belongs to it: a noun is never their subject (Ben bir
// sığır çobanıyım: I'm a cattle shepherd; Sen bir futbol
// oyuncususun: you're a football player).
void TrGeneration::NounIntoPredicate() {
    for (std::size_t c = 1; c + 1 <= s_.ClauseCount; ++c) {
        std::size_t p = c + 1;
        char person = At(K1(p), 1);
        if ((Code2(p) != "VT" && Code2(p) != "VB") || !(person == 'A' || person == 'B' || person == 'D')) continue;
        if (Code2(c) != "FF" && Code2(c) != "FO") continue;
        if (StartsWith(text::TurkishLowerCase(s_.ClauseTable.at(c).key), "her ")) continue;  // her yıl: time
        if (c > 1) {
            std::string k = Unstarred(text::TurkishLowerCase(s_.ClauseTable.at(c - 1).key));
            if (Code2(c - 1) != "EE" || !(k == "ben" || k == "sen" || k == "biz" || k == "siz")) continue;
        }
        std::string& pred = s_.ClauseTable.at(p).ING;
        std::string noun = Unstarred(s_.ClauseTable.at(c).ING);
        for (std::string_view art : {"a ", "an ", "the "})
            if (StartsWith(text::AsciiLowerCase(noun), art)) noun = noun.substr(art.size());
        if (noun.empty() || pred.empty()) continue;
        std::string lower = text::AsciiLowerCase(Unstarred(pred));
        std::string merged;
        if (StartsWith(lower, "a ") || StartsWith(lower, "an ")) {
            std::size_t sp = pred.find(' ');
            std::string article = text::AsciiLowerCase(Unstarred(pred.substr(0, sp)));
            article = Contains("aeiou", std::string(1, noun[0])) ? "an" : "a";
            merged = article + " " + noun + pred.substr(sp);
        } else {
            continue;
        }
        pred = Cut(merged, kIngMax);
        s_.ClauseTable.at(c).ING.clear();
        s_.ClauseCodes.at(c) = "DD";
    }
}

// A verbal noun in a case before the verb that governs it makes one
// verb phrase with it (sigara içmeyi bıraktım: I stopped smoking;
// uyumaya çalış: try to sleep): the "ZV_" entries of the governing
// verbs.
void TrGeneration::VerbalNounPhrases() {
    for (std::size_t c = 1; c + 1 <= s_.ClauseCount; ++c) {
        char cs = At(K1(c), 3);
        if (Code2(c) != "PP" || At(K1(c), 1) != '0' || !cs || !Contains("EGJ", std::string(1, cs))) continue;
        // -me/-mek only (yüzmeyi, uyumaya, yapmaktan), not a participle
        // (söylediğimi unut: forget that I said it)
        if (!StartsWith(s_.ClauseSuffix.at(c), "m")) continue;
        if (Code2(c + 1)[0] != 'P') continue;
        std::string stem = Underscored(Unstarred(text::TurkishLowerCase(s_.ClauseTable.at(c + 1).key)));
        if (!LookupTrEntry("ZV_" + stem + "_" + cs, 2)) continue;
        DecodeTrEntry(Target::Last);
        if (Mid(dict_.LastEntry.EK, 3, 4) != "ZV") continue;
        const TrEntry gov = dict_.LastEntry;
        std::string inner = Underscored(Unstarred(s_.ClauseTable.at(c).ING));
        if (inner.empty()) continue;
        if (inner[0] >= 'A' && inner[0] <= 'Z' && !StartsWith(inner, "I_")) inner[0] = static_cast<char>(inner[0] + 32);
        std::string tail = gov.YED == "ing" ? ReplaceAll(AddIng(inner), " ", "_") : "to_" + inner;
        if (gov.YED == "bare" && Code2(c + 1) == "P0") tail = inner;
        if (At(K1(c), 5) == 'B') tail = "not_" + tail;  // uyumamaya çalış: try not to sleep
        TrEntry& v = s_.ClauseTable.at(c + 1);
        bool capital = !s_.ClauseTable.at(c).ING.empty() && s_.ClauseTable.at(c).ING[0] == '*';
        v.ING = Cut((capital ? "*" : "") + gov.ING + "_" + tail, kIngMax);
        v.YAD = Cut(gov.YAD + "_" + tail, kYadMax);
        v.YED.clear();
        RemoveClause(c);
    }
}

// The predicate of the sentence: the last clause, or the clauses at the end
// that form it (a verb, a copula, var/yok), before a closing question particle.
std::size_t TrGeneration::PredicateClause() {
    std::size_t pred = 0;
    for (std::size_t c = s_.ClauseCount; c >= 1 && !pred; --c) {
        std::string k = Code2(c);
        if (k == "T?" && c == s_.ClauseCount) continue;
        if (k[0] == 'P' || k == "VT" || k == "VB" || k == "HN") pred = c;
        else break;
    }
    return pred;
}

std::string TrGeneration::ClauseKey(std::size_t c) {
    return Unstarred(text::TurkishLowerCase(s_.ClauseTable.at(c).key));
}

// The English of clause c replaced, keeping its name mark and capital.
void TrGeneration::SetClauseEnglish(std::size_t c, std::string english) {
    std::string& ing = s_.ClauseTable.at(c).ING;
    if (!ing.empty() && ing[0] == '*' && !english.empty()) {
        english[0] = static_cast<char>(english[0] - 32);
        english = "*" + english;
    }
    ing = english;
}

// Negative concord: Turkish negates the verb after kimse, hiçbir şey,
// asla; English puts the negation into the pronoun or the adverb
// (Kimse gelmedi: nobody came; Asla pes etme: never give up; Hiçbir şey
// görmedim: I saw nothing). `code` is the predicate's code slot; the
// predicate's new place is returned when hiç before kimse goes.
std::size_t TrGeneration::NegativeConcord(std::size_t pred, std::string& code, bool question) {
    for (std::size_t c = 1; c < pred; ++c) {
        bool negative = At(code, 5) == 'B';
        std::string k = ClauseKey(c);
        // the subject: first, or after hiç (hiç kimse), before a
        // verb of the third person; else the object (kimseyi
        // görmedim: I didn't see anyone)
        bool pronoun = (Code2(c) == "EE" || Code2(c) == "E2") && (k == "kimse" || k == "hiçbir_şey"_cp);
        bool first = c == 1 || (c == 2 && ClauseKey(1) == "hiç"_cp);
        bool third = At(code, 1) != 'A' && At(code, 1) != 'B' && At(code, 1) != 'D';
        if (pronoun && negative && !question) {
            bool subject = first && third && Code2(c) == "EE";
            // hiçbir şey görmedim: I saw nothing
            SetClauseEnglish(c, subject ? (k == "kimse" ? "nobody" : "nothing") : (k == "kimse" ? "anyone" : "nothing"));
            s_.ClauseCodes.at(c) = subject ? "FF" : "FE";
            if (subject || k != "kimse") SetAt(code, 5, 'A');
            if (c == 2 && ClauseKey(1) == "hiç"_cp) {
                RemoveClause(1);
                --pred;
                --c;
            }
        } else if (negative && !question && (k == "asla" || k == "hiçbir_zaman"_cp)) {
            SetAt(code, 5, 'A');
        }
    }
    return pred;
}

// Adverbs of frequency and degree stand before the main verb and
// after be (Sadece bir tane istiyorum: I just want one; Ben hep
// yorgunum: I'm always tired); henüz with a verb that is not
// negated is "just" (O henüz geldi: he just arrived).
void TrGeneration::MidVerbAdverbs(std::size_t pred, const std::string& code, bool question) {
    const std::string pcode = Code2(pred);
    bool copula = pcode == "VT" || pcode == "VB";
    bool verb = pcode[0] == 'P' && !K1(pred).empty();
    for (std::size_t c = 1; c < pred && (copula || verb); ++c) {
        if (Code2(c) != "DD") continue;
        std::string k = ClauseKey(c);
        std::string english = text::AsciiLowerCase(Unstarred(s_.ClauseTable.at(c).ING));
        std::replace(english.begin(), english.end(), '_', ' ');
        if (k == "henüz"_cp && At(code, 5) != 'B' && !question && verb) english = "just";
        if (!MidAdverb(english) || (english == "often" && question)) continue;
        // An adverb inside a noun phrase or before another adverb
        // (çok daha, en iyi) is left where it is.
        if (c + 1 < pred && Code2(c + 1) == "DD") continue;
        if (verb) {
            s_.PreVerb.at(pred) = s_.PreVerb.at(pred).empty() ? english : s_.PreVerb.at(pred) + " " + english;
        } else {
            std::string& p = s_.ClauseTable.at(pred).ING;
            p = Cut(english + " " + p, kIngMax);
        }
        // The clause stays (its code is part of the sentence's
        // pattern) without English of its own.
        s_.ClauseTable.at(c).ING.clear();
    }
}

// Tense and aspect: the verb codes of the clauses are rewritten before
// any English is written (the "AS" entries of verb-tenses.txt).
bool TrGeneration::AspectEntry(const std::string& key, TrEntry& found) {
    if (!LookupTrEntry(key, 2)) return false;
    DecodeTrEntry(Target::Last);
    if (Mid(dict_.LastEntry.EK, 3, 4) != "AS") return false;
    found = dict_.LastEntry;
    return true;
}

// A verb of state or of action: its Turkish stem first (the clause's
// keys, a compound verb's words joined by "_", else its last word), then
// its English (whole, else the first word).
TrAspect TrGeneration::VerbAspect(std::size_t c) {
    const std::string& keys = s_.ClauseTable.at(c).key;
    std::vector<std::string> stems{Underscored(keys)};
    if (std::size_t sp = keys.rfind(' '); sp != std::string::npos) stems.push_back(keys.substr(sp + 1));
    for (std::size_t k = 0, n = stems.size(); k < n; ++k)
        if (Unstarred(stems[k]) != stems[k]) stems.push_back(Unstarred(stems[k]));
    TrEntry found;
    for (const auto& stem : stems)
        if (AspectEntry("ASP=" + stem, found)) return TrAspectFromText(found.ING);
    std::vector<std::string> english;
    for (const auto& stem : stems)
        if (LookupTrEntry(stem, 2)) {
            DecodeTrEntry(Target::Last);
            if (At(dict_.LastEntry.EK, 3) == 'P') english.push_back(dict_.LastEntry.ING);
        }
    english.push_back(Underscored(s_.ClauseTable.at(c).ING));
    for (const auto& e : english) {
        if (e.empty()) continue;
        if (AspectEntry("ASP_" + e, found)) return TrAspectFromText(found.ING);
        std::size_t cut = e.find('_');
        if (cut != std::string::npos && AspectEntry("ASP_" + e.substr(0, cut), found))
            return TrAspectFromText(found.ING);
    }
    return TrAspect::Unknown;
}

bool TrGeneration::IsVerbClause(std::size_t c) { return At(s_.ClauseCodes.at(c), 1) == 'P' && !K1(c).empty(); }

// Whether a verb says more than its bare self: a clause other than the
// verb and its subject (a name, or a noun or pronoun without a case
// ending, before the verb).
bool TrGeneration::HasComplement(std::size_t c) {
    auto nominative = [&](std::size_t k) {
        char kind = At(s_.ClauseCodes.at(k), 1);
        return (kind == 'F' || kind == 'E') && (K1(k).empty() || At(K1(k), 3) == '0');
    };
    bool subject_seen = false;
    for (std::size_t k = 1; k <= s_.ClauseCount; ++k) {
        if (k == c || Trim(s_.ClauseTable.at(k).ING).empty()) continue;
        if (k < c && nominative(k) && !subject_seen) {
            subject_seen = true;
            // Tom ve Mary: both names are the subject
            if (k + 2 < c && Trim(s_.ClauseTable.at(k + 1).ING) == "and" && nominative(k + 2)) k += 2;
            continue;
        }
        return true;
    }
    return false;
}

// Words that change the tense of the next verb clause (at or after the
// clause that holds them): a clause's words one by one and in pairs.
std::vector<TrGeneration::TenseTrigger> TrGeneration::TenseTriggers() {
    std::vector<TenseTrigger> triggers;
    for (std::size_t c = 1; c <= s_.ClauseCount; ++c) {
        std::vector<std::string> words;
        for (auto w : text::SplitViews(s_.ClauseTable.at(c).key, ' '))
            if (!w.empty()) words.push_back(Unstarred(text::TurkishLowerCase(w)));
        for (std::size_t i = 0; i < words.size(); ++i) {
            TrEntry found;
            if (i + 1 < words.size() && AspectEntry("ASW=" + words[i] + "_" + words[i + 1], found)) {
                triggers.push_back({found, c});
                ++i;
            } else if (AspectEntry("ASW=" + words[i], found)) {
                triggers.push_back({found, c});
            }
        }
    }
    return triggers;
}

const TrGeneration::TenseTrigger* TrGeneration::TriggerFor(const std::vector<TenseTrigger>& triggers, std::size_t c,
                                                            std::string_view kind, bool question, bool negative) {
    for (const auto& t : triggers) {
        if (t.entry.ING != kind || t.clause > c) continue;
        bool nearer_verb = false;  // another verb clause between the word and this one
        for (std::size_t k = t.clause; k < c; ++k) nearer_verb = nearer_verb || IsVerbClause(k);
        if (!nearer_verb && TrAspectApplies(t.entry.YAD, question, negative)) return &t;
    }
    return nullptr;
}

// The aspect a verb clause's code takes from its verb and the words before
// it: a progressive of a verb of state or habit becomes simple, a past after
// "already, ever, never" perfect. Gives the adverb the participle takes.
std::string TrGeneration::ClauseAspect(std::size_t c, const std::vector<TenseTrigger>& triggers, bool question,
                                       bool negative) {
    std::string& code = K1(c);
    std::string adverb;
    if (IsTrProgressiveCode(code)) {
        TrAspect aspect = VerbAspect(c);
        bool habit = aspect == TrAspect::Habit && At(code, 3) == '1' && HasComplement(c);
        if (TriggerFor(triggers, c, "habit", question, negative) || aspect == TrAspect::State || habit)
            code = TrSimpleFromProgressive(code);
    } else if (IsTrSimplePastCode(code)) {
        if (const TenseTrigger* t = TriggerFor(triggers, c, "perfect", question, negative)) {
            code = TrPerfectFromPast(code);
            if (negative && !t->entry.DING.empty()) {
                adverb = t->entry.DING;  // hiç ... -mA-dI: never
                SetAt(code, 5, 'A');
            } else if (!negative) {
                adverb = t->entry.YED;  // hiç ... -dI mI: ever
            }
            TrEntry& word = s_.ClauseTable.at(t->clause);
            if (t->entry.YING == "-" && t->clause != c) word.ING.clear();
            else if (!t->entry.YING.empty() && t->entry.YING != "-") word.ING = t->entry.YING;
        }
    }
    return adverb;
}

void TrGeneration::ClauseTense(std::size_t c, const std::vector<TenseTrigger>& triggers) {
    if (!IsVerbClause(c)) return;
    std::string& code = K1(c);
    Code k{code};
    bool question = k.question() || s_.QuestionMark;
    bool negative = k.negative();
    std::string adverb = ClauseAspect(c, triggers, question, negative);
    // An aorist question to "you" about the speaker is a request (bana
    // yardım eder misin: will you help me; benimle evlenir misin: will
    // you marry me).
    if (At(code, 1) == 'B' && At(code, 2) == 'B' && StartsWith(K2(c), "AOR") && k.question() && !negative) {
        bool me = false;
        for (std::size_t m = 1; m <= s_.ClauseCount; ++m)
            for (auto w : text::SplitViews(s_.ClauseTable.at(m).key, ' '))
                me = me || w == "bana" || w == "bize" || w == "beni" || w == "bizi" || w == "benimle" ||
                     w == "bizimle";
        if (me) SetAt(code, 2, 'N');
    }
    // -mAlI: "should" in a question (gitmeli miyim: should I go; ne
    // yemeliyim: what should I eat), "should have" + participle in the
    // past (gitmeliydim: I should have gone); a statement keeps "must".
    std::string construction = K2(c);
    bool necessity_past = At(code, 2) == 'G' && At(code, 3) == '2' && At(code, 7) == 'h' &&
                          StartsWith(construction, "NECP");
    if (At(code, 2) == 'Q' && StartsWith(construction, "NEC") && question) SetAt(code, 3, 'S');
    if (!necessity_past && !IsTrPerfectCode(code)) return;
    if (necessity_past) {
        // the modules know the clause as a verb with a tense (PP)
        if (s_.ClauseCodes.at(c) == "P6") s_.ClauseCodes.at(c) = "PP";
        SetAt(code, 2, 'Q');
        SetAt(code, 3, 'S');
        SetAt(code, 7, 'p');
    }
    // have/has/had + participle: the participle (after the adverb) takes
    // the place of the past form, where VerbPhrase finds it.
    TrEntry& cl = s_.ClauseTable.at(c);
    std::string verb = Underscored(cl.ING);
    std::size_t cut = verb.find('_');
    std::string head = verb.substr(0, cut), tail = cut == std::string::npos ? "" : verb.substr(cut);
    std::string irregular;
    if (TrEntry found; AspectEntry("ASPP_" + head, found))
        irregular = (!adverb.empty() && !found.YAD.empty() ? found.YAD : found.ING) + tail;
    std::string past = cl.YAD;
    if (StartsWith(past, "was_")) past = "been" + past.substr(3);  // was_stunned: been_stunned
    std::string part = TrParticiple(verb, past, irregular);
    cl.YAD = Cut((adverb.empty() ? "" : adverb + " ") + ReplaceAll(part, "_", " "), kYadMax);
}

// The key of the module of clauses 1..ClauseCount: "W" and two code letters
// a clause; the first clause's case letter in small type.
std::string TrGeneration::ModulePattern() {
    std::string pat = "W";
    for (std::size_t c = 1; c <= s_.ClauseCount; ++c) {
        std::string k = Code2(c);
        if (c == 1) {
            std::size_t i = std::string_view("EGHIJKLMNRYZ").find(k[1]);
            if (i != std::string_view::npos) k[1] = "eghijklmnryz"[i];
        }
        pat += k;
    }
    return pat;
}

bool TrGeneration::ModuleEntry(const std::string& key, TrEntry& found) {
    if (!LookupTrEntry(key, 2)) return false;
    DecodeTrEntry(Target::Last);
    if (!Contains(dict_.LastEntry.EK, "<>")) return false;
    found = dict_.LastEntry;
    return true;
}

// var/yok as the last clause (have, there is/is not) first tries the
// possession module keyed "HV" for the verb: an owner in the genitive
// and the thing owned become "Tom has a car".
bool TrGeneration::PossessionModule(const std::string& pattern, TrEntry& module) {
    bool found = false;
    if (std::string last = ReplaceAll(s_.ClauseTable.at(s_.ClauseCount).ING, "_", " ");
        pattern.size() > 3 && (last == "have" || last == "there is" || last == "there is not" || last == "there was" ||
                                  last == "there was not")) {
        // A possessive pronoun as the owner (onun çocuğu yok: he doesn't
        // have a child): have takes its person, and the owned thing, known
        // only through its owner, is indefinite. A thing without a
        // possessive ending is only there (bizim otobüs var: there's our
        // bus).
        char owner = s_.ClauseCount == 3 && Code2(1) == "EE" ? OwnerPerson(PlainEnglish(s_.ClauseTable.at(1).ING)) : '\0';
        char mark = At(K1(2), 7);
        bool possessed = Code2(2) != "FF" && Code2(2) != "FO" ? true : (mark >= 'A' && mark <= 'E');
        if (!(Code2(1) == "EE" && !possessed)) found = ModuleEntry(pattern.substr(0, pattern.size() - 2) + "HV", module);
        if (found && owner) {
            SetAt(K1(3), 1, owner);
            // var mı as one verb (köpeğin var mı): do/does before the owner
            if (At(K1(3), 6) == '?') module.ING = "@h3 @A>1 @H3 *2";
            std::string& eng = s_.ClauseTable.at(2).ING;
            if (StartsWith(eng, "the ")) eng = eng.substr(4);
            char article = At(s_.ClauseTable.at(2).YING, 2);
            bool bare = !StartsWith(eng, "a ") && !StartsWith(eng, "an ");
            if (bare && !IsTrMassNoun(eng) && At(K1(2), 2) != 'S' && (article == '1' || article == '2'))
                eng = (article == '2' ? "an " : "a ") + eng;
        }
    }
    return found;
}

// The same with the question particle after var/yok (Tom'un arabası var
// mı): the "HV?" module writes does/did before the owner.
bool TrGeneration::PossessionQuestionModule(const std::string& pattern, TrEntry& module) {
    bool found = false;
    if (s_.ClauseCount >= 2 && pattern.size() > 5 && EndsWith(pattern, "T?")) {
        std::string before = ReplaceAll(s_.ClauseTable.at(s_.ClauseCount - 1).ING, "_", " ");
        if (before == "have" || before == "there is" || before == "there is not" || before == "there was" ||
            before == "there was not") {
            found = ModuleEntry(pattern.substr(0, pattern.size() - 4) + "HV?", module);
            if (found) {
                SetAt(K1(s_.ClauseCount - 1), 6, '?');
                char owner = s_.ClauseCount == 4 && Code2(1) == "EE" ? OwnerPerson(PlainEnglish(s_.ClauseTable.at(1).ING)) : '\0';
                if (owner) SetAt(K1(s_.ClauseCount - 1), 1, owner);
                // The owned thing is indefinite: a/an from its article code
                // when it is singular and has no word of its own before it.
                std::size_t thing = s_.ClauseCount - 2;
                std::string& eng = s_.ClauseTable.at(thing).ING;
                if (owner && StartsWith(eng, "the ")) eng = eng.substr(4);
                char article = At(s_.ClauseTable.at(thing).YING, 2);
                bool bare = !StartsWith(eng, "a ") && !StartsWith(eng, "an ") && !StartsWith(eng, "the ");
                if (bare && !IsTrMassNoun(eng) && At(K1(thing), 2) != 'S' && (article == '1' || article == '2'))
                    eng = (article == '2' ? "an " : "a ") + eng;
            }
        }
    }
    return found;
}

// A comparison: a subject, a word in the ablative and daha + adjective
// (Tom benden daha uzun): the "VC" module writes "is ... than".
bool TrGeneration::ComparisonModule(const std::string& pattern, TrEntry& module) {
    bool found = false;
    if (s_.ClauseCount == 3 && EndsWith(pattern, "VV") && At(K1(2), 3) == 'J' && !s_.ClauseTable.at(2).ING.empty() &&
        StartsWith(ReplaceAll(s_.ClauseTable.at(3).ING, "_", " "), "more ")) {
        found = ModuleEntry(pattern.substr(0, pattern.size() - 2) + "VC", module);
    }
    return found;
}

// The module of the whole sentence: a possession or comparison module, else
// the entry keyed by the sentence's pattern. True when it wrote the body.
bool TrGeneration::WholeSentenceModule(const std::string& pattern) {
    TrEntry module;
    bool found = PossessionModule(pattern, module);
    if (!found) found = PossessionQuestionModule(pattern, module);
    if (!found) found = ComparisonModule(pattern, module);
    if (found || ModuleEntry(pattern, module)) {
        s_.OutputBody = Cut(RunTrModuleTemplate(module, 1), kOutputMax);
        s_.SentenceState = 'W';
        if (Tracing()) AddTraceSorted(trace_.Generation, Counter() + "1=" + pattern + std::string("-->True(hazır modul)"_cp));
        return true;
    }
    if (Tracing()) AddTraceSorted(trace_.Generation, Counter() + "1=" + pattern + std::string("-->False(modul hazır değil"_cp));
    return false;
}

// Interjections and vocatives (YY, N1) at the ends of the sentence are
// written before and after its body (OutputHead, OutputTail). True when a
// clause moved.
bool TrGeneration::MoveEdgeClauses() {
    bool moved = false;
    while (s_.ClauseCount >= 1 && (Code2(1) == "YY" || Code2(1) == "N1")) {
        if (s_.ClauseTable.at(1).ING != ",") s_.OutputHead += s_.ClauseTable.at(1).ING + ", ";
        RemoveClause(1);
        moved = true;
    }
    if (s_.ClauseCount >= 1 && Code2(s_.ClauseCount) == "YY") {
        s_.OutputTail = s_.ClauseTable.at(s_.ClauseCount).ING + " " + s_.OutputTail;
        RemoveClause(s_.ClauseCount);
        moved = true;
    }
    bool first_n1 = true;
    while (s_.ClauseCount >= 1 && Code2(s_.ClauseCount) == "N1") {
        if (!first_n1) {
            char before = s_.ClauseCount >= 2 ? Code2(s_.ClauseCount - 1)[0] : '\0';
            if (!before || !Contains("FEVX", std::string(1, before))) break;
        }
        s_.OutputTail = s_.ClauseTable.at(s_.ClauseCount).ING + " " + s_.OutputTail;
        RemoveClause(s_.ClauseCount);
        moved = true;
        first_n1 = false;
    }
    return moved;
}

// The module of what is left once the edge clauses moved ("W" key, else
// "Z"). True when it wrote the body.
bool TrGeneration::RestModule() {
    TrEntry module;
    std::string rest = ModulePattern();
    std::string z = rest;
    std::replace(z.begin(), z.end(), 'W', 'Z');
    if (ModuleEntry(rest, module) || ModuleEntry(z, module)) {
        s_.OutputBody = Cut(RunTrModuleTemplate(module, 1), kOutputMax);
        s_.SentenceState = 'W';
        return true;
    }
    return false;
}

// The longest run of clauses from c on that has a "W" entry, or, for the
// rest of the sentence, a template from its shape. False when none has.
bool TrGeneration::LongestModuleRun(std::size_t c, ModuleRun& m) {
    for (std::size_t end = s_.ClauseCount; end > c; --end) {
        std::string sub = "W";
        for (std::size_t k = c; k <= end; ++k) sub += Code2(k);
        TrEntry e;
        if (LookupTrEntry(sub, 2)) {
            DecodeTrEntry(Target::Last);
            // "..<>.$": a module that only closes a sentence (a
            // possessive as the predicate: bu kalem benim).
            bool closes = At(dict_.LastEntry.EK, 6) != '$' || end == s_.ClauseCount;
            if (Mid(dict_.LastEntry.EK, 3, 4) == "<>" && closes) {
                m = {c, end, true, dict_.LastEntry, dict_.LastEntry.YAD.empty() ? Code2(c) : Cut(dict_.LastEntry.YAD, 2)};
                return true;
            }
        }
        // The rest of the sentence has no entry: its shape gives the
        // template before shorter runs cut it into pieces.
        if (end == s_.ClauseCount && ShapeModule(c, end, e)) {
            m = {c, end, true, e, Code2(c)};
            break;
        }
    }
    return false;
}

// A run of clauses from c on cut where the clause codes end a module: a
// vocative, an interjection, a conjunction or a new predicate after a
// participle. Its "W" entry, if it has one, writes it.
void TrGeneration::CodeCutModuleRun(std::size_t c, ModuleRun& m) {
    std::size_t end = c;
    while (end + 1 <= s_.ClauseCount) {
        std::string cur = Code2(end), nx = Code2(end + 1);
        if (nx == "N1" || nx == "YY" || nx[0] == 'Z' || nx[0] == 'R') break;
        if ((cur == "FH" || cur == "P2" || cur == "P8" || cur == "PM") && (nx == "PP" || nx[0] == 'V')) break;
        if (cur == "PM" && nx == "O5") break;
        if (cur == "PP" && nx == "PY") break;
        if (cur == "R3" && (nx == "QA" || nx == "QC")) break;
        if (cur == "R3" && nx[0] == 'A' && end + 2 <= s_.ClauseCount && Code2(end + 2)[0] == 'Q') break;
        ++end;
    }
    m.last = end;
    std::string sub = "W";
    for (std::size_t k = c; k <= end; ++k) sub += Code2(k);
    if (LookupTrEntry(sub, 2)) {
        DecodeTrEntry(Target::Last);
        if (Contains(dict_.LastEntry.EK, "<>") && (At(dict_.LastEntry.EK, 6) != '$' || end == s_.ClauseCount)) {
            m.has_entry = true;
            m.entry = dict_.LastEntry;
        }
    }
}

// Modules: runs of clauses with a "W" entry, else cut by the clause codes.
std::vector<TrGeneration::ModuleRun> TrGeneration::CutModules(const std::string& pattern) {
    std::vector<ModuleRun> modules;
    std::string marks;
    for (std::size_t c = 1; c <= s_.ClauseCount;) {
        ModuleRun m{c, c, false, {}, Code2(c)};
        if (!LongestModuleRun(c, m)) CodeCutModuleRun(c, m);
        marks += std::to_string(m.first) + "-" + std::to_string(m.last) + ";";
        c = m.last + 1;
        modules.push_back(std::move(m));
    }
    if (Tracing())
        AddTraceSorted(trace_.Generation, Counter() + "2=" + pattern + "--->MODLL-->" + marks + "-->modul-1");
    return modules;
}

// The English of the modules, joined by the sentence's plan (a "W" entry of
// the modules' codes: "$(xx)n" takes module n) or one after the other.
void TrGeneration::WriteModules(const std::vector<ModuleRun>& modules, const std::string& pattern) {
    std::vector<std::string> texts;
    std::string sentence_key = "W";
    for (auto& m : modules) {
        texts.push_back(ModuleText(m.first, m.last, m.has_entry ? &m.entry : nullptr));
        sentence_key += m.code;
        if (Stepping())
            Step("WDRT_AL() G.MODUL ", std::string("W") + m.code + "-->" + pattern +
                                           (m.has_entry ? std::string() : std::string("-->kayıt yok"_cp)));
    }
    std::string body;
    bool planned = false;
    if (modules.size() > 1 && LookupTrEntry(sentence_key, 2)) {
        DecodeTrEntry(Target::Last);
        const std::string plan = dict_.LastEntry.ING;
        if (Tracing()) AddTraceSorted(trace_.Generation, Counter() + "4-" + "=" + sentence_key + "--->" + pattern);
        body = PlannedBody(plan, modules, texts);
        planned = true;
    } else if (Tracing()) {
        AddTraceSorted(trace_.Generation, Counter() + "4-" + "=" + sentence_key + "--->" + std::string("kayıt yok"_cp));
    }
    if (!planned)
        for (auto& t : texts) body += t + " ";
    s_.OutputBody = Cut(Trim(body), kOutputMax);
    s_.SentenceState = 'W';
    if (Tracing()) AddTraceSorted(trace_.Generation, Counter() + "5-" + "=" + s_.OutputBody);
}

std::string TrGeneration::PlannedBody(const std::string& plan, const std::vector<ModuleRun>& modules,
                                      const std::vector<std::string>& texts) {
    std::string body;
    for (std::size_t p = 0; p + 4 < plan.size(); ++p) {
        if (plan[p] != '$' || plan[p + 1] != '(' || plan[p + 4] != ')') continue;
        std::string kind = plan.substr(p + 2, 2);
        char d = p + 5 < plan.size() ? plan[p + 5] : '\0';
        p += 4;
        if (kind == "\",") {
            body += ", ";
            continue;
        }
        if (!IsDigit(d) || d == '0') continue;
        ++p;
        std::size_t n = static_cast<std::size_t>(d - '1');
        if (n >= modules.size()) continue;
        std::string t = texts[n];
        if (kind == "N1") t = ReplaceAll(t, "YOKSA", "OR,");
        if (kind == "T?") {
            std::string code = text::AsciiUpperCase(modules[n].code);
            t = LookupTrEntry("MF_" + code, 2) ? (DecodeTrEntry(Target::Last), dict_.LastEntry.ING) : std::string();
        }
        body += t + " ";
    }
    return body;
}

void TrGeneration::GenerateTrEnglish() {
    if (s_.ClauseCount == 0) return;
    AgreeTrSubjects();
    for (auto& a : s_.PreVerb) a.clear();

    // The clauses rewritten before any English is written.
    TimeAdverbials();
    ComparisonThan();
    VerbStemAsSubject();
    NounIntoPredicate();
    VerbalNounPhrases();
    if (std::size_t pred = PredicateClause()) {
        // The predicate's code slot as it stands now: the adverbs read the
        // same slot after NegativeConcord took a clause out before it.
        std::string& code = K1(pred);
        bool question = At(code, 6) == '?' || s_.QuestionMark;
        pred = NegativeConcord(pred, code, question);
        MidVerbAdverbs(pred, code, question);
    }
    std::vector<TenseTrigger> triggers = TenseTriggers();
    for (std::size_t c = 1; c <= s_.ClauseCount; ++c) ClauseTense(c, triggers);
    if (Tracing()) {
        std::string codes = Counter() + "0=codes";
        for (std::size_t c = 1; c <= s_.ClauseCount; ++c) codes += " " + s_.ClauseCodes.at(c) + ":" + K1(c);
        AddTraceSorted(trace_.Generation, codes);
    }

    // The English: a whole sentence of the user dictionary, the module of
    // the whole sentence, else its modules one by one.
    std::string pattern = ModulePattern();
    std::string turkish;
    for (std::size_t k = 1; k < s_.SentenceWords.size(); ++k) turkish += s_.SentenceWords[k] + " ";
    turkish = ReplaceAll(ReplaceAll(turkish, "_", " "), "n9", "");
    std::string user = LookupTrUser(Trim(turkish), 0);
    if (user != "***") {
        s_.OutputBody = Cut(user, kOutputMax);
        s_.SentenceState = 'W';
        return;
    }
    s_.SentenceState = '0';
    s_.OutputHead.clear();
    if (WholeSentenceModule(pattern)) return;
    bool moved = MoveEdgeClauses();
    if (s_.ClauseCount == 0) {
        s_.OutputBody.clear();
        s_.SentenceState = 'W';
        return;
    }
    if (moved && RestModule()) return;
    WriteModules(CutModules(pattern), pattern);
}

}  // namespace zelmor::tr_en
