/*
 * Keeps one sound object per id for music and for effects and plays them at two shared levels.
 * Construction marks the tracks as streamed, creates the objects, whose recordings are fetched on
 * first play, and then reports missing files. Starting another track stops the current one, while
 * different effects may sound together. A level change reaches the channels already playing as
 * well as later plays.
 */
#include "sound/YPSoundController.h"

#include <algorithm>
#include <set>
#include <vector>

#include "runtime/core/Context.h"
#include "sound/SoundAssetTable.h"
#include "sound/SoundIdList.h"

namespace {

std::string defaultSoundFolder() {
    auto* c = rt::Context::currentOrNull();
    return (c ? c->settings().resolvedAssetsDir() : std::string(".")) + "/sounds";
}

}  // namespace

YPSoundController::YPSoundController() : YPSoundController(defaultSoundFolder()) {}

YPSoundController::YPSoundController(std::string soundFolder)
    : library_(std::make_unique<SoundLibrary>(std::move(soundFolder))) {
    // Every track is long and loops: streamed, whatever else plays its recording.
    std::vector<std::string_view> tracks;
    for (const auto& row : musicAssetRows()) tracks.push_back(row.asset);
    library_->stream(tracks);
    for (const auto& m : kMusicIdNames) createMusicObject(m.id);
    for (const auto& s : kSoundIdNames) createSoundObject(s.id);

    // A set, so a recording shared by several ids is counted once in the warning.
    std::set<std::string_view> names;
    for (const auto& row : musicAssetRows()) names.insert(row.asset);
    for (const auto& row : soundAssetRows()) names.insert(row.asset);
    const std::vector<std::string_view> list(names.begin(), names.end());
    library_->reportMissing(list);
}

std::unique_ptr<CustomSound> YPSoundController::makeObject(std::string_view asset, double factor, bool loop) {
    // The source holds a bare library pointer and a view of the row's name, so both must last
    // until the object's first play.
    auto sound = std::make_unique<CustomSound>([lib = library_.get(), asset] { return lib->get(asset); });
    sound->setCustomVolume(factor);
    if (loop) sound->setLoop(true);
    return sound;
}

void YPSoundController::createMusicObject(int id) {
    if (const SoundAssetRow* row = findMusicAssetRow(id))
        musics.slots_[static_cast<std::size_t>(id)] = makeObject(row->asset, row->factor, row->loop);
}

void YPSoundController::createSoundObject(int id) {
    if (const SoundAssetRow* row = findSoundAssetRow(id))
        sounds.slots_[static_cast<std::size_t>(id)] = makeObject(row->asset, row->factor, row->loop);
}

void YPSoundController::playSound(int id) {
    // Noted even for an id without an object; stopCurrentSound then finds null and does nothing.
    currentSoundIndex_ = id;
    if (CustomSound* s = sounds[id]) s->playSound(soundTransform_);
}

void YPSoundController::stopSound(int id) {
    if (CustomSound* s = sounds[id]) s->stopSound();
}

void YPSoundController::stopCurrentSound() {
    if (currentSoundIndex_ != -1) stopSound(currentSoundIndex_);
}

void YPSoundController::stopAllSoundEffects() {
    for (int id = 0; id < sounds.size(); ++id)
        if (CustomSound* s = sounds[id]) s->stopSound();
}

void YPSoundController::playMusic(int id) {
    CustomSound* next = musics[id];
    // An id without a track changes nothing, so the current id always has one.
    if (!next) return;
    // stopMusic works on the current index, so the old track has to stop before the index changes
    // below.
    if (currentMusicIndex_ != -1 && currentMusicIndex_ != id) stopMusic();
    // Asking for the track that is already running skips this line and the next play, so the music
    // goes on without a restart.
    if (id != currentMusicIndex_) next->playSound(musicTransform_);
    // No channel was free, or the track was stopped or ended: (re)start it.
    if (!next->isSounding()) next->playSound(musicTransform_);
    currentMusicIndex_ = id;
}

// The id is ignored and the current track stops. The index stays, so playing the same id again
// finds it silent and starts it.
void YPSoundController::stopMusic(int /*id*/) {
    if (CustomSound* m = musics[currentMusicIndex_]) m->stopSound();
}

void YPSoundController::setMusicVolume(int v) {
    v = std::clamp(v, 0, 100);
    // Later plays use this fraction, while the live channel gets the percent: with a factor of 2,
    // 50 is stored as 0.5 and sets the channel to 1.
    musicTransform_.volume = v / 100.0;
    if (CustomSound* m = musics[currentMusicIndex_]) m->setVolume(v);
}

void YPSoundController::setSoundVolume(int v) {
    // There is no upper limit here, unlike for music: 150 is stored as 1.5.
    v = std::max(v, 0);
    soundTransform_.volume = v / 100.0;
    for (int id = 0; id < sounds.size(); ++id)
        if (CustomSound* s = sounds[id]) s->setVolume(v);
}
