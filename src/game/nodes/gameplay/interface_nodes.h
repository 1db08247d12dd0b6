#pragma once
// The interface nodes: fades of the whole screen and of the gameplay HUD, the settings,
// coin-shop and journal screens, single panels, the button sound and the mouse state, each one
// call on the game manager. The fades and "Set Active UI" need a game manager (a scene without
// one ends their run with an error); the others do nothing without one.
//
//   - ManagerFadingSystem: {m_FadeType: FadeInThenFadeOut, m_Delay: 0.5, m_Duration: 1}
//   - ManagerSetActiveUI: {m_UIPanel: PanelInventory, m_Active: true}

#include "game/core/game_manager.h"
#include "kits/scripting/instruction.h"

// FadeInThenFadeOut passes m_Delay first, then m_Duration; a negative duration fades over 1 s.
class ManagerFadingSystem : public scripting::Instruction {
  KORVANI_TYPE(ManagerFadingSystem, scripting::Instruction, m_FadeType, m_Delay, m_Duration)

 public:
  Korvani::GameManager::FadeType m_FadeType = Korvani::GameManager::FadeType::FadeIdle;
  float m_Delay = 0;      // seconds at full alpha before fading out again
  float m_Duration = -1;  // seconds; below 0 is the manager's 1 s

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerFadingSystem>& type);
};

// The manager fades only the gameplay HUD; FadeInThenFadeOut has no panel form and does not
// even look for a manager.
class ManagerUIFadingSystem : public scripting::Instruction {
  KORVANI_TYPE(ManagerUIFadingSystem, scripting::Instruction, m_UIPanel, m_FadeType, m_Duration)

 public:
  Korvani::GameManager::UIPanel m_UIPanel = Korvani::GameManager::UIPanel::UIGameplay;
  Korvani::GameManager::FadeType m_FadeType = Korvani::GameManager::FadeType::FadeIdle;
  float m_Duration = -1;  // seconds

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerUIFadingSystem>& type);
};

// Opens (true) or closes (false) the settings; nothing while the shop or job panel is open.
class ManagerOpenSettings : public scripting::Instruction {
  KORVANI_TYPE(ManagerOpenSettings, scripting::Instruction, m_State)

 public:
  bool m_State = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerOpenSettings>& type);
};

class ManagerOpenCoinShop : public scripting::Instruction {
  KORVANI_TYPE(ManagerOpenCoinShop, scripting::Instruction, m_State)

 public:
  bool m_State = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerOpenCoinShop>& type);
};

class ManagerOpenJournal : public scripting::Instruction {
  KORVANI_TYPE(ManagerOpenJournal, scripting::Instruction, m_State)

 public:
  bool m_State = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerOpenJournal>& type);
};

class ManagerSetActiveUI : public scripting::Instruction {
  KORVANI_TYPE(ManagerSetActiveUI, scripting::Instruction, m_UIPanel, m_Active)

 public:
  Korvani::GameManager::UIPanel m_UIPanel = Korvani::GameManager::UIPanel::UIGameplay;
  bool m_Active = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerSetActiveUI>& type);
};

// A random button clip through the manager's sound path.
class ManagerPlaySFX : public scripting::Instruction {
  KORVANI_TYPE(ManagerPlaySFX, scripting::Instruction, m_Type)

 public:
  Korvani::GameManager::SFXType m_Type = Korvani::GameManager::SFXType::Button;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerPlaySFX>& type);
};

// The game stays in touch mode whatever m_State says.
class ManagerSetMouseState : public scripting::Instruction {
  KORVANI_TYPE(ManagerSetMouseState, scripting::Instruction, m_State)

 public:
  bool m_State = false;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ManagerSetMouseState>& type);
};
