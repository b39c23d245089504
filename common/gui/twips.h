#pragma once
// Window designs give places in twips, 1/1440 inch: 15 twips are one pixel at
// 96 dots per inch; Qt scales for high-DPI screens.

namespace walls::gui {

constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace walls::gui
