// Whole-file reading and crash-safe writing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/large_pages.h"

namespace zelmor::store {

/// Reads the whole file. Returns false and sets *error to the system's error
/// text (e.g. "Permission denied") when it cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error);
/// The same into a LargeBuffer (big files are read straight into large
/// pages); null on failure, with *error set as above.
std::shared_ptr<LargeBuffer> ReadWholeFileLarge(const std::filesystem::path& path, std::string* error);

/// Cuts `bytes` into lines at LF; one CR right before the LF is dropped.
/// A last line without LF is kept; an empty text gives no lines. Lone CR
/// and NUL bytes stay inside the line.
std::vector<std::string_view> SplitLines(std::string_view bytes);

/// Joins lines with CR LF after each one.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

/// Test hook: called with the number of bytes written so far; returning
/// false makes the write fail at that point as a full disk would.
using WriteFaultHook = std::function<bool(std::size_t written)>;

/// Writes `bytes` to a temporary file in the same folder, flushes it to disk
/// and renames it over `path`, then flushes the folder so that the rename
/// itself survives a crash. When `path` is a symbolic link, the file it
/// points to is written (the link stays). The previous file, if any, is
/// kept as `path` + ".bak"; when that copy cannot be made the save stops
/// there and says so. On any failure the old file is untouched, the
/// temporary file is removed, false is returned and *error says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error, bool keep_backup = true,
                         const WriteFaultHook& fault = nullptr);

/// For writers that make the file themselves (a WAV file): a new, empty
/// temporary file beside `path`, named like WriteFileAtomically's
/// (".NAME.XXXXXX"); empty with *error set when it cannot be made.
std::filesystem::path MakeTemporaryBeside(const std::filesystem::path& path, std::string* error);
/// Writes `bytes` into the existing file `path` (a temporary), with the
/// fault hook of WriteFileAtomically. False with *error set on failure.
bool WriteIntoFile(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                   const WriteFaultHook& fault = nullptr);
/// Flushes `temporary` to disk, renames it over `path` and flushes the
/// folder; on failure removes `temporary` and returns false with *error set.
bool CommitTemporary(const std::filesystem::path& temporary, const std::filesystem::path& path,
                     std::string* error);

/// Removes what killed saves left in `dir`: temporaries ".NAME.XXXXXX" of
/// the files named in `names`, older than `min_age_seconds` (a save running
/// right now in another instance keeps its own). Returns how many went.
std::size_t RemoveStaleTemporaries(const std::filesystem::path& dir, const std::vector<std::string_view>& names,
                                   long min_age_seconds = 60);

}  // namespace zelmor::store
