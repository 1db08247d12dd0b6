#pragma once
// The ads kit: the game's own cards, drawn through the engine's interface, in place of
// advertisements from outside. It never reaches a network and loads nothing: every card is the
// scene's AdsLook (ad_cards.h), a framed card with the game's name and a line of text.
//
//   - a banner along the top or the bottom of the screen, until hidden;
//   - an interstitial over the whole screen, until its close button is pressed;
//   - a rewarded video: a card with a countdown and a progress bar. Watched to the end it closes
//     by itself and reports true; closed early with its close button it reports false.
//
// Removing ads is a stored preference, "RemoveAds" in kPreferencesFile, in a folder of its own
// under the data folder: it survives a restart and a new game, whose clearing of the game's data
// deletes only the files at the top of the data folder. Once removed,
// the banner hides and banners and interstitials are no longer shown; rewarded videos still
// show, since the player asks for each one to earn its reward.
//
// Callbacks come from the frame's update or from a pointer on the card, never from inside the
// request that asked for the card. Countdowns run on real time, so a paused game still counts.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {
class World;
class SceneObject;
namespace text {
class Label;
}
}  // namespace engine

namespace ads {

class AdCard;

enum class BannerPosition { Top, Bottom };
// Standard: a fixed strip in the middle of the edge; Smart: the whole width of the screen.
enum class BannerKind { Standard, Smart };
enum class CardKind { Banner, Interstitial, Rewarded };

class AdsKit {
 public:
  static constexpr std::string_view kPreferencesFile = "preferences/Preferences.vault";
  static constexpr std::string_view kRemoveAdsKey = "RemoveAds";

  // The world's kit, made on first use.
  static AdsKit& Of(engine::World& world);

  // Reads the stored removal; a second call changes nothing. Every request initialises first.
  void Initialise();
  bool initialised() const { return initialised_; }

  // Writes a card's text into its label: the game's translation and reading direction. Without
  // one the text is shown as written.
  using TextWriter = std::function<void(engine::text::Label&, const std::string&)>;
  void SetTextWriter(TextWriter writer) { writer_ = std::move(writer); }
  void Write(engine::text::Label& label, const std::string& text) const;

  // Shows or moves the banner; nothing once ads are removed.
  void ShowBanner(BannerPosition position, BannerKind kind);
  void HideBanner();
  // Nothing is shown once ads are removed, and onClosed is then called at once.
  void ShowInterstitial(std::function<void()> onClosed = {});
  // A second request while a video shows closes the first, which reports false.
  void ShowRewarded(std::function<void(bool watched)> onFinished);
  // Stores the choice; true also hides the banner.
  void RemoveAds(bool remove);
  bool adsRemoved();

  // What shows now, for the game's tests and for tools.
  engine::SceneObject* banner() const;
  AdCard* fullScreenCard() const;

  // Called by the card when it ends: destroys it and reports.
  void Finish(AdCard& card, bool watched);

 private:
  void Attach(engine::World& world) { world_ = &world; }
  void CloseFullScreen(bool watched);

  engine::World* world_ = nullptr;
  bool initialised_ = false;
  bool removed_ = false;
  TextWriter writer_;
  engine::Ref<engine::SceneObject> banner_;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  BannerKind bannerKind_ = BannerKind::Smart;
  engine::Ref<AdCard> card_;
};

}  // namespace ads
