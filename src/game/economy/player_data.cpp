/*
 * Keeps a list of stats that fill up, gain levels and are saved, and draws them as labels and
 * bars. IncreaseValue changes a stat and ends in UpdateData, whose event makes the enabled bars
 * read their ratio again; a label writes its text when InitComponents or SetData runs. Manager,
 * labels and bars share listData, addressed by place. OnStart has to take the player's Stats
 * before LoadData fills them, and SaveData writes nothing until a load has finished.
 */
#include "game/economy/player_data.h"

#include <fmt/format.h>

#include "engine/base/number_text.h"
#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/core/translation.h"
#include "kits/character/stats.h"
#include "kits/save/save_store.h"

namespace Korvani {

namespace {
// The key depends on the id and not on the stat's name, so a stat given another id reads the
// values saved under that id.
std::string Key(const char* name, int id) { return name + std::to_string(id); }
}  // namespace

std::string Data::GroupTitle() const { return fmt::format("[{}] {}", id, name); }

void PlayerData::Describe(engine::TypeBuilder<PlayerData>& type) {
  type.Operation("UpdateData", &PlayerData::UpdateData)
      .Operation("LoadData", &PlayerData::LoadData)
      .Operation("SaveData", &PlayerData::SaveData)
      .Operation("AddData", &PlayerData::AddData);
}

PlayerData::PlayerDataUpdateHandler& PlayerData::OnPlayerDataUpdate() {
  return engine::World::Current().Statics<PlayerDataUpdateHandler>();
}

// LoadData comes last because it writes the saved attributes into traits, and it passes over them
// when traits is none.
void PlayerData::OnStart() {
  manager = &GameManager::Instance();
  engine::SceneObject& player = *manager->player;
  traits = player.GetComponent<character::Stats>();
  journal = player.GetComponent<character::Journal>();
  LoadData();
}

void PlayerData::OnDisable() { SaveData(); }
void PlayerData::OnDestroy() { SaveData(); }

void PlayerData::IncreaseValue(int id, float val) {
  // A negative id turns into a huge index in the cast, so at() throws for it just as for an id
  // past the end.
  Data& data = listData.at(static_cast<std::size_t>(id));
  data.currentValue += val;
  if (data.currentValue >= data.maxValue) {
    // The part beyond the threshold is lost: one call raises one level at most.
    data.currentValue = 0;
    // At the maximum level the value has still gone back to 0, but the threshold stays as it is
    // and no notice is shown.
    if (data.currentLevel < data.maxLevel) {
      ++data.currentLevel;
      // With a threshold of 100, a multiplier of 1.5 and a value of 90, a gain of 25 reaches 115:
      // the value becomes 0 and the threshold 150, then 225 after the next level.
      data.maxValue *= data.maxValueMultiplier;
      // Before the manager's start the game manager is looked up for the notice.
      GameManager& notices = manager ? *manager : GameManager::Instance();
      notices.ShowNotification(GameManager::NotificationType::Good, GameManager::NotificationMode::LevelUp, data.name,
                               notice_text::kLevelUp, nullptr, static_cast<float>(data.currentLevel));
    }
  }
  // Raised on every gain, with or without a new level, and only after value, level and threshold
  // have changed, so subscribers read a matching set.
  UpdateData();
}

float PlayerData::GetCurrentValue(int id) const { return listData.at(static_cast<std::size_t>(id)).currentValue; }
float PlayerData::GetMaxValue(int id) const { return listData.at(static_cast<std::size_t>(id)).maxValue; }
float PlayerData::GetCurrentLevel(int id) const {
  return static_cast<float>(listData.at(static_cast<std::size_t>(id)).currentLevel);
}
float PlayerData::GetMaxLevel(int id) const {
  return static_cast<float>(listData.at(static_cast<std::size_t>(id)).maxLevel);
}
std::string PlayerData::GetName(int id) const {
  return Translation::Instance().GetTranslationText(listData.at(static_cast<std::size_t>(id)).name);
}

void PlayerData::UpdateData() { OnPlayerDataUpdate().Emit(); }

void PlayerData::LoadData() {
  save::SaveStore& store = save::SaveStore::Of(world());
  for (Data& data : listData) {
    store.TryLoad(Key("currentValue", data.id), data.currentValue);
    store.TryLoad(Key("maxValue", data.id), data.maxValue);
    store.TryLoad(Key("currentLevel", data.id), data.currentLevel);
    store.TryLoad(Key("maxLevel", data.id), data.maxLevel);
  }
  for (const std::string& attribute : playerAttribute) {
    double value = 0;
    // The file holds doubles and Stats takes floats. An attribute is set only when its load
    // succeeds; otherwise the 0 above would replace its present value.
    if (traits && store.TryLoad(attribute, value)) traits->Set(attribute, static_cast<float>(value));
  }
  store.TryLoad("PlayerName", playerName);
  // Set after all the reads, so a load cut short by an exception leaves SaveData switched off.
  loaded_ = true;
  UpdateData();
}

void PlayerData::SaveData() {
  if (!loaded_) return;
  save::SaveStore& store = save::SaveStore::Of(world());
  for (const Data& data : listData) {
    store.Save(Key("currentValue", data.id), data.currentValue);
    store.Save(Key("maxValue", data.id), data.maxValue);
    store.Save(Key("currentLevel", data.id), data.currentLevel);
    store.Save(Key("maxLevel", data.id), data.maxLevel);
  }
  for (const std::string& attribute : playerAttribute)
    if (traits) store.Save(attribute, static_cast<double>(traits->Get(attribute)));
  store.Save("PlayerName", playerName);
}

void PlayerData::AddData() { AddNewData(-1); }

void PlayerData::AddNewData(int insert) {
  // Renumbering first makes the existing ids run from 0 to size - 1, so the size is the next free
  // id: a stat appended to a list of three gets id 3.
  OnDataListChange();
  Data data(static_cast<int>(listData.size()), "New Data");
  if (insert < 0) listData.push_back(std::move(data));
  else
    listData.insert(listData.begin() + std::min<std::size_t>(static_cast<std::size_t>(insert), listData.size()),
                    std::move(data));
}

void PlayerData::OnDataListChange() {
  for (std::size_t i = 0; i < listData.size(); ++i) listData[i].id = static_cast<int>(i);
}

// The label ------------------------------------------------------------------------------------

void PlayerDataText::OnCreate() { playerData = &PlayerData::Instance(); }
void PlayerDataText::OnEnable() { InitComponents(); }

void PlayerDataText::InitComponents() {
  uiRichText = GetComponent<engine::text::Label>();
  SetData();
}

void PlayerDataText::SetData() {
  if (!playerData) playerData = &PlayerData::Instance();
  const int id = selector.data.id;
  std::string text;
  // PlayerName does not use the selector's id, so it works with any selector; the other kinds
  // throw when the id is outside listData.
  switch (type) {
    case TextType::Level: text = engine::FormatGeneral(playerData->GetCurrentLevel(id)); break;
    case TextType::Value: text = engine::FormatGeneral(playerData->GetCurrentValue(id)); break;
    case TextType::Name: text = playerData->GetName(id); break;
    case TextType::PlayerName: text = playerData->playerName; break;
  }
  for (const auto* label : {&uiRichText, &worldRichText, &textUI})
    if (*label) (*label)->text = text;
}

// The bar --------------------------------------------------------------------------------------

void PlayerDataUI::OnCreate() { playerData = &PlayerData::Instance(); }

void PlayerDataUI::OnEnable() {
  InitComponents();
  update_ = PlayerData::OnPlayerDataUpdate().Connect([this] { InitComponents(); });
}

// The subscribed lambda holds this, so the connection is cut here and made again by the next
// OnEnable.
void PlayerDataUI::OnDisable() { update_.Disconnect(); }

// Needs playerData to be set, which InitComponents sees to before calling it. Level 3 of 12 gives
// 0.25; the division is in floats because the level getters return floats.
float PlayerDataUI::Ratio() const {
  const int id = selector.data.id;
  const bool level = type == BarType::Level;
  const float max = level ? playerData->GetMaxLevel(id) : playerData->GetMaxValue(id);
  if (max == 0) return 0;  // no meaningful ratio: an empty bar
  return (level ? playerData->GetCurrentLevel(id) : playerData->GetCurrentValue(id)) / max;
}

void PlayerDataUI::InitComponents() {
  if (!playerData) playerData = &PlayerData::Instance();
  if (type != BarType::Level && type != BarType::Value) return;
  const float ratio = Ratio();
  // Only the image's amount is clamped here; the slider below gets the ratio as computed.
  if (fillImage) fillImage->fillAmount = std::clamp(ratio, 0.f, 1.f);
  if (fillSlider) {
    fillSlider->maxValue = 1;
    fillSlider->SetValue(ratio);
  }
}

}  // namespace Korvani
