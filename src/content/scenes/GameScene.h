#pragma once

namespace content {

/// The running mode's scene.
void RegisterGameScene();

} // namespace content
