#include "core/store/dictionary_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/store/data_compiler.h"
#include "core/store/file_io.h"
#include "core/text/cp1254.h"
#include "core/text/search.h"
#include "core/text/split.h"
#include "core/text/turkish_case.h"

namespace zelmor::store {

using namespace zelmor::text::literals;
namespace fs = std::filesystem;

void DictionaryStore::Clear() { *this = DictionaryStore{}; }

std::size_t DictionaryStore::MemoryBytes() const {
    std::size_t n = 0;
    for (const StringList* l : {&EnTrKeys, &EnTrRecords, &TrEnKeys, &TrEnRecords, &EnUserKeys,
                                &EnUserRecords, &TrUserKeys, &TrUserRecords, &AbbreviationList,
                                &SyllableList})
        n += l->MemoryBytes();
    return n;
}

std::string FileProblem::Message() const {
    std::string m = file;
    if (line > 0) m += ", line " + std::to_string(line);
    m += ": " + what + ".";
    if (!fix.empty()) m += " To mend it, " + fix + ".";
    return m;
}

void LoadUi::Refused(const FileProblem& problem) { Warning(text::Utf8ToCp1254Lossy(problem.Message())); }

void SharedStore::Publish(std::shared_ptr<const DictionaryStore> store) {
    if (!store) store = std::make_shared<const DictionaryStore>();
    std::lock_guard lock(mutex_);
    current_.swap(store);
    // The old store (now in `store`) is released after the lock: freeing a
    // whole dictionary must not hold up readers taking the new one.
}

void SharedStore::Edit(const std::function<void(DictionaryStore&)>& edit) {
    std::lock_guard editing(edit_mutex_);
    auto copy = std::make_shared<DictionaryStore>(*Get());
    edit(*copy);
    Publish(std::move(copy));
}

// Offsets by 1-based position: i mod 3 = 1, 2, 0 -> 80, 81, 79.
static constexpr unsigned char kShift[3] = {80, 81, 79};

namespace {
// The shift pattern repeated over 48 bytes (a multiple of 3 and of the
// vector width), so that whole blocks decode without a division per byte.
struct ShiftBlock {
    unsigned char v[48];
    constexpr ShiftBlock() : v{} {
        for (int k = 0; k < 48; ++k) v[k] = kShift[k % 3];
    }
};
constexpr ShiftBlock kBlock;
}  // namespace

namespace {
// Byte-wise a - b on eight bytes at once, without borrows between bytes.
inline std::uint64_t SubtractBytes(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    return ((a | kHigh) - (b & ~kHigh)) ^ ((a ^ ~b) & kHigh);
}

// The pattern over 24 bytes (three little-endian words) repeats with the
// line position.
constexpr std::uint64_t PatternWord(int j) {
    std::uint64_t w = 0;
    for (int b = 7; b >= 0; --b) w = (w << 8) | kBlock.v[8 * j + b];
    return w;
}
constexpr std::uint64_t kWord[3] = {PatternWord(0), PatternWord(1), PatternWord(2)};
}  // namespace

void DecodeDictionaryLineInPlace(char* data, std::size_t size) {
    std::size_t k = 0;
    for (; k + 24 <= size; k += 24) {
        for (int j = 0; j < 3; ++j) {
            std::uint64_t x;
            std::memcpy(&x, data + k + 8 * j, 8);
            x = SubtractBytes(x, kWord[j]);
            std::memcpy(data + k + 8 * j, &x, 8);
        }
    }
    auto* p = reinterpret_cast<unsigned char*>(data);
    for (std::size_t j = 0; k < size; ++k, ++j) p[k] = static_cast<unsigned char>(p[k] - kBlock.v[j]);
}

namespace {
// The loader's inner loop: decodes one line in place, eight bytes at a time,
// and returns the position of its first ";" (or `n`). `avail` is how many
// bytes from `p` on belong to the buffer: whole-word loads and stores may
// run past the line's end, but the bytes beyond it are written back
// unchanged (their pattern bytes are zero).
#if defined(__SSE2__)
// The same with sixteen bytes at a time, where the processor has SSE2.
std::size_t DecodeLineFindSemicolonSse2(char* p, std::size_t n, std::size_t avail, unsigned& control) {
    alignas(16) static constexpr ShiftBlock kAligned = kBlock;
    const __m128i iota = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i semis = _mm_set1_epi8(';');
    const __m128i below_blank = _mm_set1_epi8(0x1F);
    std::size_t semi = n;
    std::size_t k = 0;
    for (int j = 0; k < n; k += 16, j = j == 2 ? 0 : j + 1) {
        const std::size_t t = n - k < 16 ? n - k : 16;
        if (k + 16 > avail) {
            // The buffer's last bytes: one at a time.
            for (std::size_t m = k; m < n; ++m) {
                p[m] = static_cast<char>(static_cast<unsigned char>(p[m]) - kBlock.v[m % 48]);
                if (semi == n && p[m] == ';') semi = m;
                control |= static_cast<unsigned char>(p[m]) < 0x20;
            }
            break;
        }
        __m128i pattern = _mm_load_si128(reinterpret_cast<const __m128i*>(kAligned.v + 16 * j));
        if (t < 16) pattern = _mm_and_si128(pattern, _mm_cmplt_epi8(iota, _mm_set1_epi8(static_cast<char>(t))));
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        x = _mm_sub_epi8(x, pattern);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k), x);
        // Bytes below the blank (min(x, 1F) == x) are never text.
        unsigned low = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, below_blank), x)));
        control |= t < 16 ? low & ((1u << t) - 1) : low;
        if (semi == n) {
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, semis)));
            if (t < 16) mask &= (1u << t) - 1;
            if (mask) semi = k + static_cast<std::size_t>(__builtin_ctz(mask));
        }
    }
    return semi;
}
#endif

