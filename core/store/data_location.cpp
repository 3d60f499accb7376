/*
 * Picks the folder holding the compiled dictionaries: the executable's own folder when it contains
 * the marker file, else the parent's share/zelmor when that does, else the executable's folder.
 */
#include "core/store/data_location.h"

namespace zelmor::store {

namespace {

bool HoldsData(const std::filesystem::path& dir) {
    std::error_code ec;
    // The error_code overload makes an unreadable or missing folder count as holding no data
    // instead of throwing.
    return !dir.empty() && std::filesystem::is_regular_file(dir / kDataMarkerFile, ec);
}

}  // namespace

std::filesystem::path ResolveDataDir(const std::filesystem::path& exe_dir) {
    if (HoldsData(exe_dir)) return exe_dir;
    // "/usr/bin/" and "/usr/bin" name the same folder.
    const std::filesystem::path bin = exe_dir.has_filename() ? exe_dir : exe_dir.parent_path();
    const std::filesystem::path beside = bin.parent_path() / "share" / "zelmor";
    if (HoldsData(beside)) return beside;
    return exe_dir;
}

}  // namespace zelmor::store
