/*
 * Turns a word key into a bitmap, either in full colour or as a silhouette in one colour, and
 * wraps it in a container centred on its origin. The word is looked up in a table and drawn as
 * emoji, as a vector drawing or as a lettered card. Both kinds of bitmap pass through one shared
 * cache, which calls a renderer only when it holds no pixels for that word, size and variant. A
 * silhouette's renderer asks the same cache for its picture, so the cache is entered again while
 * it is still serving the first request. The cache takes no lock, so calls must not overlap
 * between threads.
 */
#include "art/Pictures.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "art/Drawings.h"
#include "art/Paint.h"
#include "art/PangoFamily.h"
#include "runtime/display/Text.h"
#include "runtime/render/GraphicsCairo.h"

namespace art {

namespace {

// The views point at string literals, so an entry or its emoji can be handed out without copying.
// The label matters only when the card is drawn.
struct WordPicture {
    std::string_view word;
    std::string_view emoji;  // space-separated parts make a cluster; "" shows the card
    std::string_view label = {};  // the card's text when it differs from the key
};

// The word keys of the letters, in their own spellings.
constexpr WordPicture kWords[] = {
    {"apple", "🍎"}, {"aeroplane", "✈"}, {"ant", "🐜"}, {"alligator", "🐊"}, {"astronut", "🧑‍🚀"}, {"avcado", "🥑"},
    {"ball", "⚽"}, {"butterfly", "🦋"}, {"burger", "🍔"}, {"ballerina", "🩰"}, {"balloons", "🎈"}, {"banana", "🍌"},
    {"bear", "🐻"}, {"bread", "🍞"},
    {"cow", "🐄"}, {"car", "🚗"}, {"camera", "📷"}, {"canary", "🐤"}, {"candy", "🍬"}, {"carrot", "🥕"},
    {"clawn", "🤡"}, {"cucumber", "🥒"}, {"corn", "🌽"}, {"cherry", "🍒"},
    {"dog", "🐕"}, {"duck", "🦆"}, {"drum", "🥁"}, {"dinosaur", "🦕"}, {"doctor", "🧑‍⚕️"}, {"dolphin", "🐬"},
    {"donut", "🍩"},
    {"elephant", "🐘"}, {"engine", "🚂"}, {"egg", "🥚"}, {"eagle", "🦅"}, {"ear", "👂"}, {"eggplant", "🍆"},
    {"fish", "🐠"}, {"frog", "🐸"}, {"fruits", "🍎 🍌 🍇"}, {"fig", ""}, {"fairy", "🧚"}, {"fireEngine", "🚒"},
    {"flamingo", "🦩"},
    {"grapes", "🍇"}, {"guava", "🍐"}, {"goat", "🐐"}, {"gorrilla", "🦍"}, {"grasshopper", "🦗"}, {"green", ""},
    {"horse", "🐎"}, {"hen", "🐔"}, {"house", "🏠"}, {"hat", "👒"}, {"helicopter", "🚁"}, {"hippo", "🦛"},
    {"honey", "🍯"},
    {"icecream", "🍦"}, {"iron", ""}, {"igloo", ""}, {"iquana", "🦎"},
    {"jug", "🫖"}, {"juice", "🧃"}, {"jam", "🫙 🍓"}, {"jalapeno", "🫑"}, {"jay", "🐦"}, {"jelly", "🍮"},
    {"jellyfish", "🪼"}, {"juggler", "🤹"},
    {"kiwi", "🥝"}, {"kangaroo", "🦘"}, {"key", "🔑"}, {"kingfisher", "🐦"}, {"kiwibird", "", "kiwi bird"},
    {"koala", "🐨"},
    {"ladybird", "🐞"}, {"lemon", "🍋"}, {"lion", "🦁"}, {"lollypop", "🍭"},
    {"milk", "🥛"}, {"monkey", "🐒"}, {"mobile", "📱"}, {"mango", "🥭"}, {"mittens", "🧤"}, {"mouse", "🐁"},
    {"newspaper", "📰"}, {"nest", "🪺"}, {"nuts", "🥜"}, {"numbat", ""}, {"nurse", "👩‍⚕️"},
    {"owl", "🦉"}, {"orange", "🍊"}, {"octopus", "🐙"}, {"ostrich", ""},
    {"pumpkin", "🎃"}, {"pizza", "🍕"}, {"pencil", "✏"}, {"parachute", "🪂"}, {"peach", "🍑"}, {"penguin", "🐧"},
    {"popcorn", "🍿"},
    {"queen", "👸"}, {"question", "❓"}, {"quill", "🪶"}, {"quail", ""},
    {"ring", "💍"}, {"rose", "🌹"}, {"rabbit", "🐇"}, {"rainbow", "🌈"}, {"raspberry", ""}, {"redpepper", "🌶"},
    {"rocket", "🚀"},
    {"spoon", "🥄"}, {"sunflower", "🌻"}, {"scissor", "✂"}, {"sandwich", "🥪"}, {"snail", "🐌"}, {"star", "⭐"},
    {"strawberry", "🍓"}, {"sun", "🌞"}, {"swan", "🦢"},
    {"tomato", "🍅"}, {"tulip", "🌷"}, {"toy", "🧸"}, {"tiger", "🐅"}, {"turkey", "🦃"}, {"turtle", "🐢"},
    {"unicorn", "🦄"}, {"umbrella", "☂"}, {"urn", "🏺"}, {"unicycle", ""},
    {"van", "🚐"}, {"vegetable", "🥕 🥦 🌽"}, {"violin", "🎻"}, {"vase", "💐"}, {"violet", ""}, {"volcano", "🌋"},
    {"vulture", ""},
    {"watermelon", "🍉"}, {"wallclock", "🕒"}, {"wheel", "🛞"},
    {"xylophone", ""}, {"xray", "🩻"}, {"xmasTree", "🎄"}, {"xmastree", "🎄"},
    {"yak", "🐃"}, {"yarn", "🧶"}, {"yoyo", "🪀"}, {"yatcht", "⛵"}, {"yogurt", "🥣"},
    {"kite", "🪁"},
    {"giftPiano", "🎹"}, {"giftPhone", "☎"}, {"giftAlien", "👽"}, {"giftCupcake", "🧁"}, {"giftRibbon", "🎀"},
    {"giftShakers", "🪇"}, {"giftDrumKit", "🪘 🥁"}, {"giftRattle", "", "rattle"}, {"giftCottonCandy", "", "cotton candy"},
    {"zebra", "🦓"}, {"zenia", "🌼"}, {"zip", ""}, {"zero", "0️⃣"}, {"zucchini", "🥒"},
    {"cat", "🐈"}, {"sheep", "🐑"},
    {"cake", "🎂"}, {"bells", "🔔"},
    {"pointingHand", "👇"},
    {"robot", "🤖"},
};

constexpr const char* kEmojiFamily = "Noto Color Emoji";
constexpr std::string_view kVariationSelector = "\xEF\xB8\x8F";  // U+FE0F: emoji presentation

// The comparison is exact, case included, which is why "xmasTree" and "xmastree" each have an
// entry. An unknown word gives null.
const WordPicture* find(std::string_view word) {
    for (const auto& w : kWords)
        if (w.word == word) return &w;
    return nullptr;
}

// Splits at spaces and skips empty parts: "🍎 🍌 🍇" gives three strings, and "" gives an empty
// vector, so callers check for emoji before they use the first part.
std::vector<std::string> parts(std::string_view emoji) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < emoji.size()) {
        std::size_t end = emoji.find(' ', start);
        if (end == std::string_view::npos) end = emoji.size();
        if (end > start) {
            std::string p(emoji.substr(start, end - start));
            // Signs such as ✈ also have a plain text form, and the selector asks for the coloured
            // one. A part that already contains it, even in the middle, is left alone.
            if (p.find(kVariationSelector) == std::string::npos) p += kVariationSelector;
            out.push_back(std::move(p));
        }
        start = end + 1;
    }
    return out;
}

// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* emojiLayout(cairo_t* cr, const std::string& text, double px) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(kEmojiFamily);
    // An absolute size is in device units, so the result does not depend on the font resolution.
    // Pango counts in 1/1024 of a unit: 109 pixels become 111616.
    pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    // The layout keeps its own copy of the description, so this one can go at once.
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Emoji are laid out at one size whatever the picture's, so that the text library keeps one
// glyph image per emoji: the size of the colour font's bitmaps, drawn unscaled.
constexpr double kEmojiPx = 109;

// Draws one emoji so that its ink fits a box x box square centred on (cx, cy).
void drawEmoji(cairo_t* cr, const std::string& text, double cx, double cy, double box) {
    // This 1 x 1 surface only gives Pango a context to measure with; nothing is painted on it.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* pcr = cairo_create(probe);
    PangoLayout* layout = emojiLayout(pcr, text, kEmojiPx);
    PangoRectangle ink;
    // The ink box is used instead of the logical one, because the font's own spacing would push
    // the picture off centre and make it smaller.
    pango_layout_get_extents(layout, &ink, nullptr);
    const double ix = double(ink.x) / PANGO_SCALE, iy = double(ink.y) / PANGO_SCALE;
    const double iw = double(ink.width) / PANGO_SCALE, ih = double(ink.height) / PANGO_SCALE;
    const int sw = int(std::ceil(iw)), sh = int(std::ceil(ih));
    // Text without ink draws nothing, and this check also keeps the division by the longer side
    // below from dividing by zero.
    if (sw > 0 && sh > 0) {
        cairo_surface_t* glyph = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
        cairo_t* gcr = cairo_create(glyph);
        // Moves the ink's top left corner to (0, 0), so that a surface just the size of the ink
        // holds all of it.
        cairo_translate(gcr, -ix, -iy);
        pango_cairo_show_layout(gcr, layout);
        cairo_destroy(gcr);
        // The longer side fills the box and the proportions stay: ink of 120 x 90 in a box of 60
        // gives 0.5, so it is drawn 60 x 45.
        const double s = box / std::max(iw, ih);
        cairo_save(cr);
        // These transforms act on the glyph in reverse order: it is first centred on the origin,
        // then scaled, then moved to (cx, cy).
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -iw / 2, -ih / 2);
        cairo_set_source_surface(cr, glyph, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(glyph);
    }
    g_object_unref(layout);
    cairo_destroy(pcr);
    cairo_surface_destroy(probe);
}

