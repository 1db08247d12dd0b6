// The state animator: named states on clips, bool flags, and the transitions between states.

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

// The sampler is bound only the first time: another Bind would drop its parts and take their rest
// pose again from wherever the last clip had left them.
void StateAnimator::OnEnable() {
  if (!sampler_.bound()) sampler_.Bind(transform());
  Ready();
  Animation::Of(world()).Add(*this);
}

// Content is read on first use, and again when code has changed the lists since; the start state
// plays once there are states.
void StateAnimator::Ready() {
  // The cached flag values and usable marks are compared with their lists by length. A difference
  // runs Check, which also puts the flags back to their content values.
  if (!checked_ || flagValues_.size() != flags.size() || usable_.size() != transitions.size()) Check();
  // A list that has shrunk can leave the index past its end; dropping it lets the start state be
  // chosen again below.
  if (current_.state >= static_cast<int>(states.size())) current_ = {};
  if (current_.state < 0 && !states.empty()) {
    const int start = startState.empty() ? 0 : FindState(startState);
    if (start >= 0) current_ = {start, 0};
  }
}

// Only the registration ends here. The state, its time, the flags and a running fade are kept, so
// enabling carries on from them.
void StateAnimator::OnDisable() {
  if (auto* a = world().GetService<Animation>()) a->Remove(*this);
}

// Each distinct message is logged once, since Step can come back to the same fault on every call
// through ApplyAlpha.
void StateAnimator::Warn(const std::string& what) {
  if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
  logged_.push_back(what);
  log::Error("{}: {}", DescribeComponent(this), what);
}

// The first match in list order wins, so a later state with the same name is not found; -1 means
// none.
int StateAnimator::FindState(const std::string& name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int StateAnimator::FindFlag(const std::string& name) const {
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i].name == name) return static_cast<int>(i);
  return -1;
}

// Content is read once: the flags take their first values, and each fault is named.
void StateAnimator::Check() {
  checked_ = true;
  flagValues_.clear();
  for (const AnimatorFlag& f : flags) flagValues_.push_back(f.value);
  for (const AnimatorState& s : states)
    if (!s.clip) Warn("state \"" + s.name + "\" has no clip");
  if (!startState.empty() && FindState(startState) < 0) Warn("no state \"" + startState + "\" to start in");
  // Step skips the entries marked false below. Fits relies on that, as it indexes flagValues_ with
  // FindFlag's result without testing for -1.
  usable_.assign(transitions.size(), true);
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    auto fault = [&](const std::string& what) {
      usable_[i] = false;
      Warn("a transition to \"" + t.to + "\" " + what);
    };
    // An empty from is no fault: such a transition may start from any state.
    if (!t.from.empty() && FindState(t.from) < 0) fault("starts from no state \"" + t.from + "\"");
    if (FindState(t.to) < 0) fault("leads to no such state");
    for (const AnimatorCondition& c : t.when)
      if (FindFlag(c.flag) < 0) fault("asks for no flag \"" + c.flag + "\"");
  }
}

// Cuts to the state at once: clearing previous_ and the fade ends any blend under way, and the
// flags stay as they are. An unknown name leaves the current state playing.
void StateAnimator::Play(const std::string& name, float normalisedTime) {
  Ready();
  const int state = FindState(name);
  if (state < 0) {
    Warn("no state \"" + name + "\" to play");
    return;
  }
  const AnimationClip* clip = states[static_cast<std::size_t>(state)].clip.get();
  // Time is held in clip seconds: 0.5 on a 2 second clip starts at 1.
  current_ = {state, clip ? normalisedTime * clip->length : 0};
  previous_ = {};
  fade_ = faded_ = 0;
}

// Only stores the value; transitions look at it in the next Step. Taking a transition does not
// reset a flag, so it holds until set again.
void StateAnimator::SetFlag(const std::string& flag, bool value) {
  Ready();
  const int i = FindFlag(flag);
  if (i < 0) {
    Warn("no flag \"" + flag + "\" to set");
    return;
  }
  flagValues_[static_cast<std::size_t>(i)] = value;
}

bool StateAnimator::GetFlag(const std::string& flag) const {
  const int i = FindFlag(flag);
  if (i < 0) return false;
  const auto at = static_cast<std::size_t>(i);
  // This method is const and cannot run Ready, so a flag with no cached value yet answers with its
  // content value.
  return at < flagValues_.size() ? flagValues_[at] : flags[at].value;
}

StateAnimator::StateInfo StateAnimator::CurrentState(int layer) const {
  if (layer != 0 || current_.state < 0 || current_.state >= static_cast<int>(states.size())) return {};
  const AnimatorState& s = states[static_cast<std::size_t>(current_.state)];
  StateInfo info;
  info.name = s.name;
  if (!s.clip) return info;
  const float pace = std::abs(s.speed * speed);
  const float clipLength = s.clip->length;
  // The length as played: a 2 second clip at pace 2 lasts 1 second. A pace of 0 would divide by
  // zero, so the clip's own length stands in.
  info.length = pace > 0 ? clipLength / pace : clipLength;
  // A looping state's time is not wrapped, so this counts loops: 5 seconds into a 2 second clip
  // reads 2.5.
  info.normalisedTime = clipLength > 0 ? current_.time / clipLength : 0;
  if (!s.loop) info.normalisedTime = std::clamp(info.normalisedTime, 0.0f, 1.0f);
  return info;
}

