#pragma once
// Baked animation of figures made of parts: a clip holds, for each named part (a child path
// under the animated object), keyed local rotations and offsets over its length. One sampler
// reads clips into the parts, blending by weight; two players stand on it:
//
//   ClipBlender  cross-fades from the clip that plays to a named one over a few tenths of a
//                second (walk into idle without a snap);
//   ClipPlayer   plays a named clip at a speed, from a given time or from where it is.
//
// Both are stepped once a frame in the world's animation step, after the routines and before
// OnLateUpdate, so a head turned in OnLateUpdate turns on top of the clip.
//
//   asset: AnimationClip         # content/clips/walk.yaml
//   length: 1.0                  # seconds
//   loop: true
//   tracks:
//     - part: Left Arm           # as Transform::Find reads it
//       keys:                    # time, then Euler degrees; offset in metres is optional
//         - {time: 0, rotation: [30, 0, 0]}
//         - {time: 0.5, rotation: [-30, 0, 0]}
//
// Players name clips by the asset's base name ("walk" for clips/walk).

#include <memory>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

struct ClipKey {
  float time = 0;    // seconds from the clip's start
  Vec3 rotation{0};  // Euler degrees, applied on top of the part's rest pose
  Vec3 offset{0};    // metres, in the parent's frame, added to the rest position
  KORVANI_RECORD(ClipKey, time, rotation, offset)
};

struct ClipTrack {
  std::string part;
  std::vector<ClipKey> keys;  // by time
  KORVANI_RECORD(ClipTrack, part, keys)
};

// A part's pose as a clip gives it: on top of the rest pose.
struct ClipPose {
  Quat rotation{1, 0, 0, 0};
  Vec3 offset{0};
};

class AnimationClip : public Asset {
 public:
  float length = 1;  // seconds
  bool loop = true;
  std::vector<ClipTrack> tracks;
  KORVANI_TYPE(AnimationClip, Asset, length, loop, tracks)

  // Keys out of order, outside 0 to length, a track without keys or a part named twice, or a
  // length of 0 or less, are content faults.
  void CheckContent(const DataNode& fields, Diagnostics& diagnostics) const override;

  // Seconds into the clip for a time since it started: a looping clip wraps (backwards too),
  // any other holds at 0 and at its length.
  float LocalTime(float time) const;
  // The track's pose at a time since the clip started. Between two keys rotations slerp and
  // offsets lerp; a looping clip runs on from its last key to its first one length later, a
  // non-looping one holds its first and last keys.
  ClipPose Sample(const ClipTrack& track, float time) const;
};

// Reads clips into the parts under one object. Parts are found once, by path, on first use, and
// their rest pose kept, so a part a clip does not name stays as the model made it.
class ClipSampler {
 public:
  ClipSampler();
  ~ClipSampler();
  ClipSampler(ClipSampler&&) noexcept;
  ClipSampler& operator=(ClipSampler&&) noexcept;

  // Forgets the parts of any earlier root.
  void Bind(Transform& root);
  bool bound() const;
  // The poses of several clips, each at its time and weight, blended and written to the parts.
  // Weights need not add to 1: they are normalised. A layer whose clip does not name a part
  // holds that part at rest for its share, so a part that only one clip moves eases in and
  // out with that clip's weight; a part no layer names goes back to rest (once) and is then
  // left alone. A part missing under the root is warned about once and skipped.
  struct Layer {
    const AnimationClip* clip = nullptr;
    float time = 0;  // seconds since the clip started; wrapped or held by the clip
    float weight = 1;
  };
  void Apply(const std::vector<Layer>& layers);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The first kind of player: cross-fades between named clips.
class ClipBlender : public Component {
 public:
  std::vector<AssetRef<AnimationClip>> clips;
  std::string startClip;   // played when enabled; none when empty
  float fadeTime = 0.25f;  // seconds a cross-fade takes when none is given
  float speed = 1;         // times real playing speed, for every clip; fades keep their seconds
  KORVANI_TYPE(ClipBlender, Component, clips, startClip, fadeTime, speed)

  // Fades to the named clip over fade seconds (below 0: fadeTime; 0: at once); the clip it
  // fades to starts from its beginning, unless it still plays, fading out, when it turns back
  // from where it is. Fading to the current clip changes nothing. An unknown name is logged
  // once and changes nothing.
  void CrossFade(const std::string& clip, float fade = -1);
  // The clip's length in seconds; 0 for an unknown name.
  float ClipLength(const std::string& clip) const;
  // The clip that plays or is being faded to; empty before any.
  const std::string& current() const;
  float time() const;  // seconds into the current clip
  // The share of the pose the named clip has now, 0 to 1; 0 when it does not play.
  float Weight(const std::string& clip) const;

  void Step(float delta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    const AnimationClip* clip = nullptr;
    float time = 0;
    float weight = 0;
  };
  ClipSampler sampler_;
  std::vector<Playing> playing_;  // the last is the one faded to
  float fade_ = 0;                // seconds the fade to the last takes
  std::string current_;
  std::vector<std::string> unknown_;  // names already logged
  std::vector<ClipSampler::Layer> layers_;
};

// The second kind of player: one clip at a time, at a speed.
class ClipPlayer : public Component {
 public:
  std::vector<AssetRef<AnimationClip>> clips;
  std::string startClip;  // played at speed 1 when enabled; none when empty
  KORVANI_TYPE(ClipPlayer, Component, clips, startClip)

  // Plays the named clip at speed (1 is as made; below 0 backwards), from startTime seconds,
  // or, below 0, from the start when the clip changes and from where it is when it is the
  // same clip. An unknown name is logged once and changes nothing.
  void Play(const std::string& clip, float speed = 1, float startTime = -1);
  // Stops the clip; the parts keep the pose they have.
  void Stop();
  float ClipLength(const std::string& clip) const;
  const std::string& current() const;  // empty when stopped
  float time() const;

  void Step(float delta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ClipSampler sampler_;
  const AnimationClip* clip_ = nullptr;
  std::string current_;
  float time_ = 0;
  float speed_ = 1;
  std::vector<std::string> unknown_;
};

// Steps every enabled player of the world, once a frame. Players enter as they are enabled and
// leave as they are disabled, so the step never searches the scene.
class Animation : public WorldService {
 public:
  static Animation& Of(World& world);
  void Animate(World& world, float delta) override;

  void Add(ClipBlender& blender);
  void Remove(ClipBlender& blender);
  void Add(ClipPlayer& player);
  void Remove(ClipPlayer& player);
  std::size_t PlayerCount() const { return blenders_.size() + players_.size(); }

 private:
  std::vector<ClipBlender*> blenders_;
  std::vector<ClipPlayer*> players_;
};

}  // namespace engine
