#pragma once
// The pixels of an exported chart image: the surface the chart is drawn onto (its size times
// the pixel ratio, the background laid first so transparent parts come out in it) and its PNG
// encoding, which runs on a worker so the main loop never waits for the compressor.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/colors/chart_colors.h"
#include "platform/failure.h"

namespace chart::paint {

// Owns one reference of a Cairo surface.
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// An ARGB image of `width` x `height` logical pixels at `ratio` device pixels each (its device
// scale set, so drawing stays in logical units), filled with `background` at full opacity when
// given, else transparent. None when Cairo cannot make it.
std::optional<SurfacePtr> exportSurface(int width, int height, double ratio,
                                        std::optional<common::Argb> background);

// The PNG bytes of an image surface. Call from one thread at a time per surface.
platform::Result<std::vector<std::uint8_t>> encodePng(cairo_surface_t* surface);

// Encodes on a worker; the main thread hands the surface over and touches it no more. `done`
// runs on the main loop.
void encodePngOnWorker(SurfacePtr surface,
                       std::function<void(platform::Result<std::vector<std::uint8_t>>)> done);

}  // namespace chart::paint
