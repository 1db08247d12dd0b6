#pragma once
// What the application knows of itself and of the device it runs on, per world, for debug
// read-outs. The host fills what it learns when it opens; a world without a host keeps the
// defaults, with "unknown" where nothing was learnt.

#include <string>

#include "engine/scene/world.h"

namespace engine {

struct DeviceInfo {
  std::string productName = "Korvani";
  std::string version = "0.1";
  std::string deviceType = "Desktop";
  std::string deviceName = "unknown";
  std::string processorType = "unknown";
  std::string graphicsDeviceName = "unknown";
  int systemMemorySize = 0;  // megabytes; 0 where unknown
  std::string operatingSystem = "unknown";

  static DeviceInfo& Of(World& world) { return world.Statics<DeviceInfo>(); }
};

}  // namespace engine
