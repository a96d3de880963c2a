/*
 * Fetches pictures by id, decodes them on a worker and answers the callers that wait. entries_
 * holds one entry per id, either finished with its picture or under way with its waiting
 * callbacks, so requests made meanwhile share one download. load() starts the work and finish()
 * ends it, both for success and failure. Only decodePicture() runs off the main loop; the map is
 * touched on the main loop alone.
 */
#include "account/ui/sign_in/design_pictures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "account/sign_in/sign_in_design.h"
#include "common/debug_log.h"
#include "platform/json_worker.h"

namespace account::ui {

namespace {

// Runs on any thread: no wrapper objects, only the C picture (owned by the caller).
GdkPixbuf* decodePicture(const std::string& bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  // The size comes before any pixel: a picture too large a side is never decoded.
  bool tooLarge = false;
  // The handler writes to a local variable through its pointer, which is sound because the loader
  // is released before this function returns.
  g_signal_connect(loader, "size-prepared",
                   G_CALLBACK(+[](GdkPixbufLoader* self, int width, int height, gpointer flag) {
                     // A side of 4096 passes and 4097 does not. The flag is what refuses the
                     // picture below; the 1 by 1 size just keeps the loader from building a large
                     // one.
                     if (width > kMaxDesignPictureSide || height > kMaxDesignPictureSide) {
                       *static_cast<bool*>(flag) = true;
                       gdk_pixbuf_loader_set_size(self, 1, 1);
                     }
                   }),
                   &tooLarge);
  const bool written =
      gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(),
                              nullptr) != FALSE;
  // A loader must be closed before its last reference goes. Closing also ends the parsing, so data
  // cut short can fail here although the write succeeded.
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr) != FALSE;
  GdkPixbuf* out = nullptr;
  if (written && closed && !tooLarge) {
    // The loader owns its picture, so a reference of our own is needed before the loader is
    // released.
    if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader))
      out = GDK_PIXBUF(g_object_ref(pixbuf));
  }
  g_object_unref(loader);
  return out;
}

}  // namespace

Glib::RefPtr<Gdk::Pixbuf> decodeDesignPicture(const std::string& bytes) {
  GdkPixbuf* picture = decodePicture(bytes);
  // Glib::wrap takes over the reference decodePicture() returned, so there is nothing to release
  // here.
  return picture ? Glib::wrap(picture) : Glib::RefPtr<Gdk::Pixbuf>();
}

DesignPictures::DesignPictures(std::function<std::shared_ptr<platform::HttpClient>()> http,
                               std::function<std::string()> baseUrl)
    : http_(std::move(http)), baseUrl_(std::move(baseUrl)) {}

// Answers at once for an invalid id, a kept picture or a missing client; otherwise the callback
// waits in the entry. If three pages ask for one id before it arrives, the first makes the list 1
// long and sends, the next two make it 2 and 3 and return, and finish() calls all three.
void DesignPictures::load(const std::string& id, Done done) {
  if (!isDesignPictureId(id)) return done({});
  auto& entry = entries_[id];
  if (entry.done) return done(entry.picture);
  entry.waiting.push_back(std::move(done));
  if (entry.waiting.size() > 1) return;  // already on its way
  const auto client = http_ ? http_() : nullptr;
  if (!client) return finish(id, {});
  platform::HttpRequest request;
  request.url = designPictureAddress(baseUrl_ ? baseUrl_() : std::string(), id);
  request.maxBodyBytes = kMaxDesignPictureBytes;
  // The weak hold lets the store go while a request is under way; a late answer then finds nothing
  // and stops.
  entry.call = client->send(std::move(request), [weak = weak_from_this(),
                                                 id](platform::Result<platform::HttpResponse> r) {
    auto self = weak.lock();
    if (!self) return;
    if (!r || r->status != 200) {
      common::logDebug("A sign-in picture did not load: " +
                       (r ? "status " + std::to_string(r->status) : r.error().message));
      return self->finish(id, {});
    }
    auto bytes = std::make_shared<std::string>(std::move(r->body));
    auto picture = std::make_shared<GdkPixbuf*>(nullptr);
    // The two closures share the bytes and the result slot: the first fills the slot on the
    // worker, the second reads it afterwards.
    platform::detail::runOnWorker([bytes, picture] { *picture = decodePicture(*bytes); },
                                  [weak, id, picture] {
                                    // Wrapped before the store is looked up, so the picture's
                                    // reference is released even when the store is gone.
                                    auto wrapped = *picture ? Glib::wrap(*picture)
                                                            : Glib::RefPtr<Gdk::Pixbuf>();
                                    if (auto held = weak.lock()) held->finish(id, wrapped);
                                  });
  });
}

void DesignPictures::finish(const std::string& id, Glib::RefPtr<Gdk::Pixbuf> picture) {
  auto& entry = entries_[id];
  // The callbacks are moved out and called last, when the entry is already settled. One that calls
  // load() again then finds either the kept picture or no entry, and in the second case starts a
  // new request.
  auto waiting = std::move(entry.waiting);
  // A picture that did not come is asked again by the next page that draws it.
  if (picture) {
    entry.done = true;
    entry.picture = picture;
    entry.waiting.clear();
  } else {
    entries_.erase(id);
  }
  for (auto& done : waiting) done(picture);
}

}  // namespace account::ui
