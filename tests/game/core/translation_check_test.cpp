// The content check's translation rule on a small folder of its own (translation_check_content):
// each text a player would see without a row is a fault at the line it is written on, a
// template's text also where a scene overrides it, a component's own notice text where the
// component is written; texts with a row, untranslated labels and icons are not faults.

#include "game/core/translation_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/types/all_types.h"
#include "engine/content/check.h"

namespace {

using ::testing::UnorderedElementsAre;

TEST(TranslationCheck, EveryShownTextWithoutARowIsAFaultWhereItIsWritten) {
  const std::filesystem::path folder = KORVANI_TRANSLATION_FIXTURE;
  const auto rule = Korvani::MakeTranslationCheck(apps::Types());
  content::CheckRule* const rules[] = {rule.get()};
  const engine::Diagnostics faults = content::CheckContent(folder, apps::Types(), rules);
  std::vector<std::string> lines;
  for (const std::string& line : faults.Lines())
    lines.push_back(line.starts_with(folder.generic_string() + "/") ? line.substr(folder.generic_string().size() + 1)
                                                                    : line);
  EXPECT_THAT(lines,
              UnorderedElementsAre(
                  "translations/texts.yaml:4: no translation row for the game's own notice text \"Order Closed\"",
                  "items/es_teh.yaml:2: no translation row for the item name \"es_teh\"",
                  "items/nasi_goreng.yaml:6: no translation row for the notice text \"used_fod\" of "
                  "ManagerShowNewNotification.m_NotifString",
                  "scenes/town.yaml:14: no translation row for the translated label \"Basket\"",
                  "templates/ui/panel.yaml:7: no translation row for the translated label \"Chekout\"",
                  "scenes/town.yaml:11: no translation row for the notice text \"Shop is closed\" of "
                  "ManagerShowNotification.m_NotifString",
                  "scenes/town.yaml:6: no translation row for the notice text \"Item not available !\" of "
                  "Inventory.notifItemNotAvailable",
                  "scenes/town.yaml:7: no translation row for the notice text \"Spent\" of Currency.notifUsed",
                  "scenes/town.yaml:8: no translation row for the notice text \"Cooking\" of PlayerData.listData"));
}

// Without a table nothing can be found, and the check says why once.
TEST(TranslationCheck, AFolderWithoutATableSaysSo) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korvani_translation_no_table";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "items");
  {
    std::FILE* f = std::fopen((folder / "items/roti.yaml").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("asset: InventoryItem\nm_Names: roti\n", f);
    std::fclose(f);
  }
  const auto rule = Korvani::MakeTranslationCheck(apps::Types());
  content::CheckRule* const rules[] = {rule.get()};
  const auto lines = content::CheckContent(folder, apps::Types(), rules).Lines();
  EXPECT_THAT(lines, UnorderedElementsAre("no translation table (a TranslationData asset) in the content folder",
                                          (folder / "items/roti.yaml").generic_string() +
                                              ":2: no translation row for the item name \"roti\""));
  std::filesystem::remove_all(folder);
}

}  // namespace
