#pragma once

#include <QRect>

namespace platform {

// Forms are designed in twips; 15 twips make one pixel here.
constexpr int twipsToPixels(int twips) {
    return twips / 15;
}
constexpr int twipsPerPixel() {
    return 15;
}

// A control's place in a form, given in twips as forms are designed.
constexpr QRect twips(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace platform
