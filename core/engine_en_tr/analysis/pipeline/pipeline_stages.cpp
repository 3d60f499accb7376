/*
 * Moves a sentence between the engine's state (EnTrState) and the separate state that Turkish
 * generation works on (GenerationState), and runs generation inside that round trip. For an
 * assembly, a fresh GenerationState is filled by CopyToGeneration, generation runs with an
 * EngineGenerationServices that sends its look-ups, noun endings and trace lines back to the
 * engine, and CopyFromGeneration writes the results back. Verb inflection does the same with only
 * the inflection fields. PipelineStages runs the transfer first and, when the transfer produced
 * nothing, falls back to listing the words and skips mode-0 assembly. FinishTurkishText then
 * tidies commas and sentence marks of the final text.
 */
#include "core/engine_en_tr/analysis/pipeline/pipeline_stages.h"

#include <algorithm>

#include "core/engine_en_tr/generation/assemble_sentence.h"
#include "core/engine_en_tr/generation/inflection.h"
#include "core/text/search.h"
#include "core/text/turkish_case.h"

namespace zelmor::en_tr {

// Converts field by field; FromGenerationRecord below assigns the same nine fields back, so a
// field added to one function must also be added to the other.
GenerationRecord ToGenerationRecord(const WordRecord& rec) {
    GenerationRecord g;
    g.Key = rec.key.str();
    g.Code = rec.code.str();
    g.Field2 = rec.field2.str();
    g.Meaning = rec.meaning.str();
    g.Field4 = rec.field4.str();
    g.Field5 = rec.field5.str();
    g.Field6 = rec.field6.str();
    g.Field7 = rec.field7.str();
    g.Field8 = rec.field8.str();
    return g;
}

void FromGenerationRecord(const GenerationRecord& rec, WordRecord& out) {
    out.key = rec.Key;
    out.code = rec.Code;
    out.field2 = rec.Field2;
    out.meaning = rec.Meaning;
    out.field4 = rec.Field4;
    out.field5 = rec.Field5;
    out.field6 = rec.Field6;
    out.field7 = rec.Field7;
    out.field8 = rec.Field8;
}

namespace {

template <std::size_t N, std::size_t M>
void ToTable(const std::array<WordRecord, N>& from, std::array<GenerationRecord, M>& to) {
    // Only the first min(N, M) entries are converted; if the generation table is longer, its
    // remaining entries keep what they already held.
    for (std::size_t i = 0; i < std::min(N, M); ++i) to[i] = ToGenerationRecord(from[i]);
}

template <std::size_t N, std::size_t M>
void FromTable(const std::array<GenerationRecord, N>& from, std::array<WordRecord, M>& to) {
    // The same bound applies in this direction: engine entries past the length of the generation
    // table are left untouched.
    for (std::size_t i = 0; i < std::min(N, M); ++i) FromGenerationRecord(from[i], to[i]);
}

/// The inflection results every call hands back.
void CopyInflectionResults(const InflectionState& g, EnTrState& s) {
    s.SuffixText = g.SuffixText;
    s.ParticipleText = g.ParticipleText;
    s.ParticipleCaseText = g.ParticipleCaseText;
    s.InflectionCode = g.InflectionCode.Text();
    s.ComplementCode = g.ComplementCode.Text();
    // The index stays below both kVerbCodeSlotCount and the engine array's size, so either side
    // may be the shorter one.
    for (std::size_t i = 0; i < kVerbCodeSlotCount && i < s.VerbCodeSlots.size(); ++i)
        s.VerbCodeSlots[i] = g.VerbCodeSlots[i];
}

// The input side of inflection: the codes are assigned from views and the texts are copied into
// std::string. InflectVerb uses it directly, and CopyToGeneration uses it before every assembly.
void CopyInflectionInputs(const EnTrState& s, InflectionState& g) {
    g.InflectionCode.Assign(s.InflectionCode.view());
    g.ComplementCode.Assign(s.ComplementCode.view());
    g.ClauseText = s.ClauseText.str();
    g.SuffixText = s.SuffixText.str();
    g.ParticipleText = s.ParticipleText.str();
    g.ParticipleCaseText = s.ParticipleCaseText.str();
    // The engine's "no state yet" is the neutral state of generation.
    g.SentenceState = s.SentenceState == '\0' ? '0' : s.SentenceState;
    for (std::size_t i = 0; i < kVerbCodeSlotCount && i < s.VerbCodeSlots.size(); ++i)
        g.VerbCodeSlots[i] = s.VerbCodeSlots[i].str();
}

}  // namespace

void CopyToGeneration(const EnTrState& s, GenerationState& g) {
    CopyInflectionInputs(s, g);
    ToTable(s.OrderedTable, g.OrderedTable);
    ToTable(s.SavedOrderedTable, g.SavedOrderedTable);
    ToTable(s.ModuleRecords, g.ModuleRecords);
    g.CurrentRecord = ToGenerationRecord(s.CurrentRecord);
    // Generation's transfer rule is taken from the first entry of the saved clause table, and its
    // current word from TemplateWord.
    g.TransferSavedRule = ToGenerationRecord(s.SavedClauseTable[0]);
    g.ClauseTemplate = s.ClauseTemplate.str();
    for (std::size_t i = 0; i < kOrderedSlots && i < s.WordCodes.size(); ++i) {
        g.WordCodes[i].Assign(s.WordCodes[i].view());
        g.QuestionCodes[i] = s.QuestionCodes[i].str();
    }
    g.QuestionWordText = s.QuestionWordText.str();
    g.PredicateField = s.PredicateField.str();
    g.ModuleKinds = s.ModuleKinds.str();
    g.CurrentWord = s.TemplateWord;
    g.TransferCode = s.TransferCode.str();
    g.TransferDone = s.TransferDone;
    g.TurkishBufferA = s.TurkishBufferA.str();
    g.TurkishBufferB = s.TurkishBufferB.str();
    g.ResultPrefix = s.ResultPrefix.str();
    g.ResultSuffix = s.ResultSuffix.str();
}

void CopyFromGeneration(const GenerationState& g, EnTrState& s, CopyBack what) {
    CopyInflectionResults(g, s);
    s.ClauseText = g.ClauseText;
    s.SentenceState = g.SentenceState;
    s.TurkishBufferA = g.TurkishBufferA;
    s.TurkishBufferB = g.TurkishBufferB;
    s.ResultPrefix = g.ResultPrefix;
    s.ResultSuffix = g.ResultSuffix;
    s.QuestionWordText = g.QuestionWordText;
    s.PredicateField = g.PredicateField;
    // A Texts copy stops here, so the tables, the current record, the template, the word and
    // question codes, the module kinds and TransferCode stay as the caller set them.
    if (what == CopyBack::Texts) return;
    FromTable(g.OrderedTable, s.OrderedTable);
    FromTable(g.SavedOrderedTable, s.SavedOrderedTable);
    FromTable(g.ModuleRecords, s.ModuleRecords);
    FromGenerationRecord(g.CurrentRecord, s.CurrentRecord);
    s.ClauseTemplate = g.ClauseTemplate;
    for (std::size_t i = 0; i < kOrderedSlots && i < s.WordCodes.size(); ++i) {
        s.WordCodes[i] = g.WordCodes[i].Text();
        s.QuestionCodes[i] = g.QuestionCodes[i];
    }
    s.ModuleKinds = g.ModuleKinds;
    s.TransferCode = g.TransferCode;
}

// ---- EngineGenerationServices ----

const GenerationRecord* EngineGenerationServices::LookUpEnglish(std::string_view key) {
    // A non-positive return from the engine counts as a miss. On a hit, LookupRecord is converted
    // into record_, so the returned pointer points at a member that the next LookUpEnglish call on
    // this object overwrites.
    if (engine_.LookUpEnglish(key) <= 0) return nullptr;
    record_ = ToGenerationRecord(engine_.State().LookupRecord);
    return &record_;
}

std::string EngineGenerationServices::LookUpUserSentence(std::string_view text) {
    return engine_.LookUpUserSentence(text, 0);
}

std::string EngineGenerationServices::NounEnding(char letter, std::string_view text) {
    // The letter is handed to the engine as a one-character string.
    return engine_.NounEnding(std::string(1, letter), text);
}

std::string EngineGenerationServices::OrderedSlotKey(int slot) {
    // Slots outside 0..kOrderedSlots-1 give an empty key. With a generation state attached, its
    // table answers, so the key matches the table generation is working on and not the engine copy
    // made before the call.
    if (slot < 0 || slot >= static_cast<int>(kOrderedSlots)) return {};
    const auto i = static_cast<std::size_t>(slot);
    if (generation_) return generation_->OrderedTable[i].Key;
    if (i >= engine_.State().OrderedTable.size()) return {};
    return engine_.State().OrderedTable[i].key.str();
}

void EngineGenerationServices::SetWordMark(char mark) {
    // The word number comes from the attached generation's CurrentWord (copied from TemplateWord),
    // or otherwise from SetCurrentWord. Only numbers from 1 to marks.size()-1 write a mark; word 0
    // and larger numbers are ignored.
    const int word = generation_ ? generation_->CurrentWord : current_word_;
    std::string& marks = engine_.State().InflectionMarks;
    if (word >= 1 && static_cast<std::size_t>(word) < marks.size()) marks[static_cast<std::size_t>(word)] = mark;
}

long EngineGenerationServices::TraceCounter() const {
    return engine_.State().TraceCounter;
}

std::vector<std::string>& EngineGenerationServices::Log(TraceSection section) {
    EnTrState& s = engine_.State();
    switch (section) {
        case TraceSection::Log1: return s.TraceLog1;
        case TraceSection::Log2: return s.TraceLog2;
        case TraceSection::Log3: return s.TraceLog3;
        // Any section other than Log1, Log2 or Log3 goes to TraceLog4.
        default: return s.TraceLog4;
    }
}

void EngineGenerationServices::Trace(TraceSection section, std::string line) {
    // Lines are dropped while tracing is off; SortTrace still sorts whatever the log holds.
    if (!Tracing()) return;
    Log(section).push_back(std::move(line));
}

void EngineGenerationServices::SortTrace(TraceSection section) {
    auto& log = Log(section);
    // Lines are compared after Turkish lower-casing, so "Ali" and "ali" count as equal. Because
    // the sort is stable, such lines keep the order in which they were traced.
    std::stable_sort(log.begin(), log.end(), [](const std::string& a, const std::string& b) {
        return text::OrdinalCompare(text::TurkishLowerCase(a), text::TurkishLowerCase(b)) < 0;
    });
}

// ---- GenerationStages ----

void GenerationStages::AssembleSentence(EnTrServices& engine, std::string_view text, int mode) {
    EnTrState& s = engine.State();
    // A new GenerationState for each call, so nothing of an earlier assembly carries over except
    // what CopyToGeneration brings from the engine.
    auto g = std::make_unique<GenerationState>();
    CopyToGeneration(s, *g);
    // The text argument is the class pattern the caller wants assembled
    // (normally TransferCode itself).
    g->TransferCode = std::string(text);
    // Attaching g means OrderedSlotKey and SetWordMark follow generation's own table and current
    // word.
    EngineGenerationServices services(engine, g.get());
    en_tr::AssembleSentence(*g, services, mode);
    // A clause group assembled during the transfer (mode 3) hands back its
    // text only: the transfer goes on with its own clause records. The text
    // becomes part of a clause and is followed by ", ", so the blank that
    // assembly leaves after its last word goes.
    if (mode == 3) {
        while (!g->TurkishBufferB.empty() && g->TurkishBufferB.back() == ' ') g->TurkishBufferB.pop_back();
        CopyFromGeneration(*g, s, CopyBack::Texts);
    } else {
        // Every other mode writes everything back, including TransferCode, which now holds the
        // text argument set above.
        CopyFromGeneration(*g, s, CopyBack::All);
    }
}

void GenerationStages::InflectVerb(EnTrServices& engine, int slot) {
    EnTrState& s = engine.State();
    InflectionState st;
    // Only the inflection fields are copied, into an InflectionState on the stack; the sentence
    // tables are not involved.
    CopyInflectionInputs(s, st);
    // The stem decides the voicing of the suffix (t after k, p, s, t, ç, ş):
    // the caller leaves it in ClauseText; without it, the verb's meaning in
    // the word table (English-order templates), or in the ordered table when
    // the word table has nothing there.
    if (st.ClauseText.empty() && slot >= 1 && slot < kTableSlots) {
        const auto i = static_cast<std::size_t>(slot);
        // For example, slot 3 with an empty WordTable[3].meaning takes OrderedTable[3].meaning.
        // Slot 0, or a slot of kTableSlots or more, leaves ClauseText empty.
        st.ClauseText = !s.WordTable[i].meaning.empty() ? s.WordTable[i].meaning.str() : s.OrderedTable[i].meaning.str();
    }
    EngineGenerationServices services(engine);
    // No generation state is attached, so SetWordMark writes InflectionMarks[slot] through the
    // current word set here.
    services.SetCurrentWord(slot);
    en_tr::InflectVerb(st, services, slot);
    CopyInflectionResults(st, s);
}

std::unique_ptr<FullEnTrEngine> MakeFullEnTrEngine(const store::DictionaryStore& store, EngineMessages* messages) {
    return std::make_unique<FullEnTrEngine>(store, messages);
}

void PipelineStages::TransferSentence(EnTrServices& engine) {
    // Cleared for each sentence, so a fallback on the previous sentence does not suppress this
    // sentence's assembly.
    word_by_word_ = false;
    TransferStages::TransferSentence(engine);
    EnTrState& s = engine.State();
    // This counts as nothing formed when TurkishBufferA is empty and TransferCode has at most one
    // character. The default listing then fills the output, and the flag makes the following
    // mode-0 assembly a no-op.
    if (s.TurkishBufferA.view().empty() && s.TransferCode.view().size() <= 1) {
        DefaultStages().TransferSentence(engine);
        word_by_word_ = true;
    }
}

void PipelineStages::AssembleSentence(EnTrServices& engine, std::string_view text, int mode) {
    // Only mode 0 is skipped; modes 2 and 3 still run during a word-by-word sentence.
    if (word_by_word_ && mode == 0) return;
    TransferStages::AssembleSentence(engine, text, mode);
}

void PipelineStages::FinishText(EnTrServices& engine, std::string& text) {
    // The trace shows the text as the stages left it.
    if (!engine.TraceMode()) FinishTurkishText(text);
}

void FinishTurkishText(std::string& text) {
    // One pass that copies each character. Commas and sentence marks first rewrite the tail
    // already written to out. Example: "Tom ,, geldi" gives "Tom, geldi", because the second comma
    // finds a comma before it and is dropped.
    std::string out;
    out.reserve(text.size());
    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            // A comma follows its word ("Evet ," -> "Evet,"), a second comma
            // of the same place goes ("Tom,," -> "Tom,"), and a word after it
            // is set off by one blank ("Evet,yapıyorum" -> "Evet, yapıyorum").
            // A decimal comma between digits stays as written (3,5).
            std::size_t n = out.size();
            while (n > 0 && out[n - 1] == ' ') --n;
            // Blanks between the two commas go together with the second comma.
            if (n > 0 && out[n - 1] == ',') {
                out.resize(n);
                continue;
            }
            // Blanks before the comma are removed unless they follow a line break. At the very
            // start (n == 0) nothing is removed.
            if (n > 0 && out[n - 1] != '\n' && out[n - 1] != '\r') out.resize(n);
            out += c;
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            // out[size-2] is the character before the comma just appended. For "3,5", the comma is
            // preceded by '3' and followed by '5', so no blank is added.
            const bool decimal = out.size() >= 2 && is_digit(out[out.size() - 2]) && is_digit(next);
            // A blank is added only when the next character is not already a blank, a comma, a
            // sentence mark, a line break or the end of the text.
            if (!decimal && next != '\0' && next != ' ' && next != ',' && next != '.' && next != '?' &&
                next != '!' && next != '\r' && next != '\n')
                out += ' ';
            continue;
        }
        if (c == '.' || c == '?' || c == '!') {
            // Trace of "Kitap, .": out holds "Kitap, ". The blank is skipped, the comma is stepped
            // over, and out is cut to "Kitap" before the '.' is written.
            std::size_t n = out.size();
            while (n > 0 && out[n - 1] == ' ') --n;
            if (n > 0 && out[n - 1] == ',') {
                --n;
                while (n > 0 && out[n - 1] == ' ') --n;
            }
            // If the mark comes first or directly after a line break, nothing is cut, including
            // any comma left there.
            if (n > 0 && out[n - 1] != '\n' && out[n - 1] != '\r') out.resize(n);
        }
        out += c;
    }
    text = std::move(out);
}

}  // namespace zelmor::en_tr
