/*
 * Builds the banner strip and the full-screen cards out of nested UI boxes, and runs a rewarded
 * card's countdown. BuildBanner and BuildCard each take the scene's AdsLook, make a canvas, frame
 * a panel on it and fill that with a tag, a title and a line written through the kit. BuildCard
 * also hangs an AdCard on the canvas root and wires the close button to it. From there a card ends
 * by Close or, if rewarded, by OnUpdate reaching its length; both set ended_ and hand the card to
 * AdsKit::Finish, which destroys it and reports.
 */
#include "kits/ads/ad_cards.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/widgets.h"

namespace ads {

namespace {

using engine::Color;
using engine::Vec2;
using engine::text::Label;
using engine::ui::Element;
using engine::ui::Image;

// Over the game's own canvases and panels, which draw at 10 and below.
constexpr int kDrawOrder = 100;
// Keeps a rewarded card's length above zero whatever the scene sets.
constexpr float kMinSeconds = 0.5f;
const Color kDim{0, 0, 0, 0.75f};
const Color kClose{0.878f, 0.322f, 0.29f, 1};
const Color kDark{0.125f, 0.125f, 0.125f, 1};
const Color kTrack{1, 1, 1, 0.19f};

// The scene's look, or the defaults.
const AdsLook& LookOf(engine::World& world) {
  // Static, so the reference returned stays valid when the scene has no look.
  static const AdsLook defaults;
  const AdsLook* look = world.FindComponent<AdsLook>(engine::Search::IncludeInactive);
  return look ? *look : defaults;
}

// Anchors and pivot are fractions of the parent and of the box, with y running downward: 0 is the
// top, 1 the bottom. Where the two anchors differ on an axis, size is added to the span between
// them, so a negative size leaves a margin.
struct Place {
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, size{100};
};

Element& Box(engine::SceneObject& parent, const char* name, const Place& at) {
  engine::SceneObject& o = parent.world().CreateObject(name, &parent.transform());
  auto& e = o.AddComponent<Element>();
  e.anchorMin = at.anchorMin;
  e.anchorMax = at.anchorMax;
  e.pivot = at.pivot;
  e.position = at.position;
  e.size = at.size;
  return e;
}

Image& Panel(engine::SceneObject& o, Color color, float cornerRadius) {
  auto& image = o.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

Label& Text(engine::SceneObject& o, const AdsKit& kit, const std::string& text, float fontSize, Color color,
            engine::text::TextAlign alignment = engine::text::TextAlign::Center) {
  auto& label = o.AddComponent<Label>();
  label.fontSize = fontSize;
  // The floor for shrinking is held at or below the font size asked for, so a size under 14 does
  // not get a minimum larger than itself.
  label.minFontSize = std::min(fontSize, 14.0f);
  label.color = color;
  label.alignment = alignment;
  label.verticalAlignment = engine::text::VerticalAlign::Middle;
  label.overflow = engine::text::TextOverflow::Shrink;
  // Written after the settings above, so whatever the kit's writer changes on the label, such as
  // its alignment, is kept.
  kit.Write(label, text);
  return label;
}

// Fills the parent less inset on every side: an inset of 8 gives a size of -16 on both axes, split
// evenly by the centred pivot.
Element& Stretch(engine::SceneObject& parent, const char* name, float inset) {
  return Box(parent, name, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = Vec2(-2 * inset)});
}

engine::SceneObject& Canvas(engine::World& world, const char* name) {
  engine::SceneObject& root = world.CreateObject(name);
  root.AddComponent<Element>();
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.designSize = {1920, 1080};
  canvas.matchHeight = 1;
  canvas.drawOrder = kDrawOrder;
  return root;
}

// The frame and the card inside it.
engine::SceneObject& Framed(engine::SceneObject& outer, const AdsLook& look, float radius, float frame) {
  Panel(outer, look.frameColor, radius).shadowColor = {0, 0, 0, 0.4f};
  engine::SceneObject& inner = Stretch(outer, "Inside", frame).object();
  // The inner corner is rounded by less, so the frame keeps an even width around the bend: radius
  // 40 with a frame of 8 gives 32. The banner's 0 and 6 would give -6, hence the floor at 0.
  Panel(inner, look.cardColor, std::max(0.0f, radius - frame));
  return inner;
}

void Tag(engine::SceneObject& card, const AdsKit& kit, const AdsLook& look, const Place& at, float fontSize) {
  engine::SceneObject& tag = Box(card, "Tag", at).object();
  // Half the height as the radius rounds the tag's ends fully.
  Panel(tag, look.frameColor, at.size.y / 2);
  Text(Stretch(tag, "Text", 4).object(), kit, look.tag, fontSize, kDark).wrap = false;
}

}  // namespace

engine::SceneObject& BuildBanner(engine::World& world, const AdsKit& kit, BannerPosition position, BannerKind kind) {
  const AdsLook& look = LookOf(world);
  engine::SceneObject& root = Canvas(world, "Ad Banner");
  // Used for both anchors and the pivot, so the strip lies flush against its edge and inside the
  // screen.
  const float edge = position == BannerPosition::Top ? 0.0f : 1.0f;
  Place strip{.anchorMin = {0.5f, edge}, .anchorMax = {0.5f, edge}, .pivot = {0.5f, edge}, .size = {960, 120}};
  // Anchored to both sides with no extra size, the strip spans the whole width; the standard one
  // keeps its 960 units about the middle.
  if (kind == BannerKind::Smart) strip.anchorMin.x = 0, strip.anchorMax.x = 1, strip.size.x = 0;
  engine::SceneObject& inner = Framed(Box(root, "Strip", strip).object(), look, 0, 6);
  Tag(inner, kit, look,
      {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {24, 0}, .size = {84, 44}}, 24);
  Label& title =
      Text(Box(inner, "Title",
               {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .position = {128, 0}, .size = {340, -16}})
               .object(),
           kit, look.gameName, 64, look.frameColor, engine::text::TextAlign::Left);
  title.wrap = false;
  // Starts 20 units after the title, which ends at 128 + 340 = 468. A size of -512 less the offset
  // of 488 leaves 24 free at the right.
  Text(Box(inner, "Line",
           {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}, .position = {488, 0}, .size = {-512, -16}})
           .object(),
       kit, look.bannerLine, 36, look.textColor, engine::text::TextAlign::Left)
      .wrap = false;
  return root;
}

