#pragma once
// What the content tests share: a few component and asset types of their own, and a content
// folder written file by file into a fresh temporary directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/register.h"
#include "engine/scene/world.h"

namespace content_test {

KORVANI_ENUM(Flavour, Sweet, Salty, Sour)

class Dish : public engine::Asset {
  KORVANI_TYPE(Dish, engine::Asset, price, flavour, label, pairsWith)

 public:
  int price = 0;
  Flavour flavour = Flavour::Sweet;
  std::string label;
  engine::AssetRef<Dish> pairsWith;
};

class Tune : public engine::Asset {
  KORVANI_TYPE(Tune, engine::Asset, seconds)

 public:
  float seconds = 0;
};

// Every OnCreate of the test components, in order, as "object/Type".
inline std::vector<std::string>& Created() {
  static std::vector<std::string> log;
  return log;
}

class Lamp : public engine::Component {
  KORVANI_TYPE(Lamp, engine::Component, brightness)

 public:
  float brightness = 1;

 protected:
  void OnCreate() override { Created().push_back(object().name() + "/Lamp"); }
};

class Stall : public engine::Component {
  KORVANI_TYPE(Stall, engine::Component, title, open, price, menu, queue, light, spawn)

 public:
  std::string title;
  bool open = false;
  float price = 0;
  std::vector<engine::AssetRef<Dish>> menu;
  engine::Ref<engine::SceneObject> queue;
  engine::Ref<Lamp> light;
  engine::AssetRef<engine::Template> spawn;
  // What OnCreate could see of the others: every object of a load exists, fields set, first.
  bool sawLightReady = false;

 protected:
  void OnCreate() override {
    Created().push_back(object().name() + "/Stall");
    sawLightReady = light && light->brightness != 1 && !light->created();
  }
};

inline engine::TypeRegistry Types() {
  engine::TypeRegistry types;
  engine::RegisterSceneTypes(types);
  types.Add<Dish>();
  types.Add<Tune>();
  types.Add<Lamp>();
  types.Add<Stall>();
  return types;
}

// A content folder of its own per test, removed afterwards. Faults name its files with the
// folder in front; Relative() drops it, so expectations read "scenes/town.yaml:3: ...".
class ContentFolder {
 public:
  ContentFolder();
  using Files = std::vector<std::pair<std::string, std::string>>;
  explicit ContentFolder(const Files& files) : ContentFolder() {
    for (auto& [path, text] : files) Write(path, text);
  }
  explicit ContentFolder(std::initializer_list<std::pair<std::string, std::string>> files)
      : ContentFolder(Files(files)) {}
  ~ContentFolder();
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  void Write(const std::string& relative, const std::string& text) const;
  void Remove(const std::string& relative) const;
  const std::filesystem::path& path() const { return root_; }
  std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }
  std::vector<std::string> Relative(const std::vector<std::string>& lines) const;

 private:
  std::filesystem::path root_;
};

}  // namespace content_test
