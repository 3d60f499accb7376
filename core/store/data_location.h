// Where the program's read-only data lives. A portable program folder (and
// the build folder) keeps the compiled dictionaries next to the executable;
// an installed program keeps them in PREFIX/share/zelmor beside PREFIX/bin.
#pragma once

#include <filesystem>

namespace zelmor::store {

/// The file whose presence marks a folder as holding the program's data.
inline constexpr const char* kDataMarkerFile = "pavolkx.txt";

/// The data folder for an executable in `exe_dir`: `exe_dir` itself when it
/// holds the compiled dictionaries, else `exe_dir`/../share/zelmor when that
/// does (an installed program, wherever its prefix), else `exe_dir`, so that
/// messages about missing files name the folder the user expects.
std::filesystem::path ResolveDataDir(const std::filesystem::path& exe_dir);

}  // namespace zelmor::store
