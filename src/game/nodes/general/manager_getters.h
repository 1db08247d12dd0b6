#pragma once
// Getters that reach into the game manager: the player, the player's model, the object above
// the manager, the vehicle being driven and the main camera shot. Each takes the manager
// directly, so a scene without one ends the read with the missing-manager error; a field not
// set, or whose object has gone, answers none. The object getters answer the same for a
// given object and as their scene reference.
//
//   - InstructionSetActive: {m_GameObject: {GetVehicleGameObject: }, m_Active: false}

#include "kits/scripting/camera_shot.h"
#include "kits/scripting/value_fields.h"

// The base of the four: every read is the manager's answer, whatever the record or object.
template <class Self>
class ManagerObjectGetter : public scripting::ObjectGetter {
 public:
  engine::SceneObject* Get(const scripting::Args&) const override { return Self::Answer(); }
  engine::SceneObject* GetFor(engine::SceneObject*) const override { return Self::Answer(); }
  engine::SceneObject* SceneReference() const override { return Self::Answer(); }
  // A plain empty pick, as for every manager getter.
  static scripting::ObjectField Create() { return scripting::ObjectField(); }
};

class GetPlayerObject : public ManagerObjectGetter<GetPlayerObject> {
  KORVANI_TYPE(GetPlayerObject, scripting::ObjectGetter)

 public:
  static engine::SceneObject* Answer();  // GameManager.player
  std::string Caption() const override { return "Player"; }
  static void Describe(engine::TypeBuilder<GetPlayerObject>& type);
};

class GetPlayerModel : public ManagerObjectGetter<GetPlayerModel> {
  KORVANI_TYPE(GetPlayerModel, scripting::ObjectGetter)

 public:
  static engine::SceneObject* Answer();  // GameManager.playerModel
  std::string Caption() const override { return "Player Model"; }
  static void Describe(engine::TypeBuilder<GetPlayerModel>& type);
};

class GetParentOfGameManager : public ManagerObjectGetter<GetParentOfGameManager> {
  KORVANI_TYPE(GetParentOfGameManager, scripting::ObjectGetter)

 public:
  static engine::SceneObject* Answer();  // none when the manager's object is at the top level
  std::string Caption() const override { return "Parent of Game Manager"; }
  static void Describe(engine::TypeBuilder<GetParentOfGameManager>& type);
};

class GetVehicleGameObject : public ManagerObjectGetter<GetVehicleGameObject> {
  KORVANI_TYPE(GetVehicleGameObject, scripting::ObjectGetter)

 public:
  static engine::SceneObject* Answer();  // the car driven, else the motorbike, else none
  std::string Caption() const override { return "Vehicle"; }
  static void Describe(engine::TypeBuilder<GetVehicleGameObject>& type);
};

// The camera shot on the manager's mainShot object; none without the object or its shot.
class GetMainShot : public scripting::CameraShotGetter {
  KORVANI_TYPE(GetMainShot, scripting::CameraShotGetter)

 public:
  scripting::CameraShot* Get(const scripting::Args& args) const override;
  std::string Caption() const override { return "Main Shot"; }
  static scripting::ShotField Create();
  static void Describe(engine::TypeBuilder<GetMainShot>& type);
};
