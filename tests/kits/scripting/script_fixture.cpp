/*
 * Sets up the world that the tests run in and turns YAML text into live objects. The constructor
 * fills the type registry first and then makes the world with a pointer to it. Both build helpers
 * parse, build and resolve references in that order, but only Build goes on to awaken the objects.
 */
#include "script_fixture.h"

#include "engine/content/yaml_reader.h"
#include "engine/scene/register.h"
#include "kits/scripting/register.h"

namespace scripting_test {

engine::DataNode ParseYaml(std::string_view text) {
  engine::Diagnostics diagnostics;
  std::optional<engine::DataNode> tree = content::ParseYaml(text, "test.yaml", diagnostics);
  if (!tree) throw std::runtime_error(diagnostics.Text());
  return *tree;
}

ScriptTest::ScriptTest() {
  // The journal is one static list for the whole process, so entries of an earlier test would
  // otherwise remain.
  Journal().clear();
  engine::RegisterSceneTypes(types);
  scripting::RegisterScriptingTypes(types);
  types.Add<Record>();
  types.Add<WaitFrames>();
  types.Add<Fail>();
  types.Add<Probe>();
  types.Add<Holds>();
  types.Add<Quiet>();
  types.Add<Twice>();
  types.Add<RenameObject>();
  types.Add<FieldHolder>();
  engine::WorldOptions options;
  options.types = &types;
  world = std::make_unique<engine::World>(options);
}

engine::SceneObject& ScriptTest::Build(std::string_view yaml) {
  engine::Diagnostics diagnostics;
  engine::ObjectBuilder builder(*world, diagnostics);
  engine::SceneObject* made = builder.Build(ParseYaml(yaml));
  builder.ResolveReferences();
  // A failed EXPECT does not stop the function, so the null check below is still needed.
  EXPECT_FALSE(diagnostics.HasErrors()) << diagnostics.Text();
  if (!made) throw std::runtime_error("nothing was built");
  builder.Awaken();
  return *made;
}

std::string ScriptTest::BuildFaults(std::string_view yaml) {
  engine::Diagnostics diagnostics;
  engine::ObjectBuilder builder(*world, diagnostics);
  builder.Build(ParseYaml(yaml));
  builder.ResolveReferences();
  return diagnostics.Text();
}

}  // namespace scripting_test
