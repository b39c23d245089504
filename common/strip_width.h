#pragma once
// Every wall section is designed as a vertical strip 1000 mm wide with 50 mm
// of concrete cover, so the effective depth is ho = h - 50.

namespace walls::strip {

inline constexpr double b = 1000.0;    // mm
inline constexpr double cover = 50.0;  // mm

}  // namespace walls::strip
