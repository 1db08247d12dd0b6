#pragma once
// Hands a camera over to a camera shot: the camera stands where the shot stands and looks where
// it looks, with the shot's lens. A camera field that names no object, an object without a
// camera, or a shot field with no shot is a scene-data fault.

#include "kits/scripting/camera_shot.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/value_fields.h"

class InstructionCameraChangeShot : public scripting::Instruction {
  KORVANI_TYPE(InstructionCameraChangeShot, scripting::Instruction, m_Camera, m_Shot)

 public:
  scripting::ObjectField m_Camera;  // the object with the camera
  scripting::ShotField m_Shot;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;

  static void Describe(engine::TypeBuilder<InstructionCameraChangeShot>& type);
};
