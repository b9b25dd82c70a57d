// At start-up, after the defaults file was read: unusable values take their
// built-in values and the user is told which, once.
#pragma once

#include <cstddef>

class QWidget;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {


// When the defaults file could not be taken at all (its read failed, the
// defaults are the built-in values), shows one note naming it instead.
// Replaces the unusable fields of the session's defaults (read from its
// defaults file) and shows one note naming them; marks the
// defaults changed so that leaving the program writes the repaired file.
// Returns true when a field was replaced.
bool RepairDefaultsAtStartup(QWidget* owner, ProjectSession& session);

// When the settings file was found damaged at start-up: one note naming it,
// what was kept and where the damaged file is. True when it was shown.
bool NoteDamagedSettingsAtStartup(ProjectSession& context, std::size_t recentFilesKept);

}  // namespace zolk::ui
