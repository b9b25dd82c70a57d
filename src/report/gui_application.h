// A QGuiApplication for the code that composes and writes the report outside
// the windows (the command line, tests, benchmarks).
#pragma once

#include <memory>

class QGuiApplication;

namespace zolk::report {

// Chooses Qt's offscreen platform when there is no display (neither DISPLAY
// nor WAYLAND_DISPLAY is set) and nobody chose a platform (QT_QPA_PLATFORM
// unset). Call before the application object is made.
void PreferOffscreenWithoutDisplay();

// Makes a QGuiApplication when none exists (after PreferOffscreenWithoutDisplay)
// and installs the report's font substitutions. Returns the application it made,
// or nothing when one existed already.
std::unique_ptr<QGuiApplication> EnsureGuiApplication();

}  // namespace zolk::report
