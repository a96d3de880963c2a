#include "common/ui/shell/root_keys.h"

namespace common::ui {

CurrentKey<Navigator>& rootNavigationKey() {
  static CurrentKey<Navigator> key;
  return key;
}

CurrentKey<MessageBar>& rootMessageBarKey() {
  static CurrentKey<MessageBar> key;
  return key;
}

}  // namespace common::ui
