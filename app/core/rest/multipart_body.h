#pragma once
// A multipart form body ("multipart/form-data", RFC 7578) for uploads of pictures and icons: the
// parts' bytes are sent as they are, under a boundary that none of them contains.
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct MultipartPart {
  std::string name{};      // the form field
  std::string fileName{};  // empty: a plain field without a file name
  std::string contentType = "application/octet-stream";
  std::string bytes{};
};

struct RawBody {
  std::string contentType{};  // with its parameters ("multipart/form-data; boundary=...")
  std::string bytes{};
};

// The body of `parts` in order. `boundarySeed` only makes tests repeatable; the boundary is
// lengthened until no part holds it.
RawBody multipartFormBody(const std::vector<MultipartPart>& parts,
                          std::string_view boundarySeed = {});

// A file part named `field` holding `bytes`, with the last segment of `path` as its file name.
MultipartPart filePart(std::string field, std::string_view path, std::string bytes);

}  // namespace core
