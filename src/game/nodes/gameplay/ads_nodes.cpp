/*
 * Lets action lists drive the ads of the world they run in. Each Run finds that world from its
 * arguments, makes one call and returns a finished task, so the list never waits on an ad. Only
 * ShowRewarded has a later effect, through the callback it leaves with the kit.
 */
#include "game/nodes/gameplay/ads_nodes.h"

#include "game/ads/ads_components.h"
#include "kits/ads/ads_kit.h"
#include "kits/scripting/actions.h"
#include "kits/scripting/catalogue.h"

namespace {
ads::AdsKit& Kit(const scripting::Args& args) { return ads::AdsKit::Of(scripting::WorldOf(args)); }
}  // namespace

// Goes through the game's StartAds rather than straight to the kit like the other nodes.
engine::Task<> InitializeAds::Run(scripting::Args args) {
  Korvani::StartAds(scripting::WorldOf(args));
  return engine::Completed();
}
std::optional<std::string> InitializeAds::Caption() const { return "Initialize Ads"; }
void InitializeAds::Describe(engine::TypeBuilder<InitializeAds>& type) {
  scripting::NodeEntry(type.Catalogue(), "Initialize Ads", "Korvani/Initialize Ads", "bird", "yellow");
}

engine::Task<> ShowInterstitial::Run(scripting::Args args) {
  Kit(args).ShowInterstitial();
  return engine::Completed();
}
std::optional<std::string> ShowInterstitial::Caption() const { return "Show Interstitial"; }
void ShowInterstitial::Describe(engine::TypeBuilder<ShowInterstitial>& type) {
  scripting::NodeEntry(type.Catalogue(), "Show Interstitial", "Korvani/Show Interstitial", "bird", "blue");
}

engine::Task<> ShowRewarded::Run(scripting::Args args) {
  *found_ = onClosed.GetComponent<scripting::Actions>(args);
  // The callback captures the shared pointer and not the node, so it can run after the node is
  // gone. An unwatched video or an empty reference starts nothing, and the list starts with fresh
  // arguments, not those of this run.
  Kit(args).ShowRewarded([found = found_](bool watched) {
    if (watched && *found) (*found)->Start(scripting::Args());
  });
  // Reached before the reward is decided; steps that depend on it belong in the onClosed list.
  return engine::Completed();
}
std::optional<std::string> ShowRewarded::Caption() const { return "Show Rewarded"; }
void ShowRewarded::Describe(engine::TypeBuilder<ShowRewarded>& type) {
  scripting::NodeEntry(type.Catalogue(), "Show Rewarded", "Korvani/Show Rewarded", "bird", "yellow");
}

engine::Task<> RemoveAds::Run(scripting::Args args) {
  Kit(args).RemoveAds(true);
  return engine::Completed();
}
std::optional<std::string> RemoveAds::Caption() const { return "Remove Ads"; }
void RemoveAds::Describe(engine::TypeBuilder<RemoveAds>& type) {
  scripting::NodeEntry(type.Catalogue(), "Remove Ads", "Korvani/Remove Ads", "bird", "yellow");
}
