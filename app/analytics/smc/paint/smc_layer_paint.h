#pragma once
// The smart-money layer over the price panel's candles, painted with Cairo and Pango.

namespace smc::paint {}  // namespace smc::paint
