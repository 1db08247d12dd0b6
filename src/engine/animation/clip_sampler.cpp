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
  std::uint64_t stamp = 0;

  Part* Find(const std::string& path) {
    for (Part& p : parts)
      if (p.path == path) return &p;
    Part& p = parts.emplace_back();
    p.path = path;
    if (Transform* t = root->Find(path)) {
      p.transform = t;
      p.restPosition = t->localPosition();
      p.restRotation = t->localRotation();
    } else {
      log::Warn("{}: a clip moves part \"{}\", which is not there", root->object().Path(), path);
    }
    return &p;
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
  impl_->root = root;
  impl_->parts.clear();
}

bool ClipSampler::bound() const { return static_cast<bool>(impl_->root); }

void ClipSampler::Apply(const std::vector<Layer>& layers) {
  Impl& s = *impl_;
  if (!s.root) return;
  float total = 0;
  for (const Layer& l : layers)
    if (l.clip && l.weight > 0) total += l.weight;
  if (!(total > 0)) return;
  ++s.stamp;

  for (const Layer& l : layers) {
    if (!l.clip || !(l.weight > 0)) continue;
    for (const ClipTrack& track : l.clip->tracks)
      if (Impl::Part* p = s.Find(track.part); p->transform) s.Add(*p, l.clip->Sample(track, l.time), l.weight / total);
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
