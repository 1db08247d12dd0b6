#pragma once
// "Change Run Mode": kept for the scenes that name it. The camera has one running mode, so the
// node changes nothing and the list goes on at once.

#include "kits/scripting/instruction.h"

class ChangeCameraRunningMode : public scripting::Instruction {
  KORVANI_TYPE(ChangeCameraRunningMode, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args) override { return engine::Completed(); }
  static void Describe(engine::TypeBuilder<ChangeCameraRunningMode>& type) {
    engine::CatalogueInfo& c = type.Catalogue();
    c.title = "Change Run Mode";
    c.category = "Korvani/Camera/Change Run Mode";
    c.description = "Changes the camera run mode";
    c.keywords = {"Cameras", "Perspective", "FOV", "3D"};
    c.icon = "camera";
    c.iconColor = "blue";
  }
};
