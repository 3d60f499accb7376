/*
 * Runs the program's main MDI window. The first Show or WindowActivate event schedules a one-time
 * activation: it resets the shared switches, opens the first editor, creates the English voice and
 * loads the dictionary store, asking questions through message boxes. Editors are TEditForm
 * widgets wrapped in QMdiSubWindows by AddEditor; New, Open, the Window menu and tiling all work
 * through the MDI area. Closing first asks about pending record edits, then lets every editor ask
 * about its own document, and publishes an empty store only once no sub-window is left. A
 * file-level pointer lets Instance() reach the frame from any code.
 */
#include "gui/app/frame_form.h"

#include <QApplication>

#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

#include "core/store/data_location.h"
#include "core/text/cp1254.h"
#include "gui/app/password_dlg.h"
#include "gui/app/prompts.h"
#include "gui/editor/edit_form.h"
#include "gui/editor/rich_text.h"
#include "gui/platform/keyboard.h"

#ifndef ZELMOR_VERSION
#define ZELMOR_VERSION "0"
#endif

namespace zelmor::gui {
namespace {

// Set by the constructor and cleared by the destructor only while it still points at that frame,
// so destroying an older frame cannot wipe a newer frame's registration.
TFrameForm* g_frame = nullptr;

// Text from the store layer is code page 1254; it is converted to UTF-8 and then to QString for
// display.
QString FromCp(std::string_view cp) { return QString::fromStdString(text::Cp1254ToUtf8(cp)); }

// The program folder: beside the executable, or the installed data folder.
QString ExecutableDir() {
    // The application folder passes through the local 8-bit file-name encoding (encodeName) on the
    // way into a std::filesystem path, and decodeName reverses it. ResolveDataDir picks the folder
    // that is actually used.
    const std::filesystem::path exe_dir(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    const std::filesystem::path data = store::ResolveDataDir(exe_dir);
    QString dir = QFile::decodeName(data.string().c_str());
    // The trailing slash is guaranteed, so callers build file paths by plain concatenation, e.g.
    // ProgramDir + "abc1.rtf" in the editor.
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

// The load's questions as message boxes and the open dialog.
class DialogLoadUi : public store::LoadUi {
public:
    // parent_ is the widget that every message box and open dialog of the load is modal over.
    explicit DialogLoadUi(QWidget* parent) : parent_(parent) {}
    void Warning(std::string_view text) override {
        Prompts::Current().Warn(parent_, QStringLiteral("ZELMOR"), FromCp(text));
    }
    std::optional<std::filesystem::path> ChooseFile(std::string_view filter) override {
        // A cancelled dialog returns an empty path, which becomes nullopt so the loader knows no
        // file was chosen. The filter text is converted from code page 1254 and then into Qt's
        // filter syntax.
        QString path = Prompts::Current().OpenFileName(parent_, QtFileFilter(FromCp(filter)));
        if (path.isEmpty()) return std::nullopt;
        return std::filesystem::path(path.toStdString());
    }
    void Refused(const store::FileProblem& problem) override {
        Prompts::Current().Ask(parent_, QMessageBox::Critical, QStringLiteral("ZELMOR"),
                               QString::fromStdString(problem.Message()), QMessageBox::Ok);
    }

private:
    QWidget* parent_;
};

}  // namespace

// keyboard_layout_ starts as the platform query. Tests swap it through SetKeyboardLayoutSource
// before activation runs.
TFrameForm::TFrameForm(QWidget* parent)
    : QMainWindow(parent),
      keyboard_layout_(&platform::FirstKeyboardLayoutId) {
    g_frame = this;
    // ProgramDir is filled here as well, so it is usable before Activate, which sets it again.
    ProgramDir = ExecutableDir();
    setWindowTitle(QString::fromUtf16(kDesignCaption));
    QFont f = font();
    f.setPixelSize(16);
    setFont(f);
    resize(1200, 780);

    mdi_ = new QMdiArea(this);
    mdi_->setBackground(QColor(0xFF, 0xF8, 0xDC));  // cream
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);

    statusBar()->setSizeGripEnabled(true);
    // Applies the red bold status style before any message appears.
    RestoreStatusColor();
    BuildMenus();
}

TFrameForm::~TFrameForm() {
    if (g_frame == this) g_frame = nullptr;
}

TFrameForm* TFrameForm::Instance() { return g_frame; }

void TFrameForm::BuildMenus() {
    file_menu_ = menuBar()->addMenu(QStringLiteral("File"));
    // The frame owns the Ctrl+N and Ctrl+O shortcuts. Editors only display them as caption text,
    // so each key reaches exactly one action.
    new_action_ = file_menu_->addAction(QStringLiteral("New"), this, [this] { NewEditor(); });
    new_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    open_action_ = file_menu_->addAction(QStringLiteral("Open"), this, [this] { OpenEditor(); });
    open_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    exit_action_ = file_menu_->addAction(QStringLiteral("Exit"), this, &QWidget::close);

    window_menu_ = menuBar()->addMenu(QStringLiteral("Window"));
    // The menu is rebuilt every time it is about to open, so its list and check mark match the
    // current sub-windows. The first fill keeps the menu from being empty before it is first
    // shown.
    connect(window_menu_, &QMenu::aboutToShow, this, [this] { FillWindowMenu(); });
    FillWindowMenu();

    // The hidden access-code command: not in any menu, its shortcut works
    // everywhere in the frame (editors included).
    auto* access = new QAction(QStringLiteral("---------"), this);
    access->setObjectName(QStringLiteral("FrameAccessCodeItem"));
    access->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));
    // With WindowShortcut the key works wherever the focus is inside the frame window, including
    // inside editors.
    access->setShortcutContext(Qt::WindowShortcut);
    connect(access, &QAction::triggered, this, [this] {
        // When the active sub-window holds an editor, the editor's command runs; it also drops the
        // top-most state if the code turned on EditMode. Otherwise only the dialog is shown.
        if (auto* sub = mdi_->activeSubWindow())
            if (auto* editor = qobject_cast<TEditForm*>(sub->widget())) {
                editor->AccessCodeCommand();
                return;
            }
        ShowAccessCodeDialog();
    });
    addAction(access);
}

