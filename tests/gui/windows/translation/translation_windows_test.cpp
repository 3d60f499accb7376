// The translation windows over a recording translator (what reaches the
// engine and what the windows show), over small fixture stores (the real
// engines, the background translation) and over fake voices and speakers.
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "gui/app/prompts.h"
#include "gui/windows/translation/translation_windows.h"
#include "tests/support/fixtures.h"

namespace zelmor::gui {
namespace {

// Shorthand for the many UTF-8 literals with Turkish letters.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Keeps the text of every message box asked for and answers Ok, so tests can count and compare
// messages.
class RecordingPrompts : public Prompts {
public:
    QStringList texts;
    QMessageBox::StandardButton Ask(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                    QMessageBox::StandardButtons) override {
        texts << text;
        return QMessageBox::Ok;
    }
};

// Shared by the fake voice and the fake speaker, so one test can see all speech requests in call
// order.
struct SpeechLog {
    QStringList english;  // what the English voices were asked to say
    QStringList turkish;  // what the Turkish speaker was asked to say
    // The volume passed with each Turkish piece, index for index with turkish.
    QList<int> turkish_volumes;
    // Counts TurkishSpeaker::Signal calls; the no-device test expects one per command.
    int signals_ = 0;
    // What the fake speaker reports from HasOutputDevice; false drives the no-sound-device paths.
    bool device = true;
};

class FakeVoice : public SpeechVoice {
public:
    explicit FakeVoice(SpeechLog& log) : log_(log) {}
    void Speak(const QString& text, int) override { log_.english << text; }

private:
    SpeechLog& log_;
};

class FakeSpeaker : public TurkishSpeaker {
public:
    explicit FakeSpeaker(SpeechLog& log) : log_(log) {}
    bool HasOutputDevice() override { return log_.device; }
    void Speak(const QString& text, int volume) override {
        log_.turkish << text;
        log_.turkish_volumes << volume;
    }
    void Signal() override { ++log_.signals_; }

private:
    SpeechLog& log_;
};

/// The frame's part for one test: store, switches, hand-over, a translator
/// that records its input and answers "T[" + text + "]", fakes for speech
/// and message boxes.
struct Bench {
    // Shared with the windows through the store getter in Context, so every window reads this same
    // store.
    std::shared_ptr<const store::DictionaryStore> store;
    FrameSwitches switches;
    SpeechHandOver speech;
    RecordingPrompts prompts;
    SpeechLog log;
    std::mutex mutex;
    QStringList engine_inputs;
    QStringList engine_modes;
    QString answer_override;
    // When true, Context leaves translate unset. The tests that name the real engine use this
    // together with a fixture store.
    bool use_real_engine = false;

    // The constructor installs the fakes globally and the destructor removes them. The Bench must
    // therefore outlive every window made from it, and only one Bench may be alive at a time.
    explicit Bench(store::DictionaryStore s = testing::MakeStore({}))
        : store(std::make_shared<const store::DictionaryStore>(std::move(s))) {
        Prompts::Install(&prompts);
        SetVoiceFactory([this] { return std::make_unique<FakeVoice>(log); });
        SetTurkishSpeakerFactory([this] { return std::make_unique<FakeSpeaker>(log); });
        // Pace 0 lets the piece-by-piece speech run without pauses; the no-device test requires
        // three commands in under 2 seconds.
        SetSpeechPaceForTesting(0);
        // The glyph file abc1.rtf lives in the data folder of the sources.
        switches.ProgramDir = QString::fromStdString((testing::SourceDir() / "data").string()) + QLatin1Char('/');
    }
    ~Bench() {
        Prompts::Install(nullptr);
        SetVoiceFactory({});
        SetTurkishSpeakerFactory({});
    }

