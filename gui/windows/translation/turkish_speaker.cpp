// The Turkish speaker of the desktop program: recordings from the sound
// folders beside the program, joined by the Turkish speech and played
// through Qt Multimedia's default output.
#include "gui/windows/translation/turkish_speaker.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "adapters/file_sound_source.h"
#include "core/speech/index_update.h"
#include "core/speech/turkish_speech.h"
#include "core/store/file_io.h"
#include "core/text/cp1254.h"
#include "gui/app/frame_form.h"
#include "gui/app/prompts.h"
#include "gui/net/sound_fetchers.h"

namespace zelmor::gui {
namespace {

namespace fs = std::filesystem;

class QtSpeechHost : public speech::SpeechHost {
public:
    explicit QtSpeechHost(std::function<bool()> has_output_device)
        : has_output_device_(std::move(has_output_device)) {}

    void Message(std::string_view text) override {
        Prompts::Current().Inform(nullptr, QStringLiteral("ZELMOR"),
                                  QString::fromStdString(text::Cp1254ToUtf8(text)));
    }
    bool HasOutputDevice() override {
        return has_output_device_ ? has_output_device_() : !QMediaDevices::audioOutputs().isEmpty();
    }
    void Signal() override { QApplication::beep(); }
    void Play(const speech::PcmBuffer& sound, int volume) override {
        if (sound.empty()) return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(sound.sample_rate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return;
        QByteArray bytes(reinterpret_cast<const char*>(sound.samples.data()),
                         static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QAudioSink sink(device, format);
        sink.setVolume(std::clamp(volume, 0, 100) / 100.0);
        QEventLoop loop;
        QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
            if (state == QAudio::IdleState || state == QAudio::StoppedState) loop.quit();
        });
        // However the device behaves, the word ends a second after its length.
        QTimer::singleShot(static_cast<int>(sound.LengthMs()) + 1000, &loop, &QEventLoop::quit);
        sink.start(&buffer);
        if (sink.error() == QAudio::NoError && sink.state() == QAudio::ActiveState) loop.exec();
        sink.stop();
    }

private:
    std::function<bool()> has_output_device_;
};

fs::path ToPath(const QString& dir) { return fs::path(QFile::encodeName(dir).toStdString()); }

class QtTurkishSpeaker : public TurkishSpeaker {
public:
    QtTurkishSpeaker(const QString& program_dir, TurkishSpeakerSetup setup)
        : dir_(ToPath(program_dir)),
          frame_(setup.frame),
          net_(dir_, std::move(setup.site), std::move(setup.online)),
          host_(std::move(setup.has_output_device)) {
        net_.downloader().set_timeout_ms(setup.download_timeout_ms);
        // Without a frame the index is loaded here, as the start-up loads
        // the store's: the first text then already runs the update check.
        std::string bytes;
        if (frame_.isNull() &&
            store::ReadWholeFile(dir_ / std::string(speech::kSoundIndexPath), bytes, nullptr))
            for (auto line : store::SplitLines(bytes)) own_index_.push_back(line);
    }

    bool HasOutputDevice() override { return host_.HasOutputDevice(); }
    void Signal() override { host_.Signal(); }

    void Speak(const QString& text, int volume) override {
        // The index steps work on a copy that goes back to where it came
        // from: downloads run window messages, and the frame may load a new
        // store meanwhile, so no reference into the store is held across them.
        const bool for_frame = !frame_.isNull();
        store::StringList index = for_frame ? frame_->Store().SyllableList : own_index_;
        speech::PrepareSoundIndex(index, dir_, net_.index_fetcher(), host_);
        if (for_frame && !frame_.isNull())
            frame_->PublishedStore().Edit([&](store::DictionaryStore& s) { s.SyllableList = index; });
        else
            own_index_ = index;

        // Recordings are read with libsndfile; a name from the index never
        // leaves the trwav folders, and a listed file that is missing here
        // is fetched from the web site while the machine is online.
        adapters::FileSoundSource source(dir_);
        net_.Attach(source);
        speech::TurkishSpeech speech(speech::SoundIndex(index), source, host_);
        speech.SpeechVolume = volume;
        const std::string cp1254 = text::Utf8ToCp1254Lossy(text.toStdString());
        // A text that is read aloud takes the place of the result window's
        // note about over-long sentences.
        if (!text.trimmed().isEmpty()) SpeechHandOver::Program().LongSentenceNote.clear();
        // A text over the spoken length is cut: the status line says so.
        if (std::string note = speech::SpeechCutNote(cp1254); !note.empty() && !frame_.isNull())
            frame_->SetStatusText(QString::fromStdString("Turkish speech: " + note));
        speech.SpeakTurkish(cp1254);
    }

private:
    fs::path dir_;
    QPointer<TFrameForm> frame_;
    store::StringList own_index_;
    net::SoundDownloads net_;  // outlives the sources attached in Speak
    QtSpeechHost host_;
};

}  // namespace

std::unique_ptr<TurkishSpeaker> CreateTurkishSpeaker(const FrameSwitches& switches,
                                                     TurkishSpeakerSetup setup) {
    return std::make_unique<QtTurkishSpeaker>(switches.ProgramDir, std::move(setup));
}

std::unique_ptr<TurkishSpeaker> CreateTurkishSpeaker(const FrameSwitches& switches) {
    TurkishSpeakerSetup setup;
    // A speaker made for the frame's own switches (the windows hand the
    // frame itself over) shares the frame's syllable index.
    TFrameForm* frame = TFrameForm::Instance();
    if (frame && static_cast<const FrameSwitches*>(frame) == &switches) setup.frame = frame;
    return CreateTurkishSpeaker(switches, std::move(setup));
}

}  // namespace zelmor::gui
