#pragma once

namespace sdk {

/// Where a game with this SDK can run. The editor is any desktop without the phones' plugins.
enum class Platform { Android, Ios, Editor };

/// The device layer answers as Android's plugins do.
inline constexpr Platform CURRENT_PLATFORM = Platform::Android;

} // namespace sdk
