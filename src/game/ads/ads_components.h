#pragma once
// The three ads components that interface events call, and the game's start of the ads kit.
// The game adds only the banner's place and kind and the completion rule of a rewarded video:
// its lists run only when the video was watched to the end.
//
//   - Button: {onClick: [{object: ., component: AdsRewarded, operation: ShowRewarded}]}
//   - AdsRewarded: {onUserRewarded: ./Reward}

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "kits/scripting/actions.h"

namespace engine {
class World;
}
namespace ads {
class AdsKit;
}

namespace Korvani {

// Initialises the world's kit and has it show its texts translated, in the reading direction
// of the current language.
ads::AdsKit& StartAds(engine::World& world);

class AdsBanner : public engine::Component {
 public:
  KORVANI_TYPE(AdsBanner, engine::Component)
  static void Describe(engine::TypeBuilder<AdsBanner>& type);

  // At the bottom of the screen, across its whole width.
  void ShowBanner();
  void HideBanner();

 protected:
  void OnCreate() override;
};

class AdsInterstitial : public engine::Component {
 public:
  KORVANI_TYPE(AdsInterstitial, engine::Component)
  static void Describe(engine::TypeBuilder<AdsInterstitial>& type);

  void ShowInterstitial();
};

class AdsRewarded : public engine::Component {
 public:
  engine::Ref<scripting::Actions> onClosed;  // either may be left unset
  engine::Ref<scripting::Actions> onUserRewarded;
  KORVANI_TYPE(AdsRewarded, engine::Component, onClosed, onUserRewarded)
  static void Describe(engine::TypeBuilder<AdsRewarded>& type);

  void ShowRewarded();
  // The completion rule: watched to the end, onClosed then onUserRewarded start, each without
  // waiting and without an object; closed early, nothing runs.
  void VideoEnded(bool watched);
};

}  // namespace Korvani
