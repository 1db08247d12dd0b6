// The shop manager's shop panel: opening and closing it for a shop, the category buttons, the
// item tiles and cart rows, the courier options, the totals and the checkout.

#include "game/shops/shop_manager.h"

#include "engine/base/number_text.h"
#include "engine/scene/builder.h"
#include "game/core/game_manager.h"
#include "game/core/notice_texts.h"
#include "game/core/translation.h"
#include "game/economy/currency.h"
#include "game/economy/player_data.h"
#include "game/inventory/inventory_item.h"
#include "game/pedestrians/ai_behaviour.h"
#include "game/pedestrians/ai_destination.h"
#include "game/pedestrians/ai_interface.h"
#include "game/shops/shop.h"

namespace Korvani {

namespace {

constexpr double kLoadDelay = 1;  // seconds after creation, as the shops load
const engine::Vec3 kCategoryScale{0.8f, 1, 1};

// This and the two helpers below skip an unset reference, so a scene may leave out a label, object
// or widget.
void SetText(const engine::Ref<engine::text::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetUsable(engine::ui::Selectable* widget, bool usable) {
  if (widget) widget->interactable = usable;
}

}  // namespace

// Destruction comes at the end of the frame; children already going are left alone.
void ShopManager::DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  for (engine::Transform* child : parent->children())
    if (!child->object().IsDestroying()) child->object().world().Destroy(child->object());
}

// Registers Load under the name that CallLater uses in OnCreate; the two strings must stay the
// same.
void ShopManager::Describe(engine::TypeBuilder<ShopManager>& type) { type.Operation("Load", &ShopManager::Load); }

void ShopManager::OnCreate() {
  manager = &GameManager::Instance();
  currency = &Currency::Instance();
  playerData = &PlayerData::Instance();
  CallLater("Load", kLoadDelay);
}

void ShopManager::OnDisable() { Save(); }
void ShopManager::OnDestroy() { Save(); }

// Without a Translation in the scene the text is returned unchanged.
std::string ShopManager::Translate(const std::string& text) {
  return Translation::HasReference() ? Translation::Instance().GetTranslationText(text) : text;
}

// Works as a toggle: a call while the panel is open closes it, even when it names another shop.
// With shop A open, a call for B only closes the panel, and a second call for B opens it. A null
// shop also ends in the closed state.
void ShopManager::ShowShopInterface(Shop* shop) {
  m_CurrentShop = shop;
  bool state = false;
  if (isShopActive_) ShowCurrentShop(false);
  else if (shop) ShowCurrentShop(state = true);
  else ShowCurrentShop(false);
  isShopActive_ = state;
}

void ShopManager::ShowCurrentShop(bool state) {
  GameManager& hub = GameManager::Instance();
  hub.isMobile = true;
  hub.SetMouseState(false);
  // Asking to open without a current shop falls through to the closing steps below.
  if (state && m_CurrentShop) {
    Shop& shop = *m_CurrentShop;
    SetShopData();
    hub.SetActiveUI(GameManager::UIPanel::UIMerchant, true);
    hub.SetActiveUI(GameManager::UIPanel::UIGameplay, false);
    // Fills the options and resets the choice to 0 before the listener is connected, so opening
    // the panel does not set off a recount.
    InitJasaKirim();
    if (m_DropdownJasa) {
      // The fee is part of the gold total, so another courier means recounting the totals, which
      // also refreshes the labels.
      courierChange_ = m_DropdownJasa->onChange.code.Connect([this](int) {
        if (m_CurrentShop) m_CurrentShop->UpdateShopData();
      });
    }
    // The courier choice and the checkout start disabled. A cart left from an earlier visit
    // enables them again through UpdateShopData below.
    SetUsable(m_DropdownJasa.get(), false);
    if (m_ButtonCheckout) checkoutClick_ = m_ButtonCheckout->onClick.code.Connect([this] { CheckOut(); });
    SetUsable(m_ButtonCheckout.get(), false);
    // SetItemList only adds buttons, so the old ones have to be cleared first. Category 0 is then
    // opened.
    InitList();
    SetItemList(0);
    // The cart belongs to the shop and outlives the panel, as closing removes only the rows.
    // Reopening draws them again and recounts with courier 0.
    if (!shop.m_CartItem.empty()) {
      UpdateCartList();
      shop.UpdateShopData();
    }
    return;
  }
  hub.SetActiveUI(GameManager::UIPanel::UIMerchant, false);
  hub.SetActiveUI(GameManager::UIPanel::UIGameplay, true);
  // Only the manager's own listeners go; the scene's (a click sound) stay bound.
  courierChange_.Disconnect();
  checkoutClick_.Disconnect();
  SetUsable(m_DropdownJasa.get(), false);
  SetUsable(m_ButtonCheckout.get(), false);
  // From here on the methods that fill the panel do nothing, since each checks m_CurrentShop
  // first.
  m_CurrentShop = nullptr;
  ClearItemList();
  ClearCartList();
}

// Displays the totals the shop already holds and calculates none, so UpdateShopData has to run
// first after a change to the cart.
void ShopManager::SetShopData() {
  if (!m_CurrentShop) return;
  const Shop& shop = *m_CurrentShop;
  if (m_TextTitle) m_TextTitle->text = Translate(shop.m_ShopName);
  if (m_TextDesc) m_TextDesc->text = Translate(shop.m_ShopDescription);
  // Both totals are blanked and hidden first, then shown only when above 0. A cart of 120 gold and
  // no diamonds shows gold alone.
  SetText(m_TextDiamond, {});
  SetText(m_TextGold, {});
  Show(m_TotalDiamond, false);
  Show(m_TotalGold, false);
  SetText(m_TextCart, engine::FormatGeneral(shop.totalItemInCart));
  const Currency& wallet = Currency::Instance();
  if (shop.totalItemGold > 0) {
    Show(m_TotalGold, true);
    SetText(m_TextGold, wallet.GetValue(shop.totalItemGold));
  }
  if (shop.totalItemDiamond > 0) {
    Show(m_TotalDiamond, true);
    SetText(m_TextDiamond, wallet.GetValue(shop.totalItemDiamond));
  }
  // Negative totals (a negative fee) leave both as they were, as neither rule says otherwise.
  if (shop.totalItemGold > 0 || shop.totalItemDiamond > 0) {
    SetUsable(m_ButtonCheckout.get(), true);
    SetUsable(m_DropdownJasa.get(), true);
  } else if (shop.totalItemGold == 0 && shop.totalItemDiamond == 0) {
    SetUsable(m_ButtonCheckout.get(), false);
    SetUsable(m_DropdownJasa.get(), false);
  }
}

// The options keep the order of m_JasaKirim, because the chosen position is later used as an index
// into that list. Skipping or sorting entries here would charge the wrong courier.
void ShopManager::InitJasaKirim() {
  if (!m_DropdownJasa || !m_CurrentShop) return;
  engine::ui::Dropdown& dropdown = *m_DropdownJasa;
  dropdown.options.clear();
  const Currency& wallet = Currency::Instance();
  // The name in the player's language, as the chosen courier's is kept in jasaKirim.
  for (const JasaKirim& courier : m_CurrentShop->m_JasaKirim)
    dropdown.options.push_back(Translate(courier.name) + " " + wallet.GetValue(courier.value));
  // Set without notifying, so filling the list triggers no recount of its own.
  dropdown.SetValueWithoutNotify(0);
}

void ShopManager::InitList() {
  DestroyChildren(m_ParentButtonList.get());
  DestroyChildren(m_ParentShopItem.get());
}

// Makes one button per category and opens the one at listIdx. An index outside the list still
// makes the buttons but switches none on and shows no items.
void ShopManager::SetItemList(int listIdx) {
  if (!m_CurrentShop || !m_ButtonList) return;
  const auto& categories = m_CurrentShop->m_ShopData;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    engine::SceneObject& button = engine::Instantiate(world(), *m_ButtonList, m_ParentButtonList.get());
    button.transform().SetLocalScale(kCategoryScale);
    if (engine::Transform* first = button.transform().GetChild(0))
      if (auto* image = first->object().GetComponent<engine::ui::Image>()) image->sprite = categories[i].icon;
    button.SetName("Button List " + std::to_string(i));
    // The button keeps its position because that is the category it shows when released.
    if (auto* category = button.GetComponent<ShopCategoryButton>()) category->buttonIndex = static_cast<int>(i);
    if (static_cast<int>(i) == listIdx) {
      if (auto* toggle = button.GetComponent<engine::ui::Toggle>()) toggle->SetIsOn(true);
      ShowItemList(static_cast<int>(i));
    }
  }
}

