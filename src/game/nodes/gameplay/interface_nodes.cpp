/*
 * Turns action-list steps into calls on the game manager, looked up afresh at each run. Each node
 * passes its configured fields on and returns a finished task, so a list moves on without waiting
 * for a fade or for a screen to close. The captions are composed from the same fields, so the
 * editor text follows the settings.
 */
#include "game/nodes/gameplay/interface_nodes.h"

#include "kits/scripting/caption.h"
#include "kits/scripting/catalogue.h"

namespace {
using Korvani::GameManager;
using FadeType = GameManager::FadeType;
}  // namespace

// Fades ------------------------------------------------------------------------------------------

engine::Task<> ManagerFadingSystem::Run(scripting::Args) {
  // The manager is fetched inside the cases, so each fade type fails without one. FadeIdle uses
  // neither m_Delay nor m_Duration, and FadeIn and FadeOut ignore m_Delay.
  switch (m_FadeType) {
    case FadeType::FadeIdle: GameManager::Instance().FadeIdle(); break;
    case FadeType::FadeIn: GameManager::Instance().FadeIn(m_Duration); break;
    case FadeType::FadeOut: GameManager::Instance().FadeOut(m_Duration); break;
    // Both arguments are floats, so swapping them would still compile: a delay of 0.5 and a
    // duration of 1 must arrive as (0.5, 1).
    case FadeType::FadeInThenFadeOut: GameManager::Instance().FadeInThenFadeOut(m_Delay, m_Duration); break;
  }
  // The node adds no wait of its own; a step that must follow the fade needs a separate wait in
  // the list.
  return engine::Completed();
}

// Names the fade type only; the delay and duration do not show in the list.
std::optional<std::string> ManagerFadingSystem::Caption() const { return scripting::Compose("{0}", m_FadeType); }

void ManagerFadingSystem::Describe(engine::TypeBuilder<ManagerFadingSystem>& type) {
  scripting::NodeEntry(type.Catalogue(), "Fade Interface", "Korvani/Interface/Fade Interface", "ui image", "blue");
}

engine::Task<> ManagerUIFadingSystem::Run(scripting::Args) {
  switch (m_FadeType) {
    case FadeType::FadeOut: GameManager::Instance().FadeOutUI(m_UIPanel, m_Duration); break;
    case FadeType::FadeIn: GameManager::Instance().FadeInUI(m_UIPanel, m_Duration); break;
    case FadeType::FadeIdle: GameManager::Instance().FadeIdleUI(m_UIPanel); break;
    // The fade type is shared with the full-screen node, so this value can be chosen here too; the
    // run then completes without any effect.
    case FadeType::FadeInThenFadeOut: break;
  }
  return engine::Completed();
}

std::optional<std::string> ManagerUIFadingSystem::Caption() const {
  return scripting::Compose("{0} {1}", m_FadeType, m_UIPanel);
}

void ManagerUIFadingSystem::Describe(engine::TypeBuilder<ManagerUIFadingSystem>& type) {
  scripting::NodeEntry(type.Catalogue(), "UI Panel Fading System", "Korvani/Interface/UI Panel Fading System",
                       "ui image", "yellow");
}

// Screens ----------------------------------------------------------------------------------------

engine::Task<> ManagerOpenSettings::Run(scripting::Args) {
  // Asked first because Instance() raises an error when there is no manager; with the check the
  // step is simply passed over and the list goes on.
  if (GameManager::HasReference()) GameManager::Instance().OpenSettingUI(m_State);
  return engine::Completed();
}
// The word Open stays even when m_State is false and the node closes the screen; the value after
// it tells the two apart.
std::optional<std::string> ManagerOpenSettings::Caption() const {
  return scripting::Compose("Open Settings {0}", m_State);
}
void ManagerOpenSettings::Describe(engine::TypeBuilder<ManagerOpenSettings>& type) {
  scripting::NodeEntry(type.Catalogue(), "Open Setting", "Korvani/Manager/Open Setting", "sprite", "red");
}

