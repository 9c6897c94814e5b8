// The handlers of the key table, one per row. Each ends the dispatch through
// FinishWithoutTurn or FinishWithTurn.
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

}  // namespace vx
