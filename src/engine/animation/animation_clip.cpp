// Clips as data: their checks, and reading a track at a time.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/animation/animation.h"

namespace engine {

namespace {

// The map of the i-th item of a list field, for messages; the whole map when it is missing.
const DataNode& ItemAt(const DataNode& map, std::string_view list, std::size_t i) {
  const DataNode* items = map.Find(list);
  if (!items || !items->IsSequence() || i >= items->items().size()) return map;
  return items->items()[i];
}

const SourcePos& FieldPos(const DataNode& map, std::string_view field) {
  const DataNode* at = map.Find(field);
  return at ? at->pos() : map.pos();
}

ClipPose PoseOf(const ClipKey& key) { return {key.Turn(), key.offset}; }

ClipPose Between(const ClipKey& a, const ClipKey& b, float t) {
  const ClipPose from = PoseOf(a), to = PoseOf(b);
  // glm's slerp takes the short way round, so keys 350 and 10 degrees apart turn by 20.
  return {glm::slerp(from.rotation, to.rotation, t), glm::mix(from.offset, to.offset, t)};
}

}  // namespace

void AnimationClip::CheckContent(const DataNode& fields, Diagnostics& diagnostics) const {
  if (!(length > 0)) diagnostics.Error(FieldPos(fields, "length"), "a clip's length must be above 0 seconds");
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const ClipTrack& track = tracks[i];
    const DataNode& trackNode = ItemAt(fields, "tracks", i);
    if (track.part.empty()) diagnostics.Error(trackNode.pos(), "a track names its part");
    for (std::size_t j = 0; j < i; ++j)
      if (tracks[j].part == track.part && !track.part.empty())
        diagnostics.Error(trackNode.pos(), "part \"" + track.part + "\" has a track already");
    if (track.keys.empty()) diagnostics.Error(trackNode.pos(), "track \"" + track.part + "\" has no keys");
    for (std::size_t k = 0; k < track.keys.size(); ++k) {
      const float t = track.keys[k].time;
      const SourcePos& at = ItemAt(trackNode, "keys", k).pos();
      if (t < 0 || (length > 0 && t > length))
        diagnostics.Error(at, fmt::format("a key at {:g} s lies outside the clip's 0 to {:g} s", t, length));
      else if (k > 0 && t < track.keys[k - 1].time)
        diagnostics.Error(at, "keys go by time: this one comes before the key above it");
    }
  }
}

Quat ClipKey::Turn() const {
  if (!turnKnown || std::memcmp(&turnOf, &rotation, sizeof rotation) != 0) {
    turn = QuatFromEuler(rotation);
    turnOf = rotation;
    turnKnown = true;
  }
  return turn;
}

float AnimationClip::LocalTime(float time) const {
  if (!(length > 0)) return 0;
  if (!loop) return std::clamp(time, 0.0f, length);
  float t = std::fmod(time, length);
  if (t < 0) t += length;
  return t >= length ? 0 : t;  // fmod of a value just under a multiple can round up to it
}

ClipPose AnimationClip::Sample(const ClipTrack& track, float time) const {
  const std::vector<ClipKey>& keys = track.keys;
  if (keys.empty()) return {};
  const float t = LocalTime(time);
  // The first key after t; keys are in order (content checks it).
  const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey& k) { return v < k.time; });
  if (next == keys.begin()) {
    if (!loop || keys.size() == 1) return PoseOf(keys.front());
    // Before the first key: on the way from the last key, one length earlier.
    const float from = keys.back().time - length, span = keys.front().time - from;
    return span > 0 ? Between(keys.back(), keys.front(), (t - from) / span) : PoseOf(keys.front());
  }
  if (next == keys.end()) {
    if (!loop || keys.size() == 1) return PoseOf(keys.back());
    // After the last key: on the way to the first key, one length later.
    const float to = keys.front().time + length, span = to - keys.back().time;
    return span > 0 ? Between(keys.back(), keys.front(), (t - keys.back().time) / span) : PoseOf(keys.back());
  }
  const ClipKey& a = *(next - 1);
  const ClipKey& b = *next;
  const float span = b.time - a.time;
  return span > 0 ? Between(a, b, (t - a.time) / span) : PoseOf(b);
}

}  // namespace engine
