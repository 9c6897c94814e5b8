// Opening and closing the door next to the player in Cmd.Direction. Both end
// their command (OpenMode, CloseMode) whatever they find.
#pragma once

namespace vx {

void OpenTargetDoor();
void CloseTargetDoor();

}  // namespace vx
