/*
 * Implements the English-Turkish and Turkish-English record editors over one main dictionary's key
 * and record lists in the shared store. Each button method first calls Fresh to take the store of
 * the moment, reads it through keys() and records(), checks the entry fields, and publishes edits
 * through Change, which goes through SharedStore::Edit and then takes the new store again. Insert,
 * Correct, Delete and Close first offer to rebuild listing edits the user typed, because Insert,
 * Correct, Delete and Rebuild end by replacing the listing with the store's. EditState holds the
 * changed-state value from the first change until Close writes the file.
 */
#include "core/maintenance/record_editor.h"

#include <algorithm>
#include <system_error>

#include "core/maintenance/key_order.h"
#include "core/text/cp1254.h"
#include "core/text/search.h"
#include "core/text/split.h"

namespace zelmor::maintenance {

using namespace zelmor::text::literals;
namespace fs = std::filesystem;

namespace {

// Entry-field widths: element 0 is the key, then one per record field, so the English-Turkish
// table has 9 entries for its 8 fields and the Turkish-English one 10 for its 9; KeyWidth and
// PartWidth index into them.
constexpr std::size_t kEnWidths[] = {54, 7, 2, 54, 24, 24, 8, 10, 54};
constexpr std::size_t kTrWidths[] = {50, 7, 2, 50, 25, 25, 25, 9, 9, 50};

// Keeps at most `width` leading bytes and returns a shorter value whole, e.g. Cut("abcdefgh", 7)
// gives "abcdefg" and Cut("ab", 7) gives "ab".
std::string Cut(std::string_view s, std::size_t width) {
    return std::string(s.substr(0, std::min(width, s.size())));
}

// The two editors' texts, kept as they were written for each window.
struct Texts {
    std::string_view enter_word_ok;       // written into the key field
    std::string_view enter_word_insert;   // written into the key field
    std::string_view enter_word_correct;  // message
    std::string_view enter_word_delete;   // message
    std::string_view not_found_ok;
    std::string_view not_found_correct;
    std::string_view not_found_delete;
    std::string_view temporary_saved;
    std::string_view correct_caption;
    std::string_view delete_text;
    std::string_view save_prompt;
    std::string_view save_filter;
    std::string_view overwrite;
    std::string_view saved_prefix;
};

// Both tables are function-local statics built once on first use; EnTr gets the first and every
// other value the second.
const Texts& TextsFor(MainDictionary which) {
    static const Texts en{"KELiME GiRiNiZ!"_cp,
                          "KELiME GiRiNiZ!"_cp,
                          "KELiME GiRiNiZ!"_cp,
                          "KELİME GİRİNİZ!"_cp,
                          "KELİME KAYDI YOK!.."_cp,
                          "KELiME KAYDI YOK!.."_cp,
                          "KELİME KAYDI YOK!.."_cp,
                          "GEÇİCİ KAYIT YAPILDI !..:dFSize="_cp,
                          "OK Dügmesine basin"_cp,
                          "Kayit silinecek"_cp,
                          "PavOlkX.txt düzenlenecek"_cp,
                          "text files [*.txt]|in*.txt"_cp,
                          "PavOlkX Üzerine yazilacak, O.K  %s"_cp,
                          "dPavOlk="_cp};
    static const Texts tr{"KELİME GİRİNİZ!"_cp,
                          "KELİME GİRİNİZ!"_cp,
                          "KELİME GİRİNİZ!"_cp,
                          "KELiME GiRiNiZ!"_cp,
                          "KELiME KAYDI YOK!.."_cp,
                          "KELİME KAYDI YOK!.."_cp,
                          "KELİME KAYDI YOK!.."_cp,
                          "GEÇiCi KAYIT YAPILDI !..:dFSize="_cp,
                          "Tamam Dügmesine basin"_cp,
                          "Kayit Silinecek !"_cp,
                          "ZelMorX.txt düzenlenecek"_cp,
                          "text files [*.txt]|tu*.txt"_cp,
                          "ZelMorX Üzerine yazilacak, O.K  %s"_cp,
                          "dZelMor="_cp};
    return which == MainDictionary::EnTr ? en : tr;
}

// Texts shared by both editors, unlike the per-window ones in TextsFor.
constexpr std::string_view kOkCaption = "OK Dügmesine basin"_cp;
constexpr std::string_view kListingEditedText = "Memo1 Kayit için O.K ?  "_cp;
constexpr std::string_view kListingEditedCaption = "Memo1 de değişiklik var "_cp;
constexpr std::string_view kLoadFile = "Bir dosya yükleyiniz"_cp;

}  // namespace

// Parts is sized to the dictionary's field count and view_ set to the current store before the
// body runs, so UpdateLastIndex already reads this dictionary's lists.
RecordEditor::RecordEditor(store::SharedStore& store, MainDictionary which, MaintenanceUi& ui)
    : Parts(maintenance::FieldCount(which)), store_(store), view_(store.Get()), which_(which), ui_(ui) {
    UpdateLastIndex();
}

// `change` gets this dictionary's key and record lists inside the store being published; the Fresh
// call afterwards moves view_ to the new store, so references taken from keys() or records()
// before the call still point into the old one.
void RecordEditor::Change(const std::function<void(store::StringList&, store::StringList&)>& change) {
    store_.Edit([&](store::DictionaryStore& s) { change(Keys(s, which_), Records(s, which_)); });
    Fresh();
}

std::size_t RecordEditor::KeyWidth() const { return en() ? kEnWidths[0] : kTrWidths[0]; }

// `part` is 0-based for field 1, so element 0 (the key) is skipped: PartWidth(0) in the
// Turkish-English editor is kTrWidths[1], 7. `part` must be below FieldCount().
std::size_t RecordEditor::PartWidth(std::size_t part) const {
    return en() ? kEnWidths[part + 1] : kTrWidths[part + 1];
}

int RecordEditor::ChangedState() const { return en() ? kEnRecordEditState : kTrRecordEditState; }

// Gives -1 for an empty key list; Next, Previous and Delete clamp RecordIndex to this value.
void RecordEditor::UpdateLastIndex() {
    RecordLastIndex = static_cast<long>(keys().size()) - 1;
}

void RecordEditor::ClearParts() {
    for (std::string& p : Parts) p.clear();
}

// The key is checked first and the loop stops at the first part that reports a problem; each part
// is checked as cut to its width, which is how JoinParts writes it.
std::string RecordEditor::CheckFields(std::string_view head) const {
    std::string problem = CheckFieldText(head);
    for (std::size_t i = 0; i < Parts.size() && problem.empty(); ++i)
        problem = CheckFieldText(Cut(Parts[i], PartWidth(i)));
    return problem;
}

// Parts are joined by ';' with none at the end, so N parts give N-1 separators; with trim, parts
// "a " and "b" give "a;b". Insert trims the parts, Correct keeps their blanks.
std::string RecordEditor::JoinParts(bool trim) const {
    std::string record;
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        if (i) record += ';';
        std::string part = Cut(Parts[i], PartWidth(i));
        record += trim ? std::string(text::Trim(part)) : part;
    }
    return record;
}

