/*
 * Gives the clip types bodies that keep a name and move nothing: CrossFade and Play store the clip
 * asked for, current() returns it, and lengths and times read 0. Stepping and sampling leave the
 * parts as they are, and Animation::Of finds the world's service or adds it.
 */
#include "engine/animation/animation.h"

namespace engine {

void AnimationClip::CheckContent(const DataNode&, Diagnostics&) const {}

// Impl has to be complete before the destructor and the moves below, since the unique_ptr in
// ClipSampler deletes it there.
struct ClipSampler::Impl {};
ClipSampler::ClipSampler() = default;
ClipSampler::~ClipSampler() = default;
ClipSampler::ClipSampler(ClipSampler&&) noexcept = default;
ClipSampler& ClipSampler::operator=(ClipSampler&&) noexcept = default;
void ClipSampler::Bind(Transform&) {}
bool ClipSampler::bound() const { return false; }
void ClipSampler::Apply(const std::vector<Layer>&) {}

void ClipBlender::CrossFade(const std::string& clip, float) { current_ = clip; }
float ClipBlender::ClipLength(const std::string&) const { return 0; }
const std::string& ClipBlender::current() const { return current_; }
float ClipBlender::time() const { return 0; }
void ClipBlender::Step(float) {}
void ClipBlender::OnEnable() {}

void ClipPlayer::Play(const std::string& clip, float, float) { current_ = clip; }
void ClipPlayer::Stop() {}
float ClipPlayer::ClipLength(const std::string&) const { return 0; }
const std::string& ClipPlayer::current() const { return current_; }
float ClipPlayer::time() const { return 0; }
void ClipPlayer::Step(float) {}
void ClipPlayer::OnEnable() {}

Animation& Animation::Of(World& world) {
  if (auto* a = world.GetService<Animation>()) return *a;
  return world.AddService(std::make_unique<Animation>());
}
void Animation::Animate(World&, float) {}

}  // namespace engine
