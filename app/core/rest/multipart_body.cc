/*
 * Builds the bytes of a form upload and the content type that goes with them. multipartFormBody
 * first settles a boundary that occurs in no part's bytes and only then writes the parts, since
 * the same boundary stands in the content type, before each part and at the end. filePart prepares
 * a part for a file's bytes.
 */
#include "core/rest/multipart_body.h"

#include <random>

namespace core {
namespace {

// Quotes and line breaks would end the header's quoted text early, and a backslash would escape
// the closing quote for a reader of quoted strings: all are percent-escaped, as browsers do the
// first two.
std::string quotedHeaderText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"')
      out += "%22";
    else if (c == '\\')
      out += "%5C";
    else if (c == '\r')
      out += "%0D";
    else if (c == '\n')
      out += "%0A";
    else
      out += c;
  }
  return out;
}

std::string randomBoundary() {
  static constexpr char kAlphabet[] =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::random_device device;
  // The range includes both ends and sizeof counts the closing NUL: 62 characters make a size of
  // 63, so the highest index is 61.
  std::uniform_int_distribution<int> pick(0, sizeof(kAlphabet) - 2);
  std::string boundary = "----VantyrFormBoundary";
  for (int i = 0; i < 24; ++i) boundary += kAlphabet[pick(device)];
  return boundary;
}

bool anyPartHolds(const std::vector<MultipartPart>& parts, std::string_view boundary) {
  for (const auto& part : parts)
    if (part.bytes.find(boundary) != std::string::npos) return true;
  return false;
}

}  // namespace

RawBody multipartFormBody(const std::vector<MultipartPart>& parts, std::string_view boundarySeed) {
  // The loop below must end: each round adds one character, and a boundary longer than every part
  // cannot occur in one.
  std::string boundary = boundarySeed.empty() ? randomBoundary() : std::string(boundarySeed);
  while (anyPartHolds(parts, boundary)) boundary += "x";
  RawBody body;
  body.contentType = "multipart/form-data; boundary=" + boundary;
  for (const auto& part : parts) {
    body.bytes += "--" + boundary + "\r\n";
    body.bytes += "Content-Disposition: form-data; name=\"" + quotedHeaderText(part.name) + "\"";
    if (!part.fileName.empty())
      body.bytes += "; filename=\"" + quotedHeaderText(part.fileName) + "\"";
    body.bytes += "\r\n";
    if (!part.contentType.empty()) body.bytes += "Content-Type: " + part.contentType + "\r\n";
    // The empty line ends the part's headers; without it the first bytes of the content would be
    // read as headers.
    body.bytes += "\r\n";
    body.bytes += part.bytes;
    body.bytes += "\r\n";
  }
  // The closing boundary carries two more dashes. With no parts it is the whole body.
  body.bytes += "--" + boundary + "--\r\n";
  return body;
}

MultipartPart filePart(std::string field, std::string_view path, std::string bytes) {
  // "/tmp/icons/a.png" gives "a.png" and a path without a slash is taken whole. A path ending in a
  // slash gives an empty name, for which multipartFormBody writes no filename.
  const auto slash = path.find_last_of('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return MultipartPart{.name = std::move(field),
                       .fileName = std::move(name),
                       .contentType = "application/octet-stream",
                       .bytes = std::move(bytes)};
}

}  // namespace core