// Bytes below the blank are never text (a damaged byte, or a line that was
// never shifted).
unsigned HasControlBytes(const char* p, std::size_t n) {
    unsigned control = 0;
    for (std::size_t k = 0; k < n; ++k) control |= static_cast<unsigned char>(p[k]) < 0x20;
    return control;
}

#if !defined(__SSE2__)
// Without SSE2: eight bytes at a time in a 64-bit word.
std::size_t DecodeLineFindSemicolonWords(char* p, std::size_t n, std::size_t avail, unsigned& control) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
    constexpr std::uint64_t kSemis = kOnes * ';';
    std::size_t semi = n;
    // One word: decode with the pattern bytes in `pattern` (zero bytes leave
    // their byte alone) and note the first ";" among the `live` bytes.
    auto word = [&](std::size_t k, std::uint64_t pattern, std::uint64_t live) {
        std::uint64_t x;
        std::memcpy(&x, p + k, 8);
        x = SubtractBytes(x, pattern & live);
        std::memcpy(p + k, &x, 8);
        if (semi == n) {
            std::uint64_t y = x ^ kSemis;
            std::uint64_t zero = (y - kOnes) & ~y & kHigh & live;
            if (zero) semi = k + static_cast<std::size_t>(__builtin_ctzll(zero)) / 8;
        }
    };
    std::size_t k = 0;
    if (n + 8 <= avail) {
        for (; k + 24 <= n; k += 24) {
            word(k, kWord[0], ~0ULL);
            word(k + 8, kWord[1], ~0ULL);
            word(k + 16, kWord[2], ~0ULL);
        }
        // The rest (under 24 bytes); the loads may reach past the line end,
        // which is safe: at least eight bytes of buffer follow it.
        for (int j = 0; k < n; ++j, k += 8) {
            std::size_t t = n - k;
            word(k, kWord[j], t >= 8 ? ~0ULL : (1ULL << (8 * t)) - 1);
        }
        return semi;
    }
    // The buffer's last line: one byte at a time.
    for (; k < n; ++k) {
        p[k] = static_cast<char>(static_cast<unsigned char>(p[k]) - kBlock.v[k % 48]);
        if (semi == n && p[k] == ';') semi = k;
    }
    return semi;
}
}
#endif

