#include "platform/xaml/MarkupLoader.h"

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "platform/foundation/Int32.h"
#include "platform/xaml/WebView.h"

namespace Windows::UI::Xaml::Markup {
namespace {

// Trees are built, walked and freed by recursion.
constexpr int MAX_DEPTH = 64;

constexpr const char* CLASS_ATTRIBUTE = "x:Class";
constexpr const char* CONNECTION_ATTRIBUTE = "x:ConnectionId";

using Connections = std::map<std::int32_t, FrameworkElement*>;

[[noreturn]] void Fail(const std::string& fault) {
  throw Error(String::FromUtf8(fault));
}

std::string Tag(pugi::xml_node node) {
  return std::string("<") + node.name() + ">";
}

pugi::xml_document ReadDocument(const std::filesystem::path& file) {
  if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
    Fail(error ? error.message() : "It is not a regular file");
  }
  pugi::xml_document document;
  // As a fragment, or pugixml would silently drop text that stands outside the root.
  const pugi::xml_parse_result result = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_fragment);
  if (!result) {
    Fail(result.description() + (" at offset " + std::to_string(result.offset)));
  }
  return document;
}

// Null if the node is empty.
pugi::xml_node OnlyChild(pugi::xml_node node) {
  const pugi::xml_node child = node.first_child();
  if (!child.empty() && (child.type() != pugi::node_element || !child.next_sibling().empty())) {
    Fail((node == node.root() ? "The file" : Tag(node)) + " holds text or more than one element");
  }
  return child;
}

void CheckRoot(pugi::xml_node root, const Controls::Page& page, IXamlMetadataProvider& provider) {
  if (root.empty()) {
    Fail("The file holds no markup");
  }
  if (Tag(root) != "<Page>") {
    Fail("The root is " + Tag(root) + ", not <Page>");
  }
  const std::string className = root.attribute(CLASS_ATTRIBUTE).value();
  const IXamlType* type = provider.GetXamlTypeByFullName(String::FromUtf8(className));
  if (type == nullptr || !type->UnderlyingType().IsExactTypeOf(page)) {
    Fail("The class \"" + className + "\" is not that of the page being loaded");
  }
}

void AddConnection(const std::string& id, FrameworkElement& element, Connections& connections) {
  std::int32_t number = 0;
  try {
    number = ParseInt32(String::FromUtf8(id).View());
  } catch (const Error&) {
    Fail("A connection id is unusable");
  }
  if (!connections.emplace(number, &element).second) {
    Fail("The connection id " + id + " is used twice");
  }
}

void ReadAttributes(pugi::xml_node node, FrameworkElement& element, Connections& connections) {
  const bool isRoot = node.parent() == node.root();
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string name = attribute.name();
    if (name == CONNECTION_ATTRIBUTE) {
      AddConnection(attribute.value(), element, connections);
    } else if (!isRoot || (name != CLASS_ATTRIBUTE && name != "xmlns:x")) {
      Fail(Tag(node) + " has the unknown attribute " + name);
    }
  }
}

// The element that stands inside `parent`, with all inside that; null if there is none.
std::shared_ptr<FrameworkElement> BuildContent(pugi::xml_node parent, int depth, Connections& connections) {
  const pugi::xml_node node = OnlyChild(parent);
  if (node.empty()) {
    return nullptr;
  }
  if (depth > MAX_DEPTH) {
    Fail("The elements are nested too deeply");
  }

  if (Tag(node) == "<Grid>") {
    auto grid = std::make_shared<Controls::Grid>();
    ReadAttributes(node, *grid, connections);
    grid->Content(BuildContent(node, depth + 1, connections));
    return grid;
  }
  if (Tag(node) == "<WebView>") {
    if (!node.first_child().empty()) {
      Fail("<WebView> cannot have content");
    }
    auto webView = std::make_shared<Controls::WebView>();
    ReadAttributes(node, *webView, connections);
    return webView;
  }
  Fail("The element " + Tag(node) + " is unknown");
}

void Connect(IComponentConnector& connector, const Connections& connections) {
  if (connections.empty() || connections.begin()->first != 1 ||
      connections.rbegin()->first != std::ssize(connections)) {
    Fail("The connection ids do not count from 1 without gaps");
  }
  for (const auto& [id, element] : connections) {
    try {
      connector.Connect(id, element);
    } catch (const Error&) {
      Fail("The page refuses the element with connection id " + std::to_string(id));
    }
  }
}

}  // namespace

void LoadMarkup(const std::filesystem::path& file, Controls::Page& page, IXamlMetadataProvider& provider) {
  const pugi::xml_document document = ReadDocument(file);
  const pugi::xml_node root = OnlyChild(document);
  CheckRoot(root, page, provider);

  Connections connections;
  ReadAttributes(root, page, connections);
  const auto content = BuildContent(root, 1, connections);
  Connect(Cast<IComponentConnector>(&page), connections);
  page.Content(content);
}

}  // namespace Windows::UI::Xaml::Markup
