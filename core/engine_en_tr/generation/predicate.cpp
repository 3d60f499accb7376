// The predicate command of the generation templates: classifies the
// command by its construction shape and writes the inflected verb.
#include <cctype>

#include "core/engine_en_tr/generation/generate_clause.h"
#include "core/engine_en_tr/generation/inflection.h"
#include "core/text/cp1254.h"
#include "core/text/split.h"

namespace zelmor::en_tr {

using namespace zelmor::text::literals;

namespace {

// Each slot digit of the parameters becomes this character in the construction shape, so shapes
// with different slot numbers share one dictionary key.
constexpr char kShapeDigit = '\xE9';

bool Has(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }
// Past the end it gives NUL, and the code treats NUL as "no character": SetCode skips it, and the
// Has checks on one character add `!= '\0'` guards.
char CharAt(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSlotDigit(char c) { return c >= '1' && c <= '9'; }

// Built once per predicate command by BuildPredicate. It holds references to the generation state,
// the services and the pattern record, so each write lands in the caller's objects. Run must be
// called once to set a_ and shape_ before any other member is used.
class Predicate {
public:
    Predicate(GenerationState& st, GenerationServices& sv, GenerationRecord& pattern, std::string_view params)
        : st_(st), sv_(sv), pattern_(pattern), p_(params) {}
    void Run();

private:
    // Both accessors pass this object's own fallback record or buffer to DigitSlot.
    GenerationRecord& Slot(char c) { return DigitSlot(st_.OrderedTable, c, dummy_); }
    WordCodeBuffer& Codes(char c) { return DigitSlot(st_.WordCodes, c, dummy_code_); }
    bool Tag(std::string_view tag) const { return Has(pattern_.Field8, tag); }
    // The trace counter is put in front of each line. The caller still builds the string even when
    // tracing is off.
    void Trace(const std::string& line) {
        if (sv_.Tracing()) sv_.Trace(TraceSection::Log4, std::to_string(sv_.TraceCounter()) + line);
    }
    // Every write to the clause goes through here or through the Attach helpers, so the clause
    // never grows past kClauseTextCapacity.
    void Append(std::string_view s) {
        st_.ClauseText += s;
        if (st_.ClauseText.size() > kClauseTextCapacity) st_.ClauseText.resize(kClauseTextCapacity);
    }
    // Joins SuffixText with the verb rules: trailing blanks are trimmed, and the t of et/git turns
    // into d before a vowel.
    void Attach() { AttachVerbSuffix(st_.ClauseText, st_.SuffixText); }
    // InflectVerb clears positions 1-8 of InflectionCode on return. So every second inflection
    // first reloads the code, through LoadCode, Assign or the saved code text.
    void Inflect() { InflectVerb(st_, sv_, a_ - '0'); }
    // Replaces InflectionCode with the verb's word code. Edits made only to InflectionCode, such
    // as Mood or PersonFromAd, are lost at each reload.
    void LoadCode() { st_.InflectionCode.Assign(Codes(a_).Text()); }
    /// Writes a code position of the verb's word code and of the code being
    /// inflected. An absent character (an empty field) writes nothing: a NUL
    /// would end the code there.
    void SetCode(std::size_t pos, char c) {
        if (c == '\0') return;
        Codes(a_).Set(pos, c);
        st_.InflectionCode.Set(pos, c);
    }
    // When both tags are present, the question tag wins because it is applied second.
    void Mood() {
        if (Tag("<?=O>")) st_.InflectionCode.Set(6, 'O');
        if (Tag("<O=?>")) st_.InflectionCode.Set(6, '?');
    }
    /// Person from the verb code slot of verb k named after "<AD>".
    void PersonFromAd() {
        // The digit after "<AD>" names a verb code slot, and the first letter of that slot gives
        // the person. A missing or out-of-range digit gives 'C'. So does a letter outside A-D, so
        // 'E' is never taken from here.
        const auto at = pattern_.Field8.find("<AD>");
        if (at == std::string::npos) return;
        const int k = CharAt(pattern_.Field8, at + 4) - '0';
        char person = 'C';
        if (k >= 0 && static_cast<std::size_t>(k) < kVerbCodeSlotCount) {
            const char c = CharAt(st_.VerbCodeSlots[static_cast<std::size_t>(k)], 0);
            if (c >= 'A' && c <= 'D') person = c;
        }
        st_.InflectionCode.Set(1, person);
    }
    // "<QA>" is included here. The finite path's own check only covers QE, QC and QI.
    void ParticipleTags() {
        if (Tag("<QE>") || Tag("<QC>") || Tag("<QI>") || Tag("<QA>")) st_.SuffixText = st_.ParticipleText;
    }
    /// A double quote + "W" + slot in the parameters: the relative word.
    void RelativeWord() {
        // The slot digit follows "\"W", and a non-digit reads slot '0'. For "\"W3E" on a "who"
        // slot, the result is the participle plus its case ending.
        const auto q = p_.find("\"W");
        if (q == std::string_view::npos) return;
        const char r = IsDigit(CharAt(p_, q + 2)) ? CharAt(p_, q + 2) : '0';
        std::string key = Slot(r).Key;
        // Only the copy is lowercased for the question-word test. The dictionary look-up below
        // uses the key as stored.
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (key == "what" || key == "what_time" || key == "when" || key == "where" || key == "who") {
            st_.SuffixText = st_.ParticipleText;
            if (CharAt(p_, q + 3) == 'E') st_.SuffixText += st_.ParticipleCaseText;
        } else if (const GenerationRecord* hit =
                       sv_.LookUpEnglish(Slot(r).Key + CharAt(Slot(a_).Field6, 0) + st_.SuffixText)) {
            st_.SuffixText = hit->Meaning;
        }
    }
    // Puts the question word, or its "word=verb" translation, in front of the last occurrence of
    // the verb. Anything after that occurrence is dropped. When the verb is not found, the whole
    // clause is kept and the word and verb are added after it.
    void QuestionWord() {
        if (!Tag("<MQ>")) return;
        const GenerationRecord* r = sv_.LookUpEnglish(st_.QuestionWordText + "=" + verb_);
        const std::string word = r ? r->Meaning : st_.QuestionWordText;
        std::string before = st_.ClauseText;
        const auto at = before.rfind(verb_);
        if (at != std::string::npos) before.resize(at);
        st_.ClauseText = before + word + " " + verb_;
    }
    // Finite seeds SuffixText with the raw code, so a code that was never replaced still carries
    // its stem-class digit at index 3. That digit makes Finish empty the suffix.
    void Finish() {
        // A suffix that still holds a digit after its first character is an
        // unconsumed code, not Turkish.
        for (std::size_t i = 1; i < st_.SuffixText.size(); ++i)
            if (IsDigit(st_.SuffixText[i])) {
                st_.SuffixText.clear();
                break;
            }
        // "dtm=2" in the pattern tags suppresses the suffix but keeps the trailing space.
        if (Tag("dtm=2")) st_.SuffixText.clear();
        Attach();
        Append(" ");
    }
    void Finite(bool general);
    bool InfinitiveForm();
    void AuxiliaryEntry(const std::string& key);
    void Subject(char letter);
    void Auxiliary(char letter);

    GenerationState& st_;
    GenerationServices& sv_;
    GenerationRecord& pattern_;
    std::string_view p_;
    // The first parameter character. It names the verb's slot in the ordered table and in the word
    // codes.
    char a_ = '0';
    // Left empty when the first parameter is not a slot digit 1-9. QuestionWord then searches for
    // an empty string.
    std::string verb_;
    std::string shape_;
    // The fallback objects handed to DigitSlot by Slot and Codes.
    GenerationRecord dummy_;
    WordCodeBuffer dummy_code_;
};

// Runs the steps in a fixed order: verb, shape, "PE" replacement, construction letter, stem,
// subject, auxiliary, then inflection by letter. Subject and Auxiliary only change the word code,
// and the cases read it back through LoadCode.
void Predicate::Run() {
    a_ = CharAt(p_, 0);
    // The verb: the meaning of the word slot the predicate names.
    if (IsSlotDigit(a_)) {
        verb_ = std::string(text::TrimRight(Slot(a_).Meaning));
        st_.PredicateField = Slot(a_).Field6;
        st_.PredicateVerbText = verb_;
    }
    // The construction shape.
    shape_ = "P";
    // A letter A-H straight after A, D or Y also turns into the mark, as it stands for a slot. For
    // "1A2D3", the shape is "P" + mark + "A" + mark + "D" + mark, the obligation shape
    // InfinitiveForm tests. For "1AB", the B becomes a mark.
    for (std::size_t i = 0; i < p_.size(); ++i) {
        const char c = p_[i];
        const char before = i > 0 ? p_[i - 1] : 'P';
        if (IsDigit(c)) shape_ += kShapeDigit;
        else if (shape_.size() >= 2 && c >= 'A' && c <= 'H' && (before == 'A' || before == 'D' || before == 'Y'))
            shape_ += kShapeDigit;
        else shape_ += c;
    }
    // "PE": the named slot takes its "(4)" entry.
    if (const auto pe = p_.find("PE"); pe != std::string_view::npos && pe + 2 < p_.size()) {
        const char w = p_[pe + 2];
        GenerationRecord& sw = Slot(w);
        if (const GenerationRecord* r = sv_.LookUpEnglish(sw.Key + "(4)")) {
            const std::string key = sw.Key;
            sw = *r;
            sw.Key = key;
            Codes(w).Set(8, 'Z');
            pattern_.Field8 = "6=Z";
        }
    }
    // The construction letter.
    char letter = '0';
    // A shape with no dictionary entry, or one with an empty meaning, keeps '0'. Subject,
    // Auxiliary and the switch then do nothing for it.
    if (const GenerationRecord* r = sv_.LookUpEnglish(shape_); r && !r->Meaning.empty()) letter = r->Meaning[0];
    // The verb stem.
    if (Has("HIJKLMOPQRSTVWZbcef", std::string_view(&letter, 1)) && letter != '\0') {
        // For the letters listed above, the verb's meaning goes into the clause at this point.
        // Later suffixes attach to it, and EndsVoiceless reads its last letter.
        GenerationRecord& sa = Slot(a_);
        Append(sa.Meaning);
        // A field 6 too short for a position leaves that position as it was
        // (a NUL there would cut the code short).
        const char kind = CharAt(sa.Field6, 1), cls = CharAt(sa.Field6, 0);
        // Field 6 of the verb slot gives the clause kind (character 2) and the stem class
        // (character 1). Both go into the word code and InflectionCode.
        SetCode(2, kind);
        SetCode(4, cls);
        // An 'N' at position 5 of the slot's code makes the verb negative ('b', read as 'B').
        if (CharAt(sa.Code, 4) == 'N') Codes(a_).Set(5, 'b');
        if (!sa.Key.empty() && sa.Key.back() == 's') st_.InflectionCode.Set(8, 'S');
        Trace("0---> sfiil-->" + verb_ + "+" + Codes(a_).Text());
    } else {
        Trace("0-- sfiil->" + shape_ + "..yok");
    }
    // Subject and auxiliary.
    Subject(letter);
    Auxiliary(letter);
    // Normalise the construction letter.
    if (letter == 'I' || letter == 'K' || letter == 'L') letter = 'J';
    else if (letter == 'P' || letter == 'Q' || letter == 'R') letter = 'O';
    else if (letter == 'Z') letter = 'M';
    const std::string e(1, kShapeDigit);
    // In the shape "PéAéDéHé", the tense letter is 'F'. When the word two slots before the verb is
    // "had", the clause kind becomes '2'; for verb slot '4', slot '2' is the one checked.
    if (shape_ == "P" + e + "A" + e + "D" + e + "H" + e) {
        Codes(a_).Set(3, 'F');
        if (a_ - '0' >= 2 && Slot(static_cast<char>(a_ - 2)).Key == "had") Codes(a_).Set(2, '2');
    }
    // The inflection.
    switch (letter) {
        case '0': break;
        // This copies field 4 of the slot named by the fourth parameter, with no inflection.
        case 'C':
            Append(Slot(CharAt(p_, 3)).Field4 + " ");
            break;
        case 'G': {
            const char q = CharAt(p_, 2);
            std::string text = Slot(q).Meaning;
            const char polarity = CharAt(pattern_.Field5, 2);
            // NegationSuffix reads the stem class from InflectionCode position 4. So the class of
            // the named slot is written there first.
            if (polarity == 'b' || polarity == 'B') {
                st_.InflectionCode.Set(4, CharAt(Slot(q).Field6, 0));
                NegationSuffix(st_);
                text += st_.SuffixText;
            }
            Append(text + " ");
            break;
        }
        case 'J':
            LoadCode();
            Mood();
            Inflect();
            ParticipleTags();
            // "\"R" in the parameters selects the participle. RelativeWord may still replace it
            // afterwards.
            if (Has(p_, "\"R")) st_.SuffixText = st_.ParticipleText;
            RelativeWord();
            Attach();
            Append(" ");
            break;
        case 'S':
            LoadCode();
            // Position 7 (auxiliary) takes position 5 of the code of the slot named by the third
            // parameter.
            st_.InflectionCode.Set(7, CharAt(Slot(CharAt(p_, 2)).Code, 4));
            Inflect();
            Finish();
            break;
        case 'V':
            // This is written to the word code before LoadCode so that it reaches InflectionCode.
            // The suffix is appended as it is, without AttachVerbSuffix's stem rules.
            Codes(a_).Set(3, 'U');
            LoadCode();
            if (Tag("<?=O>")) st_.InflectionCode.Set(6, 'O');
            Inflect();
            QuestionWord();
            Append(st_.SuffixText + " ");
            break;
        case 'T':
            LoadCode();
            // Clause kind '2' is set on InflectionCode alone. The re-inflection for "<HF>" below
            // sets it again after its LoadCode.
            st_.InflectionCode.Set(2, '2');
            Mood();
            PersonFromAd();
            Inflect();
            ParticipleTags();
            if (Tag("<HF>")) {
                if (const GenerationRecord* r = sv_.LookUpEnglish("IF+" + st_.SuffixText)) {
                    st_.SuffixText = r->Meaning;
                } else {
                    // This reload drops the Mood and "<AD>" person edits made above, because only
                    // the clause kind and position 7 'F' are set again.
                    LoadCode();
                    st_.InflectionCode.Set(2, '2');
                    st_.InflectionCode.Set(7, 'F');
                    Inflect();
                }
            }
            if (Has(p_, "\"F")) {
                const GenerationRecord* r = sv_.LookUpEnglish("IF+" + st_.SuffixText);
                // With no "IF+" entry, " ise" is appended to the inflected form.
                st_.SuffixText = r ? r->Meaning : st_.SuffixText + " ise";
            }
            QuestionWord();
            Finish();
            break;
        case 'W':
            // In the word code, clause kind '1' becomes 'I'. With position 7 'S', that gives the
            // -erken form.
            if (Codes(a_).At(2) == '1') Codes(a_).Set(2, 'I');
            LoadCode();
            Mood();
            if (Tag("<Y=I>")) st_.InflectionCode.Set(3, '1');
            if (Tag("<HF>")) {
                // Only the lowercase 'b' at position 5 selects offset 12 here.
                st_.SuffixText = ProgressiveConditionalSuffix(st_.InflectionCode.At(5) == 'b' ? 12 : 0,
                                                              st_.InflectionCode.Text());
                Finish();
                break;
            }
            Finite(false);
            break;
        case 'b': {
            const char aux = CharAt(p_, 2);
            st_.InflectionCode.Set(4, CharAt(Slot(aux).Field6, 0));
            NegationSuffix(st_);
            Attach();
            break;
        }
        case 'c': {
            const char aux = CharAt(p_, 2);
            const char cls = CharAt(Slot(aux).Field6, 0);
            Codes(aux).Set(4, cls);
            st_.InflectionCode.Set(4, cls);
            InfinitiveSuffix(st_);
            // Either condition appends the first two letters of the infinitive before the
            // infinitive itself. For "mek", "me" is appended first, then "mek" is attached, giving
            // "...memek", the negative infinitive.
            if (CharAt(p_, 3) == 'I' || CharAt(Slot(aux).Code, 4) == 'N') Append(st_.SuffixText.substr(0, 2));
            TrimClauseRight(st_.ClauseText);
            Attach();
            Append(" ");
            break;
        }
        case 'e':
            LoadCode();
            Inflect();
            Attach();
            Append(" ");
            break;
        case 'f':
            InfinitiveSuffix(st_);
            // Only an exact "mek" takes "te"; any other infinitive takes "ta". This gives the
            // -mekte/-makta form.
            st_.SuffixText += st_.SuffixText == "mek" ? "te" : "ta";
            Attach();
            break;
        case 'O': {
            // A code with position 8 set but position 7 empty gets '0' at 7. A NUL there would end
            // the code before position 8.
            if (Codes(a_).At(7) == '\0' && Codes(a_).At(8) != '\0') Codes(a_).Set(7, '0');
            std::string be_field4;
            // In this case, field 4 of the "be_" + key entry goes into the clause, and the "P_"
            // entry supplies its field 4 instead of its meaning.
            if (Codes(a_).At(3) == '9' && Codes(a_).At(8) == '9') {
                if (const GenerationRecord* r = sv_.LookUpEnglish("be_" + Slot(a_).Key)) {
                    be_field4 = r->Field4;
                    Append(be_field4);
                }
            }
            if (const GenerationRecord* r = sv_.LookUpEnglish("P_" + Codes(a_).Text())) {
                st_.SuffixText = be_field4.empty() ? r->Meaning : r->Field4;
            } else {
                // This scans the parameters in pairs: 'F' copies the auxiliary from position 5 of
                // the slot's code, and 'G' maps field 5 '1' to tense 'F' and '5' to 'G'.
                for (std::size_t i = 1; i + 1 < p_.size(); ++i) {
                    if (p_[i] == 'F') Codes(a_).Set(7, CharAt(Slot(p_[i + 1]).Code, 4));
                    if (p_[i] == 'G') {
                        const char f = CharAt(Slot(p_[i + 1]).Field5, 0);
                        if (f == '1') Codes(a_).Set(3, 'F');
                        else if (f == '5') Codes(a_).Set(3, 'G');
                    }
                }
                // An 'R' anywhere after the verb digit sets position 7 'R', overriding any 'F'
                // group.
                if (Has(p_.substr(1), "R")) Codes(a_).Set(7, 'R');
                LoadCode();
                Inflect();
            }
            Finish();
            break;
        }
        case 'H': Finite(false); break;
        case 'M': {
            // The code is loaded before the tags, because InfinitiveForm reads the stem class from
            // InflectionCode. The tag writes below go to the word code only, and they reach the
            // inflection through the later LoadCode.
            LoadCode();
            const std::pair<const char*, char> tags[] = {{"<HF>", 'F'}, {"<HG>", 'G'}, {"<HJ>", 'J'}, {"<HK>", 'K'},
                                                         {"<HT>", 'T'}, {"<HL>", 'L'}, {"<HS>", 'S'}, {"<HH>", 'H'}};
            // When several tags match, the last one in table order sets position 7. "<MY>" below
            // overrides them all.
            for (const auto& [tag, pos7] : tags)
                if (Tag(tag)) Codes(a_).Set(7, pos7);
            if (Tag("<MY>")) {
                Codes(a_).Set(1, 'C');
                Codes(a_).Set(7, 'M');
            }
            if (Tag("<MK>") && Codes(a_).At(2) == '1') Codes(a_).Set(7, 'M');
            if (Tag("<MX>")) Codes(a_).Set(1, 'C');
            if (!InfinitiveForm()) Finite(false);
            break;
        }
        default: Finite(true); break;
    }
}

/// The infinitive-based forms of the M construction. "PéAéDé" with "<ZM>"
/// and the auxiliary "ought to" or "must" is the participle of obligation
/// (okumak gereken); "PéAéDéHé" is the infinitive followed by the word the
/// "MP_" entry of the verb's code gives (okumak zorundaydım), the code in the
/// past for the auxiliary "had" or "did". Returns false for other shapes.
bool Predicate::InfinitiveForm() {
    // Both shapes test the exact construction string built in Run, mark characters included.
    const std::string e(1, kShapeDigit);
    const bool obligation = shape_ == "P" + e + "A" + e + "D" + e;
    const bool with_word = shape_ == "P" + e + "A" + e + "D" + e + "H" + e;
    if (!obligation && !with_word) return false;
    // The fifth parameter character names the auxiliary. In "1A2D3", this is slot '3', the one
    // after D.
    const std::string& aux = Slot(CharAt(p_, 4)).Key;
    if (obligation && !(Tag("<ZM>") && (aux == "ought_to" || aux == "ought to" || aux == "must"))) return false;
    st_.InflectionCode.Set(4, CharAt(Slot(a_).Field6, 0));
    InfinitiveSuffix(st_);
    Attach();
    if (obligation) {
        Append(" gereken ");
        return true;
    }
    // For "had" or "did", this is written to the word code before LoadCode, so the "MP_" key
    // carries clause kind '2'.
    if (aux == "had" || aux == "did") Codes(a_).Set(2, '2');
    LoadCode();
    Mood();
    const std::string key = "MP_" + st_.InflectionCode.Text();
    const GenerationRecord* r = sv_.LookUpEnglish(key);
    Trace(std::string("4-->") + (r ? "MP_.true.." : "MP_.false..") + key);
    Append(" ");
    // A missing entry, or one whose meaning is only blanks, leaves the infinitive followed by a
    // single space.
    if (r && !text::Trim(r->Meaning).empty()) Append(std::string(text::Trim(r->Meaning)) + " ");
    return true;
}

/// An entry for an auxiliary word ("have+JJ+" + key, "be_" + key): its
/// field 6 carries the codes the auxiliary gives the verb, character 1 for
/// code position 3 (the tense) and, when it is a letter, character 2 for
/// position 7.
void Predicate::AuxiliaryEntry(const std::string& key) {
    // The first field-6 character is written even when it is not a letter. A NUL is never written,
    // because SetCode skips it.
    const GenerationRecord* r = sv_.LookUpEnglish(key);
    Trace(std::string("4-->") + (r ? "..AUX.true.." : "..AUX.false..") + key);
    if (!r || r->Field6.empty()) return;
    SetCode(3, r->Field6[0]);
    const char aux = CharAt(r->Field6, 1);
    if (std::isalpha(static_cast<unsigned char>(aux))) SetCode(7, aux);
}

void Predicate::Subject(char letter) {
    // The subject is the second parameter character, either a slot digit or a letter A-E.
    if (!Has("HIJKLMOPQRSTVW", std::string_view(&letter, 1)) || letter == '\0') return;
    const char s = CharAt(p_, 1);
    if (IsDigit(s)) {
        const GenerationRecord& ss = Slot(s);
        char person = 'C';
        // Person '0' (no person) applies only when the saved transfer rule names R1_PPGGPP with
        // "dwx=1". A subject with a non-empty field 6 overrides it.
        if (Has(st_.TransferSavedRule.Key, "R1_PPGGPP") && Has(st_.TransferSavedRule.Field6, "dwx=1")) person = '0';
        if (!ss.Field6.empty()) person = CharAt(ss.Field6, 1);
        // Anything outside 0, A, B, D and E becomes 'C', including the '?' of a question subject
        // and a missing character.
        if (!Has("0ABDE", std::string_view(&person, 1)) || person == '\0') person = 'C';
        if (ss.Key == "who") person = 'C';
        Codes(a_).Set(1, person);
        const char cls = CharAt(ss.Field6, 0);
        // A class of 'n' or 'N' makes the verb negative, and a '?' person makes it a question.
        if (cls == 'n' || cls == 'N') Codes(a_).Set(5, 'b');
        if (CharAt(ss.Field6, 1) == '?') Codes(a_).Set(6, '?');
    } else if (s >= 'A' && s <= 'E') {
        // The saved slot index is the parameter length plus one: for "1B2", this reads saved slot
        // 4. An index past the table leaves the person unchanged.
        const std::size_t slot = p_.size() + 1;
        if (slot < st_.SavedOrderedTable.size()) {
            const char person = CharAt(st_.SavedOrderedTable[slot].Field6, 1);
            if (person != '\0') Codes(a_).Set(1, person);
        }
    }
}

void Predicate::Auxiliary(char letter) {
    // The auxiliary is the third parameter character, and its effect depends on the raw
    // construction letter.
    const char p = CharAt(p_, 2);
    if (p == '\0') return;
    if (Has("LMOPQRZ", std::string_view(&letter, 1)) && letter != '\0') {
        if (p >= 'A' && p <= 'E') {
            // For a letter A-E, the tense comes from saved slot 0 in one group, and from the saved
            // slot at the letter's offset in the other.
            const char c = CharAt(st_.SavedOrderedTable[0].Field6, 0);
            if (c != '\0') Codes(a_).Set(3, c);
            return;
        }
        // A '0' means no auxiliary, and the code stays as it is.
        if (p == '0') return;
        const char cls = CharAt(Slot(p).Field6, 0);
        SetCode(3, cls);
        if (CharAt(p_, 3) == 'R') Codes(a_).Set(7, 'R');
        else if (IsDigit(CharAt(p_, 3))) Codes(a_).Set(8, CharAt(Slot(CharAt(p_, 3)).Field6, 0));
    } else if (Has("IWXYe", std::string_view(&letter, 1)) && letter != '\0') {
        if (p >= 'A' && p <= 'E') {
            const char c = CharAt(st_.SavedOrderedTable[static_cast<std::size_t>(p - 'A')].Field6, 0);
            if (c != '\0') Codes(a_).Set(3, c);
        } else {
            char c = CharAt(Slot(p).Field5, 0);
            // Field 5 '0' counts as '1', so a zero never reaches the tense position.
            if (c == '0') c = '1';
            if (c != '\0') Codes(a_).Set(3, c);
        }
        if (CharAt(Slot(a_).Code, 3) == 'I') Codes(a_).Set(2, 'I');
    }
}

void Predicate::Finite(bool general) {
    LoadCode();
    // Ready-made question answers.
    if (!st_.QuestionCodes[static_cast<std::size_t>(a_ - '0') % kOrderedSlots].empty() &&
        st_.QuestionCodes[static_cast<std::size_t>(a_ - '0') % kOrderedSlots][0] == 'Q') {
        if (const GenerationRecord* r = sv_.LookUpEnglish("QCF_" + Codes(a_).Text())) {
            st_.SuffixText = r->Meaning;
            Finish();
            return;
        }
    }
    if (Tag("<FQ>")) {
        std::string code = Codes(a_).Text();
        // Polarity 'b' is read as 'B', so both spellings share one "MQA_"/"MQ*_" entry.
        if (code.size() >= 5 && code[4] == 'b') code[4] = 'B';
        const std::string prefix = (Tag("<FQ>C") || Tag("<FQ>I")) ? "MQ*_" : "MQA_";
        if (const GenerationRecord* r = sv_.LookUpEnglish(prefix + code)) {
            st_.SuffixText = r->Meaning;
            Trace("4-->MQevet==" + r->Meaning);
            Finish();
            return;
        }
    }
    // Mood, auxiliary and person tags.
    Mood();
    // These three edits touch only InflectionCode. A re-inflection from the word code loses them.
    if (Tag("<MK>")) st_.InflectionCode.Set(7, 'M');
    if (Tag("<MX>") || Tag("<MY>")) st_.InflectionCode.Set(1, 'C');
    PersonFromAd();
    // The general path takes further groups after the verb; each is written
    // into the verb's word code too, so a re-inflection keeps it.
    if (general) {
        // Each group letter reads the character after it. For "1J2E3", the first step looks up
        // "have+JJ+" plus slot 2's key, skips the 2, and then looks up "be_" plus slot 3's key.
        for (std::size_t i = 1; i < p_.size(); ++i) {
            const char g = p_[i];
            const char s = CharAt(p_, i + 1);
            switch (g) {
                case 'J':
                    if (IsDigit(s)) AuxiliaryEntry("have+JJ+" + Slot(s).Key);
                    break;
                case 'E':
                    if (IsDigit(s)) AuxiliaryEntry("be_" + Slot(s).Key);
                    break;
                case 'A':
                    if (IsDigit(s)) {
                        const char person = CharAt(Slot(s).Field6, 1);
                        if (person >= 'A' && person <= 'E') SetCode(1, person);
                    }
                    break;
                case 'D':
                    if (s == 'B') SetCode(3, 'B');
                    else if (IsDigit(s)) SetCode(3, CharAt(Slot(s).Field6, 0));
                    break;
                case 'R': SetCode(7, 'R'); break;
                case 'H': SetCode(2, '2'); break;
                case 'U': SetCode(3, 'U'); break;
                case 'u': SetCode(3, 'u'); break;
                case 'Y':
                    if (IsDigit(s)) SetCode(3, CharAt(Slot(s).Field5, 0));
                    break;
                case 'F':
                    if (IsDigit(s)) SetCode(7, CharAt(Slot(s).Code, 4));
                    break;
                case 'G':
                    if (IsDigit(s)) {
                        const char f = CharAt(Slot(s).Field5, 0);
                        if (f == '1') SetCode(3, 'F');
                        else if (f == '5') SetCode(3, 'G');
                    }
                    break;
                default: break;
            }
            // A group's slot digit is no group letter of its own.
            if (g != 'R' && g != 'H' && IsDigit(s)) ++i;
        }
    }
    // The code itself, or a subordinate form.
    const std::string code = st_.InflectionCode.Text();
    // The raw code is the fallback suffix. Finish discards it when no form replaces it.
    st_.SuffixText = code;
    st_.ParticipleText.clear();
    st_.ParticipleCaseText.clear();
    const int offset = st_.InflectionCode.At(5) == 'b' ? 12 : 0;
    // The voicing test reads the last letter of the verb as already written into the clause.
    const bool voiceless = EndsVoiceless(std::string(text::TrimRight(st_.ClauseText)));
    if (Tag("<HF>")) {
        const std::string c = ConditionalSuffix(offset, code, voiceless);
        // "***" means no conditional exists for this clause kind. The finite path then goes on.
        if (c != "***") {
            st_.SuffixText = c;
            Finish();
            return;
        }
    }
    // Only the first matching tag of HG, HJ and HL chooses the form, in that order.
    if (Tag("<HG>")) st_.SuffixText = AfterSuffix(offset, code, voiceless);
    else if (Tag("<HJ>")) st_.SuffixText = BeforeSuffix(code);
    else if (Tag("<HL>")) st_.SuffixText = UntilSuffix(code);
    if (Tag("<HG>") || Tag("<HJ>") || Tag("<HL>")) {
        Finish();
        return;
    }
    // The finite verb and its tags.
    Inflect();
    if (Tag("<QE>") || Tag("<QC>") || Tag("<QI>")) st_.SuffixText = st_.ParticipleText;
    QuestionWord();
    if (Tag("<MY>")) {
        // The suffix look-up result is given a leading space; the code look-up result is not.
        if (const GenerationRecord* r = sv_.LookUpEnglish("MY_" + st_.SuffixText)) st_.SuffixText = " " + r->Meaning;
        else if (const GenerationRecord* r2 = sv_.LookUpEnglish("MY_" + code)) st_.SuffixText = r2->Meaning;
    }
    if (const auto at = pattern_.Field8.find("<QY>"); at != std::string::npos) {
        if (const GenerationRecord* r = sv_.LookUpEnglish("IF+" + st_.SuffixText)) {
            st_.SuffixText = r->Meaning;
        } else {
            // The saved code is restored because the last inflection cleared it. Position 7 'F'
            // then selects the conditional auxiliary.
            st_.InflectionCode.Assign(code);
            st_.InflectionCode.Set(7, 'F');
            Inflect();
        }
        static constexpr std::string_view kEver[] = {"", " her ne", " her yerde", " her zaman", " her kim"};
        const int d = CharAt(pattern_.Field8, at + 4) - '0';
        // A digit of 1-4 after "<QY>" puts the matching "her ..." phrase in front of the whole
        // clause. Any other digit adds nothing.
        if (d >= 1 && d <= 4) st_.ClauseText = std::string(kEver[d]) + " " + st_.ClauseText;
    }
    const std::pair<const char*, char> reinflect[] = {{"<HN>", 'N'}, {"<HK>", 'K'}, {"<HT>", 'T'},
                                                      {"<HS>", 'S'}, {"<HH>", 'H'}, {"<HZ>", 'Z'}};
    char last = '\0';
    // The last matching tag in table order wins. The re-inflection starts from the word code, so
    // it keeps the general-group edits but not the Mood or person tags.
    for (const auto& [tag, pos7] : reinflect)
        if (Tag(tag)) last = pos7;
    if (last) {
        st_.InflectionCode.Assign(Codes(a_).Text());
        st_.InflectionCode.Set(7, last);
        Inflect();
    }
    if (general) {
        if (const GenerationRecord* r = sv_.LookUpEnglish("IF_" + st_.SuffixText)) st_.SuffixText = r->Meaning;
        if (Has(p_, "\"F")) {
            const GenerationRecord* r = sv_.LookUpEnglish("IF+" + st_.SuffixText);
            if (r) st_.SuffixText = r->Meaning;
            st_.SuffixText += " ise ";
        }
        // For "\"W", the relative form replaces all lookups above. The case ending is added when
        // the character after the slot digit is 'E'.
        if (const auto w = p_.find("\"W"); w != std::string_view::npos) {
            st_.SuffixText = st_.ParticipleText;
            if (CharAt(p_, w + 3) == 'E') st_.SuffixText += st_.ParticipleCaseText;
        }
    }
    Finish();
}

}  // namespace

// Each call builds a new Predicate object. A "PE" command rewrites pattern's field 8 in the
// caller's record.
void BuildPredicate(GenerationState& state, GenerationServices& services, GenerationRecord& pattern,
                    std::string_view params) {
    Predicate(state, services, pattern, params).Run();
}

}  // namespace zelmor::en_tr
