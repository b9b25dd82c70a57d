// SetCommandState: which commands may run while a load is being edited. In the
// input state (0) the load's 変更 and 削除 and the hint Label18 are enabled when
// List2 has lines, and the beam commands 計算書, 変更, 個別ﾁｪｯｸ and their menu
// items are disabled, so a half-edited load never goes into a stored beam; the
// beam state (1) turns all of that round. A listed load that is only shown
// (selected, not yet edited: state 2) has its 変更 and 削除 enabled and leaves
// the beam commands as in the beam state, since the boxes hold nothing that the
// list does not.
#pragma once

class QWidget;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

enum CommandState : int { InputState = 0, BeamState = 1, LoadShownState = 2 };

// Finds the controls by name (Command5_1, Command5_3, Label18, List2,
// Command1_1..3, the actions MenuJob_Go and MenuJob_BuzaiCheck) in the window
// of `anyWidget`; controls that do not exist are skipped. Which beam commands
// the state allows is the session's rule (変  更 only with a stored beam shown).
void SetCommandState(QWidget* anyWidget, int state, const ProjectSession& session);

}  // namespace zolk::ui
