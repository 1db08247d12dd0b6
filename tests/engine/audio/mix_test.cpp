// The mix as the loopback device renders it: sound plays, pitch, volumes, stopping, one-shots,
// distance, and silence without a device.

#include <gmock/gmock.h>

#include "engine/audio/audio_fixture.h"
#include "engine/base/log.h"

namespace {

using audio::AudioChannel;
using audiotest::AudioWorld;
using audiotest::kRate;
using audiotest::Sine;

TEST_F(AudioWorld, SilentUntilPlayedThenSounds) {
  auto clip = Sine(440, 2);
  auto& source = MakeSource(*clip);
  // Level steps a frame and renders 0.1 s, so this shows that a source left alone stays silent
  // through a real frame, not merely before the first one.
  EXPECT_LT(Level(), 1e-6);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // A full-scale-0.5 sine has an RMS of 0.354; a centred mono voice loses some to panning.
  EXPECT_GT(Level(), 0.1);
}

TEST_F(AudioWorld, PlayOnStartStartsWithTheFirstFrame) {
  auto clip = Sine(440, 2);
  auto& source = MakeSource(*clip);
  // Has to be set before the first step, which happens inside Level; no Play is called, so the
  // sound heard comes from that step starting the source.
  source.playOnStart = true;
  EXPECT_GT(Level(), 0.1);
}

TEST_F(AudioWorld, PitchScalesTheFrequency) {
  struct Case {
    float pitch;
    double ratio;  // zero crossings against pitch 1
  };
  auto clip = Sine(300, 2);
  auto& source = MakeSource(*clip);
  source.Play();
  const int base = audiotest::ZeroCrossings(Listen());
  // Listen keeps 0.09 s, in which 300 Hz crosses zero about 54 times. The floor of 40 guards the
  // divisions below against a silent or broken base.
  ASSERT_GT(base, 40);
  for (Case c : {Case{2, 2}, Case{0.5f, 0.5}, Case{1.5f, 1.5}}) {
    source.pitch = c.pitch;
    // Pitch is set and the clip then played anew, so a change of pitch under a running voice is
    // not what this measures. Pitch 2 should give about 108 crossings against 54.
    source.Play();
    const int crossings = audiotest::ZeroCrossings(Listen());
    EXPECT_NEAR(double(crossings) / base, c.ratio, 0.05) << "pitch " << c.pitch;
  }
}

TEST_F(AudioWorld, VolumesScaleTheLevel) {
  struct Case {
    const char* what;
    float volume, effects, master, listener;
    AudioChannel channel;
    double ratio;
  };
  // The ratio is the product of the volumes that apply to the source: 0.5 of its own times 0.5 of
  // master gives 0.25. The effects volume counts only when the source is on that channel, so the
  // Music row stays at 1 with effects at 0.25.
  const Case cases[] = {
      {"source volume", 0.5f, 1, 1, 1, AudioChannel::SoundEffects, 0.5},
      {"its channel", 1, 0.25f, 1, 1, AudioChannel::SoundEffects, 0.25},
      {"another channel", 1, 0.25f, 1, 1, AudioChannel::Music, 1},
      {"master channel", 0.5f, 1, 0.5f, 1, AudioChannel::SoundEffects, 0.25},
      {"listener", 1, 1, 1, 0.5f, AudioChannel::Ambient, 0.5},
      {"muted", 1, 0, 1, 1, AudioChannel::SoundEffects, 0},
  };
  auto clip = Sine(440, 5);
  auto& source = MakeSource(*clip);
  source.loop = true;
  source.Play();
  // Measured with the volumes as they start out. Dividing by it cancels the clip's amplitude and
  // the panning loss, so the ratios depend on the volumes alone.
  const double full = Level();
  ASSERT_GT(full, 0.1);
  for (const Case& c : cases) {
    // Every row sets all five values, so nothing is left over from the row before and rows can be
    // added or reordered freely.
    source.volume = c.volume;
    source.channel = c.channel;
    audio::SetChannelVolume(world, AudioChannel::SoundEffects, c.effects);
    audio::SetChannelVolume(world, AudioChannel::Master, c.master);
    audio::SetListenerVolume(world, c.listener);
    Level();  // one frame for the gains to ramp
    EXPECT_NEAR(Level() / full, c.ratio, 0.02) << c.what;
  }
}

TEST_F(AudioWorld, VolumesAreClampedToOneAndZero) {
  audio::SetChannelVolume(world, AudioChannel::Speech, 3);
  audio::SetListenerVolume(world, -1);
  // Read back without a frame in between: 3 comes back as 1 and -1 as 0, so the clamping does not
  // wait for the mix to run.
  EXPECT_EQ(audio::ChannelVolume(world, AudioChannel::Speech), 1);
  EXPECT_EQ(audio::ListenerVolume(world), 0);
}

TEST_F(AudioWorld, StopSilencesClipAndOneShots) {
  // Both sounds last 5 s and about 0.2 s is rendered in the whole test, so the silence after Stop
  // cannot come from either running out.
  auto clip = Sine(440, 5);
  auto shot = Sine(660, 5);
  auto& source = MakeSource(*clip);
  source.Play();
  source.PlayOneShot(*shot);
  ASSERT_GT(Level(), 0.1);
  source.Stop();
  // Asked before the next frame, so Stop must show at once. The voices are counted only after
  // Level has stepped and rendered, when both the clip's and the one-shot's must be gone.
  EXPECT_FALSE(source.isPlaying());
  EXPECT_LT(Level(), 1e-4);
  EXPECT_EQ(service->VoiceCount(), 0u);
}

TEST_F(AudioWorld, FinishedOneShotGoesSilentAndFreesItsVoice) {
  auto shot = Sine(440, 0.05);
  auto& source = MakeSource(*shot);
  source.PlayOneShot(*shot);
  EXPECT_TRUE(source.isPlaying());
  // The shot is 2400 frames long. These 960 fall inside it, and the 4800 rendered next carry the
  // mix beyond its end. Render is called without stepping the world, so playback moves with the
  // frames rendered and not with game time.
  EXPECT_GT(audiotest::Rms(audiotest::Left(service->Render(kRate / 50))), 0.1);
  service->Render(kRate / 10);  // past its end
  EXPECT_FALSE(source.isPlaying());
  EXPECT_LT(Level(), 1e-6);
  EXPECT_EQ(service->VoiceCount(), 0u);
}

TEST_F(AudioWorld, LoopingClipKeepsPlayingPastItsEnd) {
  auto clip = Sine(440, 0.05);
  auto& source = MakeSource(*clip);
  source.loop = true;
  source.Play();
  // Ten times the clip's length. At 440 Hz the 0.05 s hold 22 whole periods, so the end joins the
  // start without a jump.
  service->Render(kRate / 2);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_GT(Level(), 0.1);
}

TEST_F(AudioWorld, DistanceAttenuatesSpatialSources) {
  struct Case {
    float distance;
    bool spatial;
    double ratio;  // against the source at the listener's minimum distance
  };
  auto& listener = world.CreateObject("Ears");
  listener.AddComponent<audio::AudioListener>();
  auto clip = Sine(440, 5);
  // Straight ahead of the listener, so moving it along z changes the distance but not the balance
  // between the channels, and the left one is enough to measure.
  auto& source = MakeSource(*clip, engine::Vec3(0, 0, 1));
  source.spatial = true;
  source.loop = true;
  source.Play();
  const double near = Level();
  ASSERT_GT(near, 0.05);
  // The level falls as one over the distance: 2 gives 0.5 and 8 gives 0.125. Closer than 1 it
  // rises no further, so 0.5 still gives 1, and a source that is not spatial ignores distance
  // altogether.
  for (Case c : {Case{2, true, 0.5}, Case{8, true, 0.125}, Case{0.5f, true, 1}, Case{8, false, 1}}) {
    source.spatial = c.spatial;
    source.transform().SetPosition(engine::Vec3(0, 0, c.distance));
    // The result is dropped; this frame lets the gains reach the new position before the one that
    // is measured.
    Level();
    EXPECT_NEAR(Level() / near, c.ratio, 0.02) << c.distance << " m, spatial " << c.spatial;
  }
}

TEST_F(AudioWorld, ListenerHearsFromItsOwnPlaceAndFacing) {
  struct Case {
    float listenerYaw;      // degrees; positive turns right
    engine::Vec3 listener;  // where it stands
    engine::Vec3 source;
    bool louderOnRight;
  };
  auto& ears = world.CreateObject("Ears");
  ears.AddComponent<audio::AudioListener>();
  auto clip = Sine(440, 5);
  auto& source = MakeSource(*clip);
  source.spatial = true;
  source.loop = true;
  source.Play();
  // At yaw 0 the listener faces +z with +x on its right. Yaw 180 puts a source at +x on the left,
  // and yaw 90 faces +x, which puts -z on the right. In the last case the source is at x = 7, but
  // the listener stands at 10, so it is heard on the left: only the place relative to the listener
  // counts.
  for (Case c : {Case{0, {0, 0, 0}, {3, 0, 0}, true}, Case{0, {0, 0, 0}, {-3, 0, 0}, false},
                 Case{180, {0, 0, 0}, {3, 0, 0}, false}, Case{90, {0, 0, 0}, {0, 0, -3}, true},
                 Case{0, {10, 0, 0}, {7, 0, 0}, false}}) {
    ears.transform().SetPosition(c.listener);
    ears.transform().SetEulerAngles(engine::Vec3(0, c.listenerYaw, 0));
    source.transform().SetPosition(c.source);
    // Lets the gains settle after the move. The mix is then rendered directly, because Listen
    // returns the left channel only and both are needed here.
    Listen();
    world.Step(0.016f);
    std::vector<float> mix = service->Render(kRate / 10);
    double left = 0, right = 0;
    for (std::size_t i = 0; i < mix.size(); i += 2) left += mix[i] * mix[i], right += mix[i + 1] * mix[i + 1];
    // The sums are of squares, so a factor of 4 means the louder side has at least twice the
    // amplitude of the other.
    EXPECT_GT(c.louderOnRight ? right : left, 4 * (c.louderOnRight ? left : right))
        << "yaw " << c.listenerYaw << ", source at " << c.source.x << ", " << c.source.z;
  }
}

TEST_F(AudioWorld, DisablingTheSourceStopsIt) {
  auto clip = Sine(440, 5);
  auto& source = MakeSource(*clip);
  source.Play();
  // Switching the object off must stop the source at once, as it is asked before any frame has
  // run.
  source.object().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();  // inactive: refused
  EXPECT_LT(Level(), 1e-6);
}

TEST(AudioWorlds, EachWorldHearsOnlyItsOwnSources) {
  // Declared before the two worlds, so it is destroyed after them; the source in one of them holds
  // a plain pointer to it.
  auto clip = Sine(440, 2);
  struct Side {
    engine::World world;
    audio::AudioService* service = nullptr;
  };
  Side a, b;
  for (Side* s : {&a, &b}) s->service = &s->world.AddService(audio::AudioService::OpenLoopback(kRate));
  a.world.MakeCurrent();
  auto& source = a.world.CreateObject("Source").AddComponent<audio::AudioSource>();
  source.clip = clip.get();
  source.spatial = false;
  source.Play();
  // Both services stay open throughout and render by turns, so a voice that leaked into the other
  // world's mix would show as sound in b, in the second round if not in the first.
  for (int round = 0; round < 2; ++round) {  // taking turns, as worlds do
    a.world.Step(0.016f);
    b.world.Step(0.016f);
    EXPECT_LT(audiotest::Rms(audiotest::Left(b.service->Render(kRate / 20))), 1e-6);
    EXPECT_GT(audiotest::Rms(audiotest::Left(a.service->Render(kRate / 20))), 0.1);
  }
}

TEST(AudioWorlds, OneFollowsAnotherWithNothingCarriedOver) {
  auto clip = Sine(440, 2);
  for (int i = 0; i < 3; ++i) {
    engine::World world;
    world.MakeCurrent();
    auto& service = world.AddService(audio::AudioService::OpenLoopback(kRate));
    auto& source = world.CreateObject("Source").AddComponent<audio::AudioSource>();
    source.clip = clip.get();
    source.spatial = false;
    // Rendered before Play: the previous world ended with its 2 s clip barely begun, so a voice
    // that outlived it would be heard here.
    EXPECT_LT(audiotest::Rms(audiotest::Left(service.Render(kRate / 20))), 1e-6) << "world " << i;
    source.Play();
    EXPECT_GT(audiotest::Rms(audiotest::Left(service.Render(kRate / 20))), 0.1) << "world " << i;
    EXPECT_EQ(service.VoiceCount(), 1u);
  }
}

TEST(AudioWithoutDevice, PlaysOnInSilenceWithOneInfoLine) {
  // Comes before the world so that it catches what opening the device logs. The count of one is
  // checked again at the end, so playing, stopping and stepping must add no further lines.
  engine::LogCapture log;
  engine::World world;
  world.MakeCurrent();
  auto& service = world.AddService(audio::AudioService::Open("no such sound device"));
  EXPECT_FALSE(service.hasDevice());
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
  auto clip = Sine(440, 1);
  auto& source = world.CreateObject("Source").AddComponent<audio::AudioSource>();
  source.clip = clip.get();
  source.playOnStart = true;
  world.Step(0.016f);
  source.PlayOneShot(*clip);
  EXPECT_FALSE(source.isPlaying());
  // Without a device there is no buffer at all, not one filled with zeros.
  EXPECT_TRUE(service.Render(100).empty());
  source.Stop();
  world.Step(0.016f);
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1);
}

// No audio service is added to this world, so Play, PlayOneShot and the frame must cope with
// finding none, and must not log about it.
TEST(AudioWithoutService, SourcesAreSilentAndQuiet) {
  engine::LogCapture log;
  engine::World world;
  world.MakeCurrent();
  auto clip = Sine(440, 1);
  auto& source = world.CreateObject("Source").AddComponent<audio::AudioSource>();
  source.clip = clip.get();
  source.Play();
  source.PlayOneShot(*clip);
  world.Step(0.016f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
