#pragma once
// A game scene with the platform services in record mode (links, clipboard, share bridge), the
// data directory in the fixture's temporary folder and, when a test asks, a game-services client.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/clipboard.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/game_services_client.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/share_bridge.h"
#include "support/game_fixture.h"

class ServicesFixture : public testing_support::GameFixture {
 protected:
  static constexpr std::int64_t kToday = 1714521600;  // 2024-05-01

  ServicesFixture() {
    scene.AddService(*dataDir);
    scene.AddService(links);
    scene.AddService(clipboard);
    scene.AddService(bridge);
  }

  engine::GameServicesClient& UseClient(bool offline = false) {
    client.emplace(engine::GameServicesSetup{folder, offline, [] { return kToday; }});
    scene.AddService(*client);
    return *client;
  }
  std::string DataFile(const std::string& name) const { return folder + "/" + name; }

  std::string folder = std::filesystem::path(settingsPath()).parent_path().string();
  std::optional<engine::DataDirectory> dataDir = engine::DataDirectory::Resolve(folder);
  engine::LinkOpener links{engine::PlatformMode::kRecord};
  engine::Clipboard clipboard{engine::PlatformMode::kRecord};
  engine::ShareBridge bridge{engine::PlatformMode::kRecord, folder, links, clipboard};
  std::optional<engine::GameServicesClient> client;
};
