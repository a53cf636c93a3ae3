#pragma once
#include <string>

#include "runtime/core/Ref.h"

namespace rt {

class BitmapData;
class Renderer;
class Stage;

// The frame a window of width x height would show, drawn by the same renderer.
// Pass a renderer to keep its caches between frames; without one a fresh one is used.
Ref<BitmapData> renderFrame(Stage& stage, int width = 800, int height = 480, Renderer* renderer = nullptr);

// Writes that frame as a PNG file; logs and returns false when it cannot be written.
bool savePng(Stage& stage, const std::string& path, int width = 800, int height = 480, Renderer* renderer = nullptr);

}  // namespace rt
