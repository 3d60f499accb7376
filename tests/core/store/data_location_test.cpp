/*
 * Checks how ResolveDataDir picks the data folder inside a throwaway install prefix. The
 * executable folder is returned as is when it holds pavolkx.txt. Otherwise share/zelmor beside bin
 * is used when it holds the file. With neither, the executable folder is returned.
 */
#include "core/store/data_location.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using zelmor::store::ResolveDataDir;

namespace {

// A scratch prefix with bin/ and share/zelmor/, removed afterwards.
class DataLocation : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name keep each test's folder apart, so a file touched by one case
        // cannot be seen by another.
        root_ = fs::temp_directory_path() /
                ("zelmor-data-location-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "bin");
        fs::create_directories(root_ / "share" / "zelmor");
    }
    void TearDown() override { fs::remove_all(root_); }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
    fs::path root_;
};

TEST_F(DataLocation, ExecutableFolderWithDictionariesIsUsedAsIs) {
    Touch(root_ / "bin" / "pavolkx.txt");
    Touch(root_ / "share" / "zelmor" / "pavolkx.txt");
    EXPECT_EQ(ResolveDataDir(root_ / "bin"), root_ / "bin");
}

TEST_F(DataLocation, InstalledProgramFindsShareBesideBin) {
    Touch(root_ / "share" / "zelmor" / "pavolkx.txt");
    EXPECT_EQ(ResolveDataDir(root_ / "bin"), root_ / "share" / "zelmor");
    // A trailing separator on the executable folder must resolve the same way.
    EXPECT_EQ(ResolveDataDir(root_ / "bin" / ""), root_ / "share" / "zelmor");
}

TEST_F(DataLocation, NoDataAnywhereNamesTheExecutableFolder) {
    // The load then reports the missing files in the folder the user knows.
    EXPECT_EQ(ResolveDataDir(root_ / "bin"), root_ / "bin");
}

}  // namespace