// `index` must be below keys().size(). Key is set before the field check, so a record with another
// field count still shows its key but with every part cleared rather than fields put in the wrong
// boxes.
void RecordEditor::ShowRecord(std::size_t index, bool with_key) {
    Fresh();
    RecordIndex = static_cast<long>(index);
    if (with_key) Key = std::string(keys()[index]);
    std::vector<std::string_view> fields = text::SplitViews(records()[index], ';');
    if (fields.size() != Parts.size()) {
        ClearParts();
        return;
    }
    for (std::size_t i = 0; i < Parts.size(); ++i) Parts[i] = Cut(fields[i], PartWidth(i));
}

// Takes the store again so RecordLastIndex reflects changes made while the window was inactive.
void RecordEditor::Activate() {
    Fresh();
    EditState = 0;
    UpdateLastIndex();
    Key = std::string(text::Trim(Key));
}

// Parts are cleared first, so a failed lookup leaves the fields empty; an empty key puts the
// prompt into the key field itself.
void RecordEditor::Ok() {
    const Texts& t = TextsFor(which_);
    Fresh();
    ClearParts();
    std::string_view head = text::Trim(Key);
    if (head.empty()) {
        Key = std::string(t.enter_word_ok);
        return;
    }
    KeySearch s = FindRecordKey(keys(), head);
    if (s.found) {
        ShowRecord(static_cast<std::size_t>(s.index), /*with_key=*/false);
        return;
    }
    // Only the English-Turkish editor moves RecordIndex on a miss, to whatever index the search
    // reports.
    if (en()) RecordIndex = static_cast<long>(s.index);
    ui_.Message(t.not_found_ok);
}