// The old tiles go before the checks, so a missing shop or an index outside the categories leaves
// an empty list rather than the previous category's items.
void ShopManager::ShowItemList(int listIdx) {
  ClearItemList();
  if (!m_CurrentShop || !m_ItemPrefab || listIdx < 0) return;
  const auto& categories = m_CurrentShop->m_ShopData;
  if (static_cast<std::size_t>(listIdx) >= categories.size()) return;
  for (const auto& item : categories[static_cast<std::size_t>(listIdx)].items) {
    engine::SceneObject& tile = engine::Instantiate(world(), *m_ItemPrefab, m_ParentShopItem.get());
    tile.transform().SetLocalScale({1, 1, 1});
    if (auto* face = tile.GetComponent<ShopItemInterface>()) face->InitItemData(item.get());
  }
}

void ShopManager::ClearItemList() { DestroyChildren(m_ParentShopItem.get()); }

// Rebuilds all rows from the shop's cart lines instead of patching single ones, so the rows cannot
// drift from the cart. With no current shop the list ends up empty.
void ShopManager::UpdateCartList() {
  ClearCartList();
  if (!m_CurrentShop || !m_ItemPrefab) return;
  for (const CartItem& line : m_CurrentShop->m_CartItem) {
    // Rows use the same prefab as the catalogue tiles; InitItemCart, given the line's count, sets
    // one up as a cart row.
    engine::SceneObject& row = engine::Instantiate(world(), *m_ItemPrefab, m_ParentShopCart.get());
    row.transform().SetLocalScale({1, 1, 1});
    if (auto* face = row.GetComponent<ShopItemInterface>()) face->InitItemCart(line.item.get(), line.totalItem);
  }
}

