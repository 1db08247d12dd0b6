#pragma once
// Baked animation of figures made of parts: a clip holds, for each named part (a child path
// under the animated object), keyed local rotations and offsets over its length. One sampler
// reads a clip at a time into the parts, blending by weight; two players stand on it:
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
//     - part: ArmL               # as Transform::Find reads it
//       keys:                    # time, then Euler degrees; offset in metres is optional
//         - {time: 0, rotation: [30, 0, 0]}
//         - {time: 0.5, rotation: [-30, 0, 0]}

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

class AnimationClip : public Asset {
 public:
  float length = 1;  // seconds
  bool loop = true;
  std::vector<ClipTrack> tracks;
  KORVANI_TYPE(AnimationClip, Asset, length, loop, tracks)

  // Keys out of order, past the length, or a length of 0 or less, are content faults.
  void CheckContent(const DataNode& fields, Diagnostics& diagnostics) const override;
};

// Reads clips into the parts under one object. Parts are found once, by path, and their rest
// pose kept, so a part a clip does not name stays as the model made it.
class ClipSampler {
 public:
  ClipSampler();
  ~ClipSampler();
  ClipSampler(ClipSampler&&) noexcept;
  ClipSampler& operator=(ClipSampler&&) noexcept;

  void Bind(Transform& root);
  bool bound() const;
  // The poses of several clips, each at its time and weight, summed and written to the parts;
  // weights need not add to 1 and are normalised per part.
  struct Layer {
    const AnimationClip* clip = nullptr;
    float time = 0;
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
  float speed = 1;         // times real playing speed, for every clip
  KORVANI_TYPE(ClipBlender, Component, clips, startClip, fadeTime, speed)

  // Fades to the named clip over fade seconds (below 0: fadeTime); the clip it fades to starts
  // from its beginning. An unknown name is logged once and changes nothing.
  void CrossFade(const std::string& clip, float fade = -1);
  // The clip's length in seconds; 0 for an unknown name.
  float ClipLength(const std::string& clip) const;
  // The clip that plays or is being faded to; empty before any.
  const std::string& current() const;
  float time() const;  // seconds into the current clip

  void Step(float delta);

 protected:
  void OnEnable() override;

 private:
  struct Playing {
    const AnimationClip* clip = nullptr;
    float time = 0;
    float weight = 0;
  };
  ClipSampler sampler_;
  std::vector<Playing> playing_;  // the last is the one faded to
  float fade_ = 0;
  std::string current_;
};

// The second kind of player: one clip at a time, at a speed.
class ClipPlayer : public Component {
 public:
  std::vector<AssetRef<AnimationClip>> clips;
  std::string startClip;
  KORVANI_TYPE(ClipPlayer, Component, clips, startClip)

  // Plays the named clip at speed (1 is as made), from startTime seconds, or, below 0, from the
  // start when the clip changes and from where it is when it is the same clip.
  void Play(const std::string& clip, float speed = 1, float startTime = -1);
  void Stop();
  float ClipLength(const std::string& clip) const;
  const std::string& current() const;
  float time() const;

  void Step(float delta);

 protected:
  void OnEnable() override;

 private:
  ClipSampler sampler_;
  const AnimationClip* clip_ = nullptr;
  std::string current_;
  float time_ = 0;
  float speed_ = 1;
};

// Steps every enabled player of the world, once a frame.
class Animation : public WorldService {
 public:
  static Animation& Of(World& world);
  void Animate(World& world, float delta) override;
};

}  // namespace engine