// Listing edits are rebuilt before anything else, since the insert ends with RefreshListing, which
// replaces the text area.
bool RecordEditor::Insert(std::string_view listing) {
    const Texts& t = TextsFor(which_);
    if (!RebuildPendingListing(listing)) return false;
    // Trimmed, cut to KeyWidth, then trimmed again because the cut can end on a blank, e.g. a
    // 60-byte key whose 54th byte is a blank.
    std::string head = Cut(text::Trim(Key), KeyWidth());
    head = std::string(text::Trim(head));
    if (head.empty()) {
        Key = std::string(t.enter_word_insert);
        return false;
    }
    Fresh();
    const store::StringList& k = keys();
    if (k.empty()) {
        // Without a header at index 0 the new entry would become the header
        // and be overwritten on save.
        ui_.Warning(kLoadFile, "  ");
        return false;
    }
    KeySearch s = FindRecordKey(k, head);
    if (s.found) {
        ui_.Message("KELİME KAYDI VAR!.."_cp);
        return false;
    }
    // Ordinal comparison with the header key at index 0, the same order the rebuild sorts by.
    if (text::OrdinalCompare(head, k[0]) < 0) {
        // Index 0 is the header: a key placed before it would be treated as
        // "not found" by the engine and lose its record on save.
        ui_.Message(std::string("KELİME başlık kaydından önce geliyor, kayıt yapılmadı: "_cp) + head);
        return false;
    }
    if (std::string problem = CheckFields(head); !problem.empty()) {
        ui_.Message(problem);
        return false;
    }
    std::string record = JoinParts(/*trim=*/true);
    // The position comes from the lookup's reported index and is taken before Change, since `k`
    // belongs to the store Change replaces.
    const std::size_t at = InsertionIndex(k, head, s.index);
    // `k` belongs to the store replaced here: not used after the change.
    Change([&](store::StringList& keys, store::StringList& records) {
        keys.insert(at, head);
        records.insert(at, record);
    });
    // RecordIndex points at the new entry and RecordLastIndex grows by one; EditState marks the
    // unsaved change.
    RecordIndex = static_cast<long>(at);
    UpdateLastIndex();
    EditState = ChangedState();
    // Turkish-English only: a reminder when the seventh field has no 'N' as its third character.
    // The entry is already inserted; this only shows a message.
    if (!en() && (Parts[6].size() < 3 || Parts[6][2] != 'N')) ui_.Message("YING[3]=N girisi varmi?");
    ui_.Message(std::string(t.temporary_saved) + std::to_string(RecordLastIndex));
    RefreshListing();
    return true;
}

// True without a rebuild when the listing is unedited or the user declines; false only when the
// user agreed and Rebuild refused, in which case the caller stops without changing anything.
bool RecordEditor::RebuildPendingListing(std::string_view listing) {
    if (!ListingEdited || !ui_.Confirm(kListingEditedText, kListingEditedCaption)) return true;
    return Rebuild(listing);
}

