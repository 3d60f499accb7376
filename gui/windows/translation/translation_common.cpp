/*
 * Provides the shared machinery of the translation windows: dialog input normalisation, one engine
 * call per text, cutting long texts into pieces, and a worker that translates those pieces. Text
 * enters as a QString and is folded to cp1254 for the engines by TranslateWith. The engine output
 * is turned back into UTF-8. For long texts, SplitIntoSentences yields pieces whose concatenation
 * is the source. BackgroundTranslation runs the translator on each piece in its own thread, and
 * WithSourceSpacing reattaches each piece's surrounding blanks so the results join like the
 * source. The speaker factory and the pace value are process-wide state read by the speech
 * helpers.
 */
#include "gui/windows/translation/translation_common.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QTextEdit>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "core/engine_en_tr/analysis/pipeline/pipeline_stages.h"
#include "core/engine_tr_en/tr_en_engine.h"
#include "core/text/cp1254.h"
#include "core/text/input_preparation.h"
#include "gui/app/frame_form.h"

namespace zelmor::gui {
namespace {

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// Multiplies every SpeechPause duration; 1.0 keeps the requested milliseconds.
double g_speech_pace = 1.0;
// Built on first use and empty until SetTurkishSpeakerFactory fills it; while empty,
// MakeTurkishSpeaker falls back to CreateTurkishSpeaker.
TurkishSpeakerFactory& SpeakerFactory() {
    static TurkishSpeakerFactory factory;
    return factory;
}

}  // namespace

SpeechHandOver& SpeechHandOver::Program() {
    static SpeechHandOver hand_over;
    return hand_over;
}

TranslationContext TranslationContext::Of(TFrameForm& frame) {
    // Both lambdas capture the frame by reference, so the context must not outlive it. The store
    // is fetched anew on each call, so a store the frame swapped in is seen. The empty last member
    // makes Engine choose TranslateWith.
    return TranslationContext{[&frame] { return frame.StoreHandle(); }, frame, SpeechHandOver::Program(),
                              [&frame](bool on) { frame.SetTopMost(on); }, {}};
}

Translator TranslationContext::Engine() const { return translate ? translate : Translator(&TranslateWith); }

QString ApplyPronounMarks(QString text) {
    // Applied in table order and case-sensitively, so each pair sees the output of the earlier
    // ones.
    static const std::pair<const char16_t*, const char16_t*> kMarks[] = {
        {u"O(e)", u"oerkek "}, {u"o(e)", u"oerkek "},    {u"Onun(e)", u"onunerkek "}, {u"O(k)", u"okız "},
        {u"o(k)", u"okız "},   {u"onun(k)", u"onunkız "}, {u"cm.", u"cm*"},          {u"mt.", u"mt*"},
    };
    for (const auto& [from, to] : kMarks) text.replace(S(from), S(to), Qt::CaseSensitive);
    return text;
}

QString NormaliseDialogInput(const QString& input) {
    // Only blanks are trimmed, as the engines see them.
    qsizetype b = 0, e = input.size();
    while (b < e && input[b] == u' ') ++b;
    while (e > b && input[e - 1] == u' ') --e;
    // An all-blank input yields an empty string without the padding blanks.
    if (b == e) return {};
    // For example, "  Hi " becomes " Hi ".
    QString text = QLatin1Char(' ') + input.mid(b, e - b) + QLatin1Char(' ');
    if (text.size() > 120) {
        text.truncate(120);
        // The last blank at 1-based positions 111..119 ends the text.
        for (qsizetype i = 118; i >= 110; --i) {
            if (text[i] == u' ') {
                text.truncate(i + 1);
                break;
            }
        }
    }
    text = ApplyPronounMarks(std::move(text));
    // Parentheses are padded only after the marks ran, so "O(e)" has already become a word.
    text.replace(QStringLiteral("("), QStringLiteral(" ( "));
    text.replace(QStringLiteral(")"), QStringLiteral(" ) "));
    return text;
}

QString StripTraceMarker(const QString& text) {
    const qsizetype at = text.indexOf(QStringLiteral(";Q47;"));
    // A marker at index 0 or no marker (-1) both return the whole text.
    return at > 0 ? text.left(at) : text;
}

QString TranslateWith(const store::DictionaryStore& store, Direction direction, const QString& text,
                      const FrameSwitches& switches) {
    // The same preparation as the command line's: typographic apostrophes,
    // decomposed letters and invisible characters are folded first.
    const std::string in = text::PrepareInput(text.toStdString()).cp1254;
    std::string out;
    if (direction == Direction::EnToTr) {
        // A fresh engine per call carries no state between calls, which lets each worker thread
        // use its own.
        auto full = en_tr::MakeFullEnTrEngine(store);
        en_tr::EnTrEngine& engine = full->Engine();
        engine.EngineMode = switches.EngineMode.toStdString();
        engine.SetAddress(switches.FormalAddress ? en_tr::Address::Formal : en_tr::Address::Informal);
        out = engine.TranslateEnToTr(in);
    } else {
        tr_en::TrEnEngine engine(store);
        engine.EngineMode = switches.EngineMode.toStdString();
        engine.EditMode = switches.EditMode;
        engine.TraceRequest = switches.TraceRequest;
        out = engine.TranslateTrToEn(in);
    }
    // The engines answer in cp1254 bytes, which are converted back through UTF-8.
    return QString::fromStdString(text::Cp1254ToUtf8(out));
}

QStringList SplitIntoSentences(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // For example, "A. B\nC" gives "A. ", "B\n" and "C"; a final "." with nothing after it does
    // not cut.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        bool cut = false;
        qsizetype end = i + 1;
        // A line break cuts on its own without swallowing following breaks, so "\n\n" gives two
        // pieces.
        if (c == u'\n') {
            cut = true;
        } else if ((c == u'.' || c == u'?' || c == u'!') && i + 1 < n &&
                   (text[i + 1] == u' ' || text[i + 1] == u'\r' || text[i + 1] == u'\n')) {
            // Keep the blanks and line breaks after the sentence end with it.
            while (end < n && (text[end] == u' ' || text[end] == u'\r' || text[end] == u'\n')) ++end;
            cut = true;
        }
        if (cut) {
            pieces << text.mid(start, end - start);
            start = end;
            // The loop's ++i then resumes at the first character after the swallowed blanks.
            i = end - 1;
        }
    }
    if (start < n) pieces << text.mid(start);
    return pieces;
}

