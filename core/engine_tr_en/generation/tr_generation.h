// English generation of the Turkish-to-English engine: verb-pattern
// templates give the English of each clause, module templates join runs of
// clauses into sentences, and the verb-phrase builders turn a clause's code
// into auxiliaries, negation and verb forms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_tr_en/tr_stage.h"
#include "core/engine_tr_en/tr_verb_tense.h"

namespace zelmor::tr_en {

class TrGeneration : public TrStage {
public:
    using TrStage::TrStage;

    /// Writes the English of the sentence's clauses (OutputHead, OutputBody,
    /// OutputTail; SentenceState 'W' when it wrote the body).
    void GenerateTrEnglish();
    std::string RunTrVerbTemplate(std::string_view key, std::size_t clause_start);
    std::string RunTrModuleTemplate(const TrEntry& module, std::size_t first_clause);
    std::string RunTrNounTemplate(std::size_t first_clause, std::size_t last_clause);
    /// Takes clause c out; the clauses after it move up.
    void RemoveClause(std::size_t c);

    /// The English of the verb clause of words first..last from its verb's pattern.
    std::string RunTrVerbTemplate(const TrEntry& verb, std::size_t first, std::size_t last);

private:
    std::string ModuleText(std::size_t first, std::size_t last, const TrEntry* module);
    std::string BeForm(std::size_t c, char tense, bool with_c0) const;
    std::string VerbPhrase(std::size_t c);
    // VerbPhrase before the adverb of frequency or degree of the clause
    // (PreVerb) goes in front of its main verb.
    std::string VerbPhraseCore(std::size_t c);
    std::string HaveForm(std::size_t c, bool question_column);
    std::string QuestionDo(std::size_t c) const;
    // A question of a simple tense or a modal: the auxiliary goes before
    // the subject (did you go, can you swim) and the verb keeps its base form.
    bool IsBeVerbWithDo(std::size_t c) const;
    bool QuestionInverts(std::size_t c) const;
    std::string QuestionAux(std::size_t c) const;
    std::string ClauseText(std::size_t c) const;
    // The verb code of clause c as the English verb agrees with its subject:
    // a third person singular code after a plural subject (çocuklar
    // oynuyor, Tom ve Mary geldi) reads as the third person plural.
    std::string AgreedCode(std::size_t c) const;
    // Marks the verb clauses whose subject is plural (PluralSubject) and
    // reads a plural common noun that begins the sentence before a third
    // person verb as its subject (Kuşlar uçar: birds fly).
    void AgreeTrSubjects();
    std::string& ClauseCodeRef(std::size_t c) { return s_.Katek.at(c); }
    std::string Comparison(std::size_t first, std::size_t second) const;
    // RunTrModuleTemplate: the template is read element by element ("*n"
    // a clause's English, "@Xn..." an element X on clause n); each group of
    // elements is one function, which returns false for an element not its own.
    struct TemplateRun {
        const TrEntry& module;
        std::size_t first_clause;
        std::string tmpl;
        std::size_t p = 0;  // position in tmpl
        std::string out;
    };
    std::size_t TemplateClause(const TemplateRun& r, char d) const;
    std::string TemplateEnglish(std::size_t c);
    static std::string PersonWord(char p);
    bool ConnectiveElement(TemplateRun& r, char el, char d1, char d2, std::size_t c);
    bool SubjectElement(TemplateRun& r, char el, char d1, char d2, std::size_t c);
    bool PersonElement(TemplateRun& r, char el, char d1, char d2, std::size_t c);
    bool VerbFormElement(TemplateRun& r, char el, char d1, char d2, std::size_t c);
    bool CopulaElement(TemplateRun& r, char el, char d1, char d2, std::size_t c);
    void SlotElement(TemplateRun& r, char el, char d1, char d2, std::size_t c);
    // The module template of a run of clauses that has no "W" entry, built
    // from its clause codes the way the module generator builds the entries:
    // subject, verb phrase, objects, adverbials. False when the run has no
    // single predicate at its end or holds a clause of another kind.
    bool ShapeModule(std::size_t first, std::size_t last, TrEntry& module);
    struct ShapeRun;  // ShapeModule's reading of the run (module_template.cpp)
    bool ShapeGroups(ShapeRun& r);
    void ShapeSubject(ShapeRun& r);
    void ShapeOtherGroups(ShapeRun& r);
    std::string ShapeVerbTemplate(const ShapeRun& r);
    std::string ShapeNominalTemplate(ShapeRun& r, TrEntry& module);

    // Phases of GenerateTrEnglish, in their order.
    std::string Code2(std::size_t c) const;  // the clause code, two letters
    // Clause rewrites before any English is written.
    void TimeAdverbials();
    void ComparisonThan();
    void VerbStemAsSubject();
    void NounIntoPredicate();
    void VerbalNounPhrases();
    std::size_t PredicateClause();
    std::string ClauseKey(std::size_t c);
    void SetClauseEnglish(std::size_t c, std::string english);
    std::size_t NegativeConcord(std::size_t pred, std::string& code, bool question);
    void MidVerbAdverbs(std::size_t pred, const std::string& code, bool question);
    // Tense and aspect.
    struct TenseTrigger {
        TrEntry entry;
        std::size_t clause;
    };
    bool AspectEntry(const std::string& key, TrEntry& found);
    TrAspect VerbAspect(std::size_t c);
    bool IsVerbClause(std::size_t c);
    bool HasComplement(std::size_t c);
    std::vector<TenseTrigger> TenseTriggers();
    const TenseTrigger* TriggerFor(const std::vector<TenseTrigger>& triggers, std::size_t c, std::string_view kind,
                                   bool question, bool negative);
    std::string ClauseAspect(std::size_t c, const std::vector<TenseTrigger>& triggers, bool question, bool negative);
    void ClauseTense(std::size_t c, const std::vector<TenseTrigger>& triggers);
    // The module of the whole sentence.
    std::string ModulePattern();
    bool ModuleEntry(const std::string& key, TrEntry& found);
    bool PossessionModule(const std::string& pattern, TrEntry& module);
    bool PossessionQuestionModule(const std::string& pattern, TrEntry& module);
    bool ComparisonModule(const std::string& pattern, TrEntry& module);
    bool WholeSentenceModule(const std::string& pattern);
    bool MoveEdgeClauses();
    bool RestModule();
    // The sentence cut into modules.
    struct ModuleRun {
        std::size_t first, last;  // clauses
        bool has_entry;
        TrEntry entry;
        std::string code;  // the module's code in the sentence plan
    };
    bool LongestModuleRun(std::size_t c, ModuleRun& m);
    void CodeCutModuleRun(std::size_t c, ModuleRun& m);
    std::vector<ModuleRun> CutModules(const std::string& pattern);
    void WriteModules(const std::vector<ModuleRun>& modules, const std::string& pattern);
    std::string PlannedBody(const std::string& plan, const std::vector<ModuleRun>& modules,
                            const std::vector<std::string>& texts);
};

}  // namespace zelmor::tr_en
