#include "dialogs/defaults_note.h"

#include "session/project_session.h"
#include "common/ui/message_service.h"
#include "common/ui/qt_text.h"
#include "storage/defaults_check.h"

namespace zolk::ui {

bool RepairDefaultsAtStartup(QWidget* owner, ProjectSession& context) {
    (void)owner;  // the message service finds the window the box is modal to
    const auto fields = ReplaceUnusableDefaults(context.state.defaults);
    if (fields.empty()) return false;
    context.defaultsChanged = true;
    ShowMessage(Q(UnusableDefaultsNote(fields, context.state.DefaultsPath)), StyleOk, TitleHalf);
    return true;
}

}  // namespace zolk::ui
