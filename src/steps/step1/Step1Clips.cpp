/*
 * The clips that step 1 shows around its objects are set up here: the two alphabets, the written
 * word, the swiping hand and two talking poses. The alphabets and the written word work as frame
 * tables, stopped on frame 1, where a label picks the letter or word to show. The hand rests on
 * frame 1 and loops over the other frames once played. PimmiTalk22 also reads the shared soundStr
 * as it plays, so that must be set beforehand.
 */
#include "steps/step1/Step1Clips.h"

#include <cmath>
#include <string>

#include "art/Letters.h"
#include "art/Palette.h"
#include "character/TalkClips.h"
#include "character/Voices.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "root/RootStatics.h"
#include "sound/Sounds.h"
#include "steps/objects/Step1Words.h"

namespace {

// A letter on a transparent pad, so that a small finger anywhere near it hits it.
rt::Ref<rt::DisplayObject> padLetter(const std::string& glyph, double size, art::Rgb colour) {
    auto c = rt::make<rt::Container>();
    // With the children out of mouse handling, a hit on the pad or on the glyph reports this
    // container, so the handler sees one target.
    c->mouseChildren = false;
    auto pad = rt::make<rt::Shape>();
    pad->graphics.beginFill(0xFFFFFF, 0);
    pad->graphics.drawRoundRect(-size * 0.6, -size * 0.62, size * 1.2, size * 1.24, size * 0.3);
    pad->graphics.endFill();
    c->addChild(pad);
    c->addChild(art::letterShape(glyph, size, {.colour = colour}));
    return c;
}

void letterFrames(rt::Clip& clip, bool capital, double size, art::Rgb colour) {
    clip.mouseChildren = false;
    for (int i = 0; i < 26; ++i) {
        // Labels are lower case for both alphabets, so one letter name works on either clip: i = 2
        // makes frame 3, labelled "c", showing "C" or "c".
        const std::string label(1, static_cast<char>('a' + i));
        const std::string glyph(1, static_cast<char>((capital ? 'A' : 'a') + i));
        clip.addLabel(i + 1, label);
        clip.place(i + 1, i + 1, [glyph, size, colour] { return padLetter(glyph, size, colour); });
    }
    clip.addFrameScript(1, [&clip] { clip.stop(); });
    clip.stop();
}

// How a key is written for the child.
std::string spelling(std::string_view key) {
    struct Fix {
        std::string_view key, text;
    };
    // Just the displayed text changes here. Labels, voices and table lookups keep the key as it
    // stands, and a key without an entry is written unchanged.
    static constexpr Fix kFixes[] = {
        {"astronut", "astronaut"},  {"avcado", "avocado"},      {"clawn", "clown"},
        {"gorrilla", "gorilla"},    {"iquana", "iguana"},       {"lollypop", "lollipop"},
        {"scissor", "scissors"},    {"yatcht", "yacht"},        {"fireEngine", "fire engine"},
        {"xmasTree", "Xmas tree"},  {"xray", "X-ray"},          {"wallclock", "wall clock"},
        {"redpepper", "red pepper"}, {"kiwibird", "kiwi bird"}, {"icecream", "ice cream"},
        {"yoyo", "yo-yo"},          {"zenia", "zinnia"},        {"aeroplane", "aeroplane"},
    };
    for (const Fix& f : kFixes)
        if (f.key == key) return std::string(f.text);
    return std::string(key);
}

rt::Ref<rt::Text> wordPart(std::string text, art::Rgb colour) {
    auto t = rt::make<rt::Text>(std::move(text), ObjText::kFontSize, colour);
    t->bold = true;
    t->outlineWidth = 7;
    t->outlineColor = art::palette::white;
    // restyle() follows the style fields, and writtenWord measures the bounds after that; keep
    // this order when adding a field.
    t->restyle();
    return t;
}

// The word, first letter in red, centred on (0, 0) and no wider than kMaxWidth.
rt::Ref<rt::DisplayObject> writtenWord(std::string_view key) {
    const std::string text = spelling(key);
    auto c = rt::make<rt::Container>();
    c->mouseChildren = false;
    if (text.empty()) return c;
    // The first letter may take several bytes in UTF-8. Continuation bytes have the top bits 10,
    // so the loop takes them in too and the split never cuts a character: a two-byte letter gives
    // firstLen 2.
    std::size_t firstLen = 1;
    while (firstLen < text.size() && (static_cast<unsigned char>(text[firstLen]) & 0xC0) == 0x80) ++firstLen;
    auto first = wordPart(text.substr(0, firstLen), art::palette::red);
    auto rest = wordPart(text.substr(firstLen), art::palette::ink);
    const double w1 = first->contentBounds().width, w2 = rest->contentBounds().width;
    const double total = w1 + w2;
    // The two parts sit side by side around x = 0: widths of 40 and 160 put the first at -100 and
    // the rest at -60.
    first->x = -total / 2;
    rest->x = -total / 2 + w1;
    c->addChild(first);
    c->addChild(rest);
    const double h = first->contentBounds().height;
    first->y = rest->y = -h / 2;
    // Scaling acts about (0, 0), so the word stays centred: one twice as wide as kMaxWidth gets a
    // scale of 0.5. Shorter words are not enlarged.
    if (total > ObjText::kMaxWidth) c->scaleX = c->scaleY = ObjText::kMaxWidth / total;
    return c;
}

}  // namespace

