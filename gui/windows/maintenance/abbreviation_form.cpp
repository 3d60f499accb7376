/*
 * A dialog with one text area and three buttons for the abbreviation list. The Abreviations button
 * renders the current store's abbreviations into the text area through the PromptsUi listing hook.
 * The index button sends the text area's contents, converted to code page 1254, to the maintenance
 * logic along with the shared store and the program folder. That logic reports back through the
 * same PromptsUi. The font button only changes the text area's font.
 */
#include "gui/windows/maintenance/abbreviation_form.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/maintenance/user_dictionary.h"

namespace zelmor::gui {

namespace mt = zelmor::maintenance;

Tabform::Tabform(MaintenanceContext context, QWidget* parent)
    : QDialog(parent),
      context_(std::move(context)),
      ui_(
          this,
          [this](const QString& text) {
              // The listing hook runs only from ShowAbbreviations and Index, by which time text_
              // exists. A trailing LF is dropped so that no empty line shows after the last one.
              QString shown = text;
              if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
              text_->setPlainText(shown);
          },
          [this] { return context_.switches.ProgramDir; }) {
    setObjectName(QStringLiteral("abform"));
    setWindowTitle(QStringLiteral("ablist"));
    resize(480, 520);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setPlainText(QStringLiteral("Metinde olabilecek kısaltmalar (Abbreviations) için kayıt \n"
                                       "ve düzenleme sayfası.İlave veya düzenleme  yapıldıktan\n"
                                       " sonra indeksleme yapınız."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    auto* row = new QHBoxLayout;
    // Buttons are made non-auto-default so that none of them becomes the dialog's default button
    // when it takes focus.
    auto add = [&](const char* name, const QString& caption, auto fn) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, fn);
        row->addWidget(b);
        return b;
    };
    add("AbbreviationsButton", QStringLiteral("Abreviations"), [this] { ShowAbbreviations(); })
        ->setToolTip(QStringLiteral("Kısaltmalar için tıklayınız."));
    add("IndexButton", QStringLiteral("index"), [this] { Index(); });
    add("FontButton", QStringLiteral("Yazı Tipi"), [this] { ChooseFont(this, text_); });
    row->addStretch(1);
    layout->addLayout(row);
}

void Tabform::ShowAbbreviations() {
    // Get() holds the store snapshot only for this call. The text goes through ui_, so it lands in
    // text_ without its trailing LF.
    ui_.SetListing(mt::AbbreviationText(*context_.store.Get()));
}

void Tabform::Index() {
    mt::IndexAndSaveAbbreviations(context_.store, ToCp(text_->toPlainText()), ProgramPath(context_.switches), ui_);
}

}  // namespace zelmor::gui
