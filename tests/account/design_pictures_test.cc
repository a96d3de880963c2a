// The sign-in design's pictures from the loopback service: fetched without a token and without
// following a redirect, bounded in bytes and in size, kept once they came, asked again when not.

#include <gtest/gtest.h>

#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>

#include "account/ui/sign_in/design_pictures.h"
#include "support/main_loop.h"
#include "support/service_test.h"

namespace {

using support::FakeService;

// Encodes a plain one-colour image as real PNG bytes, so that a refused case is refused for its
// size alone and not because it cannot be decoded.
std::string png(int width, int height) {
  auto picture = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, width, height);
  picture->fill(0x2266aaff);
  gchar* buffer = nullptr;
  gsize size = 0;
  picture->save_to_buffer(buffer, size, "png");
  // The length is passed because PNG data holds zero bytes, and the buffer is copied before it is
  // given back with g_free, since GLib allocated it.
  std::string out(buffer, size);
  g_free(buffer);
  return out;
}

class DesignPicturesTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    Gtk::Main::init_gtkmm_internals();  // the picture wrappers
    http_ = platform::HttpClient::create();
    // Both callables read the fixture's members when they are called, so the loader holds no copy
    // of the client or of the address.
    pictures_ = std::make_shared<account::ui::DesignPictures>(
        [this] { return http_; }, [this] { return service_->baseUrl(); });
  }
  // What one load gives: none while it has not answered, else whether a picture came.
  std::optional<Glib::RefPtr<Gdk::Pixbuf>> load(const std::string& id) {
    // The outer optional tells an answered load from a pending one. An empty RefPtr inside it
    // means the load answered without a picture.
    std::optional<Glib::RefPtr<Gdk::Pixbuf>> got;
    pictures_->load(id, [&](Glib::RefPtr<Gdk::Pixbuf> picture) { got = picture; });
    support::pumpUntil([&] { return got.has_value(); });
    return got;
  }
  std::string path(const std::string& id) { return "/public/auth-design-images/" + id; }
  FakeService::Response bytes(std::string body) {
    return FakeService::Response{
        .status = 200, .headers = {{"Content-Type", "image/png"}}, .body = std::move(body)};
  }

  std::shared_ptr<platform::HttpClient> http_;
  std::shared_ptr<account::ui::DesignPictures> pictures_;
};

TEST_F(DesignPicturesTest, APictureComesWithoutATokenAndIsKept) {
  const std::string id(32, 'a');
  service_->route("GET", path(id), bytes(png(20, 10)));
  auto got = load(id);
  ASSERT_TRUE(got && *got);
  EXPECT_EQ((*got)->get_width(), 20);
  EXPECT_EQ((*got)->get_height(), 10);
  ASSERT_EQ(service_->requestCount(), 1u);
  EXPECT_EQ(service_->requests()[0].header("Authorization"), std::nullopt);
  // The second load must still call back with a picture, while the request count stays at 1.
  got = load(id);
  ASSERT_TRUE(got && *got);
  EXPECT_EQ(service_->requestCount(), 1u) << "the run keeps what came";
}

TEST_F(DesignPicturesTest, WhatShowsNothing) {
  struct Case {
    const char* what;
    // Repeated 32 times to form the id, so each row has an address of its own and no row is
    // answered by what an earlier one left.
    char digit;
    FakeService::Response answer;
    std::size_t requests;
  };
  // The limits are passed by one: 8 * 1024 * 1024 + 1 bytes, and 4,097 pixels in a picture one
  // pixel high, whose body stays far below the byte limit. Following the redirect would show as a
  // second request.
  const Case cases[] = {
      {"a redirect is not followed", 'b',
       FakeService::Response{.status = 302,
                             .headers = {{"Location", "/public/auth-design-images/x"}}},
       1},
      {"more than 8 MiB", 'c', bytes(std::string(8 * 1024 * 1024 + 1, 'x')), 1},
      {"4,097 pixels wide", 'd', bytes(png(4097, 1)), 1},
      {"no picture", 'e', bytes("not a picture"), 1},
      {"a refusal", 'f', FakeService::Response::json(500, "{}"), 1},
  };
  // The service counts over the whole test, so each row is judged by the difference from this
  // mark.
  std::size_t before = 0;
  for (const auto& c : cases) {
    const std::string id(32, c.digit);
    service_->route("GET", path(id), c.answer);
    auto got = load(id);
    ASSERT_TRUE(got) << c.what;
    EXPECT_FALSE(*got) << c.what;
    EXPECT_EQ(service_->requestCount() - before, c.requests) << c.what;
    before = service_->requestCount();
  }
  // A picture that did not come is asked again; an id that is not one is never asked.
  service_->route("GET", path(std::string(32, 'f')), bytes(png(2, 2)));
  // The same id was answered with 500 in the last row. A picture now shows that the failure was
  // not kept.
  auto again = load(std::string(32, 'f'));
  ASSERT_TRUE(again && *again);
  // Upper-case letters, one character too few and a path out of the folder are all answered with
  // no picture.
  for (const std::string& id : {std::string(32, 'A'), std::string(31, 'a'), std::string("../x")}) {
    auto got = load(id);
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got) << id;
  }
  // The one request since the last row is the repeated load of the 'f' id.
  EXPECT_EQ(service_->requestCount(), before + 1);
}

}  // namespace