DialogKeyboard::DialogKeyboard(QWidget* window, QTextEdit* input, QTextEdit* result,
                               std::function<void()> translate)
    : QObject(window), result_(result) {
    input->setTabChangesFocus(true);
    result->setTabChangesFocus(true);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, window);
        connect(shortcut, &QShortcut::activated, this, translate);
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(escape, &QShortcut::activated, window, &QWidget::close);
    // OwnChanges sets programmatic_; otherwise every edit of the input empties the result.
    connect(input, &QTextEdit::textChanged, this, [this] {
        if (!programmatic_) result_->clear();
    });
}

QString WithSourceSpacing(const QString& source, const QString& translation) {
    qsizetype lead = 0;
    while (lead < source.size() && source[lead].isSpace()) ++lead;
    qsizetype tail = source.size();
    while (tail > lead && source[tail - 1].isSpace()) --tail;
    auto lines = [](QString s) {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return s;
    };
    // The translation's own outer whitespace is dropped and replaced by the source's.
    QString core = lines(translation).trimmed();
    // The engines start each line after a break with a blank.
    core.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    // The source's CR LF and lone CR also become LF. For example, "  One.\r\n" with " Bir. " gives
    // "  Bir.\n".
    return lines(source.left(lead)) + core + lines(source.mid(tail));
}

void SetTurkishSpeakerFactory(TurkishSpeakerFactory factory) { SpeakerFactory() = std::move(factory); }

std::unique_ptr<TurkishSpeaker> MakeTurkishSpeaker(const FrameSwitches& switches) {
    if (SpeakerFactory()) return SpeakerFactory()();
    return CreateTurkishSpeaker(switches);
}

void SetSpeechPaceForTesting(double factor) { g_speech_pace = factor; }

void SpeechPause(int ms) {
    const int scaled = static_cast<int>(ms * g_speech_pace);
    // A pace of 0 still lets pending events run once; otherwise, for example, 300 ms at pace 0.5
    // waits 150 ms in a local event loop.
    if (scaled <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(scaled, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- background translation -------------------------------------------------

BackgroundTranslation::BackgroundTranslation(std::shared_ptr<const store::DictionaryStore> store,
                                             Direction direction, QStringList sentences,
                                             FrameSwitches switches, Translator translate, QObject* parent)
    : QObject(parent),
      store_(std::move(store)),
      direction_(direction),
      sentences_(std::move(sentences)),
      switches_(std::move(switches)),
      translate_(translate ? std::move(translate) : Translator(&TranslateWith)) {}

BackgroundTranslation::~BackgroundTranslation() {
    if (thread_) {
        // Run checks the flag before each sentence, so destruction blocks only for the sentence in
        // progress.
        cancel_ = true;
        thread_->wait();
        delete thread_;
    }
}

void BackgroundTranslation::Start() {
    // A second Start does nothing, even after the thread has finished.
    if (thread_) return;
    thread_ = QThread::create([this] { Run(); });
    thread_->start();
}

void BackgroundTranslation::Cancel() { cancel_ = true; }

// False before Start and once Run has returned.
bool BackgroundTranslation::Running() const { return thread_ && thread_->isRunning(); }

void BackgroundTranslation::Run() {
    // The signals cross to the owner's thread queued; the receivers live
    // there, so each sentence's text is copied into the event.
    bool cancelled = false;
    for (qsizetype i = 0; i < sentences_.size(); ++i) {
        // Checked before each sentence, so the one in flight still completes and is emitted.
        if (cancel_) {
            cancelled = true;
            break;
        }
        const QString& piece = sentences_[i];
        QString out;
        // Blank-only pieces pass through untranslated, keeping their line breaks.
        if (!piece.trimmed().isEmpty()) {
            try {
                // The pieces are joined back as they came: each keeps the
                // blanks and line breaks that stood around its source.
                out = WithSourceSpacing(piece, translate_(*store_, direction_, piece, switches_));
            } catch (const std::exception&) {
                // One faulty sentence must not end the others.
                out = piece;
            }
        } else {
            out = piece;
        }
        // The index follows the sentences_ order, so the receiver can place each result.
        emit SentenceDone(static_cast<int>(i), out);
    }
    // An empty sentence list emits only Finished(false).
    emit Finished(cancelled);
}

}  // namespace zelmor::gui
