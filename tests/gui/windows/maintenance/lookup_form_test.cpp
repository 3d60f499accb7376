// The look-up windows: which head words they list, the meaning shown, the
// search field, and the refusal without a dictionary.
#include <QListWidget>

#include <gtest/gtest.h>

#include "gui/windows/maintenance/lookup_form.h"
#include "maintenance_test_support.h"

namespace zelmor::gui {
namespace {

using namespace testing;
using zelmor::testing::MakeStore;

// Rule records (upper-case keys, some with "*" in KOD) sort before the
// words; only the marked words are listed.
store::DictionaryStore EnStore() {
    return MakeStore({.en_tr = {"R1_FF;..<<..;*;0;F9;;;;", "V_FA;..<<..;*;0;F9;;;;", "apple;..FF..;*;anlam0;;;;;",
                                "bee;..FF..;;arı;;;;;", "cherry;..FF..;*;kırmızı_elma;;;;;al,kızıl",
                                "date;..FF..;*x;;;;;;", "x_ray;..FF..;*;röntgen;;;;;"}});
}

std::string Fake(std::string_view word) { return "T:" + std::string(word); }

std::vector<std::string> Items(TLookupForm& w) {
    std::vector<std::string> out;
    for (int i = 0; i < w.WordList()->count(); ++i) out.push_back(w.WordList()->item(i)->text().toStdString());
    return out;
}

TEST(LookupForm, ListsMarkedWordsAndShowsTheirMeanings) {
    Bench b(EnStore());
    TForm3 w(b.Context(), Fake);
    EXPECT_EQ(w.windowTitle(), U("İNGİLİZCE - TÜRKÇE SÖZLÜK"));
    w.show();
    EXPECT_EQ(Items(w), (std::vector<std::string>{"apple", "cherry", "date", "x_ray"}));
    EXPECT_EQ(w.WordList()->currentRow(), 0);
    EXPECT_EQ(w.MeaningText()->toPlainText(), U("anlam0"));

    w.WordList()->setCurrentRow(1);
    EXPECT_EQ(w.MeaningText()->toPlainText(), U("kırmızı elma\nal\nkızıl"));
    w.WordList()->setCurrentRow(2);  // no meaning in the record: the engine's
    EXPECT_EQ(w.MeaningText()->toPlainText(), U("T:date"));

    // Two words typed with a blank match the entry joined with "_"; the
    // first entry of the list is never matched by typing.
    QTest::keyClicks(w.SearchEdit(), QStringLiteral(" x ray"));
    EXPECT_EQ(w.WordList()->currentRow(), 3);
    EXPECT_EQ(w.MeaningText()->toPlainText(), U("röntgen"));
    w.SearchEdit()->clear();
    QTest::keyClicks(w.SearchEdit(), QStringLiteral("apple"));
    EXPECT_EQ(w.WordList()->currentRow(), 3);
    EXPECT_TRUE(b.prompts.questions.empty());

    // A new activation starts afresh.
    w.hide();
    w.show();
    EXPECT_TRUE(w.SearchEdit()->text().isEmpty());
    EXPECT_EQ(w.WordList()->currentRow(), 0);
}

TEST(LookupForm, TurkishWindowLowersCapitalsTheTurkishWay) {
    Bench b(MakeStore({.tr_en = {"PP_A;..<<..;*;rule;;;;;;", "kalem;..FF..;;pen;;;;;;", "kapı;..FF..;*;door;;;;;;",
                                 "ırmak;..FF..;*;river;;;;;;wide", "sirke;..FF..;*;vinegar;;;;;;"}}));
    TForm7 w(b.Context(), Fake);
    EXPECT_EQ(w.SearchEdit()->text(), U("kelime yazınız"));
    w.show();
    EXPECT_EQ(Items(w), (std::vector<std::string>{"kapı", "sirke", "ırmak"}));
    QTest::keyClicks(w.SearchEdit(), QStringLiteral("IRMAK"));
    EXPECT_EQ(w.WordList()->currentRow(), 2);
    EXPECT_EQ(w.MeaningText()->toPlainText(), U("river\nwide"));
    w.SearchEdit()->clear();
    // (QTest types ASCII keys only.)
    w.SearchEdit()->setText(U("SİRKE"));
    emit w.SearchEdit()->textEdited(w.SearchEdit()->text());
    EXPECT_EQ(w.WordList()->currentRow(), 1);
}

TEST(LookupForm, RefusesWithoutADictionaryAndNeverListsRuleRecords) {
    {
        Bench b(MakeStore({}));
        TForm3 w(b.Context(), Fake);
        w.show();
        EXPECT_EQ(b.LastText(), "Ingilizce SÖZLÜK  Yok!");
        EXPECT_EQ(w.WordList()->count(), 0);
    }
    {
        Bench b(MakeStore({.en_tr = {"R1_FF;..<<..;*;0;F9;;;;", "Z_;..FF..;*;kitap;;;;;"}}));
        TForm3 w(b.Context(), Fake);
        w.show();
        EXPECT_TRUE(b.prompts.questions.empty());
        EXPECT_EQ(w.WordList()->count(), 0);
        EXPECT_EQ(w.WordList()->currentRow(), -1);
        EXPECT_TRUE(w.MeaningText()->toPlainText().isEmpty());
    }
    {
        Bench b(MakeStore({}));
        TForm7 w(b.Context(), Fake);
        w.show();
        EXPECT_EQ(b.LastText(), "Türkçe  SÖZLÜK  Yok!");
    }
}

}  // namespace
}  // namespace zelmor::gui
