#pragma once

#include <filesystem>

#include "platform/xaml/Controls.h"
#include "platform/xaml/MarkupContracts.h"

namespace Windows::UI::Xaml::Markup {

// Loads the markup of a page:
//
//   <Page x:Class="the page's full name" x:ConnectionId="1">
//     <Grid><WebView x:ConnectionId="2"/></Grid>
//   </Page>
//
// The page and each Grid hold at most one Grid or WebView. Connection ids count from 1 without gaps, and are connected
// in that order once the whole file is known to be sound. The page gets its content last. Any fault raises an Error.
void LoadMarkup(const std::filesystem::path& file, Controls::Page& page, IXamlMetadataProvider& provider);

}  // namespace Windows::UI::Xaml::Markup
