// The delegating certificate database: it answers exactly as the database it asks, and a
// connection made with it refuses every certificate nobody it trusts vouches for.

#include "platform/net/trust_database.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/net/session_setup_hook.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"

namespace {

using platform::Failure;
using platform::HttpClient;
using platform::HttpResponse;
using platform::Result;
using support::FakeService;

GTlsCertificate* loadCertificate(const std::string& name) {
  GError* error = nullptr;
  GTlsCertificate* certificate =
      g_tls_certificate_new_from_file((VANTYR_TEST_CERT_DIR "/" + name + ".pem").c_str(), &error);
  EXPECT_NE(certificate, nullptr) << name << ": " << (error ? error->message : "");
  g_clear_error(&error);
  return certificate;
}

class TrustDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    GError* error = nullptr;
    authority_ = g_tls_file_database_new(VANTYR_TEST_CERT_DIR "/ca.pem", &error);
    ASSERT_NE(authority_, nullptr) << (error ? error->message : "");
    platform::useDelegatingDefaultTlsDatabase();
    system_ = g_tls_backend_get_default_database(g_tls_backend_get_default());
    ASSERT_NE(system_, nullptr);
  }
  void TearDown() override {
    g_clear_object(&authority_);
    g_clear_object(&system_);
  }

  GTlsDatabase* authority_ = nullptr;
  GTlsDatabase* system_ = nullptr;  // the process default: delegating, over the system's list
};

GTlsCertificateFlags verifyAsync(GTlsDatabase* database, GTlsCertificate* chain,
                                 GSocketConnectable* identity) {
  struct Outcome {
    std::optional<GTlsCertificateFlags> flags;
  } outcome;
  g_tls_database_verify_chain_async(
      database, chain, G_TLS_DATABASE_PURPOSE_AUTHENTICATE_SERVER, identity, nullptr,
      G_TLS_DATABASE_VERIFY_NONE, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        static_cast<Outcome*>(data)->flags =
            g_tls_database_verify_chain_finish(G_TLS_DATABASE(source), result, nullptr);
      },
      &outcome);
  EXPECT_TRUE(support::pumpUntil([&] { return outcome.flags.has_value(); }));
  return outcome.flags.value_or(G_TLS_CERTIFICATE_GENERIC_ERROR);
}

TEST_F(TrustDatabaseTest, ChecksChainsAsTheDatabaseItAsks) {
  const struct {
    const char* name;
    const char* certificate;
    const char* host;
    bool systemTrust;  // asks the system's authorities instead of the test authority
    GTlsCertificateFlags expected;
  } cases[] = {
      {"signed by the authority", "server", "api.vantyr.test", false, GTlsCertificateFlags(0)},
      {"another host", "server", "deep.api.vantyr.test", false, G_TLS_CERTIFICATE_BAD_IDENTITY},
      {"self-signed", "selfsigned", "api.vantyr.test", false, G_TLS_CERTIFICATE_UNKNOWN_CA},
      {"authority not in the system's list", "server", "api.vantyr.test", true,
       G_TLS_CERTIFICATE_UNKNOWN_CA},
  };
  for (const auto& c : cases) {
    GTlsCertificate* chain = loadCertificate(c.certificate);
    ASSERT_NE(chain, nullptr);
    GSocketConnectable* identity = g_network_address_new(c.host, 443);
    GTlsDatabase* delegating = c.systemTrust ? G_TLS_DATABASE(g_object_ref(system_))
                                             : platform::newDelegatingTlsDatabase(authority_);
    const auto sync = g_tls_database_verify_chain(
        delegating, chain, G_TLS_DATABASE_PURPOSE_AUTHENTICATE_SERVER, identity, nullptr,
        G_TLS_DATABASE_VERIFY_NONE, nullptr, nullptr);
    EXPECT_EQ(sync, c.expected) << c.name;
    EXPECT_EQ(verifyAsync(delegating, chain, identity), c.expected) << c.name;
    if (!c.systemTrust) {
      EXPECT_EQ(g_tls_database_verify_chain(authority_, chain,
                                            G_TLS_DATABASE_PURPOSE_AUTHENTICATE_SERVER, identity,
                                            nullptr, G_TLS_DATABASE_VERIFY_NONE, nullptr, nullptr),
                sync)
          << c.name;
    }
    g_object_unref(delegating);
    g_object_unref(identity);
    g_object_unref(chain);
  }
}

