#include "plugins/secure_storage/secure_storage_plugin.h"

#include <libsecret/secret.h>

#include <map>
#include <memory>
#include <string>

#include "plugins/common/method_args.h"
#include "plugins/secure_storage/secret_queue.h"

// Secrets never reach a log or an error text: only libsecret's own messages are passed on.

namespace {

using engine::MethodResult;
using nlohmann::json;

constexpr char kChannel[] = "vantyr/secure_storage";
constexpr char kKeyAttribute[] = "key";

const SecretSchema* storageSchema() {
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "com.vantyr.desktop.SecureStorage";
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0] = {kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  return &schema;
}

// The attributes naming one key, or (empty) every item of the schema. The table owns its
// texts: libsecret keeps a reference to it until the call has completed.
class Attributes {
 public:
  explicit Attributes(const std::string* key = nullptr)
      : table_(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free)) {
    if (key) g_hash_table_insert(table_, g_strdup(kKeyAttribute), g_strdup(key->c_str()));
  }
  ~Attributes() { g_hash_table_unref(table_); }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  GHashTable* get() const { return table_; }

 private:
  GHashTable* table_;
};

// The code of a call given up by "cancel" (the member stopped waiting for the desktop).
constexpr char kCancelledCode[] = "cancelled";

MethodResult cancelledCall() {
  return MethodResult::error(kCancelledCode, "The secure key store call was cancelled");
}

MethodResult storeFailure(const GError* error) {
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return cancelledCall();
  return MethodResult::error("store_failed",
                             std::string("The secure key store failed: ") + error->message);
}

// One operation in flight: its answer, and the queue's signal that the next one may start.
struct Pending {
  engine::Reply reply;
  std::function<void()> finished;

  void answer(MethodResult result) {
    reply(std::move(result));
    finished();
  }
};

void onStored(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  g_autoptr(GError) error = nullptr;
  if (!secret_password_store_finish(result, &error)) return pending->answer(storeFailure(error));
  pending->answer(MethodResult::success());
}

void onLookedUp(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  g_autoptr(GError) error = nullptr;
  gchar* secret = secret_password_lookup_finish(result, &error);
  if (error) return pending->answer(storeFailure(error));
  json value = secret ? json(secret) : json(nullptr);
  secret_password_free(secret);  // wipes the copy
  pending->answer(MethodResult::success(std::move(value)));
}

void onCleared(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  g_autoptr(GError) error = nullptr;
  secret_password_clear_finish(result, &error);  // FALSE without error: nothing to remove
  if (error) return pending->answer(storeFailure(error));
  pending->answer(MethodResult::success());
}

void onSearchedForKey(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  g_autoptr(GError) error = nullptr;
  GList* items = secret_password_search_finish(result, &error);
  if (error) return pending->answer(storeFailure(error));
  const bool found = items != nullptr;
  g_list_free_full(items, g_object_unref);
  pending->answer(MethodResult::success(found));
}

// readAll: the secrets of all items are fetched one by one and gathered here.
struct Gathering {
  Pending pending;
  size_t outstanding = 0;
  std::map<std::string, std::pair<guint64, std::string>> entries;  // key -> (modified, value)
  MethodResult failure = MethodResult::success();
};

void onSecretRetrieved(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<std::shared_ptr<Gathering>> boxed(static_cast<std::shared_ptr<Gathering>*>(data));
  Gathering& gathering = **boxed;
  auto* item = SECRET_RETRIEVABLE(source);
  g_autoptr(GError) error = nullptr;
  SecretValue* secret = secret_retrievable_retrieve_secret_finish(item, result, &error);
  if (error) {
    gathering.failure = storeFailure(error);
  } else if (secret) {
    GHashTable* attributes = secret_retrievable_get_attributes(item);
    const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes, kKeyAttribute));
    const char* text = secret_value_get_text(secret);
    const guint64 modified = secret_retrievable_get_modified(item);
    // Two items under one key can only come from an outside writer; the newest wins.
    if (key && text) {
      auto it = gathering.entries.find(key);
      if (it == gathering.entries.end() || it->second.first <= modified)
        gathering.entries[key] = {modified, text};
    }
    g_hash_table_unref(attributes);
    secret_value_unref(secret);
  }
  if (--gathering.outstanding > 0) return;
  if (!gathering.failure.ok) return gathering.pending.answer(std::move(gathering.failure));
  json all = json::object();
  for (auto& [key, entry] : gathering.entries) all[key] = std::move(entry.second);
  gathering.pending.answer(MethodResult::success(std::move(all)));
}

struct SearchAll {
  Pending pending;
  GCancellable* cancellable;  // the plugin's; kept alive by a reference of this struct
};

