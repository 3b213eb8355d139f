/*
 * Loads page markup from files and checks the tree that comes out, the order in which elements are
 * connected, and the report for each kind of faulty markup. The good case calls the loader
 * directly with a page that records its connections. The faulty cases go through a launch of the
 * real application, so they also show that the error reaches the caller and that the frame stays
 * empty.
 */
#include <string>
#include <utility>
#include <vector>

#include "platform/xaml/MarkupLoader.h"
#include "platform/xaml/WebView.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TemporaryFolder.h"
#include "xaml_type_info/XamlSystemBaseType.h"

namespace Tests {
namespace {

using namespace Windows::UI::Xaml;
using testing::HasSubstr;
using testing::Pair;

// A page that is its own provider, and records how it is connected.
struct RecordingPage final : Controls::Page, Markup::IComponentConnector, Markup::IXamlMetadataProvider {
  static constexpr Windows::TypeDeclaration TYPE{u"Tests.RecordingPage", Windows::TypeKind::APPLICATION};

  void Connect(std::int32_t connectionId, Object* target) override { connections.emplace_back(connectionId, target); }
  // Answers with the page's own descriptor whatever is asked for, so the loader needs no registry.
  Markup::IXamlType* GetXamlType(Windows::TypeIdentity /*type*/) override { return &descriptor; }
  Markup::IXamlType* GetXamlType(const Windows::String& /*fullName*/) override { return &descriptor; }
  std::vector<Markup::XmlnsDefinition> GetXmlnsDefinitions() override { return {}; }

  Ondavel::Ondavel_XamlTypeInfo::XamlSystemBaseType descriptor{TYPE.fullName,
                                                               Windows::TypeIdentity::Of<RecordingPage>()};
  std::vector<std::pair<std::int32_t, Object*>> connections;
};

// Supplies the class and connection id 1, so that a case has only its own fault. Ids inside the
// content therefore have to go on from 2.
std::string InPage(const std::string& content) {
  return R"(<Page x:Class="Ondavel.MainPage" x:ConnectionId="1">)" + content + "</Page>";
}

// Builds the text in a loop, so that the test itself does not recurse. A depth of 2 gives
// <Grid><Grid></Grid></Grid>.
std::string NestedGrids(int depth) {
  std::string opening;
  std::string closing;
  for (int level = 0; level < depth; ++level) {
    opening += "<Grid>";
    closing += "</Grid>";
  }
  return opening + closing;
}

TEST(MarkupLoader, BuildsTheTreeAndConnectsInTheOrderOfTheIds) {
  const TemporaryFolder folder;
  // The outer grid has id 3 and the web view inside it id 2, so neither document order nor its
  // reverse gives the expected 1, 2, 3.
  folder.Write("Page.xaml", InPage(R"(<Grid x:ConnectionId="3"><Grid><WebView x:ConnectionId="2"/></Grid></Grid>)"));
  RecordingPage page;
  Markup::LoadMarkup(folder.Path() / "Page.xaml", page, page);

  auto& grid = ContentOf<Controls::Grid>(page);
  auto& webView = ContentOf<Controls::WebView>(ContentOf<Controls::Grid>(grid));
  EXPECT_THAT(page.connections, testing::ElementsAre(Pair(1, &page), Pair(2, &webView), Pair(3, &grid)));
}

TEST(MarkupLoader, NamesTheFileAndTheFaultAndShowsNoPage) {
  struct Case {
    std::string markup;
    const char* fault;
  };
  // The ids in use must run from 1 without a gap: a page with 1 and a view with 3 lacks 2, and a 0
  // cannot make up for it. The last case has sound markup and ids, and it is the page that refuses
  // to connect a web view as 2.
  const std::vector<Case> cases{
      {"", "holds no markup"},
      {InPage("<Grid>"), "mismatch at offset"},
      {InPage("") + "stray", "The file holds text"},
      {InPage("<Grid/><Grid/>"), "<Page> holds text or more than one element"},
      {InPage(NestedGrids(200'000)), "nested too deeply"},
      {InPage("<Button/>"), "<Button> is unknown"},
      {InPage(R"(<Grid x:ConnectionID="2"/>)"), "unknown attribute x:ConnectionID"},
      {InPage("<WebView><Grid/></WebView>"), "<WebView> cannot have content"},
      {R"(<Grid x:Class="Ondavel.MainPage"/>)", "not <Page>"},
      {R"(<Page x:Class="Ondavel.Other"/>)", R"("Ondavel.Other" is not that of the page)"},
      {R"(<Page x:Class="Windows.UI.Xaml.Controls.Page"/>)", "is not that of the page"},
      {R"(<Page x:Class="Ondavel.MainPage"/>)", "do not count from 1"},
      {InPage(R"(<WebView x:ConnectionId="3"/>)"), "do not count from 1"},
      {InPage(R"(<Grid x:ConnectionId="0"><WebView x:ConnectionId="3"/></Grid>)"), "do not count from 1"},
      {InPage(R"(<Grid x:ConnectionId="1"/>)"), "1 is used twice"},
      {InPage(R"(<Grid x:ConnectionId="two"/>)"), R"("two" is not a number)"},
      {InPage(R"(<WebView x:ConnectionId="2"/>)"), "refuses the element with connection id 2"},
  };
  const TemporaryFolder folder;
  ScriptedHost(Package(folder.Path())).Play([&](Application& application) {
    for (const auto& [markup, fault] : cases) {
      // Overwrites the same file, so each launch has to read the markup afresh.
      folder.Write("MainPage.xaml", markup);
      EXPECT_THAT(ReportOf([&] { Launch(application); }), AllOf(HasSubstr("MainPage.xaml"), HasSubstr(fault)));
      // The root frame is in the window even though the launch failed, and only its content is
      // missing.
      EXPECT_EQ(RootFrame().Content(), nullptr) << fault;
    }
  });
}

}  // namespace
}  // namespace Tests