    // Returns a fresh context on each call. Changes to switches or answer_override made after a
    // window is built still reach it, because the context holds references to this Bench.
    TranslationContext Context() {
        TranslationContext c{[this] { return store; }, switches, speech, {}, {}};
        if (!use_real_engine) {
            c.translate = [this](const store::DictionaryStore&, Direction d, const QString& text,
                                 const FrameSwitches& sw) {
                // The window may call translate from its background worker while the test reads
                // the lists on the GUI thread.
                std::lock_guard lock(mutex);
                engine_inputs << text;
                engine_modes << sw.EngineMode;
                if (!answer_override.isNull()) return answer_override;
                // The prefix shows the direction. For example, an English-to-Turkish call on "go"
                // returns "T[go]" and the reverse direction returns "E[go]".
                return (d == Direction::EnToTr ? QStringLiteral("T[") : QStringLiteral("E[")) + text +
                       QStringLiteral("]");
            };
        }
        return c;
    }
};

// Reads a field's background colour, the way the dialog marks a result as cyan or yellow.
QColor Base(QTextEdit* field) { return field->palette().color(QPalette::Base); }

// ---- input normalisation ------------------------------------------------------

TEST(DialogInput, NormalisesAsTheEngineExpects) {
    const QString x118(118, u'x');
    // Each "aaaa " is 5 characters and there are 23 of them, which gives 115, plus "bbbb" for 119.
    // With the leading blank that is 120; the last blank is at index 115, inside 111..119, so 116
    // characters remain, ending on that blank.
    const QString words = QStringLiteral("aaaa ").repeated(23) + QStringLiteral("bbbb");  // 119 characters
    struct Case {
        QString input, expected;
    } cases[] = {
        {QStringLiteral("  hello  "), QStringLiteral(" hello ")},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("O(e) is here"), QStringLiteral(" oerkek  is here ")},
        {QStringLiteral("a (big) dog"), QStringLiteral(" a  ( big )  dog ")},
        {QStringLiteral("5 cm. long"), QStringLiteral(" 5 cm* long ")},
        {U("onun(k) ev"), U(" onunkız  ev ")},
        // 118 characters plus the two blanks: not cut.
        {x118, QLatin1Char(' ') + x118 + QLatin1Char(' ')},
        // 119: cut to 120, then after the last blank at 111..119.
        {QString(119, u'y'), QLatin1Char(' ') + QString(119, u'y')},
        {words, (QLatin1Char(' ') + words).left(116)},
    };
    // Printing the input names the failing case.
    for (const Case& c : cases) EXPECT_EQ(NormaliseDialogInput(c.input), c.expected) << c.input.toStdString();
}

TEST(DialogInput, PronounMarksAndTraceMarker) {
    EXPECT_EQ(ApplyPronounMarks(U("O(k) geldi. o(e) Onun(e) 3 mt.")), U("okız  geldi. oerkek  onunerkek  3 mt*"));
    // The marker and everything after it are cut.
    EXPECT_EQ(StripTraceMarker(QStringLiteral(" a b;Q47;trace")), QStringLiteral(" a b"));
    // A marker at position 0 is left alone, so only text before a marker counts as input.
    EXPECT_EQ(StripTraceMarker(QStringLiteral(";Q47;rest")), QStringLiteral(";Q47;rest"));
}

TEST(DialogInput, SentencesJoinBackToTheText) {
    const QString text = QStringLiteral("One. Two?  Three!\nFour e.g.x five.");
    const QStringList pieces = SplitIntoSentences(text);
    // Each piece keeps the blanks or line break after its end mark, so the pieces join back to the
    // exact source. "e.g.x" shows that a dot followed directly by a letter does not end a
    // sentence.
    EXPECT_EQ(pieces.join(QString()), text);
    EXPECT_EQ(pieces, (QStringList{QStringLiteral("One. "), QStringLiteral("Two?  "), QStringLiteral("Three!\n"),
                                   QStringLiteral("Four e.g.x five.")}));
}

TEST(DialogInput, TranslatedPiecesKeepTheSpacingOfTheirSource) {
    struct Case {
        QString source, translation, expected;
    } cases[] = {
        {QStringLiteral("One. "), QStringLiteral("Bir."), QStringLiteral("Bir. ")},
        {QStringLiteral("Two?\r\n\r\n"), QStringLiteral(" İki? "), QStringLiteral("İki?\n\n")},
        {QStringLiteral("  Three!"), QStringLiteral("Üç!\r\n"), QStringLiteral("  Üç!")},
        {QStringLiteral("Four.\nFive."), QStringLiteral("Dört.\r\n Beş."), QStringLiteral("Dört.\nBeş.")},
    };
    // The translation's own outer whitespace is dropped and the source's is put back, with CRLF
    // turned into LF. Case four shows that a line break inside the piece also follows the source.
    for (const Case& c : cases)
        EXPECT_EQ(WithSourceSpacing(c.source, c.translation), c.expected) << c.source.toStdString();
}

// ---- English-Turkish dialog -----------------------------------------------------

TEST(ZelMorDlg, ActivationTranslatesNormalisedInputAndColoursResult) {
    Bench b;
    TZelMorDlg w(b.Context());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // Traced: "O(e)" becomes "oerkek ", the input is surrounded by blanks, and "(runs)" becomes "
    // ( runs ) ", which gives " oerkek   ( runs )  ".
    w.Input()->setPlainText(QStringLiteral("O(e) (runs)"));
    w.Activate();
    ASSERT_EQ(b.engine_inputs.size(), 1);
    EXPECT_EQ(b.engine_inputs[0], QStringLiteral(" oerkek   ( runs )  "));
    // The dialog writes the normalised text back into its own input field.
    EXPECT_EQ(w.Input()->toPlainText(), b.engine_inputs[0]);
    EXPECT_EQ(w.Result()->toPlainText(), QStringLiteral("T[ oerkek   ( runs )  ]"));
    EXPECT_EQ(Base(w.Result()), QColor(Qt::cyan));
    // Activation sets the shared Turkish speech volume to 70.
    EXPECT_EQ(b.speech.SpeechVolume, 70);
    EXPECT_EQ(w.windowTitle(), U("iNGiLiZCE - TÜRKÇE DiALOG"));

    // Again on the next activation; an empty answer turns the result yellow.
    b.answer_override = QStringLiteral("");
    // The language switch is read again at each activation, so the title and button change without
    // rebuilding the dialog.
    b.switches.EnglishUi = true;
    w.Activate();
    EXPECT_EQ(b.engine_inputs.size(), 2);
    EXPECT_EQ(Base(w.Result()), QColor(Qt::yellow));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ENGLISH - TURKISH DIALOG"));
    EXPECT_EQ(w.TranslatePushButton()->text(), QStringLiteral("translate"));
}

TEST(ZelMorDlg, EmptyInputAsksForTextAndTraceIsCutFromInput) {
    Bench b;
    TZelMorDlg w(b.Context());
    // Blank input is not sent to the engine. The field is emptied and the request appears only as
    // a placeholder.
    w.Input()->setPlainText(QStringLiteral("   "));
    w.Activate();
    EXPECT_TRUE(b.engine_inputs.isEmpty());
    // The request is a placeholder: nothing the user has to delete first.
    EXPECT_TRUE(w.Input()->toPlainText().isEmpty());
    EXPECT_EQ(w.Input()->placeholderText(), QStringLiteral("Enter a Word or Sentence!"));

    w.Input()->setPlainText(QStringLiteral("go;Q47;x"));
    w.Translate();
    // The input is normalised first and the marker cut afterwards: "go;Q47;x" becomes " go;Q47;x
    // ", and stripping leaves " go". In the other order the result would be " go ".
    EXPECT_EQ(w.Input()->toPlainText(), QStringLiteral(" go"));
}

TEST(ZelMorDlg, RealEngineFromFixtureStore) {
    // The store holds only one user entry, so the test checks only that some answer came back and
    // was coloured cyan.
    Bench b(testing::MakeStore({.en_user = {"good morning=günaydın"}}));
    b.use_real_engine = true;
    TZelMorDlg w(b.Context());
    w.Input()->setPlainText(QStringLiteral("good morning"));
    w.Activate();
    EXPECT_FALSE(w.Result()->toPlainText().trimmed().isEmpty());
    EXPECT_EQ(Base(w.Result()), QColor(Qt::cyan));
}

TEST(ZelMorDlg, GlyphOverlayOnlyWithoutTurkishKeyboard) {
    // Each pass uses its own Bench, because a Bench installs global fakes.
    for (const bool keyboard : {false, true}) {
        Bench b;
        b.switches.TurkishKeyboard = keyboard;
        b.answer_override = U("ağaç şu");
        TZelMorDlg w(b.Context());
        w.Input()->setPlainText(QStringLiteral("tree"));
        w.Activate();
        // The glyph file is looked for under the ProgramDir set in Bench; without it the overlay
        // check means nothing.
        ASSERT_TRUE(w.GlyphsUsable()) << "abc1.rtf in " << b.switches.ProgramDir.toStdString();
        // The letters stay the same; the overlay brings the glyph file's format.
        EXPECT_EQ(w.Result()->toPlainText(), U("ağaç şu"));
        QTextCursor c(w.Result()->document());
        c.setPosition(2);
        // A cursor at position p reports the format of the character before p, so position 2 is
        // "ğ" and position 1 is "a".
        const QTextCharFormat overlaid = c.charFormat();  // format of "ğ"
        c.setPosition(1);
        const QTextCharFormat plain = c.charFormat();  // format of "a"
        // The two formats differ only when TurkishKeyboard is off, which is when the overlay is
        // applied.
        EXPECT_EQ(overlaid == plain, keyboard) << "keyboard " << keyboard;
    }
}

TEST(ZelMorDlg, SyllablesShownWithRedDashesAndSpokenPieceByPiece) {
    Bench b;
    b.answer_override = U("merhaba dünya");
    TZelMorDlg w(b.Context());
    w.Input()->setPlainText(QStringLiteral("hello world"));
    w.Activate();
    // Rewrites the result with syllable dashes and speaks each syllable as its own call.
    w.SpellResult();
    const QString shown = w.Result()->toPlainText();
    EXPECT_EQ(shown, U("mer-ha-ba dün-ya"));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QTextCursor c(w.Result()->document());
        // The offset of one reads the format of character i itself.
        c.setPosition(static_cast<int>(i) + 1);  // the format of the character before
        const bool red = c.charFormat().foreground().color() == QColor(Qt::red);
        EXPECT_EQ(red, shown[i] == u'-') << i;
    }
    EXPECT_EQ(b.log.turkish, (QStringList{QStringLiteral("mer"), QStringLiteral("ha"), QStringLiteral("ba"),
                                          U("dün"), QStringLiteral("ya")}));
    // The syllables are spoken at the volume that activation set.
    EXPECT_EQ(b.log.turkish_volumes.value(0), 70);
}

