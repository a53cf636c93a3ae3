/*
 * Draws the stage into a new bitmap, which savePng() then writes to disk through cairo, so a file
 * shows the same picture as a frame kept in memory.
 */
#include "runtime/backend/headless/Frame.h"

#include <cairo.h>

#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/Renderer.h"

namespace rt {

Ref<BitmapData> renderFrame(Stage& stage, int width, int height, Renderer* renderer) {
    // Transparent storage: the renderer paints the opaque background itself.
    auto frame = make<BitmapData>(width, height, true);
    // A bitmap without area is returned undrawn.
    if (frame->width() == 0 || frame->height() == 0) return frame;
    if (renderer) {
        renderer->render(stage, frame->surface());
    } else {
        Renderer fresh;
        fresh.render(stage, frame->surface());
    }
    // Comes after drawing, since the renderer wrote to the surface directly and not through the
    // bitmap.
    frame->touched();
    return frame;
}

bool savePng(Stage& stage, const std::string& path, int width, int height, Renderer* renderer) {
    Ref<BitmapData> frame = renderFrame(stage, width, height, renderer);
    cairo_status_t st = cairo_surface_write_to_png(frame->surface(), path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        Log::error("frame: cannot write " + path + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

}  // namespace rt
