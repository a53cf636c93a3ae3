#pragma once
#include <array>
#include <cstdint>

// Colours of the stand-in art: bright, warm and friendly, with outlines drawn a few
// shades darker than the fill they surround.
namespace art {

using Rgb = std::uint32_t;

namespace detail {
constexpr Rgb mixChannels(Rgb a, Rgb b, double t) {
    auto ch = [&](int shift) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        double v = ca + (cb - ca) * t;
        return static_cast<Rgb>(v < 0 ? 0 : v > 255 ? 255 : v + 0.5);
    };
    return (ch(16) << 16) | (ch(8) << 8) | ch(0);
}
constexpr double clamp01(double t) { return t < 0 ? 0 : t > 1 ? 1 : t; }
}  // namespace detail

// `amount` 0 keeps the colour, 1 gives black.
constexpr Rgb darker(Rgb rgb, double amount = 0.35) { return detail::mixChannels(rgb, 0x000000, detail::clamp01(amount)); }
// `amount` 0 keeps the colour, 1 gives white.
constexpr Rgb lighter(Rgb rgb, double amount = 0.35) { return detail::mixChannels(rgb, 0xFFFFFF, detail::clamp01(amount)); }
constexpr Rgb mix(Rgb a, Rgb b, double t) { return detail::mixChannels(a, b, detail::clamp01(t)); }

namespace palette {
// Scenery.
constexpr Rgb skyTop = 0x5BB8F5;
constexpr Rgb skyBottom = 0xC8ECFF;
constexpr Rgb nightTop = 0x101A4A;
constexpr Rgb nightBottom = 0x3B3F8F;
constexpr Rgb cloud = 0xFFFFFF;
constexpr Rgb sun = 0xFFD23C;
constexpr Rgb sunGlow = 0xFFF2A8;
constexpr Rgb moon = 0xFFF4C2;
constexpr Rgb grass = 0x6CCB3F;
constexpr Rgb grassDeep = 0x3E9A2A;
constexpr Rgb hill = 0x9BDD5A;
constexpr Rgb earth = 0xC98A4B;
constexpr Rgb wall = 0xFFE9C7;
constexpr Rgb wallStripe = 0xFFDDA8;
constexpr Rgb floor = 0xD79A5E;
constexpr Rgb wood = 0xB8763F;

// Things.
constexpr Rgb red = 0xF0423C;
constexpr Rgb orange = 0xFF9A1F;
constexpr Rgb yellow = 0xFFD93B;
constexpr Rgb lime = 0xB6E33A;
constexpr Rgb green = 0x3DBE4B;
constexpr Rgb teal = 0x1FBFB0;
constexpr Rgb sky = 0x45B6F7;
constexpr Rgb blue = 0x3A6FE8;
constexpr Rgb violet = 0x8E55E0;
constexpr Rgb pink = 0xFF8FC4;
constexpr Rgb magenta = 0xE0309E;
constexpr Rgb brown = 0x9A5B2E;
constexpr Rgb white = 0xFFFFFF;
constexpr Rgb gold = 0xFFC62E;
constexpr Rgb grey = 0xB9C0CC;
constexpr Rgb ink = 0x2A2F45;          // text and fine lines
constexpr Rgb shadow = 0x3D4A5C;       // silhouettes: dark blue-grey
constexpr Rgb skin = 0xFFD9BE;
constexpr Rgb cheek = 0xFF8FA0;
constexpr Rgb hair = 0xB8652A;
constexpr Rgb romper = 0x56C3F0;
}  // namespace palette

// The thirteen balloon colours, in label order (the last one is drawn with an outline).
constexpr std::array<Rgb, 13> kBalloonColours = {
    palette::red,    palette::orange, palette::yellow, palette::lime,    palette::green,
    palette::teal,   palette::sky,    palette::blue,   palette::violet,  palette::pink,
    palette::magenta, palette::brown, palette::white};

// The ten tap-splash tints, n = 1..10 at index n-1.
constexpr std::array<Rgb, 10> kTintColours = {0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFF0000, 0x00FF00,
                                              0xEFA4FE, 0xFFFFFF, 0x00B1DD, 0xDD58FC, 0xFF2FA4};

// A rainbow for rows of keys, bars and confetti.
constexpr std::array<Rgb, 8> kRainbow = {palette::red,  palette::orange, palette::yellow, palette::green,
                                         palette::teal, palette::blue,   palette::violet, palette::pink};

// The colour a letter keeps wherever it is drawn on a tile (0 = A .. 25 = Z): the rainbow in
// turn, so neighbours in the alphabet differ.
constexpr Rgb letterColour(int letter) {
    return kRainbow[static_cast<std::size_t>(letter < 0 ? 0 : letter) % kRainbow.size()];
}

}  // namespace art