std::size_t DecodeLineFindSemicolon(char* p, std::size_t n, std::size_t avail, unsigned& control) {
#if defined(__SSE2__)
    return DecodeLineFindSemicolonSse2(p, n, avail, control);
#else
    const std::size_t semi = DecodeLineFindSemicolonWords(p, n, avail);
    control |= HasControlBytes(p, n);
    return semi;
#endif
}
}  // namespace

std::string DecodeDictionaryLine(std::string_view stored) {
    std::string out(stored);
    DecodeDictionaryLineInPlace(out.data(), out.size());
    return out;
}

std::string EncodeDictionaryLine(std::string_view plain) {
    std::string out(plain);
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = static_cast<char>(static_cast<unsigned char>(out[k]) + kShift[k % 3]);
    return out;
}

bool IsUnstorableInMainDictionary(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    for (unsigned char off : kShift) {
        unsigned char stored = static_cast<unsigned char>(u + off);
        if (stored == 0 || stored == '\n' || stored == '\r') return true;
    }
    return false;
}

namespace {
// The first line (1-based) without ";" and the first with control bytes;
// 0 when there is none.
struct LineFaults {
    std::size_t no_separator = 0;
    std::size_t control = 0;
    bool ends_with_line_break = false;
};

long LoadMainDictionary(const fs::path& path, StringList& keys, StringList& records, std::string* error,
                        LineFaults& faults) {
    std::shared_ptr<LargeBuffer> buffer = ReadWholeFileLarge(path, error);
    if (!buffer) return -1;
    char* bytes = buffer->data();
    const std::size_t total = buffer->size();
    faults.ends_with_line_break = total > 0 && bytes[total - 1] == '\n';
    // Count the lines first so that both indexes are allocated once.
    std::size_t line_count = 0;
    for (std::size_t at = 0; at < total;) {
        const void* hit = std::memchr(bytes + at, '\n', total - at);
        ++line_count;
        if (!hit) break;
        at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes) + 1;
    }
    // Normally both lists are empty and share the decoded file; lists that
    // already hold entries get copies appended instead.
    const bool share = keys.empty() && records.empty();
    StringList::SpanVector key_spans, record_spans;
    key_spans.reserve(line_count);
    record_spans.reserve(line_count);
    // Lines end at LF; one CR before it is dropped. Each line is decoded in
    // place and its ";" found in the same pass.
    for (std::size_t at = 0; at < total;) {
        const void* hit = std::memchr(bytes + at, '\n', total - at);
        const std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes) : total;
        std::size_t len = end - at;
        if (hit && len > 0 && bytes[end - 1] == '\r') --len;
        unsigned control = 0;
        const std::size_t semi = DecodeLineFindSemicolon(bytes + at, len, total - at, control);
        if (semi == len && faults.no_separator == 0) faults.no_separator = key_spans.size() + 1;
        if (control && faults.control == 0) faults.control = key_spans.size() + 1;
        // A line without ";" keeps an empty record so that the lists stay
        // parallel and line numbers keep matching indexes.
        const std::size_t rec = semi < len ? semi + 1 : len;
        key_spans.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(semi)});
        record_spans.push_back({static_cast<std::uint32_t>(at + rec), static_cast<std::uint32_t>(len - rec)});
        at = end + 1;
    }
    const long count = static_cast<long>(key_spans.size());
    if (share) {
        std::shared_ptr<const LargeBuffer> shared = std::move(buffer);
        keys.AdoptShared(shared, std::move(key_spans));
        records.AdoptShared(shared, std::move(record_spans));
    } else {
        const std::string_view all(bytes, total);
        for (std::size_t i = 0; i < key_spans.size(); ++i) {
            keys.push_back(all.substr(key_spans[i].offset, key_spans[i].size));
            records.push_back(all.substr(record_spans[i].offset, record_spans[i].size));
        }
    }
    return count;
}