bool RecordEditor::Correct(std::string_view listing) {
    const Texts& t = TextsFor(which_);
    if (!RebuildPendingListing(listing)) return false;
    Fresh();
    bool changed = false;
    std::string_view head = text::Trim(Key);
    if (head.empty()) {
        ui_.Message(t.enter_word_correct);
    } else if (KeySearch s = FindRecordKey(keys(), head); !s.found) {
        ui_.Message(t.not_found_correct);
    } else if (ui_.Confirm("Kayit düzeltilecek"_cp, t.correct_caption)) {
        // The record is joined before the check, but nothing is published unless CheckFields finds
        // no problem.
        std::string record = JoinParts(/*trim=*/false);
        if (std::string problem = CheckFields(head); !problem.empty()) {
            ui_.Message(problem);
        } else {
            // The key is looked up again in the store of the moment: while
            // the question was open another window may have published one.
            Change([&](store::StringList& keys, store::StringList& records) {
                // The lookup is repeated inside the change; if the key is gone from the store of
                // the moment, the lists are published unchanged.
                if (KeySearch now = FindRecordKey(keys, head); now.found)
                    records.set(static_cast<std::size_t>(now.index), record);
            });
            // The index is the one from the first lookup, before the question was asked.
            RecordIndex = static_cast<long>(s.index);
            // A correction is an unsaved change like an insert: the frame
            // must warn before it is lost.
            EditState = ChangedState();
            changed = true;
            ui_.Warning("", "KAYIT düzeltildi"_cp);
        }
    }
    RefreshListing();
    return changed;
}

bool RecordEditor::Delete(std::string_view listing) {
    const Texts& t = TextsFor(which_);
    if (!RebuildPendingListing(listing)) return false;
    Fresh();
    bool changed = false;
    std::string_view head = text::Trim(Key);
    if (head.empty()) {
        ui_.Message(t.enter_word_delete);
    } else if (KeySearch s = FindRecordKey(keys(), head); !s.found) {
        ui_.Message(t.not_found_delete);
    } else if (s.index == 0) {
        // The header must stay at index 0.
        ui_.Message("Başlık kaydı silinemez!"_cp);
    } else if (ui_.Confirm(t.delete_text, kOkCaption)) {
        Change([&](store::StringList& keys, store::StringList& records) {
            // The header guard is repeated against the store of the moment, so index 0 is never
            // erased.
            if (KeySearch now = FindRecordKey(keys, head); now.found && now.index > 0) {
                keys.erase(static_cast<std::size_t>(now.index));
                records.erase(static_cast<std::size_t>(now.index));
            }
        });
        UpdateLastIndex();
        // Keeps the shown position in range: deleting index 10 of 11 entries leaves
        // RecordLastIndex 9, so RecordIndex becomes 9.
        RecordIndex = std::min<long>(static_cast<long>(s.index), RecordLastIndex);
        EditState = ChangedState();
        changed = true;
        ui_.Message(std::string("KAYIT  SİLİNDİ !..dFSize="_cp) + std::to_string(RecordLastIndex));
    }
    RefreshListing();
    return changed;
}

void RecordEditor::Next() {
    Fresh();
    // Never below 1, so the header at index 0 is skipped: from 0 the next shown entry is 1.
    RecordIndex = std::max(RecordIndex + 1, 1L);
    // RecordLastIndex itself is never shown; with RecordLastIndex 5, stepping from 4 gives 5, the
    // message, and RecordIndex stays 5.
    if (RecordIndex >= RecordLastIndex) {
        ui_.Message("DOSYA SONU");
        RecordIndex = RecordLastIndex;
        return;
    }
    ShowRecord(static_cast<std::size_t>(RecordIndex), /*with_key=*/true);
}

// Stepping down from 0 gives -1, which is reset to 1 without showing anything; an index above
// RecordLastIndex is only clamped.
void RecordEditor::Previous() {
    Fresh();
    RecordIndex -= 1;
    if (RecordIndex > RecordLastIndex) {
        RecordIndex = RecordLastIndex;
        return;
    }
    if (RecordIndex < 0) {
        RecordIndex = 1;
        return;
    }
    ShowRecord(static_cast<std::size_t>(RecordIndex), /*with_key=*/true);
}

