#pragma once
// Every sound of the game by name, and the channels with fixed uses. The table is loaded once per
// run, at the seeding; a sound that is not loaded (yet, or whose file is missing) plays nothing.
#include "engine/audio/audio.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace gw {

enum class Sound {
    mainBGSound,
    gameplayBGSound,
    levelCompleteSound,
    levelFailSound,
    tapSound,
    episodeTapSound,
    levelTapSound,
    powerTapSound,
    threeWaySound,
    boosterSound,
    bouncingObjSound,
    filpObjSound,
    firingObjSound,
    grenadeBlastSound,
    openLiftSound,
    ropeCutSound,
    slingStretchSound,
    spikeBallSound,
    TNTBlastSound,
    bossEatSound,
    explodingZombieSound,
    ghostZombieSound,
    ninjaZombieSound,
    shieldBreakSound,
    zombieKillSound,
    sawBreakSound,
    birdSound,
    freezeBreakSound,
    slideDoorCloseSound,
    slideDoorOpenSound,
    starRatingSound,
    bossHitSound,
    freezeZombieSound,
    TNTButtonSound,
    TNTFireSound,
    scoringCounterSound,
    ghostGoneSound,
    glassBreakSound,
    GreenBouncySound,
    fortunePrizeSound,
    angelKillSound,
    brainCollectSound,
    breakInfectSound,
    objectBreakSound,
    pipeOpenSound,
    sawCollisionSound,
    sawFallingSound,
    sawMovingSound,
    goalAchievedSound1,
    rescueCountdownSound,
    rescueScreenSound,
    hotDogCutSound,
    claimSound,
    highScore,  // the result popups' own, loaded with the library rather than with the table
};

// The sound files, by Sound.
inline constexpr std::array<std::pair<Sound, std::string_view>, 54> soundFiles{{
    {Sound::mainBGSound, "sounds/MainBG.mp3"},
    {Sound::gameplayBGSound, "sounds/GameplayBG.mp3"},
    {Sound::levelCompleteSound, "sounds/LevelComplete.mp3"},
    {Sound::levelFailSound, "sounds/LevelFail.mp3"},
    {Sound::tapSound, "sounds/MainButton.mp3"},
    {Sound::episodeTapSound, "sounds/EpisodeSelection.mp3"},
    {Sound::levelTapSound, "sounds/LevelSelection.mp3"},
    {Sound::powerTapSound, "sounds/PowerSelection.mp3"},
    {Sound::threeWaySound, "sounds/3WayObject.mp3"},
    {Sound::boosterSound, "sounds/Booster.mp3"},
    {Sound::bouncingObjSound, "sounds/BouncingObjects.mp3"},
    {Sound::filpObjSound, "sounds/FilpObject.mp3"},
    {Sound::firingObjSound, "sounds/FiringObject.mp3"},
    {Sound::grenadeBlastSound, "sounds/GrenadeBlast.mp3"},
    {Sound::openLiftSound, "sounds/OpenLift.mp3"},
    {Sound::ropeCutSound, "sounds/RopeCut.mp3"},
    {Sound::slingStretchSound, "sounds/SlingStretch.mp3"},
    {Sound::spikeBallSound, "sounds/SpikeBallRolling.mp3"},
    {Sound::TNTBlastSound, "sounds/TNTBlast.mp3"},
    {Sound::bossEatSound, "sounds/BossEat.mp3"},
    {Sound::explodingZombieSound, "sounds/ExplodingZombie.mp3"},
    {Sound::ghostZombieSound, "sounds/GhostZombieMove.mp3"},
    {Sound::ninjaZombieSound, "sounds/NinjaZombie.mp3"},
    {Sound::shieldBreakSound, "sounds/BreakShield.mp3"},
    {Sound::zombieKillSound, "sounds/ZombieKill.mp3"},
    {Sound::sawBreakSound, "sounds/SawBreak.mp3"},
    {Sound::birdSound, "sounds/Bird.mp3"},
    {Sound::freezeBreakSound, "sounds/FreezeBreak.mp3"},
    {Sound::slideDoorCloseSound, "sounds/SlideDoorClose.mp3"},
    {Sound::slideDoorOpenSound, "sounds/SlideDoorOpen.mp3"},
    {Sound::starRatingSound, "sounds/StarRating.mp3"},
    {Sound::bossHitSound, "sounds/BossHit.mp3"},
    {Sound::freezeZombieSound, "sounds/FreezeZombie.mp3"},
    {Sound::TNTButtonSound, "sounds/TNTButton.mp3"},
    {Sound::TNTFireSound, "sounds/TNTFire.mp3"},
    {Sound::scoringCounterSound, "sounds/ScoringCounter.mp3"},
    {Sound::ghostGoneSound, "sounds/GhostGone.mp3"},
    {Sound::glassBreakSound, "sounds/GlassBreak.mp3"},
    {Sound::GreenBouncySound, "sounds/GreenBouncy.mp3"},
    {Sound::fortunePrizeSound, "sounds/FortunePrize.mp3"},
    {Sound::angelKillSound, "sounds/AngelKill.mp3"},
    {Sound::brainCollectSound, "sounds/BrainCollect.mp3"},
    {Sound::breakInfectSound, "sounds/BreakInfect.mp3"},
    {Sound::objectBreakSound, "sounds/ObjectBreak.mp3"},
    {Sound::pipeOpenSound, "sounds/PipeOpen.mp3"},
    {Sound::sawCollisionSound, "sounds/SawCollision.mp3"},
    {Sound::sawFallingSound, "sounds/SawFalling.mp3"},
    {Sound::sawMovingSound, "sounds/SawMoving.mp3"},
    {Sound::goalAchievedSound1, "sounds/goalAchieved1.mp3"},
    {Sound::rescueCountdownSound, "sounds/RescueCountdown.mp3"},
    {Sound::rescueScreenSound, "sounds/RescueScreen.mp3"},
    {Sound::hotDogCutSound, "sounds/HotDogCut.mp3"},
    {Sound::claimSound, "sounds/Claim1.mp3"},
    {Sound::highScore, "sounds/highScore.mp3"},
}};

std::string_view soundFile(Sound sound);

// Channels with fixed uses. The tunnel map reserves 1 to 10, so that a sound played without a
// channel never takes the music's.
inline constexpr int menuMusicChannel = 1;
inline constexpr int gameplayMusicChannel = 2;
inline constexpr int stretchChannel = 31;
inline constexpr int reservedChannels = 10;

struct SoundPlay {
    int loops = 0;    // repeats after the first play; -1 until stopped
    int channel = 0;  // 0: a free channel that is not reserved
};

class Sounds {
public:
    explicit Sounds(engine::Audio& audio);
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // The table (every sound but highScore); once per run, later calls do nothing.
    void loadTable();
    // highScore, which the library loads for itself.
    void loadLibrary();
    bool loaded(Sound sound) const;

    // Plays whether or not sound is muted (Game::playSound asks first). The channel it took.
    std::optional<int> play(Sound sound, SoundPlay how = {});
    // Stops a channel that is playing, and says so on the console; an idle channel is left alone.
    void stop(int channel);
    engine::Audio& audio() { return audio_; }

private:
    engine::Audio& audio_;
    std::array<engine::Sound, soundFiles.size()> handles_{};
    bool tableLoaded_ = false;
};

}  // namespace gw
