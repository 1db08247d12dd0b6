// Levelling off: the random player plays on (no closes, so nothing is let go by a restart), and
// every tenth of the run the counts of objects, routines and delayed calls, sound sources and
// voices, and the process's resident memory are sampled. Over the last third, each stays within
// a small band of where it stood over the second third: a pool that never takes its objects
// back, a routine or a call left behind by each use, or a sound source made for each play would
// climb through the run and break the band.
//
// The run is three simulated hours by KORVANI_LEVEL_SECONDS=10800; by default it is shorter.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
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
  double share;  // of the second third's highest, allowed on top of it
  double slack;  // and a little more, for counts that are small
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
  // The bands are wide enough for the crowd coming and going and for a photo's buffers (some
  // 30 MB, seen in the first hour as in the last). They catch what grows with play, such as a
  // routine or an object left behind by every tap or notice; a pool that never took its objects
  // back stayed inside them, as the crowd keeps to the player and opening a panel clears the
  // notices, so little that is pooled comes and goes.
  const Measure measures[] = {
      {"objects", &Sample::objects, 0.06, 60}, {"routines", &Sample::routines, 0.3, 10},
      {"calls", &Sample::calls, 0.3, 8},       {"sound sources", &Sample::sources, 0.05, 4},
      {"voices", &Sample::voices, 0, 16},      {"resident MB", &Sample::megabytes, 0.05, 32},
  };

  const std::size_t third = samples.size() / 3;
  for (const Measure& m : measures) {
    double second = 0, last = 0;
    for (std::size_t i = third; i < 2 * third; ++i) second = std::max(second, samples[i].*m.value);
    for (std::size_t i = 2 * third; i < samples.size(); ++i) last = std::max(last, samples[i].*m.value);
    EXPECT_LE(last, second * (1 + m.share) + m.slack)
        << m.name << " climbed over the last third: " << second << " at most in the second, " << last << " in the last";
  }
}

}  // namespace
}  // namespace journey
