#pragma once
// The cards the ads kit shows, built in code as a screen canvas of their own over everything
// else. What they say and their colours come from the scene's AdsLook, when it has one:
//
//   - AdsLook: {gameName: Korvani, bannerLine: "...", rewardedSeconds: 5}
//
// Texts are written through the kit's text writer, so they may be translation keys.

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/field_codec.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "kits/ads/ads_kit.h"

namespace ads {

class AdsLook : public engine::Component {
 public:
  std::string gameName = "Game";
  std::string tag = "Ad";  // the small mark in a card's corner
  std::string bannerLine = "Thanks for playing";
  std::string interstitialLine = "Thanks for playing";
  std::string rewardedLine = "Watch to the end for your reward";
  float rewardedSeconds = 5;  // real seconds; below 0.5 counts as 0.5
  engine::Color frameColor{0.95f, 0.71f, 0.23f, 1};
  engine::Color cardColor{0.106f, 0.141f, 0.22f, 1};
  engine::Color textColor{1, 1, 1, 1};
  KORVANI_TYPE(AdsLook, engine::Component, gameName, tag, bannerLine, interstitialLine, rewardedLine, rewardedSeconds,
               frameColor, cardColor, textColor)
};

// A full-screen card: counts a rewarded video down and ends through the kit. The close button
// ends it early; a rewarded card that has counted down ends itself, watched.
class AdCard : public engine::Component {
 public:
  KORVANI_TYPE(AdCard, engine::Component)

  CardKind kind = CardKind::Interstitial;
  float seconds = 0;  // a rewarded video's length, in real seconds
  float watched = 0;  // real seconds shown so far
  engine::Ref<engine::text::Label> countdown;
  engine::Ref<engine::ui::Image> progress;
  engine::Ref<engine::SceneObject> closeButton;
  std::function<void(bool)> onFinished;  // interstitials ignore the argument
  engine::Connection closeClick;         // the close button's listener, let go with the card

  // As the close button does.
  void Close();
  // The whole seconds still to watch, as the countdown shows them.
  int SecondsLeft() const;
  // The countdown and the bar, from the time watched.
  void Refresh();
  bool ended() const { return ended_; }

 protected:
  void OnUpdate() override;

 private:
  friend class AdsKit;
  bool ended_ = false;
};

// The banner's canvas, shown at once.
engine::SceneObject& BuildBanner(engine::World& world, const AdsKit& kit, BannerPosition position, BannerKind kind);
// A full-screen card's canvas with its AdCard, shown at once.
AdCard& BuildCard(engine::World& world, AdsKit& kit, CardKind kind);

}  // namespace ads