AdCard& BuildCard(engine::World& world, AdsKit& kit, CardKind kind) {
  const AdsLook& look = LookOf(world);
  const bool rewarded = kind == CardKind::Rewarded;
  engine::SceneObject& root = Canvas(world, rewarded ? "Ad Video" : "Ad Interstitial");
  // The dimmed screen takes every pointer, so nothing under the card is touched.
  Panel(Stretch(root, "Dim", 0).object(), kDim, 0);
  engine::SceneObject& card = Box(root, "Card", {.size = {1100, 640}}).object();
  engine::SceneObject& inner = Framed(card, look, 40, 8);
  Tag(inner, kit, look,
      {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {32, 30}, .size = {96, 48}}, 26);
  Text(Box(inner, "Title",
           {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 140}, .size = {-200, 150}})
           .object(),
       kit, look.gameName, 124, look.frameColor)
      .wrap = false;
  Text(Box(inner, "Line",
           {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 320}, .size = {-160, 130}})
           .object(),
       kit, rewarded ? look.rewardedLine : look.interstitialLine, 46, look.textColor);

  // On the canvas root, because Finish destroys the object that holds the AdCard, and the dimming,
  // the frame and the button must go with it.
  auto& ad = root.AddComponent<AdCard>();
  ad.kind = kind;
  engine::SceneObject& close =
      Box(inner, "Close",
          {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-24, 24}, .size = {88, 88}})
          .object();
  Panel(close, kClose, 44);
  auto& glyph = Stretch(close, "Glyph", 0).object().AddComponent<Label>();
  // The name of an icon, not a word to read, so it bypasses kit.Write and any translation.
  glyph.text = "close";
  glyph.icons = true;
  glyph.fontSize = 56;
  glyph.alignment = engine::text::TextAlign::Center;
  glyph.verticalAlignment = engine::text::VerticalAlign::Middle;
  auto& button = close.AddComponent<engine::ui::Button>();
  // The listener tests this Ref before the call, so a click with no card left does nothing.
  engine::Ref<AdCard> owner = &ad;
  ad.closeClick = button.onClick.code.Connect([owner] {
    if (owner) owner->Close();
  });
  ad.closeButton = &close;

  // An interstitial skips this block: its seconds stay 0 and its countdown and progress stay
  // unset, which Refresh allows for.
  if (rewarded) {
    ad.seconds = std::max(look.rewardedSeconds, kMinSeconds);
    // The inside is 1100 - 16 = 1084 wide, so the bar runs from 64 to 924 and the dial from 960 to
    // 1040.
    engine::SceneObject& bar =
        Box(inner, "Progress",
            {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0, 1}, .position = {64, -62}, .size = {-224, 24}})
            .object();
    Panel(bar, kTrack, 12);
    Image& fill = Panel(Stretch(bar, "Fill", 0).object(), look.frameColor, 12);
    fill.fill = engine::ui::FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.takesPointer = false;
    ad.progress = &fill;
    engine::SceneObject& dial =
        Box(inner, "Countdown",
            {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-44, -36}, .size = {80, 80}})
            .object();
    Panel(dial, look.frameColor, 40);
    ad.countdown = &Text(Stretch(dial, "Seconds", 6).object(), kit, "", 44, kDark);
    ad.countdown->wrap = false;
    // Shows the full time and an empty bar at once, before the first update.
    ad.Refresh();
  }
  return ad;
}

// The card ------------------------------------------------------------------------------------

int AdCard::SecondsLeft() const { return static_cast<int>(std::ceil(std::max(0.0f, seconds - watched))); }

void AdCard::Refresh() {
  // Rounded up: of 5 seconds, 0.3 watched still shows 5 and 4.2 watched shows 1, so 0 appears only
  // when the time is up. The digits go in directly, not through the kit's writer.
  if (countdown) countdown->text = std::to_string(SecondsLeft());
  if (progress) progress->fillAmount = seconds > 0 ? std::min(1.0f, watched / seconds) : 0;
}

void AdCard::OnUpdate() {
  // An interstitial never times out; it waits for Close or for the kit to replace it.
  if (ended_ || kind != CardKind::Rewarded) return;
  watched += world().unscaledDeltaTime();
  Refresh();
  if (watched >= seconds) {
    // Set before Finish, whose callback is the game's code: a Close from there, or a click later
    // in the frame, then returns early and nothing is reported twice. Finish comes last, as it
    // gives up this card's object.
    ended_ = true;
    AdsKit::Of(world()).Finish(*this, true);
  }
}

void AdCard::Close() {
  if (ended_) return;
  ended_ = true;
  AdsKit::Of(world()).Finish(*this, false);
}

}  // namespace ads
