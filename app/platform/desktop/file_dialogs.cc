#include "platform/desktop/file_dialogs.h"

namespace platform {
namespace {

using nlohmann::json;

json filtersJson(const std::vector<FileFilter>& filters) {
  json list = json::array();
  for (const auto& filter : filters)
    list.push_back(
        {{"name", filter.name}, {"patterns", filter.patterns}, {"mimeTypes", filter.mimeTypes}});
  return list;
}

Result<std::optional<std::string>> chosenPath(const json& value) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) return detail::wrongShape();
  return value.get<std::string>();
}

}  // namespace

void FileDialogs::openFile(const std::string& title, const std::vector<FileFilter>& filters,
                           Callback<std::optional<std::string>> done) {
  detail::callPlugin<std::optional<std::string>>(
      messenger_, kChannel, "openFile", {{"title", title}, {"filters", filtersJson(filters)}},
      std::move(done), chosenPath);
}

void FileDialogs::saveFile(const std::string& title, const std::string& suggestedName,
                           const std::vector<FileFilter>& filters,
                           Callback<std::optional<std::string>> done, const std::string& folder) {
  nlohmann::json args{
      {"title", title}, {"suggestedName", suggestedName}, {"filters", filtersJson(filters)}};
  if (!folder.empty()) args["folder"] = folder;
  detail::callPlugin<std::optional<std::string>>(messenger_, kChannel, "saveFile", std::move(args),
                                                 std::move(done), chosenPath);
}

}  // namespace platform
