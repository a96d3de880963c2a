// A library whose table points at another library's functions: every entry is a relocation the
// loader applies by name when it loads the library, 2,048 of them, several pages of entries.

#include <cstdlib>
#include <cstring>

#define FOUR(f) f, f, f, f
#define SIXTEEN(f) FOUR(f), FOUR(f), FOUR(f), FOUR(f)
#define SIXTY_FOUR(f) SIXTEEN(f), SIXTEEN(f), SIXTEEN(f), SIXTEEN(f)
#define TWO_FIFTY_SIX(f) SIXTY_FOUR(f), SIXTY_FOUR(f), SIXTY_FOUR(f), SIXTY_FOUR(f)
#define THOUSAND_TWENTY_FOUR(f) \
  TWO_FIFTY_SIX(f), TWO_FIFTY_SIX(f), TWO_FIFTY_SIX(f), TWO_FIFTY_SIX(f)

extern "C" {
__attribute__((visibility("default"))) extern const void* const kFixtureTable[];
__attribute__((visibility("default"))) extern const unsigned kFixtureTableSize;

const void* const kFixtureTable[] = {
    THOUSAND_TWENTY_FOUR(reinterpret_cast<const void*>(&std::strlen)),
    THOUSAND_TWENTY_FOUR(reinterpret_cast<const void*>(&std::getenv))};
const unsigned kFixtureTableSize = sizeof kFixtureTable / sizeof kFixtureTable[0];
}
