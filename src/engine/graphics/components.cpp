#include "engine/graphics/components.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine::graphics {

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  // The transform's frame is already left-handed with z forward, so the view is its inverse
  // without scale.
  const Mat4 pose = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
  const float nearPlane = std::max(nearClip, 1e-3f);
  const float farPlane = std::max(farClip, nearPlane * 1.01f);
  return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

Bounds MeshRenderer::WorldBounds() const {
  if (!model) return {transform().position(), transform().position()};
  return model->mesh().bounds.Transformed(transform().LocalToWorld());
}

Vec3 Light::Direction() const { return glm::normalize(transform().forward()); }

}  // namespace engine::graphics
