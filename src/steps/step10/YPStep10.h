#pragma once
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/time/Tween.h"
#include "steps/framework/CharacterStep.h"
#include "steps/step10/BalloonClips.h"

// Step 10, the balloons: four balloons carrying letters rise from below; the child pops
// those that carry the step's letter, in either form. Each pop moves the bar "gameBar" on;
// the tenth brings Pimmi's car, the star and the reward screen. Five counted wrong taps
// light the bulb in "hintMC"; a tap on it asks for the letter again.
class YPStep10 : public CharacterStep {
public:
    static constexpr int kLevel = 10;
    static constexpr int kStartDelay = 20;
    static constexpr int kPopsToWin = 10;
    static constexpr int kWrongTapsForHint = 5;
    static constexpr double kRecycleY = -225;
    static constexpr double kFirstY = 800;
    static constexpr double kReplacementY = 500;
    static constexpr double kSlotX0 = 150, kSlotDX = 150;

    YPStep10();

    std::string answerIS;  // the target letter, "a" .. "z"
    int answerCntr = 0;
    int wrongClk = 0;
    int hintCntr = 0;  // blinks of the lit bulb
    double _speedValue = 2;
    bool canShow = true;
    int loopCnt = 0;
    bool canFly = false;
    bool canPush = false;  // a popped balloon waits for its replacement
    std::vector<rt::Ref<Balloon>> balloonArray5;  // in flight, in joining order
    rt::Ref<Balloon> mcx;
    std::string lastStr;
    std::vector<std::string> answerArray;
    std::vector<std::string> colorArray;

    // A real in [min, max + 1): r * (max - min + 1) + min, never rounded.
    static double randomRange(double min, double max);
    // The same, truncated toward zero.
    static int randomRange2(int min, int max);

    void answerArrayF();
    void startingLettersF();
    // The first four balloons, one per slot.
    void AllRandom();
    void playEffects(const std::string& key);

protected:
    void stepArt() override;
    void stepCharacters() override;
    void stepStart() override;
    void stepDown(rt::PointerEvent& e) override;
    void stepFrame() override;
    void pimmiClipEnded(character::Family family, const std::string& field) override;
    void celebrationFadeOut() override { phaseComplete(); }
    void removeAllTween() override { tween_ = nullptr; }

public:
    void removeAllTweenListener() override;

private:
    void replaceBalloon();
    void recycleBalloons();
    void flyBalloons();
    void press3Ended();
    void makeHintTappable();
    void hintTapped();
    void balloonTapped(Balloon& balloon);
    void rightPop(Balloon& balloon);
    void wrongTap(Balloon& balloon);
    void phaseComplete();
    void resetColours() { colorArray = colourLabels_; }
    // A label drawn uniformly from the list; taken out of it when `take`.
    std::string drawColour(bool take);
    std::string drawLetter() const;
    // Colour, letter and form on a balloon; form 0 leaves the form clip as it is (capital).
    static void dress(Balloon& b, const std::string& colour, const std::string& letter, int form);
    Balloon* balloonNamed(const std::string& name) const;

    const std::vector<std::string> colourLabels_;
    rt::Ref<rt::Tween> tween_;  // the latest spring or fade
};
