#pragma once
// Storage for a long history's columns: from a few hundred thousand rows on, a column stands in
// whole huge pages, which the kernel maps one fault each; taken 4 KiB at a time as the rows were
// first written, the faults of a fresh chart cost more than computing it. Shorter columns come
// from the heap as usual.

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace chart {

namespace column_pages {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this a column keeps to the heap: a huge page would hold it with room to spare.
inline constexpr std::size_t kLeast = std::size_t{3} << 19;

inline std::size_t rounded(std::size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

inline void* map(std::size_t bytes) {
  const std::size_t size = rounded(bytes);
  // Mapped one huge page longer, then cut to a huge page's boundary.
  void* raw =
      mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto at = reinterpret_cast<std::uintptr_t>(raw);
  const auto start = (at + kHugePage - 1) / kHugePage * kHugePage;
  if (start > at) munmap(raw, start - at);
  const std::size_t tail = at + size + kHugePage - (start + size);
  if (tail > 0) munmap(reinterpret_cast<void*>(start + size), tail);
  // Where the kernel does not, the small pages come as before.
  madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(start);
}

inline void unmap(void* p, std::size_t bytes) { munmap(p, rounded(bytes)); }

}  // namespace column_pages

template <typename T>
struct ColumnAllocator {
  using value_type = T;
  ColumnAllocator() = default;
  template <typename U>
  ColumnAllocator(const ColumnAllocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= column_pages::kLeast) return static_cast<T*>(column_pages::map(bytes));
    return static_cast<T*>(::operator new(bytes));
  }
  void deallocate(T* p, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= column_pages::kLeast) {
      column_pages::unmap(p, bytes);
    } else {
      ::operator delete(p);
    }
  }
  template <typename U>
  bool operator==(const ColumnAllocator<U>&) const {
    return true;
  }
};

template <typename T>
using Column = std::vector<T, ColumnAllocator<T>>;

}  // namespace chart