void TFrameForm::FillWindowMenu() {
    // Starts from an empty menu each time so entries from earlier openings do not pile up.
    window_menu_->clear();
    window_menu_->addAction(QStringLiteral("&Cascade"), mdi_, &QMdiArea::cascadeSubWindows);
    window_menu_->addAction(QStringLiteral("Tile "), mdi_, &QMdiArea::tileSubWindows);
    const auto subs = mdi_->subWindowList();
    if (!subs.isEmpty()) window_menu_->addSeparator();
    int n = 1;
    for (QMdiSubWindow* sub : subs) {
        // Numbering starts at 1 and uses an & mnemonic, e.g. the third window becomes "&3
        // DIALOG3".
        QString text = QStringLiteral("&%1 %2").arg(n++).arg(sub->windowTitle());
        // Each entry activates its own sub-window. The check mark shows which sub-window was
        // active when the menu was built.
        QAction* a = window_menu_->addAction(text, this, [this, sub] { mdi_->setActiveSubWindow(sub); });
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
    }
}

bool TFrameForm::event(QEvent* event) {
    // Either event can come first depending on the platform; activated_ makes sure only the first
    // one schedules the activation.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !activated_) {
        activated_ = true;
        // Run after the activation event so the load's dialogs are ordinary
        // modal dialogs over a visible frame.
        QTimer::singleShot(0, this, [this] { Activate(); });
    }
    // Every event still goes to QMainWindow, including the one that scheduled activation.
    return QMainWindow::event(event);
}

