#include "core/store/large_pages.h"

#include <cstdint>
#include <mutex>
#include <sys/mman.h>

namespace zelmor::store {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Freed blocks kept for the next load of the same size: the program reloads
// a dictionary after every edit, and a block that is still mapped costs no
// page faults the second time. Bounded, so a process never holds much more
// than one spare copy of its dictionaries.
struct SpareBlocks {
    static constexpr std::size_t kSlots = 8;
    static constexpr std::size_t kMaxBytes = std::size_t{96} << 20;
    std::mutex mutex;
    void* block[kSlots] = {};
    std::size_t size[kSlots] = {};
    std::size_t total = 0;

    void* Take(std::size_t bytes) {
        std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < kSlots; ++i)
            if (block[i] && size[i] == bytes) {
                void* b = block[i];
                block[i] = nullptr;
                total -= bytes;
                return b;
            }
        return nullptr;
    }
    bool Keep(void* b, std::size_t bytes) {
        std::lock_guard lock(mutex);
        if (total + bytes > kMaxBytes) return false;
        for (std::size_t i = 0; i < kSlots; ++i)
            if (!block[i]) {
                block[i] = b;
                size[i] = bytes;
                total += bytes;
                return true;
            }
        return false;
    }
};

SpareBlocks& Spares() {
    // Never destroyed: lists in static storage may free blocks at exit.
    static SpareBlocks* spares = new SpareBlocks;
    return *spares;
}

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    const std::size_t size = RoundUp(bytes == 0 ? 1 : bytes, kHugePage);
    if (void* spare = Spares().Take(size)) return spare;
    // Map one huge page more than needed and cut the unaligned ends off, so
    // the block starts on a 2 MiB boundary (huge pages need that alignment).
    const std::size_t mapped = size + kHugePage;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = RoundUp(start, kHugePage);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t end = start + mapped;
    if (end > aligned + size) ::munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
#ifdef MADV_HUGEPAGE
    // Only advice: without huge pages the block simply stays in small pages.
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const std::size_t size = RoundUp(bytes == 0 ? 1 : bytes, kHugePage);
    if (!Spares().Keep(block, size)) ::munmap(block, size);
}

LargeBuffer::LargeBuffer(std::size_t capacity) : capacity_(capacity) {
    if (capacity_ >= kLargeBlockBytes)
        data_ = static_cast<char*>(AllocateLarge(capacity_));
    else
        data_ = new char[capacity_ == 0 ? 1 : capacity_];
}

LargeBuffer::~LargeBuffer() {
    if (capacity_ >= kLargeBlockBytes)
        FreeLarge(data_, capacity_);
    else
        delete[] data_;
}

}  // namespace zelmor::store
