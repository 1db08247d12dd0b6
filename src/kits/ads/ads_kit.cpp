/*
 * Decides which ad card shows and keeps at most one banner and one full-screen card in its Refs.
 * Of attaches the world, and the requests that depend on the stored removal load it through
 * Initialise before acting. A full-screen request first closes the card still showing, then builds
 * the next one and stores its callback on it. Every full-screen card ends in Finish, whether the
 * card or the kit ended it.
 */
#include "kits/ads/ads_kit.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "kits/ads/ad_cards.h"
#include "kits/save/save_store.h"

namespace ads {

AdsKit& AdsKit::Of(engine::World& world) {
  AdsKit& kit = world.Statics<AdsKit>();
  // Done on every call, so world_ is set before any method uses it.
  kit.Attach(world);
  return kit;
}

void AdsKit::Initialise() {
  if (initialised_) return;
  initialised_ = true;
  save::SaveStore::Of(*world_).TryLoad(kRemoveAdsKey, removed_, kPreferencesFile);
  if (removed_) engine::log::Debug("Ads kit started; ads were removed");
  else engine::log::Debug("Ads kit started");
}

void AdsKit::Write(engine::text::Label& label, const std::string& text) const {
  if (writer_) writer_(label, text);
  else label.text = text;
}

bool AdsKit::adsRemoved() {
  Initialise();
  return removed_;
}

engine::SceneObject* AdsKit::banner() const { return banner_.get(); }
AdCard* AdsKit::fullScreenCard() const { return card_.get(); }

// Banner ----------------------------------------------------------------------------------------

void AdsKit::ShowBanner(BannerPosition position, BannerKind kind) {
  if (adsRemoved()) return;
  // The same banner again is only switched back on; another place or kind is built anew.
  if (banner_ && bannerPosition_ == position && bannerKind_ == kind) return banner_->SetActive(true);
  HideBanner();
  bannerPosition_ = position;
  bannerKind_ = kind;
  banner_ = &BuildBanner(*world_, *this, position, kind);
}

void AdsKit::HideBanner() {
  if (!banner_) return;
  world_->Destroy(*banner_);
  banner_.Reset();
}

// Full-screen cards -----------------------------------------------------------------------------

void AdsKit::ShowInterstitial(std::function<void()> onClosed) {
  // The callback still runs, so a game that waits for it before going on is not held up.
  if (adsRemoved()) {
    if (onClosed) onClosed();
    return;
  }
  CloseFullScreen(false);
  AdCard& card = BuildCard(*world_, *this, CardKind::Interstitial);
  if (onClosed) card.onFinished = [closed = std::move(onClosed)](bool) { closed(); };
  card_ = &card;
}

// Still shown after removal: the player asks for each video, for its reward.
void AdsKit::ShowRewarded(std::function<void(bool watched)> onFinished) {
  Initialise();
  CloseFullScreen(false);
  AdCard& card = BuildCard(*world_, *this, CardKind::Rewarded);
  card.onFinished = std::move(onFinished);
  card_ = &card;
}

void AdsKit::CloseFullScreen(bool watched) {
  if (AdCard* card = card_.get()) {
    // Marked here because the card did not end itself; its own update or button then cannot finish
    // it again.
    card->ended_ = true;
    Finish(*card, watched);
  }
}

void AdsKit::Finish(AdCard& card, bool watched) {
  // Cleared before the report, so a callback that asks for a new card does not find this one and
  // close it again.
  if (card_.get() == &card) card_.Reset();
  // Moved out first, as the function belongs to the card about to be destroyed.
  auto report = std::move(card.onFinished);
  card.onFinished = nullptr;
  card.world().Destroy(card.object());
  // Last, as the callback may ask for another card.
  if (report) report(watched);
}

// Removal ---------------------------------------------------------------------------------------

void AdsKit::RemoveAds(bool remove) {
  // Loaded first, so that a later first load cannot overwrite this choice.
  Initialise();
  removed_ = remove;
  save::SaveStore::Of(*world_).Save(kRemoveAdsKey, remove, kPreferencesFile);
  if (remove) HideBanner();
}

}  // namespace ads
