/*
 * Checks how a ContentStore turns a content path and a wanted type into a loaded asset or
 * template, and which faults it records when it cannot. The tests write files into a
 * ContentFolder, build a store over that folder and a type registry, then call Find and compare
 * pointers, fields and Diagnostics. The position passed to Find stands for the referring line, so
 * a fault at scenes/town.yaml belongs to the reference, while one at an items file belongs to the
 * content itself.
 */
#include "engine/content/content_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content_fixture.h"

namespace content {
namespace {

using content_test::ContentFolder;
using content_test::Dish;
using content_test::Flavour;
using content_test::Types;
using engine::Diagnostics;
using engine::SourcePos;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Where the requests in these tests come from, as a field in a scene would.
const SourcePos kAt{std::make_shared<const std::string>("scenes/town.yaml"), 9};

// The two files name each other, so following pairsWith twice must come back to the pointer Find
// returned: one object for one path, and no endless loading.
TEST(ContentStore, LoadsAnAssetOnFirstUseAndKeepsIt) {
  ContentFolder folder({
      {"items/nasi_goreng.yaml",
       "asset: Dish   # the type first\nprice: 12000\nflavour: Salty\nlabel: \"true\"\npairsWith: items/es_teh\n"},
      {"items/es_teh.yaml", "asset: Dish\nprice: 5000\npairsWith: items/nasi_goreng\n"},
  });
  const auto types = Types();
  ContentStore store(folder.path(), types);
  Diagnostics d;
  auto* nasi = static_cast<Dish*>(store.Find(Dish::StaticType(), "items/nasi_goreng", d, kAt));
  ASSERT_NE(nasi, nullptr) << d.Text();
  EXPECT_THAT(d.Lines(), IsEmpty());
  // The name is the last part of the path; the path itself stays whole, without the extension.
  EXPECT_EQ(nasi->name, "nasi_goreng");
  EXPECT_EQ(nasi->path, "items/nasi_goreng");
  EXPECT_EQ(nasi->price, 12000);
  EXPECT_EQ(nasi->flavour, Flavour::Salty);
  EXPECT_EQ(nasi->label, "true");
  // Two assets that name each other both load, each once.
  ASSERT_TRUE(nasi->pairsWith);
  EXPECT_EQ(nasi->pairsWith->price, 5000);
  EXPECT_EQ(nasi->pairsWith->pairsWith.get(), nasi);

  // With the file gone, the next Find can succeed only from what the store already holds, so an
  // equal pointer shows that the asset was kept.
  folder.Remove("items/nasi_goreng.yaml");
  EXPECT_EQ(store.Find<Dish>("items/nasi_goreng"), nasi);
  // A Dish satisfies a request for its base type Asset: the type check accepts derived types, not
  // just the exact one.
  EXPECT_EQ(store.Find(engine::Asset::StaticType(), "items/es_teh", d, kAt), nasi->pairsWith.get());
  EXPECT_THAT(d.Lines(), IsEmpty());
}

TEST(ContentStore, FaultsNameTheLineToFix) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const engine::TypeInfo& type;
    const char* path;
    // The complete list in order: an extra fault fails the case just as a missing one does.
    std::vector<std::string> faults;
  } cases[] = {
      {"missing file",
       {},
       Dish::StaticType(),
       "items/none",
       {"scenes/town.yaml:9: no asset \"items/none\": items/none.yaml does not exist"}},
      {"missing template",
       {},
       engine::Template::StaticType(),
       "shops/none",
       {"scenes/town.yaml:9: no template \"shops/none\": templates/shops/none.yaml does not exist"}},
      {"another type",
       {{"items/x.yaml", "asset: Tune\nseconds: 3\n"}},
       Dish::StaticType(),
       "items/x",
       {"scenes/town.yaml:9: \"items/x\" is a Tune, not a Dish"}},
      {"no type",
       {{"items/x.yaml", "price: 3\n"}},
       Dish::StaticType(),
       "items/x",
       {"items/x.yaml:1: an asset file names its type with \"asset: TypeName\""}},
      {"unknown type",
       {{"items/x.yaml", "# a dish\nasset: Dosh\n"}},
       Dish::StaticType(),
       "items/x",
       {"items/x.yaml:2: unknown asset type \"Dosh\""}},
      {"component type",
       {{"items/x.yaml", "asset: Lamp\n"}},
       Dish::StaticType(),
       "items/x",
       {"items/x.yaml:1: Lamp is not an asset type"}},
      {"template as asset file",
       {{"items/x.yaml", "asset: Template\n"}},
       Dish::StaticType(),
       "items/x",
       {"items/x.yaml:1: a template is an object description under templates/"}},
      {"not a map",
       {{"items/x.yaml", "- asset: Dish\n"}},
       Dish::StaticType(),
       "items/x",
       {"items/x.yaml:1: an asset file is a map: \"asset: TypeName\", then the fields"}},
      {"broken",
       {{"items/x.yaml", "asset: Dish\nprice: [3\n"}},
       Dish::StaticType(),
       "items/x",
       {"items/x.yaml:3: broken YAML: end of sequence flow not found"}},
      {"bad fields, all of them",
       {{"items/x.yaml", "asset: Dish\nprise: 3\nflavour: Bitter\nprice: lots\npairsWith: items/gone\n"}},
       Dish::StaticType(),
       "items/x",
       {"items/x.yaml:2: Dish has no field \"prise\"",
        "items/x.yaml:3: expected one of Sweet Salty Sour, found \"Bitter\"",
        "items/x.yaml:4: expected a whole number, found \"lots\"",
        "items/x.yaml:5: no asset \"items/gone\": items/gone.yaml does not exist"}},
      {"leaves the folder",
       {},
       Dish::StaticType(),
       "../secret",
       {"scenes/town.yaml:9: \"../secret\" is not a content path: write it from the content folder, without .yaml, "
        "as items/nasi_goreng"}},
      {"extension",
       {{"items/x.yaml", "asset: Dish\n"}},
       Dish::StaticType(),
       "items/x.yaml",
       {"scenes/town.yaml:9: \"items/x.yaml\" is not a content path: write it from the content folder, without "
        ".yaml, as items/nasi_goreng"}},
  };
  const auto types = Types();
  for (const Case& c : cases) {
    // A new folder and store for each case, because most cases reuse items/x and a store keeps
    // what it has loaded.
    ContentFolder folder(c.files);
    ContentStore store(folder.path(), types);
    Diagnostics d;
    // Only the faults are compared here; the returned pointer is dropped.
    store.Find(c.type, c.path, d, kAt);
    EXPECT_THAT(folder.Relative(d.Lines()), ElementsAreArray(c.faults)) << c.what;
  }
}

