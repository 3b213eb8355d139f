#include <vector>

#include "app/App.h"
#include "app/MainPage.h"
#include "tests/support/Matchers.h"
#include "tests/support/RunTogether.h"
#include "xaml_type_info/XamlMetaDataProvider.h"

namespace Tests {
namespace {

using namespace Ondavel;

TEST(MetadataProvider, PassesQueriesAndErrorsThroughToARegistryOfItsOwn) {
  App app;
  EXPECT_THAT(app.GetXmlnsDefinitions(), testing::IsEmpty());
  EXPECT_EQ(app.GetXamlType(u""), nullptr);
  EXPECT_THROW(app.GetXamlType(TypeIdentity()), Windows::InvalidArgumentError);

  Ondavel_XamlTypeInfo::XamlMetaDataProvider other;
  EXPECT_NE(app.GetXamlType(u"Ondavel.MainPage"), other.GetXamlType(u"Ondavel.MainPage"));
}

TEST(MetadataProvider, GivesTheSameDescriptorToFirstQueriesThatOverlap) {
  for (int round = 0; round < 100; ++round) {
    App app;
    std::vector<Markup::IXamlType*> results(4);
    RunTogether(results.size(), [&](std::size_t index) {
      results[index] =
          index % 2 == 0 ? app.GetXamlType(u"Ondavel.MainPage") : app.GetXamlType(TypeIdentity::Of<MainPage>());
    });
    ASSERT_THAT(results, testing::Each(AllOf(testing::NotNull(), app.GetXamlType(u"Ondavel.MainPage"))));
  }
}

}  // namespace
}  // namespace Tests
