/*
 * Exercises the dictionary store from the byte level up: the position-dependent shift of main
 * dictionary lines, loading those files into parallel key and record StringLists, parsing user
 * dictionaries, and LoadDictionaryStore. LoadDictionaryStore reads every dictionary file through a
 * LoadUi that shows warnings, asks for missing files and receives refusals of damaged ones.
 * StoreFiles writes a complete valid set that single tests then remove or damage, and ScriptedUi
 * records what the load said and answers its dialogs. The remaining tests cover
 * WriteFileAtomically's backup and temporary files and RemoveStaleTemporaries.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/store/data_compiler.h"
#include "core/store/dictionary_store.h"
#include "core/store/file_io.h"
#include "tests/support/fixtures.h"

namespace zelmor::store {
namespace {

namespace fs = std::filesystem;
using testing::Cp;
using testing::TempDir;
using testing::Utf8;

// Each plain line is passed through Cp, then encoded, then ended with CRLF, so tests can state
// file contents as readable text.
std::string Shifted(const std::vector<std::string>& plain_lines) {
    std::string out;
    for (auto& l : plain_lines) out += EncodeDictionaryLine(Cp(l)) + "\r\n";
    return out;
}

TEST(LineShift, OffsetsRunEightyEightyOneSeventyNine) {
    // The round trip over all 256 byte values shows that decoding inverts encoding for every byte,
    // not only for letters.
    EXPECT_EQ(EncodeDictionaryLine("abc"), "\xB1\xB3\xB2");
    EXPECT_EQ(DecodeDictionaryLine("\xB1\xB3\xB2"), "abc");
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(DecodeDictionaryLine(EncodeDictionaryLine(all)), all);
    const std::string plain = "book;..FF..;;kitap;;;;;";
    const std::string stored = EncodeDictionaryLine(plain);
    // For this sample line no stored byte equals its plain byte; the streamed index names the
    // position that fails.
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_NE(plain[i], stored[i]) << i;
}

TEST(LineShift, ExactlyNineCharactersCannotBeStored) {
    std::string bad;
    for (int b = 0; b < 256; ++b)
        if (IsUnstorableInMainDictionary(static_cast<char>(b))) bad += static_cast<char>(b);
    EXPECT_EQ(bad, "\xAF\xB0\xB1\xB9\xBA\xBB\xBC\xBD\xBE");
}

TEST(MainDictionaryFile, KeysAndRecordsStayParallel) {
    TempDir dir;
    // Five lines of different shapes: the header, a normal entry, a record holding more ';', a
    // line without ';', and a last line with no CRLF.
    std::string bytes = Shifted({"!!!!;..XX..;;sayılar;;;;;", "book;..FF..;;kitap;;;;;", "car;a;b;c;d"});
    bytes += EncodeDictionaryLine("no separator") + "\r\n";
    bytes += EncodeDictionaryLine("last;line");  // truncated: no line end
    auto path = dir.Write("pavolkx.txt", bytes);
    StringList keys, records;
    std::string error;
    // The count includes the line without a separator and the unterminated last line: 3 + 1 + 1 =
    // 5.
    ASSERT_EQ(LoadMainDictionaryFile(path, keys, records, &error), 5);
    // Keys and records share indices, so an entry without a separator still gets an empty record
    // to keep both lists aligned.
    ASSERT_EQ(keys.size(), records.size());
    EXPECT_EQ(keys[1], "book");
    EXPECT_EQ(records[1], "..FF..;;kitap;;;;;");
    EXPECT_EQ(records[2], "a;b;c;d");  // everything after the first ";"
    // With no ';' the whole line becomes the key.
    EXPECT_EQ(keys[3], "no separator");
    EXPECT_EQ(records[3], "");
    // The unterminated last line is still split at its ';': key "last", record "line".
    EXPECT_EQ(records[4], "line");
}

// Files of a megabyte or more are read into large-page blocks, and a block
// freed by one load is handed to the next: both loads must see the file
// exactly, with no bytes left over from the previous contents.
TEST(MainDictionaryFile, LargeFilesLoadTheSameTwiceAndAfterAShorterFile) {
    TempDir dir;
    std::vector<std::string> lines;
    for (int i = 0; i < 80000; ++i) lines.push_back("key" + std::to_string(100000 + i) + ";..FF..;*;kitap;;;;;");
    auto big = dir.Write("pavolkx.txt", Shifted(lines));
    // Each line is a 9-byte key, a ';', a 19-byte record and CRLF, 31 bytes, so 80,000 lines make
    // 2,480,000 bytes, above 2 << 20 = 2,097,152.
    ASSERT_GT(fs::file_size(big), std::size_t{2} << 20);
    // The second round runs after the first round's lists are gone, so it can be handed the block
    // the first one freed; both rounds must read identically.
    for (int round = 0; round < 2; ++round) {
        StringList keys, records;
        ASSERT_EQ(LoadMainDictionaryFile(big, keys, records, nullptr), 80000);
        // Index i holds key 100000 + i, so indices 0 and 79999 check both ends of the file.
        EXPECT_EQ(keys[0], "key100000");
        EXPECT_EQ(keys[79999], "key179999");
        EXPECT_EQ(records[31234], "..FF..;*;kitap;;;;;");
    }
    // A smaller file of the same rounded size reuses the spare block.
    lines.resize(79000);
    // 79,000 lines × 31 bytes = 2,449,000 bytes, shorter than the first file, so any old bytes
    // past this length in a reused block must not reach the lists.
    auto smaller = dir.Write("zelmorx.txt", Shifted(lines));
    StringList keys, records;
    ASSERT_EQ(LoadMainDictionaryFile(smaller, keys, records, nullptr), 79000);
    EXPECT_EQ(keys[78999], "key178999");
    EXPECT_EQ(records[78999], "..FF..;*;kitap;;;;;");
}

TEST(MainDictionaryFile, IndexGrowsFromSmallIntoLargeBlocks) {
    // 200,000 entries: the index moves from the ordinary heap into large
    // blocks while growing, and back when copied into a fresh list.
    StringList list;
    for (int i = 0; i < 200000; ++i) list.push_back(std::to_string(i));
    // The copy must keep every entry after the source changes; erasing index 0 of the source
    // shifts only the source's entries down.
    StringList copy = list;
    list.erase(0);
    ASSERT_EQ(copy.size(), 200000u);
    EXPECT_EQ(copy[199999], "199999");
    // After erase(0) the source starts at "1", while the copy still holds all 200,000 entries up
    // to "199999".
    EXPECT_EQ(list[0], "1");
}

TEST(MainDictionaryFile, NulAndLoneCrStayInsideTheLine) {
    TempDir dir;
    // Plain bytes that the shift turns into NUL (B0 at position 1) and CR (BE at 3).
    std::string plain = std::string("\xB0x\xBE;rec");
    auto path = dir.Write("zelmorx.txt", EncodeDictionaryLine(plain) + "\r\n");
    // Guards the premise: the stored line must really contain a NUL byte, or the test would prove
    // nothing.
    ASSERT_NE(EncodeDictionaryLine(plain).find('\0'), std::string::npos);
    StringList keys, records;
    // The loader splits only at line ends, treating the embedded NUL and the lone CR as ordinary
    // bytes, so one entry with the full key comes back.
    ASSERT_EQ(LoadMainDictionaryFile(path, keys, records, nullptr), 1);
    EXPECT_EQ(keys[0], "\xB0x\xBE");
    EXPECT_EQ(records[0], "rec");
}

TEST(MainDictionaryFile, EmptyAndUnreadableFiles) {
    TempDir dir;
    StringList keys, records;
    // An empty file loads zero entries and is no error.
    EXPECT_EQ(LoadMainDictionaryFile(dir.Write("empty.txt", ""), keys, records, nullptr), 0);
    // A folder under a file's name exists but cannot be read: that gives -1, an error text and
    // lists left empty.
    fs::create_directories(dir.path() / "folder.txt");
    std::string error;
    EXPECT_EQ(LoadMainDictionaryFile(dir.path() / "folder.txt", keys, records, &error), -1);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(keys.empty());
}

TEST(UserDictionary, LoadRules) {
    const std::vector<std::string> src = {
        "ignored=header",     // line 0 never used
        "car=araba",
        "car  =  araba ",     // key keeps its blanks, translation trimmed
        "car  =  araba ",     // repeats the line before: skipped
        "empty=",             // no translation
        "no separator",
        "car=otomobil",       // same key again, not consecutive: kept
    };
    std::vector<std::string> cp;
    for (auto& s : src) cp.push_back(Cp(s));
    std::vector<std::string_view> lines(cp.begin(), cp.end());
    StringList keys, records;
    ParseUserDictionaryLines(lines, keys, records);
    // Of the six lines after the header, three become entries; the exact repeat, the empty
    // translation and the line without '=' are dropped.
    EXPECT_EQ(keys.ToVector(), (std::vector<std::string>{"car", "car  ", "car"}));
    EXPECT_EQ(records.ToVector(), (std::vector<std::string>{"araba", "araba", "otomobil"}));
}

// Records every message and answers the open dialog from a script.
struct ScriptedUi : LoadUi {
    std::vector<std::string> messages;
    std::vector<std::optional<fs::path>> answers;  // consumed front to back
    std::vector<std::string> filters;
    void Warning(std::string_view t) override { messages.push_back(Utf8(t)); }
    // Logs the filter it was asked with, then returns the next scripted answer; once the script is
    // used up it returns nullopt, as a cancelled dialog would.
    std::optional<fs::path> ChooseFile(std::string_view filter) override {
        filters.emplace_back(filter);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    // Filters that are set without opening a dialog go into the same list, so a test sees the
    // order of both kinds of call.
    void SetOpenFilter(std::string_view f) override { filters.emplace_back(f); }
    // The prefix lets tests tell refusals from warnings within one message list.
    void Refused(const FileProblem& p) override { messages.push_back("refused: " + p.Message()); }
};

// Writes dictionary files into its own temporary folder: Main stores shifted lines, and Plain
// writes unshifted lines as the user and abbreviation files are kept.
struct StoreFiles {
    TempDir dir;
    void Main(const std::string& name, const std::vector<std::string>& lines) {
        dir.Write(name, Shifted(lines));
    }
    void Plain(const std::string& name, const std::vector<std::string>& lines) {
        std::string s;
        for (auto& l : lines) s += Cp(l) + "\r\n";
        dir.Write(name, s);
    }
    // A complete valid set: each file starts with the header line the checks require and ends with
    // the closing line they look for.
    void All() {
        Main("pavolkx.txt", {"!!!!;..XX..;h", "book;..FF..;;kitap;;;;;", "şşşş;???;;;;;;;"});
        Plain("usering.txt", {"*01234567=h", "car=araba", "şşşş=???"});
        Main("zelmorx.txt",
             {"!!!!;..XX..;h", "kitap;..FF..;;book;;;;;;", "okul;..FF..;;school;;;;;;", "şşşş;???;;;;;;;;"});
        Plain("usertur.txt", {"*01234567=h", "araba=car", "ev=house", "şşşş=???"});
        Plain("abbreviate.txt", {"*Abreviations*", "Dr.", "şşşş"});
    }
};

TEST(LoadDictionaryStore, LoadsEveryFileAndSetsTheNumbers) {
    StoreFiles f;
    f.All();
    // A syllable file in the trwav subfolder; its two lines become SyllableList.
    fs::create_directories(f.dir.path() / "trwav");
    f.Plain("trwav/abcdhece.txt", {"a", "ba"});
    ScriptedUi ui;
    DictionaryStore s;
    LoadOutcome out = LoadDictionaryStore(s, f.dir.path(), ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(out.TurkishKeyboard);
    EXPECT_FALSE(out.Failed());
    // pavolkx.txt has three lines, header and closing line included, and every one becomes a key.
    EXPECT_EQ(s.EnTrKeys.size(), 3u);
    // The '*' header of usering.txt is dropped, which leaves two keys.
    EXPECT_EQ(s.EnUserKeys.ToVector(), (std::vector<std::string>{"car", Cp("şşşş")}));
    // zelmorx.txt has four lines, and 3 is the index of its last one.
    EXPECT_EQ(s.TrEnLastIndex, 3);
    EXPECT_EQ(s.LastLoadedIndex, 3);  // usertur.txt was read last: 4 lines
    // usertur.txt has four lines; without its header, three keys remain.
    EXPECT_EQ(s.TrUserKeys.size(), 3u);
    // All three lines of abbreviate.txt are kept, header included.
    EXPECT_EQ(s.AbbreviationList.size(), 3u);
    EXPECT_EQ(s.SyllableList.ToVector(), (std::vector<std::string>{"a", "ba"}));
}

TEST(LoadDictionaryStore, MissingEnglishDictionarySkipsItsUserFileButNotTheTurkishOnes) {
    StoreFiles f;
    f.All();
    fs::remove(f.dir.path() / "pavolkx.txt");
    fs::remove(f.dir.path() / "abbreviate.txt");
    ScriptedUi ui;
    DictionaryStore s;
    LoadOutcome out = LoadDictionaryStore(s, f.dir.path(), ui);
    // The missing pavolkx.txt gives a warning and an open dialog, which ScriptedUi cancels, then
    // the report that it was not loaded; the missing abbreviate.txt produces no message at all.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{
                               "pavolkx.txt  DOSYA AÇILAMADI! Lütfen dosyayi açilacak pencerede bulunuz!.",
                               "pavolkx.txt  DOSYASI YOK, YÜKLENMEDi!"}));
    EXPECT_EQ(ui.filters, (std::vector<std::string>{"Text files(*.txt)|*.txt",
                                                    "Rich Text files(*.rtf)|*.rtf|All files(*.*)|*.*"}));
    EXPECT_TRUE(s.EnTrKeys.empty());
    EXPECT_TRUE(s.EnUserKeys.empty());  // skipped although the file exists
    EXPECT_EQ(s.TrEnKeys.size(), 4u);
    EXPECT_EQ(s.SyllableList.ToVector(), (std::vector<std::string>{"???"}));
    EXPECT_TRUE(s.AbbreviationList.empty());
    // TurkishKeyboard stays false once the English dictionary is missing.
    EXPECT_FALSE(out.TurkishKeyboard);
}

TEST(LoadDictionaryStore, FileFoundThroughTheDialogIsLoadedFromThere) {
    StoreFiles f;
    f.All();
    TempDir elsewhere;
    // Moving the file away under an upper-case name forces the dialog route, and the loader must
    // then read from the chosen path.
    fs::rename(f.dir.path() / "zelmorx.txt", elsewhere.path() / "ZELMORX.TXT");
    fs::remove(f.dir.path() / "usertur.txt");
    ScriptedUi ui;
    // Answers are used front to back; the second names a file that was never written, so
    // usertur.txt still ends unloaded.
    ui.answers = {elsewhere.path() / "ZELMORX.TXT", elsewhere.path() / "other.txt"};
    DictionaryStore s;
    LoadDictionaryStore(s, f.dir.path(), ui);
    EXPECT_EQ(s.TrEnKeys.size(), 4u);
    ASSERT_EQ(ui.messages.size(), 4u);
    // The found message uses the expected lower-case name, not the name chosen in the dialog.
    EXPECT_EQ(ui.messages[1], "zelmorx.txt Bulundu, yüklenecek! ");
    EXPECT_EQ(ui.messages[3], "usertur.txt  DOSYASI YOK, YÜKLENMEDi!");
    EXPECT_TRUE(s.TrUserKeys.empty());
    EXPECT_EQ(s.AbbreviationList.size(), 3u);  // later files still load
}

TEST(LoadDictionaryStore, TurkishDictionaryHasItsOwnRefusalText) {
    StoreFiles f;
    f.All();
    fs::remove(f.dir.path() / "zelmorx.txt");
    ScriptedUi ui;
    DictionaryStore s;
    LoadDictionaryStore(s, f.dir.path(), ui);
    ASSERT_EQ(ui.messages.size(), 2u);
    // zelmorx.txt has its own wording, with the comma placed differently from the other not-loaded
    // messages.
    EXPECT_EQ(ui.messages[1], "zelmorx.txt  DOSYASI YOK ,YÜKLENMEDi!");
    // Without the Turkish main dictionary its user dictionary is skipped, as with the English
    // pair.
    EXPECT_TRUE(s.TrUserKeys.empty());
}

TEST(LoadDictionaryStore, UnreadableFileIsReportedAndTheOtherFilesStillLoad) {
    StoreFiles f;
    f.All();
    fs::remove(f.dir.path() / "pavolkx.txt");
    fs::create_directories(f.dir.path() / "pavolkx.txt");  // exists, cannot be read
    ScriptedUi ui;
    DictionaryStore s;
    LoadOutcome out = LoadDictionaryStore(s, f.dir.path(), ui);
    ASSERT_EQ(out.Problems.size(), 1u);
    EXPECT_EQ(out.Problems[0].file, (f.dir.path() / "pavolkx.txt").string());
    // The reason carries the system's error text for reading a folder.
    EXPECT_EQ(out.Problems[0].what, "cannot be read: Is a directory");
    ASSERT_EQ(ui.messages.size(), 1u);
    // A file that exists but cannot be read gets the refusal as its only message, with no open
    // dialog.
    EXPECT_EQ(ui.messages[0].rfind("refused: ", 0), 0u);
    EXPECT_TRUE(s.EnTrKeys.empty());
    EXPECT_TRUE(s.EnUserKeys.empty());  // a user dictionary needs its main one
    EXPECT_EQ(s.TrEnKeys.size(), 4u);
    EXPECT_EQ(s.TrUserKeys.size(), 3u);
    EXPECT_EQ(s.AbbreviationList.size(), 3u);
}

// Damaged copies of a sound file: each is refused at load with the line and
// what is wrong, its lists stay empty, and the other files load.
TEST(LoadDictionaryStore, CorruptDictionariesAreRefusedWithLineAndReason) {
    const std::vector<std::string> en = {"!!!!;..XX..;h", "book;..FF..;;kitap;;;;;", "car;..FF..;;araba;;;;;",
                                         "şşşş;???;;;;;;;"};
    const std::vector<std::string> user = {"*01234567=h", "car=araba", "ev=house", "şşşş=???"};
    // Sets the stored byte at `at` to what `decoded` turns into there.
    auto damage = [](std::string bytes, std::size_t at, std::size_t line_start, char decoded) {
        const std::size_t pos = at - line_start;  // 0-based in its line
        // Encoding pos filler bytes followed by decoded puts the wanted character at position pos;
        // its stored byte then replaces the good one. The shift depends on position, so the
        // character cannot be encoded alone.
        bytes[at] = EncodeDictionaryLine(std::string(pos, 'x') + decoded)[pos];
        return bytes;
    };
    auto plain = [](const std::vector<std::string>& lines) {
        std::string s;
        for (auto& l : lines) s += Cp(l) + "\r\n";
        return s;
    };
    const std::string good = Shifted(en);
    // line2 and line3 are the offsets where the second and third stored lines start, just past
    // each CRLF.
    const std::size_t line2 = good.find("\r\n") + 2, line3 = good.find("\r\n", line2) + 2;
    struct Case {
        std::string name, file, bytes;
        std::size_t line;
        std::string what;  // the start of the reason
    };
    // Each case replaces one file of an otherwise valid set. Lines are counted from 1, and 0
    // stands for the whole file, as in the empty cases. 'Aar' comes from turning the first letter
    // of 'car' into 'A', which sorts before 'book'.
    const std::vector<Case> cases = {
        {"empty", "pavolkx.txt", "", 0, "the file is empty"},
        {"truncated", "pavolkx.txt", good.substr(0, good.size() - 12), 4, "the last line is not the closing line"},
        {"shuffled", "pavolkx.txt", Shifted({en[0], en[2], en[1], en[3]}), 3,
         "the key 'book' does not sort after 'car' of line 2"},
        {"header-less", "pavolkx.txt", Shifted({en[1], en[2], en[3]}), 1, "line 1 is not the header line"},
        {"never shifted", "pavolkx.txt", plain(en), 1, "line 1 is not the header line"},
        // A damaged byte is found when it decodes to no text, or breaks the
        // order of the keys; one letter turned into another in a record
        // cannot be told from an edit (the format has no checksum).
        {"byte in a record", "pavolkx.txt", damage(good, line2 + 8, line2, '\x07'), 2, "bytes that are no text"},
        {"byte in a key", "pavolkx.txt", damage(good, line3, line3, 'A'), 3,
         "the key 'Aar' does not sort after 'book' of line 2"},
        {"no separator", "pavolkx.txt", Shifted({en[0], "book ..FF..", en[3]}), 2, "no \";\" between key and record"},
        {"turkish truncated", "zelmorx.txt", Shifted({"!!!!;..XX..;h", "kitap;..FF..;;book;;;;;;"}), 2,
         "the last line is not the closing line"},
        {"user empty", "usering.txt", "", 0, "the file is empty"},
        {"user header-less", "usering.txt", plain({user[1], user[2], user[3]}), 1, "line 1 is not the header line"},
        {"user shuffled", "usering.txt", plain({user[0], user[2], user[1], user[3]}), 3,
         "the key 'car' does not sort after 'ev' of line 2"},
        {"user truncated", "usering.txt", plain({user[0], user[1], user[2]}), 3, "no closing line"},
        {"user no separator", "usering.txt", plain({user[0], "car araba", user[3]}), 2, "no \"=\""},
        {"user control byte", "usering.txt", plain({user[0], "car=ara\x01" "ba", user[3]}), 2, "bytes that are no text"},
    };
    // Each case gets a fresh folder and a fresh store, so one refusal cannot affect the next.
    for (const Case& c : cases) {
        StoreFiles f;
        f.All();
        f.dir.Write(c.file, c.bytes);
        ScriptedUi ui;
        DictionaryStore s;
        LoadOutcome out = LoadDictionaryStore(s, f.dir.path(), ui);
        ASSERT_EQ(out.Problems.size(), 1u) << c.name;
        const FileProblem& p = out.Problems[0];
        EXPECT_EQ(p.file, (f.dir.path() / c.file).string()) << c.name;
        EXPECT_EQ(p.line, c.line) << c.name << ": " << p.what;
        // Only the start of the reason is compared, so the reason may go on with details.
        EXPECT_EQ(p.what.rfind(c.what, 0), 0u) << c.name << ": " << p.what;
        // The fix must name the command that rebuilds the data into this very folder.
        EXPECT_NE(p.fix.find("dict build --data data --out " + f.dir.path().string()), std::string::npos) << c.name;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"refused: " + p.Message()}) << c.name;
        // A refused main file leaves its own list and its user dictionary empty, and a refused
        // user file empties only that user list. The other language and the abbreviations load in
        // every case.
        const bool english = c.file == "pavolkx.txt", turkish = c.file == "zelmorx.txt";
        EXPECT_EQ(s.EnTrKeys.empty(), english) << c.name;
        EXPECT_EQ(s.EnUserKeys.empty(), english || c.file == "usering.txt") << c.name;
        EXPECT_EQ(s.TrEnKeys.empty(), turkish) << c.name;
        EXPECT_EQ(s.AbbreviationList.size(), 3u) << c.name;
    }
}

TEST(LoadDictionaryStore, RefusalOffersTheBackupWhenThereIsOne) {
    StoreFiles f;
    f.All();
    // A .bak copy beside the refused file makes the fix begin with a restore command naming that
    // backup.
    fs::copy_file(f.dir.path() / "zelmorx.txt", f.dir.path() / "zelmorx.txt.bak");
    f.dir.Write("zelmorx.txt", "");
    ScriptedUi ui;
    DictionaryStore s;
    LoadOutcome out = LoadDictionaryStore(s, f.dir.path(), ui);
    ASSERT_EQ(out.Problems.size(), 1u);
    const std::string bak = (f.dir.path() / "zelmorx.txt.bak").string();
    EXPECT_EQ(out.Problems[0].fix.rfind("restore the previous version (cp " + bak + " ", 0), 0u)
        << out.Problems[0].fix;
}

// The compiled data of the tree passes every check.
TEST(LoadDictionaryStore, BundledDictionariesPassTheChecks) {
    const fs::path dir = testing::BinaryDir();
    // Skipped rather than failed where BinaryDir holds no compiled data.
    if (!fs::exists(dir / kEnTrFile)) GTEST_SKIP() << "no compiled data in " << dir;
    // Each main dictionary is checked with its own field count; a result above 2 means at least
    // one line beyond the header and closing lines.
    for (auto [name, fields] : {std::pair{kEnTrFile, kEnTrFieldCount}, std::pair{kTrEnFile, kTrEnFieldCount}}) {
        StringList keys, records;
        FormatProblem problem;
        EXPECT_GT(LoadCheckedMainDictionaryFile(dir / name, fields, keys, records, &problem), 2)
            << name << ":" << problem.line << ": " << problem.what;
    }
    for (std::string_view name : {kEnUserFile, kTrUserFile}) {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(dir / name, bytes, nullptr)) << name;
        // User dictionaries are read whole and checked line by line; a FormatProblem tests false
        // when nothing is wrong.
        FormatProblem problem = CheckUserDictionaryLines(SplitLines(bytes));
        EXPECT_FALSE(problem) << name << ":" << problem.line << ": " << problem.what;
    }
}

TEST(LoadDictionaryStore, LargeDictionaryLoadsEveryLine) {
    TempDir dir;
    std::string bytes = EncodeDictionaryLine("!!!!;h") + "\r\n";
    for (int i = 0; i < 200000; ++i) {
        char key[32];
        // Zero-padded keys such as w0000042 have a fixed width, so they sort in the order they are
        // written.
        std::snprintf(key, sizeof key, "w%07d", i);
        bytes += EncodeDictionaryLine(std::string(key) + ";..FF..;;anlam;;;;;") + "\r\n";
    }
    dir.Write("pavolkx.txt", bytes);
    StringList keys, records;
    // The header line plus 200,000 entries gives 200,001 lines.
    ASSERT_EQ(LoadMainDictionaryFile(dir.path() / "pavolkx.txt", keys, records, nullptr), 200001);
    EXPECT_EQ(keys[200000], "w0199999");
    EXPECT_EQ(records[123], "..FF..;;anlam;;;;;");
    // Each line is 29 bytes, so the file is about 5.8 MB and both lists together must stay under
    // about 17.4 MB, which bounds the cost per entry.
    EXPECT_LT(keys.MemoryBytes() + records.MemoryBytes(), 3 * bytes.size());
}

TEST(WriteFileAtomically, ReplacesAndKeepsABackup) {
    TempDir dir;
    auto path = dir.Write("usering.txt", "old");
    std::string error;
    // The previous contents must survive in a .bak file beside the target.
    ASSERT_TRUE(WriteFileAtomically(path, "new", &error)) << error;
    std::string got;
    ReadWholeFile(path, got, nullptr);
    EXPECT_EQ(got, "new");
    ReadWholeFile(fs::path(path.string() + ".bak"), got, nullptr);
    EXPECT_EQ(got, "old");
}

TEST(WriteFileAtomically, FailureHalfWayLeavesTheOldFileAndNoLeftovers) {
    TempDir dir;
    auto path = dir.Write("usering.txt", "old contents");
    std::string error;
    std::string big(300000, 'x');
    // The last argument is called with the bytes written so far; returning false once 100,000
    // bytes are out makes the write fail part way.
    EXPECT_FALSE(WriteFileAtomically(path, big, &error, true,
                                     [](std::size_t written) { return written < 100000; }));
    EXPECT_NE(error.find("usering.txt"), std::string::npos);
    std::string got;
    ReadWholeFile(path, got, nullptr);
    EXPECT_EQ(got, "old contents");
    // Only the original file may remain: no temporary and no backup.
    int files = 0;
    for (auto& e : fs::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(WriteFileAtomically, SymlinkedFileIsWrittenThroughTheLink) {
    TempDir dir;
    fs::create_directories(dir.path() / "real");
    auto target = dir.Write("real/pavolkx.txt", "old");
    // Writing through a link must replace the target's contents, keep the link itself, and put the
    // backup beside the target, not beside the link.
    fs::create_symlink(target, dir.path() / "pavolkx.txt");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(dir.path() / "pavolkx.txt", "new", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir.path() / "pavolkx.txt"));
    std::string got;
    ReadWholeFile(target, got, nullptr);
    EXPECT_EQ(got, "new");
    ReadWholeFile(dir.path() / "real/pavolkx.txt.bak", got, nullptr);
    EXPECT_EQ(got, "old");
}

TEST(WriteFileAtomically, BackupThatCannotBeMadeStopsTheSave) {
    TempDir dir;
    auto path = dir.Write("usering.txt", "old");
    // A non-empty folder at the backup path cannot be replaced by a file, so the backup step
    // fails.
    fs::create_directories(dir.path() / "usering.txt.bak" / "in-the-way");  // cannot be replaced
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
    EXPECT_NE(error.find("could not be kept as usering.txt.bak"), std::string::npos) << error;
    std::string got;
    ReadWholeFile(path, got, nullptr);
    EXPECT_EQ(got, "old");
    int temporaries = 0;
    // Temporaries start with '.', as the names in the next test show; none may be left after the
    // failed save.
    for (auto& e : fs::directory_iterator(dir.path())) temporaries += e.path().filename().string()[0] == '.';
    EXPECT_EQ(temporaries, 0);
}

TEST(RemoveStaleTemporaries, RemovesOldLeftoversOfKilledSavesOnly) {
    TempDir dir;
    auto old_tmp = dir.Write(".pavolkx.txt.a1B2c3", "half a save");
    auto fresh_tmp = dir.Write(".zelmorx.txt.Zz9Yy8", "a save running now");
    auto other = dir.Write(".notes.txt.a1B2c3", "not ours");
    auto dictionary = dir.Write("pavolkx.txt", "kept");
    const auto hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Only the fresh temporary keeps the current time; the other three are made an hour old.
    for (auto& p : {old_tmp, other, dictionary}) fs::last_write_time(p, hour_ago);
    // A file is removed only if it is a temporary of a listed dictionary and is old enough. The
    // .notes.txt one is not a listed name, and the fresh one may belong to a save still running,
    // so exactly one file goes.
    EXPECT_EQ(RemoveStaleTemporaries(dir.path(), {kEnTrFile, kTrEnFile}), 1u);
    EXPECT_FALSE(fs::exists(old_tmp));
    EXPECT_TRUE(fs::exists(fresh_tmp));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(dictionary));
    // The load removes them at the next start.
    fs::last_write_time(fresh_tmp, hour_ago);
    ScriptedUi ui;
    DictionaryStore s;
    LoadDictionaryStore(s, dir.path(), ui);
    EXPECT_FALSE(fs::exists(fresh_tmp));
}

TEST(WriteFileAtomically, MissingFolderIsAnError) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically("/nonexistent-zelmor/x.txt", "a", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zelmor::store

namespace zelmor::store {
namespace {

TEST(StringList, EditsAfterALoadKeepEveryEntry) {
    testing::TempDir dir;
    std::string bytes;
    for (const char* l : {"!!!!;h", "b;1", "d;2"}) bytes += EncodeDictionaryLine(l) + "\r\n";
    auto path = dir.Write("x.txt", bytes);
    StringList keys, records;
    ASSERT_EQ(LoadMainDictionaryFile(path, keys, records, nullptr), 3);
    // Inserting at 2 shifts "d" to index 3, and records mirror the same insert.
    keys.insert(2, "c");
    records.insert(2, "3");
    keys.set(1, keys[3]);  // an entry copied from the list itself
    // erase(0) drops the header key, so keys become one shorter than records.
    keys.erase(0);
    // 3,000 overwrites of one slot of a loaded list must keep the other entries; the last write
    // uses 2999 % 26 = 9, the letter 'j'.
    for (int i = 0; i < 3000; ++i) keys.set(0, std::string(5, static_cast<char>('a' + i % 26)));
    EXPECT_EQ(keys.ToVector(), (std::vector<std::string>{std::string(5, static_cast<char>('a' + 2999 % 26)), "c", "d"}));
    // Records had only the insert, so their order is header, "1", the inserted "3", then "2".
    EXPECT_EQ(records.ToVector(), (std::vector<std::string>{"h", "1", "3", "2"}));
}

}  // namespace
}  // namespace zelmor::store

namespace zelmor::store {
namespace {

// The loader decodes eight bytes at a time and may touch bytes past a
// line's end; every line length and position in the file must still decode
// exactly as the plain byte-by-byte rule does.
TEST(MainDictionaryFile, EveryLineLengthDecodesLikeTheByteRule) {
    std::vector<std::string> plain;
    unsigned seed = 7;
    // Lengths 0 to 70 place line ends at every offset modulo 8 many times over.
    for (int len = 0; len <= 70; ++len) {
        std::string l;
        for (int i = 0; i < len; ++i) {
            // A fixed linear congruential generator makes the bytes the same on every run.
            seed = seed * 1103515245u + 12345u;
            char c = static_cast<char>((seed >> 16) & 0xFF);
            // Bytes that cannot be stored become 'x', so every line can be encoded.
            if (IsUnstorableInMainDictionary(c)) c = 'x';
            l += c;
        }
        plain.push_back(l);
    }
    std::string bytes;
    for (auto& l : plain) bytes += EncodeDictionaryLine(l) + "\r\n";
    bytes += EncodeDictionaryLine("k;tail");  // last line, no line end
    testing::TempDir dir;
    StringList keys, records;
    // 71 random lines plus the unterminated last line make 72.
    ASSERT_EQ(LoadMainDictionaryFile(dir.Write("x.txt", bytes), keys, records, nullptr), 72);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The expected key and record come from the split at the first ';', or the whole line when
        // there is none, which is the loader's rule.
        std::size_t semi = plain[i].find(';');
        std::string key = semi == std::string::npos ? plain[i] : plain[i].substr(0, semi);
        std::string rec = semi == std::string::npos ? "" : plain[i].substr(semi + 1);
        EXPECT_EQ(keys[i], key) << "line " << i;
        EXPECT_EQ(records[i], rec) << "line " << i;
    }
    EXPECT_EQ(keys[71], "k");
    EXPECT_EQ(records[71], "tail");
}

}  // namespace
}  // namespace zelmor::store
