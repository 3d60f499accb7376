/*
 * Exercises RecordEditor, which edits one main dictionary inside a SharedStore and reports to a
 * FakeUi. The InsertionIndex test checks the placement search on its own. Each editor test then
 * sets the key field and part fields with Fill and calls Insert, Correct, Delete, Ok, Next or
 * Previous. Afterwards it checks three things: the store's key list and record list stay sorted
 * and parallel, EditState and the index fields, and the exact messages, confirmations and listing
 * text the UI received. A failed or refused edit must leave both lists untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/maintenance/key_order.h"
#include "core/maintenance/main_dictionary.h"
#include "core/maintenance/record_editor.h"
#include "core/store/file_io.h"
#include "tests/core/maintenance/fake_ui.h"

namespace zelmor::maintenance {
namespace {

using store::StringList;
using testing::Cp;
using testing::TempDir;
using testing::Utf8;

// The EnTr lists hold six keys: the header "!!!!", these four and a closing key (see the comment
// in the insert test). The TrEn lists hold four keys, so their last index is 3 until an insert.
// Each record is the key followed by its ';'-separated parts.
store::DictionaryStore EnStore() {
    return testing::MakeStore({.en_tr = {"apple;..FF..;*;elma;;;;;", "book;..FF..;*;kitap;;;;;",
                                         "go;..PP..;;gitmek;;;0;;", "zebra;..FF..;;zebra;;;;;"},
                               .tr_en = {"elma;..FF..;NN;apple;;;;;;", "kitap;..FF..;NN;book;;;;;;"}});
}

// Passes every key through Utf8 so the expectations can be written as UTF-8 literals and compared
// as a whole vector.
std::vector<std::string> Utf8Keys(const StringList& l) {
    std::vector<std::string> out;
    for (auto k : l) out.push_back(Utf8(k));
    return out;
}

// These are the two rules every EnTr edit must keep: keys strictly ascending, so no duplicates,
// and exactly one record per key.
void ExpectSortedParallel(const store::DictionaryStore& s) {
    EXPECT_TRUE(IsStrictlyAscending(s.EnTrKeys));
    EXPECT_EQ(s.EnTrKeys.size(), s.EnTrRecords.size());
}

// Every part slot past the given ones is cleared, so a value from an earlier Fill never leaks into
// the next edit; given parts beyond ed.Parts.size() are ignored.
void Fill(RecordEditor& ed, std::string key, std::vector<std::string> parts) {
    ed.Key = Cp(key);
    for (std::size_t i = 0; i < ed.Parts.size(); ++i) ed.Parts[i] = i < parts.size() ? Cp(parts[i]) : "";
}

// The expected index comes from a linear scan counting keys that sort below the new key, e.g. "c"
// gives 2 and " " gives 0. InsertionIndex must return that index for every starting probe and for
// both the vector and StringList overloads.
TEST(InsertionIndex, LandsAtTheSortedPlaceFromEveryStartingProbe) {
    const StringList keys{"!!!!", "b", "d", "f", "\xFE\xFE\xFE\xFE"};
    const std::vector<std::string> as_vector = keys.ToVector();
    for (std::string key : {"a", "c", "e", "g", " ", "\xFF"}) {
        std::size_t want = 0;
        while (want < keys.size() && text::OrdinalCompare(keys[want], key) < 0) ++want;
        // Starting probes run from -1 to 5, one before the first key and one past the last of the
        // five, so out-of-range hints are covered too.
        for (std::ptrdiff_t start = -1; start <= 5; ++start)
            EXPECT_EQ(InsertionIndex(as_vector, key, start), want) << key << " from " << start;
        for (std::ptrdiff_t start = -1; start <= 5; ++start)
            EXPECT_EQ(InsertionIndex(keys, key, start), want) << key << " from " << start;
    }
}

// "Zoo" lands at 1 because the upper-case letter sorts before every lower-case key, and "ab" lands
// at 1 because 'b' sorts below the 'p' of "apple".
TEST(RecordEditor, InsertPlacesNewKeysInOrderAndKeepsListsParallel) {
    // (key, index it must land at) in a store "!!!!", apple, book, go, zebra, şşşş.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"bank", 2}, {"Zoo", 1}, {"car", 3}, {"zz", 5}, {"ÿ", 6}, {"ab", 1}};
    // Each case gets a fresh store, so every expected index is relative to the original six keys.
    for (const auto& [key, at] : cases) {
        store::SharedStore s(EnStore());
        FakeUi ui;
        RecordEditor ed(s, MainDictionary::EnTr, ui);
        ed.Activate();
        // Blanks around the key and around " banka " check that Insert trims both the key and each
        // part.
        Fill(ed, "  " + key + " ", {"..FF..X", "*", " banka ", "", "", "", "", ""});
        ASSERT_TRUE(ed.Insert("")) << key;
        ExpectSortedParallel(*s.Get());
        ASSERT_EQ(Utf8(s->EnTrKeys[at]), key);
        // Parts are cut to their widths (".EK" keeps 7 characters) and trimmed.
        EXPECT_EQ(Utf8(s->EnTrRecords[at]), "..FF..X;*;banka;;;;;") << key;
        EXPECT_EQ(ed.EditState, kEnRecordEditState);
        // The store now has seven keys, so the last index is 6; the message's dFSize shows the
        // same number.
        EXPECT_EQ(ed.RecordLastIndex, 6);
        EXPECT_EQ(ui.messages.back(), "GEÇİCİ KAYIT YAPILDI !..:dFSize=6");
        EXPECT_NE(ui.listing.find(key + ";..FF..X;*;banka;;;;;\n"), std::string::npos);
    }
}

// "..FF..XY" has eight characters and the first part keeps seven, so Insert stores "..FF..X".
// "cat" lands at index 3, after the header, "apple" and "book".
TEST(RecordEditor, EighthCharacterOfClassCodeIsDropped) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    Fill(ed, "cat", {"..FF..XY", "", "kedi"});
    ASSERT_TRUE(ed.Insert(""));
    EXPECT_EQ(Utf8(s->EnTrRecords[3]), "..FF..X;;kedi;;;;;");
}

// The rows cover five refusals. The first is a key already present. The second is a blank key: the
// key field is replaced by a prompt and no message is checked. The third is "!", which sorts
// before the header "!!!!". The fourth is a part containing ';', the record field separator. The
// fifth is a part with a character the file cannot hold.
TEST(RecordEditor, RefusedInsertsChangeNothing) {
    struct Case {
        std::string key, part3, message, key_field_after;
    };
    const std::vector<Case> cases = {
        {"book", "x", "KELİME KAYDI VAR!..", "book"},
        {"   ", "x", "", "KELiME GiRiNiZ!"},
        {"!", "x", "KELİME başlık kaydından önce geliyor, kayıt yapılmadı: !", "!"},
        {"cat", "ke;di", "\";\" işareti kullanılamaz: ke;di", "cat"},
        {"cat", "ke°di", "\"°\" karakteri sözlük dosyasında saklanamaz: ke°di", "cat"},
    };
    for (const Case& c : cases) {
        store::SharedStore s(EnStore());
        const store::DictionaryStore before = EnStore();
        FakeUi ui;
        RecordEditor ed(s, MainDictionary::EnTr, ui);
        Fill(ed, c.key, {"..FF..", "", c.part3});
        EXPECT_FALSE(ed.Insert("")) << c.key;
        EXPECT_EQ(s->EnTrKeys, before.EnTrKeys);
        EXPECT_EQ(s->EnTrRecords, before.EnTrRecords);
        // A refused insert also leaves EditState at 0; the editor is never activated here.
        EXPECT_EQ(ed.EditState, 0);
        // Only the blank-key row has an empty expected message, so its message count is not
        // checked.
        if (!c.message.empty()) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.key;
            EXPECT_EQ(ui.messages[0], c.message);
        }
        EXPECT_EQ(Utf8(ed.Key), c.key_field_after);
    }
}

// A default SharedStore has no keys, so Insert refuses and shows a warning instead of adding a
// first record.
TEST(RecordEditor, InsertIntoEmptyStoreAsksForAFile) {
    store::SharedStore s;
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    Fill(ed, "cat", {"..FF.."});
    EXPECT_FALSE(ed.Insert(""));
    EXPECT_EQ(s->EnTrKeys.size(), 0u);
    EXPECT_EQ(ui.warnings, std::vector<std::string>{"Bir dosya yükleyiniz|  "});
}

// With part 6 as "AB", Insert first sends the YING question and then its confirmation. The four
// TrEn keys become five, last index 4, and "çay" lands at 3, just before the closing key.
TEST(RecordEditor, TurkishInsertAsksAboutYingAndMarksTheStore) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::TrEn, ui);
    Fill(ed, "çay", {"..FF..", "NN", "tea", "", "", "", "AB", "", ""});
    ASSERT_TRUE(ed.Insert(""));
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"YING[3]=N girisi varmi?", "GEÇiCi KAYIT YAPILDI !..:dFSize=4"}));
    EXPECT_EQ(ed.EditState, kTrRecordEditState);
    EXPECT_TRUE(IsStrictlyAscending(s->TrEnKeys));
    EXPECT_EQ(Utf8(s->TrEnKeys[3]), "çay");

    // The second editor shares the same store, so it sees "çay". Its part 6 "ABN" draws no YING
    // question, and five keys become six (dFSize=5).
    FakeUi ui2;
    RecordEditor ed2(s, MainDictionary::TrEn, ui2);
    Fill(ed2, "su", {"..FF..", "NN", "water", "", "", "", "ABN", "", ""});
    ASSERT_TRUE(ed2.Insert(""));
    EXPECT_EQ(ui2.messages, std::vector<std::string>{"GEÇiCi KAYIT YAPILDI !..:dFSize=5"});
}

// With ListingEdited set, Insert first asks for confirmation and rebuilds both lists from the
// listing text, which adds "ant". Only then does it insert "cat", so both new keys end up in the
// store and the flag is cleared.
TEST(RecordEditor, InsertRebuildsAnEditedListingFirst) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    // The listing is the current store's text plus one extra line, the pending edit that must not
    // be lost.
    std::string listing = ListingText(s->EnTrKeys, s->EnTrRecords) + Cp("ant;..FF..;;karınca;;;;;\n");
    ed.ListingEdited = true;
    Fill(ed, "cat", {"..FF..", "", "kedi"});
    ASSERT_TRUE(ed.Insert(listing));
    EXPECT_EQ(ui.confirms[0], "Memo1 Kayit için O.K ?  |Memo1 de değişiklik var ");
    EXPECT_EQ(Utf8Keys(s->EnTrKeys),
              (std::vector<std::string>{"!!!!", "ant", "apple", "book", "cat", "go", "zebra", "şşşş"}));
    EXPECT_FALSE(ed.ListingEdited);
}

TEST(RecordEditor, DeleteKeepsPendingListingEditsByRebuildingFirst) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    std::string listing = ListingText(s->EnTrKeys, s->EnTrRecords) + Cp("ant;..FF..;;karınca;;;;;\n");
    ed.ListingEdited = true;
    ed.Key = "go";
    // Delete rebuilds from the edited listing before removing "go", so "ant" survives and appears
    // in the refreshed listing.
    ASSERT_TRUE(ed.Delete(listing));
    EXPECT_EQ(Utf8Keys(s->EnTrKeys), (std::vector<std::string>{"!!!!", "ant", "apple", "book", "zebra", "şşşş"}));
    EXPECT_NE(ui.listing.find("ant;..FF..;;karınca;;;;;\n"), std::string::npos);

    // A listing that cannot be rebuilt stops the correction: nothing is lost.
    ed.ListingEdited = true;
    ed.Key = "book";
    // The rebuild fails on the unparseable line, so Correct returns false, reports one error and
    // keeps ListingEdited set for another try.
    EXPECT_FALSE(ed.Correct(ListingText(s->EnTrKeys, s->EnTrRecords) + "bad line\n"));
    EXPECT_TRUE(ed.ListingEdited);
    EXPECT_EQ(ui.errors.size(), 1u);
}

// Unlike Insert, Correct stores the parts as typed: " book " keeps its blanks. It replaces the
// record at "kitap"'s index 2 with all nine TrEn parts joined by ';'.
TEST(RecordEditor, CorrectReplacesTheRecordUntrimmedAndReadsBack) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::TrEn, ui);
    Fill(ed, "kitap", {"..FF..", "NN", " book ", "a", "b", "c", "d", "e", "f"});
    ASSERT_TRUE(ed.Correct());
    EXPECT_EQ(Utf8(s->TrEnRecords[2]), "..FF..;NN; book ;a;b;c;d;e;f");
    EXPECT_EQ(ui.confirms, std::vector<std::string>{"Kayit düzeltilecek|Tamam Dügmesine basin"});
    EXPECT_EQ(ui.warnings, std::vector<std::string>{"|KAYIT düzeltildi"});
    EXPECT_EQ(ed.EditState, kTrRecordEditState);
    // The decode shows all nine parts again.
    for (auto& p : ed.Parts) p.clear();
    // ShowRecord(2, true) decodes the stored record back into Parts, proving the untrimmed text
    // reads back unchanged.
    ed.ShowRecord(2, true);
    EXPECT_EQ(Utf8(ed.Parts[2]), " book ");
    EXPECT_EQ(Utf8(ed.Parts[8]), "f");
    EXPECT_TRUE(IsStrictlyAscending(s->TrEnKeys));
}

// The two false answers cancel only the first Correct and Delete. The later calls fail before any
// confirmation because the key is missing, empty or the header. That gives seven calls in all,
// each refreshing the listing once (listing_sets == 7).
TEST(RecordEditor, CorrectAndDeleteRefusalsLeaveTheStore) {
    store::SharedStore s(EnStore());
    const store::DictionaryStore before = EnStore();
    FakeUi ui;
    ui.confirm_answers = {false, false};
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    Fill(ed, "book", {"..VV..", "", "defter"});
    EXPECT_FALSE(ed.Correct());  // cancelled
    EXPECT_FALSE(ed.Delete());   // cancelled
    Fill(ed, "nothing", {});
    EXPECT_FALSE(ed.Correct());
    EXPECT_FALSE(ed.Delete());
    Fill(ed, "", {});
    EXPECT_FALSE(ed.Correct());
    EXPECT_FALSE(ed.Delete());
    Fill(ed, "!!!!", {});
    EXPECT_FALSE(ed.Delete());
    // The expected order follows the calls: Correct and Delete each report a missing key and an
    // empty key in their own spelling, and Delete then refuses the header.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"KELiME KAYDI YOK!..", "KELİME KAYDI YOK!..",
                                                     "KELiME GiRiNiZ!", "KELİME GİRİNİZ!",
                                                     "Başlık kaydı silinemez!"}));
    EXPECT_EQ(s->EnTrKeys, before.EnTrKeys);
    EXPECT_EQ(s->EnTrRecords, before.EnTrRecords);
    EXPECT_EQ(ed.EditState, 0);
    EXPECT_EQ(ui.listing_sets, 7);  // the listing is refreshed in every case
}

// Removing "go" at index 3 shifts "zebra" to index 3 in both lists. Six keys become five, hence
// dFSize=4.
TEST(RecordEditor, DeleteRemovesKeyAndRecordTogether) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    ed.Key = "go";
    ASSERT_TRUE(ed.Delete());
    EXPECT_EQ(Utf8Keys(s->EnTrKeys), (std::vector<std::string>{"!!!!", "apple", "book", "zebra", "şşşş"}));
    EXPECT_EQ(Utf8(s->EnTrRecords[3]), "..FF..;;zebra;;;;;");
    EXPECT_EQ(ui.confirms, std::vector<std::string>{"Kayit silinecek|OK Dügmesine basin"});
    EXPECT_EQ(ui.messages, std::vector<std::string>{"KAYIT  SİLİNDİ !..dFSize=4"});
    EXPECT_EQ(ed.EditState, kEnRecordEditState);
    ExpectSortedParallel(*s.Get());
}

// Ok looks up the trimmed key and fills Parts and RecordIndex from the found record, but leaves
// the key field as typed.
TEST(RecordEditor, OkShowsTheRecordOrTheLastProbe) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    ed.Key = " go ";
    ed.Ok();
    EXPECT_EQ(ed.RecordIndex, 3);
    EXPECT_EQ(Utf8(ed.Parts[2]), "gitmek");
    EXPECT_EQ(ed.Parts[5], "0");
    EXPECT_EQ(ed.Key, " go ");  // left as typed
    // For a key that is not found, Parts are cleared and RecordIndex stays where the search last
    // probed, which here is "go" at index 3.
    ed.Key = "car";
    ed.Ok();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"KELİME KAYDI YOK!.."});
    EXPECT_TRUE(ed.Parts[2].empty());
    EXPECT_EQ(ed.RecordIndex, 3);  // last probe: "go"
    ed.Key = "";
    ed.Ok();
    EXPECT_EQ(ed.Key, "KELiME GiRiNiZ!");
}

// Next from 4 would reach the closing key at 5. It reports end of file, moves RecordIndex to 5 but
// keeps "zebra" shown, and a Previous from there shows "zebra" again.
TEST(RecordEditor, SteppingStopsBeforeTheClosingLine) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    ed.Activate();
    ed.RecordIndex = 3;
    ed.Next();
    EXPECT_EQ(ed.Key, "zebra");
    EXPECT_EQ(ed.RecordIndex, 4);
    ed.Next();  // from the second-to-last entry
    EXPECT_EQ(ui.messages, std::vector<std::string>{"DOSYA SONU"});
    EXPECT_EQ(ed.RecordIndex, 5);
    EXPECT_EQ(ed.Key, "zebra");
    ed.Previous();
    EXPECT_EQ(ed.Key, "zebra");
    // From index 1, Previous shows the header at 0. A further Previous keeps the header shown, and
    // RecordIndex then reads 1.
    ed.RecordIndex = 1;
    ed.Previous();  // the header can be shown
    EXPECT_EQ(ed.Key, "!!!!");
    ed.Previous();
    EXPECT_EQ(ed.RecordIndex, 1);
    EXPECT_EQ(ed.Key, "!!!!");
}

// A successful EnTr insert leaves EditState at 22, and Activate resets it to 0 so a new activation
// starts without a pending edit state.
TEST(RecordEditor, ActivationClearsTheEditState) {
    store::SharedStore s(EnStore());
    FakeUi ui;
    RecordEditor ed(s, MainDictionary::EnTr, ui);
    Fill(ed, "cat", {"..FF.."});
    ASSERT_TRUE(ed.Insert(""));
    ASSERT_EQ(ed.EditState, 22);
    ed.Activate();
    EXPECT_EQ(ed.EditState, 0);
}

}  // namespace
}  // namespace zelmor::maintenance
