#pragma once

namespace tarsk {

// Starts the configured browser on the active document, asking to save changes first.
void vorschau();

} // namespace tarsk
