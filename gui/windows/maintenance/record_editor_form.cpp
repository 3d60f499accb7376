/*
 * A top-level window for inspecting and editing records of one of two main dictionaries, chosen by
 * which_, around an mt::RecordEditor that holds the logic. Pull copies the key and part fields and
 * the listing-edited flag into the editor; Push copies key, parts, record index and edit state
 * back into the widgets and the frame switches. Button actions go through Run with the editor. The
 * large listing text area is written by the editor through ui_, and setting_listing_ keeps those
 * writes from counting as hand edits. A bottom panel of fields and buttons and a top search panel
 * swap on double-click.
 */
#include "gui/windows/maintenance/record_editor_form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include "core/text/turkish_case.h"
#include "gui/app/prompts.h"

namespace zelmor::gui {

namespace mt = zelmor::maintenance;

namespace {

// A null hint means the field gets no tooltip.
struct FieldSpec {
    const char16_t* label;
    const char16_t* hint;
};

// Labels and hints of the key field and the record fields, in record order.
const FieldSpec kEnFields[] = {{u".ADI", u"Kelime arama için çift tıklayınız"},
                               {u".EK", nullptr},
                               {u"KOD", u"sozluk için * "},
                               {u".ING", nullptr},
                               {u".YAD", nullptr},
                               {u".YED", nullptr},
                               {u".YING", u"fiil eki için tıklayınız"},
                               {u"isim.EKİ", nullptr},
                               {u".YEK", nullptr}};
// BuildFields reads FieldCount(which_)+1 entries from the chosen table (the key plus every part),
// so each table needs at least that many. The Turkish table has ten entries and the English one
// nine.
const FieldSpec kTrFields[] = {{u"ADI", u"Keime arama için çift tıklayınız"},
                               {u"EK", nullptr},
                               {u"KOD", nullptr},
                               {u"ING", u"Kelime arama için çift tıklayınız"},
                               {u"YAD", nullptr},
                               {u"YED", nullptr},
                               {u"DING", nullptr},
                               {u"YING", nullptr},
                               {u"YYING", nullptr},
                               {u"YDEK", nullptr}};

// Entry i of the word-class box writes mt::kWordClassCodes[i] into the first part field; both have
// seven entries.
const char16_t* const kWordClasses[7] = {u"isim[FF]", u"isim[F1]", u"fiil[PP]", u"sıfat[VV]",
                                         u"isim[F*]", u"zarf[U8]", u""};

// Shown only as a reference list: no handler is connected to this box, so choosing a line changes
// nothing.
const char16_t* const kVerbLegend[12] = {
    u"  0     go         -er    A   gid-iyorum      gidil-ir    ->21",
    u"  1     do         -ar    B   yap-ıyorum     yapıl-ır   ->31",
    u"  2     come     -ir    C   gel-iyorum       gelin-ir   ->21",
    u"  3     buy        -ır    D   al-ıyorum        alın-ır    ->31  ",
    u"  4     tell          -r    E   söyle-yorum    söylen-ir ->21",
    u"  5     add        -r    F    topla-yorum    toplan-ır ->31",
    u"  6     read       -r    G   oku-yorum      okun-ur ->91",
    u"  7     walk       -r    H  yürü-yorum      yürün-ür ->81",
    u"  8     see        -ür   I   gör-üyorum      görün-ür ->81",
    u"  9     sit          -ur   J   otur-uyorum     oturul-ur ->91",
    u"  :      solve     -er   K   çöz-üyorum     çözül-ür ->81",
    u"  ; (=) ask        -ar   L   sor-uyorum      sorul-ur  ->91"};

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// selectedText separates paragraphs with U+2029; turning it into LF keeps the copied lines apart
// in the second list.
QString SelectedLines(const QTextCursor& cursor) {
    QString s = cursor.selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

}  // namespace

TRecordEditorForm::TRecordEditorForm(MaintenanceContext context, mt::MainDictionary which, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(std::move(context)),
      which_(which),
      ui_(
          this, [this](const QString& text) { SetListingText(text); },
          [this] { return context_.switches.ProgramDir; }) {
    setObjectName(En() ? QStringLiteral("Form1") : QStringLiteral("Form6"));
    setWindowTitle(En() ? QStringLiteral("ING - TUR KAYIT İNCELEME (PavOlkX.txt)")
                        : QStringLiteral("TUR - ING KAYIT İNCELEME (ZelmorX.txt)"));
    resize(1000, 650);

    listing_ = new QPlainTextEdit(this);
    listing_->setObjectName(QStringLiteral("Memo1"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    listing_->setFont(font);
    listing_->setLineWrapMode(QPlainTextEdit::NoWrap);
    listing_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listing_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Programmatic fills set setting_listing_ around setPlainText, so only user typing marks the
    // listing as edited.
    connect(listing_, &QPlainTextEdit::textChanged, this, [this] {
        if (!setting_listing_) listing_edited_ = true;
    });
    listing_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listing_, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The menu is owned here and deleted when exec returns.
        std::unique_ptr<QMenu> menu(listing_->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(QStringLiteral("Select &Font..."), this, [this] { ChooseFont(this, listing_); });
        menu->exec(listing_->viewport()->mapToGlobal(pos));
    });

    second_list_ = new QPlainTextEdit(this);
    second_list_->setObjectName(QStringLiteral("Memo2"));
    second_list_->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* layout = new QVBoxLayout(this);
    BuildTopPanel();
    layout->addWidget(top_panel_);

    // The two dictionaries place second_list_ differently. The English one puts it in a splitter
    // beside the listing, hidden until F++ is used. The Turkish one puts it on the bottom panel
    // further down.
    if (En()) {
        // The second list collects "F++" lines beside the listing.
        auto* split = new QSplitter(this);
        split->addWidget(listing_);
        split->addWidget(second_list_);
        split->setStretchFactor(0, 3);
        layout->addWidget(split, 1);
        second_list_->hide();
    } else {
        layout->addWidget(listing_, 1);
    }

    bottom_panel_ = new QFrame(this);
    bottom_panel_->setObjectName(QStringLiteral("BottomPanel"));
    bottom_panel_->setFrameShape(QFrame::StyledPanel);
    auto* bottom = new QVBoxLayout(bottom_panel_);
    auto* fields = new QWidget(bottom_panel_);
    BuildFields(fields);
    bottom->addWidget(fields);
    auto* buttons = new QWidget(bottom_panel_);
    BuildButtons(buttons);
    bottom->addWidget(buttons);
    if (!En()) {
        // The Turkish-English editor keeps its second list on this panel,
        // visible from the start with its instructions.
        second_list_->setPlainText(QStringLiteral("KOD Kayıtta  ;?;  olanları bulur.KOD u çift tıklayınız"));
        second_list_->setMaximumHeight(120);
        bottom->addWidget(second_list_);
    }
    layout->addWidget(bottom_panel_);

    // Double-clicking one panel hides it and shows the other; the bottom panel is visible at
    // first.
    OnDoubleClick(bottom_panel_, [this] { ShowTopPanel(); });
    OnDoubleClick(top_panel_, [this] { ShowBottomPanel(); });
    top_panel_->hide();
}

TRecordEditorForm::~TRecordEditorForm() = default;

void TRecordEditorForm::BuildTopPanel() {
    top_panel_ = new QFrame(this);
    top_panel_->setObjectName(QStringLiteral("TopPanel"));
    top_panel_->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(top_panel_);
    QPushButton* rebuild = AddButton(top_panel_, "RebuildButton2", QString());
    rebuild->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    rebuild->setToolTip(QStringLiteral("Memo1 -> kayıt"));
    connect(rebuild, &QPushButton::clicked, this, [this] { Rebuild(); });
    QPushButton* listing = AddButton(top_panel_, "ListingButton2", QString());
    listing->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    listing->setToolTip(QStringLiteral("kayıt -> Memo1"));
    connect(listing, &QPushButton::clicked, this, [this] { RefreshListing(); });
    row->addWidget(rebuild);
    row->addWidget(listing);
    if (En()) {
        QPushButton* fplus = AddButton(top_panel_, "FPlusButton", QStringLiteral("F++"));
        fplus->setToolTip(QStringLiteral("listeden seçili olanları memo2 ye kopyalar"));
        connect(fplus, &QPushButton::clicked, this, [this] { CopySelectionToSecondList(); });
        row->addWidget(fplus);
    }
    top_search_ = new QLineEdit(En() ? QStringLiteral("*;..FF..;*;;;;;") : QStringLiteral("Edit12"), top_panel_);
    top_search_->setObjectName(QStringLiteral("TopSearchEdit"));
    row->addWidget(top_search_, 1);
    QPushButton* find = AddButton(top_panel_, "TopFindButton", QStringLiteral("Find"));
    connect(find, &QPushButton::clicked, this, [this] { FindTop(); });
    row->addWidget(find);
}

void TRecordEditorForm::BuildFields(QWidget* panel) {
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    const FieldSpec* specs = En() ? kEnFields : kTrFields;
    // One column per part plus one for the key.
    const std::size_t count = mt::FieldCount(which_) + 1;
    // Widths come from the editor's rules (a throw-away editor over an empty
    // store is enough to ask them).
    store::SharedStore empty;
    // The rules editor is built over an empty store and a PromptsUi with no parent or hooks; it is
    // used only for its widths and dies at the end of this function.
    PromptsUi none(nullptr, {}, {});
    mt::RecordEditor rules(empty, which_, none);
    for (std::size_t i = 0; i < count; ++i) {
        auto* label = new QLabel(S(specs[i].label), panel);
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("Field%1").arg(i));
        // Column 0 is the key, limited to KeyWidth(); column i > 0 is part i-1, limited to
        // PartWidth(i-1).
        const int width = static_cast<int>(i == 0 ? rules.KeyWidth() : rules.PartWidth(i - 1));
        edit->setMaxLength(width);
        if (specs[i].hint) edit->setToolTip(S(specs[i].hint));
        grid->addWidget(label, 0, static_cast<int>(i));
        grid->addWidget(edit, 1, static_cast<int>(i));
        // Each field gets room in proportion to the text it holds: the key
        // and the meanings wide, the short codes narrow.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * std::min(width, 10) + 16);
        // The Ignored horizontal policy makes widths follow the column stretches rather than the
        // line edits' size hints.
        edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->setColumnStretch(static_cast<int>(i), std::max(1, width / 6));
        if (i == 0)
            key_edit_ = edit;
        else
            part_edits_.push_back(edit);
    }
    // The read-only record number goes in the column after the last field.
    auto* index_label = new QLabel(En() ? QStringLiteral("K.No:") : QStringLiteral("KayıtNo"), panel);
    index_edit_ = new QLineEdit(panel);
    index_edit_->setObjectName(QStringLiteral("IndexField"));
    index_edit_->setReadOnly(true);
    grid->addWidget(index_label, 0, static_cast<int>(count));
    grid->addWidget(index_edit_, 1, static_cast<int>(count));

    OnDoubleClick(key_edit_, [this] { FindHeadWord(); });
    if (En()) {
        word_class_ = new QComboBox(panel);
        word_class_->setObjectName(QStringLiteral("WordClassBox"));
        for (const char16_t* item : kWordClasses) word_class_->addItem(S(item));
        // activated fires only on a user choice; indexes 0 to 6 map to the code table, and any
        // other index is ignored.
        connect(word_class_, &QComboBox::activated, this, [this](int index) {
            if (index >= 0 && index < 7) part_edits_[0]->setText(FromCp(mt::kWordClassCodes[index]));
        });
        verb_legend_ = new QComboBox(panel);
        verb_legend_->setObjectName(QStringLiteral("VerbLegendBox"));
        for (const char16_t* item : kVerbLegend) verb_legend_->addItem(S(item));
        // Index -1 makes the placeholder text show until a line is chosen.
        verb_legend_->setPlaceholderText(QStringLiteral("fiiller ek durumu"));
        verb_legend_->setCurrentIndex(-1);
        grid->addWidget(word_class_, 2, 0, 1, 2);
        grid->addWidget(verb_legend_, 2, 2, 1, 5);
    } else {
        // Turkish editor only: double-clicking part 1 filters the listing by code, and
        // double-clicking part 2 searches for its uppercased text.
        OnDoubleClick(part_edits_[1], [this] { FilterByCode(); });
        OnDoubleClick(part_edits_[2], [this] { FindIngField(); });
    }
}

QPushButton* TRecordEditorForm::AddButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

void TRecordEditorForm::BuildButtons(QWidget* panel) {
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto add = [&](const char* name, const QString& caption, auto fn) {
        QPushButton* b = AddButton(panel, name, caption);
        connect(b, &QPushButton::clicked, this, fn);
        row->addWidget(b);
        return b;
    };
    add("OkButton", QStringLiteral("O.K"), [this] { Ok(); });
    add("InsertButton", QStringLiteral("GİRİŞ"), [this] { Insert(); });
    add("CorrectButton", QStringLiteral("DÜZELTME"), [this] { Correct(); });
    add("DeleteButton", QStringLiteral("SİLME"), [this] { Delete(); });
    add("PreviousButton", QStringLiteral("<<"), [this] { Previous(); });
    add("NextButton", QStringLiteral(">>"), [this] { Next(); });
    QPushButton* rebuild = add("RebuildButton", QString(), [this] { Rebuild(); });
    rebuild->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    rebuild->setToolTip(QStringLiteral("Memo1 -> kayıt"));
    QPushButton* listing = add("ListingButton", QString(), [this] { RefreshListing(); });
    listing->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    listing->setToolTip(QStringLiteral("kayıt -> Memo1"));
    add("FindButton", QStringLiteral("Find"), [this] { FindField4(); });
    add("ReplaceButton", QStringLiteral("Replace"), [this] { Replace(); });
    add("LowerButton", QStringLiteral("INGLower"), [this] { ConvertCase(mt::CaseConversion::AsciiLower); });
    if (En()) {
        add("UpperButton", QStringLiteral("MemoUpper"), [this] { ConvertCase(mt::CaseConversion::AsciiUpper); });
        add("TurkishLowerButton", QStringLiteral("TRMemoLower"),
            [this] { ConvertCase(mt::CaseConversion::TurkishLower); });
        QPushButton* password = add("PasswordButton", QStringLiteral("şifre"), [this] { ToggleEditMode(); });
        password->setToolTip(QStringLiteral("cümle giriş irdeleme için "));
        // Same effect as ShowTopPanel.
        add("TopPanelButton", QStringLiteral("ust-panel"), [this] {
            bottom_panel_->hide();
            top_panel_->show();
        });
    } else {
        add("UpperButton", QStringLiteral("INGupper"), [this] { ConvertCase(mt::CaseConversion::AsciiUpper); });
        add("TurkishLowerButton", QStringLiteral("TRLower"), [this] { ConvertCase(mt::CaseConversion::TurkishLower); });
        add("FontButton", QStringLiteral("font"), [this] { ChooseFont(this, listing_); });
        // Only empties the second list.
        add("WordxButton", QStringLiteral("wordx"), [this] { second_list_->clear(); });
    }
    row->addStretch(1);
}

mt::RecordEditor& TRecordEditorForm::Editor() {
    // The editor reads the store of the moment at every button, so a store
    // the frame loads later is the one it edits.
    if (!editor_) editor_ = std::make_unique<mt::RecordEditor>(context_.store, which_, ui_);
    return *editor_;
}

void TRecordEditorForm::Pull() {
    mt::RecordEditor& e = Editor();
    e.Key = ToCp(key_edit_->text());
    // e.Parts must have at least part_edits_.size() entries, one per part field in the same order.
    for (std::size_t i = 0; i < part_edits_.size(); ++i) e.Parts[i] = ToCp(part_edits_[i]->text());
    e.ListingEdited = listing_edited_;
}

void TRecordEditorForm::Push() {
    mt::RecordEditor& e = Editor();
    key_edit_->setText(FromCp(e.Key));
    for (std::size_t i = 0; i < part_edits_.size(); ++i) part_edits_[i]->setText(FromCp(e.Parts[i]));
    // The record number is always shown as a decimal number.
    index_edit_->setText(QString::number(e.RecordIndex));
    listing_edited_ = e.ListingEdited;
    (En() ? context_.switches.EnRecordEditState : context_.switches.TrRecordEditState) = e.EditState;
}

std::string TRecordEditorForm::ListingCp() const { return ToCp(listing_->toPlainText()); }

void TRecordEditorForm::SetListingText(const QString& text) {
    setting_listing_ = true;
    QString shown = text;
    // The logic ends every line with LF; the text area shows no empty line after the last one.
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    listing_->setPlainText(shown);
    setting_listing_ = false;
    // A programmatic fill leaves the listing counted as unedited.
    listing_edited_ = false;
}

// Text longer than 50 characters is cut to 50; key_edit_'s own maximum length still applies on top
// of that.
void TRecordEditorForm::SetHeadWord(const QString& text) { key_edit_->setText(text.left(50)); }

void TRecordEditorForm::Activate() {
    Run([](mt::RecordEditor& e) { e.Activate(); });
}

void TRecordEditorForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows from the window system do not re-run the editor's Activate.
    if (!event->spontaneous()) Activate();
}

void TRecordEditorForm::Ok() {
    Run([](mt::RecordEditor& e) { e.Ok(); });
    // Focus returns to the key field after O.K.
    key_edit_->setFocus();
}

void TRecordEditorForm::Insert() {
    // The listing is taken as CP1254 text at the moment of the click and handed to the editor as a
    // string.
    const std::string listing = ListingCp();
    Run([&](mt::RecordEditor& e) { e.Insert(listing); });
}

void TRecordEditorForm::Correct() {
    const std::string listing = ListingCp();
    Run([&](mt::RecordEditor& e) { e.Correct(listing); });
}

void TRecordEditorForm::Delete() {
    const std::string listing = ListingCp();
    Run([&](mt::RecordEditor& e) { e.Delete(listing); });
}

void TRecordEditorForm::Next() {
    Run([](mt::RecordEditor& e) { e.Next(); });
}

void TRecordEditorForm::Previous() {
    Run([](mt::RecordEditor& e) { e.Previous(); });
}

void TRecordEditorForm::Rebuild() {
    const std::string listing = ListingCp();
    Run([&](mt::RecordEditor& e) { e.Rebuild(listing); });
}

void TRecordEditorForm::RefreshListing() {
    Run([](mt::RecordEditor& e) { e.RefreshListing(); });
}

bool TRecordEditorForm::Search(const QString& needle) {
    const std::string listing = ListingCp();
    const std::string what = ToCp(needle);
    QTextCursor cursor = listing_->textCursor();
    // The search starts at the end of the current selection, so repeating it finds the next
    // occurrence. Example: a selection covering positions 10 to 15 searches from 15.
    std::optional<mt::Selection> found =
        mt::FindInListing(listing, what, static_cast<std::size_t>(cursor.selectionEnd()));
    if (!found) {
        // When nothing is found, an error box appears and the cursor stays put.
        ui_.Error(mt::NotFoundMessage(what));
        return false;
    }
    cursor.setPosition(static_cast<int>(found->start));
    // Selecting the match lets Replace overwrite exactly that span through the cursor.
    cursor.setPosition(static_cast<int>(found->start + found->length), QTextCursor::KeepAnchor);
    listing_->setTextCursor(cursor);
    listing_->setFocus();
    return true;
}

bool TRecordEditorForm::FindHeadWord() {
    return Search(FromCp(mt::KeySearchText(ToCp(key_edit_->text()))));
}

bool TRecordEditorForm::FindField4() { return Search(part_edits_[3]->text()); }

bool TRecordEditorForm::FindTop() { return Search(top_search_->text()); }

void TRecordEditorForm::Replace() {
    if (!Search(part_edits_[3]->text())) return;
    // Pauses for ReplaceDelayMs while still processing events, so the found text is shown selected
    // before the confirmation box; a value of 0 or less skips the pause.
    if (ReplaceDelayMs > 0) {
        QEventLoop wait;
        QTimer::singleShot(ReplaceDelayMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (Prompts::Current().Ask(this, QMessageBox::Question, QStringLiteral("Confirm"),
                               QStringLiteral("Değişim yapılacak.  Evet?"),
                               QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // insertText replaces the selection Search made; part 3 holds the search text and part 4 the
    // replacement.
    listing_->textCursor().insertText(part_edits_[4]->text());
}

void TRecordEditorForm::ConvertCase(mt::CaseConversion conversion) {
    QTextCursor cursor = listing_->textCursor();
    // Without a selection there is nothing to convert.
    if (!cursor.hasSelection()) return;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    std::string listing = ListingCp();
    // The whole listing is converted in a copy, but only the selected span is put back. Example: a
    // selection from 5 to 12 reinserts substr(5, 7). A false return leaves the text area
    // untouched.
    if (!mt::ConvertSelectionCase(listing, {static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)},
                                  conversion))
        return;
    cursor.insertText(FromCp(std::string_view(listing).substr(static_cast<std::size_t>(start),
                                                              static_cast<std::size_t>(end - start))));
    // The span is reselected so that another conversion or copy can follow.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    listing_->setTextCursor(cursor);
}

void TRecordEditorForm::CopySelectionToSecondList() {
    second_list_->show();
    const QTextCursor cursor = listing_->textCursor();
    // A selection starting at position 0 is not copied.
    if (cursor.hasSelection() && cursor.selectionStart() > 0) second_list_->appendPlainText(SelectedLines(cursor));
}

// Flips a frame-wide switch, not a property of this window.
void TRecordEditorForm::ToggleEditMode() { context_.switches.EditMode = !context_.switches.EditMode; }

void TRecordEditorForm::FilterByCode() {
    second_list_->clear();
    // nullopt shows the no-record message; an empty vector just leaves the second list empty.
    std::optional<std::vector<std::string>> lines = mt::LinesWithCode(ListingCp(), ToCp(part_edits_[1]->text()));
    if (!lines) {
        ui_.Message(mt::NoRecordMessage());
        return;
    }
    for (const std::string& line : *lines) second_list_->appendPlainText(FromCp(line));
}

bool TRecordEditorForm::FindIngField() {
    QLineEdit* ing = part_edits_[2];
    // The ING field is uppercased in place before the search, so the field shows what was searched
    // for.
    ing->setText(FromCp(text::AsciiUpperCase(ToCp(ing->text()))));
    return Search(ing->text());
}

void TRecordEditorForm::ShowTopPanel() {
    bottom_panel_->hide();
    top_panel_->show();
}

void TRecordEditorForm::ShowBottomPanel() {
    top_panel_->hide();
    bottom_panel_->show();
    // Only the English editor hides its side list here; the Turkish one keeps it on the bottom
    // panel.
    if (En()) second_list_->hide();
}

void TRecordEditorForm::closeEvent(QCloseEvent* event) {
    const std::string listing = ListingCp();
    mt::CloseResult result;
    Run([&](mt::RecordEditor& e) { result = e.Close(listing); });
    // The engine mode is set before the close check, so it applies even when the editor keeps the
    // window open.
    if (result.engine_mode_m47) context_.switches.EngineMode = QStringLiteral("M47");
    if (!result.close_window) {
        // Ignoring the event keeps the window open when the editor vetoes the close.
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace zelmor::gui
