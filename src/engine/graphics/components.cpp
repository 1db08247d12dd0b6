/*
 * Derives view, projection, picking, bounds and light direction from the components' fields and
 * their object's transform, computed afresh on each call.
 */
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
  // Keeps the depth range from being empty, which would divide by zero in the projection: near 0.3
  // with far 0.1 gives far 0.303.
  const float farPlane = std::max(farClip, nearPlane * 1.01f);
  return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane);
}

Vec3 Camera::ScreenPointToDirection(Vec2 pixel, Vec2 windowSize) const {
  const Vec2 window = glm::max(windowSize, Vec2(1));
  const Vec2 picture = targetWidth > 0 && targetHeight > 0
                           ? Vec2(static_cast<float>(targetWidth), static_cast<float>(targetHeight))
                           : window;
  // A 500 x 250 picture in a 1000 x 1000 window has scale 2, shows as 1000 x 500 and starts at (0,
  // 250).
  const float scale = std::min(window.x / picture.x, window.y / picture.y);
  const Vec2 shown = picture * scale, corner = (window - shown) * 0.5f;
  const Vec2 uv = (pixel - corner) / shown;  // 0 to 1 over the picture, y down
  // Depth 1 is the far plane, so the unprojected point lies well ahead of the camera.
  const Vec4 clip(uv.x * 2 - 1, 1 - uv.y * 2, 1, 1);
  const Vec4 far = glm::inverse(ProjectionMatrix(picture.x / picture.y) * ViewMatrix()) * clip;
  const Vec3 direction = Vec3(far) / far.w - transform().position();
  return glm::length(direction) > 0 ? glm::normalize(direction) : transform().forward();
}

Bounds MeshRenderer::WorldBounds() const {
  // Without a model the box has no size and sits at the object's position.
  if (!model) return {transform().position(), transform().position()};
  return model->mesh().bounds.Transformed(transform().LocalToWorld());
}

Vec3 Light::Direction() const { return glm::normalize(transform().forward()); }

}  // namespace engine::graphics
