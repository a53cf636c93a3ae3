#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "character/PimmiPoseClip.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

// The clips of the toy scenes screen: Pimmi's thirteen toy scenes and her resting poses,
// the alien game's alien and Pimmi, the football and the toy mobile phone. Scripted clips
// take their scripts from the one table of ClipScripts.h; the others are art that loops.
namespace toys {

// Where a toy goes while Pimmi plays with it.
enum class Hold {
    HandL,   // in Pimmi's own left hand (on the viewer's right)
    HandR,
    Front,   // in front of her, moving with her
    Behind,  // behind her, moving and turning with her (the rocking horse, the car)
};

struct Toy {
    std::string_view picture;  // art::picture key, or one of the drawn toys ("rockingHorse")
    double size = 70;
    Hold hold = Hold::HandL;
    double dx = 0, dy = 0;  // from the hand, or from her feet
    double turn = 0;
};

// Where Pimmi's feet stand below a clip's registration point in each scene.
constexpr double kSceneFeet = 168;    // toy scenes at (408, 264)
constexpr double kAlienFeet = 184;    // the alien game's Pimmi at (656.7, 250.6)
constexpr double kFootballFeet = 234; // Pimmi at (410.2, 201.6)

// The drawing of a toy by key: a kit picture, or the toys drawn here.
rt::Ref<rt::Container> toyPicture(std::string_view key, double size);

}  // namespace toys

// ---- Pimmi with a toy: a performance plus the toy placed on each frame

class ToyPimmi : public PimmiPoseClip {
protected:
    // A scripted clip: its frames, parking and scripts come from its row by class name.
    ToyPimmi(std::string_view scriptRow, character::Performance beats, toys::Toy toy = {});
    // A looping clip without scripts.
    ToyPimmi(int frames, character::Performance beats, toys::Toy toy = {});
    void poseFrame(int frame) override;
    rt::Container* toy() const { return toy_; }
    // A further toy drawing on top that takes no touches; the subclass places it.
    rt::Container* addProp(std::string_view picture, double size);
    // Where the hand of "armL" or "armR" is in this clip's space.
    rt::Point handAt(const char* arm) const;

private:
    void addToy();
    toys::Toy spec_;
    rt::Container* toy_ = nullptr;
};

// The thirteen toy scenes (frame 1 parked or playing as their rows say).
class PimmiCandyActivity : public ToyPimmi { public: PimmiCandyActivity(); };
class PimmiPhoneActivity : public ToyPimmi { public: PimmiPhoneActivity(); };
class PimmiRockerActivity : public ToyPimmi { public: PimmiRockerActivity(); };
class PimmiCupcakeActivity : public ToyPimmi { public: PimmiCupcakeActivity(); };
class PimmiRatleActivity : public ToyPimmi { public: PimmiRatleActivity(); };
class PimmiRing : public ToyPimmi { public: PimmiRing(); };
class PimmiEatingCotton : public ToyPimmi { public: PimmiEatingCotton(); };
class PimmiShakers : public ToyPimmi {
public:
    PimmiShakers();

protected:
    void poseFrame(int frame) override;

private:
    rt::Container* second_ = nullptr;
};
class PimmiRibbon : public ToyPimmi { public: PimmiRibbon(); };
class PimmiTeddyActivity : public ToyPimmi { public: PimmiTeddyActivity(); };
class PimmiJuiceActivity : public ToyPimmi { public: PimmiJuiceActivity(); };
// Drives across the meadow and back; Pimmi in the car is "pimmi", and so is the car.
class PimmiCarActivity : public ToyPimmi { public: PimmiCarActivity(); };
class PimmiDrumActivity : public ToyPimmi { public: PimmiDrumActivity(); };

// A hand of the resting pose: one frame per toy, labelled by it ("candy", "phone", "blank",
// "ratle", "ring", "cottonCandy", "ratle2", "ribbon", "teddy", "drum", "ratle22").
class PalmClip : public rt::Clip {
public:
    PalmClip();

protected:
    void poseFrame(int frame) override;
};

