/*
 * Shows one of two user dictionaries, English or Turkish as chosen by `which`, in a plain-text
 * area. The file is loaded from the program directory when the window is shown by the program. The
 * buttons reload it, load an explanation file, check or translate the selected text, or index and
 * save the whole text. Text crosses between the widget and the core as code-page strings through
 * FromCp/ToCp. The PromptsUi built in the constructor sends its messages into the same text area,
 * so a check or translation result replaces what was shown.
 */
#include "gui/windows/maintenance/user_dictionary_form.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/store/dictionary_store.h"
#include "core/store/file_io.h"
#include "gui/app/prompts.h"

namespace zelmor::gui {

namespace mt = zelmor::maintenance;

TUserDictionaryForm::TUserDictionaryForm(MaintenanceContext context, mt::UserDictionary which,
                                         mt::Translator translate, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(std::move(context)),
      which_(which),
      translate_(std::move(translate)),
      ui_(
          this,
          [this](const QString& text) {
              // Message sink of the PromptsUi: one trailing newline is dropped, so "ok\n" appears
              // as "ok", and the message replaces the area's whole content.
              QString shown = text;
              if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
              text_->setPlainText(shown);
          },
          [this] { return context_.switches.ProgramDir; }) {
    const bool en = which_ == mt::UserDictionary::English;
    setObjectName(en ? QStringLiteral("ingtrform") : QStringLiteral("zelmoruser"));
    setWindowTitle(en ? QStringLiteral("ingilizce kullanici sözlük (usering.txt)")
                      : QStringLiteral("ZelmorUser (usertur.txt dosyası kullanır)"));
    // With no translator passed in, the translator follows the dictionary over the context's
    // store: English-Turkish for the English dictionary, Turkish-English otherwise.
    if (!translate_) translate_ = en ? EnTrTranslator(context_.store) : TrEnTranslator(context_.store);
    resize(700, 560);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    text_->setFont(font);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    second_ = new QPlainTextEdit(this);
    second_->setObjectName(QStringLiteral("Memo2"));
    // The second text area is laid out but never shown by this file.
    second_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(second_);
    auto* row = new QHBoxLayout;
    auto add = [&](const char* name, const QString& caption, auto fn) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, fn);
        row->addWidget(b);
    };
    add("LoadButton", QStringLiteral("Kullanıcı sozluk"), [this] { LoadDictionaryFile(); });
    add("FontButton", QStringLiteral("Yazı Tipi"), [this] { ChooseFont(this, text_); });
    add("IndexButton", QStringLiteral("index-kayıt"), [this] { IndexAndSave(); });
    add("ExplanationButton", QStringLiteral("Açıklama"), [this] { LoadExplanation(); });
    add("CheckButton", QStringLiteral("Kelime Kontrol"), [this] { CheckWord(); });
    add("TranslateButton", en ? QStringLiteral("pavolk çeviri") : QStringLiteral("zelmor çeviri"),
        [this] { TranslateSelection(); });
    row->addStretch(1);
    layout->addLayout(row);
}

bool TUserDictionaryForm::LoadFile(const char* name) {
    // Every file name is resolved under ProgramPath of the switches. A read failure shows the path
    // and the reader's error text, then returns false.
    const std::filesystem::path path = ProgramPath(context_.switches) / name;
    std::string bytes, error;
    if (!store::ReadWholeFile(path, bytes, &error)) {
        // The text area keeps what it held.
        Prompts::Current().Ask(this, QMessageBox::Critical, QStringLiteral("Error"),
                               QStringLiteral("Cannot open file \"%1\". %2")
                                   .arg(QString::fromStdString(path.string()), QString::fromStdString(error)),
                               QMessageBox::Ok);
        return false;
    }
    QStringList lines;
    // Each line is converted from the code page on its own and the lines are re-joined with '\n'.
    for (std::string_view line : store::SplitLines(bytes)) lines << FromCp(line);
    text_->setPlainText(lines.join(QLatin1Char('\n')));
    return true;
}

bool TUserDictionaryForm::LoadDictionaryFile() {
    return LoadFile(which_ == mt::UserDictionary::English ? "usering.txt" : "usertur.txt");
}

bool TUserDictionaryForm::LoadExplanation() { return LoadFile("benioku.txt"); }

std::string TUserDictionaryForm::SelectionCp() const {
    QString s = text_->textCursor().selectedText();
    // selectedText marks line breaks with U+2029. Turning them into '\n' keeps a multi-line
    // selection as separate lines after code-page conversion.
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return ToCp(s);
}

void TUserDictionaryForm::CheckWord() {
    // The check runs against the store's current dictionaries with the selection only; an empty
    // selection is passed on as an empty string.
    ui_.Message(mt::CheckWordMessage(*context_.store.Get(), which_, SelectionCp()));
}

void TUserDictionaryForm::TranslateSelection() {
    ui_.Message(mt::TranslateButtonText(which_, SelectionCp(), translate_));
}

void TUserDictionaryForm::IndexAndSave() {
    // The whole text, not the selection, is indexed and saved; messages from that step go through
    // ui_ into the text area.
    mt::IndexAndSaveUserDictionary(context_.store, which_, ToCp(text_->toPlainText()),
                                   ProgramPath(context_.switches), ui_);
}

void TUserDictionaryForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Only a show() from the program reloads the file, so restoring the window does not
    // discard unsaved edits.
    if (!event->spontaneous()) LoadDictionaryFile();
}

}  // namespace zelmor::gui
