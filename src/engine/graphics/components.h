#pragma once
// What is seen: the components that drawing reads each frame. They hold data only; the
// render folder turns them into pictures, and a world without it runs them unchanged.

#include "engine/base/maths.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/scene/component.h"

namespace engine::graphics {

// A view into the world along the object's forward axis. Cameras draw in order of depth,
// later ones over earlier ones.
class Camera : public Component {
  KORVANI_TYPE(Camera, Component, fieldOfView, nearClip, farClip, clearColor, depth, targetWidth, targetHeight,
               colorGrading, ambientOcclusion)

 public:
  float fieldOfView = 60;  // vertical, degrees, 1 to 179
  float nearClip = 0.3f;   // metres, above 0
  float farClip = 500;     // metres, above nearClip
  Color clearColor{0.62f, 0.78f, 0.9f, 1};
  int depth = 0;
  // The picture's own size in pixels, scaled to the window when shown; 0 follows the window.
  // Software drawing scales with pixels, so a phone-sized target keeps a big window cheap.
  int targetWidth = 0;
  int targetHeight = 0;
  // This camera's share of the frame Environment's post effects; off leaves one out of its
  // picture whatever the Environment asks (the player's post-effects setting).
  bool colorGrading = true;
  bool ambientOcclusion = true;

  // Left-handed, looking along +z; depth from -1 (near) to 1 (far) as the GL edge expects.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // The unit direction from the camera through a window pixel (origin top left) of a window of
  // windowSize pixels, where the picture shows as large as fits, centred, as the renderer shows it.
  Vec3 ScreenPointToDirection(Vec2 pixel, Vec2 windowSize) const;
};

// Draws a model with a material; without a material the model's own colours are used unlit
// by emission.
class MeshRenderer : public Component {
  KORVANI_TYPE(MeshRenderer, Component, model, material, castShadows, receiveShadows)

 public:
  AssetRef<Model> model;
  AssetRef<Material> material;
  bool castShadows = true;
  bool receiveShadows = true;

  // The model's bounds in world space, for culling; empty bounds at the origin without a model.
  Bounds WorldBounds() const;
};

KORVANI_ENUM(LightShadows, None, Hard, Soft)
KORVANI_ENUM(LightType, Directional, Point)

// Directional: the sun, shining along the object's forward axis, and the ambient light that
// fills the shade; the first active one found is the frame's sun. Point: a lamp at the
// object's position, lighting what lies within its range; the four nearest the camera are
// drawn, without shadows.
class Light : public Component {
  KORVANI_TYPE(Light, Component, type, color, intensity, range, shadows, shadowStrength, ambientColor, ambientIntensity)

 public:
  LightType type = LightType::Directional;
  Color color{1, 0.96f, 0.88f, 1};
  float intensity = 1;  // 0 and up; 1 is a clear noon
  float range = 8;      // Point: metres at which its light has faded to nothing
  LightShadows shadows = LightShadows::Hard;
  float shadowStrength = 0.85f;  // 0 (no darkening) to 1 (only ambient in shade)
  Color ambientColor{0.55f, 0.62f, 0.75f, 1};
  float ambientIntensity = 0.45f;

  Vec3 Direction() const;  // Directional: where the light travels, unit length
};

// The look of the frame as a whole: haze, grading and ambient occlusion. The first active one
// found applies; without one there is no haze and no post effects.
class Environment : public Component {
  KORVANI_TYPE(Environment, Component, fogColor, fogStart, fogEnd, colorGrading, exposure, saturation, contrast, warmth,
               ambientOcclusion, occlusionRadius, occlusionStrength, rain)

 public:
  Color fogColor{0.75f, 0.82f, 0.88f, 1};
  float fogStart = 40;  // metres from the camera where haze begins
  float fogEnd = 300;   // metres where only haze is seen; at or below fogStart, no haze
  bool colorGrading = true;
  float exposure = 1;       // multiplies the picture before the tone curve
  float saturation = 1.1f;  // 0 is grey, 1 unchanged
  float contrast = 1.05f;   // around mid grey
  float warmth = 0.05f;     // -1 to 1: cool blue to warm orange
  bool ambientOcclusion = true;
  float occlusionRadius = 0.4f;    // metres
  float occlusionStrength = 0.5f;  // 0 to 1
  float rain = 0;                  // 0 to 1: falling streaks over the picture, none at 0
};

}  // namespace engine::graphics