void onSearchedAll(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<SearchAll> search(static_cast<SearchAll*>(data));
  g_autoptr(GCancellable) cancellable = search->cancellable;
  g_autoptr(GError) error = nullptr;
  GList* items = secret_password_search_finish(result, &error);
  if (error) return search->pending.answer(storeFailure(error));
  if (!items) return search->pending.answer(MethodResult::success(json::object()));
  auto gathering = std::make_shared<Gathering>();
  gathering->pending = std::move(search->pending);
  gathering->outstanding = g_list_length(items);
  for (GList* i = items; i; i = i->next) {
    secret_retrievable_retrieve_secret(SECRET_RETRIEVABLE(i->data), cancellable, onSecretRetrieved,
                                       new std::shared_ptr<Gathering>(gathering));
  }
  g_list_free_full(items, g_object_unref);
}

class SecureStoragePlugin {
 public:
  SecureStoragePlugin()
      : queue_(std::make_shared<plugins::SecretQueue>()), cancellable_(g_cancellable_new()) {}
  ~SecureStoragePlugin() {
    g_cancellable_cancel(cancellable_);  // outstanding calls end with an error nobody hears
    g_object_unref(cancellable_);
  }
  SecureStoragePlugin(const SecureStoragePlugin&) = delete;
  SecureStoragePlugin& operator=(const SecureStoragePlugin&) = delete;

  void handle(const std::string& method, const json& args, engine::Reply reply) {
    if (method == "cancel") {
      cancelAll();
      return reply(MethodResult::success());
    }
    const auto key = plugins::stringArg(args, "key");
    if (method == "readAll") {
      return enqueue(std::move(reply), [this](Pending* pending) { readAll(pending); });
    }
    if (method != "read" && method != "write" && method != "delete" && method != "containsKey")
      return reply(plugins::unknownMethod(method));
    if (!key || key->empty()) return reply(plugins::invalidArgument("A key is required"));
    if (method == "write") {
      auto value = plugins::stringArg(args, "value");
      if (!value) return reply(plugins::invalidArgument("A text value is required"));
      return enqueue(std::move(reply), [this, key = *key, value = std::move(*value)](
                                           Pending* pending) { write(key, value, pending); });
    }
    enqueue(std::move(reply), [this, method, key = *key](Pending* pending) {
      const Attributes attributes(&key);
      if (method == "read") {
        secret_password_lookupv(storageSchema(), attributes.get(), cancellable_, onLookedUp,
                                pending);
      } else if (method == "delete") {
        secret_password_clearv(storageSchema(), attributes.get(), cancellable_, onCleared, pending);
      } else {
        secret_password_searchv(storageSchema(), attributes.get(), SECRET_SEARCH_NONE, cancellable_,
                                onSearchedForKey, pending);
      }
    });
  }

 private:
  // Every call asked for so far ends as cancelled: the one in flight through its cancellable
  // (which also dismisses a keyring prompt the desktop shows for it), the waiting ones when
  // their turn comes. Later calls run normally.
  void cancelAll() {
    ++generation_;
    g_cancellable_cancel(cancellable_);
    g_object_unref(cancellable_);
    cancellable_ = g_cancellable_new();
  }

  // `start` gets a Pending that the libsecret callback owns and answers.
  void enqueue(engine::Reply reply, std::function<void(Pending*)> start) {
    queue_->enqueue([this, generation = generation_, reply = std::move(reply),
                     start = std::move(start)](std::function<void()> finished) mutable {
      auto* pending = new Pending{std::move(reply), std::move(finished)};
      if (generation != generation_) {
        pending->answer(cancelledCall());
        delete pending;
        return;
      }
      start(pending);
    });
  }

  void write(const std::string& key, const std::string& value, Pending* pending) {
    const Attributes attributes(&key);
    const std::string label = "Vantyr: " + key;
    secret_password_storev(storageSchema(), attributes.get(), SECRET_COLLECTION_DEFAULT,
                           label.c_str(), value.c_str(), cancellable_, onStored, pending);
  }

  void readAll(Pending* pending) {
    const Attributes attributes;
    auto* search = new SearchAll{std::move(*pending), G_CANCELLABLE(g_object_ref(cancellable_))};
    delete pending;
    secret_password_searchv(
        storageSchema(), attributes.get(),
        static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), cancellable_,
        onSearchedAll, search);
  }

  std::shared_ptr<plugins::SecretQueue> queue_;
  GCancellable* cancellable_;
  unsigned generation_ = 0;  // raised by every cancel
};

}  // namespace

void secure_storage_plugin_register_with_registrar(EnginePluginRegistrar* registrar) {
  auto plugin = std::make_shared<SecureStoragePlugin>();
  engine::messengerOf(registrar).setMethodHandler(
      kChannel, [plugin](const std::string& method, const json& args, engine::Reply reply) {
        plugin->handle(method, args, std::move(reply));
      });
}
