/*
 * Holds the fixed table that links a gift letter to what the toy scenes screen shows for it, and
 * finds a row by the name of its clip field. Rows for toys carry a factory, a place and a resting
 * pose; rows for games have a null factory and an empty field, so test game before calling make.
 */
#include "rewards/toys/SceneTable.h"

#include "rewards/toys/ToyClips.h"
#include "sound/SoundIds.h"

namespace toys {

namespace {

using SC = SoundIds;

// Gives the different clip classes one function type, so that the table can store plain pointers
// and build a clip when it is wanted.
template <class T>
rt::Ref<rt::Clip> makeClip() {
    return rt::make<T>();
}

// Short name for the place shared by the toy scenes except the car, which has its own point.
constexpr rt::Point P = kScenePlace;

const std::array<SceneRow, 16> kScenes = {{
    {'B', 1, "pimmiCandyActivity", Game::None, makeClip<PimmiCandyActivity>, P, 0, Rest::Pose, "candy", ""},
    {'E', 1, "pimmiPhoneActivity", Game::None, makeClip<PimmiPhoneActivity>, P, 0, Rest::Pose, "phone", ""},
    {'F', 1, "pimmiRockerActivity", Game::None, makeClip<PimmiRockerActivity>, P, 0, Rest::Rocker, "", ""},
    {'G', 1, "", Game::Alien, nullptr, {}, 0, Rest::None, "", ""},
    {'H', 1, "", Game::Phone, nullptr, {}, 0, Rest::None, "", ""},
    {'I', 2, "pimmiCupcakeActivity", Game::None, makeClip<PimmiCupcakeActivity>, P, 0, Rest::Pose, "blank", ""},
    {'K', 2, "pimmiRatleActivity", Game::None, makeClip<PimmiRatleActivity>, P, SC::SOUND_RATTLE, Rest::Pose, "ratle", ""},
    {'L', 2, "pimmiRing", Game::None, makeClip<PimmiRing>, P, SC::SOUND_PIMMIRING, Rest::Pose, "ring", ""},
    {'N', 2, "pimmiEatingCotton", Game::None, makeClip<PimmiEatingCotton>, P, 0, Rest::Pose, "cottonCandy", ""},
    {'O', 2, "pimmiShakers", Game::None, makeClip<PimmiShakers>, P, SC::SOUND_SHAKERS, Rest::Pose, "ratle2", "ratle22"},
    {'Q', 2, "pimmiRibbon", Game::None, makeClip<PimmiRibbon>, P, 0, Rest::Pose, "ribbon", ""},
    {'R', 2, "pimmiTeddyActivity", Game::None, makeClip<PimmiTeddyActivity>, P, SC::SOUND_TOYTEDDY, Rest::Pose, "teddy", ""},
    {'T', 2, "pimmiJuiceActivity", Game::None, makeClip<PimmiJuiceActivity>, P, 0, Rest::Pose, "blank", ""},
    {'W', 2, "", Game::Football, nullptr, {}, 0, Rest::None, "", ""},
    {'X', 2, "pimmiCarActivity", Game::None, makeClip<PimmiCarActivity>, {447.8, 414.35}, 0, Rest::Car, "", ""},
    {'Y', 2, "pimmiDrumActivity", Game::None, makeClip<PimmiDrumActivity>, P, 0, Rest::Pose, "drum", ""},
}};

}  // namespace

const std::array<SceneRow, 16>& scenes() { return kScenes; }

const SceneRow* sceneOfField(std::string_view field) {
    // Game rows have an empty field, so without this test an empty name would find the row of gift
    // G.
    if (field.empty()) return nullptr;
    for (const SceneRow& row : kScenes)
        if (row.field == field) return &row;
    return nullptr;
}

}  // namespace toys
