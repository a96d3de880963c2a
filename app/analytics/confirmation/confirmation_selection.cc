#include "analytics/confirmation/confirmation_selection.h"

namespace confirmation {}  // namespace confirmation