TEST(ZelMorDlg, TurkishSpeechWholeAndWordByWord) {
    Bench b;
    b.answer_override = QStringLiteral("bir, iki. uc");
    TZelMorDlg w(b.Context());
    w.Input()->setPlainText(QStringLiteral("x"));
    w.Activate();
    w.SpeakResult();
    // The whole result is spoken in one call.
    EXPECT_EQ(b.log.turkish, QStringList{QStringLiteral("bir, iki. uc")});
    b.log.turkish.clear();
    w.SpeakResultWords();
    // Word by word, the comma and the full stop are dropped and each word is its own call.
    EXPECT_EQ(b.log.turkish, (QStringList{QStringLiteral("bir"), QStringLiteral("iki"), QStringLiteral("uc")}));
}

TEST(ZelMorDlg, NoSoundDeviceSaysSoWithoutSpeaking) {
    Bench b;
    b.log.device = false;
    b.answer_override = U("merhaba dünya");
    TZelMorDlg w(b.Context());
    w.Input()->setPlainText(QStringLiteral("a b c"));
    w.Activate();
    QElapsedTimer t;
    t.start();
    w.SpeakResult();
    w.SpeakResultWords();
    w.SpellResult();
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(b.log.turkish.isEmpty());
    // With no device, each of the three commands gives one message and one Signal, never one per
    // word or syllable.
    ASSERT_EQ(b.prompts.texts.size(), 3);  // one per command, not one per word
    EXPECT_EQ(b.prompts.texts[0], QStringLiteral("Sound Device not Found! "));
    EXPECT_EQ(b.log.signals_, 3);
}

