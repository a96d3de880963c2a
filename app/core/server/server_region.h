#pragma once
// One region of the server registry: where the same REST server runs, how it is named and in
// which order the automatic choice takes it.

#include <map>
#include <string>

namespace core {

struct ServerRegion {
  std::string regionCode;
  std::string displayName;
  std::map<std::string, std::string> displayNames;  // language tag to name; always holds "en"
  std::string baseUrl;                              // an https root address
  bool isDefault = false;
  int sortOrder = 100;
  bool companyList = false;
};

}  // namespace core
