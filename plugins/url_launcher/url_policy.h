#pragma once
// Which addresses the application may hand to the desktop: web pages (http and https with a
// host) and e-mail (mailto). Local files, scripts, inline data and anything unparsable are not.

#include <string_view>

namespace plugins {

bool isOpenableUrl(std::string_view url);

}  // namespace plugins
