#pragma once

#include "platform/foundation/Object.h"
#include "platform/foundation/String.h"
#include "platform/foundation/TypeIdentity.h"
#include "platform/xaml/Controls.h"
#include "platform/xaml/MarkupContracts.h"

// The platform's names, as the application writes them.
namespace Ondavel {

using Windows::Object;
using Windows::String;
using Windows::TypeIdentity;

namespace Xaml = Windows::UI::Xaml;
namespace Controls = Xaml::Controls;
namespace Markup = Xaml::Markup;

}  // namespace Ondavel
