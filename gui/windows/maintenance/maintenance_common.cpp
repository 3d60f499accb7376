/*
 * Implements the helpers the maintenance windows share. Text crosses between Qt and the engines as
 * code page 1254, converted through UTF-8 in both directions. Paths are built from Qt strings with
 * the platform's file-name encoding. Each translator captures the shared store by reference and,
 * on every call, takes a snapshot, builds an engine over it and translates, so the store must
 * outlive the translator. PromptsUi routes every maintenance prompt through Prompts::Current()
 * with parent_ as the owner window.
 */
#include "gui/windows/maintenance/maintenance_common.h"

#include <QEvent>
#include <QFile>
#include <QFontDialog>
#include <QWidget>

#include "core/engine_en_tr/analysis/en_tr_engine.h"
#include "core/engine_en_tr/analysis/pipeline/pipeline_stages.h"
#include "core/engine_tr_en/tr_en_engine.h"
#include "core/text/cp1254.h"
#include "gui/app/frame_form.h"
#include "gui/app/prompts.h"

namespace zelmor::gui {

MaintenanceContext MaintenanceContext::Of(TFrameForm& frame) {
    // Both fields are references, so the context is valid only while the frame's store and
    // switches live.
    return MaintenanceContext{frame.PublishedStore(), frame};
}

QString FromCp(std::string_view cp1254) { return QString::fromStdString(text::Cp1254ToUtf8(cp1254)); }

std::string ToCp(const QString& text) { return text::Utf8ToCp1254Lossy(text.toStdString()); }

std::filesystem::path ProgramPath(const FrameSwitches& switches) {
    // encodeName applies the local file-name encoding, so a folder with non-ASCII characters
    // survives the trip into std::string.
    return std::filesystem::path(QFile::encodeName(switches.ProgramDir).toStdString());
}

maintenance::Translator EnTrTranslator(store::SharedStore& store) {
    return [&store](std::string_view text) {
        // The engine reads the store it was made over: hold it meanwhile.
        const auto held = store.Get();
        // Engine() borrows from full, so full must stay alive until the translation returns.
        auto full = en_tr::MakeFullEnTrEngine(*held);
        en_tr::EnTrEngine& engine = full->Engine();
        return engine.TranslateEnToTr(text);
    };
}

maintenance::Translator TrEnTranslator(store::SharedStore& store) {
    return [&store](std::string_view text) {
        // Same pattern as EnTrTranslator: the snapshot outlives the engine built over it.
        const auto held = store.Get();
        tr_en::TrEnEngine engine(*held);
        return engine.TranslateTrToEn(text);
    };
}

void PromptsUi::Message(std::string_view text) {
    Prompts::Current().Inform(parent_, MessageCaption(), FromCp(text));
}

void PromptsUi::Warning(std::string_view text, std::string_view caption) {
    Prompts::Current().Warn(parent_, FromCp(caption), FromCp(text));
}

void PromptsUi::Error(std::string_view text) {
    Prompts::Current().Ask(parent_, QMessageBox::Critical, QStringLiteral("Error"), FromCp(text), QMessageBox::Ok);
}

bool PromptsUi::Confirm(std::string_view text, std::string_view caption) {
    return Prompts::Current().Ask(parent_, QMessageBox::Question, FromCp(caption), FromCp(text),
                                  QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

maintenance::Answer PromptsUi::AskYesNoCancel(std::string_view text) {
    switch (Prompts::Current().Ask(parent_, QMessageBox::Question, QStringLiteral("Confirm"), FromCp(text),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return maintenance::Answer::Yes;
        case QMessageBox::No: return maintenance::Answer::No;
        // Any other result, including closing the box without choosing, counts as Cancel.
        default: return maintenance::Answer::Cancel;
    }
}

std::optional<std::filesystem::path> PromptsUi::ChooseSaveFile(std::string_view filter) {
    // With no save_dir_ callback, an empty directory string is passed to the save dialog.
    const QString name = Prompts::Current().SaveFileName(parent_, save_dir_ ? save_dir_() : QString(),
                                                         QtFileFilter(FromCp(filter)), QStringLiteral("txt"));
    // An empty name means the dialog was cancelled.
    if (name.isEmpty()) return std::nullopt;
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

void PromptsUi::SetListing(std::string_view text) {
    // A PromptsUi built without a listing hook, like the throw-away one in the record editor,
    // drops listings silently.
    if (set_listing_) set_listing_(FromCp(text));
}

namespace {

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            fn_();
            // Returning true consumes the double-click, so the watched widget itself never
            // receives it; every other event passes through.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fn_;
};

}  // namespace

void OnDoubleClick(QWidget* widget, std::function<void()> fn) {
    // The filter is parented to widget, so Qt deletes it together with the widget.
    widget->installEventFilter(new DoubleClickFilter(widget, std::move(fn)));
}

void ChooseFont(QWidget* parent, QWidget* target) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, target->font(), parent);
    // On cancel the target keeps its current font.
    if (ok) target->setFont(font);
}

}  // namespace zelmor::gui
