/*
 * Reads whole files into a string or a LargeBuffer, cuts text into lines, and saves files through
 * a hidden temporary ".NAME.XXXXXX" in the target's folder. The temporary is flushed, renamed over
 * the target, and then the folder is flushed. WriteFileAtomically does this in one call. Writers
 * that build the file themselves call MakeTemporaryBeside, then WriteIntoFile, then
 * CommitTemporary, in that order. RemoveStaleTemporaries deletes temporaries of the same naming
 * left by killed saves. SaveTarget resolves symbolic links, so a save replaces the link's target
 * and keeps the link.
 */
#include "core/store/file_io.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmor::store {

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error) {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    // Zero-initialised so that when fstat fails, S_ISDIR reads false and the error from fstat is
    // reported rather than EISDIR.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        if (error) *error = std::strerror(S_ISDIR(st.st_mode) ? EISDIR : errno);
        ::close(fd);
        return false;
    }
    // Regular files are read straight into the string; anything else
    // (pipes, /proc files) in chunks.
    std::size_t expected = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    // A regular file's string is sized to the fstat size up front. Any other file starts empty, so
    // every read goes through probe.
    bytes.resize(expected);
    std::size_t got = 0;
    char probe[4096];
    for (;;) {
        // Fill the expected size first; after that read into a small buffer,
        // so that a file of the size fstat gave costs no extra copy, and one
        // that grew or has no size (a pipe) is still read to its end.
        const bool filling = got < bytes.size();
        char* dst = filling ? bytes.data() + got : probe;
        std::size_t room = filling ? bytes.size() - got : sizeof probe;
        ssize_t n = ::read(fd, dst, room);
        // End of file. If the file shrank below the fstat size, the final resize cuts the unfilled
        // tail: a file stat'ed at 10000 bytes that yields 6000 ends at 6000.
        if (n == 0) break;
        if (n < 0) {
            // A read interrupted by a signal is retried, not treated as a failure.
            if (errno == EINTR) continue;
            if (error) *error = std::strerror(errno);
            ::close(fd);
            bytes.clear();
            return false;
        }
        if (!filling) {
            // The file grew past the fstat size, or has no size: the extra bytes go behind those
            // already read.
            bytes.resize(got);
            bytes.append(probe, static_cast<std::size_t>(n));
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    ::close(fd);
    return true;
}

// A regular file is read into one LargeBuffer of its fstat size with no intermediate copy;
// LargeBuffer picks large pages or the ordinary heap by that size.
std::shared_ptr<LargeBuffer> ReadWholeFileLarge(const std::filesystem::path& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    const bool stat_ok = ::fstat(fd, &st) == 0;
    if (!stat_ok || !S_ISREG(st.st_mode)) {
        // Pipes, /proc files and folders: the general reader handles (or
        // refuses) them; the copy is cheap next to their rarity.
        ::close(fd);
        std::string bytes;
        if (!ReadWholeFile(path, bytes, error)) return nullptr;
        auto out = std::make_shared<LargeBuffer>(bytes.size());
        std::memcpy(out->data(), bytes.data(), bytes.size());
        out->set_size(bytes.size());
        return out;
    }
    // Only the bytes fstat reported are read: a file that grew after fstat is cut at that size.
    const auto expected = static_cast<std::size_t>(st.st_size);
    auto out = std::make_shared<LargeBuffer>(expected);
    std::size_t got = 0;
    while (got < expected) {
        ssize_t n = ::read(fd, out->data() + got, expected - got);
        if (n == 0) break;  // the file shrank meanwhile: keep what is there
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = std::strerror(errno);
            ::close(fd);
            return nullptr;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // An empty file gives a buffer of size 0, though LargeBuffer still allocates one byte.
    out->set_size(got);
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    // This is only a capacity hint; the vector grows past it when lines are shorter.
    lines.reserve(bytes.size() / 24 + 1);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const void* hit = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data())
                              : bytes.size();
        std::size_t len = end - start;
        // The CR is dropped only when an LF follows it: "a\r\nb\r" gives "a" and "b\r".
        if (hit && len > 0 && bytes[end - 1] == '\r') --len;
        lines.push_back(bytes.substr(start, len));
        // Stepping past the LF means a final LF adds no empty line: "a\n" gives one line, "a\n\n"
        // gives "a" and "".
        start = end + 1;
    }
    return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    // The size is exact: every line, the last one too, gets two bytes of CR LF. An empty vector
    // gives an empty string.
    for (auto& l : lines) total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

namespace {
namespace fs = std::filesystem;

// Flushes a folder's entries (a rename is only durable once its folder is).
bool SyncFolder(const fs::path& dir, std::string* why) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        if (why) *why = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

// A bare file name has no parent path, so "." keeps the temporary and the folder flush in the
// current folder.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The file a save writes: a symbolic link is followed to its target.
fs::path SaveTarget(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    // weakly_canonical resolves the whole chain of links. When that fails the link path itself is
    // returned, and a rename over it replaces the link.
    fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target;
}
}  // namespace

fs::path MakeTemporaryBeside(const fs::path& path, std::string* error) {
    // mkstemp replaces the six X with a unique suffix and creates the file; RemoveStaleTemporaries
    // matches exactly this shape.
    std::string tmpl = (FolderOf(path) / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (error) *error = path.string() + ": " + std::strerror(errno);
        return {};
    }
    ::close(fd);
    return tmpl;
}

bool WriteIntoFile(const fs::path& path, std::string_view bytes, std::string* error, const WriteFaultHook& fault) {
    // There is no O_CREAT, so the file must already exist, as MakeTemporaryBeside's does. There is
    // also no fsync; CommitTemporary flushes it.
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    auto fail = [&](int e) {
        if (error) *error = path.string() + ": " + std::strerror(e);
        if (fd >= 0) ::close(fd);
        return false;
    };
    if (fd < 0) return fail(errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        // The hook is asked before each chunk of at most 64 KiB and once after the last, so a test
        // can fail the write at offset 0, between chunks, or after every byte is out.
        if (fault && !fault(written)) return fail(ENOSPC);
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - written, 1 << 16);
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (fault && !fault(written)) return fail(ENOSPC);
    if (::close(fd) != 0) {
        // close has released the descriptor even on error, so fail must not close it again.
        fd = -1;
        return fail(errno);
    }
    return true;
}

bool CommitTemporary(const fs::path& temporary, const fs::path& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        ::unlink(temporary.c_str());
        if (error) *error = path.string() + ": " + why;
        return false;
    };
    // The temporary is reopened only to fsync it, since WriteIntoFile closed its descriptor
    // without flushing.
    int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    const bool synced = ::fsync(fd) == 0;
    // errno is saved before close, which may overwrite it.
    const int e = errno;
    ::close(fd);
    if (!synced) return fail(std::strerror(e));
    const fs::path target = SaveTarget(path);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(std::strerror(errno));
    std::string why;
    // The rename has already consumed the temporary, so nothing is removed here. The new contents
    // are in place, and the message says so.
    if (!SyncFolder(FolderOf(target), &why)) {
        if (error) *error = path.string() + ": written, but the folder could not be flushed: " + why;
        return false;
    }
    return true;
}