bool RecordEditor::Rebuild(std::string_view listing) {
    ListingRebuild r = RebuildFromListing(listing, FieldCount());
    if (!r.ok) {
        if (r.line == 0)
            ui_.Warning(kLoadFile, "  ");  // nothing in the listing
        else
            ui_.Error(r.message);
        return false;
    }
    // Both lists are replaced whole by the rebuilt ones, header and closing line included.
    Change([&](store::StringList& keys, store::StringList& records) {
        keys = std::move(r.keys);
        records = std::move(r.records);
    });
    UpdateLastIndex();
    EditState = ChangedState();
    ui_.Message(std::string(TextsFor(which_).temporary_saved) + std::to_string(RecordLastIndex));
    RefreshListing();
    // Turkish-English only: the test reads Parts, the fields last shown, not the rebuilt records.
    if (!en() && Parts[0].size() > 3 && Parts[0][0] == '*') ui_.Warning("!", "EK e göre Kayıt düzenleme"_cp);
    return true;
}

// ListingEdited is cleared because the text area now shows exactly the store.
void RecordEditor::RefreshListing() {
    Fresh();
    ui_.SetListing(ListingText(keys(), records()));
    ListingEdited = false;
}

CloseResult RecordEditor::Close(std::string_view listing, std::string_view date,
                                const store::WriteFaultHook& fault) {
    const Texts& t = TextsFor(which_);
    // The default result closes the window, sets the engine mode back and reports no save; a
    // declined save prompt returns it unchanged.
    CloseResult result;
    if (!RebuildPendingListing(listing)) {
        // Closing now would throw the user's listing edits away.
        result.close_window = false;
        result.engine_mode_m47 = false;
        return result;
    }
    if (!ui_.Confirm(t.save_prompt, kOkCaption)) return result;

    Fresh();
    // The header record is stamped with `date` only when an entry 0 exists.
    if (!keys().empty())
        Change([&](store::StringList&, store::StringList& records) {
            records.set(0, store::StoreHeaderRecord(date));
        });
    // Taken after Change, so these references point into the store that was just published.
    const store::StringList& k = keys();
    const store::StringList& r = records();
    const long last = static_cast<long>(k.size()) - 1;
    // English-Turkish only: each record whose field count is not kEnTrFieldCount gets its own
    // message with the ';' count of the whole line, key separator included; a 7-field record shows
    // 7. The file is still written.
    if (en()) {
        for (std::size_t i = 0; i < k.size(); ++i) {
            if (text::CountFields(r[i], ';') == store::kEnTrFieldCount) continue;
            std::string line = std::string(k[i]) + ";" + std::string(r[i]);
            ui_.Message(std::string("Kayıt Hatası var="_cp) +
                        std::to_string(std::count(line.begin(), line.end(), ';')) + "-->" + line);
        }
    }
    // Encoded before the file is chosen, from the lists that include the new header.
    std::string bytes = EncodeMainDictionaryFile(k, r);

    std::optional<fs::path> path = ui_.ChooseSaveFile(t.save_filter);
    if (!path) return result;
    std::error_code ec;
    // With the error_code overload, a failed check returns false, so such a path is treated as new
    // and not asked about.
    if (fs::exists(*path, ec)) {
        std::string question(t.overwrite);
        std::size_t at = question.find("%s");
        question.replace(at, 2, text::Utf8ToCp1254Lossy(path->string()));
        // Any answer but Yes stops the save; the window still closes but the engine mode is left
        // as it is.
        if (ui_.AskYesNoCancel(question) != Answer::Yes) {
            result.engine_mode_m47 = false;
            return result;
        }
    }
    std::string error;
    // On failure EditState keeps its value, so the changes in the store still count as unsaved.
    if (!store::WriteFileAtomically(*path, bytes, &error, /*keep_backup=*/true, fault)) {
        ui_.Error(text::Utf8ToCp1254Lossy(path->filename().string()) +
                  std::string(" yazılamadı: "_cp) + text::Utf8ToCp1254Lossy(error) +
                  std::string(". Önceki dosya değişmedi, değişiklikler bellekte duruyor."_cp));
        return result;
    }
    EditState = 0;
    result.saved = true;
    // The loaded-index figure comes from view_, the store taken by Fresh before the header was
    // stamped; `last` is the entry count minus one.
    long loaded = en() ? view_->LastLoadedIndex : view_->TrEnLastIndex;
    ui_.Message(std::string(t.saved_prefix) + std::to_string(loaded) + " dSX=" + std::to_string(last));
    return result;
}

}  // namespace zelmor::maintenance