TEST(ZelMorDlg, EnglishSpeechAndSliders) {
    Bench b;
    TZelMorDlg w(b.Context());
    w.Input()->setPlainText(QStringLiteral("  I see, you go."));
    w.Activate();
    b.log.english.clear();
    // The text is set again because activation replaced it with the normalised form.
    w.Input()->setPlainText(QStringLiteral("  I see, you go."));
    w.SpeakEnglishWords();
    // The leading blanks and the punctuation are not spoken.
    EXPECT_EQ(b.log.english, (QStringList{QStringLiteral("I"), QStringLiteral("see"), QStringLiteral("you"),
                                          QStringLiteral("go")}));
    b.log.english.clear();
    w.ReadInputAloud();
    EXPECT_FALSE(b.log.english.isEmpty());
    EXPECT_TRUE(b.prompts.texts.isEmpty());
    // Empty input gives a message box instead of speech.
    w.Input()->clear();
    w.ReadInputAloud();
    EXPECT_EQ(b.prompts.texts, QStringList{U("bir metin yazınız..")});

    w.RateSlider()->setValue(4);
    // These pairs are the voice settings the sliders produce: rate slider 4 gives rate -6, and
    // volume slider 50 gives volume 60.
    EXPECT_EQ(w.Voice()->Rate(), -6);
    w.EnglishVolumeSlider()->setValue(50);
    EXPECT_EQ(w.Voice()->Volume(), 60);
    w.TurkishVolumeSlider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One step up from the 70 set by activation: the Turkish slider writes SpeechVolume directly.
    EXPECT_EQ(b.speech.SpeechVolume, 71);
}

