// Saves generation after generation of large preference values until it is killed, printing the
// number of each generation handed to the store. The first generation is flushed, so every key
// is on disk before the parent starts waiting for its moment to kill.
//
// Usage: preference_burst_writer <database file> <first generation>

#include <cstdio>
#include <cstdlib>

#include "platform/storage/preference_store.h"
#include "preference_burst.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  auto store = platform::PreferenceStore::open(argv[1]);
  const int first = std::atoi(argv[2]);
  for (int generation = first;; ++generation) {
    for (int key = 0; key < burst::kKeys; ++key)
      store->set(burst::keyName(key), burst::value(generation, key));
    if (generation == first) store->flush();
    std::printf("%d\n", generation);
    std::fflush(stdout);
  }
}
