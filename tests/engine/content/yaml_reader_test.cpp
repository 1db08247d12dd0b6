/*
 * Checks how YAML text becomes a tree of DataNodes that keep scalars as text and know their file
 * and line. ParseYaml gets the text and the name to use in faults, ReadYamlFile a path and the
 * position that refers to it; both record faults in Diagnostics. Text that cannot be read as one
 * document gives no tree, whereas bad keys are reported and the rest of the tree is still
 * returned. The last tests feed in damaged text and a file that cannot be opened.
 */
#include "engine/content/yaml_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace content {
namespace {

using engine::DataNode;
using engine::Diagnostics;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Quotes decide between null and text: a bare null, ~ or nothing is Null, the same characters in
// quotes are a Scalar. Numbers and booleans are not converted, so 1.50 keeps its last zero and the
// reader of a field decides what the text means.
TEST(YamlReader, ScalarsStayTextAndOnlyPlainNullsAreNull) {
  struct Case {
    const char* written;
    DataNode::Kind kind;
    const char* text;
  } cases[] = {
      {"1", DataNode::Kind::Scalar, "1"},
      {"\"1\"", DataNode::Kind::Scalar, "1"},
      {"true", DataNode::Kind::Scalar, "true"},
      {"'true'", DataNode::Kind::Scalar, "true"},
      {"1.50", DataNode::Kind::Scalar, "1.50"},
      {"Warung Bu Sari", DataNode::Kind::Scalar, "Warung Bu Sari"},
      {"~", DataNode::Kind::Null, ""},
      {"null", DataNode::Kind::Null, ""},
      {"", DataNode::Kind::Null, ""},
      {"\"null\"", DataNode::Kind::Scalar, "null"},
      {"'~'", DataNode::Kind::Scalar, "~"},
      {"\"\"", DataNode::Kind::Scalar, ""},
      {"\"a: b # c\"", DataNode::Kind::Scalar, "a: b # c"},
  };
  for (const Case& c : cases) {
    Diagnostics d;
    auto tree = ParseYaml(std::string("v: ") + c.written + "\n", "t.yaml", d);
    ASSERT_TRUE(tree) << c.written;
    const DataNode* v = tree->Find("v");
    ASSERT_NE(v, nullptr) << c.written;
    // The kind has to be checked besides the text, because a null and an empty quoted string both
    // give an empty scalar.
    EXPECT_EQ(v->kind(), c.kind) << c.written;
    EXPECT_EQ(v->scalar(), c.text) << c.written;
    EXPECT_FALSE(d.HasErrors()) << c.written;
  }
}

// The numbers beside the text are the lines expected below; a line added or removed shifts all
// that follow.
TEST(YamlReader, EveryNodeKnowsItsFileAndLine) {
  const char* text =
      "# a comment\n"        // 1
      "objects:\n"           // 2
      "  - name: Warung\n"   // 3
      "    position: [1,\n"  // 4
      "      2, 3]\n"        // 5
      "    empty:\n"         // 6
      "    items:\n"         // 7
      "      -\n"            // 8
      "      - nasi\n"       // 9
      "      -\n"            // 10
      "\n"                   // 11
      "      - teh\n";       // 12
  Diagnostics d;
  auto tree = ParseYaml(text, "scenes/town.yaml", d);
  ASSERT_TRUE(tree) << d.Text();
  const DataNode& warung = tree->Find("objects")->items()[0];
  EXPECT_EQ(warung.pos().Text(), "scenes/town.yaml:3");
  EXPECT_EQ(warung.Find("name")->pos().line, 3);
  EXPECT_EQ(warung.Find("position")->pos().line, 4);
  EXPECT_EQ(warung.Find("position")->items()[2].pos().line, 5);
  // The parser places a missing value at the next token; ours stay where they are written.
  EXPECT_TRUE(warung.Find("empty")->IsNull());
  EXPECT_EQ(warung.Find("empty")->pos().line, 6);
  const auto& items = warung.Find("items")->items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].pos().line, 8);
  EXPECT_EQ(items[1].pos().line, 9);
  EXPECT_EQ(items[2].pos().line, 10);
  EXPECT_EQ(items[3].pos().line, 12);
}

TEST(YamlReader, AliasesCopyTheirAnchor) {
  Diagnostics d;
  auto tree = ParseYaml("base: &b {price: 3}\ncopy: *b\n", "t.yaml", d);
  ASSERT_TRUE(tree) << d.Text();
  EXPECT_EQ(tree->Find("copy")->Find("price")->scalar(), "3");
}

