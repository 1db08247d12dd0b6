// Every panel of the town's screen in each of the seven languages and back to English, on a
// phone, at 4:3 and at 21:9. The panels are found, not listed: each hidden child at the top of
// a screen canvas is one. The player opens them as they would: the HUD's buttons by finger
// (each is tried, and what opens is checked), the shop and the job vacancy at the warung's
// till by the interact key. Every label shown is then checked: a translated one shows its
// row's text in the language, any other text that has a row shows that row's text too, the
// direction is right to left in Arabic alone, and the whole text fits its box, which lies on
// the card or button under it. Every widget a finger can use on a panel lies on the screen,
// clear of the others.
//
// The language is the one thing the journey sets itself, as the settings would on a change.
// With KORVANI_JOURNEY_PICTURES naming a folder, the HUD and the shop and job panels are drawn
// there in Arabic, Chinese and Russian.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/text/layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "game/core/notifications.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "journey.h"

namespace journey {
namespace {

using Language = Translation::Language;

const std::string& Column(const LocaleData& row, Language language) {
  const std::string* columns[] = {&row.English, &row.Indonesia, &row.Melayu,    &row.Rusia,
                                  &row.Arab,    &row.Chinese,   &row.Portuguese};
  return *columns[static_cast<int>(language)];
}

class Languages : public Journey {
 protected:
  engine::ui::UiSystem& Ui() { return *world.GetService<engine::ui::UiSystem>(); }
  const TranslationData& Table() { return *Translation::Instance().translationData; }

  // The hidden objects at the top of each screen canvas: the panels the game shows and hides.
  std::vector<engine::SceneObject*> Panels() {
    std::vector<engine::SceneObject*> out;
    for (engine::ui::Canvas* canvas : world.FindComponents<engine::ui::Canvas>(engine::Search::IncludeInactive)) {
      if (canvas->mode == engine::ui::CanvasMode::World) continue;
      for (engine::Transform* child : canvas->transform().children())
        if (!child->object().activeSelf()) out.push_back(&child->object());
    }
    return out;
  }
  static bool Inside(const engine::SceneObject& object, const std::vector<engine::SceneObject*>& panels) {
    for (const engine::SceneObject* panel : panels)
      if (object.transform().IsChildOf(panel->transform())) return true;
    return false;
  }
  static engine::SceneObject* Shown(const std::vector<engine::SceneObject*>& panels) {
    for (engine::SceneObject* panel : panels)
      if (panel->activeSelf()) return panel;
    return nullptr;
  }

  // The box a label is drawn on: the nearest element above it with a picture of its own.
  static const engine::graphics::UiRect* Backing(const engine::SceneObject& label) {
    for (const engine::Transform* t = label.transform().parent(); t; t = t->parent())
      if (t->object().GetComponent<engine::ui::Image>())
        return &t->object().GetComponent<engine::ui::Element>()->rect();
    return nullptr;
  }