// ---- Turkish-English dialog -------------------------------------------------------

TEST(Form8, TranslatesSurroundedMarkedInputAndSilencesSpeech) {
    Bench b;
    // The 55 set here is overwritten: activation silences speech, while the hidden slider keeps
    // 70.
    b.speech.SpeechVolume = 55;
    TForm8 w(b.Context());
    w.Input()->setPlainText(U("O(k) geldi"));
    w.Activate();
    EXPECT_EQ(b.engine_inputs, QStringList{U(" okız  geldi ")});
    // Unlike the English dialog, this dialog sends the marked, blank-surrounded text to the engine
    // but leaves its own field untouched.
    EXPECT_EQ(w.Input()->toPlainText(), U("O(k) geldi"));  // left as it was
    EXPECT_EQ(b.speech.SpeechVolume, 0);
    EXPECT_EQ(w.HiddenVolumeSlider()->value(), 70);

    w.Input()->setPlainText(QStringLiteral(" "));  // blank, not empty: translated
    w.Translate();
    // A single blank counts as input, so the blank plus its two surrounding blanks gives three.
    EXPECT_EQ(b.engine_inputs.last(), QStringLiteral("   "));
    w.Input()->clear();
    w.Translate();
    // Only truly empty input brings the Turkish placeholder request.
    EXPECT_TRUE(w.Input()->toPlainText().isEmpty());
    EXPECT_EQ(w.Input()->placeholderText(), U("Türkçe kelime veya cümle giriniz!"));
}

