#pragma once
// What only the start used, given back once it has settled.
//
// The start's allocations leave free pages in the allocator's heaps (one per thread that
// allocated) that it keeps until told otherwise. The loader reads a library's relocation entries
// once, while it loads it (the application library's fill 2.3 MB, nearly all naming toolkit
// binding functions its vtables point at), and never again; they stay mapped, and so resident,
// for the whole run.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PageRange {
  std::uintptr_t begin = 0;
  std::size_t length = 0;
};

// The whole pages of the loaded library `handle` (from dlopen) that hold only its relocation
// entries (those the loader applied at load, not the lazily bound calls'), where they stand in a
// read-only segment the loader never wrote to. Empty when there are none or the library is not
// laid out so.
std::vector<PageRange> loadedRelocationPages(void* handle);

// Returns the allocator's free pages to the system and drops the library's relocation entries
// from the resident set. The pages stay the file's: read again, they come back from the page
// cache unchanged.
void releaseStartMemory(void* handle);

}  // namespace engine
