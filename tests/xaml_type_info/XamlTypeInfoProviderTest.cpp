#include <functional>
#include <thread>
#include <vector>

#include "app/MainPage.h"
#include "tests/support/ScriptedHost.h"
#include "xaml_type_info/XamlTypeInfoProvider.h"
#include "xaml_type_info/XamlUserType.h"

namespace Tests {
namespace {

using namespace Ondavel;
using namespace Ondavel::Ondavel_XamlTypeInfo;

TEST(TypeRegistry, GivesOneDescriptorByNameAndByIdentityInEitherOrder) {
  struct Case {
    String name;
    TypeIdentity type;
  };
  for (const auto& [name, type] :
       {Case{u"Ondavel.MainPage", TypeIdentity::Of<MainPage>()},
        {u"Windows.UI.Xaml.Controls.Page", TypeIdentity::Of<Controls::Page>()},
        {u"Windows.UI.Xaml.Controls.UserControl", TypeIdentity::Of<Controls::UserControl>()}}) {
    for (const bool byNameFirst : {true, false}) {
      XamlTypeInfoProvider registry;
      const IXamlType* first = byNameFirst ? registry.GetXamlTypeByName(name) : registry.GetXamlTypeByType(type);
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->FullName(), name);
      EXPECT_EQ(first->UnderlyingType(), type);
      EXPECT_EQ(registry.GetXamlTypeByName(name), first);
      EXPECT_EQ(registry.GetXamlTypeByType(type), first);
    }
  }
}

TEST(TypeRegistry, KnowsNothingOutsideItsTable) {
  XamlTypeInfoProvider registry;
  for (const String& name : std::vector<String>{nullptr, u"", u"ondavel.mainpage", u"Ondavel.MainPage ", u"MainPage",
                                                u"Ondavel.MainPage.Content"}) {
    EXPECT_EQ(registry.GetXamlTypeByName(name), nullptr);
    EXPECT_EQ(registry.GetMemberByLongName(name), nullptr);
  }
  EXPECT_EQ(registry.GetXamlTypeByType(TypeIdentity::Of<Controls::Grid>()), nullptr);
}

TEST(TypeRegistry, RefusesTheNullIdentityAndReleasesItsMonitor) {
  XamlTypeInfoProvider registry;
  EXPECT_THROW(registry.GetXamlTypeByType(TypeIdentity()), Windows::InvalidArgumentError);
  std::thread([&] { EXPECT_NE(registry.GetXamlTypeByName(u"Ondavel.MainPage"), nullptr); }).join();
}

TEST(TypeRegistry, DescribesTheMainPageAsALocalPageThatCanBeCreated) {
  XamlTypeInfoProvider registry;
  const auto& type = dynamic_cast<XamlUserType&>(*registry.GetXamlTypeByName(u"Ondavel.MainPage"));
  ASSERT_NE(type.BaseType(), nullptr);
  EXPECT_EQ(type.BaseType(), registry.GetXamlTypeByType(TypeIdentity::Of<Controls::Page>()));
  EXPECT_TRUE(type.IsLocalType());
  EXPECT_TRUE(type.IsConstructible());

  ScriptedHost().Play([&](Application&) {
    const ObjectPtr page = type.ActivateInstance();
    EXPECT_NE(Windows::Cast<MainPage>(page.get()).Content(), nullptr);
    EXPECT_NE(type.ActivateInstance(), page);
  });
}

TEST(TypeRegistry, AnswersNothingButNameAndIdentityForAPlatformType) {
  using Type = XamlSystemBaseType;
  const std::vector<std::function<void(const Type&)>> queries{
      &Type::BaseType,
      &Type::ContentProperty,
      &Type::IsArray,
      &Type::IsCollection,
      &Type::IsConstructible,
      &Type::IsDictionary,
      &Type::IsMarkupExtension,
      &Type::IsBindable,
      &Type::IsReturnTypeStub,
      &Type::IsLocalType,
      &Type::ItemType,
      &Type::KeyType,
      &Type::ActivateInstance,
      &Type::RunInitializer,
      [](const Type& type) { type.GetMember(u"Content"); },
      [](const Type& type) { type.AddToMap(nullptr, nullptr, nullptr); },
      [](const Type& type) { type.AddToVector(nullptr, nullptr); },
      [](const Type& type) { type.CreateFromString(u"1"); },
  };
  XamlTypeInfoProvider registry;
  for (const auto* name : {u"Windows.UI.Xaml.Controls.Page", u"Windows.UI.Xaml.Controls.UserControl"}) {
    const auto& type = dynamic_cast<Type&>(*registry.GetXamlTypeByName(name));
    for (const auto& query : queries) {
      EXPECT_THAT([&] { query(type); }, Raises<Windows::NotImplementedError>(nullptr));
    }
  }
}

}  // namespace
}  // namespace Tests
