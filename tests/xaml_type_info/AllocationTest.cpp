/*
 * Replaces the global allocation functions with ones that can be told to fail after a given number
 * of allocations. SucceedsWithin sets the allowance around one action and lifts it again. The
 * tests use this to show that a repeated type lookup allocates nothing, and that a lookup cut
 * short at any of its allocations leaves the registry consistent.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "app/MainPage.h"
#include "xaml_type_info/XamlTypeInfoProvider.h"

namespace {

constexpr int UNLIMITED = -1;
// Not atomic, so an action under an allowance has to allocate on one thread only.
int allocationsLeft = UNLIMITED;

}  // namespace

// None of the three is inlined, or GCC would take the pairing of new with free for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // An allowance of 0 refuses, and UNLIMITED passes without being counted down.
  void* memory = allocationsLeft != 0 ? std::malloc(size) : nullptr;
  if (memory == nullptr) {
    throw std::bad_alloc();
  }
  if (allocationsLeft != UNLIMITED) {
    --allocationsLeft;
  }
  return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace Tests {
namespace {

using namespace Ondavel;
using Ondavel_XamlTypeInfo::XamlTypeInfoProvider;

bool SucceedsWithin(int allocations, const auto& action) {
  bool succeeded = true;
  allocationsLeft = allocations;
  try {
    action();
  } catch (const std::bad_alloc&) {
    succeeded = false;
  }
  // Lifted before returning, since the test framework needs memory to report a result.
  allocationsLeft = UNLIMITED;
  return succeeded;
}

TEST(TypeRegistry, AllocatesNothingForARepeatedLookup) {
  XamlTypeInfoProvider registry;
  const String name = u"Ondavel.MainPage";
  // Fills the caches, which may allocate. The name is also made beforehand, so that only the
  // lookups are measured.
  registry.GetXamlTypeByName(name);
  EXPECT_TRUE(SucceedsWithin(0, [&] {
    registry.GetXamlTypeByName(name);
    registry.GetXamlTypeByType(TypeIdentity::Of<MainPage>());
  }));
}

TEST(TypeRegistry, KeepsItsCachesInStepWhereverMemoryRunsOut) {
  int allocations = 0;
  // Allows 0 allocations, then 1, then 2, with a new registry each time, until the lookup gets
  // through. Each allocation is thus the failing one once.
  for (bool succeeded = false; !succeeded; ++allocations) {
    XamlTypeInfoProvider registry;
    const TypeIdentity type = TypeIdentity::Of<MainPage>();
    succeeded = SucceedsWithin(allocations, [&] { registry.GetXamlTypeByType(type); });

    // Asks the registry that has just failed. Lookups by name and by type must still lead to the
    // same objects.
    const Markup::IXamlType* page = registry.GetXamlTypeByType(type);
    EXPECT_EQ(registry.GetXamlTypeByName(u"Ondavel.MainPage"), page);
    EXPECT_EQ(registry.GetXamlTypeByType(TypeIdentity::Of<Controls::Page>()), page->BaseType());
  }
  // The count also rises after the round that succeeds, so 1 would mean that the very first round
  // had got through.
  EXPECT_GT(allocations, 1) << "no allocation was made to fail";
}

}  // namespace
}  // namespace Tests
