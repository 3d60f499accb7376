// The dictionary store: every list the engines and windows read, filled
// once from the dictionary files in the program folder.
//
// Threads. A DictionaryStore is filled by one thread (the loader, or an edit
// working on its own copy) and then published as a
// std::shared_ptr<const DictionaryStore> through a SharedStore; once
// published it is never changed again, so any number of threads read it
// without locks. A reader (an engine, a background translation, a window)
// takes the pointer when it starts and keeps it until it has finished
// reading: an engine object holds a plain reference to the store it was made
// over, so whoever makes an engine holds the pointer for the engine's life.
// An edit (user dictionary, abbreviations, record editors, the syllable
// list) copies the current store, changes the copy and publishes it in place
// of the old one; readers that started earlier keep the old store until
// they drop their pointer. Copies are cheap next to the files: the lists of a
// loaded dictionary share its decoded file buffer and copy only their entry
// indexes.
//
// All text in the store is code page 1254. Key lists are parallel to their
// record lists and sorted in ordinal byte order (zelmor::text::OrdinalCompare);
// find keys with zelmor::text::BinarySearch. Entry 0 of each main dictionary
// is a header, never a word.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/store/string_list.h"

namespace zelmor::store {

/// File names in the program folder.
inline constexpr std::string_view kEnTrFile = "pavolkx.txt";
inline constexpr std::string_view kTrEnFile = "zelmorx.txt";
inline constexpr std::string_view kEnUserFile = "usering.txt";
inline constexpr std::string_view kTrUserFile = "usertur.txt";
inline constexpr std::string_view kAbbreviationFile = "abbreviate.txt";
inline constexpr std::string_view kSyllableIndexFile = "trwav/abcdhece.txt";

/// Field counts of a main dictionary record (after the key).
inline constexpr std::size_t kEnTrFieldCount = 8;
inline constexpr std::size_t kTrEnFieldCount = 9;

struct DictionaryStore {
    StringList EnTrKeys, EnTrRecords;      // "pavolkx.txt", line i = entry i
    StringList TrEnKeys, TrEnRecords;      // "zelmorx.txt", line i = entry i
    StringList EnUserKeys, EnUserRecords;  // accepted lines of "usering.txt"
    StringList TrUserKeys, TrUserRecords;  // accepted lines of "usertur.txt"
    StringList AbbreviationList;           // "abbreviate.txt" as it stands
    StringList SyllableList;               // "trwav/abcdhece.txt", or {"???"}

    /// Line count of "zelmorx.txt" minus 1 (-1 when not loaded).
    long TrEnLastIndex = -1;
    /// Line count minus 1 of the last file read among "pavolkx.txt",
    /// "usering.txt" and "usertur.txt" (-1 when none).
    long LastLoadedIndex = -1;

    void Clear();
    /// Bytes held by all lists (for the memory benchmark).
    std::size_t MemoryBytes() const;
};

/// The published store of a program run (see "Threads" above). Get() and
/// Publish() may be called from any thread; Edit() builds the new store on
/// the calling thread and publishes it when `edit` returns.
class SharedStore {
public:
    SharedStore() : current_(std::make_shared<const DictionaryStore>()) {}
    explicit SharedStore(DictionaryStore initial)
        : current_(std::make_shared<const DictionaryStore>(std::move(initial))) {}

