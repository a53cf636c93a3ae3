// Writes a PNG sheet of every piece of the art kit, to look at while drawing.
//   art_sampler [output folder]   (default: ./art-samples)
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art/Backgrounds.h"
#include "art/Buttons.h"
#include "art/Character.h"
#include "art/Icons.h"
#include "art/Letters.h"
#include "art/Paint.h"
#include "art/Pictures.h"
#include "art/Shapes.h"
#include "runtime/backend/headless/Frame.h"
#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"

// Fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using rt::Ref;

// Sets one scale for both axes, adds the piece to the parent and hands back a plain pointer. That
// pointer owns nothing; callers use it at once to set something more, such as the rotation.
template <class T>
T* place(rt::Container& parent, Ref<T> o, double x, double y, double scale = 1) {
    o->x = x;
    o->y = y;
    o->scaleX = o->scaleY = scale;
    parent.addChild(o);
    return o.get();
}

// Callers pass the x of the piece they name and a y a little below its own, so the centred words
// line up with it.
void caption(rt::Container& parent, const std::string& text, double x, double y) {
    auto t = rt::make<rt::Text>(text, 13, art::palette::ink);
    t->align = rt::TextAlign::Center;
    t->restyle();
    place(parent, t, x, y);
}

// A plain light backdrop so that pieces with white parts still show.
void paper(rt::Container& stage, art::Rgb colour = 0xF4F1EA) {
    // The rectangle covers the whole 800 x 480 sheet. Sheets lay it before they place anything,
    // since later children are drawn over earlier ones.
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(colour);
    s->graphics.drawRect(0, 0, 800, 480);
    s->graphics.endFill();
    stage.addChild(s);
}

void shapesSheet(rt::Container& s) {
    paper(s);
    // One balloon for each colour in the list, 57 apart. The fourteenth lands at x 771; a
    // fifteenth would be at 828, off the sheet.
    for (std::size_t i = 0; i < art::kBalloonColours.size(); ++i)
        place(s, art::balloon(art::kBalloonColours[i], 46), 30 + i * 57.0, 60);
    place(s, art::star(34), 60, 190);
    place(s, art::star(34, false), 140, 190);
    place(s, art::star(20, true, art::palette::pink), 200, 190);
    place(s, art::burst(44, art::palette::white), 290, 190);
    place(s, art::burst(44, art::palette::orange), 400, 190);
    place(s, art::arrow(), 520, 190);
    place(s, art::arrow(90, 36, art::palette::orange), 640, 190)->rotation = 180;
    place(s, art::sparkle(22), 730, 170);
    place(s, art::sparkle(14, art::palette::pink), 760, 210);
    const art::Confetti kinds[] = {art::Confetti::Strip, art::Confetti::Dot, art::Confetti::Triangle,
                                   art::Confetti::Curl};
    // Kinds repeat every 4 pieces and colours every 8, so a colour keeps its kind: pieces 5 and 13
    // are both a Dot in colour 5. The rotation grows by 37 a piece to show each shape at many
    // angles.
    for (int i = 0; i < 16; ++i)
        place(s, art::confettiPiece(kinds[i % 4], art::kRainbow[i % 8], 18), 40 + i * 22, 280)->rotation = i * 37;
    place(s, art::cloud(180), 520, 300);
    place(s, art::sun(44), 700, 310);
    place(s, art::grassStrip(800, 90), 0, 390);
}

void buttonsSheet(rt::Container& s) {
    paper(s);
    const art::Icon icons[] = {art::Icon::Play,     art::Icon::FastForward, art::Icon::Question, art::Icon::House,
                               art::Icon::LetterGrid, art::Icon::Gift,      art::Icon::Padlock,  art::Icon::Back,
                               art::Icon::Left,     art::Icon::Right,       art::Icon::MusicNote, art::Icon::Speaker,
                               art::Icon::Star,     art::Icon::Parent,      art::Icon::Menu,     art::Icon::Close,
                               art::Icon::Check};
    // Nine icons to a row: icon 10 has column 1 and row 1, so it sits at 145, 180. The 17 icons
    // take two rows, and a third would start at y 290 and run into the buttons placed at 300.
    for (std::size_t i = 0; i < std::size(icons); ++i) {
        art::ButtonLook look;
        look.colour = art::kRainbow[i % art::kRainbow.size()];
        place(s, art::roundButton("b", icons[i], look), 60 + (i % 9) * 85.0, 70 + (i / 9) * 110.0);
    }
    art::ButtonLook off;
    off.colour = art::palette::grey;
    off.crossed = true;
    place(s, art::roundButton("off", art::Icon::MusicNote, off), 60, 300);
    place(s, art::roundButton("big", art::Icon::Play, {art::palette::green, 130}), 190, 300);
    place(s, art::labelButton("yes", "YES!", art::palette::green), 370, 300);
    place(s, art::labelButton("no", "NO!", art::palette::red), 600, 300);
    // The long label passes 240 and 72 itself, where the two short ones above take labelButton's
    // defaults.
    place(s, art::labelButton("long", "Parents choose", art::palette::violet, 240, 72), 400, 410);
}

