// The story screens drawn in the play field: the fade-in of a new game, the
// mission briefing, game over and victory.
#pragma once

namespace vx {

// Brings the view in at the start of a game.
void FadeIn();
// The lord's briefing, once a run, when the player first stands in the
// briefing area of the village.
void MissionBriefing();
// Whether the briefing is due: alive, in the village, in the area, not yet given.
bool BriefingDue();
// The view darkened, "GAME OVER", the killer and the depth.
void GameOver();
// The last words after the winning kill; the program then ends.
void VictoryScreen();

}  // namespace vx