    /// The store of the moment; never null. Keep it while reading.
    std::shared_ptr<const DictionaryStore> Get() const {
        std::lock_guard lock(mutex_);
        return current_;
    }
    /// Short reads: `shared->EnTrKeys.size()` (the pointer lives until the
    /// end of the expression).
    std::shared_ptr<const DictionaryStore> operator->() const { return Get(); }
    /// Replaces the store as a whole (a fresh load).
    void Publish(std::shared_ptr<const DictionaryStore> store);
    /// Copies the store of the moment, lets `edit` change the copy and
    /// publishes it. Edits are made one at a time: a second Edit waits for
    /// the first, so neither loses the other's change.
    void Edit(const std::function<void(DictionaryStore&)>& edit);

private:
    mutable std::mutex mutex_;
    std::mutex edit_mutex_;
    std::shared_ptr<const DictionaryStore> current_;
};

/// The line shift of the main dictionaries: the byte at 1-based position i
/// is stored as (byte + (i mod 3) + 79) mod 256. Line breaks are not part of
/// the line.
std::string DecodeDictionaryLine(std::string_view stored);
std::string EncodeDictionaryLine(std::string_view plain);
/// In place, for the loader's hot path.
void DecodeDictionaryLineInPlace(char* data, std::size_t size);

/// True when `c` cannot be stored in a main dictionary: the shift turns it
/// into NUL, LF or CR at some position (AF, B0, B1, B9, BA, BB, BC, BD, BE).
bool IsUnstorableInMainDictionary(char c);

/// A dictionary file the load refused or could not read: which file, which
/// line (1-based; 0 for the whole file), what is wrong and how to mend it.
/// Texts are UTF-8.
struct FileProblem {
    std::string file;
    std::size_t line = 0;
    std::string what;
    std::string fix;
    /// "pavolkx.txt, line 12: ... To mend it: ..."
    std::string Message() const;
};

/// What a format check found: the 1-based line (0: the whole file) and what
/// is wrong, in English; empty `what` when the file is sound.
struct FormatProblem {
    std::size_t line = 0;
    std::string what;
    explicit operator bool() const { return !what.empty(); }
};

/// What the load asks of its caller: the GUI answers with message boxes and
/// an open dialog, the command line by printing to stderr.
class LoadUi {
public:
    virtual ~LoadUi() = default;
    /// A warning box with an OK button. `text` is code page 1254.
    virtual void Warning(std::string_view text) = 0;
    /// Runs the open dialog with `filter` (e.g. "Text files(*.txt)|*.txt")
    /// and returns the chosen path, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> ChooseFile(std::string_view filter) = 0;
    /// The open dialog keeps this filter from now on, with its file name cleared.
    virtual void SetOpenFilter(std::string_view /*filter*/) {}
    /// A file was refused (corrupt, or it exists but cannot be read); its
    /// lists stay empty and the load goes on with the other files. By
    /// default a warning.
    virtual void Refused(const FileProblem& problem);
};

/// What a load tells its caller besides the lists.
struct LoadOutcome {
    /// Set when a line of "pavolkx.txt" or "usering.txt" was loaded; the
    /// frame's TurkishKeyboard switch takes it.
    bool TurkishKeyboard = false;
    /// Files that could not be read or were refused, in load order. Their
    /// lists stay empty (a refused main dictionary also leaves its user
    /// dictionary unloaded); the other files load as usual.
    std::vector<FileProblem> Problems;
    bool Failed() const { return !Problems.empty(); }
};

/// Fills `store` (which should be empty) from the files in `program_dir`, in
/// the order "pavolkx.txt", "usering.txt", "zelmorx.txt", "usertur.txt",
/// syllable index, abbreviations. A missing dictionary runs the
/// missing-file procedure through `ui`; it never stops on a missing file.
/// The main and user dictionaries are checked (CheckMainDictionary,
/// CheckUserDictionaryLines) and refused through ui.Refused when corrupt.
LoadOutcome LoadDictionaryStore(DictionaryStore& store, const std::filesystem::path& program_dir,
                                LoadUi& ui);

/// Loads one shifted main dictionary file into parallel key/record lists.
/// A decoded line without ";" is kept with an empty record, so the lists
/// stay parallel and line numbers keep matching indexes. Returns the line
/// count, or -1 with *error set when the file cannot be read.
long LoadMainDictionaryFile(const std::filesystem::path& path, StringList& keys,
                            StringList& records, std::string* error);

/// The main dictionary load with the checks of what a compiled file
/// promises (see CheckMainDictionary). Returns the line count, or -1 with
/// *problem set (a read error is line 0, "cannot be read: ...").
long LoadCheckedMainDictionaryFile(const std::filesystem::path& path, std::size_t field_count,
                                   StringList& keys, StringList& records, FormatProblem* problem);

/// The checks of a loaded main dictionary: not empty; line 1 is the header
/// (its record starts with "..XX.."); the last line is the closing line
/// (key "şşşş" and `field_count` fields: a file cut short has lost it, or
/// part of it); keys in strictly ascending
/// ordinal order (a shuffled file, or a damaged key). The loader itself
/// adds three checks: a ";" after every key, no control bytes after
/// decoding (a damaged byte, or a file that was never shifted), and a line
/// break after the last line.
FormatProblem CheckMainDictionary(const StringList& keys, const StringList& records, std::size_t field_count);

/// The checks of a user dictionary's lines: not empty; line 1 is the header
/// ("*01234567=..."); a closing line ("şşşş=...") is present; every other
/// non-blank line has "=", no control bytes, and keys never go down in
/// ordinal order.
FormatProblem CheckUserDictionaryLines(const std::vector<std::string_view>& lines);

/// Parses the lines of a user dictionary ("key=translation", line 0 a
/// header) into parallel lists by the load rules: a line equal to the one
/// before it, a line without "=" and one with an empty translation are
/// skipped; the key is kept as written, the translation trimmed.
void ParseUserDictionaryLines(const std::vector<std::string_view>& lines, StringList& keys,
                              StringList& records);

/// The header record a record editor writes at index 0 on save:
/// "..XX..;;sayılar;" + date + ";VERSION;V9.03;;" (code page 1254).
std::string StoreHeaderRecord(std::string_view date);
/// The header translation a user dictionary editor writes on save.
std::string UserHeaderRecord(std::string_view date);
/// Today's date in the short form used by the headers: "dd.mm.yyyy".
std::string ShortDate();

}  // namespace zelmor::store
