/*
 * Hands each libFuzzer input, as a view over its bytes, to readPriceOiAnswers.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reader_families.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::readPriceOiAnswers(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