void ShopManager::ClearCartList() { DestroyChildren(m_ParentShopCart.get()); }

// Checks the wallet, shows the notice and hands the payment to the shop. The totals were last set
// by UpdateShopData, so the gold compared here already contains the fee.
void ShopManager::CheckOut() {
  if (!m_CurrentShop) return;
  Shop& shop = *m_CurrentShop;
  const Currency& wallet = Currency::Instance();
  const double gold = wallet.GetData(Currency::CurrencyType::Gold);
  const double diamonds = wallet.GetData(Currency::CurrencyType::Diamond);
  GameManager& hub = GameManager::Instance();
  // Both currencies are checked before either is reduced, so a cart is paid in full or not at all.
  // An exact balance is enough: 120 gold covers a total of 120, while 119 is refused and the cart
  // stays as it was.
  if (gold < shop.totalItemGold || diamonds < shop.totalItemDiamond) {
    return hub.ShowNotification(GameManager::NotificationType::Danger, GameManager::NotificationMode::Main,
                                notifDanaKurang, notice_text::kNotifications, nullptr, 0);
  }
  hub.ShowNotification(GameManager::NotificationType::Good, GameManager::NotificationMode::Main, notifSuccess,
                       notice_text::kNotifications, nullptr, 0);
  // Also empties the cart, which brings the totals to 0 and so disables the checkout button until
  // something is added again.
  shop.PaymentSuccess();
}

}  // namespace Korvani
