#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "gui/app/frame_form.h"
#include "gui/app/splash_form.h"
#include "gui/app/start_options.h"
#include "core/text/cp1254.h"
#include "gui/windows/learning/learning_windows.h"
#include "gui/windows/maintenance/maintenance_windows.h"
#include "gui/windows/translation/translation_common.h"
#include "gui/windows/translation/translation_windows.h"

int main(int argc, char** argv) {
    // --help, --version and usage errors are answered before any window
    // system is needed, so they work in a terminal without a display.
    QCoreApplication::setApplicationName(QStringLiteral("ZELMOR"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMOR_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const zelmor::gui::StartOptions options = zelmor::gui::ParseStartOptions(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "zelmor: %s\nTry 'zelmor --help'.\n", qPrintable(options.error));
        return 2;
    }
    if (options.exit_now) {
        std::fputs(qPrintable(options.text), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("ZELMOR"));
    // The desktop file's name lets the desktop match windows to the launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmor.Zelmor"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zelmor.Zelmor"),
                                                 QIcon(QStringLiteral(":/icons/zelmor.png"))));

    // Commands of the windows built outside the editor, before any editor exists.
    zelmor::gui::RegisterMaintenanceCommands();
    zelmor::gui::RegisterTranslationWindows();
    zelmor::gui::RegisterLearningCommands();
    // The demos read Turkish through the program's Turkish speaker.
    zelmor::gui::LearningTurkishReader() = [](const std::string& cp1254) {
        if (zelmor::gui::TFrameForm* frame = zelmor::gui::TFrameForm::Instance()) {
            auto speaker = zelmor::gui::MakeTurkishSpeaker(*frame);
            // Full volume until a speech window's slider has set one.
            const int volume = zelmor::gui::SpeechHandOver::Program().SpeechVolume;
            speaker->Speak(QString::fromStdString(zelmor::text::Cp1254ToUtf8(cp1254)),
                           volume > 0 ? volume : 100);
        }
    };

    auto* splash = new zelmor::gui::TForm20;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        splash->move(screen->geometry().center() - splash->rect().center());
    splash->show();
    app.processEvents();

    zelmor::gui::TFrameForm frame;
    // The splash stays for three seconds; then the frame is shown, and its
    // first activation opens the first editor and loads the dictionaries.
    QTimer::singleShot(3000, &frame, [&frame, splash, &options] {
        splash->close();
        splash->deleteLater();
        frame.show();
        frame.activateWindow();
        // Activation normally follows the window manager's focus; make sure
        // the store is loaded before files open or the clipboard translates.
        frame.Activate();
        zelmor::gui::ApplyStartOptions(frame, options);
    });
    return app.exec();
}
