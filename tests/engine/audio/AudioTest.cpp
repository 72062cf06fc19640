/*
 * Checks the rules by which sounds are started, mixed, faded and held, and then the speaker that
 * plays them on a device. The first tests give Audio a fake speaker and look at the channels and
 * volumes that reach it. The later ones open the real speaker with one of SDL's drivers chosen
 * through the environment, so they need no sound hardware. Errors go to the test log, from which
 * the tests take those they expect.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "engine/assets/Content.h"
#include "engine/audio/DeviceSpeaker.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Plays every sound until it is stopped, or until the test takes it out of `volumes`.
struct FakeSpeaker : Speaker {
    void Start(int channel, const std::string& sound, bool, float volume) override {
        started.push_back(sound);
        volumes[channel] = volume;
        // Starting a sound lifts the pause here, so a test notices when Audio does not pause the
        // speaker again afterwards.
        paused = false;
    }
    void Stop(int channel) override { volumes.erase(channel); }
    void SetVolume(int channel, float volume) override {
        // Without the check, a volume set for a stopped channel would enter it in the map and so
        // make it play again.
        if (IsPlaying(channel)) volumes[channel] = volume;
    }
    bool IsPlaying(int channel) const override { return volumes.contains(channel); }
    void SetPaused(bool pause) override { paused = pause; }

    std::vector<std::string> started;
    std::map<int, float> volumes;
    bool paused = false;
};

class AudioTest : public EngineTest {
protected:
    // "tap" plays the sound "click"; the music names no sound and is played under its own name.
    static SoundTable Table() {
        return {{{"BGM", 0.5f, true}, {"SFX", 1, false}},
                {{"waltz", "BGM", 1, true, ""}, {"march", "BGM", 1, true, ""}, {"tap", "SFX", 0.8f, false, "click"}}};
    }

    float MusicVolume() const { return speaker->volumes.at(Speaker::MusicChannel); }

    // The audio below owns the speaker; this pointer is for looking into it. It is declared first
    // because it must be set when the audio is built.
    FakeSpeaker* speaker = new FakeSpeaker;
    Audio audio{Table(), std::unique_ptr<Speaker>(speaker)};
};

TEST_F(AudioTest, MusicSoundsOnceAndReplacesOtherMusic) {
    audio.Play("waltz");
    RunFrames();
    // A new frame has begun, so the repeat is ignored because the music is already playing, not
    // because it comes twice in a frame.
    audio.Play("waltz");
    audio.Play("march");

    EXPECT_THAT(speaker->started, ElementsAre("waltz", "march"));
    EXPECT_FALSE(audio.IsPlaying("waltz"));
    EXPECT_TRUE(audio.IsPlaying("march"));
}

TEST_F(AudioTest, EffectsOverlapButNotWithinOneFrameAndNeverTakeTheMusicsChannel) {
    audio.Play("tap");
    audio.Play("tap");
    EXPECT_THAT(speaker->started, ElementsAre("click"));

    // Twice as many tries as there are channels. Once all channels but that of the music are
    // taken, further effects are dropped.
    for (int i = 0; i < 2 * Speaker::ChannelCount; ++i) {
        RunFrames();
        audio.Play("tap");
    }
    EXPECT_EQ(speaker->started.size(), Speaker::ChannelCount - 1u);
    EXPECT_FALSE(speaker->IsPlaying(Speaker::MusicChannel));

    // Frees one channel as if its sound had ended. No frame has run since the last try, but that
    // one was dropped and does not stand in the way.
    speaker->volumes.erase(5);
    audio.Play("tap");
    EXPECT_TRUE(speaker->IsPlaying(5));

    audio.Play("waltz");
    audio.Stop("tap");
    // One call stops every overlapping "tap", which leaves the music alone.
    EXPECT_EQ(speaker->volumes.size(), 1u);
    audio.StopAll();
    EXPECT_TRUE(speaker->volumes.empty());
}

TEST_F(AudioTest, VolumesMultiplyAndReachWhatIsPlaying) {
    audio.Play("waltz");
    audio.Play("tap");
    audio.SetGlobalVolume(0.5f);
    audio.SetCategoryVolume("SFX", 0.25f);

    // The category's 0.5 times the entry's 1 times the global 0.5.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.25f);
    // 0.8 * 0.25 * 0.5 = 0.1. The first effect took channel 1.
    EXPECT_FLOAT_EQ(speaker->volumes.at(1), 0.1f);
}

TEST_F(AudioTest, FadesOutInRealTime) {
    // Game time stands still, so a fade that ran on it would not move.
    Frame::SetTimeScale(0);
    audio.Play("waltz");
    audio.Stop("waltz", 1);

    RunSeconds(0.5);
    EXPECT_NEAR(MusicVolume(), 0.25f, 0.001f);
    RunSeconds(0.55);
    EXPECT_FALSE(audio.IsPlaying("waltz"));
}

TEST_F(AudioTest, MusicStartedDuringAFadeIsNotFadedWithIt) {
    // Both the fading music itself and another piece must come back at full volume.
    for (const char* next : {"waltz", "march"}) {
        audio.Play("waltz");
        audio.Stop("waltz", 1);
        RunSeconds(0.5);
        audio.Play(next);
        // Runs well past the end of the old fade, which must neither lower nor stop the new music.
        RunSeconds(1);
        EXPECT_FLOAT_EQ(MusicVolume(), 0.5f) << next;
    }
}

TEST_F(AudioTest, IsHeldWhilePausedOrOutOfFocus) {
    engine->SetFocus(false);
    EXPECT_TRUE(speaker->paused);

    audio.SetPaused(true);
    // Focus and pause hold the sound independently, so regaining the focus does not lift the
    // pause.
    engine->SetFocus(true);
    audio.Play("tap");
    audio.Play("waltz");
    EXPECT_TRUE(speaker->paused);
    // An effect asked for while paused is dropped, as it would come too late, but music is started
    // and stays held.
    EXPECT_THAT(speaker->started, ElementsAre("waltz"));

    audio.SetPaused(false);
    EXPECT_FALSE(speaker->paused);
}

TEST_F(AudioTest, UnknownNamesAreErrorsEvenWithoutADevice) {
    // This is the engine's own audio, not the one of the fixture. An empty name means no sound,
    // and is no error.
    Audio::Current().Play("");
    EXPECT_FALSE(TestLog::Contains("no sound entry"));

    Audio::Current().Play("kazoo");
    Audio::Current().Stop("banjo");
    Audio::Current().SetCategoryVolume("Voices", 1);
    for (const char* name : {"kazoo", "banjo", "Voices"}) EXPECT_TRUE(TestLog::TakeError(name)) << name;
}

TEST(SoundTableTest, RejectsFaultyEntries) {
    const std::pair<SoundEntry, const char*> cases[] = {
        {{"tap", "SFX", 1, false, ""}, "tap is listed twice"},
        {{"bang", "SFX", 2, false, ""}, "bang has a volume outside"},
        {{"hello", "Voices", 1, false, ""}, "hello has an unknown category"},
    };
    for (const auto& [entry, problem] : cases) {
        // A good "tap" comes first, so that the first case is a repeated name and the other two
        // stand on their own faults.
        const SoundTable table{{{"SFX"}}, {{"tap", "SFX", 1, false, ""}, entry}};
        EXPECT_THAT([&] { table.Validate({"sounds.json"}); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

class DeviceSpeakerTest : public EngineTest {
protected:
    // The variable belongs to the whole process and would choose the driver for later tests too.
    ~DeviceSpeakerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static std::unique_ptr<Speaker> OpenWithDriver(const char* driver) {
        // Must be set before the device is opened, because SDL reads it then.
        setenv("SDL_AUDIODRIVER", driver, true);
        return OpenDeviceSpeaker();
    }
};

TEST_F(DeviceSpeakerTest, PlaysEveryEntryOfTheGameAndReportsAMissingFile) {
    const auto speaker = OpenWithDriver("dummy");
    const SoundTable table = SoundTable::Load();
    for (const SoundEntry& entry : table.entries) {
        const int channel = table.FindCategory(entry.category)->music ? Speaker::MusicChannel : 1;
        // Looped, so that even a very short sound is still playing when it is asked about.
        speaker->Start(channel, entry.Sound(), true, 1);
        EXPECT_TRUE(speaker->IsPlaying(channel)) << entry.name;
    }

    // Music and effects are both tried, and a failed start must leave the channel silent.
    for (const int channel : {Speaker::MusicChannel, 1}) {
        speaker->Start(channel, "kazoo", true, 1);
        EXPECT_FALSE(speaker->IsPlaying(channel));
        EXPECT_TRUE(TestLog::TakeError("kazoo"));
    }
}

TEST_F(DeviceSpeakerTest, MusicOutlastsAPauseUnlessItIsStoppedMeanwhile) {
    const auto speaker = OpenWithDriver("dummy");
    const std::string theme = SoundTable::Load().FindEntry("main-theme")->Sound();
    speaker->Start(Speaker::MusicChannel, theme, true, 1);

    speaker->SetPaused(true);
    EXPECT_TRUE(speaker->IsPlaying(Speaker::MusicChannel));
    speaker->SetPaused(false);
    EXPECT_TRUE(speaker->IsPlaying(Speaker::MusicChannel));

    // Resuming must not bring back music that was stopped during the pause.
    speaker->SetPaused(true);
    speaker->Stop(Speaker::MusicChannel);
    speaker->SetPaused(false);
    EXPECT_FALSE(speaker->IsPlaying(Speaker::MusicChannel));
}

TEST_F(DeviceSpeakerTest, IsSilentWithoutADevice) {
    // SDL has no driver of this name, so opening the device fails. The audio must still keep
    // account of its music, so that the game behaves the same without sound.
    Audio audio(SoundTable::Load(), OpenWithDriver("absent"));
    audio.Play("main-theme");

    EXPECT_TRUE(audio.IsPlaying("main-theme"));
    EXPECT_TRUE(TestLog::Contains("without sound"));
}

}  // namespace
}  // namespace Tarnvale
