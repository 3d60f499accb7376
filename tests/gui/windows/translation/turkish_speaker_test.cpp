// The program's Turkish speaker over a temporary program folder: the
// syllable index taken from (and kept in) the frame's store, the index
// update against a web site served by the test on 127.0.0.1, recordings
// fetched when listed but missing, and the answer without an audio device.
// The network and device checks are the test's, so nothing here depends on
// the machine's network or sound hardware.
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "adapters/wav_file.h"
#include "core/store/file_io.h"
#include "gui/app/frame_form.h"
#include "gui/app/prompts.h"
#include "gui/windows/translation/turkish_speaker.h"
#include "tests/gui/windows/net/local_site.h"
#include "tests/support/fixtures.h"

namespace zelmor::gui {
namespace {

namespace fs = std::filesystem;
using local_site::LocalSite;
using zelmor::testing::TempDir;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class RecordingPrompts : public Prompts {
public:
    RecordingPrompts() { Install(this); }
    ~RecordingPrompts() override { Install(nullptr); }
    QStringList texts;
    QMessageBox::StandardButton Ask(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                    QMessageBox::StandardButtons) override {
        texts << text;
        return QMessageBox::Ok;
    }
};

std::string ReadBytes(const fs::path& p) {
    std::string bytes;
    store::ReadWholeFile(p, bytes, nullptr);
    return bytes;
}

QString DirOf(const TempDir& dir) { return QFile::decodeName(dir.path().c_str()) + QLatin1Char('/'); }

QByteArray SmallWav() {
    TempDir tmp;
    speech::PcmBuffer sound;
    sound.samples.assign(1600, 9000);
    EXPECT_TRUE(adapters::WriteWavFile(tmp.path() / "s.wav", sound));
    return QByteArray::fromStdString(ReadBytes(tmp.path() / "s.wav"));
}

// Every test talks only to its own server: never through a proxy the
// environment might name.
class SpeakerTest : public ::testing::Test {
protected:
    void SetUp() override { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    TurkishSpeakerSetup Setup(bool online, bool device, TFrameForm* frame = nullptr) {
        TurkishSpeakerSetup s;
        s.frame = frame;
        s.site = site.url();
        s.online = [online] { return online; };
        s.has_output_device = [device] { return device; };
        return s;
    }

    LocalSite site;
    TempDir dir;
    RecordingPrompts prompts;
};

TEST_F(SpeakerTest, FrameIndexIsCheckedOncePerRunAndANewerOneIsSaved) {
    // Nothing of "merhaba" is listed, so only the index is ever asked for.
    const std::string local = "*1.0 _ZELMOR\r\n*XQ_.WAV\r\n";
    const std::string newer = "*2.0_ZELMOR\r\n*XQ_.WAV\r\n*XW_.WAV\r\n";
    dir.Write("trwav/abcdhece.txt", local);
    dir.Write("zelmor.conf", "sound-site=" + site.url().toString().toStdString() + "\n");
    site.Set("/trwav/abcdhece.txt", {200, QByteArray::fromStdString(newer)});

    TFrameForm frame;
    frame.ProgramDir = DirOf(dir);
    frame.PublishedStore().Edit([](store::DictionaryStore& s) { s.SyllableList = store::StringList{"*1.0 _ZELMOR", "*XQ_.WAV"}; });

    auto first = CreateTurkishSpeaker(frame, Setup(true, false, &frame));
    first->Speak(U("merhaba"), 70);
    EXPECT_EQ(site.requests(), QStringList{QStringLiteral("/trwav/abcdhece.txt")});
    EXPECT_EQ(ReadBytes(dir.path() / "trwav/abcdhece.txt"), newer);
    // The running index is marked as checked but not reloaded.
    EXPECT_EQ(frame.Store().SyllableList.ToVector(),
              (std::vector<std::string>{"?1.0 _ZELMOR", "*XQ_.WAV"}));

    // Windows make speakers of their own; one made for the frame's switches
    // shares the frame's index, so the check does not run again.
    auto second = CreateTurkishSpeaker(frame);
    second->Speak(U("merhaba"), 70);
    first->Speak(U("merhaba"), 70);
    EXPECT_EQ(site.requests().size(), 1);
    EXPECT_FALSE(prompts.texts.contains(U("internet bağlantısı yok")));
    EXPECT_EQ(frame.Store().SyllableList[0], "?1.0 _ZELMOR");
}

TEST_F(SpeakerTest, SameVersionOnTheSiteLeavesTheLocalIndexAlone) {
    const std::string local = "*1.0_ZELMOR\r\n*HA_.WAV\r\n";
    dir.Write("trwav/abcdhece.txt", local);
    site.Set("/trwav/abcdhece.txt", {200, QByteArray("*1.0_OTHER\r\n*MER_.WAV\r\n")});
    FrameSwitches switches;
    switches.ProgramDir = DirOf(dir);

    auto speaker = CreateTurkishSpeaker(switches, Setup(true, false));
    speaker->Speak(U("ev"), 70);
    speaker->Speak(U("ev"), 70);
    EXPECT_EQ(site.requests().size(), 1);
    EXPECT_EQ(ReadBytes(dir.path() / "trwav/abcdhece.txt"), local);
}

TEST_F(SpeakerTest, OfflineIndexCheckSaysSoAndRepeatsAtTheNextText) {
    dir.Write("trwav/abcdhece.txt", "*1.0_ZELMOR\r\n*HA_.WAV\r\n");
    FrameSwitches switches;
    switches.ProgramDir = DirOf(dir);

    auto speaker = CreateTurkishSpeaker(switches, Setup(false, false));
    speaker->Speak(U("ev"), 70);
    speaker->Speak(U("ev"), 70);
    const QString offline = U("internet bağlantısı yok");
    const QString no_device = QStringLiteral("Sound Device not Found! ");
    EXPECT_EQ(prompts.texts, (QStringList{offline, no_device, offline, no_device}));
    EXPECT_TRUE(site.requests().isEmpty());
}

TEST_F(SpeakerTest, MissingIndexIsFetchedBeforeSpeaking) {
    const std::string index = "*1.0_ZELMOR\r\n*EV.WAV\r\n";
    site.Set("/trwav/abcdhece.txt", {200, QByteArray::fromStdString(index)});
    site.Set("/trwav/trwa-z/EV.WAV", {200, SmallWav()});
    FrameSwitches switches;
    switches.ProgramDir = DirOf(dir);

    auto speaker = CreateTurkishSpeaker(switches, Setup(true, true));
    speaker->Speak(U("ev"), 70);
    EXPECT_EQ(ReadBytes(dir.path() / "trwav/abcdhece.txt"), index);
    // The index arrived first, so its word recording was fetched too.
    EXPECT_EQ(site.requests(), (QStringList{QStringLiteral("/trwav/abcdhece.txt"),
                                            QStringLiteral("/trwav/trwa-z/EV.WAV")}));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "trwav/trwa-z/EV.WAV"));
}

// A listed recording that is not in its folder: fetched while online (once;
// from then on it is used from the folder), the word stopped with the
// offline message while offline. Unlisted words ask for nothing.
TEST_F(SpeakerTest, ListedButMissingRecordingsAreFetchedOnlyWhileOnline) {
    struct Case {
        bool online;
        QStringList requests;
        QStringList messages;
        bool file_arrives;
    };
    const Case cases[] = {
        {true, {QStringLiteral("/trwav/EV_.WAV")}, {}, true},
        {false, {}, {U("internet bağlantısı yok...")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.online ? "online" : "offline");
        LocalSite own_site;
        own_site.Set("/trwav/EV_.WAV", {200, SmallWav()});
        TempDir program;
        program.Write("trwav/abcdhece.txt", "?1.0_ZELMOR\r\n*EV_.WAV\r\n");
        RecordingPrompts own_prompts;
        FrameSwitches switches;
        switches.ProgramDir = DirOf(program);
        TurkishSpeakerSetup setup = Setup(c.online, true);
        setup.site = own_site.url();

        auto speaker = CreateTurkishSpeaker(switches, setup);
        speaker->Speak(U("ev kedi"), 70);
        speaker->Speak(U("ev"), 70);
        EXPECT_EQ(own_site.requests(), c.requests);
        QStringList expected_messages = c.messages;
        if (!c.online) expected_messages += c.messages;  // each text tries again
        EXPECT_EQ(own_prompts.texts, expected_messages);
        EXPECT_EQ(fs::is_regular_file(program.path() / "trwav/EV_.WAV"), c.file_arrives);
    }
}

// Without an audio device every segment says so and nothing waits for a
// device; no network is needed for that. An empty text does nothing at all.
TEST_F(SpeakerTest, NoAudioDeviceIsReportedPerSegmentWithoutHanging) {
    FrameSwitches switches;
    switches.ProgramDir = DirOf(dir);
    auto speaker = CreateTurkishSpeaker(switches, Setup(false, false));
    EXPECT_FALSE(speaker->HasOutputDevice());
    SpeechHandOver::Program().LongSentenceNote = U("Uzun cümleler var!");
    speaker->Speak(U("  "), 70);
    EXPECT_EQ(SpeechHandOver::Program().LongSentenceNote, U("Uzun cümleler var!"));
    EXPECT_TRUE(prompts.texts.isEmpty());

    QElapsedTimer t;
    t.start();
    speaker->Speak(U("Merhaba. Nasılsın?"), 70);
    EXPECT_LT(t.elapsed(), 5000);
    // Reading a text clears the result window's note.
    EXPECT_TRUE(SpeechHandOver::Program().LongSentenceNote.isEmpty());
    // "Merhaba ", ". ", "Nasılsın ", "?": four segments, four messages.
    EXPECT_EQ(prompts.texts, QStringList(4, QStringLiteral("Sound Device not Found! ")));
}

// The program's own speaker on this machine, whatever its sound hardware:
// without recordings or an index it returns promptly.
TEST_F(SpeakerTest, ProgramSpeakerNeverHangs) {
    FrameSwitches switches;
    switches.ProgramDir = DirOf(dir);
    // The site setting of the program folder: this test's server.
    dir.Write("zelmor.conf", "sound-site=" + site.url().toString().toStdString() + "\n");
    qunsetenv("ZELMOR_SOUND_SITE");
    auto speaker = CreateTurkishSpeaker(switches);
    const bool device = speaker->HasOutputDevice();
    QElapsedTimer t;
    t.start();
    speaker->Speak(U("merhaba dünya"), 70);
    EXPECT_LT(t.elapsed(), 5000);
    if (!device) {
        EXPECT_EQ(prompts.texts, QStringList{QStringLiteral("Sound Device not Found! ")});
    }
}

}  // namespace
}  // namespace zelmor::gui
