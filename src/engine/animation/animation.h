#pragma once
// Baked animation of figures made of parts: a clip holds, for each named part (a child path
// under the animated object), keyed local rotations and offsets over its length. One sampler
// reads clips into the parts, blending by weight; two players stand on it:
//
//   ClipBlender  cross-fades from the clip that plays to a named one over a few tenths of a
//                second (walk into idle without a snap);
//   ClipPlayer   plays a named clip of its ClipSet at a speed, from a normalised start time
//                or from where it is;
//   StateAnimator  named states, each a clip at a speed, switched by Play or by transitions on
//                  bool flags, cross-fading as it goes.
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
// Players name clips by the asset's base name ("walk" for clips/walk). A ClipSet lists the clips
// that several figures share:
//
//   asset: ClipSet               # content/clips/figure.yaml
//   clips: [clips/idle, clips/walk]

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

  // rotation as a quaternion. Every walker reads two keys a part each frame, so it is kept with
  // the angles it was made from (to the bit) and made again when they differ.
  Quat Turn() const;
  mutable Quat turn{1, 0, 0, 0};
  mutable Vec3 turnOf{0};
  mutable bool turnKnown = false;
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

// Clips that players share, in order. Each entry carries a name (its clip's base name) and a
// length in seconds; an empty entry (a missing file, already reported) is skipped.
class ClipSet : public Asset {
 public:
  std::vector<AssetRef<AnimationClip>> clips;
  KORVANI_TYPE(ClipSet, Asset, clips)

  // The first clip of that name; nullptr when none has it.
  const AnimationClip* Find(const std::string& name) const;
};

// The second kind of player: one clip of its set at a time, at a speed.
class ClipPlayer : public Component {
 public:
  AssetRef<ClipSet> clipSet;
  std::string startClip;  // played at speed 1 when enabled; none when empty
  KORVANI_TYPE(ClipPlayer, Component, clipSet, startClip)

  // Plays the named clip at speed (1 is as made; below 0 backwards) from normalisedStart, a
  // share of the clip's length (0 its start, 1 its end; a looping clip wraps a share above 1),
  // or, below 0, from the start when the clip changes and from where it is when it is the same
  // clip. An unknown name is logged once and changes nothing.
  void Play(const std::string& clip, float speed = 1, float normalisedStart = -1);
  // Stops the clip; the parts keep the pose they have.
  void Stop();
  float ClipLength(const std::string& clip) const;  // 0 for an unknown name
  const std::string& current() const;               // empty when stopped
  float time() const;                               // seconds into the current clip
  float speed() const { return speed_; }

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

// A state of a StateAnimator: a clip at a speed, looping or held at its end.
struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;
  float speed = 1;   // times the clip's own pace; below 0 backwards; 0 holds the pose
  bool loop = true;  // false: the state stops at the clip's end (its pose there) once played through
  // 0 to 1: the alpha of the animator's own canvas group while the state plays, eased through
  // fades, so a panel's open state can show it; below 0 the state leaves the alpha alone.
  float alpha = -1;
  KORVANI_RECORD(AnimatorState, name, clip, speed, loop, alpha)
};

// A bool parameter of a StateAnimator, with the value it starts from.
struct AnimatorFlag {
  std::string name;
  bool value = false;
  KORVANI_RECORD(AnimatorFlag, name, value)
};

struct AnimatorCondition {
  std::string flag;
  bool value = true;  // the value the flag must have
  KORVANI_RECORD(AnimatorCondition, flag, value)
};

// From one state (empty: from any) to another once every condition holds.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> when;  // all must hold; an empty list never fires
  float fade = 0.1f;                    // seconds the cross-fade takes; 0 switches at once
  KORVANI_RECORD(AnimatorTransition, from, to, when, fade)
};

// Named states switched by Play or by flags. A menu that opens and collapses, say:
//
//   - StateAnimator:
//       states:
//         - {name: Closed, clip: clips/menu_closed, alpha: 0}
//         - {name: Open, clip: clips/menu_open, loop: false, alpha: 1}
//         - {name: Collapsed, clip: clips/menu_collapsed, loop: false, alpha: 1}
//       flags: [{name: isOpen}, {name: isCollapsed}]
//       transitions:
//         - {from: Closed, to: Open, when: [{flag: isOpen}]}
//         - {to: Closed, when: [{flag: isOpen, value: false}]}
//         - {from: Open, to: Collapsed, when: [{flag: isCollapsed}]}
//         - {from: Collapsed, to: Open, when: [{flag: isCollapsed, value: false}]}
//
// Transitions are looked at once an animation step, in the order written, before the clips
// move; the first that fits wins, and one leading to the state that plays is passed over, so a
// transition from any state does not restart its own target. The animator has one layer, 0.
// States, flags or transitions that name what is not there are logged once when the animator
// is first enabled; such a transition never fires.
class StateAnimator : public Component {
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorFlag> flags;
  std::vector<AnimatorTransition> transitions;
  std::string startState;  // played when first enabled; empty: the first state
  float speed = 1;         // times every state's speed
  KORVANI_TYPE(StateAnimator, Component, states, flags, transitions, startState, speed)

  // Switches to the named state at once, from normalisedTime (0 its start, 1 its end), ending
  // any fade; the current state reports it straight away. Playing the state that plays starts
  // it over. An unknown name is logged once and changes nothing.
  void Play(const std::string& state, float normalisedTime = 0);
  // A flag by name; an unknown name is logged once, is not set and reads false.
  void SetFlag(const std::string& flag, bool value);
  bool GetFlag(const std::string& flag) const;

  struct StateInfo {
    std::string name;  // empty when no state plays
    // Seconds one pass of the state takes at its speed and the animator's: the clip's length
    // over the speed's size; the clip's own length when that speed is 0.
    float length = 0;
    float normalisedTime = 0;  // passes so far: 1.5 is halfway through the second of a looping state
  };
  // The state that plays on the layer, or is being faded to; only layer 0 exists, any other
  // reports no state.
  StateInfo CurrentState(int layer = 0) const;

  void Step(float delta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;  // seconds of the clip, unwrapped
  };
  int FindState(const std::string& name) const;
  int FindFlag(const std::string& name) const;
  void Ready();
  void Check();
  bool Fits(const AnimatorTransition& t) const;
  float ClipTime(const Playing& p) const;
  void Warn(const std::string& what);
  void ApplyAlpha(float weight);

  ClipSampler sampler_;
  Playing current_, previous_;  // previous_ fades out while current_ fades in
  float fade_ = 0, faded_ = 0;  // seconds the fade takes and has taken
  float fadeFromAlpha_ = 1;     // the group's alpha as the fade began, for a state that leaves it
  std::vector<bool> flagValues_;
  std::vector<bool> usable_;  // per transition: names only what is there
  bool checked_ = false;
  std::vector<std::string> logged_;
  std::vector<ClipSampler::Layer> layers_;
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
  void Add(StateAnimator& animator);
  void Remove(StateAnimator& animator);
  std::size_t PlayerCount() const { return blenders_.size() + players_.size() + animators_.size(); }

 private:
  std::vector<ClipBlender*> blenders_;
  std::vector<ClipPlayer*> players_;
  std::vector<StateAnimator*> animators_;
};

}  // namespace engine
