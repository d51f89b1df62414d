/*
 * String constants for GuiManager, which opens some as they stand and joins others into longer
 * strings.
 */
#pragma once
// Every link the screens open: configuration, kept in this one place.
#include <string_view>

namespace game {

struct GuiLinks {
  static constexpr std::string_view kFacebookUrl = "https://fb.me/quibbogame";
  static constexpr std::string_view kTwitterUrl = "https://twitter.com/quibbogame";
  static constexpr std::string_view kTermsUrl = "https://vantrel.com/terms";
  static constexpr std::string_view kVantrelUrl = "https://vantrel.com";
  static constexpr std::string_view kAppstoreUrl = "https://apps.apple.com/app/quibbo";
  static constexpr std::string_view kGoogleplayUrl =
      "https://play.google.com/store/apps/details?id=com.Vantrel.Quibbo";
  static constexpr std::string_view kWebUrl = "https://www.facebook.com/quibbogame";
  static constexpr std::string_view kPackage = "com.Vantrel.Quibbo";
  static constexpr std::string_view kIosUrl = "itms-apps://itunes.apple.com/app/quibbo";
  // GotoRate appends kPackage directly to this prefix, so it has to end with the equals sign.
  static constexpr std::string_view kRatePrefix = "market://details?id=";
  // Share appends kFacebookUrl directly, so the trailing space is what keeps the text and the link
  // apart.
  static constexpr std::string_view kShareText = "Beat my record at #Quibbo: ";
};

}  // namespace game
