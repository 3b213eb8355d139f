/*
 * Checks a member descriptor: the types it finds by name, its flags, and the accessors through
 * which values are read and written. Accessors are installed and removed at run time, so the later
 * tests replace them while they are in use, first from within the accessor itself and then from a
 * second thread. A call must finish with the accessor it began with, and a call that finds none
 * must raise an error that names the operation.
 */
#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/foundation/Box.h"
#include "tests/support/Matchers.h"
#include "tests/support/RunTogether.h"
#include "xaml_type_info/XamlMember.h"
#include "xaml_type_info/XamlTypeInfoProvider.h"

namespace Tests {
namespace {

using namespace Ondavel::Ondavel_XamlTypeInfo;
using Windows::Box;
using Windows::InvalidOperationError;

class Member : public testing::Test {
 protected:
  XamlTypeInfoProvider _registry;
  XamlMember _member{_registry, u"Owner", u"Ondavel.MainPage"};
};

TEST_F(Member, ResolvesItsTypesAnewOnEachQuery) {
  EXPECT_EQ(_member.Name(), u"Owner");
  EXPECT_EQ(_member.Type(), _registry.GetXamlTypeByName(u"Ondavel.MainPage"));
  _member.SetTargetTypeName(u"Windows.UI.Xaml.Controls.Page");
  // Both sides come from the same registry, so the target type must be the very object that is the
  // page's base type.
  EXPECT_EQ(_member.TargetType(), _member.Type()->BaseType());
  _member.SetTargetTypeName(nullptr);
  // A null name is allowed and means that there is no target type.
  EXPECT_EQ(_member.TargetType(), nullptr);
}

TEST_F(Member, SetsEachFlagAlone) {
  const auto flags = [&] {
    return std::array{_member.IsAttachable(), _member.IsDependencyProperty(), _member.IsReadOnly()};
  };
  EXPECT_EQ(flags(), (std::array{false, false, false}));
  _member.SetIsAttachable();
  EXPECT_EQ(flags(), (std::array{true, false, false}));
  _member.SetIsDependencyProperty();
  EXPECT_EQ(flags(), (std::array{true, true, false}));
  _member.SetIsReadOnly();
  EXPECT_EQ(flags(), (std::array{true, true, true}));
}

TEST_F(Member, ReadsAndWritesThroughItsAccessorsEvenWhenReadOnly) {
  const ObjectPtr instance = Box(1);
  const ObjectPtr value = Box(2);
  std::vector<ObjectPtr> written;
  // The flag only describes the member. SetValue below still reaches the setter.
  _member.SetIsReadOnly();
  _member.Getter([&](const ObjectPtr& owner) { return owner == instance ? value : nullptr; });
  // Keeps the arguments in the order they arrive, so a swapped instance and value would show.
  _member.Setter([&](const auto&... arguments) { written = {arguments...}; });

  EXPECT_EQ(_member.GetValue(instance), value);
  EXPECT_EQ(_member.GetValue(nullptr), nullptr);
  _member.SetValue(instance, value);
  EXPECT_THAT(written, testing::ElementsAre(instance, value));
}

TEST_F(Member, FinishesAnAccessorThatRemovesItselfAndThenRaises) {
  // Moved into the accessor, so only the accessor keeps it alive. The weak pointer then tells
  // whether the accessor has been destroyed.
  auto state = std::make_shared<int>();
  const std::weak_ptr watched = state;
  _member.Getter([&, state = std::move(state)](const ObjectPtr&) {
    // Removes the running accessor. The state must not have expired on the next line, so GetValue
    // has to hold on to the accessor during the call.
    _member.Getter(nullptr);
    return Box(watched.expired());
  });
  _member.Setter([&](const ObjectPtr&, const ObjectPtr&) { _member.Setter(nullptr); });

  EXPECT_FALSE(Windows::Unbox<bool>(_member.GetValue(nullptr)));
  _member.SetValue(nullptr, nullptr);
  // The first call removed the getter, so the second finds none.
  EXPECT_THAT([&] { _member.GetValue(nullptr); }, Raises<InvalidOperationError>(u"GetValue"));
  EXPECT_THAT([&] { _member.SetValue(nullptr, nullptr); }, Raises<InvalidOperationError>(u"SetValue"));
}

TEST_F(Member, RunsTheAccessorThatItTestedWhileAnotherThreadReplacesIt) {
  const auto replace = [&] {
    _member.Getter([](const ObjectPtr& instance) { return instance; });
    _member.Setter([](const ObjectPtr&, const ObjectPtr&) {});
    _member.Getter(nullptr);
    _member.Setter(nullptr);
  };
  const auto use = [&] {
    // Either outcome is right, depending on whether an accessor was installed at that moment. Any
    // other report would mean that it was tested and then called after its removal.
    EXPECT_THAT(ReportOf([&] { _member.GetValue(nullptr); }), testing::AnyOf("no error", "GetValue"));
    EXPECT_THAT(ReportOf([&] { _member.SetValue(nullptr, nullptr); }), testing::AnyOf("no error", "SetValue"));
  };
  // Only the using thread counts down. The replacing thread goes on until the count reaches 0, so
  // the uses overlap with replacements.
  std::atomic<int> usesLeft = 2000;
  RunTogether(2, [&](std::size_t index) {
    while (usesLeft > 0) {
      if (index == 0) {
        replace();
      } else {
        use();
        --usesLeft;
      }
    }
  });
}

}  // namespace
}  // namespace Tests