  // Every label shown under root speaks the language and fits, on a phone's screen, at 4:3
  // and at 21:9; the window is the phone's again afterwards.
  void ExpectSpoken(const engine::SceneObject& root, Language language, const std::string& where, bool panel = true) {
    for (const engine::Vec2 window :
         {engine::Vec2{kWidth, kHeight}, engine::Vec2{1024, 768}, engine::Vec2{2520, 1080}}) {
      session.Hear({.kind = EventKind::Resized, .x = window.x, .y = window.y});
      ExpectSpokenNow(root, language,
                      where + " at " + std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)), panel);
    }
    session.Hear({.kind = EventKind::Resized, .x = kWidth, .y = kHeight});
    Ui().Layout();
  }
  void ExpectSpokenNow(const engine::SceneObject& root, Language language, const std::string& where, bool panel) {
    Ui().Layout();
    const float scale = root.GetComponentInParent<engine::ui::Canvas>()->scale();
    const engine::Vec2 units = Ui().screenSize() / scale;
    int seen = 0;
    for (engine::text::Label* label : root.GetComponentsInChildren<engine::text::Label>()) {
      if (!label->object().activeInHierarchy() || label->icons || label->text.empty()) continue;
      // A notice speaks the language it was given in, and leaves soon.
      if (label->object().GetComponentInParent<Korvani::Notifications>()) continue;
      const std::string what = label->object().Path() + " \"" + label->text + "\" in " +
                               std::string(engine::EnumName(language)) + ", " + where;
      if (const auto* translated = label->object().GetComponent<TranslationText>()) {
        const LocaleData* row = Table().FindRow(translated->translation);
        EXPECT_NE(row, nullptr) << what << ": no row for \"" << translated->translation << "\"";
        if (row) {
          EXPECT_EQ(label->text, Column(*row, language)) << what;
        }
      } else {
        EXPECT_EQ(label->text, Table().GetTranslationText(label->text, language)) << what << ": another language's";
      }
      // The direction is set on the labels there are at a change; a label made later (a shop's
      // tile) keeps its template's.
      if (atChange_.count(label)) {
        EXPECT_EQ(label->rightToLeft, language == Language::Arab) << what;
      }

      const auto& r = label->object().GetComponent<engine::ui::Element>()->rect();
      const engine::text::TextLayout& laid = label->Layout({r.width, r.height}, scale);
      // The whole text at the size it is drawn: a shrunk text that still overflows, a clipped
      // line or an ellipsis all show up here as a text larger than its box.
      engine::text::TextStyle style;
      style.pixelSize = laid.pixelSize;
      style.rightToLeft = label->rightToLeft;
      style.wrap = label->wrap;
      style.lineSpacing = label->lineSpacing;
      style.language = label->language;
      const engine::text::TextLayout whole =
          engine::text::LayoutText(label->text, style, {r.width * scale, r.height * scale});
      EXPECT_LE(whole.size.x, r.width * scale + 1) << what << " runs out of its box";
      EXPECT_LE(whole.size.y, r.height * scale + 1) << what << " runs out of its box";
      EXPECT_FALSE(laid.glyphs.empty()) << what << " draws nothing";

      engine::graphics::UiRect outer{0, 0, units.x, units.y};
      if (const auto* backing = Backing(label->object())) outer = *backing;
      EXPECT_TRUE(r.x >= outer.x - 0.5f && r.y >= outer.y - 0.5f && r.x + r.width <= outer.x + outer.width + 0.5f &&
                  r.y + r.height <= outer.y + outer.height + 0.5f)
          << what << " lies outside what it is drawn on";
      ++seen;
    }
    if (panel) {
      EXPECT_GT(seen, 0) << where << ": no label shown";
      ExpectWidgetsClear(root, units, where);
    }
  }

  // Every widget a finger can use lies whole on the screen, and no two of them share any
  // ground, so that a tap meant for one never lands on another. Widgets in a scroll list may
  // be scrolled out of sight, and are held only to keeping clear of each other.
  void ExpectWidgetsClear(const engine::SceneObject& root, engine::Vec2 units, const std::string& where) {
    struct Widget {
      const engine::SceneObject* object;
      engine::graphics::UiRect rect;
    };
    std::vector<Widget> widgets;
    for (engine::ui::Selectable* widget : root.GetComponentsInChildren<engine::ui::Selectable>()) {
      const engine::SceneObject& o = widget->object();
      if (!o.activeInHierarchy()) continue;
      const auto& r = o.GetComponent<engine::ui::Element>()->rect();
      if (!o.GetComponentInParent<engine::ui::ScrollList>()) {
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= units.x + 0.5f && r.y + r.height <= units.y + 0.5f)
            << o.Path() << " lies off the screen, " << where;
      }
      widgets.push_back({&o, r});
    }
    for (std::size_t i = 0; i < widgets.size(); ++i)
      for (std::size_t j = i + 1; j < widgets.size(); ++j) {
        const auto &a = widgets[i].rect, &b = widgets[j].rect;
        const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        EXPECT_FALSE(across > 0.5f && down > 0.5f)
            << widgets[i].object->Path() << " and " << widgets[j].object->Path() << " overlap, " << where;
      }
  }

  // A finger on the panel's close button shuts it: the button named Close, or else one that
  // shows the close or back icon.
  void Close(engine::SceneObject& panel) {
    engine::ui::Button* close = nullptr;
    for (engine::ui::Button* button : panel.GetComponentsInChildren<engine::ui::Button>()) {
      if (!button->object().activeInHierarchy()) continue;
      if (button->object().name() == "Close") {
        close = button;
        break;
      }
      for (const engine::text::Label* glyph : button->object().GetComponentsInChildren<engine::text::Label>())
        if (glyph->icons && (glyph->text == "close" || glyph->text == "arrow_back") && !close) close = button;
    }
    ASSERT_NE(close, nullptr) << panel.Path() << " has no close button";
    TapUi(close->object());
    Frames(2);
    ASSERT_FALSE(panel.activeSelf()) << panel.Path() << " stays open after its close button";
  }

  void Speak(Language language) {
    Translation::Instance().SetLanguange(language);
    Seconds(0.3f);
    atChange_.clear();
    for (engine::text::Label* label : world.FindComponents<engine::text::Label>(engine::Search::IncludeInactive))
      atChange_.insert(label);
  }

  void Draw(Language language, const std::string& panel) {
    if (language == Language::Arab || language == Language::Chinese || language == Language::Rusia)
      Picture("languages_" + panel + "_" + std::string(engine::EnumName(language)));
  }

  std::set<const engine::text::Label*> atChange_;

  Korvani::InteractedObject* Till() {
    engine::SceneObject* at = world.Find("/Town/Warung/Warung Bu Sari/Till/Interaction");
    return at ? at->GetComponent<Korvani::InteractedObject>() : nullptr;
  }
};