// activated_ is set here too because tests call Activate directly without the event.
// activation_done_ makes every later call return at once.
void TFrameForm::Activate() {
    activated_ = true;
    if (activation_done_) return;
    activation_done_ = true;
    // The switches are reset before anything reads them. The first editor below therefore sees
    // EditMode false and hides its Registration menu.
    EditMode = false;
    TraceRequest = false;
    TurkishKeyboard = false;
    EngineMode = QStringLiteral("M47");
    QuickWindowOpen = false;
    EnRecordEditState = 0;
    TrRecordEditState = 0;
    ProgramDir = ExecutableDir();

    // The first editor is created before the store loads, so it is already visible behind the
    // load's dialogs.
    TEditForm* first = new TEditForm(*this);
    AddEditor(first);

    // The voice starts at rate 0; its unavailability message goes to the status bar.
    EnglishVoice = CreateEnglishVoice();
    EnglishVoice->SetRate(0);
    connect(EnglishVoice.get(), &SpeechVoice::Unavailable, this,
            [this](const QString& reason) { SetStatusText(reason); });

    // May show warnings, open dialogs or refusals through DialogLoadUi before it returns.
    LoadStore();

    // An empty layout source yields an empty string, which never matches the Turkish layout id.
    // Like the load outcome, this check can only turn TurkishKeyboard on.
    QString layout = keyboard_layout_ ? keyboard_layout_() : QString();
    if (layout == QString::fromUtf16(platform::kTurkishLayoutId)) TurkishKeyboard = true;
}

void TFrameForm::LoadStore() {
    DialogLoadUi ui(this);
    // The files are loaded into a store that no reader can see yet. Publish then replaces the
    // shared one in a single step.
    auto fresh = std::make_shared<store::DictionaryStore>();
    store::LoadOutcome outcome = store::LoadDictionaryStore(
        *fresh, std::filesystem::path(ProgramDir.toStdString()), ui);
    // Swap in the complete store; readers holding the old one keep it.
    store_.Publish(std::move(fresh));
    // The load outcome can only set TurkishKeyboard; it never clears it.
    if (outcome.TurkishKeyboard) TurkishKeyboard = true;
}

// Sub-windows that hold something other than a TEditForm are skipped; the order follows
// subWindowList.
QList<TEditForm*> TFrameForm::Editors() const {
    QList<TEditForm*> out;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* e = qobject_cast<TEditForm*>(sub->widget())) out << e;
    return out;
}

QMdiSubWindow* TFrameForm::AddEditor(TEditForm* editor) {
    QMdiSubWindow* sub = mdi_->addSubWindow(editor);
    // Closing the sub-window deletes it together with the editor inside it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Wide enough for the editor's menu bar when the frame allows it.
    const QSize room = mdi_->viewport()->size();
    // The new sub-window already counts in subWindowList. Example: a 1180x700 viewport with two
    // windows gives width max(760, 1180-60)=1120 and height max(480, 660)=660. Each further window
    // narrows the next by 30 px, down to 760.
    sub->resize(std::max(760, room.width() - 30 * static_cast<int>(mdi_->subWindowList().size())),
                std::max(480, room.height() - 40));
    editor->show();
    mdi_->setActiveSubWindow(sub);
    // The document gets keyboard focus once the sub-window is active.
    editor->FocusDocument();
    return sub;
}

TEditForm* TFrameForm::NewEditor() {
    // The caption comes from the number of open editors, e.g. two open editors give "DIALOG3".
    const QString name = QStringLiteral("DIALOG") + QString::number(Editors().size() + 1);
    TEditForm* editor = new TEditForm(*this);
    editor->setWindowTitle(name);
    // The file is looked up in the process's current folder, not in ProgramDir. If the load fails,
    // the user is warned and the editor still opens. Clearing the modified flag keeps a freshly
    // loaded file from counting as unsaved.
    if (QFileInfo(QDir::current(), name).isFile()) {
        QString error;
        if (!LoadRichTextFile(QDir::current().filePath(name), *editor->Document(), &error))
            Prompts::Current().Warn(this, QStringLiteral("ZELMOR"), error);
        editor->Document()->setModified(false);
    }
    AddEditor(editor);
    return editor;
}

TEditForm* TFrameForm::OpenEditor() {
    // An empty path means the dialog was cancelled; no editor is created.
    QString path = Prompts::Current().OpenFileName(this, QtFileFilter(QString::fromUtf16(kOpenFilter)));
    if (path.isEmpty()) return nullptr;
    return OpenEditorFile(path);
}

