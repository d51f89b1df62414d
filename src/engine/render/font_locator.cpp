/*
 * Asks fontconfig for the upright, normal-width font nearest to a family and weight, then accepts
 * the answer only if it really is that family and weight and its file opens. The check is needed
 * because fontconfig offers a substitute when the wanted font is not installed. One configuration,
 * loaded in the constructor, serves every Find.
 */
#include "engine/render/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <fstream>

namespace engine {

namespace {
const FcChar8* FcText(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Whether fontconfig's nearest match is the family and weight that were asked for.
bool Matches(FcPattern* match, const std::string& family, bool bold) {
  FcChar8* found = nullptr;
  int weight = 0;
  if (FcPatternGetString(match, FC_FAMILY, 0, &found) != FcResultMatch ||
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) != FcResultMatch) {
    return false;
  }
  // The two ranges leave a gap: a semi-bold face lies above medium and below bold, so it satisfies
  // neither request.
  bool boldFound = weight >= FC_WEIGHT_BOLD;
  bool regularFound = weight >= FC_WEIGHT_BOOK && weight <= FC_WEIGHT_MEDIUM;
  return FcStrCmpIgnoreCase(found, FcText(family)) == 0 && (bold ? boldFound : regularFound);
}

std::string MatchedFile(FcConfig* config, const std::string& family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, FcText(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  // Fontconfig expects both substitutions, the configuration's rules and then the defaults, before
  // a pattern is matched.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  FcChar8* path = nullptr;
  if (match && Matches(match, family, bold) &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path belongs to the match, so it is copied before the match is destroyed.
    file = reinterpret_cast<const char*>(path);
  }
  if (match) FcPatternDestroy(match);
  return file;
}
}  // namespace

FontLocator::FontLocator() : config_(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() {
  if (config_) FcConfigDestroy(config_);
}

std::string FontLocator::Find(const std::string& family, bool bold) const {
  // A configuration that failed to load makes every lookup come back empty.
  if (!config_) return "";
  std::string file = MatchedFile(config_, family, bold);
  return std::ifstream(file, std::ios::binary).good() ? file : "";
}

}  // namespace engine
