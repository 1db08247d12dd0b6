#pragma once
// GLSL ES 3.00 sources of every pass.

namespace engine::render::shaders {
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kPositionVertex;  // positions only, for the shadow map and the outline mask
extern const char* const kShadowFragment;
extern const char* const kScreenVertex;       // one triangle that covers the screen
extern const char* const kOcclusionFragment;  // with kFullScreenVertex, at half size
extern const char* const kPostFragment;
extern const char* const kSkyFragment;  // with kScreenVertex
extern const char* const kUiVertex;
extern const char* const kWorldUiVertex;
extern const char* const kUiFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kFullScreenVertex;  // one triangle that covers the screen, nothing more
extern const char* const kOutlineMaskFragment;
extern const char* const kOutlineSpreadFragment;
extern const char* const kOutlineLineFragment;
}  // namespace engine::render::shaders
