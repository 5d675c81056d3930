#pragma once

#include <cstddef>
#include <string>

// Helpers for the buffers of tens of megabytes that loading a large bank fills. Most of the
// cost of filling fresh memory is the kernel's: a page fault, and zeroing, for every page.
// Buffers smaller than a few megabytes are left as they are.

// From this size on, a buffer is large: a system call or a thread of its own for it saves
// more than it costs.
inline constexpr std::size_t large_buffer = std::size_t(4) << 20;

// Asks the kernel to back `data` to `data + size`, not yet touched, with huge pages where it
// can: one page fault in 512. Only advice: systems without huge pages go on as before.
void advise_huge_pages(const void* data, std::size_t size);

// An empty text with room for `bytes` bytes, that room already backed by memory, so that
// filling it takes no page faults. Meant to be made on another thread while this one works.
std::string text_room(std::size_t bytes);

// Gives back to the system the memory of the room in `text` beyond its end; the text stays
// as it is, and can still grow.
void release_room_beyond(std::string& text);
