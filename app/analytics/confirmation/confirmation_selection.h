#pragma once
// What the confirmation family's cards do with the dashboard's shared coin selections: follow
// them, write the member's pick into them, seed them from a card's stored coin.

namespace confirmation {}  // namespace confirmation
