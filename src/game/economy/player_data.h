#pragma once
// The player's stats. Each fills toward a threshold; reaching it starts the value again from 0,
// raises the level by one up to a maximum, multiplies the threshold and shows a level-up notice.
// Stat 0 is the player's level: every gain of money raises it by a tenth of the amount. Beside
// its stats the manager keeps the player's name and chosen attributes of the player's Stats.
//
// Keys in the default save file, per stat with its id appended ("currentValue0"):
// "currentValue", "maxValue" (floats), "currentLevel", "maxLevel" (ints); per attribute a double
// under its name; "PlayerName", a text.

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widgets.h"
#include "game/core/singleton.h"

namespace character {
class Stats;
class Journal;
}  // namespace character

namespace Korvani {

class GameManager;

// One stat. Its id is its place in PlayerData::listData.
struct Data {
  int id = 0;
  engine::AssetRef<engine::ui::Sprite> icon;
  std::string name;  // a translation key
  std::string description;
  float currentValue = 0;  // progress toward the next level
  float maxValue = 0;      // the threshold; 0 or less levels up on every gain
  float maxValueMultiplier = 1.5f;
  int currentLevel = 0;
  int maxLevel = 0;
  KORVANI_RECORD(Data, id, icon, name, description, currentValue, maxValue, maxValueMultiplier, currentLevel, maxLevel)

  Data() = default;
  Data(int nId, std::string nName) : id(nId), name(std::move(nName)) {}

  std::string GroupTitle() const;  // "[id] name", a stat's caption in lists
};

// A stat chosen in another component's settings: a copy, whose id indexes PlayerData::listData.
struct DataSelector {
  Data data;
  KORVANI_RECORD(DataSelector, data)

  void AssignData() {}  // does nothing
  std::string GroupTitle() const { return data.GroupTitle(); }
};

class PlayerData : public Singleton<PlayerData> {
 public:
  // A type of its own: the world keeps one of each type.
  struct PlayerDataUpdateHandler : engine::Signal<> {};

  std::vector<Data> listData;
  std::string playerName;                    // "PlayerName"
  std::vector<std::string> playerAttribute;  // names of attributes of the player's Stats
  engine::Ref<GameManager> manager;          // taken at start; shows the level-up notice
  engine::Ref<character::Stats> traits;      // the player's, taken at start
  engine::Ref<character::Journal> journal;   // the player's, taken at start; not read
  KORVANI_TYPE(PlayerData, SingletonBase, listData, playerName, playerAttribute)
  static void Describe(engine::TypeBuilder<PlayerData>& type);

  // A stat id outside listData throws before anything changes.
  void IncreaseValue(int id, float val);
  void ReduceValue(int /*id*/, float /*val*/) {}  // does nothing and raises no event
  float GetCurrentValue(int id) const;
  float GetMaxValue(int id) const;
  float GetCurrentLevel(int id) const;
  float GetMaxLevel(int id) const;
  std::string GetName(int id) const;  // translated
  void UpdateData();
  void LoadData();
  // Writes only once LoadData has run, so a manager that never loaded leaves the file as it was.
  void SaveData();
  void AddData();

  // The change event, one per world; no arguments.
  static PlayerDataUpdateHandler& OnPlayerDataUpdate();

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AddNewData(int insert);
  void OnDataListChange();

  bool loaded_ = false;
};

// A label of one stat (or of the player's name), written when enabled and not redrawn on changes.
class PlayerDataText : public engine::Component {
 public:
  // Type() is every reflected class's own, so the kind of text is TextType.
  KORVANI_NESTED_ENUM(TextType, Level, Value, Name, PlayerName)

  TextType type = TextType::Level;
  DataSelector selector;
  engine::Ref<engine::text::Label> uiRichText;  // its own object's Label, looked up when enabled
  engine::Ref<engine::text::Label> worldRichText;
  engine::Ref<engine::text::Label> textUI;
  engine::Ref<PlayerData> playerData;  // taken at creation
  KORVANI_TYPE(PlayerDataText, engine::Component, type, selector)

  void InitComponents();
  void SetData();

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

// A bar of one stat: level over maximum level, or value over threshold. Redrawn on every change
// while enabled. A maximum of 0 shows an empty bar.
class PlayerDataUI : public engine::Component {
 public:
  KORVANI_NESTED_ENUM(BarType, Level, Value)

  BarType type = BarType::Level;
  DataSelector selector;
  engine::Ref<engine::ui::Image> fillImage;    // optional; its fill amount takes the ratio
  engine::Ref<engine::ui::Slider> fillSlider;  // optional; maximum 1, value the ratio
  engine::Ref<PlayerData> playerData;          // taken at creation
  KORVANI_TYPE(PlayerDataUI, engine::Component, type, selector, fillImage, fillSlider)

  void InitComponents();
  // 0 to 1; 0 when the maximum is 0.
  float Ratio() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connection update_;
};

}  // namespace Korvani
