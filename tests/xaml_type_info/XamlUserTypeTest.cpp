#include <array>
#include <atomic>
#include <utility>
#include <vector>

#include "tests/support/Matchers.h"
#include "tests/support/RunTogether.h"
#include "xaml_type_info/XamlTypeInfoProvider.h"
#include "xaml_type_info/XamlUserType.h"

namespace Tests {
namespace {

using namespace Ondavel::Ondavel_XamlTypeInfo;
using Windows::Box;

std::atomic<int> timesInitialized = 0;

struct Initialized {
  static constexpr Windows::TypeDeclaration TYPE{u"Tests.Initialized", Windows::TypeKind::APPLICATION,
                                                 [] { ++timesInitialized; }};
};

class UserType : public testing::Test {
 protected:
  XamlTypeInfoProvider _registry;
  XamlUserType _type{_registry, u"Tests.Initialized", TypeIdentity::Of<Initialized>(), nullptr};
};

TEST_F(UserType, SetsEachFlagAloneAndForGood) {
  const std::array flags{std::pair{&XamlUserType::SetIsArray, &XamlUserType::IsArray},
                         std::pair{&XamlUserType::SetIsMarkupExtension, &XamlUserType::IsMarkupExtension},
                         std::pair{&XamlUserType::SetIsBindable, &XamlUserType::IsBindable},
                         std::pair{&XamlUserType::SetIsReturnTypeStub, &XamlUserType::IsReturnTypeStub},
                         std::pair{&XamlUserType::SetIsLocalType, &XamlUserType::IsLocalType}};
  for (const auto& [set, isSet] : flags) {
    EXPECT_FALSE((_type.*isSet)());
    (_type.*set)();
    (_type.*set)();
    EXPECT_TRUE((_type.*isSet)());
  }
}

TEST_F(UserType, ResolvesItemAndKeyTypesAnewOnEachQuery) {
  EXPECT_EQ(_type.ItemType(), nullptr);
  _type.SetItemTypeName(u"Ondavel.MainPage");
  _type.SetKeyTypeName(u"Windows.UI.Xaml.Controls.Page");
  EXPECT_EQ(_type.ItemType(), _registry.GetXamlTypeByName(u"Ondavel.MainPage"));
  EXPECT_EQ(_type.KeyType(), _registry.GetXamlTypeByName(u"Windows.UI.Xaml.Controls.Page"));

  _type.SetItemTypeName(u"Unknown");
  _type.SetKeyTypeName(nullptr);
  EXPECT_EQ(_type.ItemType(), nullptr);
  EXPECT_EQ(_type.KeyType(), nullptr);
}

TEST_F(UserType, KeepsMemberNamesDistinctAndNotNull) {
  EXPECT_EQ(_type.GetMember(nullptr), nullptr);
  _type.AddMemberName(u"Title");
  _type.AddMemberName(u"title");
  EXPECT_THROW(_type.AddMemberName(u"Title"), Windows::InvalidArgumentError);
  EXPECT_THROW(_type.AddMemberName(nullptr), Windows::InvalidArgumentError);
  EXPECT_THROW(_type.GetMember(nullptr), Windows::InvalidArgumentError);

  _type.SetContentPropertyName(u"Tests.Initialized.Title");
  EXPECT_EQ(_type.GetMember(u"Title"), nullptr) << "the registry holds no members";
  EXPECT_EQ(_type.ContentProperty(), nullptr);
}

TEST_F(UserType, CreatesAndFillsInstancesThroughItsCallables) {
  const ObjectPtr instance = Box(1);
  const ObjectPtr key = Box(2);
  const ObjectPtr item = Box(3);
  const auto abilities = [&] {
    return std::array{_type.IsConstructible(), _type.IsCollection(), _type.IsDictionary()};
  };
  std::vector<ObjectPtr> received;

  _type.Activator([&] { return ObjectPtr(instance); });
  EXPECT_EQ(abilities(), (std::array{true, false, false}));
  EXPECT_EQ(_type.ActivateInstance(), instance);

  _type.CollectionAdd([&](const auto&... arguments) { received = {arguments...}; });
  EXPECT_EQ(abilities(), (std::array{true, true, false}));
  _type.AddToVector(instance, item);
  EXPECT_THAT(received, testing::ElementsAre(instance, item));

  _type.DictionaryAdd([&](const auto&... arguments) { received = {arguments...}; });
  _type.Activator(nullptr);
  EXPECT_EQ(abilities(), (std::array{false, true, true}));
  _type.AddToMap(instance, key, item);
  EXPECT_THAT(received, testing::ElementsAre(instance, key, item));
}

TEST_F(UserType, RaisesANullReferenceForAnEmptyCallable) {
  EXPECT_THROW(_type.ActivateInstance(), Windows::NullReferenceError);
  EXPECT_THROW(_type.AddToVector(nullptr, nullptr), Windows::NullReferenceError);
  EXPECT_THROW(_type.AddToMap(nullptr, nullptr, nullptr), Windows::NullReferenceError);
}

TEST_F(UserType, RunsAStaticInitializerOnce) {
  _registry.GetXamlTypeByName(u"Ondavel.MainPage")->RunInitializer();
  EXPECT_EQ(timesInitialized, 0);
  RunTogether(4, [&](std::size_t) {
    _type.RunInitializer();
    EXPECT_EQ(timesInitialized, 1);
  });
}

}  // namespace
}  // namespace Tests
