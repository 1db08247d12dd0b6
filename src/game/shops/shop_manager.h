#pragma once
// The scene's one manager of shops and jobs: the shop panel with its catalogue, cart and
// checkout, the job-vacancy panel with hiring, the broker and resigning, the player's current
// job, where couriers deliver, and the taxi countdown. Both panels share m_CurrentShop, so a
// scene opens one of them at a time.
//
// Key in the default save file: "currentActiveWork", a reference to a scene shop. The manager
// writes it only once it has loaded it.

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets.h"
#include "game/core/singleton.h"

namespace Korvani {

class Currency;
class GameManager;
class InventoryItem;
class PlayerData;
class Shop;

class ShopManager : public Singleton<ShopManager> {
 public:
  KORVANI_NESTED_ENUM(JobType, Custom, Waiters, Cashier, Courier, Taxi)

  engine::Ref<Shop> m_CurrentShop;                  // the shop whose shop or job panel is open
  engine::AssetRef<engine::Template> m_ItemPrefab;  // tile and cart row: a ShopItemInterface and a Button
  engine::AssetRef<engine::Template> m_ButtonList;  // category button: ShopCategoryButton, Toggle, image on child 0
  engine::Ref<engine::Transform> m_ParentShopItem;
  engine::Ref<engine::Transform> m_ParentShopCart;
  engine::Ref<engine::Transform> m_ParentButtonList;
  engine::Ref<engine::SceneObject> m_TotalGold;  // shown while the gold total is above 0
  engine::Ref<engine::SceneObject> m_TotalDiamond;
  engine::Ref<engine::text::Label> m_TextTitle;
  engine::Ref<engine::text::Label> m_TextDesc;
  engine::Ref<engine::text::Label> m_TextCart;
  engine::Ref<engine::text::Label> m_TextGold;
  engine::Ref<engine::text::Label> m_TextDiamond;
  engine::Ref<engine::SceneObject> timeoutIndicator;  // taxi countdown
  engine::Ref<engine::ui::Image> timeoutIcon;         // not used
  engine::Ref<engine::text::Label> timeoutText;
  engine::Ref<engine::ui::Dropdown> m_DropdownJasa;  // option i is the shop's courier i
  engine::Ref<engine::ui::Button> m_ButtonCheckout;
  engine::Ref<engine::ui::Image> m_ShopIcon;    // not used
  engine::Ref<engine::Transform> homeLocation;  // where couriers deliver
  std::string notifDanaKurang = "Dana kurang !";
  std::string notifSuccess = "Pembelian berhasil !";
  std::string notifAddItemToCart = "Item di tambahkan ke keranjang !";
  engine::Ref<Shop> currentActiveWork;  // the player's job
  engine::Ref<engine::text::Label> textLowonganTitle;
  engine::Ref<engine::text::Label> textLowonganDesc;
  engine::Ref<engine::text::Label> textLowonganName;
  engine::Ref<engine::text::Label> textLowonganDetail;
  engine::AssetRef<engine::Template> requirementDataPrefab;  // image on child 0, label on child 1
  engine::Ref<engine::SceneObject> requirementDataParent;
  engine::Ref<engine::ui::Button> buttonLamarKerja;
  engine::Ref<engine::ui::Button> buttonResign;
  engine::Ref<engine::ui::Image> shopLowonganIcon;  // not used
  std::string notifLevelTidakCukup = "Pengalaman kerja masih kurang !";
  std::string notifWorkOnOther =
      "Kamu masih bekerja di tempat lain, resign terlebih dahulu untuk melamar di tempat ini !";
  std::string notifBelumBisaResign =
      "Resign di tolak, kamu harus bekerja minimal beberapa hari sesuai syarat yang di tetapkan !";
  std::string notifTidakDiTerima = "Kamu tidak di terima !";
  std::string notifDiterima = "Kamu diterima bekerja di sini !";
  std::string notifResign = "Kamu berhasil resign !";
  std::string notifTidakBekerja = "Kamu tidak bekerja di sini, jangan pede banget ui !";
  std::string notifTidakCukupLevel =
      "Level kamu belum memenuhin dan tidak bisa di terima di perusahaan / toko ini !";  // never shown
  KORVANI_TYPE(ShopManager, SingletonBase, m_CurrentShop, m_ItemPrefab, m_ButtonList, m_ParentShopItem,
               m_ParentShopCart, m_ParentButtonList, m_TotalGold, m_TotalDiamond, m_TextTitle, m_TextDesc, m_TextCart,
               m_TextGold, m_TextDiamond, timeoutIndicator, timeoutIcon, timeoutText, m_DropdownJasa, m_ButtonCheckout,
               m_ShopIcon, homeLocation, notifDanaKurang, notifSuccess, notifAddItemToCart, currentActiveWork,
               textLowonganTitle, textLowonganDesc, textLowonganName, textLowonganDetail, requirementDataPrefab,
               requirementDataParent, buttonLamarKerja, buttonResign, shopLowonganIcon, notifLevelTidakCukup,
               notifWorkOnOther, notifBelumBisaResign, notifTidakDiTerima, notifDiterima, notifResign,
               notifTidakBekerja, notifTidakCukupLevel)
  static void Describe(engine::TypeBuilder<ShopManager>& type);

