/*
 * Maintains the two user dictionaries and the abbreviation list. Text from the window is
 * normalised line by line, laid out by SortedLayout as header, sorted entries with the closing
 * line at its sorted place, then parsed into the store and, once the user agrees, written with a
 * backup. For a user dictionary the store is updated before the save question; the abbreviation
 * list only after the file was written. The remaining functions build the messages for a selected
 * word: its lookup in the matching main dictionary, and the text of the translate button.
 */
#include "core/maintenance/user_dictionary.h"

#include <algorithm>

#include "core/store/data_compiler.h"
#include "core/text/cp1254.h"
#include "core/text/search.h"
#include "core/text/split.h"

namespace zelmor::maintenance {

using namespace zelmor::text::literals;
using store::StringList;

namespace {

constexpr std::string_view kOkCaption = "OK Dügmesine basin"_cp;
constexpr std::string_view kLoadFile = "Bir dosya yükleyiniz"_cp;

// `key` orders and deduplicates the entries; `line` is what is written out.
struct Keyed {
    std::string key;
    std::string line;
};

// Sorts `entries` by key, keeping the first of equal keys and dropping keys
// in `taken`; then lays them out as: header, keys before the closing key,
// closing line, keys after it. Equivalent to inserting the lines one by one
// at their sorted place, in linear-logarithmic time.
std::vector<std::string> SortedLayout(std::vector<Keyed> entries, std::string header,
                                      std::string_view header_key, std::string closing) {
    // A stable sort keeps equal keys in input order, so the duplicate check below keeps the first
    // of them.
    std::stable_sort(entries.begin(), entries.end(), [](const Keyed& a, const Keyed& b) {
        return text::OrdinalCompare(a.key, b.key) < 0;
    });
    std::vector<std::string> out;
    out.reserve(entries.size() + 2);
    out.push_back(std::move(header));
    bool closed = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Keyed& e = entries[i];
        if (i > 0 && e.key == entries[i - 1].key) continue;
        // Header and closing keys in the input are dropped because both are supplied by the
        // caller.
        if (e.key == header_key || e.key == store::kClosingKey) continue;
        // The closing line goes before the first key that sorts after the closing key; when none
        // does, the check after the loop puts it last.
        if (!closed && text::OrdinalCompare(e.key, store::kClosingKey) > 0) {
            out.push_back(closing);
            closed = true;
        }
        out.push_back(e.line);
    }
    if (!closed) out.push_back(std::move(closing));
    return out;
}

std::string_view FileName(UserDictionary which) {
    return which == UserDictionary::English ? store::kEnUserFile : store::kTrUserFile;
}

}  // namespace

// Tabs become blanks and blanks around "=" are removed, e.g. " cat\t=  kedi " becomes "cat  =
// kedi", then "cat=  kedi", then "cat=kedi". A line that is empty after this becomes the closing
// line, which SortedLayout then drops.
std::string NormaliseUserLine(std::string_view line) {
    std::string s(text::Trim(line));
    std::replace(s.begin(), s.end(), '\t', ' ');
    s = std::string(text::Trim(s));
    for (std::string_view from : {"   =", "  =", " =", "=   ", "=  ", "= "}) s = text::ReplaceAll(s, from, "=");
    for (std::string_view from : {"   ", "  "}) s = text::ReplaceAll(s, from, " ");
    if (s.empty()) s = std::string(store::kClosingKey) + "=???";
    return s;
}

UserRebuild RebuildUserDictionary(std::string_view text, std::string_view date) {
    std::vector<Keyed> entries;
    for (std::string_view raw : store::SplitLines(text)) {
        std::string line = NormaliseUserLine(raw);
        // The key is everything before the first "="; a line without one is its own key.
        std::string key = line.substr(0, line.find('='));
        entries.push_back({std::move(key), std::move(line)});
    }
    // The header is built fresh from `date`, replacing any header line in the text.
    std::string header = std::string(store::kUserHeaderKey) + "=" + store::UserHeaderRecord(date);
    std::vector<std::string> sorted = SortedLayout(std::move(entries), header, store::kUserHeaderKey,
                                                   std::string(store::kClosingKey) + "=???");

    UserRebuild r;
    r.lines.push_back(sorted[0]);
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const std::string& line = sorted[i];
        // Entry lines are skipped when empty, when they hold '*' after the first character, or
        // when equal to the line before; the header at index 0 is taken as is.
        if (line.empty() || line.find('*', 1) != std::string::npos || line == sorted[i - 1]) continue;
        std::size_t eq = line.find('=');
        std::string key = line.substr(0, eq);
        std::string translation = eq == std::string::npos ? "???" : line.substr(eq + 1);
        if (translation.empty()) translation = "*";
        r.lines.push_back(key + "=" + translation);
    }
    // The views point into r.lines, which is not changed again before r is returned.
    std::vector<std::string_view> views(r.lines.begin(), r.lines.end());
    store::ParseUserDictionaryLines(views, r.keys, r.records);
    return r;
}