// A key or line as a message shows it: UTF-8, at most 40 characters.
std::string Shown(std::string_view cp1254) {
    std::string s = text::Cp1254ToUtf8(cp1254.substr(0, 40));
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return cp1254.size() > 40 ? s + "..." : s;
}

std::string OrderProblem(std::string_view key, std::string_view before, std::size_t before_line) {
    return "the key '" + Shown(key) + "' does not sort after '" + Shown(before) + "' of line " +
           std::to_string(before_line) + " (lines out of order, or a damaged key)";
}
}  // namespace

long LoadMainDictionaryFile(const fs::path& path, StringList& keys, StringList& records,
                            std::string* error) {
    LineFaults ignored;
    return LoadMainDictionary(path, keys, records, error, ignored);
}

FormatProblem CheckMainDictionary(const StringList& keys, const StringList& records, std::size_t field_count) {
    const std::size_t n = keys.size();
    if (n == 0) return {0, "the file is empty"};
    if (records[0].substr(0, 6) != "..XX..")
        return {1, "line 1 is not the header line (its record starts with \"..XX..\"): '" + Shown(keys[0]) + "'"};
    if (n < 2 || keys[n - 1] != kClosingKey ||
        static_cast<std::size_t>(std::count(records[n - 1].begin(), records[n - 1].end(), ';')) + 1 != field_count)
        return {n, "the last line is not the closing line \"" + text::Cp1254ToUtf8("\xFE\xFE\xFE\xFE") +
                       ";...\": the file is cut short or damaged"};
    for (std::size_t i = 1; i < n; ++i)
        if (text::OrdinalCompare(keys[i - 1], keys[i]) >= 0) return {i + 1, OrderProblem(keys[i], keys[i - 1], i)};
    return {};
}

long LoadCheckedMainDictionaryFile(const fs::path& path, std::size_t field_count, StringList& keys,
                                   StringList& records, FormatProblem* problem) {
    LineFaults faults;
    std::string error;
    StringList k, r;
    const long count = LoadMainDictionary(path, k, r, &error, faults);
    FormatProblem found;
    if (count < 0) {
        found = {0, "cannot be read: " + error};
    } else if (count == 0) {
        found = {0, "the file is empty"};
    } else if ((found = CheckMainDictionary(k, r, field_count))) {
        // Header, closing line and order first: a file cut short is better
        // told as such than by the half line it ends with.
    } else if (faults.control) {
        found = {faults.control, "bytes that are no text (a damaged file, or one that was never line-shifted)"};
    } else if (faults.no_separator) {
        found = {faults.no_separator, "no \";\" between key and record"};
    } else if (!faults.ends_with_line_break) {
        found = {static_cast<std::size_t>(count), "the last line has no line break: the file is cut short"};
    }
    if (found) {
        if (problem) *problem = std::move(found);
        return -1;
    }
    keys = std::move(k);
    records = std::move(r);
    return count;
}

FormatProblem CheckUserDictionaryLines(const std::vector<std::string_view>& lines) {
    if (lines.empty()) return {0, "the file is empty"};
    const std::string header = std::string(kUserHeaderKey) + "=";
    if (lines[0].substr(0, header.size()) != header)
        return {1, "line 1 is not the header line \"" + header + "...\": '" + Shown(lines[0]) + "'"};
    const std::string closing = std::string(kClosingKey) + "=";
    bool closed = false;
    std::string_view before;
    std::size_t before_line = 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (HasControlBytes(line.data(), line.size()))
            return {i + 1, "bytes that are no text (a damaged file, or not code page 1254)"};
        if (text::Trim(line).empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return {i + 1, "no \"=\" between key and translation: '" + Shown(line) + "'"};
        std::string_view key = line.substr(0, eq);
        if (line.substr(0, closing.size()) == closing) closed = true;
        if (before_line > 1 && text::OrdinalCompare(key, before) < 0) return {i + 1, OrderProblem(key, before, before_line)};
        before = key;
        before_line = i + 1;
    }
    if (!closed)
        return {lines.size(), "no closing line \"" + text::Cp1254ToUtf8(closing) + "???\": the file is cut short or damaged"};
    return {};
}

