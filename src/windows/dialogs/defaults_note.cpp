#include "dialogs/defaults_note.h"

#include "session/project_session.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "storage/defaults_check.h"

namespace zolk::ui {

bool RepairDefaultsAtStartup(QWidget* owner, ProjectSession& session) {
    (void)owner;  // the message service finds the window the box is modal to
    // A file that is no defaults record gave the built-in values for every field;
    // it is left as it is until the user sets defaults.
    const FileResult& read = session.DefaultsRead();
    const ProjectSession::DamagedFile& damaged = session.DefaultsDamaged();
    if (damaged.found) {
        ShowMessage(Q(DamagedDefaultsNote(read.path, damaged.copy, damaged.rewritten)),
                    StyleOk, TitleHalf);
        return true;
    }
    if (!read.ok) {
        ShowMessage(Q(UnreadableDefaultsNote(read.path)), StyleOk, TitleHalf);
        return true;
    }
    const auto fields = session.RepairDefaults();
    if (fields.empty()) return false;
    ShowMessage(Q(UnusableDefaultsNote(fields, session.DefaultsPath())), StyleOk, TitleHalf);
    return true;
}

bool NoteDamagedSettingsAtStartup(ProjectSession& session, std::size_t recentFilesKept) {
    const ProjectSession::DamagedFile& damaged = session.SettingsDamaged();
    if (!damaged.found) return false;
    ShowMessage(Q(DamagedSettingsNote(session.IniPath(), damaged.copy, damaged.rewritten, recentFilesKept)), StyleOk,
                TitleHalf);
    return true;
}

}  // namespace zolk::ui