// Every line, the last included, is followed by LF; no lines give an empty string.
std::string JoinLinesLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += '\n';
    }
    return out;
}

std::optional<std::string> IndexAndSaveUserDictionary(store::SharedStore& store,
                                                      UserDictionary which, std::string_view text,
                                                      const std::filesystem::path& program_dir,
                                                      MaintenanceUi& ui, std::string_view date,
                                                      const store::WriteFaultHook& fault) {
    // Text without lines leaves both the store and the file untouched.
    if (store::SplitLines(text).empty()) {
        ui.Warning(kLoadFile, "  ");
        return std::nullopt;
    }
    UserRebuild r = RebuildUserDictionary(text, date);
    const bool en = which == UserDictionary::English;
    // The store takes the new lists before the save question, so they apply even when the file is
    // not written.
    store.Edit([&](store::DictionaryStore& s) {
        (en ? s.EnUserKeys : s.TrUserKeys) = std::move(r.keys);
        (en ? s.EnUserRecords : s.TrUserRecords) = std::move(r.records);
    });
    std::string shown = JoinLinesLf(r.lines);
    ui.SetListing(shown);
    if (!ui.Confirm(en ? "usering.txt düzenlenecek"_cp : "usertur.txt düzenlenecek"_cp, kOkCaption))
        return shown;
    std::string error;
    if (!store::WriteFileAtomically(program_dir / FileName(which), store::JoinLinesCrLf(r.lines), &error,
                                    /*keep_backup=*/true, fault)) {
        ui.Error(std::string(FileName(which)) + std::string(" yazılamadı: "_cp) +
                 text::Utf8ToCp1254Lossy(error) + std::string(". Önceki dosya değişmedi."_cp));
        return shown;
    }
    ui.SetListing(shown);
    // The count covers every line but the header, closing line included.
    ui.Message(std::string(en ? "Usering.txt dosyasına kayıt yapıldı="_cp
                              : "usertur.txt dosyasına kayıt yapıldı="_cp) +
               std::to_string(r.lines.size() - 1));
    return shown;
}

std::string EqualsSignMessage() {
    return std::string("kelimede \"=\" işareti var!!!,yeniden seçim yapınız"_cp);
}

