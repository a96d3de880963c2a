#pragma once
// The values the burst writer saves generation after generation, and the check that a value read
// back is one whole generation: shared by the writer program and the test that kills it.

#include <string>

#include <nlohmann/json.hpp>

namespace burst {

constexpr int kKeys = 8;
constexpr size_t kBlobBytes = 256 * 1024;  // large enough that a commit spans many pages

inline std::string keyName(int key) { return "burst_key_" + std::to_string(key); }

inline char fill(int generation) { return static_cast<char>('a' + generation % 26); }

inline nlohmann::json value(int generation, int key) {
  return {{"generation", generation},
          {"key", key},
          {"blob", std::string(kBlobBytes, fill(generation))},
          {"ratio", generation * 0.25},
          {"end", generation}};
}

// The generation of `v` when it is whole and belongs to `key`, else -1.
inline int wholeGeneration(const nlohmann::json& v, int key) {
  if (!v.is_object() || !v.contains("generation") || !v["generation"].is_number_integer())
    return -1;
  const int generation = v["generation"].get<int>();
  const auto& blob = v.value("blob", nlohmann::json());
  if (v.value("key", -1) != key || v.value("end", -1) != generation ||
      v.value("ratio", -1.0) != generation * 0.25 || !blob.is_string() ||
      blob.get_ref<const std::string&>() != std::string(kBlobBytes, fill(generation)))
    return -1;
  return generation;
}

}  // namespace burst
