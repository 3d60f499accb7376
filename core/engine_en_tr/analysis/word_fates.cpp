// Where each English word went in a translation.
//
// A content word (noun, verb, adjective, adverb, number, name, question
// word) must show up in the Turkish: its meaning's stem starts one of the
// Turkish words ("kitap" in "kitabı", "bekle" in "bekliyor"), or an unknown
// word is carried over as written. Function words (articles, auxiliaries,
// "not", pronouns, case prepositions, "to") are absorbed into endings and
// word order. A content word found nowhere was dropped.
#include <algorithm>

#include "core/engine_en_tr/analysis/char_classes.h"
#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "core/engine_en_tr/generation/subordinate_forms.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::en_tr {

namespace {

bool IsContentClass(std::string_view cls) {
    static constexpr std::string_view kContent[] = {"PP", "PI", "FF", "FN", "VV", "U8", "XX", "QW", "IP", "YY", "AP"};
    return cls.empty() || std::find(std::begin(kContent), std::end(kContent), cls) != std::end(kContent);
}

std::vector<std::string> Words(std::string_view text, bool turkish) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        while (!cur.empty() && (cur.back() == '\'' || cur.back() == '-')) cur.pop_back();
        while (!cur.empty() && (cur[0] == '*' || cur[0] == '\'')) cur.erase(0, 1);
        if (!cur.empty()) out.push_back(turkish ? text::TurkishLowerCase(cur) : cur);
        cur.clear();
    };
    for (char c : text) {
        if (detail::IsWordChar(c) && !(turkish && c == '\''))
            cur += c;
        else
            flush();
    }
    flush();
    return out;
}

// Length of the stem part of a Turkish meaning word that must reappear: the
// last letter may soften or narrow (kitap -> kitabı, bekle -> bekliyor).
std::size_t StemLength(std::string_view w) {
    if (w.size() <= 2) return w.size();
    return std::min<std::size_t>(w.size() - 1, 5);
}

}  // namespace

std::vector<WordFate> EnTrEngine::WordFates(std::string_view english, std::string_view turkish) const {
    std::vector<WordFate> fates;
    std::vector<std::string> out = Words(turkish, true);
    auto findStem = [&](std::string_view stem, bool whole) -> std::string {
        for (const std::string& w : out)
            if (whole ? w == stem : w.starts_with(stem)) return w;
        return {};
    };
    std::vector<std::string> words = Words(english, false);
    words.erase(std::remove(words.begin(), words.end(), "n9"), words.end());
    std::string phrasalMeaning;  // the meaning of a phrasal verb, kept for its other words
    int phrasalLeft = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // "as soon as" is a subordinator as a whole (gelir gelmez); "able
        // to", "used to", "had better" are verb groups that become
        // suffixes (yüzebilir, oynardım, gitsen iyi olur).
        const std::string lower = text::TurkishLowerCase(word);
        const std::string before = i >= 1 ? text::TurkishLowerCase(words[i - 1]) : std::string();
        const std::string after = i + 1 < words.size() ? text::TurkishLowerCase(words[i + 1]) : std::string();
        if ((lower == "soon" && before == "as" && after == "as") || ((lower == "able" || lower == "used") && after == "to") ||
            (lower == "better" && (before == "had" || before.ends_with("'d")))) {
            fates.push_back({word, WordFate::Absorbed, {}});
            continue;
        }
        WordFate fate;
        fate.word = word;
        clauses::WordInfo info = EnglishWordInfo(word);
        // A phrasal verb ("got out", "went to bed") translates as one verb:
        // its other words went wherever the verb went.
        if (phrasalLeft > 0) {
            info.cls = "PP";
            info.meaning = phrasalMeaning;
            --phrasalLeft;
        } else if (i + 1 < words.size() && (info.cls == "PP" || info.cls == "PI")) {
            std::string lower = text::TurkishLowerCase(word);
            std::string base = info.lemma.empty() ? lower : info.lemma;
            std::string next = text::TurkishLowerCase(words[i + 1]);
            std::string third = i + 2 < words.size() ? "_" + text::TurkishLowerCase(words[i + 2]) : std::string();
            for (const std::string& key : {lower + "_" + next + third, base + "_" + next + third, lower + "_" + next,
                                           base + "_" + next}) {
                if (key.ends_with("_")) continue;
                clauses::WordInfo phrasal = EnglishWordInfo(key);
                if (phrasal.cls.empty() || phrasal.meaning.empty()) continue;
                info.meaning = phrasalMeaning = phrasal.meaning;
                phrasalLeft = static_cast<int>(std::count(key.begin(), key.end(), '_'));
                break;
            }
        }
        // Subordinators and connectors become endings and word order
        // ("when I came" -> "geldiğimde").
        static constexpr std::string_view kLinks[] = {"when", "because", "if", "while", "after", "before", "until",
                                                      "although", "though", "so", "that", "whether", "as", "than"};
        bool known = !info.cls.empty();
        std::string lowerWord = text::TurkishLowerCase(word);
        if (std::find(std::begin(kLinks), std::end(kLinks), lowerWord) != std::end(kLinks)) known = true, info.cls = "CS";
        // Inside a sentence "who", "which", "where" mostly open a relative
        // clause, which becomes a participle ("who lives" -> "yaşayan").
        static constexpr std::string_view kRelatives[] = {"who", "whom", "which", "where", "whose"};
        if (i > 0 && std::find(std::begin(kRelatives), std::end(kRelatives), lowerWord) != std::end(kRelatives))
            known = true, info.cls = "CS";
        if (known && (!IsContentClass(info.cls) || info.meaning.empty() || info.meaning == "*")) {
            fate.kind = WordFate::Absorbed;
            fates.push_back(std::move(fate));
            continue;
        }
        fate.kind = WordFate::Dropped;
        if (known) {
            std::string meaning = info.meaning;
            std::replace(meaning.begin(), meaning.end(), '/', ',');
            for (std::string_view alternative : text::SplitViews(meaning, ',')) {
                for (std::string_view part : text::SplitViews(alternative, ' ')) {
                    std::string p = text::TurkishLowerCase(part);
                    if (p.empty()) continue;
                    std::string hit = findStem(std::string_view(p).substr(0, StemLength(p)), p.size() <= 1);
                    // A high vowel before the last consonant may drop: nehir
                    // -> nehri, şehir -> şehre, ağız -> ağzı.
                    const std::string_view high = "\xFDiu\xFC";
                    if (hit.empty() && p.size() >= 4 && high.find(p[p.size() - 2]) != std::string_view::npos)
                        hit = findStem(p.substr(0, p.size() - 2) + p.back(), false);
                    if (!hit.empty()) {
                        fate.kind = WordFate::Translated;
                        fate.where = hit;
                        break;
                    }
                }
                if (fate.kind == WordFate::Translated) break;
            }
        }
        if (fate.kind == WordFate::Dropped) {
            // An unknown word, a name or a number carried over as written.
            std::string lower = text::TurkishLowerCase(word);
            if (lower.ends_with("'s")) lower.resize(lower.size() - 2);  // Tom's -> Tom'un
            std::string hit = findStem(lower, false);
            if (!hit.empty()) {
                fate.kind = known ? WordFate::Translated : WordFate::Untranslated;
                fate.where = hit;
            }
        }
        fates.push_back(std::move(fate));
    }
    return fates;
}

}  // namespace zelmor::en_tr