namespace {

// "=" after the first character makes the selection unusable as a key.
bool HasEqualsSign(std::string_view s) { return s.size() > 1 && s.find('=', 1) != std::string_view::npos; }

// Replaces every `from` with `to`; used to turn blanks into '_' for lookup and '_' back into
// blanks for display.
std::string BlanksTo(std::string_view s, char from, char to) {
    std::string out(s);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

}  // namespace

std::string CheckWordMessage(const store::DictionaryStore& store, UserDictionary which,
                             std::string_view selection) {
    // Blanks at the ends of a selection are not part of the word (a
    // double-click often takes the blank after it).
    std::string_view trimmed = text::Trim(selection);
    if (HasEqualsSign(trimmed)) return EqualsSignMessage();
    std::string word = BlanksTo(trimmed, ' ', '_');
    if (word.empty()) return std::string("Kelime seçiniz !!!"_cp);
    // The word is cut to 48 bytes and trailing blanks removed before the lookup.
    word = std::string(text::TrimRight(word.substr(0, std::min<std::size_t>(48, word.size()))));
    const bool en = which == UserDictionary::English;
    const StringList& keys = en ? store.EnTrKeys : store.TrEnKeys;
    const StringList& records = en ? store.EnTrRecords : store.TrEnRecords;
    text::SearchResult s = text::BinarySearch(keys, word, 2);
    if (!s.found())
        return std::string("Ana Dosyada  \"") + word + std::string("\" isimli kayit yok");
    std::vector<std::string_view> fields = text::SplitViews(records[static_cast<std::size_t>(s.index)], ';');
    std::string meaning;
    // The meaning is shown only when the record has this dictionary's field count; the third field
    // is shown with '_' as blanks.
    if (fields.size() == (en ? store::kEnTrFieldCount : store::kTrEnFieldCount))
        meaning = BlanksTo(fields[2], '_', ' ');
    return std::string("Ana Dosyada   \"") + BlanksTo(word, '_', ' ') + "=" + meaning +
           "\"  isimli kayit var";
}

// Applies the same selection checks as CheckWordMessage; `translate` receives the word with blanks
// turned into '_'.
std::string TranslateButtonText(UserDictionary which, std::string_view selection,
                                const std::function<std::string(std::string_view)>& translate) {
    std::string_view trimmed = text::Trim(selection);
    if (HasEqualsSign(trimmed)) return EqualsSignMessage();
    std::string word = BlanksTo(trimmed, ' ', '_');
    if (word.empty()) return std::string("Kelime seçiniz !!!"_cp);
    return std::string(which == UserDictionary::English ? "pavolk-ceviri== " : "zelmor-ceviri== ") +
           translate(word);
}

AbbreviationRebuild RebuildAbbreviations(std::string_view text) {
    AbbreviationRebuild r;
    std::vector<std::string_view> raw = store::SplitLines(text);
    // Refused (ok false) unless the first line, trimmed, is the abbreviation header; the store and
    // file are not touched then.
    if (raw.empty() || text::Trim(raw[0]) != store::kAbbreviationHeader) return r;
    std::vector<Keyed> entries;
    for (std::string_view line : raw) {
        std::string_view t = text::Trim(line);
        // Each trimmed, non-empty line is both key and line, so duplicates are whole equal lines;
        // the header line itself is dropped by SortedLayout as the header key.
        if (!t.empty()) entries.push_back({std::string(t), std::string(t)});
    }
    r.lines = SortedLayout(std::move(entries), std::string(store::kAbbreviationHeader),
                           store::kAbbreviationHeader, std::string(store::kClosingKey));
    r.ok = true;
    return r;
}

std::optional<std::string> IndexAndSaveAbbreviations(store::SharedStore& store,
                                                     std::string_view text,
                                                     const std::filesystem::path& program_dir,
                                                     MaintenanceUi& ui,
                                                     const store::WriteFaultHook& fault) {
    // A refused rebuild shows a warning and changes nothing.
    AbbreviationRebuild r = RebuildAbbreviations(text);
    if (!r.ok) {
        ui.Warning("Abreviation dosyasını açınız"_cp, "  ");
        return std::nullopt;
    }
    std::string shown = JoinLinesLf(r.lines);
    ui.SetListing(shown);
    if (!ui.Confirm("indeksleme yapıldı, abbreviate.txt dosyasına kayıt için "_cp, kOkCaption))
        return shown;
    std::string error;
    if (!store::WriteFileAtomically(program_dir / store::kAbbreviationFile, store::JoinLinesCrLf(r.lines),
                                    &error, /*keep_backup=*/true, fault)) {
        ui.Error(std::string(store::kAbbreviationFile) + std::string(" yazılamadı: "_cp) +
                 text::Utf8ToCp1254Lossy(error) + std::string(". Önceki dosya değişmedi."_cp));
        return shown;
    }
    // The store's list is replaced only after the file was written, so a failed write leaves both
    // as they were.
    store.Edit([&](store::DictionaryStore& s) {
        s.AbbreviationList.clear();
        for (const std::string& l : r.lines) s.AbbreviationList.push_back(l);
    });
    ui.Message(std::string("kayıt ="_cp) + std::to_string(r.lines.size() - 1));
    return shown;
}

// Every line, the last included, is followed by LF, as in JoinLinesLf.
std::string AbbreviationText(const store::DictionaryStore& store) {
    std::string out;
    for (std::string_view l : store.AbbreviationList) {
        out += l;
        out += '\n';
    }
    return out;
}

}  // namespace zelmor::maintenance
