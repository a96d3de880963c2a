#pragma once
// The registration requests: the e-mail proof of the company join (a mailed code, then its
// check that yields the join token) and the creation of a new account. Bodies keep their key
// order; the password lives only in the request.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"

namespace account {

struct NewAccount {
  std::optional<std::string> joinToken;
  std::string email;
  std::string name;
  std::string password;
  std::string timeZone;
  std::string localeTag;
};

// "company_join_token" (only with a token), "email", "name", "password", "timezone", "locale",
// "device_context".
nlohmann::ordered_json registerBody(const NewAccount& account,
                                    const nlohmann::ordered_json& deviceContext);

// POST /register with the X-App headers.
[[nodiscard]] core::ApiCall postRegister(const core::ApiClient& client, const NewAccount& account,
                                         const nlohmann::ordered_json& deviceContext,
                                         core::ApiClient::JsonDone done);
// POST /company-join/start: "email", "locale".
[[nodiscard]] core::ApiCall postCompanyJoinStart(const core::ApiClient& client,
                                                 const std::string& email,
                                                 const std::string& localeTag,
                                                 core::ApiClient::JsonDone done);
// POST /company-join/verify: "email", "code".
[[nodiscard]] core::ApiCall postCompanyJoinVerify(const core::ApiClient& client,
                                                  const std::string& email, const std::string& code,
                                                  core::ApiClient::JsonDone done);

}  // namespace account
