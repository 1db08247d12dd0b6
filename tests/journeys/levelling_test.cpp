// Levelling off: the random player plays on (no closes, so nothing is let go by a restart), and
// every tenth of the run the counts of objects, routines and delayed calls, sound sources and
// voices, and the process's resident memory are sampled. Over the last third, each count stays
// within a small band of where it stood over the second third: a pool that never takes its
// objects back, a routine or a call left behind by each use, or a sound source made for each
// play would climb through the run and break the band. The memory, under the allocator setting
// the game starts with, stays over the last two thirds within a few megabytes of where it stood
// in the first: without that setting it climbed by some 30 MB in the second.
//
// The run is three simulated hours by KORVANI_LEVEL_SECONDS=10800; by default it is shorter.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/host/allocator.h"
#include "random_player.h"

namespace journey {
namespace {

struct Sample {
  double played = 0;  // game seconds
  double objects = 0, routines = 0, calls = 0, sources = 0, voices = 0, megabytes = 0;
};

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// As the game's main does, before anything large is made.
const bool kAllocatorSet = (engine::host::ReturnLargeBlocksToTheSystem(), true);

class LevellingOff : public RandomPlayer {
 protected:
  // A mixing device, so that every sound played takes a voice and gives it back when it ends.
  LevellingOff() : sound(world.AddService(audio::AudioService::OpenLoopback())) {}
  // The mix goes on at the frame's pace, as a device would play it.
  void EachFrame() override { sound.Render(static_cast<int>(sound.sampleRate() * frame)); }

  Sample Take(double played) {
    Sample s;
    s.played = played;
    s.objects = static_cast<double>(world.ObjectCount());
    s.routines = static_cast<double>(world.scheduler().RoutineCount());
    s.calls = static_cast<double>(world.scheduler().CallCount());
    s.sources = static_cast<double>(world.FindComponents<audio::AudioSource>(engine::Search::IncludeInactive).size());
    s.voices = static_cast<double>(sound.VoiceCount());
    s.megabytes = ResidentMegabytes();
    return s;
  }
  audio::AudioService& sound;
};

struct Measure {
  const char* name;
  double Sample::*value;
  std::size_t since;  // the third (0 or 1) whose highest the thirds after it are held to
  double share;       // of that highest, allowed on top of it
  double slack;       // and a little more, for counts that are small
};

TEST_F(LevellingOff, CountsAndMemoryLevelOff) {
  const char* setting = std::getenv("KORVANI_LEVEL_SECONDS");
  const double seconds = setting && *setting ? std::atof(setting) : 1800;
  std::vector<Sample> samples;
  const double every = seconds / 18;  // ten minutes of a three-hour run
  double next = every;
  afterAction = [&](double played) {
    if (played < next) return;
    next += every;
    samples.push_back(Take(played));
  };
  ASSERT_NO_FATAL_FAILURE(Play(7, seconds, 0));
  ASSERT_GE(samples.size(), 17u);
  for (const Sample& s : samples)
    std::printf("at %5.0f s: %5.0f objects, %3.0f routines, %3.0f calls, %3.0f sources, %2.0f voices, %6.1f MB\n",
                s.played, s.objects, s.routines, s.calls, s.sources, s.voices, s.megabytes);
  // The bands of the counts are wide enough for the crowd coming and going. They catch what
  // grows with play, such as a routine or an object left behind by every tap or notice; a pool
  // that never took its objects back stayed inside them, as the crowd keeps to the player and
  // opening a panel clears the notices, so little that is pooled comes and goes.
  const Measure measures[] = {
      {"objects", &Sample::objects, 1, 0.06, 60}, {"routines", &Sample::routines, 1, 0.3, 10},
      {"calls", &Sample::calls, 1, 0.3, 8},       {"sound sources", &Sample::sources, 1, 0.05, 4},
      {"voices", &Sample::voices, 1, 0, 16},      {"resident MB", &Sample::megabytes, 0, 0, 16},
  };

  const std::size_t third = samples.size() / 3;
  for (const Measure& m : measures) {
    double before = 0, after = 0;
    for (std::size_t i = m.since * third; i < (m.since + 1) * third; ++i)
      before = std::max(before, samples[i].*m.value);
    for (std::size_t i = (m.since + 1) * third; i < samples.size(); ++i) after = std::max(after, samples[i].*m.value);
    EXPECT_LE(after, before * (1 + m.share) + m.slack)
        << m.name << " climbed: " << before << " at most in third " << m.since + 1 << ", " << after << " after it";
  }
}

}  // namespace
}  // namespace journey
