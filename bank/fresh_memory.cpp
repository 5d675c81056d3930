#include "fresh_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

// The whole pages inside `data` to `data + size`, as a start and a length.
struct PageRange {
    void* start;
    std::size_t length;
};

PageRange whole_pages_in(const void* data, std::size_t size) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = (std::uintptr_t(data) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(data) + size) & ~(page - 1);
    return {reinterpret_cast<void*>(start), end > start ? end - start : 0};
}

void advise_whole_pages(const void* data, std::size_t size, int advice) {
    if (const PageRange pages = whole_pages_in(data, size); pages.length > 0)
        madvise(pages.start, pages.length, advice);
}

void advise(const void* data, std::size_t size, int advice) {
    if (size >= large_buffer)
        advise_whole_pages(data, size, advice);
}

} // namespace

void advise_huge_pages(const void* data, std::size_t size) {
    advise(data, size, MADV_HUGEPAGE);
}

std::string text_room(std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    advise_huge_pages(text.data(), text.capacity());
#ifdef MADV_POPULATE_WRITE
    // Faults the pages in now; kernels before 5.14 refuse the advice, and the pages then
    // come when they are first written, as usual.
    advise(text.data(), text.capacity(), MADV_POPULATE_WRITE);
#endif
    return text;
}

void release_room_beyond(std::string& text) {
    if (text.capacity() < large_buffer)
        return;
    // The byte after the end holds the terminating zero.
    const std::size_t used = text.size() + 1;
    advise_whole_pages(text.data() + used, text.capacity() + 1 - used, MADV_DONTNEED);
}