TEST_F(TrustDatabaseTest, LooksUpIssuersAndHandlesInTheDatabaseItAsks) {
  GTlsCertificate* leaf = loadCertificate("server");
  GTlsCertificate* root = loadCertificate("ca");
  ASSERT_TRUE(leaf && root);
  GTlsDatabase* delegating = platform::newDelegatingTlsDatabase(authority_);

  GTlsCertificate* issuer = g_tls_database_lookup_certificate_issuer(
      delegating, leaf, nullptr, G_TLS_DATABASE_LOOKUP_NONE, nullptr, nullptr);
  ASSERT_NE(issuer, nullptr);
  EXPECT_TRUE(g_tls_certificate_is_same(issuer, root));

  gchar* handle = g_tls_database_create_certificate_handle(delegating, root);
  ASSERT_NE(handle, nullptr);
  GTlsCertificate* found = g_tls_database_lookup_certificate_for_handle(
      delegating, handle, nullptr, G_TLS_DATABASE_LOOKUP_NONE, nullptr, nullptr);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(g_tls_certificate_is_same(found, root));

  g_object_unref(found);
  g_free(handle);
  g_object_unref(issuer);
  g_object_unref(delegating);
  g_object_unref(root);
  g_object_unref(leaf);
}

GTlsDatabase* delegatingAuthority = nullptr;  // kept for the whole run, as sessions may hold it

// The test network's session settings, but the test authority asked through a delegating
// database.
void trustDelegatingAuthority(SoupSession* session) {
  soup_session_set_tls_database(session, delegatingAuthority);
  soup_session_set_proxy_resolver(session, nullptr);
}

// Through real connections with the client's session trusting the test authority by way of a
// delegating database: only the authority's certificate for the name asked passes.
TEST(TrustedConnectionTest, OnlyAVouchedForCertificateForTheNameAskedIsAccepted) {
  ASSERT_TRUE(support::installTestNetwork());
  if (!delegatingAuthority) {
    GTlsDatabase* file = g_tls_file_database_new(VANTYR_TEST_CERT_DIR "/ca.pem", nullptr);
    ASSERT_NE(file, nullptr);
    delegatingAuthority = platform::newDelegatingTlsDatabase(file);
    g_object_unref(file);
  }
  platform::setSessionSetupHook(trustDelegatingAuthority);
  const struct {
    const char* name;
    const char* certificate;
    const char* host;  // the name the client asks for
    bool accepted;
  } cases[] = {
      {"signed by the authority", "server", "api.vantyr.test", true},
      {"another host", "server", "deep.api.vantyr.test", false},
      {"self-signed", "selfsigned", "api.vantyr.test", false},
  };
  for (const auto& c : cases) {
    auto service = FakeService::start({.certificate = c.certificate});
    ASSERT_TRUE(service) << c.name << ": " << service.error().message;
    (*service)->route("GET", "/x", {.body = "secret"});
    auto client = HttpClient::create();
    std::optional<Result<HttpResponse>> outcome;
    auto handle = client->send(
        {.url = "https://" + std::string(c.host) + ":" + std::to_string((*service)->port()) + "/x"},
        [&](Result<HttpResponse> r) { outcome = std::move(r); });
    ASSERT_TRUE(support::pumpUntil([&] { return outcome.has_value(); })) << c.name;
    if (c.accepted) {
      ASSERT_TRUE(*outcome) << c.name << ": " << outcome->error().message;
      EXPECT_EQ((*outcome)->body, "secret") << c.name;
      continue;
    }
    ASSERT_FALSE(*outcome) << c.name << ": status " << (*outcome)->status;
    EXPECT_EQ(outcome->error().kind, Failure::Kind::Untrusted) << c.name;
    EXPECT_NE(outcome->error().message.find("TLS certificate"), std::string::npos)
        << c.name << ": " << outcome->error().message;
    EXPECT_EQ((*service)->requestCount(), 0u) << c.name;
  }
  ASSERT_TRUE(support::installTestNetwork());  // the usual hook back
}

// A client loads the TLS backend only once a secure request's name resolves, so a start without
// a network never loads it; the connection it then makes checks the server against the system's
// authorities, which do not know the test authority. In a process of its own: a test program's
// main loads the backend for the test network.
TEST(TlsBackendLoadTest, WaitsForANameThatResolves) {
  auto service = FakeService::start({});
  ASSERT_TRUE(service) << service.error().message;
  (*service)->route("GET", "/x", {.body = "secret"});
  const std::string command =
      std::string(TLS_LOAD_PROBE) +
      " https://nowhere.invalid/x https://127.0.0.1:" + std::to_string((*service)->port()) + "/x";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::vector<std::string> lines;
  char line[128];
  while (std::fgets(line, sizeof line, out)) lines.emplace_back(line);
  EXPECT_EQ(pclose(out), 0);
  const auto kind = [](Failure::Kind k) { return std::to_string(static_cast<int>(k)); };
  EXPECT_EQ(lines, (std::vector<std::string>{kind(Failure::Kind::HostLookup) + " unloaded\n",
                                             kind(Failure::Kind::Untrusted) + " loaded\n"}));
  EXPECT_EQ((*service)->requestCount(), 0u);
}

}  // namespace