AllCapital1::AllCapital1() : rt::Clip(26) {
    name = "_allCapital";
    letterFrames(*this, true, kDrawnSize, art::palette::red);
}

AllSmall1::AllSmall1() : rt::Clip(26) {
    name = "_allSmall";
    letterFrames(*this, false, kDrawnSize, art::palette::blue);
}

ObjText::ObjText() : rt::Clip(1) {
    name = "objText";
    mouseEnabled = false;
    mouseChildren = false;
    const auto words = objects::allWords();
    auto mc = rt::make<rt::Clip>(static_cast<int>(words.size()));
    mc->name = "mc";
    int f = 1;
    for (const objects::Word& w : words) {
        mc->addLabel(f, std::string(w.key));
        // The closure owns a copy of the key, so it does not depend on the loop variable. Frames
        // follow the order of allWords(), from 1 to 154.
        mc->place(f, f, [key = std::string(w.key)] { return writtenWord(key); });
        ++f;
    }
    mc->stop();
    mc->x = kCentreX;
    mc->y = 30;
    // mc_ is a plain pointer; the clip stays alive because it is added as a child.
    mc_ = mc.get();
    addChild(mc);
    stop();
}

SwipeHand::SwipeHand() : rt::Clip(kFrames) {
    name = "swipeHand";
    mouseEnabled = false;
    mouseChildren = false;

    auto trail = rt::make<rt::Shape>();
    rt::Graphics& t = trail->graphics;
    t.lineStyle(10, art::palette::white, 0.55);
    t.moveTo(40, 0);
    t.lineTo(150, 0);
    t.lineStyle(10, art::palette::white, 0.3);
    t.moveTo(160, 0);
    t.lineTo(200, 0);
    trail_ = addChild(trail);

    auto glove = rt::make<rt::Shape>();
    rt::Graphics& g = glove->graphics;
    const art::Rgb edge = art::darker(art::palette::grey, 0.35);
    g.lineStyle(4, edge);
    // Finger and thumb are filled after the palm, so they cover its outline where they overlap it.
    g.beginFill(art::palette::white);
    // Palm and three folded fingers.
    g.drawRoundRect(-6, -18, 56, 50, 22);
    g.endFill();
    g.beginFill(art::palette::white);
    // The pointing finger, to the left.
    g.drawRoundRect(-48, -16, 56, 20, 10);
    g.endFill();
    g.beginFill(art::palette::white);
    // Thumb.
    g.drawRoundRect(6, -36, 18, 30, 9);
    g.endFill();
    g.lineStyle(3, edge);
    g.moveTo(6, 12);
    g.lineTo(40, 12);
    g.moveTo(6, 22);
    g.lineTo(38, 22);
    // Cuff.
    g.lineStyle(4, edge);
    g.beginFill(art::palette::grey);
    g.drawRoundRect(48, -16, 18, 46, 6);
    g.endFill();
    glove_ = addChild(glove);

    addFrameScript(1, [this] {
        stop();
        mouseChildren = false;
    });
    // Jumping to 2 and not 1 keeps the swipe looping, since the script on frame 1 would stop it.
    addFrameScript(kFrames, [this] { gotoAndPlay(2); });
    // poseFrame uses glove_ and trail_ without a null check, so this call has to come after both
    // are added.
    poseFrame(1);
    stop();
}

void SwipeHand::poseFrame(int frame) {
    // u runs from 0 on frame 2 to 1 on the last frame, which needs kFrames above 2. The hand moves
    // from x = 120 to -120.
    const double u = frame <= 1 ? 0 : double(frame - 2) / (kFrames - 2);
    glove_->x = 120 - 240 * u;
    // The hand fades in over the first fifth of the swipe and starts to fade at u = 0.84, ending
    // at 0.2. At u = 0.1 alpha is 0.5.
    glove_->alpha = frame <= 1 ? 1 : std::min(1.0, std::min(u * 5, (1 - u) * 5 + 0.2));
    trail_->x = glove_->x;
    trail_->alpha = glove_->alpha;
}

PimmiTalk8::PimmiTalk8() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 22)) { name = "PimmiTalk8"; }

PimmiTalk22::PimmiTalk22() : PimmiPoseClip(kFrames, character::talking(kFrames, 2, 32)) {
    name = "PimmiTalk22";
    addFrameScript(2, [this] {
        // The voice is looked up each time frame 2 runs, so a replay follows the current soundStr.
        // A negative result is stored too, which clears the previous voice, and nothing is played.
        lastVoice_ = character::wordVoice(GameStatics::S.soundStr);
        if (lastVoice_ >= 0) sounds::play(lastVoice_);
    });
}
