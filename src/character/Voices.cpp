/*
 * Answers two questions by table lookup: which sound id a letter or an object word has, and which
 * words belong to a praise or wrong voice. The tables are constant and the functions keep no
 * state, so calls can come in any order. A missing sound is reported as -1, which works because
 * the talk clips play only ids of 0 and up; a missing text comes back as an empty view.
 */
#include "character/Voices.h"

namespace character {

namespace {

using SC = SoundIds;

// Index 0 is A and index 25 is Z; letterVoice subtracts 1 from the place to get here. The order is
// the only link between a letter and its voice, so a moved or swapped entry makes another letter
// speak.
constexpr std::array<int, 26> kLetterNames = {
    SC::SOUND_A, SC::SOUND_B, SC::SOUND_C, SC::SOUND_D, SC::SOUND_E, SC::SOUND_F, SC::SOUND_G, SC::SOUND_H,
    SC::SOUND_I, SC::SOUND_J, SC::SOUND_K, SC::SOUND_L, SC::SOUND_M, SC::SOUND_N, SC::SOUND_O, SC::SOUND_P,
    SC::SOUND_Q, SC::SOUND_R, SC::SOUND_S, SC::SOUND_T, SC::SOUND_U, SC::SOUND_V, SC::SOUND_W, SC::SOUND_X,
    SC::SOUND_Y, SC::SOUND_Z};
// Runs in step with kLetterNames: the same index has to mean the same letter in both, since
// letterVoice computes it once and then picks the table.
constexpr std::array<int, 26> kLetterSounds = {
    SC::SOUND_PHONICA, SC::SOUND_PHONICB, SC::SOUND_PHONICC, SC::SOUND_PHONICD, SC::SOUND_PHONICE,
    SC::SOUND_PHONICF, SC::SOUND_PHONICG, SC::SOUND_PHONICH, SC::SOUND_PHONICI, SC::SOUND_PHONICJ,
    SC::SOUND_PHONICK, SC::SOUND_PHONICL, SC::SOUND_PHONICM, SC::SOUND_PHONICN, SC::SOUND_PHONICO,
    SC::SOUND_PHONICP, SC::SOUND_PHONICQ, SC::SOUND_PHONICR, SC::SOUND_PHONICS, SC::SOUND_PHONICT,
    SC::SOUND_PHONICU, SC::SOUND_PHONICV, SC::SOUND_PHONICW, SC::SOUND_PHONICX, SC::SOUND_PHONICY,
    SC::SOUND_PHONICZ};

// The view points at a string literal, which lives as long as the program, so voiceText can hand
// it out without copying.
struct VoiceText {
    int id;
    std::string_view text;
};

// Ids have to be unique, because the search stops at the first match. Texts need not be: two
// voices share "Awesome!". A voice without a row here gets an empty text.
constexpr VoiceText kVoiceTexts[] = {
    {SC::SOUND_PIMMIINTELLIGENT, "So clever!"}, {SC::SOUND_AWESOMESOUND, "Awesome!"},
    {SC::SOUND_FANTASTICSOUND, "Fantastic!"}, {SC::SOUND_GOODWORKSOUND, "Good work!"},
    {SC::SOUND_GREATJOBSOUND, "Great job!"}, {SC::SOUND_PERFECTSOUND, "Perfect!"},
    {SC::SOUND_WELLDONESOUND, "Well done!"}, {SC::SOUND_YESSOUND, "Yes!"}, {SC::SOUND_GREATSOUND, "Great!"},
    {SC::SOUND_VERYGOOD, "Very good!"}, {SC::SOUND_YESYOUARERIGHT, "You are right!"},
    {SC::SOUND_SUPERB2, "Superb!"}, {SC::SOUND_GOINGGREAT, "Going great!"}, {SC::SOUND_AMAZING, "Amazing!"},
    {SC::SOUND_FABULOUS, "Fabulous!"}, {SC::SOUND_CORRECT, "Correct!"}, {SC::SOUND_OUTSTANDING, "Outstanding!"},
    {SC::SOUND_BRILLIANT, "Brilliant!"}, {SC::SOUND_EXCELLENT, "Excellent!"},
    {SC::SOUND_YOUHAVEGOTIT, "You got it!"}, {SC::SOUND_FANTASTICWORK, "Fantastic work!"},
    {SC::SOUND_GREATEFFORT, "Great effort!"}, {SC::SOUND_YOUHAVEDONEIT, "You did it!"},
    {SC::SOUND_GOODTRY, "Good try!"}, {SC::SOUND_KEEPITUP, "Keep it up!"},
    {SC::SOUND_THATWASAWESOME, "Awesome!"}, {SC::SOUND_THATSCORRECT, "That's correct!"},
    {SC::SOUND_THATSGREAT, "That's great!"}, {SC::SOUND_THATSIT, "That's it!"},
    {SC::SOUND_YESTHATSRIGHT, "That's right!"},
};

}  // namespace

// The keys are compared exactly as written, so a spelling such as "astronut" or a capital as in
// "fireEngine" is part of the key: changed here alone, the word would find no voice. The size is
// fixed at 154 here and in the header. Adding a row without raising it does not compile, while
// raising it without a row leaves an entry with an empty key and id 0, which wordVoice would
// return as a real voice for an empty word.
const std::array<WordVoice, 154> kWordVoices = {{
    {"apple", SC::SOUND_AFORAPPLE}, {"aeroplane", SC::SOUND_AFORAEROPLANE}, {"ant", SC::SOUND_AFORANT},
    {"alligator", SC::SOUND_AFORALLIGATOR}, {"astronut", SC::SOUND_AFORASTRONUT},
    {"avcado", SC::SOUND_AFORAVCADO}, {"ball", SC::SOUND_BFORBALL}, {"butterfly", SC::SOUND_BFORBUTTERFLY},
    {"burger", SC::SOUND_BFORBURGER}, {"ballerina", SC::SOUND_BFORBALLERINA},
    {"balloons", SC::SOUND_BFORBALLOONS}, {"banana", SC::SOUND_BFORBANANA}, {"bear", SC::SOUND_BFORBEAR},
    {"bread", SC::SOUND_BFORBREAD}, {"cow", SC::SOUND_CFORCOW}, {"car", SC::SOUND_CFORCAR},
    {"camera", SC::SOUND_CFORCAMERA}, {"canary", SC::SOUND_CFORCANARY}, {"candy", SC::SOUND_CFORCANDY},
    {"carrot", SC::SOUND_CFORCARROT}, {"clawn", SC::SOUND_CFORCLOWN}, {"cucumber", SC::SOUND_CFORCUCUMBER},
    {"corn", SC::SOUND_CFORCORN}, {"cherry", SC::SOUND_CFORCHERRY}, {"dog", SC::SOUND_DFORDOG},
    {"duck", SC::SOUND_DFORDUCK}, {"drum", SC::SOUND_DFORDRUM}, {"dinosaur", SC::SOUND_DFORDINOSAUR},
    {"doctor", SC::SOUND_DFORDOCTOR}, {"dolphin", SC::SOUND_DFORDOLPHIN}, {"donut", SC::SOUND_DFORDONUT},
    {"elephant", SC::SOUND_EFORELEPHANT}, {"engine", SC::SOUND_EFORENGINE}, {"egg", SC::SOUND_EFOREGG},
    {"eagle", SC::SOUND_EFOREAGLE}, {"ear", SC::SOUND_EFOREAR}, {"eggplant", SC::SOUND_EFOREGGPLANT},
    {"fish", SC::SOUND_FFORFISH}, {"frog", SC::SOUND_FFORFROG}, {"fruits", SC::SOUND_FFORFRUITS},
    {"fig", SC::SOUND_FFORFIG}, {"fairy", SC::SOUND_FFORFAIRY}, {"fireEngine", SC::SOUND_FFORFIREENGINE},
    {"flamingo", SC::SOUND_FFORFLAMINGO}, {"grapes", SC::SOUND_GFORGRAPES}, {"guava", SC::SOUND_GFORGUAVA},
    {"goat", SC::SOUND_GFORGOAT}, {"gorrilla", SC::SOUND_GFORGORILLA},
    {"grasshopper", SC::SOUND_GFORGRASSHOPPER}, {"green", SC::SOUND_GFORGREEN}, {"horse", SC::SOUND_HFORHORSE},
    {"hen", SC::SOUND_HFORHEN}, {"house", SC::SOUND_HFORHOUSE}, {"hat", SC::SOUND_HFORHAT},
    {"helicopter", SC::SOUND_HFORHELICOPTER}, {"hippo", SC::SOUND_HFORHIPPO}, {"honey", SC::SOUND_HFORHONEY},
    {"icecream", SC::SOUND_IFORICECREAM}, {"iron", SC::SOUND_IFORIRON}, {"igloo", SC::SOUND_IFORIGLOO},
    {"iquana", SC::SOUND_IFORIQUANA}, {"jug", SC::SOUND_JFORJUG}, {"juice", SC::SOUND_JFORJUICE},
    {"jam", SC::SOUND_JFORJAM}, {"jalapeno", SC::SOUND_JFORJALAPENO}, {"jay", SC::SOUND_JFORJAY},
    {"jelly", SC::SOUND_JFORJELLY}, {"jellyfish", SC::SOUND_JFORJELLYFISH}, {"juggler", SC::SOUND_JFORJUGGLER},
    {"kiwi", SC::SOUND_KFORKIWI}, {"kangaroo", SC::SOUND_KFORKANGAROO}, {"key", SC::SOUND_KFORKEY},
    {"kingfisher", SC::SOUND_KFORKINGFISHER}, {"kiwibird", SC::SOUND_KFORKIWIBIRD},
    {"koala", SC::SOUND_KFORKOALA}, {"ladybird", SC::SOUND_LFORLADYBIRD}, {"lemon", SC::SOUND_LFORLEMON},
    {"lion", SC::SOUND_LFORLION}, {"lollypop", SC::SOUND_LFORLOLLYPOP}, {"milk", SC::SOUND_MFORMILK},
    {"monkey", SC::SOUND_MFORMONKEY}, {"mobile", SC::SOUND_MFORMOBILE}, {"mango", SC::SOUND_MFORMANGO},
    {"mittens", SC::SOUND_MFORMITTENS}, {"mouse", SC::SOUND_MFORMOUSE}, {"newspaper", SC::SOUND_NFORNEWSPAPER},
    {"nest", SC::SOUND_NFORNEST}, {"nuts", SC::SOUND_NFORNUTS}, {"numbat", SC::SOUND_NFORNUMBAT},
    {"nurse", SC::SOUND_NFORNURSE}, {"owl", SC::SOUND_OFOROWL}, {"orange", SC::SOUND_OFORORANGE},
    {"octopus", SC::SOUND_OFOROCTOPUS}, {"ostrich", SC::SOUND_OFOROSTRICH}, {"pumpkin", SC::SOUND_PFORPUMPKIN},
    {"pizza", SC::SOUND_PFORPIZZA}, {"pencil", SC::SOUND_PFORPENCIL}, {"parachute", SC::SOUND_PFORPARACHUTE},
    {"peach", SC::SOUND_PFORPEACH}, {"penguin", SC::SOUND_PFORPENGUIN}, {"popcorn", SC::SOUND_PFORPOPCORN},
    {"queen", SC::SOUND_QFORQUEEN}, {"question", SC::SOUND_QFORQUESTION}, {"quill", SC::SOUND_QFORQUILL},
    {"quail", SC::SOUND_QFORQUAIL}, {"ring", SC::SOUND_RFORRING}, {"rose", SC::SOUND_RFORROSE},
    {"rabbit", SC::SOUND_RFORRABIT}, {"rainbow", SC::SOUND_RFORRAINBOW}, {"raspberry", SC::SOUND_RFORRASPBERRY},
    {"redpepper", SC::SOUND_RFORREDPEPPER}, {"rocket", SC::SOUND_RFORROCKET}, {"spoon", SC::SOUND_SFORSPOON},
    {"sunflower", SC::SOUND_SFORSUNFLOWER}, {"scissor", SC::SOUND_SFORSCISSOR},
    {"sandwich", SC::SOUND_SFORSANDWICH}, {"snail", SC::SOUND_SFORSNAIL}, {"star", SC::SOUND_SFORSTAR},
    {"strawberry", SC::SOUND_SFORSTRAWBERRY}, {"sun", SC::SOUND_SFORSUN}, {"swan", SC::SOUND_SFORSWAN},
    {"tomato", SC::SOUND_TFORTOMATO}, {"tulip", SC::SOUND_TFORTULIP}, {"toy", SC::SOUND_TFORTOY},
    {"tiger", SC::SOUND_TFORTIGER}, {"turkey", SC::SOUND_TFORTURKEY}, {"turtle", SC::SOUND_TFORTURTLE},
    {"unicorn", SC::SOUND_UFORUNICORN}, {"umbrella", SC::SOUND_UFORUMBRELLA}, {"urn", SC::SOUND_UFORURN},
    {"unicycle", SC::SOUND_UFORUNICYCLE}, {"van", SC::SOUND_VFORVAN}, {"vegetable", SC::SOUND_VFORVEGETABLE},
    {"violin", SC::SOUND_VFORVIOLIN}, {"vase", SC::SOUND_VFORVASE}, {"violet", SC::SOUND_VFORVIOLET},
    {"volcano", SC::SOUND_VFORVOLCANO}, {"vulture", SC::SOUND_VFORVULTURE},
    {"watermelon", SC::SOUND_WFORWATERMELON}, {"wallclock", SC::SOUND_WFORWALLCLOCK},
    {"wheel", SC::SOUND_WFORWHEEL}, {"xylophone", SC::SOUND_XFORXYLOPHONE}, {"xray", SC::SOUND_XFORXRAY},
    {"xmasTree", SC::SOUND_XFORXMASTREE}, {"yak", SC::SOUND_YFORYAK}, {"yarn", SC::SOUND_YFORYARN},
    {"yoyo", SC::SOUND_YFORYOYO}, {"yatcht", SC::SOUND_YFORYATCHT}, {"yogurt", SC::SOUND_YFORYOGURT},
    {"zebra", SC::SOUND_ZFORZEBRA}, {"zenia", SC::SOUND_ZFORZENIA}, {"zip", SC::SOUND_ZFORZIP},
    {"zero", SC::SOUND_ZFORZERO}, {"zucchini", SC::SOUND_ZFORZUCCHINI},
}};

// Walks the table from the front, so a miss costs 154 comparisons. PimmiTalk2 asks once per
// showing, which keeps that cheap.
int wordVoice(std::string_view key) {
    // Whole keys are compared, not beginnings: "jellyfish" does not stop at "jelly", and "Sun"
    // misses "sun".
    for (const auto& w : kWordVoices)
        if (w.key == key) return w.id;
    // 0 would not do as the answer for a miss, since callers take it for an id to play.
    return -1;
}

// PimmiTalk passes the capital flag from the game state, while PimmiTalk14 passes false and so
// gets the sound. For place 3 the result is SOUND_C with the flag and SOUND_PHONICC without it.
int letterVoice(int alphabetsCntr, bool capital) {
    // Checked while the value is still signed: place 0 would turn into a huge index after the
    // cast, and operator[] does not check its range.
    if (alphabetsCntr < 1 || alphabetsCntr > 26) return -1;
    const auto i = static_cast<std::size_t>(alphabetsCntr - 1);
    return capital ? kLetterNames[i] : kLetterSounds[i];
}

std::string_view voiceText(int id) {
    for (const auto& v : kVoiceTexts)
        if (v.id == id) return v.text;
    // This view has a null data pointer, so test it with empty() and don't hand data() to code
    // that expects a C string.
    return {};
}

}  // namespace character
