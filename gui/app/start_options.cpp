/*
 * Turns the argument list into a StartOptions value with QCommandLineParser, then opens each named
 * file and sends the clipboard text to a registered translation window once the frame is up.
 * Parsing stops at the first of a parse error, --help or --version. A bad translation direction
 * only records an error, and the files are still collected.
 */
#include "gui/app/start_options.h"

#include <QClipboard>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>

#include "gui/app/frame_form.h"
#include "gui/editor/edit_form.h"

namespace zelmor::gui {

StartOptions ParseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("English-Turkish translation and language-learning program."));
    const QCommandLineOption help_option = parser.addHelpOption();
    const QCommandLineOption version_option = parser.addVersionOption();
    const QCommandLineOption clipboard_option(
        QStringLiteral("translate-clipboard"),
        QStringLiteral("Translate the clipboard text on start; DIRECTION is en-tr or tr-en."),
        QStringLiteral("DIRECTION"));
    parser.addOption(clipboard_option);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Rich-text or plain-text documents to open."),
                                 QStringLiteral("[FILE...]"));

    StartOptions options;
    // parse(), unlike process(), returns errors instead of printing them and exiting, so the
    // caller decides how to report them.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(help_option)) {
        options.exit_now = true;
        // Without an application object Qt cannot name the program itself.
        options.text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QStringLiteral("zelmor"));
        return options;
    }
    if (parser.isSet(version_option)) {
        options.exit_now = true;
        // The text is only as good as the application name and version set on QCoreApplication
        // before this call.
        options.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                       QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return options;
    }
    // Example: "--translate-clipboard de" sets error, leaves clipboard_en_tr empty and still fills
    // files.
    if (parser.isSet(clipboard_option)) {
        const QString direction = parser.value(clipboard_option);
        if (direction == QStringLiteral("en-tr"))
            options.clipboard_en_tr = true;
        else if (direction == QStringLiteral("tr-en"))
            options.clipboard_en_tr = false;
        else
            options.error = QStringLiteral("--translate-clipboard takes en-tr or tr-en, not '%1'")
                                .arg(direction);
    }
    options.files = parser.positionalArguments();
    return options;
}

void ApplyStartOptions(TFrameForm& frame, const StartOptions& options) {
    for (const QString& file : options.files) {
        // Relative paths are resolved against the current folder. A failure does not stop the
        // loop, and each status message replaces the previous one.
        if (!frame.OpenEditorFile(QFileInfo(file).absoluteFilePath()))
            frame.SetStatusText(QStringLiteral("Dosya açılamadı: ") + file);
    }
    // When no direction was given, only the files are opened.
    if (!options.clipboard_en_tr) return;
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (text.isEmpty()) {
        frame.SetStatusText(QStringLiteral("Panoda çevrilecek metin yok"));
        return;
    }
    // The same road as the editor's translate commands: short texts go to
    // the dialog, long ones to the result window.
    const TranslationWindows& windows = TranslationWindows::Registered();
    const bool en_tr = *options.clipboard_en_tr;
    // Uses the same length rule as the editor's translate commands, so a text goes to the same
    // window from either route.
    const bool long_text = RouteSelection(text.size()) == TranslateTarget::ResultWindow;
    const auto& show = long_text ? (en_tr ? windows.show_en_tr_result : windows.show_tr_en_result)
                                 : (en_tr ? windows.show_en_tr_dialog : windows.show_tr_en_dialog);
    // An unregistered window leaves an empty callback, and then nothing happens.
    if (show) show(text);
}

}  // namespace zelmor::gui
