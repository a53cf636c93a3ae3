#pragma once
#include <string>
#include <string_view>

#include "art/Palette.h"
#include "runtime/core/Ref.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"

// Drawings for Pimmi's clips beyond the art kit: her speech bubble, praise signs and the
// vehicles of the arrivals. Sizes are layout pixels at scale 1; none of them takes touches.
namespace character {

// A round speech bubble with a word in it, its tail pointing down to the left towards
// Pimmi's head at the registration point's lower left.
class SpeechBubble : public rt::Container {
public:
    SpeechBubble();
    void setText(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A praise sign: a rounded board in `colour` with the word and two stars, centred.
rt::Ref<rt::Container> praiseSign(std::string_view word, art::Rgb colour, double width = 230);

// The arrivals' vehicles, each facing the viewer's left (the way it drives in), centred on
// the seat where Pimmi's hips go. "back" is drawn behind her, "front" in front of her.
rt::Ref<rt::Shape> planeBack();
rt::Ref<rt::Shape> planeFront();
rt::Ref<rt::Shape> propeller();  // turn it about (0, 0)
rt::Ref<rt::Shape> carBack();
rt::Ref<rt::Shape> carFront();
rt::Ref<rt::Shape> wheel(double radius = 30);  // turn it about (0, 0)
rt::Ref<rt::Shape> exhaustPuff(double radius = 12);
// A canopy above Pimmi's raised hands (strings down to y 0), and the same lying crumpled.
rt::Ref<rt::Shape> parachuteCanopy();
rt::Ref<rt::Shape> parachuteDown();
// A superhero cape flowing out behind her shoulders.
rt::Ref<rt::Shape> cape();
// Speed lines behind a flyer moving left.
rt::Ref<rt::Shape> speedLines();

// A looping part that turns (a wheel) or flickers like a propeller seen from the side.
class Spinner : public rt::Clip {
public:
    enum class Kind { Turn, Flicker };
    Spinner(rt::Ref<rt::DisplayObject> part, Kind kind, int frames = 6);

protected:
    void poseFrame(int frame) override;

private:
    rt::DisplayObject* part_;
    Kind kind_;
};

}  // namespace character