// Pimmi resting with the toy in hand: `palm1` in her left hand, `palm2` in her right.
class PimmiNormalActivity : public ToyPimmi {
public:
    PimmiNormalActivity();
    PalmClip* palm1 = nullptr;
    PalmClip* palm2 = nullptr;

protected:
    void poseFrame(int frame) override;
};

// Pimmi resting on the rocking horse.
class PimmiRockerNormal : public ToyPimmi { public: PimmiRockerNormal(); };

// ---- The alien game

// The green alien, drawn from parts that its clips move.
class AlienArt : public rt::Container {
public:
    AlienArt();
    // spin: degrees; hop: px up; antennae: degrees apart from upright; squash: 1 round.
    void setPose(double spin, double hop, double antennae, double squash = 1);

private:
    rt::Container* body_ = nullptr;
    rt::DisplayObject* antennaL_ = nullptr;
    rt::DisplayObject* antennaR_ = nullptr;
};

class AlienClip : public rt::Clip {
protected:
    AlienClip(std::string_view scriptRow);
    AlienClip(int frames);
    virtual void poseAlien(AlienArt& alien, int frame) = 0;
    void poseFrame(int frame) override;
    AlienArt* art_ = nullptr;
};

// Resting: its child `alienMC` is what the child taps.
class AlienNormal : public AlienClip {
public:
    AlienNormal();
    rt::Container* alienMC = nullptr;

protected:
    void poseAlien(AlienArt& alien, int frame) override;
};
class Alien1 : public AlienClip { public: Alien1(); protected: void poseAlien(AlienArt& a, int f) override; };
class Alien2 : public AlienClip { public: Alien2(); protected: void poseAlien(AlienArt& a, int f) override; };
class Alien3 : public AlienClip { public: Alien3(); protected: void poseAlien(AlienArt& a, int f) override; };

// Pimmi watching the alien, and her three answers copying it.
class PimmiLookAt : public ToyPimmi { public: PimmiLookAt(); };
class Pimmi1 : public ToyPimmi { public: Pimmi1(); };
class Pimmi2 : public ToyPimmi { public: Pimmi2(); };
class Pimmi3 : public ToyPimmi { public: Pimmi3(); };

// The pointing hand that shows where to tap.
class UserHand : public rt::Clip {
public:
    UserHand();

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* hand_ = nullptr;
};

// ---- The football

// The ball on the grass; its child "football" is what the child taps.
class Football : public rt::Clip {
public:
    Football();
};
class PimmiFootballNormal : public ToyPimmi { public: PimmiFootballNormal(); };
// Pimmi playing the ball: the ball is part of the clip while it plays.
class BallPlay : public ToyPimmi {
protected:
    struct Key {
        int frame;
        double x, y;
        double arc = 0;  // height of the hop towards the next key
    };
    BallPlay(std::string_view scriptRow, character::Performance beats, std::initializer_list<Key> path);
    void poseFrame(int frame) override;

private:
    std::vector<Key> path_;
    rt::DisplayObject* ball_ = nullptr;
};
class PimmiFootball1 : public BallPlay { public: PimmiFootball1(); };
class PimmiFootball2 : public BallPlay { public: PimmiFootball2(); };
class PimmiFootball3 : public BallPlay { public: PimmiFootball3(); };

// ---- The toy mobile phone

// Keys "btn0" .. "btn9" (digits), "btn10" and "btn12" (rhymes), "btn13" (the green call
// key); the display `allNumber` shows a digit ("btn0" .. "btn9"), the rhyme picture
// ("music") or nothing ("blank").
class MobileReward : public rt::Clip {
public:
    MobileReward();
    rt::Clip* allNumber = nullptr;
};
// A second drawing of the phone whose keys never answer.
class SilentMobileReward : public MobileReward {
public:
    static constexpr std::string_view kClassName = "MobileRewardcopy";
    SilentMobileReward();
};