  // Shop panel.
  void ShowShopInterface(Shop* shop);
  void ShowCurrentShop(bool state);
  void SetShopData();
  void InitList();
  void SetItemList(int listIdx);
  void ShowItemList(int listIdx);
  void ClearItemList();
  void UpdateCartList();
  void ClearCartList();
  bool isShopActive() const { return isShopActive_; }

  // Job panel.
  void ShowJobInterface(Shop* shop);
  void ShowCurrentSelectedJob(bool state);
  void SetJobData();
  void ClearRequireList();
  void ApplyFromBroker(Shop* jobTarget);
  bool isJobInterfaceActive() const { return isJobInterfaceActive_; }

  // Taxi countdown: a quarter second per metre from posA to posB, shown while it runs; at
  // zero it ends tShop's ride unpaid. Each ride has its own countdown, which its end stops.
  void InitTaxiTimeout(engine::Transform* posA, engine::Transform* posB, Shop* tShop);
  void SetActiveTimeout(bool state, const engine::ui::Sprite* icon = nullptr);  // the icon is not used
  void StopTaxiTimeout(const Shop* tShop);
  // "mm:ss", whole minutes and seconds of at least two digits each (6000 s read 100:00).
  static std::string TimeoutText(long long seconds);

  // Saved state; public for the delayed call by name.
  void Load();

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitJasaKirim();
  void CheckOut();
  void TakeThisJob();
  void Resign();
  void Save();
  static std::string Translate(const std::string& text);
  static void DestroyChildren(engine::Transform* parent);
  engine::Task<> CountTimeout(double time, engine::Ref<Shop> tShop);

  engine::Ref<GameManager> manager;
  engine::Ref<PlayerData> playerData;
  engine::Ref<Currency> currency;
  bool isShopActive_ = false;
  bool isJobInterfaceActive_ = false;
  bool loaded_ = false;
  struct Countdown {
    engine::Ref<Shop> shop;
    engine::RoutineId routine;
  };
  std::vector<Countdown> countdowns_;  // the running ones, one per shop with a ride
  // The manager's own listeners, there only while their panel is open.
  engine::Connection courierChange_, checkoutClick_, applyClick_, resignClick_;
};

// One item tile of the catalogue, or one row of the cart.
class ShopItemInterface : public engine::Component {
 public:
  engine::AssetRef<InventoryItem> item;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> frame;       // rarity colour
  engine::Ref<engine::ui::Image> background;  // rarity colour at alpha 0.35
  engine::Ref<engine::text::Label> textName;
  engine::Ref<engine::text::Label> textGold;
  engine::Ref<engine::text::Label> textDiamond;
  engine::Ref<engine::text::Label> textTotal;
  engine::Ref<engine::SceneObject> valGold;
  engine::Ref<engine::SceneObject> valDiamond;
  engine::Ref<engine::SceneObject> valTotal;
  engine::Ref<engine::SceneObject> btnRemove;
  KORVANI_TYPE(ShopItemInterface, engine::Component, item, icon, frame, background, textName, textGold, textDiamond,
               textTotal, valGold, valDiamond, valTotal, btnRemove)

  void InitItemData(InventoryItem* newItem);
  void InitItemCart(InventoryItem* newItem, int newTotal);

 private:
  void InitReference();
  void ResetData();
  void SetColorData();
  void AddItemToCart(InventoryItem* newItem);
  void RemoveCartItem(InventoryItem* newItem);

  engine::Ref<Currency> currency;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<ShopManager> shopManager;
  engine::Connection click_;  // the tile's or row's one click listener
};

// One category button: a release shows its category. It takes the press itself, so it comes
// before the Toggle on its object and hands the click on to it.
class ShopCategoryButton : public engine::Component, public engine::ui::PointerHandler {
 public:
  int buttonIndex = 0;
  KORVANI_TYPE(ShopCategoryButton, engine::Component, buttonIndex)

  bool WantsPress() const override { return true; }
  void OnPointerDown(const engine::ui::PointerData&) override {}
  void OnPointerUp(const engine::ui::PointerData&, bool released) override;
  void OnPointerClick(const engine::ui::PointerData& pointer) override;
};

// A label of the current job: where, what it pays, how many days.
class ShopDataText : public engine::Component {
 public:
  KORVANI_NESTED_ENUM(TextKind, Workplace, WorkSalary, WorkingDays, WorkingDayOnOpenedJob)
  TextKind type = TextKind::Workplace;
  KORVANI_TYPE(ShopDataText, engine::Component, type)

  void InitComponents();
  void SetShopData();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::text::Label> uiRichText;
  engine::Ref<ShopManager> shop;
};

}  // namespace Korvani
