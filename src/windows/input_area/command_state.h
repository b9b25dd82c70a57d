// Which commands may run while a load is being edited. In the input state (0)
// the load's 変更 and 削除 and the list's hint are enabled when the load list
// has lines, and the beam commands 計算書, 変更, 個別ﾁｪｯｸ and their menu items
// are disabled, so a half-edited load never goes into a stored beam; the beam
// state (1) turns all of that round. A listed load that is only shown
// (selected, not yet edited: state 2) has its 変更 and 削除 enabled and leaves
// the beam commands as in the beam state, since the boxes hold nothing that the
// list does not. The load block sets its own controls and tells the session
// (ProjectSession::SetCommandState); the main window enables the beam commands
// it is told of.
#pragma once

namespace zolk::ui {

enum CommandState : int { InputState = 0, BeamState = 1, LoadShownState = 2 };

}  // namespace zolk::ui
