#include "runtime/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt {

Point windowToStage(double wx, double wy, int windowW, int windowH, double stageW, double stageH) {
    if (windowW <= 0 || windowH <= 0) return {wx, wy};
    return {wx * stageW / windowW, wy * stageH / windowH};
}

SdlWindow::~SdlWindow() {
    dropFrame();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const std::string& title, int width, int height, bool fullscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width > 0 ? width : 800,
                               height > 0 ? height : 480, flags);
    if (!window_) {
        Log::error(std::string("window: cannot create: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::error(std::string("window: no renderer: ") + SDL_GetError());
        return false;
    }
    return ensureFrame();
}

void SdlWindow::windowSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void SdlWindow::dropFrame() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (frame_) cairo_surface_destroy(frame_);
    texture_ = nullptr;
    frame_ = nullptr;
    frameW_ = frameH_ = 0;
}

bool SdlWindow::ensureFrame() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (frame_ && w == frameW_ && h == frameH_) return true;
    dropFrame();
    // Cairo's ARGB32 is a native-endian 32-bit word per pixel, as SDL's ARGB8888.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) {
        Log::error(std::string("window: no texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    frameW_ = w;
    frameH_ = h;
    return true;
}

void SdlWindow::present(Stage& stage, Renderer& renderer) {
    if (!renderer_ || !ensureFrame()) return;
    renderer.render(stage, frame_);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(frame_), cairo_image_surface_get_stride(frame_));
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace rt
