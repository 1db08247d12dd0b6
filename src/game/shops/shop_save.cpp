// What shops and the shop manager keep between runs, in the default save file. Both write
// only after they have loaded: a scene left within its first second must not put defaults over
// the job and the unpaid wages.

#include "engine/base/log.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "kits/save/links.h"
#include "kits/save/save_store.h"

namespace Korvani {

namespace {

constexpr const char* kCurrentWork = "currentActiveWork";
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPerMonth = 30;

// One saved field: its key literal, to which the shop's name is appended.
template <class T>
struct Saved {
  const char* key;
  T Shop::*field;
};

// Each kind in the order of the file's keys: the two bools, the three ints, the two doubles.
constexpr Saved<bool> kBools[] = {{"isShopOpen", &Shop::isShopOpen}, {"isWorkHere", &Shop::isWorkHere}};
constexpr Saved<int> kInts[] = {
    {"dayWork", &Shop::dayWork}, {"weekWork", &Shop::weekWork}, {"monthWork", &Shop::monthWork}};
constexpr Saved<double> kDoubles[] = {{"totalGoldSallary", &Shop::totalGoldSallary},
                                      {"totalDiamondSallary", &Shop::totalDiamondSallary}};

}  // namespace

void Shop::Save() {
  if (!loaded_) return;
  save::SaveStore& store = save::SaveStore::Of(world());
  for (const auto& s : kBools) store.Save(s.key + m_ShopName, this->*s.field);
  for (const auto& s : kInts) store.Save(s.key + m_ShopName, this->*s.field);
  for (const auto& s : kDoubles) store.Save(s.key + m_ShopName, this->*s.field);
}

void Shop::Load() {
  save::SaveStore& store = save::SaveStore::Of(world());
  for (const auto& s : kBools) store.TryLoad(s.key + m_ShopName, this->*s.field);
  for (const auto& s : kInts) store.TryLoad(s.key + m_ShopName, this->*s.field);
  for (const auto& s : kDoubles) store.TryLoad(s.key + m_ShopName, this->*s.field);
  // The period counts are not kept; they follow from the days worked, so that short sittings
  // still reach a payday.
  dayCountForWeek = dayWork % kDaysPerWeek;
  dayCountForMonth = dayWork % kDaysPerMonth;
  loaded_ = true;
}

// The current job as a record: the link to the scene's shop beside its name, so the file says
// which shop it was.
void ShopManager::Save() {
  if (!loaded_) return;
  save::Record record;
  record.Set("shop", save::Value(save::LinkTo(currentActiveWork.get())));
  record.Set("m_ShopName", save::Value(currentActiveWork ? currentActiveWork->m_ShopName : std::string()));
  save::SaveStore::Of(world()).Save(kCurrentWork, record);
}

void ShopManager::Load() {
  save::SaveStore& store = save::SaveStore::Of(world());
  save::Record record;
  if (store.TryLoad(kCurrentWork, record)) {
    engine::Ref<Shop> shop;
    if (record.TryGet("shop", shop, &world())) currentActiveWork = shop;
  }
  loaded_ = true;
}

}  // namespace Korvani
