// The two players: the cross-fading blender and the one-clip player at a speed, and the clip set
// the second plays from.

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// A clip of the list by its asset name; nullptr when none has it, logged once per name.
const AnimationClip* FindClip(const std::vector<AssetRef<AnimationClip>>& clips, const std::string& name,
                              std::vector<std::string>& logged, const Component& owner) {
  // Empty references are passed over, and of two clips with one name the first wins.
  for (const AssetRef<AnimationClip>& c : clips)
    if (c && c->name == name) return c.get();
  if (std::find(logged.begin(), logged.end(), name) == logged.end()) {
    logged.push_back(name);
    log::Error("{}: no clip \"{}\" among its clips", DescribeComponent(&owner), name);
  }
  return nullptr;
}

// Asks without logging, so a length may be queried for a name that is not there.
float LengthOf(const std::vector<AssetRef<AnimationClip>>& clips, const std::string& name) {
  for (const AssetRef<AnimationClip>& c : clips)
    if (c && c->name == name) return c->length;
  return 0;
}

}  // namespace

// ClipBlender ----------------------------------------------------------------------------------

void ClipBlender::OnEnable() {
  // Bound once only: binding again when re-enabled would forget the parts and their rest pose.
  if (!sampler_.bound()) sampler_.Bind(transform());
  Animation::Of(world()).Add(*this);
  // A blender enabled again keeps its clip and goes on from where it was.
  if (current_.empty() && !startClip.empty()) CrossFade(startClip, 0);
}

void ClipBlender::OnDisable() {
  // GetService rather than Of, so that disabling never creates the service.
  if (auto* a = world().GetService<Animation>()) a->Remove(*this);
}

void ClipBlender::CrossFade(const std::string& name, float fade) {
  const AnimationClip* clip = FindClip(clips, name, unknown_, *this);
  if (!clip) return;
  if (!playing_.empty() && playing_.back().clip == clip) return;
  fade_ = fade < 0 ? fadeTime : fade;
  current_ = name;
  if (!(fade_ > 0)) {
    // Drops every other clip at once; the pose itself is written at the next Step.
    playing_.assign(1, Playing{clip, 0, 1});
    return;
  }
  auto same = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.clip == clip; });
  Playing next{clip, 0, 0};
  if (same != playing_.end()) {
    // Copied before the erase, with its time and weight: a clip still at 0.6 has only 0.4 to gain,
    // so its fade ends sooner.
    next = *same;  // still fading out: it turns back from where it is
    playing_.erase(same);
  }
  playing_.push_back(next);
}

float ClipBlender::ClipLength(const std::string& clip) const { return LengthOf(clips, clip); }
const std::string& ClipBlender::current() const { return current_; }
float ClipBlender::time() const { return playing_.empty() ? 0 : playing_.back().clip->LocalTime(playing_.back().time); }

float ClipBlender::Weight(const std::string& clip) const {
  for (const Playing& p : playing_)
    if (p.clip->name == clip) return p.weight;
  return 0;
}

void ClipBlender::Step(float delta) {
  if (playing_.empty()) return;
  for (Playing& p : playing_) p.time = p.clip->LocalTime(p.time + delta * speed);
  // The clip faded to gains weight at a steady rate; the others share what is left in the
  // proportions they had, so a fade begun mid-fade carries on smoothly.
  Playing& target = playing_.back();
  // With a fade of 0.5 s and a delta of 0.1 s the weight grows by 0.2 a step, full after five.
  target.weight = fade_ > 0 ? target.weight + delta / fade_ : 1;
  if (target.weight > 1 - 1e-4f) target.weight = 1;  // steps of a tenth add up to just under 1
  float others = 0;
  for (std::size_t i = 0; i + 1 < playing_.size(); ++i) others += playing_[i].weight;
  // With nothing to fade from, as for the first clip, the target takes the full weight at once.
  if (target.weight >= 1 || !(others > 0)) {
    // Set before the erase, which moves the target to the front and leaves the reference invalid.
    target.weight = 1;
    playing_.erase(playing_.begin(), playing_.end() - 1);
  } else {
    // Keeps the sum at 1: with the target at 0.4 and others at 0.6 and 0.2, the factor is 0.6 /
    // 0.8 = 0.75, giving 0.45 and 0.15.
    for (std::size_t i = 0; i + 1 < playing_.size(); ++i) playing_[i].weight *= (1 - target.weight) / others;
  }
  layers_.clear();
  for (const Playing& p : playing_) layers_.push_back({p.clip, p.time, p.weight});
  sampler_.Apply(layers_);
}

// ClipSet --------------------------------------------------------------------------------------

const AnimationClip* ClipSet::Find(const std::string& name) const {
  for (const AssetRef<AnimationClip>& c : clips)
    if (c && c->name == name) return c.get();
  return nullptr;
}

// ClipPlayer -----------------------------------------------------------------------------------

void ClipPlayer::OnEnable() {
  if (!sampler_.bound()) sampler_.Bind(transform());
  Animation::Of(world()).Add(*this);
  // Stop clears current_, so a stopped player starts startClip afresh when enabled again.
  if (current_.empty() && !startClip.empty()) Play(startClip);
}

void ClipPlayer::OnDisable() {
  if (auto* a = world().GetService<Animation>()) a->Remove(*this);
}

void ClipPlayer::Play(const std::string& name, float speed, float normalisedStart) {
  const AnimationClip* clip = clipSet ? clipSet->Find(name) : nullptr;
  if (!clip) {
    if (std::find(unknown_.begin(), unknown_.end(), name) == unknown_.end()) {
      unknown_.push_back(name);
      log::Error("{}: no clip \"{}\" in its clip set{}", DescribeComponent(this), name,
                 clipSet ? "" : " (it has none)");
    }
    return;
  }
  // On a looping 2 s clip 0.25 starts at 0.5 s, and 1.25 wraps to the same place; a clip that does
  // not loop holds 1.25 at 2 s. The test against clip_ below must come before clip_ is
  // overwritten.
  if (normalisedStart >= 0) time_ = clip->LocalTime(normalisedStart * clip->length);
  else if (clip != clip_) time_ = 0;
  clip_ = clip;
  current_ = name;
  speed_ = speed;
}

// The player stays registered; Step returns early without a clip, so the parts are no longer
// written.
void ClipPlayer::Stop() {
  clip_ = nullptr;
  current_.clear();
  time_ = 0;
}

float ClipPlayer::ClipLength(const std::string& clip) const {
  const AnimationClip* c = clipSet ? clipSet->Find(clip) : nullptr;
  return c ? c->length : 0;
}
const std::string& ClipPlayer::current() const { return current_; }
float ClipPlayer::time() const { return time_; }

void ClipPlayer::Step(float delta) {
  if (!clip_) return;
  // A speed below 0 counts down: at 0.05 s of a looping 1 s clip, speed -1 and a delta of 0.1 s
  // wrap to 0.95 s, while a clip that does not loop holds at 0.
  time_ = clip_->LocalTime(time_ + delta * speed_);
  sampler_.Apply({{clip_, time_, 1}});
}

}  // namespace engine
