#pragma once
// A notice template's filler: each template of the four modes carries one. The game manager
// spawns the template from the pool into the mode's container and calls InitData; how a notice
// leaves the screen on its own is the template's business.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/game_manager.h"

namespace Korvani {

class Notifications : public engine::Component {
 public:
  engine::Ref<engine::text::Label> notifTitle;                  // optional
  engine::Ref<engine::text::Label> notifText;                   // optional
  engine::Ref<engine::text::Label> notifLevelText;              // optional
  engine::Ref<engine::ui::Image> notifIcon;                     // optional
  std::vector<engine::AssetRef<audio::AudioClip>> audioClips;   // one, picked at random, per notice
  std::vector<engine::Ref<engine::ui::Image>> otherNotifImage;  // tinted with the type's colour
  KORVANI_TYPE(Notifications, engine::Component, notifTitle, notifText, notifLevelText, notifIcon, audioClips,
               otherNotifImage)

  // str and title come translated; an empty title shows the translation of "Notifications". A
  // given icon is kept whatever the type; without one the type's icon is shown.
  void InitData(GameManager::NotificationType type, const std::string& str, const std::string& title, Sprite* icon,
                float level);

 private:
  void InitColor(engine::Color color);
};

}  // namespace Korvani