// All conditions must hold, and a transition with none never fires. One that leads to the current
// state is refused, so a flag left on does not restart that state at every step.
bool StateAnimator::Fits(const AnimatorTransition& t) const {
  if (t.when.empty()) return false;
  if (!t.from.empty() && FindState(t.from) != current_.state) return false;
  if (FindState(t.to) == current_.state) return false;
  for (const AnimatorCondition& c : t.when)
    if (flagValues_[static_cast<std::size_t>(FindFlag(c.flag))] != c.value) return false;
  return true;
}

// The time to sample the clip at: the state's loop decides whether it wraps, not the clip's.
float StateAnimator::ClipTime(const Playing& p) const {
  const AnimatorState& s = states[static_cast<std::size_t>(p.state)];
  const float length = s.clip->length;
  if (!(length > 0)) return 0;
  if (!s.loop) return std::clamp(p.time, 0.0f, length);
  float t = std::fmod(p.time, length);
  // fmod keeps the sign, so playing backwards needs this: -0.5 in a 2 second clip becomes 1.5. A
  // tiny negative can round up to the full length, which the next line turns into 0.
  if (t < 0) t += length;
  return t >= length ? 0 : t;
}

// The order matters: a transition is chosen first, then both states advance, and only then are the
// weights worked out and the pose and alpha written, so a new state moves in the step that starts
// it.
void StateAnimator::Step(float delta) {
  Ready();
  if (current_.state < 0) return;
  if (previous_.state >= static_cast<int>(states.size())) previous_ = {};
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    if (!usable_[i] || !Fits(transitions[i])) continue;
    const AnimatorTransition& t = transitions[i];
    // Must come before current_ is overwritten. Without a fade nothing is kept and the change is a
    // cut. A transition during a fade drops the older outgoing state, so at most two states blend.
    previous_ = t.fade > 0 ? current_ : Playing{};
    current_ = {FindState(t.to), 0};
    fade_ = std::max(t.fade, 0.0f);
    faded_ = 0;
    // Remembers where the group's alpha stood, as the starting point if the outgoing state sets
    // none of its own.
    if (auto* group = object().GetComponent<ui::CanvasGroup>()) fadeFromAlpha_ = group->alpha;
    break;
  }
  auto advance = [&](Playing& p) {
    if (p.state < 0) return;
    const AnimatorState& s = states[static_cast<std::size_t>(p.state)];
    p.time += delta * s.speed * speed;
    // A held state stops counting at its ends, so that its normalised time reads 0 to 1.
    if (!s.loop && s.clip) p.time = std::clamp(p.time, 0.0f, s.clip->length);
  };
  advance(current_);
  advance(previous_);
  float weight = 1;
  if (previous_.state >= 0) {
    faded_ += delta;
    // With a fade of 0.4 and steps of 0.1 the weight runs 0.25, 0.5, 0.75, 1; at 1 the outgoing
    // state is dropped.
    weight = fade_ > 0 ? std::min(faded_ / fade_, 1.0f) : 1;
    if (weight >= 1) previous_ = {};
  }
  layers_.clear();
  auto layer = [&](const Playing& p, float w) {
    if (p.state < 0 || !(w > 0)) return;
    const AnimationClip* clip = states[static_cast<std::size_t>(p.state)].clip.get();
    // A state without a clip adds no layer. The sampler divides by the total weight, so the other
    // clip then plays at full strength even in mid-fade.
    if (clip) layers_.push_back({clip, ClipTime(p), w});
  };
  layer(current_, weight);
  layer(previous_, 1 - weight);
  sampler_.Apply(layers_);
  ApplyAlpha(weight);
}

void StateAnimator::ApplyAlpha(float weight) {
  const float to = states[static_cast<std::size_t>(current_.state)].alpha;
  // A negative alpha means the state leaves the group alone.
  if (to < 0) return;
  auto* group = object().GetComponent<ui::CanvasGroup>();
  if (!group) {
    Warn("state \"" + states[static_cast<std::size_t>(current_.state)].name +
         "\" sets an alpha, but there is no CanvasGroup");
    return;
  }
  float from = fadeFromAlpha_;
  if (previous_.state >= 0 && states[static_cast<std::size_t>(previous_.state)].alpha >= 0)
    from = states[static_cast<std::size_t>(previous_.state)].alpha;
  // Fading from alpha 1 to 0 at weight 0.25 gives 0.75. With no fade the target is written at
  // every step, over anything set elsewhere.
  group->alpha = previous_.state >= 0 ? from + (to - from) * weight : to;
}

}  // namespace engine
