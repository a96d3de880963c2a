#include "engine/settled_start.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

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

// Whether a debugger follows the process.
bool traced() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("TracerPid:")) return std::strtol(line.c_str() + 10, nullptr, 10) != 0;
  return false;
}

}  // namespace

std::vector<PageRange> loadedFilePages(void* handle) {
  link_map* map = nullptr;
  if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_ld) return {};
  Found found{map->l_addr, map->l_name};
  if (!dl_iterate_phdr(findByBase, &found) || !found.headers) return {};
  for (const ElfW(Dyn)* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
    if (entry->d_tag == DT_TEXTREL) return {};  // the loader wrote into read-only segments
    if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)) return {};
  }
  const ElfW(Addr) base = map->l_addr;
  const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
  // A page qualifies only when no writable segment and no part made read-only after relocation
  // (written pages, which are the process's own) shares it: the loader maps such a page once,
  // writable.
  auto written = [&](ElfW(Addr) begin, ElfW(Addr) end) {
    for (ElfW(Half) i = 0; i < found.count; ++i) {
      const ElfW(Phdr)& header = found.headers[i];
      const bool writable = header.p_type == PT_LOAD && (header.p_flags & PF_W);
      if (!writable && header.p_type != PT_GNU_RELRO) continue;
      const ElfW(Addr) from = (base + header.p_vaddr) / page * page;
      const ElfW(Addr) to = (base + header.p_vaddr + header.p_memsz + page - 1) / page * page;
      if (begin < to && from < end) return true;
    }
    return false;
  };
  std::vector<PageRange> pages;
  for (ElfW(Half) i = 0; i < found.count; ++i) {
    const ElfW(Phdr)& header = found.headers[i];
    if (header.p_type != PT_LOAD || (header.p_flags & PF_W)) continue;
    const ElfW(Addr) first = (base + header.p_vaddr + page - 1) / page * page;
    const ElfW(Addr) last = (base + header.p_vaddr + header.p_filesz) / page * page;
    for (ElfW(Addr) at = first; at < last; at += page) {
      if (written(at, at + page)) continue;
      if (!pages.empty() && pages.back().begin + pages.back().length == at)
        pages.back().length += page;
      else
        pages.push_back({at, page});
    }
  }
  return pages;
}

void releaseStartMemory(void* handle) {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  if (traced()) return;  // a debugger's breakpoints live in written copies of code pages
  for (const PageRange& range : loadedFilePages(handle))
    madvise(reinterpret_cast<void*>(range.begin), range.length, MADV_DONTNEED);
}

}  // namespace engine
