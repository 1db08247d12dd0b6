#pragma once
// "Take a Standard Screenshot": draws one camera once, at a size chosen from six, and writes
// the picture as a PNG file into a folder of the data folder. The screen's interface is not in
// it: the screen canvas is drawn over the frame, not by a camera; the world canvases (signs,
// bubbles) are. Each shot goes under a new random name of eleven lowercase letters and digits,
// unless fileName is set, in which case every shot replaces that one file. An unset camera, a
// world that nothing draws, or a folder or file that cannot be made ends the run with an error;
// what was done before stays done.
//
//   - StandardScreenshot:
//       camera: /Town/Camera
//       saveFolder: screenshots   # under the data folder; missing folders are made
//       m_resolutionWidth: _1920
//       m_resolutionHeight: _1024
//       fileName: ""              # "" picks a new name for every shot

#include <string>

#include "engine/graphics/components.h"
#include "kits/scripting/instruction.h"

class StandardScreenshot : public scripting::Instruction {
  KORVANI_TYPE(StandardScreenshot, scripting::Instruction, camera, saveFolder, m_resolutionWidth, m_resolutionHeight,
               fileName)

 public:
  // Each member stands for its number of pixels.
  KORVANI_NESTED_ENUM(resolutionsWidth, _64, _256, _512, _720, _1024, _1920)
  KORVANI_NESTED_ENUM(resolutionsHeight, _64, _256, _512, _720, _1024, _1920)

  engine::Ref<engine::graphics::Camera> camera;
  std::string saveFolder = "screenshots";
  // The last shot's size in pixels, kept between runs; 0 before the first. Not settings.
  int resolutionWidth = 0;
  int resolutionHeight = 0;
  resolutionsWidth m_resolutionWidth = resolutionsWidth::_64;
  resolutionsHeight m_resolutionHeight = resolutionsHeight::_64;
  // Without ".png"; holds the random name while a shot that picked one runs.
  std::string fileName;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Take a Standard Screenshot"; }
  static void Describe(engine::TypeBuilder<StandardScreenshot>& type);

 private:
  void TakeShot(engine::World& world);
};
