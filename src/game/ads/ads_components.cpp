/*
 * Lets scene events reach the ads kit of their world. Each operation looks the kit up at the
 * moment of the call, so the components keep no pointer to it. StartAds prepares the kit and gives
 * it the function that writes its label texts.
 */
#include "game/ads/ads_components.h"

#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "game/core/translation.h"
#include "kits/ads/ads_kit.h"
#include "kits/scripting/actions.h"

namespace Korvani {

ads::AdsKit& StartAds(engine::World& world) {
  ads::AdsKit& kit = ads::AdsKit::Of(world);
  // Runs for each AdsBanner created and again from GameManager's start, so the same kit can get
  // this call more than once.
  kit.Initialise();
  // The kit's text serves as the translation key. Without a table it is written as it stands and
  // the label keeps its reading direction.
  kit.SetTextWriter([](engine::text::Label& label, const std::string& text) {
    if (!Translation::HasReference()) {
      label.text = text;
      return;
    }
    const Translation& translation = Translation::Instance();
    label.text = translation.GetTranslationText(text);
    // Set on every translated write, so a label goes back to left-to-right after the language
    // changes from Arab.
    label.rightToLeft = translation.language == Translation::Language::Arab;
  });
  return kit;
}

void AdsBanner::Describe(engine::TypeBuilder<AdsBanner>& type) {
  type.Operation("ShowBanner", &AdsBanner::ShowBanner).Operation("HideBanner", &AdsBanner::HideBanner);
}
void AdsBanner::OnCreate() { StartAds(world()); }
void AdsBanner::ShowBanner() {
  ads::AdsKit::Of(world()).ShowBanner(ads::BannerPosition::Bottom, ads::BannerKind::Smart);
}
void AdsBanner::HideBanner() { ads::AdsKit::Of(world()).HideBanner(); }

void AdsInterstitial::Describe(engine::TypeBuilder<AdsInterstitial>& type) {
  type.Operation("ShowInterstitial", &AdsInterstitial::ShowInterstitial);
}
void AdsInterstitial::ShowInterstitial() { ads::AdsKit::Of(world()).ShowInterstitial(); }

void AdsRewarded::Describe(engine::TypeBuilder<AdsRewarded>& type) {
  type.Operation("ShowRewarded", &AdsRewarded::ShowRewarded);
}

void AdsRewarded::ShowRewarded() {
  // A component destroyed before the video ends runs nothing.
  engine::Ref<AdsRewarded> self = this;
  // The callback may come long after this call returns, so it captures the Ref and tests it
  // instead of relying on this.
  ads::AdsKit::Of(world()).ShowRewarded([self](bool watched) {
    if (self) self->VideoEnded(watched);
  });
}

void AdsRewarded::VideoEnded(bool watched) {
  if (!watched) return;
  if (onClosed) onClosed->Start(scripting::Args());
  if (onUserRewarded) onUserRewarded->Start(scripting::Args());
}

}  // namespace Korvani
