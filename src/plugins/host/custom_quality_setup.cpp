/*
 * Waits for the project configuration, sorts its quality rows by memory and applies the one that
 * fits the device. StartCustomQuality, Calculate and SetLevel run once, in that order, and gather
 * the text that OnGui draws.
 */
#include "plugins/host/custom_quality_setup.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/system/screen.h"
#include "engine/ui/picture.h"
#include "plugins/config/zr_parse_json_config.h"

namespace yarl::CustomQualitySetup {

using ZRConfigsParser::ZRParseJsonConfig;

void CustomQualitySetup::OnStart() {
  if (*customCodeEnable) CustomMode = *ccCustomMode;
  // The flag outlives the object, so an instance from a later scene removes itself and the choice
  // is not made twice.
  if (std::exchange(*used_, true)) return object().Destroy();
  object().KeepAcrossScenes();
  ZRParseJsonConfig::CreateIfMissing();
  ZRParseJsonConfig::isParseEnd([self = Ref(*this)] {
    if (self) self->StartCustomQuality();
  });
}

void CustomQualitySetup::OnGui(Gui& gui) {
  if (!Application::Current().settings().debugBuild) return;
  const int side = std::min(Screen::Width(), Screen::Height());
  gui.Box({{0, 0}, {Screen::Width() / 2, side / 15}}, testInfo_, side / 25);
}

void CustomQualitySetup::StartCustomQuality() {
  for (const ZRConfigsParser::ZRProjectInfo project;
       const auto& row : project.customQualitySettings) {
    customQualitySettings_.push_back({row.ram, row.qualityLevel, row.masterTextureLimit});
  }
  // SetLevel needs at least one row, as size() - 1 would wrap round for an empty list.
  if (customQualitySettings_.empty()) return;
  std::ranges::stable_sort(customQualitySettings_, {}, &CustomQualitySetting::ram);
  Calculate();
}

void CustomQualitySetup::Calculate() {
  const int memory = ThisDevice().memoryMegabytes;
  testInfo_ = fmt::format("RAM: {}", memory);
  const auto& rows = customQualitySettings_;
  // Finds the first row above the device's memory. With rows 1024, 2048 and 4096, a device with
  // 2048 gets index 2, the row of 4096.
  SetLevel(std::ranges::upper_bound(rows, memory, {}, &CustomQualitySetting::ram) - rows.begin());
}

void CustomQualitySetup::SetLevel(std::size_t index) {
  testInfo_ += fmt::format(" Level {}", index);
  // A device beyond the last row gets the last row: 8000 gives index 3 in the same example, which
  // is cut to 2.
  const auto& row = customQualitySettings_[std::min(index, customQualitySettings_.size() - 1)];
  Quality::SetLevel(row.qualityLevel);
  if (!CustomMode) Quality::SetTextureLimit(row.overrideMasterTextureLevel);
}

}  // namespace yarl::CustomQualitySetup