std::size_t RemoveStaleTemporaries(const fs::path& dir, const std::vector<std::string_view>& names,
                                   long min_age_seconds) {
    std::size_t removed = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        bool ours = false;
        for (std::string_view name : names) {
            const std::string prefix = "." + std::string(name) + ".";
            // A temporary of "usering.txt" looks like ".usering.txt.a1B2c3": the prefix plus
            // exactly six characters.
            ours = ours || (file.size() == prefix.size() + 6 && file.compare(0, prefix.size(), prefix) == 0);
        }
        if (!ours || !it->is_regular_file(ec)) continue;
        const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - it->last_write_time(ec)).count();
        // Entries whose time cannot be read are skipped, as are those younger than
        // min_age_seconds, which may belong to a save still running.
        if (ec || age < min_age_seconds) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

bool WriteFileAtomically(const std::filesystem::path& link_or_path, std::string_view bytes,
                         std::string* error, bool keep_backup, const WriteFaultHook& fault) {
    // A link is written through: its target gets the new bytes and the .bak.
    const fs::path path = SaveTarget(link_or_path);
    auto fail = [&](const std::string& why) {
        if (error) *error = path.string() + ": " + why;
        return false;
    };
    fs::path dir = FolderOf(path);
    // The temporary is made in the target's own folder, so the rename stays within one filesystem
    // and replaces the name in one step.
    std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return fail(std::strerror(errno));
    const std::string tmp = tmpl;
    // From here on every failure closes and deletes the temporary, so the target is never touched.
    auto abandon = [&](const std::string& why) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(why);
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        if (fault && !fault(written)) return abandon(std::strerror(ENOSPC));
        std::size_t chunk = std::min<std::size_t>(bytes.size() - written, 1 << 16);
        ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(std::strerror(errno));
        }
        written += static_cast<std::size_t>(n);
    }
    if (fault && !fault(written)) return abandon(std::strerror(ENOSPC));
    // The data must reach the disk before the rename; otherwise a crash could leave the name on a
    // partly written file.
    if (::fsync(fd) != 0) return abandon(std::strerror(errno));
    // Keep the permissions of the file we replace; new files get 0644.
    struct stat st {};
    ::fchmod(fd, ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail(std::strerror(errno));
    }
    std::error_code ec;
    // Without an existing file there is nothing to keep, and no .bak is made.
    if (keep_backup && fs::exists(path, ec)) {
        fs::path bak = path;
        bak += ".bak";
        // A hard link keeps the old file in place until the rename replaces it.
        fs::remove(bak, ec);
        // Where a hard link cannot be made, a full copy is tried instead. If that fails too, the
        // save stops before the rename and the old file stays as it was.
        if (::link(path.c_str(), bak.c_str()) != 0) {
            ec.clear();
            fs::copy_file(path, bak, ec);
            if (ec) {
                ::unlink(tmp.c_str());
                return fail("the previous version could not be kept as " + bak.filename().string() + " (" +
                            ec.message() + "); nothing was changed");
            }
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(e));
    }
    std::string why;
    // A failed folder flush leaves the new file in place; only whether the rename survives a crash
    // is uncertain.
    if (!SyncFolder(dir, &why)) return fail("written, but the folder could not be flushed: " + why);
    return true;
}

}  // namespace zelmor::store