// Several emoji make one picture: two side by side, three in a heap.
void drawCluster(cairo_t* cr, const std::vector<std::string>& items, double size) {
    // Expects at least one item, and draws no more than the first three. Later calls paint over
    // earlier ones, so the order below is from back to front.
    const double c = size / 2;
    if (items.size() == 1) return drawEmoji(cr, items[0], c, c, size * 0.92);
    if (items.size() == 2) {
        // At size 100 the first emoji spans 4 to 68 across and the second 43 to 93, so the second
        // overlaps it in front.
        drawEmoji(cr, items[0], size * 0.36, size * 0.44, size * 0.64);
        drawEmoji(cr, items[1], size * 0.68, size * 0.64, size * 0.5);
        return;
    }
    const double s = size * 0.52;
    // The middle item is the top of the heap and goes first, so that the two lower ones cover its
    // foot. At size 100 these span 2 to 54 and 46 to 98 across.
    drawEmoji(cr, items[1], size * 0.5, size * 0.3, s);
    drawEmoji(cr, items[0], size * 0.28, size * 0.68, s);
    drawEmoji(cr, items[2], size * 0.72, size * 0.68, s);
}

// A cream card with a coloured rim and the word on it.
void drawCard(cairo_t* cr, std::string_view word, std::string_view label, int size) {
    const double inset = size * 0.06, side = size - 2 * inset;
    // The rim follows the key, not the label, so a word has the same rim at every size.
    const Rgb rim = kRainbow[std::hash<std::string_view>{}(word) % kRainbow.size()];
    rt::Graphics g;
    outlineFor(g, rim, std::max(2.0, size * 0.05), 0.15);
    puffyFill(g, 0xFFF6DD, {inset, inset, side, side});
    g.drawRoundRect(inset, inset, side, side, size * 0.3);
    g.endFill();
    rt::paintGraphics(cr, g);

    auto text = rt::make<rt::Text>(std::string(label.empty() ? word : label), size * 0.24, darker(rim, 0.3));
    text->bold = true;
    text->align = rt::TextAlign::Center;
    // The bounds are read only after restyle(), here and again once the font size has changed.
    text->restyle();
    const double maxWidth = side * 0.86;
    // Long words shrink in proportion: at size 100 the limit is 75.68, so text 100 wide goes from
    // font size 24 to about 18.2. Short words are not enlarged.
    if (rt::Rect b = text->contentBounds(); b.width > maxWidth) {
        text->fontSize *= maxWidth / b.width;
        text->restyle();
    }
    const rt::Rect b = text->contentBounds();
    cairo_save(cr);
    // Centre alignment takes care of the horizontal position; only the vertical one needs the
    // measured box, taken again because shrinking changes the height.
    cairo_translate(cr, size / 2.0, size / 2.0 - (b.y + b.height / 2));
    text->paint(cr);
    cairo_restore(cr);
}