namespace zelmor::en_tr {

std::string EnTrEngine::RestoreDropped(std::string_view segment, std::string turkish) {
    if (turkish.empty()) return turkish;
    std::vector<WordFate> fates = WordFates(segment, turkish);
    std::vector<std::string> out;
    for (std::string_view w : text::SplitViews(turkish, ' '))
        if (!w.empty()) out.emplace_back(w);
    auto positionOf = [&](const std::string& where) -> std::size_t {
        for (std::size_t k = 0; k < out.size(); ++k)
            if (text::TurkishLowerCase(out[k]).find(where) != std::string::npos) return k;
        return out.size();
    };
    // Short sentences are mostly fixed expressions whose words do not map
    // one to one ("Excuse me." -> "Affedersiniz."); a long sentence that
    // lost two content words or more lost part of its structure.
    const auto dropped = std::count_if(fates.begin(), fates.end(), [](const WordFate& f) { return f.kind == WordFate::Dropped; });
    if (fates.size() < 6 || dropped < 2) return turkish;
    bool changed = false;
    for (std::size_t i = 0; i < fates.size(); ++i) {
        const WordFate& f = fates[i];
        if (f.kind != WordFate::Dropped) continue;
        clauses::WordInfo info = EnglishWordInfo(f.word);
        // A dropped verb is left alone: its meaning alone, without tense or
        // person, would not make the sentence better.
        if (info.cls == "PP" || info.cls == "PI") continue;
        std::string word;
        if (info.cls.empty()) {
            word = f.word;
            if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') word = "*" + word;
        } else {
            std::string meaning = info.meaning;
            std::size_t cut = meaning.find_first_of(",/");
            if (cut != std::string::npos) meaning.resize(cut);
            word = text::TurkishLowerCase(meaning);
            if (info.cls == "FF" && text::TurkishLowerCase(f.word).ends_with("s") && !text::TurkishLowerCase(f.word).ends_with("ss"))
                word = subordinate::Attach(word, "lAr");
        }
        if (word.empty()) continue;
        // A modifier goes in front of the next word that was translated
        // ("psychiatric hospital" -> "... psikiyatrik hastane"); anything
        // else goes in front of the predicate at the end.
        std::size_t at = out.size();
        if (info.cls == "VV" || info.cls == "FF" || info.cls == "XX" || info.cls.empty())
            for (std::size_t j = i + 1; j < fates.size() && j <= i + 2; ++j)
                if (fates[j].kind == WordFate::Translated) {
                    at = positionOf(fates[j].where);
                    break;
                }
        if (at >= out.size()) at = out.size() > 1 ? out.size() - 1 : out.size();
        out.insert(out.begin() + static_cast<long>(at), word);
        changed = true;
    }
    if (!changed) return turkish;
    std::string joined;
    for (const std::string& w : out) joined += (joined.empty() ? "" : " ") + w;
    return joined;
}

}  // namespace zelmor::en_tr
