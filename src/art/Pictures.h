#pragma once
#include <string>
#include <string_view>

#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

// Pictures of the words' objects: Noto Color Emoji where one fits, else a card with
// the word written on it. Each picture is rendered once per word and size and shared
// while anything shows it, so do not draw into the returned bitmaps' data.
namespace art {

// The emoji that stands for a word key (space-separated when several make one
// picture), or "" when the word has none and shows as a card.
std::string_view emojiFor(std::string_view word);

// The family Pango draws the word's (first) emoji with; "" for a word shown as a card.
std::string pictureFamily(std::string_view word);

// The picture of `word` in a size x size square (layout pixels) with its registration
// point in the middle: a container holding the bitmap (named "bitmap") centred on it.
rt::Ref<rt::Container> picture(std::string_view word, double size);
// The same picture as a flat one-colour shadow with the picture's own transparency.
rt::Ref<rt::Container> silhouette(std::string_view word, double size, Rgb colour = palette::shadow);

// The shared pixels behind picture() and silhouette().
rt::Ref<rt::BitmapData> pictureData(std::string_view word, int size);
rt::Ref<rt::BitmapData> silhouetteData(std::string_view word, int size, Rgb colour = palette::shadow);
// Bytes of rendered pixels the pictures keep, shown or not (for memory checks).
std::size_t pictureCacheBytes();

}  // namespace art
