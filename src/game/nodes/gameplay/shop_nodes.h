#pragma once
// The shop and job nodes: put a displayed item into a shop's cart or buy it at once, open and
// close the shop and job panels, take a job through a broker, and make the customer at a stand
// point order. The item nodes read the item of the InventoryItemReflection on m_Item's object.

#include "game/economy/currency.h"
#include "kits/scripting/instruction.h"
#include "kits/scripting/sound_effect.h"
#include "kits/scripting/value_fields.h"

namespace Korvani {
class GameManager;
class InventoryItem;
}  // namespace Korvani

// Buys at once when both balances cover both prices (each test inclusive); the goods appear
// at the shop and the money goes without the wallet's notice. The clip plays and the destroy
// target goes whatever the answer.
class ShopBuyItemWithCash : public scripting::Instruction {
  KORVANI_TYPE(ShopBuyItemWithCash, scripting::Instruction, m_Shop, m_Item, m_AudioClip, m_Config, m_DestroyObject)

 public:
  scripting::ObjectField m_Shop;
  scripting::ObjectField m_Item;
  engine::AssetRef<audio::AudioClip> m_AudioClip;
  scripting::SoundEffectConfig m_Config;
  scripting::ObjectField m_DestroyObject;  // none: nothing is destroyed

  engine::Task<> Run(scripting::Args args) override;
  static void Describe(engine::TypeBuilder<ShopBuyItemWithCash>& type);

 private:
  engine::Ref<Korvani::GameManager> manager_;
  engine::Ref<Korvani::Currency> currency_;
  engine::AssetRef<Korvani::InventoryItem> item_;
};

// One more piece in the shop's cart, without money and without redrawing the panel.
class ShopAddItemToCart : public scripting::Instruction {
  KORVANI_TYPE(ShopAddItemToCart, scripting::Instruction, m_Shop, m_Item, m_AudioClip, m_Config, m_DestroyObject)

 public:
  scripting::ObjectField m_Shop;
  scripting::ObjectField m_Item;
  engine::AssetRef<audio::AudioClip> m_AudioClip;
  scripting::SoundEffectConfig m_Config;
  scripting::ObjectField m_DestroyObject;

  engine::Task<> Run(scripting::Args args) override;
  static void Describe(engine::TypeBuilder<ShopAddItemToCart>& type);

 private:
  engine::Ref<Korvani::GameManager> manager_;
  engine::Ref<Korvani::Currency> currency_;
};

// Hires at the shop when the balance is strictly above m_Required; takes no money.
class ShopApplyJobFromBroker : public scripting::Instruction {
  KORVANI_TYPE(ShopApplyJobFromBroker, scripting::Instruction, m_Shop, m_CurrencyType, m_Required)

 public:
  scripting::ObjectField m_Shop;
  Korvani::Currency::CurrencyType m_CurrencyType = Korvani::Currency::CurrencyType::Gold;
  double m_Required = 0;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ShopApplyJobFromBroker>& type);
};

// The panel nodes toggle: given a shop while closed they open, otherwise they close.
class ShopOpenInterface : public scripting::Instruction {
  KORVANI_TYPE(ShopOpenInterface, scripting::Instruction, shop)

 public:
  scripting::ObjectField shop;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ShopOpenInterface>& type);
};

class ShopCloseInterface : public scripting::Instruction {
  KORVANI_TYPE(ShopCloseInterface, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Close Shop UI"; }
  static void Describe(engine::TypeBuilder<ShopCloseInterface>& type);
};

class ShopOpenJobInterface : public scripting::Instruction {
  KORVANI_TYPE(ShopOpenJobInterface, scripting::Instruction, shop)

 public:
  scripting::ObjectField shop;

  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override;
  static void Describe(engine::TypeBuilder<ShopOpenJobInterface>& type);
};

class ShopCloseJobInterface : public scripting::Instruction {
  KORVANI_TYPE(ShopCloseJobInterface, scripting::Instruction)

 public:
  engine::Task<> Run(scripting::Args args) override;
  std::optional<std::string> Caption() const override { return "Close Job UI"; }
  static void Describe(engine::TypeBuilder<ShopCloseJobInterface>& type);
};

// The customer bound to the stand point orders from its shop.
class ShopPedestrianBuyItem : public scripting::Instruction {
  KORVANI_TYPE(ShopPedestrianBuyItem, scripting::Instruction, m_AIDestination)

 public:
  scripting::ObjectField m_AIDestination;

  engine::Task<> Run(scripting::Args args) override;
  static void Describe(engine::TypeBuilder<ShopPedestrianBuyItem>& type);
};
