/*
 * Decides by scheme which link, if any, may be opened. The characters of the whole link are
 * checked before it is split, so every later step works on printable ASCII. Web and mail links
 * come back exactly as written, while store links are rebuilt as a web address.
 */
#include "engine/platform/detail/link_policy.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kStorePrefix = "//details?";
constexpr std::string_view kStoreWeb = "https://play.google.com/store/apps/details?";

// Printable ASCII, less what a link may not hold unencoded and what a shell treats as syntax.
bool SafeCharacter(char c) {
  constexpr std::string_view kRefused = "\"'`<>\\^{}|;$";
  // Bytes above 0x7F fail whether char is signed or not: they are either negative or too large.
  return c > 0x20 && c < 0x7F && kRefused.find(c) == std::string_view::npos;
}

std::string Lowercase(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool HasHost(std::string_view rest) {
  if (!rest.starts_with("//")) return false;
  rest.remove_prefix(2);
  // "//example.com/a" has a host; "///a" and "//?a" do not.
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

std::optional<std::string> StoreWebLink(std::string_view rest) {
  if (!rest.starts_with(kStorePrefix)) return std::nullopt;
  std::string_view query = rest.substr(kStorePrefix.size());
  // The id must come first and not be empty: "id=a.b&x=1" is kept whole, "id=" and "id=&x=1" are
  // refused. The size test also guards the read of query[3].
  if (!query.starts_with("id=") || query.size() == 3 || query[3] == '&') return std::nullopt;
  return std::string(kStoreWeb) + std::string(query);
}

std::optional<std::string> RefuseLink(std::string& reason, std::string_view why) {
  reason = why;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ResolveLink(std::string_view url, std::string& reason) {
  if (url.empty()) return RefuseLink(reason, "empty link");
  if (!std::all_of(url.begin(), url.end(), SafeCharacter)) {
    return RefuseLink(reason, "spaces, quotes or shell characters in the link");
  }
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return RefuseLink(reason, "no scheme");
  // Only this copy is lowercased, so "HTTPS" is recognised yet the returned link keeps its
  // spelling.
  std::string scheme = Lowercase(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (HasHost(rest)) return std::string(url);
    return RefuseLink(reason, "no host");
  }
  if (scheme == "mailto") {
    if (!rest.empty()) return std::string(url);
    return RefuseLink(reason, "no address");
  }
  if (scheme == "market") {
    if (auto web = StoreWebLink(rest)) return web;
    return RefuseLink(reason, "store link without an application id");
  }
  return RefuseLink(reason, "only http, https and mailto links are opened");
}

}  // namespace engine
