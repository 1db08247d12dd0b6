/*
 * Gathers the texts that content will show, then checks each against the translation tables.
 * Objects and Asset only collect: labels beside a TranslationText, item names and notice fields go
 * into shown_, table assets into tables_. Finish does the judging, because a table may be met
 * after the texts that need it, so it has to run after all the content has been passed in. A text
 * passes when any one table has a row for it, by the same FindRow that the game uses.
 */
#include "game/core/translation_check.h"

#include <string>
#include <vector>

// Naming a type needs each type its fields name, so the whole game is included.
#include "engine/text/label.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/notice_life.h"
#include "game/core/notice_texts.h"
#include "game/core/notifications.h"
#include "game/core/touch_placement.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/interacted_object.h"
#include "game/inventory/inventory_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/nodes/gameplay/currency_nodes.h"
#include "game/nodes/gameplay/data_events.h"
#include "game/nodes/gameplay/interface_nodes.h"
#include "game/nodes/gameplay/inventory_nodes.h"
#include "game/nodes/gameplay/lock_interaction.h"
#include "game/nodes/gameplay/notification_nodes.h"
#include "game/nodes/gameplay/pedestrian_nodes.h"
#include "game/nodes/gameplay/player_data_nodes.h"
#include "game/nodes/gameplay/shop_nodes.h"
#include "game/nodes/gameplay/vehicle_nodes.h"
#include "game/nodes/general/character_mount.h"
#include "game/nodes/general/conditions.h"
#include "game/nodes/general/draw_destination.h"
#include "game/nodes/general/hierarchy_getters.h"
#include "game/nodes/general/ik_settings.h"
#include "game/nodes/general/spot_set_active.h"
#include "game/nodes/general/spot_tooltip.h"
#include "game/nodes/general/stand_point_getters.h"
#include "game/nodes/general/touch_input.h"
#include "game/nodes/general/transform_move.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/pedestrians/ai_travel_destination.h"
#include "game/pedestrians/pedestrian_spawner.h"
#include "game/placement/build_item.h"
#include "game/placement/object_placer.h"
#include "game/placement/pivot_helper.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"
#include "game/vehicles/bike_controller.h"
#include "game/vehicles/car_controller.h"
#include "game/vehicles/navmesh_path_draw.h"
#include "game/vehicles/skid_manager.h"
#include "game/vehicles/trigger_to_collider.h"
#include "game/vehicles/vehicle_actions.h"
#include "game/vehicles/vehicle_camera.h"
#include "game/vehicles/vehicle_fuel_refill.h"

namespace Korvani {
namespace {

using engine::DataNode;
using engine::Diagnostics;
using engine::TypeInfo;

// A field whose text becomes a notice. Where content leaves it out, the type's own value is
// shown, so that is checked at the component's line. `member` names the text in each record
// of a list field.
struct NoticeField {
  // Held by reference, so the type's description must outlive the rule.
  const TypeInfo& type;
  const char* field;
  // Null for a plain text field; set, it makes the field a list whose records are each searched
  // for this name.
  const char* member = nullptr;
};

// A new notice field must be added here, or its text goes unchecked. The names have to match those
// written in content, since they are looked up as strings.
std::vector<NoticeField> NoticeFields() {
  const TypeInfo& shops = ShopManager::StaticType();
  return {
      {ManagerShowNotification::StaticType(), "m_NotifString"},
      {ManagerShowNotification::StaticType(), "m_NotifTitle"},
      {ManagerShowNewNotification::StaticType(), "m_NotifString"},
      {ManagerShowNewNotification::StaticType(), "m_NotifTitle"},
      {Inventory::StaticType(), "notifInventoryFull"},
      {Inventory::StaticType(), "notifItemNotAvailable"},
      {Currency::StaticType(), "notifAdded"},
      {Currency::StaticType(), "notifUsed"},
      {VehicleFuelRefill::StaticType(), "notifComplete"},
      // The level-up notice says the stat's name.
      {PlayerData::StaticType(), "listData", "name"},
      // notifTidakCukupLevel is never shown.
      {shops, "notifDanaKurang"},
      {shops, "notifSuccess"},
      {shops, "notifAddItemToCart"},
      {shops, "notifLevelTidakCukup"},
      {shops, "notifWorkOnOther"},
      {shops, "notifBelumBisaResign"},
      {shops, "notifTidakDiTerima"},
      {shops, "notifDiterima"},
      {shops, "notifResign"},
      {shops, "notifTidakBekerja"},
  };
}

// Keeps pointers to the tables it is given, so those assets must stay alive until Finish has run.
class TranslationCheck final : public content::CheckRule {
 public:
  explicit TranslationCheck(const engine::TypeRegistry& types) : types_(types), notices_(NoticeFields()) {}

