// The handlers of the key table, one per row. Each ends the dispatch through
// FinishWithoutTurn or FinishWithTurn. Those of commands still to come have
// their least body: the key takes no turn.
#pragma once

namespace vx {

// Direction keys and waiting.
void DirectionKey();
void WaitTurn();
void PassTurn();
void InTrouble();

// Letters.
void AimCommand();
void BuyCommand();
void CloseCommand();
void DisarmDownOrDrop();
void EatCommand();
void GetCommand();
void ViewPack();
void JamCommand();
void ShowKeyboardPicture();
void LearnCommand();
void CastCommand();
void OpenCommand();
void PeerIntoGem();
void QuaffCommand();
void ReadCommand();
void SearchOrSell();
void TunnelOrTakeOff();
void GoUpStairs();
void WearCommand();
void SwapWeapons();

// The shop halves of S.
void SellInOpenShop();
void OpenShopToSell();

// Function, control and selection keys.
void CloseScreensOrQuit();
void RunCommand();
void ShowHelp();
void ShowAbout();
void SaveGameCommand();
void LoadGameCommand();
void SelectListRow();

// Take-off mode: the letters A to K first try to take off the item of their
// worn slot. True when that applied (and ended the dispatch).
bool TakeOffWornItem(char slot);

}  // namespace vx
