// Memory for the loader's big blocks: the decoded dictionary files and the
// entry indexes of their lists.
//
// A fresh process loading the dictionaries touches tens of megabytes exactly
// once. With 4 KiB pages every first touch is a page fault, and on virtual
// machines those faults cost more than the whole decode. Blocks of a
// megabyte or more are therefore mapped 2 MiB-aligned and marked for
// transparent huge pages, so the kernel backs them with a few large pages.
// Where huge pages are off, the same code falls back to ordinary pages.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace zelmor::store {

/// Blocks below this size come from the ordinary allocator.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{1} << 20;

/// `bytes` of uninitialised memory, 2 MiB-aligned and advised for huge
/// pages. Throws std::bad_alloc when the system has no memory left.
void* AllocateLarge(std::size_t bytes);
/// Returns a block of AllocateLarge(bytes) with the same `bytes`.
void FreeLarge(void* block, std::size_t bytes) noexcept;

/// std::allocator for big vectors: large requests go to AllocateLarge, the
/// rest to the ordinary heap. Stateless, so all instances compare equal.
template <class T>
struct LargePageAllocator {
    using value_type = T;
    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeBlockBytes) return std::allocator<T>().allocate(n);
        return static_cast<T*>(AllocateLarge(bytes));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargeBlockBytes)
            std::allocator<T>().deallocate(p, n);
        else
            FreeLarge(p, bytes);
    }
    template <class U>
    bool operator==(const LargePageAllocator<U>&) const noexcept { return true; }
};

/// A byte buffer of fixed capacity whose contents are not initialised (the
/// loader reads the file straight into it). `size` may be lowered after the
/// fill, never raised past the capacity.
class LargeBuffer {
public:
    explicit LargeBuffer(std::size_t capacity);
    ~LargeBuffer();
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    void set_size(std::size_t n) { size_ = n < capacity_ ? n : capacity_; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace zelmor::store
