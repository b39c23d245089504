#pragma once
// The offscreen platform has one screen of 800 × 800 pixels unless told
// otherwise. Window tests and screenshots want the screens of a desktop: a
// 1920 × 1080 one, the primary, and beside it one of 1280 × 720, the room
// that a 1920 × 1080 screen at 150 % scaling gives a window.

#include <QString>

namespace walls::gui {

// The names of the two screens (QScreen::name()).
inline const QString kDesktopScreen = QStringLiteral("desktop");
inline const QString kScaledDesktopScreen = QStringLiteral("scaled-desktop");
inline const QString kDoubleScaledDesktopScreen = QStringLiteral("double-scaled-desktop");

// Call before the QApplication exists: when QT_QPA_PLATFORM asks for the
// plain offscreen platform, it gets the three screens above.
void UseDesktopOffscreenScreens();

}  // namespace walls::gui