// Both dialogs: Ctrl+Enter translates, Tab leaves the field, Esc closes, and
// the user's edit of the input clears the old result at once.
template <class Dialog>
void CheckDialogKeyboard(Bench& b, const QString& text) {
    Dialog w(b.Context());
    // Shown and made active so that the key clicks reach the field as real key events.
    w.show();
    QApplication::setActiveWindow(&w);
    w.Input()->setFocus();
    w.Input()->setPlainText(text);
    // The count is taken before the keys because both dialogs share one Bench.
    const qsizetype before = b.engine_inputs.size();
    QTest::keyClick(w.Input(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(b.engine_inputs.size(), before + 1);
    EXPECT_FALSE(w.Result()->toPlainText().isEmpty());
    // Ctrl+Enter translates instead of inserting a line break.
    EXPECT_FALSE(w.Input()->toPlainText().contains(QLatin1Char('\n')));

    QTest::keyClick(w.Input(), Qt::Key_X);  // the user changes the text
    // Any edit clears the result, so it never shows the translation of older text.
    EXPECT_TRUE(w.Result()->toPlainText().isEmpty());

    QTest::keyClick(w.Input(), Qt::Key_Tab);
    EXPECT_FALSE(w.Input()->toPlainText().contains(QLatin1Char('\t')));
    EXPECT_FALSE(w.Input()->hasFocus());

    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// Both dialogs must pass the same keyboard behaviour, each with input in its own language.
TEST(TranslationDialogs, KeyboardTranslatesMovesFocusClosesAndClearsStaleResults) {
    Bench b;
    CheckDialogKeyboard<TZelMorDlg>(b, QStringLiteral("I read"));
    CheckDialogKeyboard<TForm8>(b, U("Kitap okudum"));
}

// ---- result window ------------------------------------------------------------------

TEST(CevirForm, DirectionsAndEmptySelections) {
    Bench b;
    TCevirForm w(b.Context());
    w.HandOver(U("O(k) (ev)"), Direction::TrToEn);
    w.Activate();
    EXPECT_EQ(w.windowTitle(), U("Türkçe->ingilizce Dialog"));
    // Turkish hand-overs get the pronoun marks and spaced parentheses but no leading blank.
    EXPECT_EQ(b.engine_inputs.last(), U("okız   ( ev )  "));
    const QString shown = w.Area()->toPlainText();

    // An empty hand-over does not clear the area.
    w.HandOver(QString(), Direction::TrToEn);  // keeps what it showed
    w.Activate();
    EXPECT_EQ(w.Area()->toPlainText(), shown);

    w.HandOver(QStringLiteral(" O(e) runs "), Direction::EnToTr);  // English passes unchanged
    w.Activate();
    // English hand-overs skip the marks; only the leading blank is lost.
    EXPECT_EQ(b.engine_inputs.last(), QStringLiteral("O(e) runs "));
    // The flag is cleared once the window has taken the English selection.
    EXPECT_FALSE(w.EnglishSelectionHanded);

    w.HandOver(QStringLiteral("  "), Direction::EnToTr);
    w.Activate();
    // A blank selection shows a request to select a sentence, and the title follows the direction.
    EXPECT_EQ(w.Area()->toPlainText(), U("Cümle seçiniz!"));
    EXPECT_EQ(w.windowTitle(), U("İngilizce->Türkçe Dialog"));
}

TEST(CevirForm, LongSentenceNote) {
    Bench b;
    b.answer_override = U("Uzun cümleler var!");
    TCevirForm w(b.Context());
    w.HandOver(QStringLiteral("very long"), Direction::EnToTr);
    w.Activate();
    // An answer equal to this note is stored as the speech hand-over's long-sentence note.
    EXPECT_EQ(b.speech.LongSentenceNote, U("Uzun cümleler var!"));
}

TEST(CevirForm, LongTextRunsInBackgroundWithProgressAndCancel) {
    Bench b;
    // A slow engine: each sentence takes 2 ms.
    TranslationContext context = b.Context();
    std::atomic<int> calls{0};
    context.translate = [&calls](const store::DictionaryStore&, Direction, const QString& text, const FrameSwitches&) {
        ++calls;
        QThread::msleep(2);
        return text.toUpper();
    };
    TCevirForm w(context);
    QString text;
    // 3000 sentences of 11 characters each, 33,000 characters in all, far over the default
    // BackgroundThreshold of 2000, so Activate starts the worker and returns. At 2 ms each, the
    // sentences alone take about 6 seconds.
    for (int i = 0; i < 3000; ++i) text += QStringLiteral("a cat sat. ");
    w.HandOver(text, Direction::EnToTr);
    QSignalSpy done(&w, &TCevirForm::TranslationDone);
    w.Activate();
    ASSERT_TRUE(w.Busy());
    EXPECT_FALSE(w.Progress()->isHidden());
    // The progress maximum is one step per sentence.
    EXPECT_EQ(w.Progress()->maximum(), 3000);
    // The GUI thread keeps running while the worker translates.
    QElapsedTimer t;
    t.start();
    while (w.Progress()->value() < 50 && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The progress bar moves only while the GUI thread handles events, hence the wait loop with a
    // 10-second limit.
    EXPECT_GE(w.Progress()->value(), 50);
    w.CancelButton()->click();
    ASSERT_TRUE(done.wait(10000));
    // The first argument of TranslationDone is true after a cancel.
    EXPECT_TRUE(done.at(0).at(0).toBool());
    EXPECT_FALSE(w.Busy());
    EXPECT_TRUE(w.Progress()->isHidden());
    EXPECT_LT(calls.load(), 3000);
    // Sentences finished before the cancel stay in the area.
    EXPECT_TRUE(w.Area()->toPlainText().startsWith(QStringLiteral("A CAT SAT. A CAT SAT. ")));
}

TEST(CevirForm, LongTextKeepsSentenceSpacingAndParagraphs) {
    Bench b;
    TranslationContext context = b.Context();
    // Like the engines: the translation comes back without the blanks and
    // line breaks around the sentence.
    context.translate = [](const store::DictionaryStore&, Direction, const QString& text, const FrameSwitches&) {
        // The translator trims its input, so the window itself must put back each sentence's
        // blanks and line breaks.
        return text.trimmed().toUpper();
    };
    TCevirForm::BackgroundThreshold = 30;
    TCevirForm w(context);
    const QString text = QStringLiteral("I came. I saw it.\n\nThen I went home!\nThe end.");
    w.HandOver(text, Direction::EnToTr);
    QSignalSpy done(&w, &TCevirForm::TranslationDone);
    w.Activate();
    ASSERT_TRUE(done.wait(10000));
    TCevirForm::BackgroundThreshold = 2000;
    EXPECT_EQ(w.Area()->toPlainText().trimmed(), text.toUpper());
}

TEST(CevirForm, LongTextCompletesWithRealEngine) {
    Bench b(testing::MakeStore({.en_user = {"good morning=günaydın"}}));
    b.use_real_engine = true;
    TCevirForm::BackgroundThreshold = 100;
    TCevirForm w(b.Context());
    QString text;
    // 40 sentences of 14 characters make 560 characters, over the threshold of 100.
    for (int i = 0; i < 40; ++i) text += QStringLiteral("good morning. ");
    w.HandOver(text, Direction::EnToTr);
    QSignalSpy done(&w, &TCevirForm::TranslationDone);
    w.Activate();
    EXPECT_TRUE(w.Busy());
    ASSERT_TRUE(done.wait(60000));
    TCevirForm::BackgroundThreshold = 2000;
    // false means the translation ran to the end; together with the full progress bar, every
    // sentence was translated.
    EXPECT_FALSE(done.at(0).at(0).toBool());
    EXPECT_EQ(w.Progress()->value(), w.Progress()->maximum());
    EXPECT_FALSE(w.Area()->toPlainText().trimmed().isEmpty());
}

// ---- quick translation window -------------------------------------------------------

TEST(Cevirrform, QuickWindowOpenAndEngineModeReset) {
    Bench b;
    b.switches.EngineMode = QStringLiteral("Q47");
    Tcevirrform w(b.Context());
    // A new quick window starts in Turkish-to-English.
    EXPECT_EQ(w.TranslationDirection, Direction::TrToEn);
    w.ShowWithText(U("O(e) geldi"), Direction::TrToEn);
    w.Activate();
    EXPECT_TRUE(b.switches.QuickWindowOpen);
    EXPECT_EQ(b.engine_inputs.last(), U("oerkek  geldi "));
    // A "Q47" mode is turned into "M47" before the engine runs, and the switch keeps the new
    // value.
    EXPECT_EQ(b.engine_modes.last(), QStringLiteral("M47"));
    EXPECT_EQ(b.switches.EngineMode, QStringLiteral("M47"));
    // "E[" comes from the recording translator's Turkish-to-English branch.
    EXPECT_EQ(w.ResultPane()->toPlainText(), U("E[oerkek  geldi ]"));

    // Reset to show that TranslateInput rewrites the mode again.
    b.switches.EngineMode = QStringLiteral("Q47");
    w.InputPane()->setPlainText(QStringLiteral("O(e) went"));
    w.TranslateInput(Direction::EnToTr);
    // English input keeps "O(e)" and only gains a trailing blank.
    EXPECT_EQ(b.engine_inputs.last(), QStringLiteral("O(e) went "));
    EXPECT_EQ(b.engine_modes.last(), QStringLiteral("M47"));
    EXPECT_EQ(w.windowTitle(), U("İngilizce->Türkçe Çeviri"));

    w.InputPane()->setPlainText(QStringLiteral("  "));
    w.TranslateInput(Direction::TrToEn);
    EXPECT_EQ(w.ResultPane()->toPlainText(), U("Kelime veya cümle giriniz!"));

    w.close();
    // Closing the window clears the open flag that ShowWithText set.
    EXPECT_FALSE(b.switches.QuickWindowOpen);
}

TEST(Cevirrform, EmptyHandOverAsksForText) {
    Bench b;
    Tcevirrform w(b.Context());
    w.ShowWithText(QString(), Direction::EnToTr);
    // An empty hand-over fills the input pane with a request to type text.
    EXPECT_EQ(w.InputPane()->toPlainText(), QStringLiteral("kelime veya cumle giriniz ! "));
    w.close();
}

}  // namespace
}  // namespace zelmor::gui
