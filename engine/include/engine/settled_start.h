#pragma once
// What only the start used, given back once it has settled.
//
// The start's allocations leave free pages in the allocator's heaps (one per thread that
// allocated) that it keeps until told otherwise. The loader reads a library's relocation entries
// once, while it loads it (the application library's fill 2.3 MB, nearly all naming toolkit
// binding functions its vtables point at), and never again. And each page of code or read-only
// data the start runs or reads brings the kernel's whole 64 kB window around it into the
// process (fault-around): the sign-in page's start leaves 5.7 MB of the application library's
// code resident, of which an idle page runs about 200 kB. All of it stays resident for the
// whole run unless given back.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PageRange {
  std::uintptr_t begin = 0;
  std::size_t length = 0;
};

// The whole pages of the loaded library `handle` (from dlopen) that hold only its file's bytes:
// those of every segment mapped read-only (code, read-only data, unwind tables, symbols and
// relocation entries), without a page shared with a writable segment or with the part made
// read-only after relocation. Empty when there is no library or the loader wrote into its
// read-only segments (text relocations).
std::vector<PageRange> loadedFilePages(void* handle);

// Returns the allocator's free pages to the system and drops the library's file pages from the
// resident set. Nothing there was ever written, so a page used again comes back from the page
// cache as it was (a minor fault); a process a debugger follows keeps them, breakpoints and all.
void releaseStartMemory(void* handle);

}  // namespace engine