TEST_F(Languages, EveryPanelSpeaksEachLanguageAndItsTextsFit) {
  const std::vector<engine::SceneObject*> panels = Panels();
  ASSERT_GE(panels.size(), 5u) << "the HUD's panels and the shop's";
  engine::SceneObject* hud = world.Find("/Town/HUD");
  ASSERT_NE(hud, nullptr);
  // Up to the warung's till, where both the shop and its vacancy open.
  ASSERT_NO_FATAL_FAILURE(WalkTo({Vec3(6.5f, 0, -60), Vec3(8.2f, 0, -58)}));
  ASSERT_NO_FATAL_FAILURE(TurnCameraTo(HeadingTo(Vec3(9.4f, 0, -56.5f))));
  ASSERT_NO_FATAL_FAILURE(WalkUntilInFocus("W", [&] { return Till(); }));
  auto& shops = Korvani::ShopManager::Instance();

  for (Language language : {Language::English, Language::Indonesia, Language::Melayu, Language::Rusia, Language::Arab,
                            Language::Chinese, Language::Portuguese, Language::English}) {
    ASSERT_NO_FATAL_FAILURE(Speak(language));
    const std::string tongue(engine::EnumName(language));
    std::set<engine::SceneObject*> opened;
    ExpectSpoken(*world.Find("/Town/HUD/Gameplay"), language, "the HUD");
    // And whatever else is on the screen: the till's prompt, here.
    for (engine::ui::Canvas* canvas : world.FindComponents<engine::ui::Canvas>())
      if (canvas->mode != engine::ui::CanvasMode::World && &canvas->object() != hud)
        ExpectSpoken(canvas->object(), language, canvas->object().Path(), false);
    Draw(language, "hud");

    // Every button the HUD shows, by finger; what it opens is checked and closed again. The
    // Photo button opens nothing and a photo needs drawing, which this journey does without:
    // the photo journey taps it.
    std::vector<engine::SceneObject*> buttons;
    for (engine::ui::Button* button : hud->GetComponentsInChildren<engine::ui::Button>())
      if (button->object().activeInHierarchy() && button->interactable && !Inside(button->object(), panels) &&
          button->object().Path() != "/Town/HUD/Gameplay/Menu/Screenshot")
        buttons.push_back(&button->object());
    ASSERT_FALSE(buttons.empty());
    for (engine::SceneObject* button : buttons) {
      ASSERT_NO_FATAL_FAILURE(TapUi(*button));
      engine::SceneObject* panel = Shown(panels);
      if (!panel) continue;
      opened.insert(panel);
      ExpectSpoken(*panel, language, panel->name());
      ASSERT_NO_FATAL_FAILURE(Close(*panel));
      EXPECT_TRUE(world.Find("/Town/HUD/Gameplay")->activeInHierarchy()) << "the HUD is back after " << panel->name();
    }

    // The shop at the till by a tap, its vacancy by a hold.
    // The panel the till has just opened: checked, drawn and closed.
    const auto checkOpened = [&](const char* what, const char* picture) {
      engine::SceneObject* panel = Shown(panels);
      ASSERT_NE(panel, nullptr);
      opened.insert(panel);
      ExpectSpoken(*panel, language, what);
      Draw(language, picture);
      ASSERT_NO_FATAL_FAILURE(Close(*panel));
    };
    Tap("E");
    Seconds(0.5f);
    ASSERT_TRUE(shops.isShopActive()) << tongue;
    ASSERT_NO_FATAL_FAILURE(checkOpened("the shop", "shop"));
    Hold("E", 1.3f);
    Seconds(0.5f);
    ASSERT_TRUE(shops.isJobInterfaceActive()) << tongue;
    ASSERT_NO_FATAL_FAILURE(checkOpened("the job vacancy", "job"));

    // A panel that neither a HUD button nor the till opens (one opened out in the town) is
    // shown here by the journey, so that its texts are checked all the same.
    for (engine::SceneObject* panel : panels) {
      if (opened.count(panel)) continue;
      std::printf("%s opens from no button of the HUD nor the till; shown by the journey\n", panel->Path().c_str());
      panel->SetActive(true);
      Frames(2);
      ExpectSpoken(*panel, language, panel->name());
      panel->SetActive(false);
      Frames(1);
    }
  }
}

}  // namespace
}  // namespace journey
