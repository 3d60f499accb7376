// libFuzzer target: any byte string as Turkish text (code page 1254) through
// the read-aloud's segmentation, number words, syllables and the choice of
// recorded pieces, over a small index of generated recordings. No audio
// device and no files: the recordings are made in memory and "playing" only
// checks the sound.
//
// The first byte picks the conditions: bit 0 makes the listed word files
// unreachable (offline), bit 1 makes some syllable files missing although
// listed, bit 2 removes the output device. The rest is the text; with bit 3
// set, its first line is the text and the other lines are the index, as a
// downloaded index would be (whose file names must never leave the sound
// folders).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/speech/syllables.h"
#include "core/speech/turkish_speech.h"
#include "core/store/file_io.h"
#include "core/text/cp1254.h"

namespace {

using namespace zelmor;
using namespace zelmor::speech;

void Check(bool ok) {
    if (!ok) std::abort();
}

// Index lines in UTF-8; the files they list are generated below. The set
// covers every way a word is built: whole words, a split word, a word that
// is one syllable, plain syllables of each shape, the head-and-tail pieces
// of closed syllables, the comma word and a name that is listed twice.
const char* const kIndexLines[] = {
    "*1.0_fixture",   "*MERHABA.WAV", "*GEL.WAV",    "*DIM.WAV",   "*EV.WAV",
    "*N9_.WAV",       "*MER_.WAV",    "*HA_.WAV",    "*BA_.WAV",   "*A_.WAV",
    "*E_.WAV",        "*II_.WAV",     "*LE_.WAV",    "*M4E_.WAV",  "*ERK_.WAV",
    "*K4E_.WAV",      "*ER_.WAV",     "*B4II_.WAV",  "*IIN_.WAV",  "*YIL_.WAV",
    "*DOK_.WAV",      "*SAN_.WAV",    "*DO_.WAV",    "*KUZ_.WAV",  "*YÜZ_.WAV",
    "*UUZ_.WAV",      "*SEK_.WAV",    "*SEN_.WAV",   "*N4@_.WAV",  "*@_.WAV",
    "*T_.WAV",        "*ST_.WAV",     "*Y4UU_.WAV",  "*UUZ_.WAV",  "*.WAV",
    "*_.WAV",         "*GEL_.WAV",    "*DA_.WAV",    "*RA_.WAV",   "*KA_.WAV",
};

std::string IndexText() {
    std::string text;
    for (const char* line : kIndexLines) text += text::Utf8ToCp1254(line) + "\r\n";
    return text;
}

// Every file of the index as a buffer: a tone whose length and level come
// from the name, some very short (1-3 ms) so that cuts and deletes run at
// their edges, some loud or quiet so that levelling corrects them.
class GeneratedSource : public SoundSource {
public:
    bool words_unreachable = false;
    bool syllables_missing = false;

    SoundLoad Load(SoundFolder folder, const std::string& file) override {
        Check(IsSafeSoundFileName(file));
        if (folder == SoundFolder::Words && words_unreachable) return {LoadStatus::Unreachable, {}};
        unsigned hash = 2166136261u;
        for (char c : file) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        if (folder == SoundFolder::Syllables && syllables_missing && hash % 3 == 0)
            return {LoadStatus::Missing, {}};
        SoundLoad load;
        load.status = LoadStatus::Loaded;
        PcmBuffer& b = load.sound;
        // Low rates keep the runs fast; two of them make the joins resample.
        b.sample_rate = hash % 5 == 0 ? 1000 : 2000;
        const long ms = hash % 7 == 0 ? static_cast<long>(hash % 4) : 40 + static_cast<long>(hash % 400);
        const int peak = static_cast<int>(hash % 32000) + 1;
        b.samples.resize(static_cast<std::size_t>(ms * b.sample_rate / 1000));
        for (std::size_t i = 0; i < b.samples.size(); ++i)
            b.samples[i] = static_cast<std::int16_t>((i % 20 < 10 ? 1 : -1) * peak);
        return load;
    }
};

class CheckingHost : public SpeechHost {
public:
    bool device = true;
    void Message(std::string_view) override {}
    bool HasOutputDevice() override { return device; }
    void Play(const PcmBuffer& sound, int volume) override {
        Check(!sound.empty());
        Check(device);
        Check(volume == 70);
        Check(sound.sample_rate > 0);
    }
};

// What an index from the web site may name: only plain files directly in
// one of the two sound folders.
void CheckIndex(const store::StringList& lines) {
    namespace fs = std::filesystem;
    if (!lines.empty()) {
        const std::string version = IndexVersion(lines[0]);
        Check(!IndexIsNewer(lines[0], lines[0]));
        Check(version.size() <= lines[0].size());
    }
    const fs::path program = "/program";
    for (const ListedSoundFile& f : ListedSoundFiles(lines)) {
        Check(IsSafeSoundFileName(f.file_name));
        const fs::path folder = (program / std::string(SoundFolderPath(f.folder))).parent_path();
        const fs::path file = fs::path(text::Cp1254ToUtf8(f.file_name));
        Check(!file.has_parent_path() && !file.is_absolute());
        const fs::path joined = (folder / file).lexically_normal();
        Check(joined.parent_path() == folder);
        Check(f.file_name.ends_with(f.folder == SoundFolder::Syllables ? "_.WAV" : ".WAV"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::string index = IndexText();
    const std::uint8_t flags = data[0];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string index_text = index;
    if (flags & 8) {
        const std::size_t cut = std::min(text.find('\n'), text.size());
        store::StringList lines;
        for (std::string_view line : store::SplitLines(text.substr(cut))) lines.push_back(line);
        text = text.substr(0, cut);
        CheckIndex(lines);
        index_text = SoundIndex(lines).text();
    }

    GeneratedSource source;
    source.words_unreachable = flags & 1;
    source.syllables_missing = flags & 2;
    CheckingHost host;
    host.device = !(flags & 4);
    TurkishSpeech speech{SoundIndex(index_text), source, host};
    speech.SpeechVolume = 70;

    for (const std::string& segment : SegmentSpeechText(text)) {
        for (const std::string& word : SegmentWords(segment)) {
            Check(!word.empty() && word.find(' ') == std::string::npos);
            if (IsSilentWord(word)) continue;
            const std::string upper = SpeechUpperCase(word);
            // The syllables put together again give the word back.
            std::string joined = Syllabify(upper);
            if (upper.find('-') == std::string::npos) {
                std::erase(joined, '-');
                Check(joined == upper);
            }
            PcmBuffer sound = speech.SpeakWord(upper);
            // A spoken word always ends in its 20 ms of silence.
            if (!sound.empty()) {
                Check(sound.LengthMs() >= 20);
                Check(sound.samples.back() == 0);
            }
        }
    }
    // The whole text once more the way the program speaks it.
    speech.SpeakTurkish(text);
    return 0;
}
