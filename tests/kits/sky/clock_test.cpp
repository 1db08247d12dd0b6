// The sky clock: hours and days passing with their events once each, the year wrap, setting
// the time, night and day, and the weekday names.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/scene/world.h"
#include "kits/sky/sky_manager.h"

namespace {

using sky::SkyManager;
using testing::ElementsAre;
using testing::ElementsAreArray;

class SkyClock : public ::testing::Test {
 protected:
  SkyClock() : sky(world.CreateObject("Sky").AddComponent<SkyManager>()) {
    world.MakeCurrent();
    hours = sky.onHourPassed.code.Connect([this](int h) { heard.emplace_back("h" + std::to_string(h)); });
    days = sky.onDayPassed.code.Connect([this](int d) { heard.emplace_back("d" + std::to_string(d)); });
    nights = sky.onNight.code.Connect([this] { heard.emplace_back("night"); });
    mornings = sky.onDay.code.Connect([this] { heard.emplace_back("day"); });
  }

  engine::World world;
  SkyManager& sky;
  std::vector<std::string> heard;
  engine::Connection hours, days, nights, mornings;
};

TEST_F(SkyClock, AdvancingRaisesEachHourDayDuskAndDawnOnceInOrder) {
  struct Case {
    int day, hour, minute;
    double seconds;
    std::vector<std::string> heard;
    int endDay, endHour, endMinute, endSecond;
  };
  const Case cases[] = {
      {3, 10, 0, 59 * 60 + 59, {}, 3, 10, 59, 59},
      {3, 10, 59, 60, {"h11"}, 3, 11, 0, 0},
      {3, 22, 30, 3 * 3600, {"h23", "h0", "d4", "h1"}, 4, 1, 30, 0},
      {3, 17, 10, 2 * 3600 + 5, {"h18", "night", "h19"}, 3, 19, 10, 5},
      {3, 5, 0, 3600, {"h6", "day"}, 3, 6, 0, 0},
      // A whole day in one go: every hour once, dusk and dawn once each.
      {3,
       12,
       0,
       24 * 3600,
       {"h13", "h14", "h15", "h16", "h17", "h18", "night", "h19", "h20", "h21", "h22", "h23", "h0", "d4",
        "h1",  "h2",  "h3",  "h4",  "h5",  "h6",  "day",   "h7",  "h8",  "h9",  "h10", "h11", "h12"},
       4,
       12,
       0,
       0},
      {3, 12, 0, 0, {}, 3, 12, 0, 0},
      {3, 12, 0, -50, {}, 3, 12, 0, 0},
  };
  for (const Case& c : cases) {
    sky.SetTime(2024, c.day, c.hour, c.minute, 0);
    heard.clear();
    sky.Advance(c.seconds);
    EXPECT_THAT(heard, ElementsAreArray(c.heard)) << c.hour << ":" << c.minute << " + " << c.seconds << " s";
    EXPECT_EQ((std::array{sky.time.day, sky.time.hour, sky.time.minute, sky.time.second}),
              (std::array{c.endDay, c.endHour, c.endMinute, c.endSecond}))
        << c.hour << ":" << c.minute << " + " << c.seconds << " s";
  }
}

TEST_F(SkyClock, SmallFramesOverADayRaiseEveryHourOnce) {
  sky.dayLength = 24;  // an hour a second
  sky.SetTime(2024, 10, 0, 0, 0);
  std::map<std::string, int> counts;
  auto counter = sky.onHourPassed.code.Connect([&](int h) { ++counts["h" + std::to_string(h)]; });
  for (int i = 0; i < 24 * 60 + 1; ++i) world.Step(1.0f / 60);  // a day and a frame
  EXPECT_EQ(counts.size(), 24u);
  for (auto& [hour, n] : counts) EXPECT_EQ(n, 1) << hour;
  EXPECT_THAT(std::count(heard.begin(), heard.end(), "d11"), 1);
  EXPECT_EQ(sky.time.day, 11);
  EXPECT_EQ(sky.time.hour, 0);
}

TEST_F(SkyClock, BigFrameRaisesEveryHourItCrosses) {
  sky.dayLength = 2.25f;  // a clamped frame of 0.25 s is 2 h 40 min of game time
  world.Step(0.25f);
  sky.SetTime(2024, 10, 6, 30, 0);
  heard.clear();
  world.Step(5.0f);  // a stall, clamped
  EXPECT_THAT(heard, ElementsAre("h7", "h8", "h9"));
  EXPECT_EQ(sky.time.hour, 9);
  EXPECT_EQ(sky.time.minute, 10);
}

TEST_F(SkyClock, StoppedClockStandsStill) {
  sky.dayLength = 24;
  sky.progress = sky::ClockProgress::None;
  sky.SetTime(2024, 10, 6, 30, 0);
  for (int i = 0; i < 120; ++i) world.Step(0.1f);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(sky.time.minute, 30);
}

TEST_F(SkyClock, TheYearWrapsToDayZero) {
  sky.daysPerYear = 365;
  sky.SetTime(2024, 364, 23, 30, 0);
  sky.Advance(3600);
  EXPECT_THAT(heard, ElementsAre("h0", "d0"));
  EXPECT_EQ(sky.time.year, 2025);
  EXPECT_EQ(sky.time.day, 0);
  sky.Advance(24 * 3600);
  EXPECT_EQ(sky.time.day, 1);
}

TEST_F(SkyClock, SettingTheTimeJumpsWithoutEvents) {
  sky.SetTime(2024, 10, 12, 0, 0);
  sky.SetTime(2030, 120, 23, 59, 59);  // over a dusk and several hours
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ((std::array{sky.time.year, sky.time.day, sky.time.hour, sky.time.minute, sky.time.second}),
            (std::array{2030, 120, 23, 59, 59}));
  EXPECT_TRUE(sky.IsNight());
  EXPECT_TRUE(heard.empty());
}

TEST_F(SkyClock, ValuesOutOfRangeCarryLikeAClock) {
  struct Case {
    std::array<int, 5> set, expected;  // year, day, hour, minute, second
  };
  const Case cases[] = {
      {{2024, 120, 31, 0, 0}, {2024, 121, 7, 0, 0}},         // a night's sleep from before midnight
      {{2024, 120, 22, 75, 0}, {2024, 120, 23, 15, 0}},      // minutes into hours
      {{2024, 120, 7, -5, 0}, {2024, 120, 6, 55, 0}},        // below zero carries backwards
      {{2024, 0, -1, 0, 0}, {2023, 364, 23, 0, 0}},          // to the year before's last day
      {{2024, 364, 24, 0, 0}, {2025, 0, 0, 0, 0}},           // to a new year's day 0
      {{2024, 500, 30, -5, 75}, {2025, 136, 5, 56, 15}},     // all at once
      {{2024, 3, 0, 0, 86400 * 2 + 1}, {2024, 5, 0, 0, 1}},  // seconds into days
  };
  for (const Case& c : cases) {
    sky.SetTime(c.set[0], c.set[1], c.set[2], c.set[3], c.set[4]);
    EXPECT_EQ((std::array{sky.time.year, sky.time.day, sky.time.hour, sky.time.minute, sky.time.second}), c.expected)
        << c.set[1] << " " << c.set[2] << ":" << c.set[3] << ":" << c.set[4];
  }
  EXPECT_TRUE(heard.empty());
}

// A skip raises what it stands for, in short: every midnight it jumps over, the hour it lands
// on, and dusk or dawn; never the hours between.
TEST_F(SkyClock, SkippingRaisesTheDaysTheNewHourAndDuskOrDawn) {
  struct Case {
    std::array<int, 4> from, to;  // day, hour, minute, second
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {{120, 22, 10, 0}, {120, 31, 0, 0}, {"d121", "h7", "day"}},  // slept from before midnight
      {{121, 2, 0, 0}, {121, 7, 0, 0}, {"h7", "day"}},             // from after midnight
      {{120, 15, 42, 10}, {120, 7, 0, 0}, {"h7"}},                 // back on the same day: no day
      {{120, 7, 0, 0}, {120, 7, 30, 0}, {}},                       // within the hour: nothing
      {{120, 12, 0, 0}, {120, 36, 0, 0}, {"d121", "h12"}},         // a whole day: its day and hour
      {{120, 12, 0, 0}, {120, 22, 0, 0}, {"h22", "night"}},
      {{120, 20, 0, 0}, {120, 24 * 3 + 7, 0, 0}, {"d121", "d122", "d123", "h7", "day"}},
      {{364, 23, 0, 0}, {364, 31, 0, 0}, {"d0", "h7", "day"}},  // over the new year
  };
  for (const Case& c : cases) {
    sky.SetTime(2024, c.from[0], c.from[1], c.from[2], c.from[3]);
    heard.clear();
    sky.SkipTo(2024, c.to[0], c.to[1], c.to[2], c.to[3]);
    EXPECT_EQ(heard, c.heard) << "from day " << c.from[0] << " " << c.from[1] << ":" << c.from[2];
  }
  // The skip leaves the clock where a plain set would.
  sky.SetTime(2024, 120, 22, 10, 0);
  sky.SkipTo(2024, 120, 31, 0, 0);
  EXPECT_EQ((std::array{sky.time.day, sky.time.hour, sky.time.minute}), (std::array{121, 7, 0}));
  heard.clear();
  sky.Advance(3600);  // and runs on from there, dawn already noted
  EXPECT_THAT(heard, ElementsAre("h8"));
}

TEST_F(SkyClock, NightTestAroundDuskAndDawn) {
  struct Case {
    int hour, minute, second;
    bool night;
  };
  for (Case c : {Case{17, 59, 59, false}, Case{18, 0, 0, true}, Case{23, 0, 0, true}, Case{0, 0, 0, true},
                 Case{5, 59, 59, true}, Case{6, 0, 0, false}, Case{12, 0, 0, false}}) {
    sky.SetTime(2024, 1, c.hour, c.minute, c.second);
    EXPECT_EQ(sky.IsNight(), c.night) << c.hour << ":" << c.minute << ":" << c.second;
  }
  sky.SetTime(2024, 1, 17, 59, 59);
  sky.Advance(1);
  EXPECT_THAT(heard, ElementsAre("h18", "night"));
  sky.SetTime(2024, 1, 5, 59, 0);
  heard.clear();
  sky.Advance(30);  // not there yet
  EXPECT_TRUE(heard.empty());
  sky.Advance(30);
  EXPECT_THAT(heard, ElementsAre("h6", "day"));
}

TEST_F(SkyClock, TheGameRaisesNightOrDayAfterRestoring) {
  sky.SetTime(2024, 1, 22, 0, 0);
  EXPECT_TRUE(heard.empty());
  sky.IsNight() ? sky.RaiseNight() : sky.RaiseDay();
  EXPECT_THAT(heard, ElementsAre("night"));
  sky::SkyManager::StaticType().Call(sky, "RaiseDay");  // content can name them too
  EXPECT_THAT(heard, ElementsAre("night", "day"));
}

TEST_F(SkyClock, InstanceIsTheScenesSky) {
  EXPECT_EQ(SkyManager::Instance(), &sky);
  engine::World other;
  other.MakeCurrent();
  EXPECT_EQ(SkyManager::Instance(), nullptr);
}

TEST(SkyWeekday, DayZeroIsSaturday) {
  struct Case {
    int day;
    const char* name;
  };
  for (Case c : {Case{0, "Saturday"}, Case{1, "Sunday"}, Case{2, "Monday"}, Case{7, "Saturday"}, Case{8, "Sunday"},
                 Case{364, "Saturday"}, Case{-1, "Friday"}})
    EXPECT_EQ(SkyManager::WeekdayName(c.day), c.name) << c.day;
}

}  // namespace
