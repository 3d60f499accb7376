// Fetching sound files and the sound index from a web site served by the
// test itself on 127.0.0.1 (a small QTcpServer answering HTTP/1.1 with
// "Connection: close"); no other address is ever contacted.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "adapters/file_sound_source.h"
#include "adapters/wav_file.h"
#include "core/speech/index_update.h"
#include "core/speech/sound_index.h"
#include "core/store/file_io.h"
#include "gui/net/downloader.h"
#include "gui/net/sound_fetchers.h"
#include "gui/net/sound_site.h"
#include "tests/gui/windows/net/local_site.h"
#include "tests/support/fixtures.h"

namespace zelmor::gui::net {
namespace {

namespace fs = std::filesystem;
using speech::SoundFolder;
using zelmor::testing::TempDir;

using local_site::LocalSite;
using local_site::Route;

// Lists the regular files under dir as sorted relative paths with "/" separators; the error code
// is ignored, so a missing folder gives an empty list.
std::vector<std::string> FilesBelow(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         ++it)
        if (it->is_regular_file()) out.push_back(fs::relative(it->path(), dir).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// The read result is ignored, so a missing file gives an empty string.
std::string ReadBytes(const fs::path& p) {
    std::string bytes;
    store::ReadWholeFile(p, bytes, nullptr);
    return bytes;
}

// Writes 800 samples of value 1000 through the WAV writer into a temporary folder and returns the
// file's bytes, so the site serves a real WAV file.
QByteArray SmallWav() {
    TempDir tmp;
    speech::PcmBuffer sound;
    sound.samples.assign(800, 1000);
    const fs::path p = tmp.path() / "s.wav";
    EXPECT_TRUE(adapters::WriteWavFile(p, sound));
    const std::string bytes = ReadBytes(p);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Builds a store list from the C strings, in order.
store::StringList Lines(std::initializer_list<const char*> lines) {
    store::StringList out;
    for (const char* l : lines) out.push_back(l);
    return out;
}

// Collects the messages so that tests can check what the index preparation reported; sounds are
// not played.
class RecordingHost : public speech::SpeechHost {
public:
    void Message(std::string_view text) override { messages.emplace_back(text); }
    void Play(const speech::PcmBuffer&, int) override {}
    std::vector<std::string> messages;
};

// Connectivity checks handed to SoundDownloads: the first always reports online, the second always
// offline.
bool Online() { return true; }
bool Offline() { return false; }

// ---------------------------------------------------------------- settings

TEST(SoundSite, EnvironmentThenConfigFileThenDefault) {
    TempDir dir;
    const QString program_dir = QFile::decodeName(dir.path().c_str());
    // With neither the variable nor a config file, the built-in default is returned.
    qunsetenv(kSoundSiteVariable);
    EXPECT_EQ(SoundSiteUrl(program_dir), QUrl(QStringLiteral("https://zelmor.example.org")));

    // The config file allows comment lines and spaces around key and value; only the scheme, host
    // and port of the URL are kept and the path is dropped.
    dir.Write("zelmor.conf", "# sounds\n  sound-site = http://conf.test:8080/ignored/path \n");
    EXPECT_EQ(SoundSiteUrl(program_dir), QUrl(QStringLiteral("http://conf.test:8080")));

    qputenv(kSoundSiteVariable, "https://env.test");
    EXPECT_EQ(SoundSiteUrl(program_dir), QUrl(QStringLiteral("https://env.test")));

    // Not http(s) or without a host: the next choice wins.
    qputenv(kSoundSiteVariable, "ftp://env.test");
    EXPECT_EQ(SoundSiteUrl(program_dir), QUrl(QStringLiteral("http://conf.test:8080")));
    dir.Write("zelmor.conf", "sound-site=file:///etc\n");
    EXPECT_EQ(SoundSiteUrl(program_dir), QUrl(QStringLiteral("https://zelmor.example.org")));
    // Unset again so that later tests see no variable.
    qunsetenv(kSoundSiteVariable);
}

// --------------------------------------------------------------- downloads

TEST(SoundDownloadsTest, ListedButMissingFilesArriveInTheirFolders) {
    LocalSite site;
    const QByteArray wav = SmallWav();
    // In this test MER_ is asked for directly under trwav and EV under trwav/trwa-z, as the
    // request check below shows.
    site.Set("/trwav/MER_.WAV", {200, wav});
    site.Set("/trwav/trwa-z/EV.WAV", {200, QByteArray("word sound")});
    TempDir dir;
    dir.Write("trwav/HA_.WAV", "already here");
    SoundDownloads net(dir.path(), site.url(), Online);

    // The first line is the index version; HA_ already exists, and the name that climbs out of the
    // folder must be skipped without a request.
    const auto index = Lines({"*1.0_ZELMOR", "*MER_.WAV", "*HA_.WAV", "*EV.WAV", "*../../x_.WAV"});
    // Two fetches: MER_ and EV.
    EXPECT_EQ(net.FetchMissing(index), 2);
    EXPECT_EQ(site.requests(), (QStringList{QStringLiteral("/trwav/MER_.WAV"),
                                            QStringLiteral("/trwav/trwa-z/EV.WAV")}));
    EXPECT_EQ(FilesBelow(dir.path()),
              (std::vector<std::string>{"trwav/HA_.WAV", "trwav/MER_.WAV", "trwav/trwa-z/EV.WAV"}));
    EXPECT_EQ(ReadBytes(dir.path() / "trwav/MER_.WAV"), wav.toStdString());
    EXPECT_EQ(ReadBytes(dir.path() / "trwav/trwa-z/EV.WAV"), "word sound");
    EXPECT_EQ(ReadBytes(dir.path() / "trwav/HA_.WAV"), "already here");

    // A second pass has nothing left to fetch.
    EXPECT_EQ(net.FetchMissing(index), 0);
    // The second pass made no new request.
    EXPECT_EQ(site.requests().size(), 2);
}

TEST(SoundDownloadsTest, FileSoundSourceFetchesAMissingFileOnLoad) {
    LocalSite site;
    site.Set("/trwav/trwa-z/MERHABA.WAV", {200, SmallWav()});
    TempDir dir;
    SoundDownloads net(dir.path(), site.url(), Online);
    adapters::FileSoundSource source(dir.path());
    // Attach makes Load fetch a file it cannot find locally before reading it.
    net.Attach(source);

    auto load = source.Load(SoundFolder::Words, "MERHABA.WAV");
    EXPECT_EQ(load.status, speech::LoadStatus::Loaded);
    // The 800 samples written by SmallWav come back.
    EXPECT_EQ(load.sound.samples.size(), 800u);
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "trwav/trwa-z/MERHABA.WAV"));

    // Not on the site: no file, reported missing, not unreachable.
    EXPECT_EQ(source.Load(SoundFolder::Syllables, "YOK_.WAV").status, speech::LoadStatus::Missing);
    EXPECT_EQ(FilesBelow(dir.path()), std::vector<std::string>{"trwav/trwa-z/MERHABA.WAV"});
}

TEST(SoundDownloadsTest, FailedDownloadsLeaveNoFileBehind) {
    // One byte over the sound limit, later served without a Content-Length, so only counting the
    // body can catch it.
    const QByteArray over(static_cast<qsizetype>(speech::kMaxSoundFileBytes) + 1, 'x');
    struct Case {
        const char* what;
        Route route;
        DownloadResult expected;
    };
    // Route fields in order: status, body, extra headers, announced length.
    const Case cases[] = {
        {"not found", {404, QByteArray("no")}, DownloadResult::HttpError},
        {"server error", {500, QByteArray("oops")}, DownloadResult::HttpError},
        {"announced too large", {200, QByteArray("tiny"), {}, 100'000'000}, DownloadResult::TooLarge},
        {"counted too large", {200, over, {}, -1}, DownloadResult::TooLarge},
        {"redirect to another site",
         {302, {}, QByteArray("Location: http://elsewhere.invalid/trwav/A_.WAV\r\n")},
         DownloadResult::Redirected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalSite site;
        site.Set("/trwav/A_.WAV", c.route);
        TempDir dir;
        // The second argument is the time limit; the timeout test below passes 300.
        Downloader downloader(site.url(), 20000);
        EXPECT_EQ(FetchSoundFile(downloader, dir.path(), SoundFolder::Syllables, "A_.WAV"), c.expected);
        // Exactly one request per case, so the redirect to another site is not followed.
        EXPECT_EQ(site.requests().size(), 1);
        // No file is left, not even a partial one.
        EXPECT_EQ(FilesBelow(dir.path()), std::vector<std::string>{});
    }
}

TEST(SoundDownloadsTest, RedirectOnTheSameSiteIsFollowed) {
    LocalSite site;
    // The Location points back at the same site, so the redirect is followed and B's body is saved
    // under A's name.
    site.Set("/trwav/A_.WAV", {301, {}, "Location: " + site.url().toEncoded() + "/trwav/B_.WAV\r\n"});
    site.Set("/trwav/B_.WAV", {200, QByteArray("moved")});
    TempDir dir;
    Downloader downloader(site.url());
    EXPECT_EQ(FetchSoundFile(downloader, dir.path(), SoundFolder::Syllables, "A_.WAV"),
              DownloadResult::Ok);
    EXPECT_EQ(ReadBytes(dir.path() / "trwav/A_.WAV"), "moved");
}

TEST(SoundDownloadsTest, EndlessErrorBodyIsNotWaitedFor) {
    // A server that answers 500 and then never stops sending: the status
    // decides as soon as the headers arrive, long before the timeout, and
    // the unread body is not kept in memory meanwhile.
    LocalSite site;
    // Positional fields: status 500, a 64 KiB body, no extra headers, no Content-Length, an answer
    // is sent, and the body repeats endlessly.
    site.Set("/trwav/A_.WAV", {500, QByteArray(64 * 1024, 'x'), {}, -1, false, /*endless=*/true});
    TempDir dir;
    Downloader downloader(site.url(), 20000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(FetchSoundFile(downloader, dir.path(), SoundFolder::Syllables, "A_.WAV"),
              DownloadResult::HttpError);
    // Well below the 20000 limit, which shows that the status alone ended the wait.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(FilesBelow(dir.path()), std::vector<std::string>{});
}

TEST(SoundDownloadsTest, TimeoutLeavesNoFileBehind) {
    LocalSite site;
    // The server takes the request but never answers, so only the 300 limit ends the fetch.
    site.Set("/trwav/A_.WAV", {200, {}, {}, -2, /*never_answer=*/true});
    TempDir dir;
    Downloader downloader(site.url(), 300);
    EXPECT_EQ(FetchSoundFile(downloader, dir.path(), SoundFolder::Syllables, "A_.WAV"),
              DownloadResult::Timeout);
    EXPECT_EQ(FilesBelow(dir.path()), std::vector<std::string>{});
}

TEST(SoundDownloadsTest, UnsafeNamesAndTargetsAreRefusedWithoutARequest) {
    LocalSite site;
    TempDir dir;
    Downloader downloader(site.url());
    // Names that climb, hold a separator or drive prefix, are absolute, are empty or hold a
    // newline.
    for (const char* name : {"../A_.WAV", "..", "a/B.WAV", "/etc/passwd", "..\\A.WAV", "C:A.WAV", "",
                             "A\n.WAV"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FetchSoundFile(downloader, dir.path(), SoundFolder::Words, name),
                  DownloadResult::UnsafePath);
    }
    // A safe name with a target outside its folder.
    EXPECT_EQ(FetchSoundFile(downloader, dir.path(), SoundFolder::Words, "A.WAV",
                             dir.path() / "trwav/A.WAV"),
              DownloadResult::UnsafePath);
    // Web paths that climb or carry a query.
    EXPECT_EQ(downloader.Download(QStringLiteral("/trwav/../x"), dir.path() / "x", 10),
              DownloadResult::UnsafePath);
    EXPECT_EQ(downloader.Download(QStringLiteral("/trwav/x?y"), dir.path() / "x", 10),
              DownloadResult::UnsafePath);
    // Every refusal comes before any network request.
    EXPECT_TRUE(site.requests().isEmpty());
    EXPECT_EQ(FilesBelow(dir.path()), std::vector<std::string>{});
}

// ------------------------------------------------------------------- index

TEST(SoundIndexFetch, NewerIndexOnTheSiteReplacesTheLocalOneOncePerRun) {
    LocalSite site;
    // The site's index has version 2.0 against the local 1.0.
    site.Set("/trwav/abcdhece.txt", {200, QByteArray("*2.0_ZELMOR\r\n*A_.WAV\r\n")});
    TempDir dir;
    dir.Write("trwav/abcdhece.txt", "*1.0_ZELMOR\r\n");
    SoundDownloads net(dir.path(), site.url(), Online);
    RecordingHost host;
    auto index = Lines({"*1.0_ZELMOR"});

    // After the replacement, the "*" of the in-memory first line becomes "?", which marks the
    // check as done for this run.
    speech::PrepareSoundIndex(index, dir.path(), net.index_fetcher(), host);
    EXPECT_EQ(ReadBytes(dir.path() / "trwav/abcdhece.txt"), "*2.0_ZELMOR\r\n*A_.WAV\r\n");
    EXPECT_EQ(index[0], "?1.0_ZELMOR");
    EXPECT_TRUE(host.messages.empty());

    // The second call asks nothing more of the site.
    speech::PrepareSoundIndex(index, dir.path(), net.index_fetcher(), host);
    EXPECT_EQ(site.requests().size(), 1);
}

TEST(SoundIndexFetch, MissingLocalIndexIsFetchedAndLoaded) {
    LocalSite site;
    // LF line ends and a "?" version prefix are accepted, and both lines are loaded.
    site.Set("/trwav/abcdhece.txt", {200, QByteArray("?3.1_ZELMOR\n*MER_.WAV\n")});
    TempDir dir;
    SoundDownloads net(dir.path(), site.url(), Online);
    RecordingHost host;
    store::StringList index;
    speech::PrepareSoundIndex(index, dir.path(), net.index_fetcher(), host);
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[1], "*MER_.WAV");
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "trwav/abcdhece.txt"));
}

TEST(SoundIndexFetch, OversizeIndexIsNotKept) {
    LocalSite site;
    site.Set("/trwav/abcdhece.txt",
             {200, QByteArray(static_cast<qsizetype>(speech::kMaxIndexBytes) + 1, '*'), {}, -1});
    TempDir dir;
    // trwav exists but holds no file, so FilesBelow must stay empty.
    fs::create_directories(dir.path() / "trwav");
    SoundDownloads net(dir.path(), site.url(), Online);
    // A direct download with the index limit is refused as too large.
    EXPECT_EQ(net.downloader().Download(QStringLiteral("/trwav/abcdhece.txt"),
                                        dir.path() / "trwav/abcdhece1.txt", speech::kMaxIndexBytes),
              DownloadResult::TooLarge);
    // The index fetcher requests the same over-limit file, refuses it and keeps nothing, which
    // makes two requests in all.
    EXPECT_FALSE(net.index_fetcher().FetchIndex(dir.path() / "trwav/abcdhece1.txt"));
    EXPECT_EQ(site.requests().size(), 2);
    EXPECT_EQ(FilesBelow(dir.path()), std::vector<std::string>{});
}

// ----------------------------------------------------------------- offline

TEST(SoundDownloadsOffline, NothingIsAskedOfTheSite) {
    LocalSite site;
    site.Set("/trwav/abcdhece.txt", {200, QByteArray("*2.0_ZELMOR\r\n")});
    site.Set("/trwav/MER_.WAV", {200, SmallWav()});
    TempDir dir;
    dir.Write("trwav/abcdhece.txt", "*1.0_ZELMOR\r\n*MER_.WAV\r\n");
    // Offline: the check always answers false, so the site must never be asked.
    SoundDownloads net(dir.path(), site.url(), Offline);
    RecordingHost host;
    auto index = Lines({"*1.0_ZELMOR", "*MER_.WAV"});

    speech::PrepareSoundIndex(index, dir.path(), net.index_fetcher(), host);
    // Exactly one message, the offline index message.
    EXPECT_EQ(host.messages, std::vector<std::string>{std::string(speech::OfflineIndexMessage())});
    EXPECT_EQ(index[0], "*1.0_ZELMOR");  // the check is tried again next time

    // Nothing is fetched for the listed MER_ file.
    EXPECT_EQ(net.FetchMissing(index), 0);
    adapters::FileSoundSource source(dir.path());
    net.Attach(source);
    // Offline, a file absent from disk is reported unreachable rather than missing, since the site
    // could not be asked.
    EXPECT_EQ(source.Load(SoundFolder::Syllables, "MER_.WAV").status,
              speech::LoadStatus::Unreachable);
    EXPECT_FALSE(net.index_fetcher().FetchIndex(dir.path() / "trwav/abcdhece1.txt"));

    EXPECT_TRUE(site.requests().isEmpty());
    // Only the index written before the test remains.
    EXPECT_EQ(FilesBelow(dir.path()), std::vector<std::string>{"trwav/abcdhece.txt"});
}

}  // namespace
}  // namespace zelmor::gui::net
