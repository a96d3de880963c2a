#include "engine/settled_start.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

struct Found {
  ElfW(Addr) base = 0;
  const char* name = nullptr;
  const ElfW(Phdr) * headers = nullptr;
  ElfW(Half) count = 0;
};

int findByBase(dl_phdr_info* info, size_t, void* data) {
  auto* found = static_cast<Found*>(data);
  if (info->dlpi_addr != found->base || !info->dlpi_name ||
      std::strcmp(info->dlpi_name, found->name) != 0)
    return 0;
  found->headers = info->dlpi_phdr;
  found->count = info->dlpi_phnum;
  return 1;
}

}  // namespace

std::vector<PageRange> loadedRelocationPages(void* handle) {
  link_map* map = nullptr;
  if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_ld) return {};
  Found found{map->l_addr, map->l_name};
  if (!dl_iterate_phdr(findByBase, &found) || !found.headers) return {};
  const ElfW(Addr) base = map->l_addr;
  // Where the loader keeps the dynamic section writable it has already added the base to the
  // addresses in it; elsewhere they are the file's.
  auto address = [base](ElfW(Addr) value) { return value < base ? value + base : value; };
  ElfW(Addr) rela = 0, relr = 0;
  ElfW(Xword) relaSize = 0, relrSize = 0;
  for (const ElfW(Dyn)* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
    switch (entry->d_tag) {
      case DT_RELA:
        rela = address(entry->d_un.d_ptr);
        break;
      case DT_RELASZ:
        relaSize = entry->d_un.d_val;
        break;
      case DT_RELR:
        relr = address(entry->d_un.d_ptr);
        break;
      case DT_RELRSZ:
        relrSize = entry->d_un.d_val;
        break;
      case DT_TEXTREL:
        return {};  // the loader wrote into read-only segments
      default:
        break;
    }
  }
  // A range qualifies only inside a segment mapped read-only from the file and outside the part
  // made read-only after relocation (written pages, which are the process's own).
  auto clean = [&](ElfW(Addr) begin, ElfW(Addr) end) {
    bool inReadOnlyLoad = false;
    for (ElfW(Half) i = 0; i < found.count; ++i) {
      const ElfW(Phdr)& header = found.headers[i];
      const ElfW(Addr) from = base + header.p_vaddr;
      const ElfW(Addr) to = from + header.p_memsz;
      if (header.p_type == PT_GNU_RELRO && begin < to && from < end) return false;
      if (header.p_type == PT_LOAD && !(header.p_flags & PF_W) && from <= begin && end <= to &&
          end - from <= header.p_filesz)
        inReadOnlyLoad = true;
    }
    return inReadOnlyLoad;
  };
  const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
  std::vector<PageRange> pages;
  for (auto [begin, size] : {std::pair{rela, relaSize}, std::pair{relr, relrSize}}) {
    if (!begin || !size || !clean(begin, begin + size)) continue;
    const ElfW(Addr) first = (begin + page - 1) / page * page;
    const ElfW(Addr) last = (begin + size) / page * page;
    if (first < last) pages.push_back({first, last - first});
  }
  return pages;
}

void releaseStartMemory(void* handle) {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  for (const PageRange& range : loadedRelocationPages(handle))
    madvise(reinterpret_cast<void*>(range.begin), range.length, MADV_DONTNEED);
}

}  // namespace engine
