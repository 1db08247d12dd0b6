// The shop panel's pieces: an item tile or cart row, a category button, and the labels of the
// current job.

#include "engine/base/number_text.h"
#include "game/core/game_manager.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"
#include "game/shops/shop_manager.h"

namespace Korvani {

namespace {
// Both helpers skip a widget the scene has not assigned, so a tile or row may leave out any of its
// parts.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetText(const engine::Ref<engine::text::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

// Both Init methods start here, because one widget class serves as tile and as cart row: whatever
// the previous use showed is hidden, and its click handler is dropped so that a reused widget
// cannot act twice on one press.
void ShopItemInterface::ResetData() {
  item = nullptr;
  Show(valGold, false);
  Show(valDiamond, false);
  Show(valTotal, false);
  Show(btnRemove, false);
  click_.Disconnect();
  if (icon) icon->sprite = nullptr;
  SetText(textName, {});
}

// Must run before a price is written: InitItemData uses currency without a null check.
void ShopItemInterface::InitReference() {
  shopManager = &ShopManager::Instance();
  currency = &Currency::Instance();
  button = GetComponent<engine::ui::Button>();
}

// Without an item nothing is recoloured, so the background and frame keep the colours they had.
void ShopItemInterface::SetColorData() {
  if (!item) return;
  if (background) background->color = item->GetColor();
  if (!frame) return;
  const GameManager& hub = GameManager::Instance();
  const float alpha = frame->color.a;
  switch (item->m_ItemType) {
    case Inventory::ItemType::Common: frame->color = hub.colorCommon; break;
    case Inventory::ItemType::Rare: frame->color = hub.colorRare; break;
    case Inventory::ItemType::Epic: frame->color = hub.colorEpic; break;
    case Inventory::ItemType::Legendary: frame->color = hub.colorLegendary; break;
    // An item type outside these four leaves the frame as it was.
    default: return;
  }
  frame->color.a = alpha;  // the frame keeps its own see-through
}

// Steps shared by a tile and a row: clear, find the managers, show the item's face. Items
// name themselves by a translation key, as the hotbar shows them, so the name is looked up.
static void Face(ShopItemInterface& face, InventoryItem* newItem) {
  if (face.icon) face.icon->sprite = newItem ? newItem->m_Icon : nullptr;
  if (!face.textName) return;
  std::string name = newItem ? newItem->m_Names : std::string();
  // With no Translation present, the raw key is shown.
  if (Translation::HasReference()) name = Translation::Instance().GetTranslationText(name);
  face.textName->text = std::move(name);
}

void ShopItemInterface::InitItemData(InventoryItem* newItem) {
  ResetData();
  InitReference();
  item = newItem;
  Face(*this, newItem);
  SetColorData();
  // A null item ends as a blank tile: prices hidden and no click connected.
  if (!item) return;
  // One price at most, gold first; the cart still counts both.
  if (item->m_BuyPriceGold > 0) {
    // An item priced 500 gold and 3 diamonds shows only the gold; one with both prices at 0 shows
    // neither.
    Show(valGold, true);
    SetText(textGold, currency->GetValue(item->m_BuyPriceGold));
  } else if (item->m_BuyPriceDiamond > 0) {
    Show(valDiamond, true);
    SetText(textDiamond, currency->GetValue(item->m_BuyPriceDiamond));
  }
  // The handler reads item when pressed, not when connected, so it adds whatever the tile holds at
  // that moment.
  if (button) click_ = button->onClick.code.Connect([this] { AddItemToCart(item.get()); });
}

// Unlike a tile, a row shows no price, since ResetData hid both, and its click removes instead of
// adding.
void ShopItemInterface::InitItemCart(InventoryItem* newItem, int newTotal) {
  ResetData();
  InitReference();
  item = newItem;
  Face(*this, newItem);
  SetColorData();
  Show(valTotal, true);
  SetText(textTotal, std::to_string(newTotal));
  Show(btnRemove, true);
  if (button) click_ = button->onClick.code.Connect([this] { RemoveCartItem(item.get()); });
}

void ShopItemInterface::AddItemToCart(InventoryItem* newItem) {
  // The shop is looked up at the press, so the item goes to the shop open now; with none open the
  // press does nothing.
  if (Shop* shop = shopManager ? shopManager->m_CurrentShop.get() : nullptr) shop->AddItemToCart(newItem, true);
}

void ShopItemInterface::RemoveCartItem(InventoryItem* newItem) {
  // The row goes even when no shop is open to update its cart.
  world().Destroy(object());
  if (Shop* shop = shopManager ? shopManager->m_CurrentShop.get() : nullptr) shop->RemoveCartItem(newItem);
}

void ShopCategoryButton::OnPointerUp(const engine::ui::PointerData&, bool released) {
  if (released) ShopManager::Instance().ShowItemList(buttonIndex);
}

// The button takes the press, so it passes the click on to its toggle.
void ShopCategoryButton::OnPointerClick(const engine::ui::PointerData& pointer) {
  if (auto* toggle = GetComponent<engine::ui::Toggle>(); toggle && toggle->isActiveAndEnabled())
    toggle->OnPointerClick(pointer);
}

// A label created before the manager leaves shop unset here; SetShopData fetches it on first use.
void ShopDataText::OnCreate() {
  if (ShopManager::HasReference()) shop = &ShopManager::Instance();
}

// The text is a snapshot taken at each enabling; a later change of job or day count shows only
// when SetShopData runs again.
void ShopDataText::OnEnable() { InitComponents(); }

void ShopDataText::InitComponents() {
  uiRichText = GetComponent<engine::text::Label>();
  SetShopData();
}

void ShopDataText::SetShopData() {
  if (!shop) shop = &ShopManager::Instance();
  std::string text;
  const Shop* job = shop->currentActiveWork.get();
  switch (type) {
    case TextKind::Workplace: text = job ? job->m_ShopName : std::string(); break;
    case TextKind::WorkSalary: text = job ? job->GetSallaryString() : std::string(); break;
    case TextKind::WorkingDays: text = job ? std::to_string(job->dayWork) : std::string(); break;
    // Counts for the shop being viewed, not the one worked at: with 4 days at the current job and
    // a new shop's panel open at 0, WorkingDays gives "4" and this gives "0".
    case TextKind::WorkingDayOnOpenedJob:
      text = shop->m_CurrentShop ? std::to_string(shop->m_CurrentShop->dayWork) : std::string();
      break;
  }
  if (uiRichText) uiRichText->text = text;
}

}  // namespace Korvani