TEditForm* TFrameForm::OpenEditorFile(const QString& path) {
    TEditForm* editor = new TEditForm(*this);
    // The editor was never added to the MDI area, so it is deleted directly and no closeEvent is
    // involved.
    if (!editor->LoadDocument(path)) {
        // The load has told the user why; no empty window is left behind.
        editor->Document()->setModified(false);
        delete editor;
        return nullptr;
    }
    AddEditor(editor);
    return editor;
}

void TFrameForm::ShowAccessCodeDialog() {
    // The frame stops being top-most before the modal dialog opens; this method does not restore
    // it afterwards.
    SetTopMost(false);
    TPasswordDlg dialog(*this, this);
    dialog.exec();
}

bool TFrameForm::CloseQuery() {
    // Each question is asked only while its state holds the marker (22 English, 33 Turkish), so
    // both can be asked in turn. Answering Yes to either keeps the frame open, e.g. En=22 and Tr=0
    // asks once and No lets closing go on.
    const QString text = QStringLiteral("Kayıtı tamamlamak OK Dügmesine basin ve geri dönün");
    bool keep_open = false;
    if (EnRecordEditState == 22 &&
        Prompts::Current().Ask(this, QMessageBox::Question, QStringLiteral("PavOlkX.txt kayıtı tamamlanmadı"),
                               text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        keep_open = true;
    if (TrRecordEditState == 33 &&
        Prompts::Current().Ask(this, QMessageBox::Question, QStringLiteral("ZelMorX.txt kayıtı tamamlanmadı"),
                               text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        keep_open = true;
    return !keep_open;
}

void TFrameForm::closeEvent(QCloseEvent* event) {
    // A refused close leaves every editor and the store untouched.
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    // Each editor asks about its own document; one that stays open stops
    // the closing.
    for (TEditForm* editor : Editors()) editor->StopReading(false, false);
    // Each sub-window gets a close event. An editor that answers Cancel, or whose save fails,
    // ignores it and stays in the list, which is checked next.
    mdi_->closeAllSubWindows();
    if (!mdi_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // Example: En=22 left unsaved after answering No gives "2200", which is shown as the title of
    // the warning.
    const QString code = CloseCode(*this);
    if (code != QStringLiteral("000"))
        Prompts::Current().Warn(this, code, QStringLiteral("Dosya Yükleme Hatasi: "));
    if (EnglishVoice) EnglishVoice->Stop();
    // The frame's store becomes an empty one; readers that still hold a StoreHandle keep the old
    // store until they release it.
    store_.Publish(std::make_shared<const store::DictionaryStore>());
    event->accept();
}

void TFrameForm::SetStatusText(const QString& text) { statusBar()->showMessage(text); }

void TFrameForm::SetStatusColor(const QColor& color) {
    // Only the background follows the colour; the text stays red and bold. RestoreStatusColor
    // drops the background again.
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar { color: red; font-weight: bold; background: %1; }")
                                   .arg(color.name()));
}

void TFrameForm::RestoreStatusColor() {
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar { color: red; font-weight: bold; }"));
}

// Only the File menu is translated; the Window menu keeps its English captions.
void TFrameForm::ApplyLanguage(bool english) {
    file_menu_->setTitle(english ? QStringLiteral("File") : QStringLiteral("Dosya"));
    new_action_->setText(english ? QStringLiteral("New") : QStringLiteral("Yeni"));
    open_action_->setText(english ? QStringLiteral("Open") : QStringLiteral("Aç"));
    exit_action_->setText(english ? QStringLiteral("Exit") : QStringLiteral("Çikis"));
}

void TFrameForm::ApplyFrameCaption(bool english) {
    setWindowTitle(english ? QStringLiteral("ZELMOR Translation Program (FOR BEGINNERS)")
                           : QStringLiteral("ZELMOR Çeviri Programi (FOR BEGINNERS)"));
}

// Any value other than 0, 1 or 2, negatives included, returns the Exit caption.
QString TFrameForm::FileMenuCaption(int which) const {
    switch (which) {
        case 0: return file_menu_->title();
        case 1: return new_action_->text();
        case 2: return open_action_->text();
        default: return exit_action_->text();
    }
}

// Holding the shared pointer keeps this store alive for all the reads below, even if a load
// publishes another store meanwhile.
QString TFrameForm::DataStatistics() const {
    const auto held = store_.Get();
    const store::DictionaryStore& s = *held;
    auto entries = [](const store::StringList& keys) {
        // Line 0 of every dictionary is a header.
        return keys.size() > 0 ? static_cast<long long>(keys.size()) - 1 : 0LL;
    };
    return QStringLiteral(
               "İngilizce-Türkçe sözlük (pavolkx.txt): %1 kayıt\n"
               "Türkçe-İngilizce sözlük (zelmorx.txt): %2 kayıt\n"
               "İngilizce kullanıcı sözlüğü (usering.txt): %3 kayıt\n"
               "Türkçe kullanıcı sözlüğü (usertur.txt): %4 kayıt\n"
               "Kısaltmalar (abbreviate.txt): %5")
        .arg(entries(s.EnTrKeys))
        .arg(entries(s.TrEnKeys))
        .arg(entries(s.EnUserKeys))
        .arg(entries(s.TrUserKeys))
        .arg(s.AbbreviationList.size());
}

// The version comes from ZELMOR_VERSION at build time, "0" when it is not defined.
void TFrameForm::ShowAbout() {
    QMessageBox::about(this, QStringLiteral("About.."),
                       QStringLiteral("ZELMOR\nİngilizce-Türkçe / Türkçe-İngilizce çeviri programı\n"
                                      "Sürüm (version) %1\n\n%2")
                           .arg(QString::fromLatin1(ZELMOR_VERSION), DataStatistics()));
}

void TFrameForm::ShowInformationPage() {
    SetTopMost(false);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Zelmor Translation Program"),
                    QStringLiteral("ZELMOR Translation Program (FOR BEGINNERS)\nVersion %1\n\n%2\n\n%3")
                        .arg(QString::fromLatin1(ZELMOR_VERSION), DataStatistics(),
                             QString::fromUtf16(u"Program klasörü: ") + ProgramDir),
                    QMessageBox::Ok, this);
    box.exec();
    // The frame is top-most after the page closes, whatever its state was before.
    SetTopMost(true);
}

void TFrameForm::SetTopMost(bool on) {
    // Nothing happens once the window exists and the flag already matches the request. Turning the
    // flag off when it is not set is also skipped before the window exists. setWindowFlag hides a
    // visible widget, so the window is shown again.
    if (testAttribute(Qt::WA_WState_Created) && bool(windowFlags() & Qt::WindowStaysOnTopHint) == on) return;
    if (!on && !(windowFlags() & Qt::WindowStaysOnTopHint)) return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) show();
}

void TFrameForm::TileHorizontal() {
    const auto subs = mdi_->subWindowList();
    if (subs.isEmpty()) return;
    const QRect area = mdi_->viewport()->rect();
    // Integer division leaves the remainder unused, e.g. 700 px over 3 windows gives 233 px each
    // and 1 px at the bottom. showNormal lets maximized windows take the new geometry.
    const int h = area.height() / static_cast<int>(subs.size());
    int y = 0;
    for (QMdiSubWindow* sub : subs) {
        sub->showNormal();
        sub->setGeometry(0, y, area.width(), h);
        y += h;
    }
}

void TFrameForm::TileVertical() {
    const auto subs = mdi_->subWindowList();
    if (subs.isEmpty()) return;
    const QRect area = mdi_->viewport()->rect();
    // Same split for width, e.g. 1000 px over 3 windows gives 333 px each and 1 px at the right.
    const int w = area.width() / static_cast<int>(subs.size());
    int x = 0;
    for (QMdiSubWindow* sub : subs) {
        sub->showNormal();
        sub->setGeometry(x, 0, w, area.height());
        x += w;
    }
}

}  // namespace zelmor::gui