TEST(YamlReader, BrokenYamlIsOneFaultAtItsLine) {
  // Well-formed brackets, 300 deep, so the limit of 200 levels is the only thing that can stop it.
  std::string deep(300, '[');
  deep += std::string(300, ']');
  // Each key from b to k lists the one before it six times. From the 10 values in a, b stands for
  // 60, c for 360, and g already for 466560, past the limit of 100000; k would reach about 600
  // million. A small file could thus use up the memory if aliases were copied without a limit.
  std::string laughs = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  for (char c = 'b'; c <= 'k'; ++c)
    laughs += std::string(1, c) + ": &" + c + " [*" + char(c - 1) + ", *" + char(c - 1) + ", *" + char(c - 1) + ", *" +
              char(c - 1) + ", *" + char(c - 1) + ", *" + char(c - 1) + "]\n";
  struct Case {
    std::string text;
    const char* fault;
  } cases[] = {
      {"a: [1, 2\nb: 3\n", "t.yaml:2: broken YAML: end of sequence flow not found"},
      {"a: 1\n  b: 2\n", "t.yaml:2: broken YAML: illegal map value"},
      {"a: \"open", "t.yaml:1: broken YAML: illegal EOF in scalar"},
      {"a: [1, }\n", "t.yaml:1: broken YAML: illegal flow end"},
      {"a: *nowhere\n", "t.yaml:1: broken YAML: the referenced anchor is not defined"},
      {"a: &x [1, *x]\n", "t.yaml:1: an alias cannot stand inside the node it names"},
      {"a: 1\n---\nb: 2\n", "t.yaml:2: a second YAML document starts here"},
      {"- a\nb: c\n", "t.yaml:2: a second YAML document starts here"},
      {deep, "t.yaml:1: nested more than 200 levels deep"},
      {laughs, "aliases copy more than 100000 nodes in this file"},
  };
  for (const Case& c : cases) {
    Diagnostics d;
    EXPECT_FALSE(ParseYaml(c.text, "t.yaml", d)) << c.text;
    // A single matcher in ElementsAre means exactly one fault, with no further ones caused by the
    // first. HasSubstr allows for the alias case, whose expected text leaves out the position.
    EXPECT_THAT(d.Lines(), ElementsAre(HasSubstr(c.fault))) << c.text;
  }
}

// The first a wins and the later one is only reported. The list used as a key and the merge key
// are left out together with their values, so the entries that remain are a, b and c.
TEST(YamlReader, KeysAreSingleAndUniqueButTheRestStillReads) {
  Diagnostics d;
  auto tree = ParseYaml("a: 1\nb: 2\na: 3\n? [x]\n: 4\n<<: {d: 6}\nc: 5\n", "t.yaml", d);
  ASSERT_TRUE(tree);
  EXPECT_THAT(
      d.Lines(),
      ElementsAre("t.yaml:3: \"a\" is written twice in this map", "t.yaml:4: a key is a single value, not a list",
                  "t.yaml:6: merge keys (<<) are not read here: share what repeats through a template"));
  EXPECT_EQ(tree->Find("a")->scalar(), "1");
  EXPECT_EQ(tree->Find("c")->scalar(), "5");
  EXPECT_EQ(tree->entries().size(), 3u);
}

TEST(YamlReader, EmptyAndCommentOnlyFilesAreNull) {
  for (const char* text : {"", "# nothing yet\n", "\n\n"}) {
    Diagnostics d;
    auto tree = ParseYaml(text, "t.yaml", d);
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->IsNull());
    EXPECT_EQ(tree->pos().Text(), "t.yaml:1");
  }
}

// Whatever an editor leaves behind, reading ends with a tree or with faults naming the file:
// every cut of a real file, and every spot with a stray character in it.
TEST(YamlReader, DamagedFilesNeverCrash) {
  // Mixes quoted text, lists and maps in brackets, an anchor with its alias and a block of text,
  // so that cuts and stray characters land inside each of them.
  const std::string good =
      "objects:\n"
      "  - name: \"Warung\"\n"
      "    template: buildings/warung\n"
      "    position: [12, 0, -30]\n"
      "    components:\n"
      "      - Shop: {m_ShopName: 'Bu Sari', items: [a, b]}\n"
      "    base: &b {x: 1}\n"
      "    copy: *b\n"
      "    text: |\n"
      "      two\n"
      "      lines\n";
  // Faults beside a tree are fine, as for a key written twice; having neither tree nor fault is
  // not. The ASSERT macros return from this lambda only, so the loops below go on after a failure.
  auto expectSane = [](const std::string& text) {
    Diagnostics d;
    auto tree = ParseYaml(text, "t.yaml", d);
    if (!tree) {
      ASSERT_TRUE(d.HasErrors()) << text;
    }
    for (const auto& line : d.Lines()) ASSERT_THAT(line, StartsWith("t.yaml")) << text;
  };
  // Runs up to and including the full size, so both the empty text and the undamaged file are
  // tried.
  for (std::size_t cut = 0; cut <= good.size(); ++cut) expectSane(good.substr(0, cut));
  // Tries positions 0, 3, 6 and so on, each with every stray character. The last two are a control
  // character and a byte that cannot occur in UTF-8.
  for (std::size_t at = 0; at < good.size(); at += 3)
    for (char stray : std::string("[{:&*!|>\"'-\t%@`\x01\xff"))
      expectSane(good.substr(0, at) + stray + good.substr(at));
}

// A file that was never opened has no line of its own, so the fault goes to the position handed
// in. StartsWith leaves open what follows the path.
TEST(YamlReader, UnreadableFileIsAFaultAtTheReferringLine) {
  Diagnostics d;
  engine::SourcePos at{std::make_shared<const std::string>("scenes/town.yaml"), 7};
  EXPECT_FALSE(ReadYamlFile("/nonexistent/korvani/x.yaml", d, at));
  EXPECT_THAT(d.Lines(), ElementsAre(StartsWith("scenes/town.yaml:7: cannot open /nonexistent/korvani/x.yaml")));
}

}  // namespace
}  // namespace content
