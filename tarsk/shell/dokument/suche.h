#pragma once

namespace tarsk {

// Searches a fresh copy of the active document for the find window's text and selects the
// first occurrence.
void suchestarten();

// Selects the next occurrence in that copy; before any search it opens the find window.
void suchefortsetzen();

} // namespace tarsk
