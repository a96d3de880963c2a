#pragma once
// The two application-wide keys: code outside any screen (global callbacks, the slow-server
// watchdog, alert wiring) reaches the navigation and the message bar only through them, and
// does nothing while a key has no current state.

#include "common/ui/shell/message_bar.h"
#include "common/ui/shell/navigator.h"

namespace common::ui {

template <typename T>
class CurrentKey {
 public:
  T* current() const { return current_; }

  // Binds `target` for the binding's lifetime.
  class Binding {
   public:
    Binding(CurrentKey& key, T& target) : key_(key), target_(&target) { key_.current_ = target_; }
    ~Binding() {
      if (key_.current_ == target_) key_.current_ = nullptr;
    }
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

   private:
    CurrentKey& key_;
    T* target_;
  };

 private:
  T* current_ = nullptr;
};

CurrentKey<Navigator>& rootNavigationKey();
CurrentKey<MessageBar>& rootMessageBarKey();

}  // namespace common::ui
