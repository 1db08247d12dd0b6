// The sampler under both players: finds parts once, keeps their rest pose, and blends the
// layers' poses into them.

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine {

struct ClipSampler::Impl {
  struct Part {
    std::string path;
    Ref<Transform> transform;  // empty when nothing is at the path
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
    bool posed = false;  // written by an earlier Apply, so back to rest when no layer names it
    // This Apply's running blend.
    std::uint64_t stamp = 0;
    float weight = 0;
    Quat rotation{1, 0, 0, 0};
    Vec3 offset{0};
  };
  Ref<Transform> root;
  std::vector<Part> parts;
  // For each clip seen, the part of each of its tracks, so that a frame compares no paths (clips
  // do not change once loaded).
  std::vector<std::pair<const AnimationClip*, std::vector<std::size_t>>> bindings;
  std::uint64_t stamp = 0;

  const std::vector<std::size_t>& PartsOf(const AnimationClip& clip) {
    for (const auto& [c, found] : bindings)
      if (c == &clip) return found;
    std::vector<std::size_t> found;
    for (const ClipTrack& track : clip.tracks) found.push_back(Find(track.part));
    return bindings.emplace_back(&clip, std::move(found)).second;
  }

  std::size_t Find(const std::string& path) {
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (parts[i].path == path) return i;
    Part& p = parts.emplace_back();
    p.path = path;
    if (Transform* t = root->Find(path)) {
      p.transform = t;
      p.restPosition = t->localPosition();
      p.restRotation = t->localRotation();
    } else {
      log::Warn("{}: a clip moves part \"{}\", which is not there", root->object().Path(), path);
    }
    return parts.size() - 1;
  }

  // Adds a pose at a weight to the part's blend; slerping towards each newcomer by its share
  // of the weight so far gives the weighted mean for the small angles between clip poses.
  void Add(Part& p, const ClipPose& pose, float weight) {
    if (p.stamp != stamp) {
      p.stamp = stamp;
      p.weight = 0;
      p.rotation = Quat(1, 0, 0, 0);
      p.offset = Vec3(0);
    }
    p.weight += weight;
    p.rotation = p.weight == weight ? pose.rotation : glm::slerp(p.rotation, pose.rotation, weight / p.weight);
    p.offset += pose.offset * weight;
  }
};

ClipSampler::ClipSampler() : impl_(std::make_unique<Impl>()) {}
ClipSampler::~ClipSampler() = default;
ClipSampler::ClipSampler(ClipSampler&&) noexcept = default;
ClipSampler& ClipSampler::operator=(ClipSampler&&) noexcept = default;

void ClipSampler::Bind(Transform& root) {
  impl_ = std::make_unique<Impl>();
  impl_->root = root;
}

bool ClipSampler::bound() const { return impl_ && impl_->root; }

void ClipSampler::Apply(const std::vector<Layer>& layers) {
  if (!bound()) return;
  Impl& s = *impl_;
  float total = 0;
  for (const Layer& l : layers)
    if (l.clip && l.weight > 0) total += l.weight;
  if (!(total > 0)) return;
  ++s.stamp;

  for (const Layer& l : layers) {
    if (!l.clip || !(l.weight > 0)) continue;
    const std::vector<std::size_t>& parts = s.PartsOf(*l.clip);
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (Impl::Part& p = s.parts[parts[i]]; p.transform)
        s.Add(p, l.clip->Sample(l.clip->tracks[i], l.time), l.weight / total);
  }
  for (Impl::Part& p : s.parts) {
    Transform* t = p.transform.get();
    if (!t) continue;
    if (p.stamp != s.stamp) {
      if (p.posed) {
        t->SetLocalPosition(p.restPosition);
        t->SetLocalRotation(p.restRotation);
        p.posed = false;
      }
      continue;
    }
    // The layers that leave this part alone hold it at rest for their share.
    if (p.weight < 1 - 1e-5f) s.Add(p, ClipPose{}, 1 - p.weight);
    t->SetLocalPosition(p.restPosition + p.offset);
    t->SetLocalRotation(p.restRotation * p.rotation);
    p.posed = true;
  }
}

}  // namespace engine