engine::Task<> ManagerOpenCoinShop::Run(scripting::Args) {
  // One node serves both directions, as m_State is handed over unchanged. The default is false, so
  // a newly added node does not ask for the shop to open until it is set.
  if (GameManager::HasReference()) GameManager::Instance().OpenCoinShop(m_State);
  return engine::Completed();
}
std::optional<std::string> ManagerOpenCoinShop::Caption() const {
  return scripting::Compose("Open Shop Coin {0}", m_State);
}
void ManagerOpenCoinShop::Describe(engine::TypeBuilder<ManagerOpenCoinShop>& type) {
  scripting::NodeEntry(type.Catalogue(), "Open Shop Coin", "Korvani/Manager/Open Shop Coin", "sprite", "red");
}

engine::Task<> ManagerOpenJournal::Run(scripting::Args) {
  // Same guard as the settings and coin-shop nodes, so a list using it also runs in scenes without
  // a manager.
  if (GameManager::HasReference()) GameManager::Instance().OpenJournal(m_State);
  return engine::Completed();
}
std::optional<std::string> ManagerOpenJournal::Caption() const {
  return scripting::Compose("Open Journal {0}", m_State);
}
void ManagerOpenJournal::Describe(engine::TypeBuilder<ManagerOpenJournal>& type) {
  scripting::NodeEntry(type.Catalogue(), "Open Journal", "Korvani/Manager/Open Journal", "sprite", "blue");
}

engine::Task<> ManagerSetActiveUI::Run(scripting::Args) {
  // Has no HasReference check, unlike the screen nodes above: without a manager the run ends with
  // an error instead of passing silently.
  GameManager::Instance().SetActiveUI(m_UIPanel, m_Active);
  return engine::Completed();
}
std::optional<std::string> ManagerSetActiveUI::Caption() const {
  return scripting::Compose(" {0} Active = {1}", m_UIPanel, m_Active);
}
void ManagerSetActiveUI::Describe(engine::TypeBuilder<ManagerSetActiveUI>& type) {
  scripting::NodeEntry(type.Catalogue(), "Set Active UI", "Korvani/Interface/Set Active UI", "ui image", "green");
}

// Sound and mouse --------------------------------------------------------------------------------

engine::Task<> ManagerPlaySFX::Run(scripting::Args) {
  // A missing manager costs only the sound; the rest of the list still runs.
  if (GameManager::HasReference()) GameManager::Instance().PlayAudioSFX(m_Type);
  return engine::Completed();
}
std::optional<std::string> ManagerPlaySFX::Caption() const { return scripting::Compose("Play {0} Audio", m_Type); }
void ManagerPlaySFX::Describe(engine::TypeBuilder<ManagerPlaySFX>& type) {
  scripting::NodeEntry(type.Catalogue(), "Play SFX", "Korvani/Audio/Play SFX", "music note", "yellow");
  // Set on the catalogue entry directly, since the NodeEntry call takes no keywords. The
  // assignment replaces the whole list, so a new keyword must be added to these four.
  type.Catalogue().keywords = {"Play SFX", "Notification", "Mobile", "Korvani"};
}

engine::Task<> ManagerSetMouseState::Run(scripting::Args) {
  // Only hands the request to the manager, which decides what becomes of it.
  if (GameManager::HasReference()) GameManager::Instance().SetMouseState(m_State);
  return engine::Completed();
}
std::optional<std::string> ManagerSetMouseState::Caption() const {
  return scripting::Compose("Set mouse to {0}", m_State);
}
void ManagerSetMouseState::Describe(engine::TypeBuilder<ManagerSetMouseState>& type) {
  scripting::NodeEntry(type.Catalogue(), "Set Mouse State", "Korvani/Set Mouse State", "cursor", "red");
}
