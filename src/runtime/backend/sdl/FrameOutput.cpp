#include "runtime/backend/sdl/FrameOutput.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "runtime/core/Log.h"

namespace rt {

namespace {

SDL_Rect sdlRect(const Rect& r) { return {int(r.x), int(r.y), int(r.width), int(r.height)}; }

// The frame goes straight into SDL's window surface (shared memory on X11): no GPU, and
// only the changed rectangles are sent to the window system.
class SurfaceOutput final : public FrameOutput {
public:
    SurfaceOutput(SDL_Window* window, std::string why) : window_(window) {
        description_ = "the window surface (" + why + ")";
    }
    ~SurfaceOutput() override { drop(); }

    cairo_surface_t* frame(bool& fresh) override {
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s) return nullptr;
        fresh = s != surface_ || s->w != w_ || s->h != h_;
        if (!fresh) return frame_;
        drop();
        surface_ = s;
        w_ = s->w;
        h_ = s->h;
        // Cairo's ARGB32 is a native-endian word per pixel, as SDL's ARGB8888 and RGB888
        // (whose unused byte the window ignores): then the surface's own pixels are drawn on.
        const auto f = s->format->format;
        const bool same = (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(s) &&
                          s->pitch == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, s->w);
        if (same) {
            frame_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels), CAIRO_FORMAT_ARGB32,
                                                         s->w, s->h, s->pitch);
        } else {
            frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s->w, s->h);
            staging_ = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(frame_), s->w, s->h, 32,
                                                          cairo_image_surface_get_stride(frame_),
                                                          SDL_PIXELFORMAT_ARGB8888);
        }
        if (cairo_surface_status(frame_) != CAIRO_STATUS_SUCCESS || (!same && !staging_)) {
            drop();
            return nullptr;
        }
        return frame_;
    }

    void show(const std::vector<Rect>& rects, bool whole) override {
        if (!surface_ || (rects.empty() && !whole)) return;
        std::vector<SDL_Rect> out;
        out.reserve(rects.size());
        for (const Rect& r : rects) {
            out.push_back(sdlRect(r));
            if (staging_) {
                SDL_Rect src = out.back(), dst = out.back();
                SDL_BlitSurface(staging_, &src, surface_, &dst);
            }
        }
        if (whole) SDL_UpdateWindowSurface(window_);
        else SDL_UpdateWindowSurfaceRects(window_, out.data(), int(out.size()));
    }

private:
    void drop() {
        if (staging_) SDL_FreeSurface(staging_);
        if (frame_) cairo_surface_destroy(frame_);
        staging_ = nullptr;
        frame_ = nullptr;
        surface_ = nullptr;
        w_ = h_ = 0;
    }

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the window surface the frame was set up for
    SDL_Surface* staging_ = nullptr;  // the frame seen by SDL, when the formats differ
    cairo_surface_t* frame_ = nullptr;
    int w_ = 0, h_ = 0;
};

// The frame is uploaded, changed rectangles only, into a streaming texture that a GPU
// renderer copies to the window with blending off (the frame is opaque).
class TextureOutput final : public FrameOutput {
public:
    TextureOutput(SDL_Renderer* renderer, std::string what) : renderer_(renderer) {
        description_ = "the accelerated renderer " + what;
    }
    ~TextureOutput() override {
        drop();
        SDL_DestroyRenderer(renderer_);
    }

    cairo_surface_t* frame(bool& fresh) override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
        fresh = !frame_ || w != w_ || h != h_;
        if (!fresh) return frame_;
        drop();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) {
            Log::error(std::string("window: no texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        w_ = w;
        h_ = h;
        return frame_;
    }

    // The back buffer is undefined after a present: the whole texture goes every time.
    void show(const std::vector<Rect>& rects, bool whole) override {
        if (!frame_ || (rects.empty() && !whole)) return;
        unsigned char* data = cairo_image_surface_get_data(frame_);
        const int stride = cairo_image_surface_get_stride(frame_);
        for (const Rect& r : rects) {
            const SDL_Rect sr = sdlRect(r);
            SDL_UpdateTexture(texture_, &sr, data + std::ptrdiff_t(sr.y) * stride + std::ptrdiff_t(sr.x) * 4, stride);
        }
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

private:
    void drop() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (frame_) cairo_surface_destroy(frame_);
        texture_ = nullptr;
        frame_ = nullptr;
        w_ = h_ = 0;
    }

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* frame_ = nullptr;
    int w_ = 0, h_ = 0;
};

// The GL implementation behind an OpenGL renderer (its context is current once made).
std::string glRendererName(const SDL_RendererInfo& info) {
    if (std::string_view(info.name).substr(0, 6) != "opengl") return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

bool isSoftwareRasteriser(std::string gl) {
    std::transform(gl.begin(), gl.end(), gl.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* soft : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swr"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

// Mesa falls back to a software rasteriser without a render node to open; finding out by
// making a GL context costs about 70 MiB and 0.2 s, so it is asked only when one is there.
bool hasGpuDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if ((name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) &&
            access(entry.path().c_str(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<FrameOutput> makeFrameOutput(SDL_Window* window, WindowRenderer choice) {
    std::string why = "asked for";
    if (choice == WindowRenderer::Auto && !hasGpuDevice()) {
        why = "no GPU device in /dev/dri";
    } else if (choice != WindowRenderer::Software) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (renderer) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            const std::string gl = glRendererName(info);
            const std::string what = std::string(info.name) + (gl.empty() ? "" : " on " + gl);
            const bool software = !(info.flags & SDL_RENDERER_ACCELERATED) || std::string_view(info.name) == "software" ||
                                  isSoftwareRasteriser(gl);
            if (choice == WindowRenderer::Accelerated || !software) {
                auto out = std::make_unique<TextureOutput>(renderer, what);
                Log::info("window: drawing through " + out->description());
                return out;
            }
            SDL_DestroyRenderer(renderer);
            why = "the renderer " + what + " is not a GPU";
        } else {
            why = std::string("no accelerated renderer: ") + SDL_GetError();
            if (choice == WindowRenderer::Accelerated) Log::warn("window: " + why);
        }
    }
    // SDL would otherwise back the window surface with an OpenGL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
        Log::error(std::string("window: no window surface: ") + SDL_GetError());
        return nullptr;
    }
    auto out = std::make_unique<SurfaceOutput>(window, why);
    Log::info("window: drawing through " + out->description());
    return out;
}

}  // namespace rt
