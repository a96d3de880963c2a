#pragma once
// The sign-in design's pictures (logo, background) as the pages draw them: fetched from the
// service's public picture address without a token and without following a redirect, decoded
// off the main loop, and kept for the run so a page rebuilt for a new language draws at once.
// An answer over 8 MiB, a picture over 4,096 pixels a side or one that fails leaves nothing.
// Main-loop thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gdkmm/pixbuf.h>

#include "platform/net/http_client.h"

namespace account::ui {

inline constexpr std::size_t kMaxDesignPictureBytes = 8 * 1024 * 1024;
inline constexpr int kMaxDesignPictureSide = 4096;

// Decodes a picture's bytes; null when they are no picture or it is too large a side.
Glib::RefPtr<Gdk::Pixbuf> decodeDesignPicture(const std::string& bytes);

class DesignPictures : public std::enable_shared_from_this<DesignPictures> {
 public:
  using Done = std::function<void(Glib::RefPtr<Gdk::Pixbuf>)>;  // null: nothing to draw
  // `http` may give none (nothing is fetched); `baseUrl` is the current server's address.
  DesignPictures(std::function<std::shared_ptr<platform::HttpClient>()> http,
                 std::function<std::string()> baseUrl);

  // The picture of a valid id, later on the main loop; at once from what the run holds. A
  // caller gone by then guards its own callback.
  void load(const std::string& id, Done done);

 private:
  struct Entry {
    bool done = false;
    Glib::RefPtr<Gdk::Pixbuf> picture;
    std::vector<Done> waiting;
    platform::RequestHandle call;
  };
  void finish(const std::string& id, Glib::RefPtr<Gdk::Pixbuf> picture);

  std::function<std::shared_ptr<platform::HttpClient>()> http_;
  std::function<std::string()> baseUrl_;
  std::map<std::string, Entry> entries_;
};

// Loads one picture id for a page; empty: the page draws no pictures.
using DesignPictureSource = std::function<void(const std::string& id, DesignPictures::Done)>;

}  // namespace account::ui
