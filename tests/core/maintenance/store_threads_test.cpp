// Edits of the store while a worker thread translates: the worker keeps the
// store it started with and never sees keys of one edit with records of
// another. Run under ThreadSanitizer by `make test-tsan`, where a write
// into a store that a reader holds is reported as a data race.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/engine_tr_en/tr_en_engine.h"
#include "core/maintenance/user_dictionary.h"
#include "core/text/search.h"
#include "tests/core/maintenance/fake_ui.h"
#include "tests/support/fixtures.h"

namespace zelmor::maintenance {
namespace {

constexpr int kWords = 40;

// The text of edit `version`: every word translated with the version in it
// ("kelime7=word7v3").
std::string UserText(int version) {
    std::string text;
    for (int k = 0; k < kWords; ++k)
        text += "kelime" + std::to_string(k) + "=word" + std::to_string(k) + "v" + std::to_string(version) + "\n";
    return text;
}

TEST(StoreThreads, UserDictionaryEditWhileAWorkerTranslates) {
    testing::TempDir dir;
    store::SharedStore shared(testing::MakeStore({.tr_en = {"ev;..FF..;NN;house;;;;;;", "su;..FF..;NN;water;;;;;;"}}));
    // The store is published before the question to write the file; the
    // test says no, so no edit waits for a disk.
    struct NoWrite : FakeUi {
        bool Confirm(std::string_view, std::string_view) override { return false; }
    } ui;
    ASSERT_TRUE(IndexAndSaveUserDictionary(shared, UserDictionary::Turkish, UserText(0), dir.path(), ui, "d"));

    std::atomic<bool> stop{false};
    std::atomic<int> translations{0};
    std::string mixed;  // the first inconsistent snapshot the worker saw
    std::thread worker([&] {
        while (!stop && mixed.empty()) {
            // As a background translation does: hold the store of the moment
            // for the engine's whole life.
            const std::shared_ptr<const store::DictionaryStore> held = shared.Get();
            tr_en::TrEnEngine engine(*held);
            engine.TranslateTrToEn("Ev su kelime3.");
            std::string version;
            for (int k = 0; k < kWords && mixed.empty(); ++k) {
                const std::string found = engine.LookupTrUser("kelime" + std::to_string(k), 0);
                const std::string want = "word" + std::to_string(k) + "v";
                if (found.rfind(want, 0) != 0)
                    mixed = "kelime" + std::to_string(k) + " -> " + found;
                else if (version.empty())
                    version = found.substr(want.size());
                else if (found.substr(want.size()) != version)
                    mixed = "kelime" + std::to_string(k) + " -> " + found + " in a store of v" + version;
            }
            ++translations;
        }
    });
    int edits = 0;
    for (; edits < 400 || translations < 20; ++edits) {
        IndexAndSaveUserDictionary(shared, UserDictionary::Turkish, UserText(edits % 7 + 1), dir.path(), ui, "d");
        if (edits > 20000) break;
    }
    stop = true;
    worker.join();
    EXPECT_EQ(mixed, "");
    EXPECT_GE(translations.load(), 20);
    // The last edit is the store of the moment.
    const auto now = shared.Get();
    const text::SearchResult hit = text::BinarySearch(now->TrUserKeys, "kelime5");
    ASSERT_TRUE(hit.found());
    EXPECT_EQ(now->TrUserRecords[static_cast<std::size_t>(hit.index)],
              "word5v" + std::to_string((edits - 1) % 7 + 1));
}

}  // namespace
}  // namespace zelmor::maintenance