void ParseUserDictionaryLines(const std::vector<std::string_view>& lines, StringList& keys,
                              StringList& records) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line == lines[i - 1]) continue;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view translation = text::Trim(line.substr(eq + 1));
        if (translation.empty()) continue;
        keys.push_back(line.substr(0, eq));
        records.push_back(translation);
    }
}

std::string StoreHeaderRecord(std::string_view date) {
    return std::string("..XX..;;sayılar;"_cp) + std::string(date) + ";VERSION;V9.03;;";
}

std::string UserHeaderRecord(std::string_view date) {
    return std::string("tarih:"_cp) + std::string(date) +
           std::string(" DiKKAT: Özel isimler Büyük Harfle, Deyimler küçük harfle başlar"_cp);
}

std::string ShortDate() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%d.%m.%Y", &tm);
    return buf;
}

namespace {

// The missing-file procedure. Returns the path to load, or nothing when the
// user did not find the file.
std::optional<fs::path> FindDictionary(const fs::path& program_dir, std::string_view name,
                                       LoadUi& ui) {
    fs::path path = program_dir / name;
    std::error_code ec;
    if (fs::exists(path, ec)) return path;

    const std::string n(name);
    ui.Warning(n + std::string("  DOSYA AÇILAMADI! Lütfen dosyayi açilacak pencerede bulunuz!."_cp));
    std::optional<fs::path> chosen = ui.ChooseFile("Text files(*.txt)|*.txt");
    ui.SetOpenFilter("Rich Text files(*.rtf)|*.rtf|All files(*.*)|*.*");
    // The name is compared in lower case, so "PAVOLKX.TXT" is accepted. The
    // path itself keeps its case: on this file system lower-casing the whole
    // path would name another (usually missing) file.
    bool ok = chosen && text::AsciiLowerCase(chosen->filename().string()) == n &&
              fs::exists(*chosen, ec);
    if (!ok) {
        if (name == kTrEnFile)
            ui.Warning(n + std::string("  DOSYASI YOK ,YÜKLENMEDi!"_cp));
        else
            ui.Warning(n + std::string("  DOSYASI YOK, YÜKLENMEDi!"_cp));
        return std::nullopt;
    }
    ui.Warning(n + std::string(" Bulundu, yüklenecek! "_cp));
    return chosen;
}

enum class Step { Loaded, Missing, Refused };

// How to mend a refused file: its ".bak" when there is one, else a rebuild
// from the sources.
std::string FixFor(const fs::path& path) {
    std::string rebuild = "rebuild it from the sources: zelmor-cli dict build --data data --out " +
                          (path.has_parent_path() ? path.parent_path().string() : std::string("."));
    fs::path bak = path;
    bak += ".bak";
    std::error_code ec;
    if (fs::is_regular_file(bak, ec))
        return "restore the previous version (cp " + bak.string() + " " + path.string() + ") or " + rebuild;
    return rebuild;
}

Step Refuse(const fs::path& path, FormatProblem problem, LoadUi& ui, LoadOutcome& out) {
    FileProblem p{path.string(), problem.line, std::move(problem.what), FixFor(path)};
    ui.Refused(p);
    out.Problems.push_back(std::move(p));
    return Step::Refused;
}

Step LoadMain(const fs::path& dir, std::string_view name, StringList& keys, StringList& records,
              long& line_count, LoadUi& ui, LoadOutcome& out) {
    std::optional<fs::path> path = FindDictionary(dir, name, ui);
    if (!path) return Step::Missing;
    FormatProblem problem;
    const std::size_t fields = name == kTrEnFile ? kTrEnFieldCount : kEnTrFieldCount;
    long n = LoadCheckedMainDictionaryFile(*path, fields, keys, records, &problem);
    if (n < 0) return Refuse(*path, std::move(problem), ui, out);
    line_count = n;
    return Step::Loaded;
}

Step LoadUser(const fs::path& dir, std::string_view name, StringList& keys, StringList& records,
              long& line_count, LoadUi& ui, LoadOutcome& out) {
    std::optional<fs::path> path = FindDictionary(dir, name, ui);
    if (!path) return Step::Missing;
    std::string bytes, error;
    if (!ReadWholeFile(*path, bytes, &error)) return Refuse(*path, {0, "cannot be read: " + error}, ui, out);
    std::vector<std::string_view> lines = SplitLines(bytes);
    if (FormatProblem problem = CheckUserDictionaryLines(lines)) return Refuse(*path, std::move(problem), ui, out);
    line_count = static_cast<long>(lines.size());
    ParseUserDictionaryLines(lines, keys, records);
    return Step::Loaded;
}

// Plain list files: every line as it stands; a read error leaves the list empty.
void LoadPlainList(const fs::path& path, StringList& list, LoadUi& ui, LoadOutcome& out) {
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, &error)) {
        Refuse(path, {0, "cannot be read: " + error}, ui, out);
        return;
    }
    for (std::string_view line : SplitLines(bytes)) list.push_back(line);
}

}  // namespace

