#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "runtime/display/Clip.h"

// The three overlay celebrations, drawn over the whole step from its origin. They have no
// code of their own: the step starts them at frame 2 and takes them off after 35, 100 or 80
// frames; each lasts a little longer so that it never comes round again before that.

// "confettie1": paper confetti bursting from the bottom corners and raining down.
class EndEffect : public rt::Clip {
public:
    static constexpr int kFrames = 42;
    EndEffect();

protected:
    void poseFrame(int frame) override;

private:
    struct Piece;
    std::vector<Piece> pieces_;
};

// "confettie2": twenty balloons "bl1".."bl20" floating up in four waves of five, which the
// child can pop. Frame 1 holds none.
class EndEffect2 : public rt::Clip {
public:
    static constexpr int kFrames = 106;
    struct Wave {
        int frame;
        std::array<std::string_view, 5> names;
    };
    static const std::array<Wave, 4> kWaves;
    EndEffect2();
};

// "confettie3": stars and sparkles twinkling all over the screen.
class EndEffect3 : public rt::Clip {
public:
    static constexpr int kFrames = 88;
    EndEffect3();

protected:
    void poseFrame(int frame) override;

private:
    struct Twinkle;
    std::vector<Twinkle> twinkles_;
};

// One floating balloon of EndEffect2: its children take no touches (so a touch reports the
// balloon by its name); it rises and stops on its frame 70. Its body is `ballon`.
class FloatingBalloon : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "ballonanime_002q_1010";
    static constexpr int kFrames = 70;
    explicit FloatingBalloon(std::uint32_t colour = 0xF0423C, double sway = 1);

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* body_ = nullptr;
    double sway_;
};

// A balloon's body: frame 1 whole (parked), frame 2 burst, played by its child `blast`.
class EndBalloonBody : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "ballon_anime_00q_1011";
    explicit EndBalloonBody(std::uint32_t colour = 0xF0423C);

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* whole_ = nullptr;
};
