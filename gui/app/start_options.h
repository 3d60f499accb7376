// The desktop program's command line: files to open and a translation of
// the clipboard text (the launcher's "Translate English→Turkish" and
// "Translate Turkish→English" actions).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zelmor::gui {

class TFrameForm;

struct StartOptions {
    /// Documents to open in editors, in order.
    QStringList files;
    /// Set when the clipboard text is to be translated: true for
    /// English→Turkish, false for Turkish→English.
    std::optional<bool> clipboard_en_tr;
    /// A usage error to report instead of starting (empty when none).
    QString error;
    /// --help or --version was given; `text` holds what to print.
    bool exit_now = false;
    QString text;
};

/// Reads the program's arguments (argv[0] first).
StartOptions ParseStartOptions(const QStringList& arguments);

/// Opens the files and runs the clipboard translation over the activated
/// frame. A file that cannot be opened is reported in the status bar.
void ApplyStartOptions(TFrameForm& frame, const StartOptions& options);

}  // namespace zelmor::gui
