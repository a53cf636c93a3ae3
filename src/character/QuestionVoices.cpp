/*
 * Finds the recording for a letter question in a constant table of 26 rows, using the letter's
 * distance from 'a' as the index. The row lookup does the checking of the name, and the voice
 * lookup builds on it, then chooses between the capital's recording and one of three for the small
 * form.
 */
#include "character/QuestionVoices.h"

#include "sound/SoundIds.h"

namespace character {

namespace {
using SC = SoundIds;
}  // namespace

// Rows must stay in alphabetical order without gaps: the lookup computes the index and does not
// compare the letter field, so a misplaced row would answer for another letter.
const std::array<QuestionVoiceRow, 26> kQuestionVoices = {{
    {'a', {SC::SOUND_TAPONA1, SC::SOUND_TAPONA2, SC::SOUND_TAPONA3}, SC::SOUND_TAPONA22},
    {'b', {SC::SOUND_TAPONB1, SC::SOUND_TAPONB2, SC::SOUND_TAPONB3}, SC::SOUND_LOOKFORB2},
    {'c', {SC::SOUND_TAPONC1, SC::SOUND_TAPONC2, SC::SOUND_TAPONC3}, SC::SOUND_IDENTIFYC2},
    {'d', {SC::SOUND_TAPOND1, SC::SOUND_TAPOND2, SC::SOUND_TAPOND3}, SC::SOUND_TAPOND22},
    {'e', {SC::SOUND_TAPONE1, SC::SOUND_TAPONE2, SC::SOUND_TAPONE3}, SC::SOUND_IDENTIFYE2},
    {'f', {SC::SOUND_TAPONF1, SC::SOUND_TAPONF2, SC::SOUND_TAPONF3}, SC::SOUND_TAPONF22},
    {'g', {SC::SOUND_TAPONG1, SC::SOUND_TAPONG2, SC::SOUND_TAPONG3}, SC::SOUND_LOOKFORG2},
    {'h', {SC::SOUND_TAPONH1, SC::SOUND_TAPONH2, SC::SOUND_TAPONH3}, SC::SOUND_IDENTIFYH2},
    {'i', {SC::SOUND_TAPONI1, SC::SOUND_TAPONI2, SC::SOUND_TAPONI3}, SC::SOUND_TAPONI22},
    {'j', {SC::SOUND_TAPONJ1, SC::SOUND_TAPONJ2, SC::SOUND_TAPONJ3}, SC::SOUND_TAPONJ22},
    {'k', {SC::SOUND_TAPONK1, SC::SOUND_TAPONK2, SC::SOUND_TAPONK3}, SC::SOUND_LOOKFORK2},
    {'l', {SC::SOUND_TAPONL1, SC::SOUND_TAPONL2, SC::SOUND_TAPONL3}, SC::SOUND_TAPONL22},
    {'m', {SC::SOUND_TAPONM1, SC::SOUND_TAPONM2, SC::SOUND_TAPONM3}, SC::SOUND_LOOKFORM2},
    {'n', {SC::SOUND_TAPONN1, SC::SOUND_TAPONN2, SC::SOUND_TAPONN3}, SC::SOUND_IDENTIFYN2},
    {'o', {SC::SOUND_TAPONO1, SC::SOUND_TAPONO2, SC::SOUND_TAPONO3}, SC::SOUND_TAPONO22},
    {'p', {SC::SOUND_TAPONP1, SC::SOUND_TAPONP2, SC::SOUND_TAPONP3}, SC::SOUND_LOOKFORP2},
    {'q', {SC::SOUND_TAPONQ1, SC::SOUND_TAPONQ2, SC::SOUND_TAPONQ3}, SC::SOUND_IDENTIFYQ2},
    {'r', {SC::SOUND_TAPONR1, SC::SOUND_TAPONR2, SC::SOUND_TAPONR3}, SC::SOUND_TAPONR22},
    {'s', {SC::SOUND_TAPONS1, SC::SOUND_TAPONS2, SC::SOUND_TAPONS3}, SC::SOUND_LOOKFORS2},
    {'t', {SC::SOUND_TAPONT1, SC::SOUND_TAPONT2, SC::SOUND_TAPONT3}, SC::SOUND_TAPONT22},
    {'u', {SC::SOUND_TAPONU1, SC::SOUND_TAPONU2, SC::SOUND_TAPONU3}, SC::SOUND_LOOKFORU2},
    {'v', {SC::SOUND_TAPONV1, SC::SOUND_TAPONV2, SC::SOUND_TAPONV3}, SC::SOUND_IDENTIFYV2},
    {'w', {SC::SOUND_TAPONW1, SC::SOUND_TAPONW2, SC::SOUND_TAPONW3}, SC::SOUND_TAPONW22},
    {'x', {SC::SOUND_TAPONX1, SC::SOUND_TAPONX2, SC::SOUND_TAPONX3}, SC::SOUND_LOOKFORX2},
    {'y', {SC::SOUND_TAPONY1, SC::SOUND_TAPONY2, SC::SOUND_TAPONY3}, SC::SOUND_IDENTIFYY2},
    {'z', {SC::SOUND_TAPONZ1, SC::SOUND_TAPONZ2, SC::SOUND_TAPONZ3}, SC::SOUND_TAPONZ22},
}};

// The length is tested first, so an empty name is refused before its first character is read. "c"
// gives index 2; "C" and "ab" give null.
const QuestionVoiceRow* questionVoiceRow(std::string_view questionName) {
    if (questionName.size() != 1 || questionName[0] < 'a' || questionName[0] > 'z') return nullptr;
    return &kQuestionVoices[static_cast<std::size_t>(questionName[0] - 'a')];
}

// With ("b", false, 3) this takes row 1 and its small[2], SOUND_TAPONB3.
int questionVoice(std::string_view questionName, bool capital, int draw) {
    const QuestionVoiceRow* row = questionVoiceRow(questionName);
    if (!row) return -1;
    // Returns before the draw is checked, so a capital question ignores the draw, even one out of
    // range.
    if (capital) return row->capital;
    if (draw < 1 || draw > 3) return -1;
    return row->small[static_cast<std::size_t>(draw - 1)];
}

}  // namespace character