void renderPicture(cairo_surface_t* target, std::string_view word, int size) {
    cairo_t* cr = cairo_create(target);
    const WordPicture* w = find(word);
    rt::Graphics drawing;
    // Emoji come first, then drawObject, which reports whether it could draw the word. The card is
    // the last resort, so an unknown word still gives a picture.
    if (w && !w->emoji.empty()) drawCluster(cr, parts(w->emoji), size);
    else if (drawObject(drawing, word, size)) rt::paintGraphics(cr, drawing);
    else drawCard(cr, word, w ? w->label : std::string_view{}, size);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

// The picture serves only as a mask: its colours are ignored and its alpha decides how much of
// `colour` lands, which keeps soft edges soft. The target should start out transparent, as a new
// image surface does.
void renderSilhouette(cairo_surface_t* target, cairo_surface_t* pictureSurface, Rgb colour) {
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
    cairo_mask_surface(cr, pictureSurface, 0, 0);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

// Rendered pixels stay for the run, up to a budget; the bitmaps made from them only
// while something holds one, so that no display object outlives a run by being cached.
class PictureCache {
public:
    PictureCache() = default;
    // The entries own raw surface pointers, and a copy would destroy the same surfaces a second
    // time.
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache() {
        for (auto& [key, e] : entries_)
            if (e.pixels) cairo_surface_destroy(e.pixels);
    }

    // Counts the kept pixels only, not the bitmaps handed out.
    std::size_t bytes() const { return bytes_; }

    // Tries the cheapest way first: a bitmap still in use is shared, kept pixels are copied into a
    // new bitmap, and only without either does `render` run. Callers with the same key may
    // therefore hold the same bitmap, and a change to it shows for all of them.
    template <class Render>
    rt::Ref<rt::BitmapData> get(std::string_view word, int size, std::int64_t variant, Render&& render) {
        // This reference must survive a nested get() that adds another entry. It does, because a
        // std::map does not move its elements and trim() leaves the entries in place.
        Entry& e = entries_[Key{std::string(word), size, variant}];
        e.lastUse = ++clock_;
        if (auto live = e.data.lock()) return live;
        if (!e.pixels) {
            // Rendered aside: a silhouette's render gets its picture from this cache, whose
            // trimming must not see this entry half made.
            cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
            render(pixels);
            e.pixels = pixels;
            bytes_ += bytesOf(e.pixels);
        }
        auto data = rt::make<rt::BitmapData>(size, size, true);
        cairo_t* cr = cairo_create(data->surface());
        // Replaces the target pixels, alpha included, instead of blending over them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, e.pixels, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(data->surface());
        data->touched();
        // Must come before trim(): while `data` is held here the entry does not count as expired,
        // so its new pixels cannot be dropped.
        e.data = data;
        trim();
        return data;
    }

private:
    using Key = std::tuple<std::string, int, std::int64_t>;
    struct Entry {
        cairo_surface_t* pixels = nullptr;
        rt::WeakRef<rt::BitmapData> data;
        std::uint64_t lastUse = 0;
    };
    static std::size_t bytesOf(cairo_surface_t* s) {
        return std::size_t(cairo_image_surface_get_stride(s)) * std::size_t(cairo_image_surface_get_height(s));
    }
    // Drops the pixels of the longest unused pictures that nothing shows.
    void trim() {
        // Runs only after get() has made a bitmap, so releasing one frees no pixels by itself. If
        // everything left is still in use, the total stays above the budget.
        while (bytes_ > kBudgetBytes) {
            Entry* oldest = nullptr;
            for (auto& [key, e] : entries_)
                if (e.pixels && e.data.expired() && (!oldest || e.lastUse < oldest->lastUse)) oldest = &e;
            if (!oldest) return;
            bytes_ -= bytesOf(oldest->pixels);
            cairo_surface_destroy(oldest->pixels);
            // The entry stays in the map without pixels, and the next request for it renders them
            // again.
            oldest->pixels = nullptr;
        }
    }

    // Pictures nothing shows any more, kept for the next screen: a few of a step's size, so
    // that the pictures of screens left behind do not pile up letter after letter.
    static constexpr std::size_t kBudgetBytes = std::size_t(2) << 20;
    // A 256 x 256 picture takes 262144 bytes, so eight of them fill the budget exactly and a ninth
    // starts the trimming.
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

// Built on first use and destroyed at program exit, when the remaining surfaces are released.
PictureCache& cache() {
    static PictureCache c;
    return c;
}

// Silhouettes use their colour as the variant. An unsigned 32-bit colour widened to 64 bits is
// never negative, so -1 cannot clash with one.
constexpr std::int64_t kPictureVariant = -1;

// Pictures are rasterised at twice the layout size, so that they stay crisp in a big window.
constexpr double kPixelsPerUnit = 2;
constexpr int kMaxPixels = 2048;

// Caps the size at 1024 units, the most that 2048 pixels can cover at this density. Zero and
// negative sizes give 0.
double shownSize(double size) { return size > 0 ? std::min(size, kMaxPixels / kPixelsPerUnit) : 0; }
// Rounds up and gives at least one pixel, so the bitmap's width can be divided by: 33.3 units need
// 66.6 pixels and get 67, while 0 gets 1.
int pixelSize(double size) { return std::max(1, static_cast<int>(std::ceil(shownSize(size) * kPixelsPerUnit))); }

// Pixels are whole, the square may not be: the bitmap is scaled to the exact size.
rt::Ref<rt::Container> centred(rt::Ref<rt::BitmapData> data, double size) {
    auto holder = rt::make<rt::Container>();
    auto b = rt::make<rt::Bitmap>(data);
    b->name = "bitmap";
    // With 67 pixels for 33.3 units the scale is about 0.497, so the shown width is exactly 33.3.
    b->scaleX = b->scaleY = size / data->width();
    // The bitmap hangs half its size up and left, so moving, scaling or turning the holder acts
    // about the picture's centre.
    b->x = b->y = -size / 2;
    holder->addChild(b);
    return holder;
}

}  // namespace

// Lays out the first emoji just as the renderer does and reports the font family used, which shows
// whether another font stood in. Words without emoji give "".
std::string pictureFamily(std::string_view word) {
    const WordPicture* w = find(word);
    if (!w || w->emoji.empty()) return {};
    const std::string first = parts(w->emoji).front();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = emojiLayout(cr, first, 100);
    std::string family = usedFamily(layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return family;
}

// An unknown word and a known one without emoji both give an empty view.
std::string_view emojiFor(std::string_view word) {
    const WordPicture* w = find(word);
    return w ? w->emoji : std::string_view{};
}

rt::Ref<rt::BitmapData> pictureData(std::string_view word, int size) {
    // Clamped before the lookup, so that the key, the surface and the drawing agree on one size.
    size = std::clamp(size, 1, kMaxPixels);
    // The lambda runs inside get() and is not stored, so capturing by reference is enough.
    return cache().get(word, size, kPictureVariant,
                       [&](cairo_surface_t* s) { renderPicture(s, word, size); });
}

std::size_t pictureCacheBytes() { return cache().bytes(); }

rt::Ref<rt::BitmapData> silhouetteData(std::string_view word, int size, Rgb colour) {
    size = std::clamp(size, 1, kMaxPixels);
    return cache().get(word, size, colour, [&](cairo_surface_t* s) {
        // `pic` keeps the picture's bitmap alive until the mask has been painted. The picture also
        // stays cached under its own key, ready for a later picture() of the same pixel size.
        auto pic = pictureData(word, size);
        renderSilhouette(s, pic->surface(), colour);
    });
}

rt::Ref<rt::Container> picture(std::string_view word, double size) {
    // Both helpers apply the same cap, so a size of 2000 gives 2048 pixels shown at 1024 units.
    return centred(pictureData(word, pixelSize(size)), shownSize(size));
}

rt::Ref<rt::Container> silhouette(std::string_view word, double size, Rgb colour) {
    return centred(silhouetteData(word, pixelSize(size), colour), shownSize(size));
}

}  // namespace art
