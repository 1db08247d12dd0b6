#include "script_fixture.h"

#include <yaml-cpp/yaml.h>

#include "engine/scene/register.h"
#include "kits/scripting/register.h"

namespace scripting_test {
namespace {

engine::DataNode Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
  engine::SourcePos pos{file, node.Mark().line + 1};
  switch (node.Type()) {
    case YAML::NodeType::Scalar: return engine::DataNode::Scalar(node.Scalar(), pos);
    case YAML::NodeType::Sequence: {
      engine::DataNode out = engine::DataNode::Sequence(pos);
      for (const YAML::Node& item : node) out.Append(Convert(item, file));
      return out;
    }
    case YAML::NodeType::Map: {
      engine::DataNode out = engine::DataNode::Map(pos);
      for (const auto& entry : node) out.Set(entry.first.Scalar(), Convert(entry.second, file));
      return out;
    }
    default: {
      engine::DataNode out;
      out.SetPos(pos);
      return out;
    }
  }
}

}  // namespace

engine::DataNode ParseYaml(std::string_view text) {
  static const auto file = std::make_shared<const std::string>("test.yaml");
  return Convert(YAML::Load(std::string(text)), file);
}

ScriptTest::ScriptTest() {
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
