// The desktop program's command line: files, the clipboard translation of
// the launcher's actions, and usage errors.
#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include "gui/app/frame_form.h"
#include "gui/app/start_options.h"
#include "gui/editor/edit_form.h"
#include "gui_test_support.h"

namespace zelmor::gui {
namespace {

// The first entry is the program name "zelmor", so ParseStartOptions sees only the given words as
// arguments. Each word is decoded as UTF-8, which keeps names such as "b ç.txt" intact.
QStringList Args(std::initializer_list<const char*> rest) {
    QStringList out{QStringLiteral("zelmor")};
    for (const char* a : rest) out << QString::fromUtf8(a);
    return out;
}

TEST(StartOptions, ParsesFilesDirectionsAndErrors) {
    StartOptions plain = ParseStartOptions(Args({}));
    EXPECT_TRUE(plain.error.isEmpty());
    EXPECT_FALSE(plain.clipboard_en_tr.has_value());
    EXPECT_TRUE(plain.files.isEmpty());

    StartOptions files = ParseStartOptions(Args({"a.rtf", "b ç.txt"}));
    EXPECT_EQ(files.files, (QStringList{QStringLiteral("a.rtf"), QStringLiteral("b ç.txt")}));

    StartOptions en_tr = ParseStartOptions(Args({"--translate-clipboard", "en-tr"}));
    ASSERT_TRUE(en_tr.clipboard_en_tr.has_value());
    EXPECT_TRUE(*en_tr.clipboard_en_tr);
    // The "=" form of the option must parse the same way as the separate-word form.
    StartOptions tr_en = ParseStartOptions(Args({"--translate-clipboard=tr-en"}));
    ASSERT_TRUE(tr_en.clipboard_en_tr.has_value());
    EXPECT_FALSE(*tr_en.clipboard_en_tr);

    // An unknown direction, an unknown option and the option without its value each produce an
    // error text.
    EXPECT_FALSE(ParseStartOptions(Args({"--translate-clipboard", "de-tr"})).error.isEmpty());
    EXPECT_FALSE(ParseStartOptions(Args({"--bogus"})).error.isEmpty());
    EXPECT_FALSE(ParseStartOptions(Args({"--translate-clipboard"})).error.isEmpty());

    // --help asks the program to exit at once, and its text must name the clipboard option.
    StartOptions help = ParseStartOptions(Args({"--help"}));
    EXPECT_TRUE(help.exit_now);
    EXPECT_TRUE(help.text.contains(QStringLiteral("--translate-clipboard")));
}

TEST(StartOptions, ClipboardTextGoesWhereTheEditorWouldSendIt) {
    testing::ScriptedPrompts prompts;
    testing::FakeVoices voices;
    // The handlers installed below capture local lists by reference, so the saved copy is put back
    // at the end, before those lists are destroyed.
    TranslationWindows saved = TranslationWindows::Registered();
    QStringList dialog_en_tr, result_tr_en;
    TranslationWindows::Registered().show_en_tr_dialog = [&](const QString& t) { dialog_en_tr << t; };
    TranslationWindows::Registered().show_tr_en_result = [&](const QString& t) { result_tr_en << t; };

    TFrameForm frame;
    frame.SetKeyboardLayoutSource([] { return QString(); });
    frame.Activate();
    StartOptions options;
    options.clipboard_en_tr = true;
    // Leading blanks and the trailing newline must be trimmed before the en-tr dialog receives the
    // text.
    QGuiApplication::clipboard()->setText(QStringLiteral("  I read a book.\n"));
    ApplyStartOptions(frame, options);
    EXPECT_EQ(dialog_en_tr, QStringList{QStringLiteral("I read a book.")});

    // A long text goes to the result window, as from the editor.
    options.clipboard_en_tr = false;
    // A 100-character text in the tr-en direction must arrive unchanged.
    const QString long_text = QString(100, QLatin1Char('a'));
    QGuiApplication::clipboard()->setText(long_text);
    ApplyStartOptions(frame, options);
    EXPECT_EQ(result_tr_en, QStringList{long_text});

    TranslationWindows::Registered() = saved;
}

}  // namespace
}  // namespace zelmor::gui
