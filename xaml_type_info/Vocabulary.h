#pragma once

#include "platform/foundation/Delegate.h"
#include "platform/xaml/MarkupContracts.h"

// The names that all of the type information is written in.
namespace Ondavel::Ondavel_XamlTypeInfo {

using Windows::ObjectPtr;
using Windows::String;
using Windows::TypeIdentity;
using Windows::UI::Xaml::Markup::IXamlMember;
using Windows::UI::Xaml::Markup::IXamlMetadataProvider;
using Windows::UI::Xaml::Markup::IXamlType;
using Windows::UI::Xaml::Markup::IXamlType2;
using Windows::UI::Xaml::Markup::XmlnsDefinition;

// Descriptors have properties named after these callable types, and so spell the types with this namespace.
inline namespace Callables {

using Activator = Windows::Delegate<ObjectPtr()>;
using AddToCollection = Windows::Delegate<void(const ObjectPtr& instance, const ObjectPtr& item)>;
using AddToDictionary = Windows::Delegate<void(const ObjectPtr& instance, const ObjectPtr& key, const ObjectPtr& item)>;
using CreateFromStringMethod = Windows::Delegate<ObjectPtr(const String& args)>;
using BoxInstanceMethod = Windows::Delegate<ObjectPtr(const ObjectPtr& instance)>;
using Getter = Windows::Delegate<ObjectPtr(const ObjectPtr& instance)>;
using Setter = Windows::Delegate<void(const ObjectPtr& instance, const ObjectPtr& value)>;

}  // namespace Callables
}  // namespace Ondavel::Ondavel_XamlTypeInfo