void lettersSheet(rt::Container& s) {
    paper(s);
    const std::string caps = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", smalls = "abcdefghijklmnopqrstuvwxyz";
    // Thirteen letters to a row, so N (index 13) starts the second row at 22, 82. Each small
    // letter stands 26 to the right of its capital and 4 lower, three colours further on, so that
    // the pair is easy to tell apart.
    for (std::size_t i = 0; i < caps.size(); ++i) {
        const double x = 22 + (i % 13) * 61.0, y = 30 + (i / 13) * 52.0;
        place(s, art::letterShape(caps.substr(i, 1), 38, {art::kRainbow[i % 8]}), x, y);
        place(s, art::letterShape(smalls.substr(i, 1), 38, {art::kRainbow[(i + 3) % 8]}), x + 26, y + 4);
    }
    // dashedGuide draws into graphics it is given, so a shape is made for it first. B shows the
    // default dashes and g a set of its own.
    auto guide = rt::make<rt::Shape>();
    art::dashedGuide(guide->graphics, art::glyphOutline("B", 200));
    place(s, guide, 100, 330);
    auto guide2 = rt::make<rt::Shape>();
    art::dashedGuide(guide2->graphics, art::glyphOutline("g", 200), {.dash = 10, .gap = 8, .width = 4, .colour = art::palette::blue});
    place(s, guide2, 260, 330);
    // A capital cut in three.
    const art::GlyphOutline a = art::glyphOutline("A", 200);
    const rt::Rect ink = a.ink;
    const double third = ink.height / 3;
    // The loop makes three bands of equal height. The last is then replaced by the left half of
    // the bottom band and its right half is added, so four regions go to cutLetter. With an ink
    // height of 150 the bands start 0, 50 and 100 below the top, and both bottom halves are 52
    // tall. The margins of 2 reach past the ink at the sides and the foot.
    std::vector<art::Region> regions;
    for (int i = 0; i < 3; ++i)
        regions.push_back(art::rectRegion({ink.x - 2, ink.y + i * third, ink.width + 4, third}));
    regions.back() = art::rectRegion({ink.x - 2, ink.y + 2 * third, ink.width / 2 + 2, third + 2});
    regions.push_back(art::rectRegion({ink.x + ink.width / 2, ink.y + 2 * third, ink.width / 2 + 2, third + 2}));
    auto pieces = art::cutLetter(a, regions, {art::palette::orange});
    // Moves the pieces apart so the cuts show. 1.5 is the middle of the indices 0 to 3: piece 0
    // goes to 470, 312 and piece 3 to 502, 348. It also makes the sum a double, so index 0 gives
    // -18 instead of wrapping round as an unsigned number would.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        place(s, pieces[i], 470 + (i % 2) * 14.0 + i * 6, 330 + (i - 1.5) * 12);
    place(s, art::letterShape("Q", 200, {art::palette::violet}), 680, 330);
    // The same letter in Regular and in the default weight, side by side to compare.
    place(s, art::letterShape("g", 60, {art::palette::green, -1, art::Weight::Regular}), 360, 170);
    place(s, art::letterShape("g", 60, {art::palette::green}), 420, 170);
}

void picturesSheet(rt::Container& s) {
    paper(s, 0xFFF8E8);
    // These are the names art::picture is asked for, and the captions print them unchanged.
    // Correcting a spelling here would ask for a different name.
    const char* words[] = {"apple", "butterfly", "cow",    "dog",   "elephant", "fruits", "vegetable",
                           "jam",   "astronut",  "zero",   "sun",   "fig",      "igloo",  "kiwibird"};
    // Seven to a row, so the 14 words fill two rows. The second row's captions end up at y 272,
    // which leaves the foot of the sheet to the silhouettes at 395; a third row would run into
    // them.
    for (std::size_t i = 0; i < std::size(words); ++i) {
        const double x = 60 + (i % 7) * 112.0, y = 70 + (i / 7) * 150.0;
        place(s, art::picture(words[i], 96), x, y);
        caption(s, words[i], x, y + 52);
    }
    const char* shadows[] = {"apple", "cow", "rocket", "fig"};
    for (std::size_t i = 0; i < std::size(shadows); ++i) {
        const double x = 80 + i * 190.0;
        place(s, art::silhouette(shadows[i], 120, 0x568C89), x, 395);
    }
}

// The objects the kit draws itself, for want of an emoji.
void drawingsSheet(rt::Container& s) {
    paper(s, 0xFFF8E8);
    const char* words[] = {"fig",      "iron",    "igloo",    "kiwibird", "numbat", "ostrich", "quail",
                           "raspberry", "unicycle", "vulture", "xylophone", "zip",  "green",   "violet"};
    // The same seven columns as the pictures sheet, but with rows 200 apart, as no silhouettes
    // need room below.
    for (std::size_t i = 0; i < std::size(words); ++i) {
        const double x = 60 + (i % 7) * 112.0, y = 90 + (i / 7) * 200.0;
        place(s, art::picture(words[i], 104), x, y);
        caption(s, words[i], x, y + 58);
    }
}

