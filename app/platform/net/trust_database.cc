/*
 * Implements a GTlsDatabase that forwards its questions to an inner database, and installs one as
 * the TLS backend's default. The inner database is either given at creation or fetched from the
 * backend on the first question, and innerOf() hides that difference from the forwarding methods.
 * Installation runs once per process behind a once flag; the background form runs the same
 * function on a worker, so a direct call made meanwhile blocks until that one is done.
 */
#include "platform/net/trust_database.h"

#include <mutex>
#include <utility>

namespace platform {
namespace {

// GObject casts between instance and parent by address, so `parent` must stay the first member.
// g_object_new zero-fills the rest, so `inner` and `source` start as null.
struct VantyrDelegatingDatabase {
  GTlsDatabase parent;
  // Guards the step from `source` to `inner`, as handshakes on several threads may ask at once.
  GMutex lock;
  GTlsDatabase* inner;  // set once, then never changed while the database lives
  GTlsBackend* source;  // when set, `inner` is the backend's own default, taken on first use
};
struct VantyrDelegatingDatabaseClass {
  GTlsDatabaseClass parent;
};

// Generates the get_type function and the parent_class pointer used below, and expects the _init
// and _class_init functions under exactly this prefix.
G_DEFINE_TYPE(VantyrDelegatingDatabase, vantyr_delegating_database, G_TYPE_TLS_DATABASE)

VantyrDelegatingDatabase* self(GTlsDatabase* database) {
  return G_TYPE_CHECK_INSTANCE_CAST(database, vantyr_delegating_database_get_type(),
                                    VantyrDelegatingDatabase);
}

// The database asked; nullptr when the backend could not load one (it has warned then).
GTlsDatabase* innerOf(GTlsDatabase* database) {
  auto* d = self(database);
  g_mutex_lock(&d->lock);
  // Clearing `source` makes this a single attempt: if the backend returns null, later calls skip
  // the branch and get null again. The lock is held during the load, so a second thread waits for
  // the result and does not load its own.
  if (GTlsBackend* backend = std::exchange(d->source, nullptr)) {
    // The backend's own default, not g_tls_backend_get_default_database(): that answers with
    // this database once it is installed.
    d->inner = G_TLS_BACKEND_GET_INTERFACE(backend)->get_default_database(backend);
    g_object_unref(backend);
  }
  // The pointer is borrowed, without a new reference. It stays valid after the unlock because
  // `inner` is not replaced before finalize, and the question itself then runs outside the lock,
  // so checks can go on in parallel.
  GTlsDatabase* inner = d->inner;
  g_mutex_unlock(&d->lock);
  return inner;
}

GTlsCertificateFlags verifyChain(GTlsDatabase* database, GTlsCertificate* chain,
                                 const gchar* purpose, GSocketConnectable* identity,
                                 GTlsInteraction* interaction, GTlsDatabaseVerifyFlags flags,
                                 GCancellable* cancellable, GError** error) {
  // Without an inner database the result can't be empty, which GIO would read as accepted. A
  // certificate with the right name and valid dates still yields UNKNOWN_CA; an expired one yields
  // UNKNOWN_CA and EXPIRED together.
  if (GTlsDatabase* inner = innerOf(database))
    return g_tls_database_verify_chain(inner, chain, purpose, identity, interaction, flags,
                                       cancellable, error);
  // As a connection without a database: no authority vouches for anyone.
  return static_cast<GTlsCertificateFlags>(G_TLS_CERTIFICATE_UNKNOWN_CA |
                                           g_tls_certificate_verify(chain, identity, nullptr));
}

// Null tells the caller that there is no handle for this certificate.
gchar* createHandle(GTlsDatabase* database, GTlsCertificate* certificate) {
  GTlsDatabase* inner = innerOf(database);
  return inner ? g_tls_database_create_certificate_handle(inner, certificate) : nullptr;
}

GTlsCertificate* lookupForHandle(GTlsDatabase* database, const gchar* handle,
                                 GTlsInteraction* interaction, GTlsDatabaseLookupFlags flags,
                                 GCancellable* cancellable, GError** error) {
  // With no inner database this answers null and leaves `error` unset, which reads as not found,
  // not as a failed lookup.
  GTlsDatabase* inner = innerOf(database);
  return inner ? g_tls_database_lookup_certificate_for_handle(inner, handle, interaction, flags,
                                                              cancellable, error)
               : nullptr;
}

GTlsCertificate* lookupIssuer(GTlsDatabase* database, GTlsCertificate* certificate,
                              GTlsInteraction* interaction, GTlsDatabaseLookupFlags flags,
                              GCancellable* cancellable, GError** error) {
  GTlsDatabase* inner = innerOf(database);
  return inner ? g_tls_database_lookup_certificate_issuer(inner, certificate, interaction, flags,
                                                          cancellable, error)
               : nullptr;
}

GList* lookupIssuedBy(GTlsDatabase* database, GByteArray* issuer, GTlsInteraction* interaction,
                      GTlsDatabaseLookupFlags flags, GCancellable* cancellable, GError** error) {
  GTlsDatabase* inner = innerOf(database);
  // A null GList is an empty list, so callers can walk the result either way.
  return inner ? g_tls_database_lookup_certificates_issued_by(inner, issuer, interaction, flags,
                                                              cancellable, error)
               : nullptr;
}

void finalize(GObject* object) {
  auto* d = self(G_TLS_DATABASE(object));
  // Either pointer may be null: `source` is still set only if nobody ever asked, and `inner` is
  // then empty. The parent's finalize must come last, as it ends the object these fields live in.
  g_clear_object(&d->inner);
  g_clear_object(&d->source);
  g_mutex_clear(&d->lock);
  G_OBJECT_CLASS(vantyr_delegating_database_parent_class)->finalize(object);
}

// The asynchronous forms stay GTlsDatabase's own: they run the forms above on a worker, so a
// first use that loads the system's authorities never lands on the caller's thread.
void vantyr_delegating_database_class_init(VantyrDelegatingDatabaseClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = finalize;
  auto* database = G_TLS_DATABASE_CLASS(klass);
  database->verify_chain = verifyChain;
  database->create_certificate_handle = createHandle;
  database->lookup_certificate_for_handle = lookupForHandle;
  database->lookup_certificate_issuer = lookupIssuer;
  database->lookup_certificates_issued_by = lookupIssuedBy;
}

// Pairs with g_mutex_clear in finalize.
void vantyr_delegating_database_init(VantyrDelegatingDatabase* d) { g_mutex_init(&d->lock); }

}  // namespace

GTlsDatabase* newDelegatingTlsDatabase(GTlsDatabase* inner) {
  auto* made = static_cast<VantyrDelegatingDatabase*>(
      g_object_new(vantyr_delegating_database_get_type(), nullptr));
  // `inner` must not be null. `source` stays null here, so innerOf() never turns to the backend
  // for this instance.
  made->inner = G_TLS_DATABASE(g_object_ref(inner));
  return G_TLS_DATABASE(made);
}

void useDelegatingDefaultTlsDatabase() {
  static std::once_flag once;
  std::call_once(once, [] {
    GTlsBackend* backend = g_tls_backend_get_default();
    // Returning here still uses up the once flag, so a later call does not try again.
    if (!g_tls_backend_supports_tls(backend) ||
        !G_TLS_BACKEND_GET_INTERFACE(backend)->get_default_database)
      return;
    auto* made = static_cast<VantyrDelegatingDatabase*>(
        g_object_new(vantyr_delegating_database_get_type(), nullptr));
    // Set before the database is installed: from then on another thread may ask it, and would find
    // neither `source` nor `inner`.
    made->source = G_TLS_BACKEND(g_object_ref(backend));
    g_tls_backend_set_default_database(backend, G_TLS_DATABASE(made));
    // The backend took its own reference when the database was installed.
    g_object_unref(made);
  });
}

void useDelegatingDefaultTlsDatabaseInBackground() {
  // A flag of its own, so repeated calls start one worker at most and return without waiting for
  // it.
  static std::once_flag once;
  std::call_once(once, [] {
    GTask* task = g_task_new(nullptr, nullptr, nullptr, nullptr);
    g_task_run_in_thread(
        task, [](GTask*, gpointer, gpointer, GCancellable*) { useDelegatingDefaultTlsDatabase(); });
    // The running task holds its own reference until the worker function has returned.
    g_object_unref(task);
  });
}

}  // namespace platform
