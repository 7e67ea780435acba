/*
 * Tests how translated texts reach a window. FakeObject and FakeForm keep properties, string lists
 * and collections in maps keyed by upper-case name, so a lookup in any case finds them, and they
 * count every write. The entry tests apply one TProp to a fresh SampleForm, then read back the
 * property it should reach, or check that nothing changed. The fixture tests build a module of
 * class tables with the toolchain, load it as the active language and translate the whole sample
 * window, whose class chain names the tables that apply.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/platform/AsciiCase.h"
#include "app/platform/CodePage.h"
#include "localisation/LcTranslate.h"
#include "localisation/LcUnit.h"
#include "tests/localisation/LcfTestSupport.h"

namespace trelio {
namespace {

using test::BuildModule;
using test::ClassTable;
using test::Entry;
using test::HeaderRecord;
using test::ScratchFolder;
using test::Slot;

// An object of the toolkit with named properties, and perhaps a string list
// or a collection. Writes are counted, so a write of an equal text shows.
struct FakeObject : LcObject {
  struct Prop {
    LcPropKind kind = LcPropKind::Text;
    bool writable = true;
    std::u16string text;
    std::shared_ptr<FakeObject> object;
  };
  // Keyed by AsciiUpper of the name, so Text("caption") and Find("CAPTION") reach the same slot; a
  // second Text or Object call under one name replaces the first.
  std::map<std::string, Prop> props;  // by upper-case name
  // Set only for objects that act as string lists. StringCount reports nullopt otherwise, and
  // StringItem and ReplaceStringItem index this directly, so they are for objects that gave a
  // count and for indices below it.
  std::optional<std::vector<std::u16string>> strings;
  // Likewise for collections: CollectionCount is nullopt unless this is set, and CollectionItem
  // indexes it directly, so i must lie below the count.
  std::optional<std::vector<std::shared_ptr<FakeObject>>> items;
  // Counts WriteText and ReplaceStringItem calls whatever the text, so a test can tell a skipped
  // write from one that wrote the same text again.
  int writes = 0;

  // Passing writable as false is how SampleForm marks the label's Name as read-only.
  FakeObject& Text(std::string name, std::u16string text, bool writable = true) {
    props[AsciiUpper(name)] = {LcPropKind::Text, writable, std::move(text), nullptr};
    return *this;
  }
  // Object properties are always made read-only, and the object may be null, as Grid1's "None" is.
  FakeObject& Object(std::string name, std::shared_ptr<FakeObject> object) {
    props[AsciiUpper(name)] = {LcPropKind::Object, false, {}, std::move(object)};
    return *this;
  }
  const Prop* Find(std::string_view name) const {
    const auto it = props.find(AsciiUpper(name));
    return it == props.end() ? nullptr : &it->second;
  }
  // Get, CanWrite, ReadText and ReadObject all dereference Find's result, so they are only for
  // names that PropertyKind has reported.
  std::u16string Get(std::string_view name) const { return Find(name)->text; }

  std::optional<LcPropKind> PropertyKind(std::string_view name) const override {
    const Prop* p = Find(name);
    return p ? std::optional(p->kind) : std::nullopt;
  }
  bool CanWrite(std::string_view name) const override { return Find(name)->writable; }
  std::u16string ReadText(std::string_view name) const override { return Get(name); }
  // Goes through operator[], so a write to an unknown name creates a text property rather than
  // failing.
  void WriteText(std::string_view name, std::u16string_view text) override {
    props[AsciiUpper(name)].text = std::u16string(text);
    ++writes;
  }
  std::shared_ptr<LcObject> ReadObject(std::string_view name) const override {
    return Find(name)->object;
  }
  std::optional<int32_t> StringCount() const override {
    return strings ? std::optional(int32_t(strings->size())) : std::nullopt;
  }
  // Items stay in UTF-16 and are converted through the given code page on each read and replace,
  // so a character that code page lacks comes back as the converter's substitute.
  std::string StringItem(int32_t i, int32_t codePage) const override {
    return Utf16ToAnsi((*strings)[i], codePage);
  }
  void ReplaceStringItem(int32_t i, const std::string& bytes, int32_t codePage) override {
    (*strings)[i] = AnsiToUtf16(bytes, codePage);
    ++writes;
  }
  std::optional<int32_t> CollectionCount() const override {
    return items ? std::optional(int32_t(items->size())) : std::nullopt;
  }
  std::shared_ptr<LcObject> CollectionItem(int32_t i) const override { return (*items)[i]; }
};

struct FakeForm : LcForm {
  std::string name = "Form1";
  // Runs from the oldest ancestor to the window's own class; the fixture tests name their tables
  // after these entries.
  std::vector<std::string> chain = {"TComponent", "TForm", "TForm1"};
  FakeObject self;
  std::map<std::string, std::shared_ptr<FakeObject>> components;  // by upper-case name

  // Replaces any component already under that name with a fresh, empty object and returns it, so
  // Text and Object calls can be chained.
  FakeObject& Add(std::string componentName) {
    auto& c = components[AsciiUpper(componentName)];
    c = std::make_shared<FakeObject>();
    return *c;
  }
  // map::at throws when the component was never added.
  FakeObject& At(std::string_view componentName) {
    return *components.at(AsciiUpper(componentName));
  }

  std::string Name() const override { return name; }
  std::shared_ptr<LcObject> FindComponent(std::string_view n) override {
    const auto it = components.find(AsciiUpper(n));
    return it == components.end() ? nullptr : it->second;
  }
  std::vector<std::string> ClassChain() const override { return chain; }
  std::optional<LcPropKind> PropertyKind(std::string_view n) const override {
    return self.PropertyKind(n);
  }
  bool CanWrite(std::string_view n) const override { return self.CanWrite(n); }
  std::u16string ReadText(std::string_view n) const override { return self.ReadText(n); }
  void WriteText(std::string_view n, std::u16string_view t) override { self.WriteText(n, t); }
  std::shared_ptr<LcObject> ReadObject(std::string_view n) const override {
    return self.ReadObject(n);
  }
};

// A window like the main one: a caption, a label with a read-only property,
// a status bar with two panels and a grid with two title captions.
struct SampleForm : FakeForm {
  SampleForm() {
    self.Text("Caption", u"Main");
    Add("Label1").Text("Caption", u"Label").Text("Name", u"Label1", false);
    auto panels = std::make_shared<FakeObject>();
    panels->items.emplace();
    for (const char16_t* text : {u"first", u"second"}) {
      panels->items->push_back(std::make_shared<FakeObject>());
      panels->items->back()->Text("Text", text);
    }
    Add("StatusBar1").Object("Panels", panels);
    auto titles = std::make_shared<FakeObject>();
    titles->strings = std::vector<std::u16string>{u"Key", u"Value"};
    // "None" is an object property that holds null, so a path through it finds no object.
    Add("Grid1").Object("TitleCaptions", titles).Object("None", nullptr);
  }
  // Reads back through the same maps the translation wrote into, under the upper-case property
  // names.
  std::u16string Panel(int i) {
    auto& panels = *At("StatusBar1").props.at("PANELS").object;
    return (*panels.items)[i]->Get("Text");
  }
  std::u16string Title(int i) {
    return (*At("Grid1").props.at("TITLECAPTIONS").object->strings)[i];
  }
};

TEST(TranslateEntry, KeysReachTheirPropertyOrNothing) {
  struct Case {
    const char* component;
    const char* path;
    // What the form reads afterwards, through this accessor.
    std::u16string (*read)(SampleForm&);
    std::u16string expected;
  };
  auto caption = [](SampleForm& f) { return f.self.Get("Caption"); };
  auto label = [](SampleForm& f) { return f.At("Label1").Get("Caption"); };
  auto labelName = [](SampleForm& f) { return f.At("Label1").Get("Name"); };
  auto panel0 = [](SampleForm& f) { return f.Panel(0); };
  auto panel1 = [](SampleForm& f) { return f.Panel(1); };
  auto title0 = [](SampleForm& f) { return f.Title(0); };
  auto title1 = [](SampleForm& f) { return f.Title(1); };
  // Each case applies the text "T". The expected value is "T" where the key reached the property,
  // and the sample's original text otherwise. For example, Panels<2> names a third panel when
  // there are only two, so panel 1 keeps "second".
  const Case cases[] = {
      {"Form1", "Caption", caption, u"T"},
      {"fORM1", "cAPTION", caption, u"T"},
      {"Form1", "Caption.", caption, u"T"},
      {"Form2", "Caption", caption, u"Main"},
      {"LABEL1", "caption", label, u"T"},
      {"Label9", "Caption", label, u"Label"},
      {"Label1", "Hint", label, u"Label"},
      {"Label1", "Name", labelName, u"Label1"},     // read-only
      {"Label1", "Caption.Text", label, u"Label"},  // a text holds no object
      {"Label1", "Caption<0>", label, u"Label"},    // an item is never the text
      {"StatusBar1", "Panels<1>.Text", panel1, u"T"},
      {"StatusBar1", "Panels<0.Text", panel0, u"T"},  // no closing bracket
      {"StatusBar1", "Panels<2>.Text", panel1, u"second"},
      {"StatusBar1", "Panels<-1>.Text", panel0, u"first"},
      {"StatusBar1", "Panels<x>.Text", panel0, u"first"},
      {"StatusBar1", "Panels(0).Text", panel0, u"first"},  // no string list
      {"StatusBar1", "Panels<0>", panel0, u"first"},
      {"StatusBar1", "Panels", panel0, u"first"},
      {"Grid1", "TitleCaptions(1).Text", title1, u"T"},
      {"Grid1", "TitleCaptions(0).Anything.At.All", title0, u"T"},
      {"Grid1", "TitleCaptions(2).Text", title1, u"Value"},
      {"Grid1", "TitleCaptions(1)", title1, u"Value"},
      {"Grid1", "TitleCaptions<0>.Text", title0, u"Key"},  // no collection
      {"Grid1", "None.Text", title0, u"Key"},
  };
  // A fresh form per case, so one case's write cannot satisfy another case's expectation.
  for (const Case& c : cases) {
    SampleForm form;
    // Code page 1252 matters only for string-list items, which are stored through it.
    LcApplyEntry(TProp{c.component, c.path, u"T", true}, 1252, form);
    EXPECT_EQ(c.read(form), c.expected) << c.component << "-" << c.path;
  }
}

// Both keys carry the text already present, and the write counters of the label and of the string
// list must both stay at zero.
TEST(TranslateEntry, AnEqualTextIsNotWrittenAgain) {
  SampleForm form;
  LcApplyEntry(TProp{"Label1", "Caption", u"Label", true}, 1252, form);
  LcApplyEntry(TProp{"Grid1", "TitleCaptions(0).Text", u"Key", true}, 1252, form);
  EXPECT_EQ(form.At("Label1").writes, 0);
  EXPECT_EQ(form.At("Grid1").props.at("TITLECAPTIONS").object->writes, 0);
}

// The item is written through the code page passed to LcApplyEntry, here 1251 rather than the 1252
// used elsewhere.
TEST(TranslateEntry, AStringListItemTakesTheLanguagesCodePage) {
  SampleForm form;
  // 1251 has Cyrillic but no CJK: that character becomes "?".
  LcApplyEntry(TProp{"Grid1", "TitleCaptions(0).Text", u"\u041A\u043B\u044E\u4E2D", true}, 1251,
               form);
  EXPECT_EQ(form.Title(0), u"\u041A\u043B\u044E?");
}

TEST(TranslateTokens, PathsSplitWithoutAnEmptyLastElement) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"Caption", {"Caption"}},
      {"Caption.", {"Caption"}},
      {"Panels<0>.Text", {"Panels<0>", "Text"}},
      {"a..b", {"a", "", "b"}},
      {"", {}},
  };
  // position carries over from call to call until LcNextToken returns nullopt. An empty path
  // yields no token, and a trailing dot adds no empty last token, while two dots in a row still
  // give an empty token between them.
  for (const auto& [path, expected] : cases) {
    std::vector<std::string> tokens;
    size_t position = 0;
    while (auto token = LcNextToken(path, '.', position)) tokens.push_back(*token);
    EXPECT_EQ(tokens, expected) << path;
  }
}

// Translating whole windows with modules made by the toolchain.
class TranslateForm : public ::testing::Test {
 protected:
  // Releases whatever Load made active, so each test starts with no language, as
  // NoActiveLanguageTranslatesNothing expects.
  void TearDown() override { LcReleaseLanguage(); }

  // English and Russian; each entry gives both columns.
  void Load(const std::vector<test::Resource>& tables, int32_t lcid = 1049) {
    // The header lists 1033, then 1049, so each table entry has two columns; Ru puts the Russian
    // text second, the column that loading 1049 is expected to read.
    std::vector<test::Resource> resources = {{"LCHEADER", HeaderRecord({1033, 1049})}};
    resources.insert(resources.end(), tables.begin(), tables.end());
    const test::Bytes module = BuildModule(resources);
    test::WriteBytes(path_, std::string(module.begin(), module.end()));
    // LcLoadLanguage returns 1 when the module opened for that language.
    ASSERT_EQ(LcLoadLanguage(path_, lcid, nullptr, 0), 1);
  }
  static Entry Ru(std::string key, std::u16string russian) {
    return Entry{std::move(key), {{u"en"}, {std::move(russian)}}};
  }

  ScratchFolder folder_;
  // folder_ is declared before path_, so the folder already exists when path_ is formed from it;
  // reordering these members would build the path from an unconstructed folder.
  const std::string path_ = folder_ / "m.lcf";
  SampleForm form_;
};

TEST_F(TranslateForm, NoActiveLanguageTranslatesNothing) {
  EXPECT_FALSE(LcTranslateForm(form_));
  EXPECT_EQ(form_.self.Get("Caption"), u"Main");
}

TEST_F(TranslateForm, AncestorsFirstAndWithinATableTheFirstEntryStays) {
  Load({{"TCOMPONENT", ClassTable("TComponent", {Ru("Label1-Caption", u"base")})},
        {"TFORM1",
         ClassTable("TForm1", {Ru("Label1-Caption", u"first"), Ru("label1-caption", u"second"),
                               Ru("Form1-Caption", u"window")})}});
  // TComponent's table applies before TForm1's, so "base" is overwritten. Within TForm1, the two
  // label keys differ only in case, and the first entry's "first" is what remains.
  EXPECT_TRUE(LcTranslateForm(form_));
  EXPECT_EQ(form_.At("Label1").Get("Caption"), u"first");
  EXPECT_EQ(form_.self.Get("Caption"), u"window");
}

// Entries that share a text all apply, and of pairs that share an entry the
// first in the table is applied last and stays.
TEST_F(TranslateForm, SharedEntriesAndTextsAllApply) {
  const std::u16string hint = u"Щелчок правой кнопкой: параметры вида списка";
  // Pairs 0 and 3 both lead to entry 0, and entries 0 and 1 share text 0. Pair 2's entry names the
  // label in lower case with "other", yet the label ends with the shared hint.
  Load({{"TFORM1",
         test::SharingClassTable(
             "TForm1", {0, 1, 2, 0},
             {{"Label1-Caption", {-1, 0}}, {"Form1-Caption", {-1, 0}}, {"label1-caption", {-1, 1}}},
             {hint, u"other"})}});
  EXPECT_TRUE(LcTranslateForm(form_));
  EXPECT_TRUE(form_.At("Label1").Get("Caption") == hint);
  EXPECT_TRUE(form_.self.Get("Caption") == hint);
}

TEST_F(TranslateForm, AWindowWithoutItsOwnTableGetsNothing) {
  // TForm is an ancestor, but without a TForm1 table LcTranslateForm returns false, and none of
  // the ancestor's entries apply either.
  Load({{"TFORM", ClassTable("TForm", {Ru("Form1-Caption", u"window")})}});
  EXPECT_FALSE(LcTranslateForm(form_));
  EXPECT_EQ(form_.self.Get("Caption"), u"Main");
}

TEST_F(TranslateForm, AnEmptyOwnTableStillCounts) {
  Load({{"TFORM", ClassTable("TForm", {Ru("Form1-Caption", u"window")})},
        {"TFORM1", ClassTable("TForm1", {})}});
  // An own table with no entries still makes the call return true and lets the TForm entry
  // through.
  EXPECT_TRUE(LcTranslateForm(form_));
  EXPECT_EQ(form_.self.Get("Caption"), u"window");
}

TEST_F(TranslateForm, AMissingTranslationLeavesTheTextAnEmptyOneClearsIt) {
  // A slot of length -1 gives the label no translation, so it keeps "Label"; an empty text of
  // length 0 is a real translation and clears panel 0.
  Load({{"TFORM", ClassTable("TForm", {Ru("Form1-Caption", u"window")})},
        {"TFORM1", ClassTable("TForm1", {Entry{"Label1-Caption", {{u"en"}, {u"", -1}}},
                                         Entry{"StatusBar1-Panels<0>.Text", {{u"en"}, {u""}}}})}});
  EXPECT_TRUE(LcTranslateForm(form_));
  EXPECT_EQ(form_.self.Get("Caption"), u"window");
  EXPECT_EQ(form_.At("Label1").Get("Caption"), u"Label");
  EXPECT_EQ(form_.Panel(0), u"");
}

}  // namespace
}  // namespace trelio
