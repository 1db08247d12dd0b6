// Hiring, refusals and resigning, the eight salary systems over two runs of the game, the
// broker, and what the job keeps between runs.

#include "shop_fixture.h"

namespace {

using namespace shoptest;
using System = Shop::SallarySytem;

// The job panel's two buttons, the rest of the panel left out.
void JobButtons(Scene& s) {
  s.shops->buttonLamarKerja = &s.world.CreateObject("Apply").AddComponent<engine::ui::Button>();
  s.shops->buttonResign = &s.world.CreateObject("Resign").AddComponent<engine::ui::Button>();
}

void Job(Shop& s) {
  s.isJobAvailable = true;
  s.skillRequirement = {{Korvani::DataSelector{Scene::Stat(1, "Cooking")}, 3}};
}

void Apply(Scene& s, Shop& shop) {
  s.shops->ShowJobInterface(&shop);
  s.shops->buttonLamarKerja->Press();
}

void Resign(Scene& s, Shop& shop) {
  s.shops->ShowJobInterface(&shop);
  s.shops->buttonResign->Press();
}

TEST_F(Shops, HiringWantsTheLevelsThenNoOtherJobAndResigningWantsSevenDays) {
  Scene scene(JobButtons);
  Shop& warung = scene.AddShop("Warung", Job);
  Shop& toko = scene.AddShop("Toko", Job);
  Shop& none = scene.AddShop("Rumah");
  scene.Frames(1);
  scene.shops->ShowJobInterface(&none);  // no job: nothing opens
  EXPECT_FALSE(scene.shops->isJobInterfaceActive());

  scene.data->listData[1].currentLevel = 2;
  Apply(scene, warung);
  EXPECT_FALSE(warung.isWorkHere);
  EXPECT_TRUE(scene.shops->isJobInterfaceActive());
  scene.data->listData[1].currentLevel = 3;  // equal to the requirement passes
  scene.shops->buttonLamarKerja->Press();
  EXPECT_TRUE(warung.isWorkHere);
  EXPECT_EQ(scene.shops->currentActiveWork.get(), &warung);
  EXPECT_FALSE(scene.shops->isJobInterfaceActive());  // hiring closes the panel

  scene.data->listData[1].currentLevel = 2;  // levels are tested before the job held
  Apply(scene, toko);
  scene.data->listData[1].currentLevel = 5;
  scene.shops->buttonLamarKerja->Press();
  EXPECT_FALSE(toko.isWorkHere);
  scene.shops->ShowJobInterface(nullptr);
  const ShopManager& m = *scene.shops;
  EXPECT_EQ(scene.Notices(Mode::Main), (std::vector<std::string>{m.notifLevelTidakCukup, m.notifDiterima,
                                                                 m.notifLevelTidakCukup, m.notifWorkOnOther}));

  // The resign button shows only where the player works.
  Resign(scene, warung);
  EXPECT_TRUE(scene.shops->buttonResign->object().activeSelf());
  EXPECT_FALSE(scene.shops->buttonLamarKerja->object().activeSelf());
  for (int day = 0; day < 6; ++day) scene.PassDay();
  scene.shops->buttonResign->Press();
  EXPECT_TRUE(warung.isWorkHere);
  EXPECT_EQ(scene.Notices(Mode::Main).back(), m.notifBelumBisaResign);
  scene.PassDay();
  EXPECT_EQ(warung.dayWork, 7);
  EXPECT_EQ(warung.weekWork, 1);
  scene.shops->buttonResign->Press();
  EXPECT_EQ(scene.Notices(Mode::Main).back(), m.notifResign);
  EXPECT_FALSE(warung.isWorkHere);
  EXPECT_EQ(warung.dayWork + warung.weekWork + warung.monthWork, 0);
  EXPECT_EQ(scene.shops->currentActiveWork.get(), nullptr);
  EXPECT_FALSE(scene.shops->isJobInterfaceActive());
  // Reopened, the panel offers the job again and hides the resign button; a scene that shows
  // it anyway gets the kind refusal.
  scene.shops->ShowJobInterface(&warung);
  EXPECT_FALSE(scene.shops->buttonResign->object().activeSelf());
  EXPECT_TRUE(scene.shops->buttonLamarKerja->object().activeSelf());
  scene.shops->buttonResign->object().SetActive(true);
  scene.shops->buttonResign->Press();
  EXPECT_EQ(scene.Notices(Mode::Main).back(), m.notifTidakBekerja);
  scene.shops->ShowJobInterface(nullptr);

  // A requirement on a stat the player does not have is a content fault, reported, and refused.
  Shop& kantor = scene.AddShop("Kantor", [](Shop& s) {
    s.isJobAvailable = true;
    s.skillRequirement = {{Korvani::DataSelector{Scene::Stat(9, "Unknown")}, 1}};
  });
  const int errors = engine::log::ErrorCount();
  Apply(scene, kantor);
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  EXPECT_FALSE(kantor.isWorkHere);
  EXPECT_EQ(scene.Notices(Mode::Main).back(), m.notifLevelTidakCukup);
}

// 60 working days, each with orders at 150 (one on odd days, two on even days) and a fixed
// rate of 1000, with the game left after day 27 (mid-week, three days before a month is full)
// and started again from the same save folder. The figures are worked out by hand from what
// each system pays and when: up to day n there are n + n/2 orders (n/2 rounded down).
TEST_F(Shops, EverySalarySystemPaysToTheCoinAcrossARestart) {
  struct Case {
    System system;
    double paidAtRestart, pendingAtRestart;  // after day 27
    double paid, pending;                    // after day 60
  };
  const Case cases[] = {
      // 40 orders by day 27, 90 by day 60, each paid as it is served.
      {System::PaidPerItem, 6000, 0, 13500, 0},
      {System::PaidPerDayFromTotalItem, 6000, 0, 13500, 0},
      // Paid through day 21 (31 orders) and day 56 (84); days 22-27 hold 9, days 57-60 hold 6.
      {System::PaidPerWeekFromTotalItem, 4650, 1350, 12600, 900},
      // Paid on days 30 and 60 only.
      {System::PaidPerMonthFromTotalItem, 0, 6000, 13500, 0},
      {System::PaidDaily, 27000, 0, 60000, 0},
      {System::PaidWeekly, 3000, 0, 8000, 0},  // days 7, 14, ... 56
      {System::PaidMonthly, 0, 0, 2000, 0},    // days 30 and 60
  };
  const auto configure = [](System system) {
    return [system](Shop& s) {
      s.isJobAvailable = true;
      s.sallarySytem = system;
      s.sallaryPerItem = 150;
      s.sallary = 1000;
      s.levelIncrement = {Korvani::DataSelector{Scene::Stat(2, "Service")}};
    };
  };
  const auto work = [](Scene& scene, Shop& shop, int firstDay, int lastDay) {
    for (int day = firstDay; day <= lastDay; ++day) {
      for (int order = 0; order < 1 + (day % 2 == 0); ++order) shop.PayBuyedItem();
      scene.PassDay();
    }
  };
  for (const Case& k : cases) {
    const char* name = EnumMembers(k.system)[static_cast<std::size_t>(k.system)].data();
    std::filesystem::remove_all(save::DataFolder());
    {
      Scene first;
      Shop& shop = first.AddShop("Warung", configure(k.system));
      first.Seconds(1.1f);  // loaded
      first.shops->ApplyFromBroker(&shop);
      work(first, shop, 1, 27);
      EXPECT_EQ(first.Gold(), k.paidAtRestart) << name;
      EXPECT_EQ(shop.totalGoldSallary, k.pendingAtRestart) << name;
    }
    Scene second;
    Shop& shop = second.AddShop("Warung", configure(k.system));
    second.Seconds(1.1f);
    ASSERT_TRUE(shop.isWorkHere) << name;
    EXPECT_EQ(second.shops->currentActiveWork.get(), &shop) << name;
    EXPECT_EQ(shop.dayWork, 27) << name;
    EXPECT_EQ(second.Gold(), k.paidAtRestart) << name;
    EXPECT_EQ(shop.totalGoldSallary, k.pendingAtRestart) << name;
    work(second, shop, 28, 60);
    EXPECT_EQ(second.Gold(), k.paid) << name;
    EXPECT_EQ(shop.totalGoldSallary, k.pending) << name;
    EXPECT_EQ(shop.dayWork, 60) << name;
    EXPECT_EQ(shop.weekWork, 8) << name;
    EXPECT_EQ(shop.monthWork, 2) << name;
    // Every payment raises the listed stat by a tenth of it (besides stat 0 in the wallet).
    EXPECT_FLOAT_EQ(second.data->listData[2].currentValue, static_cast<float>(k.paid / 10)) << name;
  }
}

TEST_F(Shops, TheBrokerHiresWithoutLevelsAndEndsTheEarlierJob) {
  Scene scene(JobButtons);
  Shop& warung = scene.AddShop("Warung", Job);
  Shop& toko = scene.AddShop("Toko", Job);
  Shop& rumah = scene.AddShop("Rumah");
  int resigned = 0;
  const engine::Connection heard = warung.onResign.code.Connect([&] { ++resigned; });
  scene.Frames(1);
  scene.shops->ApplyFromBroker(&warung);  // level 0 against a requirement of 3
  EXPECT_TRUE(warung.isWorkHere);
  for (int day = 0; day < 9; ++day) scene.PassDay();
  scene.shops->ApplyFromBroker(&rumah);  // offers no job: nothing happens
  EXPECT_EQ(scene.shops->currentActiveWork.get(), &warung);
  scene.shops->ApplyFromBroker(&toko);
  EXPECT_EQ(scene.shops->currentActiveWork.get(), &toko);
  EXPECT_TRUE(toko.isWorkHere);
  EXPECT_FALSE(warung.isWorkHere);
  EXPECT_EQ(warung.dayWork + warung.weekWork, 0);
  EXPECT_EQ(resigned, 1);
  scene.PassDay();
  EXPECT_EQ(warung.dayWork, 0);  // stops counting
  EXPECT_EQ(toko.dayWork, 1);
}

TEST_F(Shops, TheJobAndTheCurrentWorkplaceOutliveARestartAndAnEarlyExitKeepsThem) {
  const auto configure = [](Shop& s) {
    s.isJobAvailable = true;
    s.sallarySytem = System::PaidPerWeekFromTotalItem;
    s.sallaryPerItem = 200;
  };
  {
    Scene first(JobButtons);
    Shop& shop = first.AddShop("Warung", configure);
    first.AddShop("Toko", configure);
    first.Seconds(1.1f);
    first.shops->ApplyFromBroker(&shop);
    for (int day = 0; day < 3; ++day) first.PassDay();
    shop.PayBuyedItem();
    shop.isShopOpen = false;
  }
  {
    Scene hasty(JobButtons);  // left within its first second: nothing loaded, nothing written
    hasty.AddShop("Warung", configure);
    hasty.AddShop("Toko", configure);
    hasty.Seconds(0.5f);
  }
  Scene third(JobButtons);
  Shop& shop = third.AddShop("Warung", configure);
  Shop& toko = third.AddShop("Toko", configure);
  third.Frames(1);
  EXPECT_FALSE(shop.isWorkHere);  // the scene's values until the load
  third.Seconds(1.1f);
  EXPECT_TRUE(shop.isWorkHere);
  EXPECT_FALSE(shop.isShopOpen);
  EXPECT_EQ(shop.dayWork, 3);
  EXPECT_EQ(shop.totalGoldSallary, 200);
  EXPECT_EQ(third.shops->currentActiveWork.get(), &shop);
  Apply(third, toko);  // refused: a job is held
  EXPECT_FALSE(toko.isWorkHere);
  EXPECT_EQ(third.Notices(Mode::Main).back(), third.shops->notifWorkOnOther);
  for (int day = 0; day < 4; ++day) third.PassDay();  // day 7 of the week counted over both runs
  EXPECT_EQ(third.Gold(), 200);
  EXPECT_EQ(shop.weekWork, 1);
}

// The saved job names a shop whose own saved state is gone (the content renamed it): the player
// no longer works there, so the job holds nobody back from another.
TEST_F(Shops, AJobWhoseShopNoLongerCountsThePlayerRefusesNoApplication) {
  const auto offer = [](Shop& s) { s.isJobAvailable = true; };
  {
    Scene first(JobButtons);
    Shop& warung = first.AddShop("Warung", offer);
    first.Seconds(1.1f);
    first.shops->ApplyFromBroker(&warung);
  }
  Scene second(JobButtons);
  Shop& renamed = second.AddShop("Warung", [](Shop& s) {
    s.isJobAvailable = true;
    s.m_ShopName = "Warung Bu Sari";
  });
  Shop& toko = second.AddShop("Toko", offer);
  second.Seconds(1.1f);
  ASSERT_EQ(second.shops->currentActiveWork.get(), &renamed);
  EXPECT_FALSE(renamed.isWorkHere);
  Apply(second, toko);
  EXPECT_TRUE(toko.isWorkHere);
  EXPECT_EQ(second.shops->currentActiveWork.get(), &toko);
  EXPECT_EQ(second.Notices(Mode::Main).back(), second.shops->notifDiterima);
}

// The job labels write when they are enabled: the current job's place, pay and days, and the
// days at the shop whose job panel is open. The panel lists a row per requirement.
TEST_F(Shops, TheJobLabelsAndThePanelsRequirementRowsShowTheJob) {
  engine::Template row;
  row.name = "requirement";
  row.description =
      Map({{"name", "Requirement"},
           {"active", "false"},
           {"children", List({Map({{"name", "Icon"}, {"components", List({Map({{"Image", Map({})}})})}}),
                              Map({{"name", "Level"}, {"components", List({Map({{"Label", Map({})}})})}})})}});
  Scene scene([&](Scene& s) {
    JobButtons(s);
    s.shops->requirementDataPrefab = &row;
    s.shops->requirementDataParent = &s.world.CreateObject("Requirements");
  });
  Shop& harian = scene.AddShop("Harian", [](Shop& s) {
    s.isJobAvailable = true;
    s.sallarySytem = System::PaidDaily;
    s.sallary = 500;
  });
  Shop& toko = scene.AddShop("Toko", [](Shop& s) {
    Job(s);
    s.dayWork = 4;
  });
  using Kind = Korvani::ShopDataText::TextKind;
  std::vector<engine::SceneObject*> labels;
  for (Kind kind : {Kind::Workplace, Kind::WorkSalary, Kind::WorkingDays, Kind::WorkingDayOnOpenedJob}) {
    engine::SceneObject& label = scene.world.CreateObject("Label");
    label.SetActive(false);
    label.AddComponent<engine::text::Label>();
    label.AddComponent<Korvani::ShopDataText>().type = kind;
    labels.push_back(&label);
  }
  const auto texts = [&] {
    std::vector<std::string> out;
    for (engine::SceneObject* label : labels) {
      label->SetActive(false);
      label->SetActive(true);
      out.push_back(label->GetComponent<engine::text::Label>()->text);
    }
    return out;
  };
  scene.Frames(1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", ""}));

  scene.shops->ApplyFromBroker(&harian);
  for (int day = 0; day < 3; ++day) scene.PassDay();
  scene.shops->ShowJobInterface(&toko);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Harian", "500 PaidDaily", "3", "4"}));
  EXPECT_EQ(scene.Gold(), 1500);

  const auto& rows = scene.shops->requirementDataParent->transform().children();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0]->object().activeSelf());
  EXPECT_EQ(rows[0]->GetChild(1)->object().GetComponent<engine::text::Label>()->text, "Lv. 3");
}

TEST_F(Shops, SalaryTextsNameTheRateAndTheSystem) {
  Scene scene;
  Shop& daily = scene.AddShop("Harian", [](Shop& s) {
    s.sallarySytem = System::PaidDaily;
    s.sallary = 500;
  });
  Shop& taxi = scene.AddShop("Taksi", [](Shop& s) { s.sallarySytem = System::PaidPerMeter; });
  EXPECT_EQ(daily.GetSallaryString(), "500 PaidDaily");
  EXPECT_EQ(taxi.GetSallaryString(), "0.699999988079071 PaidPerMeter");
  EXPECT_EQ(taxi.GetSallary(), 1);
}

}  // namespace
