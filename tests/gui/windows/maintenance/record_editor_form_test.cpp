// The record editors as the user drives them: fields, buttons, listing,
// message boxes, the frame's edit states and the save on close.
#include <QComboBox>
#include <QFrame>

#include <gtest/gtest.h>

#include "core/maintenance/main_dictionary.h"
#include "core/store/file_io.h"
#include "gui/app/frame_form.h"
#include "gui/windows/maintenance/record_editor_form.h"
#include "maintenance_test_support.h"

namespace zelmor::gui {
namespace {

using namespace testing;
using zelmor::testing::MakeStore;

// The store built from these lines ends up with "!!!!" before and "şşşş" after the four real keys,
// as the key checks below show; each line is a key followed by its semicolon-separated parts.
store::DictionaryStore EnStore() {
    return MakeStore({.en_tr = {"apple;..FF..;*;elma;;;;;", "book;..FF..;*;kitap;;;;;", "go;..PP..;;gitmek;;;0;;",
                                "zebra;..FF..;;zebra;;;;;"}});
}

// These Turkish-to-English lines carry nine fields after the key, one more than the English lines,
// matching the nine part edits of TForm6.
store::DictionaryStore TrStore() {
    return MakeStore({.tr_en = {"elma;..FF..;NN;apple;;;;;;", "git;..PP..;;go;;;;;;", "kitap;..FF..;NN;book;;;;;;"}});
}

// Reads part edit i as a standard string; part 0 holds the first field after the key.
std::string Part(TRecordEditorForm& w, std::size_t i) { return w.PartEdit(i)->text().toStdString(); }

TEST(RecordEditorForm, OkLooksTheHeadWordUpAndSteppingStopsBeforeTheClosingLine) {
    Bench b(EnStore());
    TForm1 w(b.Context());
    w.show();
    // The spaces around the key are dropped before the lookup, and a word that is found asks no
    // question.
    w.KeyEdit()->setText(U(" book "));
    Click(&w, "OkButton");
    EXPECT_EQ(Part(w, 0), "..FF..");
    EXPECT_EQ(Part(w, 1), "*");
    EXPECT_EQ(Part(w, 2), "kitap");
    // The index counts from the leading "!!!!" entry: "!!!!" is 0, apple is 1, book is 2.
    EXPECT_EQ(w.IndexEdit()->text(), U("2"));
    EXPECT_TRUE(b.prompts.questions.empty());

    Click(&w, "NextButton");  // go
    EXPECT_EQ(w.KeyEdit()->text(), U("go"));
    // In go's record "..PP..;;gitmek;;;0;;" the fields after the key are "..PP..", "", "gitmek",
    // "", "", "0", so part 5 is "0".
    EXPECT_EQ(Part(w, 5), "0");
    Click(&w, "NextButton");  // zebra, the last real entry
    EXPECT_EQ(w.KeyEdit()->text(), U("zebra"));
    // Past zebra the index moves on to 5, the closing "şşşş" slot, but the fields keep showing
    // zebra and a message is shown instead; stepping back from 5 lands on zebra at 4 again.
    Click(&w, "NextButton");
    EXPECT_EQ(b.LastText(), "DOSYA SONU");
    EXPECT_EQ(w.KeyEdit()->text(), U("zebra"));
    EXPECT_EQ(w.IndexEdit()->text(), U("5"));
    Click(&w, "PreviousButton");
    EXPECT_EQ(w.KeyEdit()->text(), U("zebra"));

    w.KeyEdit()->setText(U("bank"));
    Click(&w, "OkButton");
    // An unknown key leaves the part edits empty.
    EXPECT_EQ(b.LastText(), "KELİME KAYDI YOK!..");
    EXPECT_EQ(Part(w, 2), "");
    w.KeyEdit()->clear();
    Click(&w, "OkButton");
    // An empty key gets its prompt written into the key edit itself rather than into a message
    // box.
    EXPECT_EQ(w.KeyEdit()->text(), U("KELiME GiRiNiZ!"));
}

TEST(RecordEditorForm, InsertKeepsTheStoreSortedSetsTheFrameStateAndRefusesAnExistingKey) {
    Bench b(EnStore());
    TForm1 w(b.Context());
    w.show();
    w.KeyEdit()->setText(U("bank"));
    // Choosing entry 2 of the word class box writes its code into part 0.
    emit w.WordClassBox()->activated(2);  // "fiil[PP]"
    EXPECT_EQ(Part(w, 0), "..PP..");
    // The spaces around the translation are dropped in the stored record, as the record check
    // below shows.
    w.PartEdit(2)->setText(U(" banka "));
    w.PartEdit(3)->setText(U("ödünç"));
    Click(&w, "InsertButton");

    // The new key goes into its sorted place between apple and book, so bank becomes record 2
    // counting from "!!!!".
    EXPECT_EQ(Keys(b.store->EnTrKeys),
              (std::vector<std::string>{"!!!!", "apple", "bank", "book", "go", "zebra", "şşşş"}));
    EXPECT_EQ(zelmor::testing::Utf8(b.store->EnTrRecords[2]), "..PP..;;banka;ödünç;;;;");
    EXPECT_EQ(b.switches.EnRecordEditState, 22);
    // The reported size 6 is one less than the seven keys now held.
    EXPECT_EQ(b.LastText(), "GEÇİCİ KAYIT YAPILDI !..:dFSize=6");
    // The insert refreshes the listing itself, and that refresh does not count as a user edit.
    EXPECT_TRUE(w.Listing()->toPlainText().contains(
        U("apple;..FF..;*;elma;;;;;\nbank;..PP..;;banka;ödünç;;;;\nbook;")));
    EXPECT_FALSE(w.ListingEdited());

    // Inserting a key that already exists must add exactly one message box and leave the key count
    // at seven.
    const std::size_t boxes = b.prompts.questions.size();
    Click(&w, "InsertButton");
    EXPECT_EQ(b.LastText(), "KELİME KAYDI VAR!..");
    EXPECT_EQ(b.prompts.questions.size(), boxes + 1);
    EXPECT_EQ(b.store->EnTrKeys.size(), 7u);

    // Showing the window again is a new activation: the warning state goes.
    w.hide();
    w.show();
    EXPECT_EQ(b.switches.EnRecordEditState, 0);
}

TEST(RecordEditorForm, EditedListingIsRebuiltFirstWhenTheUserAgrees) {
    Bench b(EnStore());
    TForm1 w(b.Context());
    w.show();
    // The listing opens at the "!!!!" line, so it shows the whole store.
    Click(&w, "ListingButton");
    ASSERT_TRUE(w.Listing()->toPlainText().startsWith(U("!!!!;")));
    // A line appended by hand marks the listing as edited.
    w.Listing()->appendPlainText(U("cat;..FF..;;kedi;;;;;"));
    EXPECT_TRUE(w.ListingEdited());

    w.KeyEdit()->setText(U("dog"));
    w.PartEdit(2)->setText(U("köpek"));
    // With the listing edited, Insert first asks about the listing changes (the first box); with
    // the prompts' default answers the listing is rebuilt, which brings cat in, and only then dog
    // is inserted.
    Click(&w, "InsertButton");
    ASSERT_GE(b.prompts.questions.size(), 3u);
    EXPECT_EQ(b.Boxes()[0], "Memo1 de değişiklik var |Memo1 Kayit için O.K ?  ");
    EXPECT_EQ(Keys(b.store->EnTrKeys),
              (std::vector<std::string>{"!!!!", "apple", "book", "cat", "dog", "go", "zebra", "şşşş"}));
    EXPECT_EQ(b.switches.EnRecordEditState, 22);
}

TEST(RecordEditorForm, CloseSavesTheFileAfterConfirmationAndResetsTheModes) {
    Bench b(EnStore());
    // The engine mode is set to a "Q" value before the window opens so that the close can be seen
    // changing it.
    b.switches.EngineMode = U("Q47");
    TForm1 w(b.Context());
    w.show();
    w.KeyEdit()->setText(U("bank"));
    w.PartEdit(2)->setText(U("banka"));
    Click(&w, "InsertButton");
    // The save prompt answers with this path, so the file lands in the test folder.
    const auto path = b.dir.path() / "pavolkx.txt";
    b.prompts.save_name = QString::fromStdString(path.string());
    const std::size_t before = b.prompts.questions.size();

    // Closing shows exactly two boxes after the insert: a confirmation naming the file and a final
    // report.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(b.prompts.questions.size(), before + 2);
    EXPECT_EQ(b.Boxes()[before], "OK Dügmesine basin|PavOlkX.txt düzenlenecek");
    EXPECT_EQ(b.prompts.save_filter, U("text files [*.txt] (in*.txt)"));
    // The report starts with "dPavOlk=" and includes 6, one less than the seven keys, as with
    // dFSize above.
    EXPECT_EQ(b.LastText().rfind("dPavOlk=", 0), 0u) << b.LastText();
    EXPECT_NE(b.LastText().find(" dSX=6"), std::string::npos);
    std::string bytes, error;
    ASSERT_TRUE(store::ReadWholeFile(path, bytes, &error)) << error;
    // The file must hold exactly what the main dictionary encoder makes of the current keys and
    // records.
    EXPECT_EQ(bytes, maintenance::EncodeMainDictionaryFile(b.store->EnTrKeys, b.store->EnTrRecords));
    // A completed save clears the edit state and turns the "Q" mode into "M47".
    EXPECT_EQ(b.switches.EnRecordEditState, 0);
    EXPECT_EQ(b.switches.EngineMode, U("M47"));
}

TEST(RecordEditorForm, RefusedOverwriteKeepsFileStateAndEngineModeButCancelledPromptResetsTheMode) {
    Bench b(EnStore());
    const auto path = b.dir.Write("pavolkx.txt", "old");
    b.prompts.save_name = QString::fromStdString(path.string());
    {
        b.switches.EngineMode = U("Q47");
        TForm1 w(b.Context());
        w.show();
        w.KeyEdit()->setText(U("bank"));
        Click(&w, "InsertButton");
        // The first box is confirmed and the overwrite question refused, so "old" must stay in the
        // file.
        b.prompts.answers = {QMessageBox::Ok, QMessageBox::No};
        EXPECT_TRUE(w.close());  // the window always closes
        EXPECT_EQ(b.LastText(), "PavOlkX Üzerine yazilacak, O.K  " + path.string());
        // A refused overwrite keeps both the "Q" mode and the unsaved state 22.
        EXPECT_EQ(b.switches.EngineMode, U("Q47"));
        EXPECT_EQ(b.switches.EnRecordEditState, 22);
    }
    {
        b.switches.EngineMode = U("Q47");
        TForm1 w(b.Context());
        w.show();
        // State 22 is set directly, so the close runs with nothing inserted in this window.
        b.switches.EnRecordEditState = 22;
        // Cancelling the very first prompt still turns the mode into "M47", unlike the refused
        // overwrite above.
        b.prompts.answers = {QMessageBox::Cancel};
        EXPECT_TRUE(w.close());
        EXPECT_EQ(b.switches.EngineMode, U("M47"));
    }
    std::string bytes, error;
    ASSERT_TRUE(store::ReadWholeFile(path, bytes, &error));
    // Neither close wrote the file.
    EXPECT_EQ(bytes, "old");
}

TEST(RecordEditorForm, FrameCloseQueryWarnsWhileAnInsertIsUnsaved) {
    // The bench store stays empty; this window works on the frame's published store instead,
    // reached through MaintenanceContext::Of.
    Bench b(store::DictionaryStore{});
    TFrameForm frame;
    frame.PublishedStore().Publish(std::make_shared<const store::DictionaryStore>(EnStore()));
    TForm1 w(MaintenanceContext::Of(frame));
    w.show();
    w.KeyEdit()->setText(U("bank"));
    Click(&w, "InsertButton");
    ASSERT_EQ(frame.EnRecordEditState, 22);
    // Seven keys: the four entries, "!!!!", "şşşş" and bank.
    EXPECT_EQ(frame.Store().EnTrKeys.size(), 7u);

    b.prompts.answers = {QMessageBox::Yes};
    // While the state is 22 the close query asks a question, and even answered Yes it keeps the
    // program running.
    EXPECT_FALSE(frame.CloseQuery());
    EXPECT_EQ(b.prompts.questions.back().caption, U("PavOlkX.txt kayıtı tamamlanmadı"));

    // After a new activation the close query lets the program go.
    w.hide();
    w.show();
    // Once the state is reset the close query asks no new question.
    const std::size_t asked = b.prompts.questions.size();
    EXPECT_TRUE(frame.CloseQuery());
    EXPECT_EQ(b.prompts.questions.size(), asked);
}

TEST(RecordEditorForm, SearchesReplaceAndCaseButtonsWorkOnTheListing) {
    Bench b(EnStore());
    TForm1 w(b.Context());
    // A zero delay lets the replace finish inside the click rather than after a wait.
    w.ReplaceDelayMs = 0;
    w.show();
    Click(&w, "ListingButton");

    w.KeyEdit()->setText(U("go"));
    // Double-clicking the key edit selects the key's line start in the listing; Qt reports the
    // line break before it as QChar::ParagraphSeparator in selectedText.
    QTest::mouseDClick(w.KeyEdit(), Qt::LeftButton);
    EXPECT_EQ(w.Listing()->textCursor().selectedText(), QString(QChar::ParagraphSeparator) + U("go;"));

    w.PartEdit(3)->setText(U("xyz"));
    // A search that finds nothing must leave the selection where it was.
    const int anchor = w.Listing()->textCursor().selectionEnd();
    Click(&w, "FindButton");
    EXPECT_EQ(b.prompts.questions.back().text, U("xyz-->\" Bulunamadı.."));
    EXPECT_EQ(w.Listing()->textCursor().selectionEnd(), anchor);

    // Searches go on after the current selection.
    SelectText(w.Listing(), 0, 0);
    w.PartEdit(3)->setText(U("FF"));
    Click(&w, "FindButton");
    // Two searches for FF from the top must land on successive matches.
    const int first = w.Listing()->textCursor().selectionStart();
    Click(&w, "FindButton");
    EXPECT_GT(w.Listing()->textCursor().selectionStart(), first);

    SelectText(w.Listing(), 0, 0);
    w.PartEdit(3)->setText(U("kitap"));
    w.PartEdit(4)->setText(U("KİTAP"));
    // The replace asks for confirmation; Yes lets it rewrite the listing, which then counts as
    // edited.
    b.prompts.answers = {QMessageBox::Yes};
    Click(&w, "ReplaceButton");
    EXPECT_EQ(b.prompts.questions.back().text, U("Değişim yapılacak.  Evet?"));
    EXPECT_TRUE(w.Listing()->toPlainText().contains(U("book;..FF..;*;KİTAP;")));
    EXPECT_TRUE(w.ListingEdited());

    // Turkish lower case of the selection; nothing when it starts at 0.
    const int at = static_cast<int>(w.Listing()->toPlainText().indexOf(U("KİTAP")));
    SelectText(w.Listing(), at, at + 5);
    Click(&w, "TurkishLowerButton");
    EXPECT_TRUE(w.Listing()->toPlainText().contains(U("book;..FF..;*;kitap;")));
    // Both case buttons, used on selections starting at offset 0, leave the "!!!!;" head as it
    // was.
    SelectText(w.Listing(), 0, 4);
    Click(&w, "UpperButton");
    SelectText(w.Listing(), 0, 10);
    Click(&w, "LowerButton");
    EXPECT_TRUE(w.Listing()->toPlainText().startsWith(U("!!!!;")));
    // The plain upper button uses ordinary case mapping, so "kitap" becomes "KITAP" with a dotless
    // I, not the "KİTAP" from before.
    SelectText(w.Listing(), at, at + 5);
    Click(&w, "UpperButton");
    EXPECT_TRUE(w.Listing()->toPlainText().contains(U("book;..FF..;*;KITAP;")));
}

TEST(RecordEditorForm, PanelsSecondListAndPasswordButton) {
    Bench b(EnStore());
    TForm1 w(b.Context());
    w.show();
    // Showing the listing hides the top panel.
    Click(&w, "ListingButton");
    EXPECT_FALSE(w.TopPanel()->isVisible());
    // The password button turns the edit mode on in the shared switches.
    Click(&w, "PasswordButton");
    EXPECT_TRUE(b.switches.EditMode);
    Click(&w, "TopPanelButton");
    EXPECT_TRUE(w.TopPanel()->isVisible());
    EXPECT_FALSE(w.BottomPanel()->isVisible());

    // The +1 skips the newline, so the nine selected characters are exactly "go;..PP..".
    const int at = static_cast<int>(w.Listing()->toPlainText().indexOf(U("\ngo;"))) + 1;
    SelectText(w.Listing(), at, at + 9);
    Click(&w, "FPlusButton");
    EXPECT_TRUE(w.SecondList()->isVisible());
    EXPECT_EQ(w.SecondList()->toPlainText(), U("go;..PP.."));
    SelectText(w.Listing(), 0, 4);  // from the first character: not copied
    Click(&w, "FPlusButton");
    // The second list keeps its earlier content.
    EXPECT_EQ(w.SecondList()->toPlainText(), U("go;..PP.."));

    // The top search edit starts out holding this pattern.
    EXPECT_EQ(w.TopSearchEdit()->text(), U("*;..FF..;*;;;;;"));
    w.TopSearchEdit()->setText(U("gitmek"));
    SelectText(w.Listing(), 0, 0);
    Click(&w, "TopFindButton");
    // Top find selects just the matched text.
    EXPECT_EQ(w.Listing()->textCursor().selectedText(), U("gitmek"));
    // A double click near the top panel's corner brings the bottom panel back and hides the second
    // list.
    QTest::mouseDClick(w.TopPanel(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(w.BottomPanel()->isVisible());
    EXPECT_FALSE(w.SecondList()->isVisible());
}

TEST(RecordEditorForm, TurkishEditorCorrectsWithNineFieldsAndRefusesAnUnsoundListing) {
    Bench b(TrStore());
    TForm6 w(b.Context());
    EXPECT_EQ(w.windowTitle(), U("TUR - ING KAYIT İNCELEME (ZelmorX.txt)"));
    w.show();
    w.KeyEdit()->setText(U("kitap"));
    // Nine parts, one for each part edit of the Turkish editor.
    const char* parts[] = {"..FF..", "NN", "volume", "a", "b", "c", "ABN", "d", "e_f"};
    for (int i = 0; i < 9; ++i) w.PartEdit(i)->setText(U(parts[i]));
    Click(&w, "CorrectButton");
    std::vector<std::string> boxes = b.Boxes();
    // Correct shows exactly two boxes: a confirmation and a report.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Tamam Dügmesine basin|Kayit düzeltilecek");
    EXPECT_EQ(boxes[1], "KAYIT düzeltildi|");
    // Clearing the edits and pressing Ok reads the corrected record back from the store, so all
    // nine parts reappear.
    for (int i = 0; i < 9; ++i) w.PartEdit(i)->clear();
    Click(&w, "OkButton");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Part(w, i), parts[i]) << i;

    // A listing holding a key twice is refused with the line named; the
    // store stays as it was.
    Click(&w, "ListingButton");
    // Two lines with the same key armut.
    w.Listing()->appendPlainText(U("armut;..FF..;NN;pear;;;;;;\narmut;..FF..;NN;pears;;;;;;"));
    const std::size_t before = b.store->TrEnKeys.size();
    Click(&w, "RebuildButton");
    EXPECT_EQ(b.prompts.questions.back().caption, U("Error"));
    EXPECT_EQ(b.store->TrEnKeys.size(), before);
    EXPECT_TRUE(w.ListingEdited());

    // A sound listing rebuilds the store; the state is the Turkish one.
    Click(&w, "ListingButton");
    w.Listing()->appendPlainText(U("armut;..FF..;NN;pear;;;;;;"));
    Click(&w, "RebuildButton");
    // 5 is one less than the six keys after the rebuild.
    EXPECT_EQ(b.LastText(), "GEÇiCi KAYIT YAPILDI !..:dFSize=5");
    EXPECT_EQ(Keys(b.store->TrEnKeys), (std::vector<std::string>{"!!!!", "armut", "elma", "git", "kitap", "şşşş"}));
    // The Turkish rebuild sets only its own state; the English one stays 0.
    EXPECT_EQ(b.switches.TrRecordEditState, 33);
    EXPECT_EQ(b.switches.EnRecordEditState, 0);
}

TEST(RecordEditorForm, TurkishEditorCodeFilterAndIngSearch) {
    Bench b(TrStore());
    TForm6 w(b.Context());
    w.show();
    // On show the second list already holds a text starting "KOD Kayıtta".
    EXPECT_TRUE(w.SecondList()->toPlainText().startsWith(U("KOD Kayıtta")));
    Click(&w, "ListingButton");
    w.PartEdit(1)->setText(U("NN"));
    // Double-clicking part 1 filters by the code typed there; here it finds nothing and empties
    // the second list.
    QTest::mouseDClick(w.PartEdit(1), Qt::LeftButton);
    EXPECT_EQ(b.LastText(), "Kayıt yok");  // a listing of 5001 lines or fewer
    EXPECT_TRUE(w.SecondList()->toPlainText().isEmpty());

    w.PartEdit(2)->setText(U("book"));
    // Double-clicking part 2 upper-cases its text and searches the listing for it.
    QTest::mouseDClick(w.PartEdit(2), Qt::LeftButton);
    EXPECT_EQ(w.PartEdit(2)->text(), U("BOOK"));
    EXPECT_EQ(b.LastText(), "BOOK-->\" Bulunamadı..");
}

}  // namespace
}  // namespace zelmor::gui
