/*
 * A look-up dialog for one of two dictionaries, chosen by which_, with a search line, a word list
 * and a meaning pane. Each non-spontaneous show rebuilds words_ from the current store and fills
 * the list. Choosing a row asks the maintenance logic for that word's meaning lines through
 * translate_, and typing moves the current row to the logic's match. List rows index into words_,
 * so words_ is rebuilt together with the list and cleared when the dialog closes.
 */
#include "gui/windows/maintenance/lookup_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "gui/app/prompts.h"

namespace zelmor::gui {

namespace mt = zelmor::maintenance;

TLookupForm::TLookupForm(MaintenanceContext context, mt::LookupDictionary which, mt::Translator translate,
                         QWidget* parent)
    : QDialog(parent), context_(std::move(context)), which_(which), translate_(std::move(translate)) {
    const bool en = which_ == mt::LookupDictionary::EnTr;
    setObjectName(en ? QStringLiteral("Form3") : QStringLiteral("Form7"));
    setWindowTitle(en ? QStringLiteral("İNGİLİZCE - TÜRKÇE SÖZLÜK") : QStringLiteral("TÜRKÇE - İNGİLİZCE SÖZLÜK"));
    // A caller may pass an empty translator; a default one over the shared store is then made, and
    // it builds a fresh engine for each look-up.
    if (!translate_) translate_ = en ? EnTrTranslator(context_.store) : TrEnTranslator(context_.store);
    resize(520, 420);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("SearchEdit"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("WordList"));
    meaning_ = new QPlainTextEdit(this);
    meaning_->setObjectName(QStringLiteral("MeaningText"));

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    if (en) row->addWidget(new QLabel(QStringLiteral("kelime"), this));
    else search_->setText(QStringLiteral("kelime yazınız"));
    row->addWidget(search_, 1);
    layout->addLayout(row);
    auto* lists = new QHBoxLayout;
    lists->addWidget(list_, 1);
    lists->addWidget(meaning_, 2);
    layout->addLayout(lists, 1);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ShowItem(row); });
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { SearchTextChanged(text); });
}

void TLookupForm::Activate() {
    search_->clear();
    words_.clear();
    {
        // Signals are blocked while the list is cleared and filled, so no currentRowChanged
        // reaches ShowItem. The meaning pane is filled only once, by setCurrentRow(0) below.
        const QSignalBlocker block(list_);
        list_->clear();
    }
    meaning_->clear();
    // held keeps this store snapshot alive while the reference below is in use.
    const auto held = context_.store.Get();
    const store::DictionaryStore& store = *held;
    if (!mt::HasLookupDictionary(store, which_)) {
        Prompts::Current().Inform(this, MessageCaption(), FromCp(mt::NoDictionaryMessage(which_)));
        return;
    }
    words_ = mt::BuildLookupWords(store, which_);
    QStringList items;
    items.reserve(static_cast<qsizetype>(words_.size()));
    for (const std::string& w : words_) items << FromCp(w);
    {
        const QSignalBlocker block(list_);
        list_->addItems(items);
    }
    if (!words_.empty()) list_->setCurrentRow(0);
}

void TLookupForm::ShowItem(int row) {
    // Guards against row -1, which Qt reports for an empty list, and against rows past words_ once
    // a close has cleared it.
    if (row < 0 || static_cast<std::size_t>(row) >= words_.size()) return;
    std::vector<std::string> lines = mt::LookupMeaningLines(*context_.store.Get(), which_, words_[row], translate_);
    QStringList shown;
    for (const std::string& l : lines) shown << FromCp(l);
    meaning_->setPlainText(shown.join(QLatin1Char('\n')));
}

void TLookupForm::SearchTextChanged(const QString& text) {
    // textEdited fires only on user typing, not on setText, so the constructor's prompt text
    // starts no search. When nothing matches, the current row stays where it was.
    std::optional<std::size_t> at = mt::MatchLookupWord(words_, which_, ToCp(text));
    if (at) list_->setCurrentRow(static_cast<int>(*at));
}

void TLookupForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; they
    // keep the current list and search.
    if (!event->spontaneous()) Activate();
}

void TLookupForm::closeEvent(QCloseEvent* event) {
    words_.clear();
    QDialog::closeEvent(event);
}

void TLookupForm::done(int result) {
    words_.clear();
    QDialog::done(result);
}

}  // namespace zelmor::gui
