#pragma once
// Which links the game hands to the desktop: http, https and mailto only, with nothing in them
// that a shell or a careless handler could read as syntax; store links go to the store's web page.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The link to open for `url`, or none with `reason` saying why it is refused.
std::optional<std::string> ResolveLink(std::string_view url, std::string& reason);

}  // namespace engine
