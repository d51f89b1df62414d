#pragma once
// CRC-32 (IEEE 802.3, as in zip and PNG) over a byte string, used to catch torn or altered files.
#include <cstdint>
#include <string_view>

namespace engine {

std::uint32_t Crc32(std::string_view bytes);

}  // namespace engine
