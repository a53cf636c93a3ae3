#include "steps/step1/LetterReels.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "root/RootStatics.h"
#include "steps/objects/ObjectClips.h"
#include "steps/objects/Step1Words.h"
#include "steps/step1/YPStep1.h"

namespace step1 {

namespace {

// The reels whose frames do not follow the rule.
struct Exception {
    int letter;
    std::vector<int> set, stop;
    int block;
};

const std::vector<Exception>& exceptions() {
    static const std::vector<Exception> rows = {
        {0, {3, 11, 18, 26, 34, 42}, {8, 15, 23, 31, 39, 47}, 40},
        {3, {4, 12, 19, 26, 33, 40, 47}, {9, 16, 23, 30, 37, 44, 51}, 45},
        {13, {3, 11, 18, 25, 32}, {8, 15, 23, 29, 36}, 30},
        {22, {3, 11, 18}, {8, 15, 23}, 19},
        {23, {3, 11, 18}, {8, 15, 23}, 19},
    };
    return rows;
}

// K's reel has one segment more than K has words.
int segmentsOf(int letter) { return static_cast<int>(objects::wordsOf(letter).size()) + (letter == 10 ? 1 : 0); }

}  // namespace

ReelFrames reelFrames(int letter) {
    ReelFrames f;
    if (letter < 0 || letter >= 26) return f;
    for (const Exception& e : exceptions()) {
        if (e.letter != letter) continue;
        f.set = e.set;
        f.stop = e.stop;
        f.block = e.block;
        f.last = e.stop.back();
        return f;
    }
    const int n = segmentsOf(letter);
    for (int k = 1; k <= n; ++k) {
        f.set.push_back(k == 1 ? 3 : 7 * k - 3);
        f.stop.push_back(7 * k + 1);
    }
    f.block = 7 * n - 5;
    f.last = 7 * n + 1;
    return f;
}

}  // namespace step1

using step1::ReelFrames;

namespace {

// The holder: one stopped frame per word of the letter.
class ReelHolder : public rt::Clip {
public:
    explicit ReelHolder(int letter) : rt::Clip(static_cast<int>(objects::wordsOf(letter).size())) {
        name = "oneMC";
        int f = 1;
        for (std::string_view word : objects::wordsOf(letter)) {
            addLabel(f, std::string(word));
            place(f, f, [w = std::string(word)] {
                auto clip = objects::makeObjectClip(w);
                if (clip) clip->name = "objMC";
                return rt::Ref<rt::DisplayObject>(clip);
            });
            ++f;
        }
        addFrameScript(1, [this] { stop(); });
        stop();
    }
};

double easeOut(double u) { return 1 - std::pow(1 - std::clamp(u, 0.0, 1.0), 3); }

}  // namespace

LetterReel::LetterReel(int letter) : rt::Clip(1), letter_(letter), frames_(step1::reelFrames(letter)) {
    name = std::string(1, static_cast<char>('A' + std::clamp(letter, 0, 25))) + "Objects";
    if (frames_.stop.empty()) {
        stop();
        return;
    }
    setTotalFrames(frames_.last);
    auto holder = rt::make<ReelHolder>(letter);
    holder_ = holder.get();
    addChild(holder);
    holder_->x = kRestX + 450;
    holder_->y = kRestY;

    // A label of "ani2".."ani12" is in effect at every stop frame.
    int segmentStart = 2;
    for (std::size_t k = 0; k < frames_.stop.size(); ++k) {
        addLabel(segmentStart, "ani" + std::to_string(k + 2));
        segmentStart = frames_.stop[k] + 1;
    }
    std::vector<int> scripted = frames_.set;
    scripted.insert(scripted.end(), frames_.stop.begin(), frames_.stop.end());
    scripted.push_back(frames_.block);
    for (int f : scripted) addFrameScript(f, [this, f] { runFrame(f); });
    addFrameScript(1, [this] { stop(); });
    stop();
}

void LetterReel::runFrame(int frame) {
    const bool isStop = std::find(frames_.stop.begin(), frames_.stop.end(), frame) != frames_.stop.end();
    if (isStop) stop();
    auto* step = dynamic_cast<YPStep1*>(parent());
    if (!step) return;
    if (frame == frames_.block) step->blockAchievements = true;
    if (std::find(frames_.set.begin(), frames_.set.end(), frame) != frames_.set.end() && holder_) {
        // A key the holder has no frame for leaves it as it is.
        const std::string& key = GameStatics::S.OBJ_STR;
        if (holder_->frameOf(key) > 0) holder_->gotoAndStop(key);
    }
    if (isStop) step->sayPimmi();
}

void LetterReel::poseFrame(int frame) {
    if (!holder_) return;
    // Off to the right at rest; in each segment the last object slides out to the left, the
    // next one comes in from the right at the set frame and rests by the stop frame.
    int prevStop = 1;
    for (std::size_t k = 0; k < frames_.stop.size(); ++k) {
        const int stopF = frames_.stop[k], setF = frames_.set[k];
        if (frame > stopF) {
            prevStop = stopF;
            continue;
        }
        if (frame <= 1) break;
        if (frame < setF) {
            const double u = double(frame - prevStop) / std::max(1, setF - prevStop);
            holder_->x = k == 0 ? kRestX + 450 : kRestX - 650 * u;
        } else {
            const double u = double(frame - setF) / std::max(1, stopF - setF);
            holder_->x = kRestX + 450 * (1 - easeOut(u));
        }
        return;
    }
    holder_->x = frame <= 1 ? kRestX + 450 : kRestX;
}

rt::Ref<LetterReel> makeLetterReel(int letter) {
    assert(letter >= 0 && letter < 26 && "a letter reel needs a letter place 0..25");
    if (letter < 0 || letter >= 26) return nullptr;
    return rt::make<LetterReel>(letter);
}