LoadOutcome LoadDictionaryStore(DictionaryStore& store, const fs::path& dir, LoadUi& ui) {
    LoadOutcome out;
    long lines = 0;
    // Saves killed half-way left their temporaries (as big as the file).
    RemoveStaleTemporaries(dir, {kEnTrFile, kTrEnFile, kEnUserFile, kTrUserFile, kAbbreviationFile});

    // 1-2: English main and user dictionaries. A file that is refused
    // leaves its lists empty; the load goes on with the next one.
    Step s = LoadMain(dir, kEnTrFile, store.EnTrKeys, store.EnTrRecords, lines, ui, out);
    if (s == Step::Loaded) {
        store.LastLoadedIndex = lines - 1;
        if (lines > 0) out.TurkishKeyboard = true;
        s = LoadUser(dir, kEnUserFile, store.EnUserKeys, store.EnUserRecords, lines, ui, out);
        if (s == Step::Loaded) {
            store.LastLoadedIndex = lines - 1;
            if (lines > 1) out.TurkishKeyboard = true;
        }
    }

    // 3-4: Turkish main and user dictionaries.
    s = LoadMain(dir, kTrEnFile, store.TrEnKeys, store.TrEnRecords, lines, ui, out);
    if (s == Step::Loaded) {
        store.TrEnLastIndex = lines - 1;
        s = LoadUser(dir, kTrUserFile, store.TrUserKeys, store.TrUserRecords, lines, ui, out);
        if (s == Step::Loaded) store.LastLoadedIndex = lines - 1;
    }

    // 5: syllable index, silently "???" when missing.
    std::error_code ec;
    fs::path syllables = dir / kSyllableIndexFile;
    if (fs::exists(syllables, ec)) {
        LoadPlainList(syllables, store.SyllableList, ui, out);
    } else {
        store.SyllableList.push_back("???");
    }

    // 6: abbreviations, silently empty when missing.
    fs::path abbreviations = dir / kAbbreviationFile;
    if (fs::exists(abbreviations, ec)) LoadPlainList(abbreviations, store.AbbreviationList, ui, out);
    return out;
}

}  // namespace zelmor::store