// The scene is the whole sheet, so no paper is laid under it.
void backgroundSheet(rt::Container& s, art::Scene scene) { s.addChild(art::background(scene)); }

// Every pose of Pimmi on one sheet, plus a larger one.
void characterSheet(rt::Container& s) {
    s.addChild(art::background(art::Scene::Meadow));
    const auto& poses = art::allPoses();
    const int perRow = 9;
    // Rows start at y 140, 298 and 456, which gives room for 27 poses. A fourth row would be at
    // 614, below the sheet's 480.
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const double x = 46 + (i % perRow) * 88.0, y = 140 + (i / perRow) * 158.0;
        place(s, art::pimmi(poses[i]), x, y, 0.44);
        caption(s, std::string(art::poseName(poses[i])), x, y + 2);
    }
}

// Three poses at full scale, 240 apart, against the 0.44 of the sheet with every pose.
void characterCloseUp(rt::Container& s, art::Pose a, art::Pose b, art::Pose c) {
    s.addChild(art::background(art::Scene::Room));
    place(s, art::pimmi(a), 160, 330);
    place(s, art::pimmi(b), 400, 330);
    place(s, art::pimmi(c), 640, 330);
}

}  // namespace

// Draws every sheet in turn on a stage of its own. A save that fails is counted and the next sheet
// still follows, so one run shows all that can be drawn.
int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "art-samples";
    // Makes missing parent folders too and accepts a folder that is already there. If it cannot be
    // made, the call throws and the run ends before any sheet is drawn.
    std::filesystem::create_directories(out);
    // Each name becomes the file's name, and its start also decides whether a double-size copy is
    // saved. Builders that need more than the stage are wrapped in lambdas to fit the one-argument
    // signature.
    const std::vector<std::pair<std::string, std::function<void(rt::Container&)>>> sheets = {
        {"shapes", shapesSheet},
        {"buttons", buttonsSheet},
        {"letters", lettersSheet},
        {"pictures", picturesSheet},
        {"drawings", drawingsSheet},
        {"bg-meadow", [](rt::Container& s) { backgroundSheet(s, art::Scene::Meadow); }},
        {"bg-sky", [](rt::Container& s) { backgroundSheet(s, art::Scene::Sky); }},
        {"bg-room", [](rt::Container& s) { backgroundSheet(s, art::Scene::Room); }},
        {"bg-water", [](rt::Container& s) { backgroundSheet(s, art::Scene::Water); }},
        {"bg-night", [](rt::Container& s) { backgroundSheet(s, art::Scene::Night); }},
        {"pimmi-poses", characterSheet},
        {"pimmi-close-1", [](rt::Container& s) {
             characterCloseUp(s, art::Pose::Normal, art::Pose::Happy, art::Pose::Wrong);
         }},
        {"pimmi-close-2", [](rt::Container& s) {
             characterCloseUp(s, art::Pose::TalkOpen, art::kCelebrate, art::Pose::Sleeping);
         }},
        {"pimmi-close-3", [](rt::Container& s) {
             characterCloseUp(s, art::Pose::Clap, art::Pose::Wave, art::Pose::Surprised);
         }},
        {"pimmi-close-4", [](rt::Container& s) {
             characterCloseUp(s, art::Pose::Jump, art::Pose::Oops, art::Pose::ThumbsUp);
         }},
        {"pimmi-close-5", [](rt::Container& s) {
             characterCloseUp(s, art::Pose::Point, art::Pose::WaitingTap, art::Pose::Beckon);
         }},
    };
    int failures = 0;
    for (const auto& [name, build] : sheets) {
        // Folder and context are new for each sheet, so nothing carries over from the one before.
        // The folder is declared first and thus destroyed last, once the context that was given
        // its path is gone.
        rt::files::ScratchFolder data("lf-art-sampler");
        // The fixed seed gives the context the same start on every run, so sheets from two runs
        // can be compared.
        rt::Context ctx(rt::Settings{.dataDir = data.path(), .seed = 1, .headless = true});
        build(ctx.stage());
        const std::string path = (out / (name + ".png")).string();
        if (!rt::savePng(ctx.stage(), path)) ++failures;
        // 1600 x 960 keeps the 800 x 480 shape of the stage. Only names that begin with
        // "pimmi-close" match, so "pimmi-poses" gets the one size.
        if (name.rfind("pimmi-close", 0) == 0)  // the same at twice the size, to judge the line work
            failures += rt::savePng(ctx.stage(), (out / (name + "@2x.png")).string(), 1600, 960) ? 0 : 1;
        // Printed whether or not the save worked, and for the normal size only. The exit code
        // tells if something failed.
        std::printf("%s\n", path.c_str());
    }
    return failures == 0 ? 0 : 1;
}
