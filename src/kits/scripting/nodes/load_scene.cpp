/*
 * Asks the running world to load the scene named in the settings, after refusing an empty name.
 */
#include "kits/scripting/nodes/load_scene.h"

#include <stdexcept>

#include "engine/scene/world.h"

engine::Task<> InstructionLoadScene::Run(scripting::Args args) {
  // An empty name would leave the world without a scene to load.
  if (m_Scene.empty()) throw std::runtime_error("Load Scene names no scene");
  // This just places the request: the call returns and the step completes normally, with the
  // change of scene left to the end of the frame.
  scripting::WorldOf(args).LoadScene(m_Scene);
  return engine::Completed();
}

void InstructionLoadScene::Describe(engine::TypeBuilder<InstructionLoadScene>& type) {
  engine::CatalogueInfo& c = type.Catalogue();
  c.title = "Load Scene";
  c.category = "Scenes/Load Scene";
  c.description = "Closes this scene and loads another";
  c.keywords = {"Scene", "Level", "Load", "Restart"};
  c.icon = "arrow right";
  c.iconColor = "blue";
}