  void Objects(const DataNode& root, Diagnostics&) override {
    // Labels are examined object by object, because a label counts only with a TranslationText on
    // the same object; notices are searched through the whole tree at once.
    content::ForEachObject(root, [&](const DataNode& object) { TranslatedLabels(object); });
    Notices(root);
  }

  void Asset(const engine::Asset& asset, const DataNode& file, Diagnostics&) override {
    if (const auto* table = dynamic_cast<const TranslationData*>(&asset)) {
      const DataNode* rows = file.Find("localeData");
      tables_.push_back({table, rows ? rows->pos() : file.pos()});
      // A table is the source of translations and not a text to check, so nothing in it is
      // collected.
      return;
    }
    // The names may be missing from the file; Shown accepts the null that Find then returns.
    if (asset.Type().IsA(InventoryItem::StaticType())) Shown(file.Find("m_Names"), "item name");
    Notices(file);  // an item's use lists may speak
  }

  void Finish(Diagnostics& faults) override {
    if (tables_.empty()) {
      // One fault stands for the missing table instead of one for every text. Content that shows
      // nothing needs no table and passes.
      if (!shown_.empty()) faults.Error({}, "no translation table (a TranslationData asset) in the content folder");
    } else {
      // These texts are written in code and have no place in content, so the fault is put at the
      // first table found.
      for (const char* text : notice_text::kAll)
        if (!HasRow(text))
          faults.Error(tables_.front().at,
                       "no translation row for the game's own notice text \"" + std::string(text) + "\"");
    }
    for (const Text& t : shown_)
      if (!HasRow(t.text))
        faults.Error(t.at, "no translation row for the " + t.what + " \"" + t.text + "\"" +
                               (t.field.empty() ? "" : " of " + t.field));
  }

 private:
  struct Text {
    std::string text;
    engine::SourcePos at;
    std::string what;
    std::string field;  // the field it is written in, where that is not plain
  };
  struct Table {
    const TranslationData* table;
    engine::SourcePos at;
  };

  // Empty text is dropped because FindRow has no row for an empty key, and a field deliberately
  // left blank would become a fault.
  void Shown(const DataNode* node, const std::string& what, const std::string& field = {}) {
    if (node && node->IsScalar() && !node->scalar().empty())
      shown_.push_back({node->scalar(), node->pos(), what, field});
  }

  // A label beside a TranslationText shows its authored text translated.
  void TranslatedLabels(const DataNode& object) {
    const DataNode* components = object.Find("components");
    if (!components) return;
    // The components are gone through to the end before deciding, since the TranslationText may be
    // listed after the label it translates.
    bool translated = false;
    std::vector<const DataNode*> labels;
    content::ForEachTyped(*components, types_, engine::Component::StaticType(),
                          [&](const TypeInfo& type, const DataNode& fields) {
                            if (type.IsA(TranslationText::StaticType())) translated = true;
                            if (type.IsA(engine::text::Label::StaticType())) labels.push_back(&fields);
                          });
    if (!translated) return;
    for (const DataNode* label : labels) Shown(label->Find("text"), "translated label");
  }

  void Notices(const DataNode& tree) {
    for (const NoticeField& notice : notices_)
      content::ForEachTyped(tree, types_, notice.type, [&](const TypeInfo& type, const DataNode& fields) {
        // Uses the name of the type that was found, which is the one the author wrote, and not the
        // one in the list of notice fields.
        const std::string field = type.name + "." + notice.field;
        const DataNode* value = fields.Find(notice.field);
        // For a list only the records written in content are read; a list that is left out adds
        // nothing.
        if (notice.member) {
          if (value && value->IsSequence())
            for (const DataNode& record : value->items()) Shown(record.Find(notice.member), "notice text", field);
        } else if (value) {
          Shown(value, "notice text", field);
        } else if (type.create) {
          // Left out: the type's own text shows, found where the component is written.
          const auto made = type.create();
          // A fresh instance holds the field's initial value, which is the text the game would
          // show.
          const std::string text = type.FieldText(*made, notice.field);
          if (!text.empty()) shown_.push_back({text, fields.pos(), "notice text", field});
        }
      });
  }

  // With several tables a row in one of them is enough.
  bool HasRow(const std::string& text) const {
    for (const Table& t : tables_)
      if (t.table->FindRow(text)) return true;
    return false;
  }

  // Kept by reference: the registry given to MakeTranslationCheck must outlive the rule that it
  // returns.
  const engine::TypeRegistry& types_;
  const std::vector<NoticeField> notices_;
  std::vector<Text> shown_;
  std::vector<Table> tables_;
};

}  // namespace

std::unique_ptr<content::CheckRule> MakeTranslationCheck(const engine::TypeRegistry& types) {
  return std::make_unique<TranslationCheck>(types);
}

}  // namespace Korvani