// A missing file is the fault of whoever refers to it, so each reference needs its own line. A
// broken file has one place to mend, so repeating it at each use would only add noise.
TEST(ContentStore, AMissingFileIsReportedAtEachReferenceABrokenOneOnce) {
  ContentFolder folder({{"items/broken.yaml", "asset: Dish\nprice: 3\n  label: x\n"}});
  const auto types = Types();
  ContentStore store(folder.path(), types);
  Diagnostics d;
  const SourcePos other{kAt.file, 12};
  for (const SourcePos& at : {kAt, other}) {
    EXPECT_EQ(store.Find(Dish::StaticType(), "items/gone", d, at), nullptr);
    EXPECT_EQ(store.Find(Dish::StaticType(), "items/broken", d, at), nullptr);
  }
  EXPECT_THAT(folder.Relative(d.Lines()),
              ElementsAre("scenes/town.yaml:9: no asset \"items/gone\": items/gone.yaml does not exist",
                          "items/broken.yaml:3: broken YAML: illegal map value",
                          "scenes/town.yaml:12: no asset \"items/gone\": items/gone.yaml does not exist"));
}

// One content path names two files here, depending on the type asked for: templates are looked up
// below templates/, other assets directly in the content folder.
TEST(ContentStore, TemplatesLiveUnderTemplatesAndAreNamedAfterTheirFile) {
  ContentFolder folder({
      {"templates/buildings/warung.yaml", "tag: Shop\n"},
      {"buildings/warung.yaml", "asset: Dish\n"},
  });
  const auto types = Types();
  ContentStore store(folder.path(), types);
  auto* warung = store.Find<engine::Template>("buildings/warung");
  ASSERT_NE(warung, nullptr);
  EXPECT_EQ(warung->name, "warung");
  EXPECT_EQ(warung->path, "buildings/warung");
  // The file has no name key, so this entry was filled in from the last part of the path.
  EXPECT_EQ(warung->description.Find("name")->scalar(), "warung");
  EXPECT_EQ(warung->description.Find("tag")->scalar(), "Shop");
  // The template loaded under the same path must not be returned or block the Dish: the store has
  // to tell the two apart by type.
  EXPECT_NE(store.Find<Dish>("buildings/warung"), nullptr);
  EXPECT_EQ(store.FileOf(engine::Template::StaticType(), "buildings/warung"),
            folder.path() / "templates/buildings/warung.yaml");
}

}  // namespace
}  // namespace content
