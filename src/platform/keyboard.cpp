#include "platform/keyboard.h"

#include <array>

#include "platform/display.h"
#include "platform/ui.h"

namespace vx {

InputState Input;

namespace {

constexpr int kLeftShift = 42;
constexpr int kRightShift = 54;

// The names as the game has always compared them, odd ones included: two
// blanks before the descriptions, "vDIK_NUMLOCK", and F11 to F15 and the
// pause and keypad-comma keys at their old codes.
const std::array<const char*, 256>& KeyNames() {
  static const std::array<const char*, 256> names = [] {
    std::array<const char*, 256> n{};
    n.fill("");
    n[1] = "DIK_ESC";
    n[2] = "DIK_1  On main keyboard";
    n[3] = "DIK_2  On main keyboard";
    n[4] = "DIK_3  On main keyboard";
    n[5] = "DIK_4  On main keyboard";
    n[6] = "DIK_5  On main keyboard";
    n[7] = "DIK_6  On main keyboard";
    n[8] = "DIK_7  On main keyboard";
    n[9] = "DIK_8  On main keyboard";
    n[10] = "DIK_9  On main keyboard";
    n[11] = "DIK_0  On main keyboard";
    n[12] = "DIK_MINUS  On main keyboard";
    n[13] = "DIK_EQUALS  On main keyboard";
    n[14] = "DIK_BACK BACKSPACE";
    n[15] = "DIK_TAB";
    n[16] = "DIK_Q";
    n[17] = "DIK_W";
    n[18] = "DIK_E";
    n[19] = "DIK_R";
    n[20] = "DIK_T";
    n[21] = "DIK_Y";
    n[22] = "DIK_U";
    n[23] = "DIK_I";
    n[24] = "DIK_O";
    n[25] = "DIK_P";
    n[26] = "DIK_LBRACKET  [";
    n[27] = "DIK_RBRACKET  ]";
    n[28] = "DIK_RETURN";
    n[29] = "DIK_LCTRL";
    n[30] = "DIK_A";
    n[31] = "DIK_S";
    n[32] = "DIK_D";
    n[33] = "DIK_F";
    n[34] = "DIK_G";
    n[35] = "DIK_H";
    n[36] = "DIK_J";
    n[37] = "DIK_K";
    n[38] = "DIK_L";
    n[39] = "DIK_SEMICOLON";
    n[40] = "DIK_APOSTROPHE";
    n[41] = "DIK_GRAVE";
    n[42] = "DIK_LSHIFT";
    n[43] = "DIK_BACKSLASH";
    n[44] = "DIK_Z";
    n[45] = "DIK_X";
    n[46] = "DIK_C";
    n[47] = "DIK_V";
    n[48] = "DIK_B";
    n[49] = "DIK_N";
    n[50] = "DIK_M";
    n[51] = "DIK_COMMA";
    n[52] = "DIK_PERIOD  On main keyboard";
    n[53] = "DIK_SLASH  Forward slash (/)on main keyboard";
    n[54] = "DIK_RSHIFT";
    n[55] = "DIK_MULTIPLY  Asterisk on numeric keypad";
    n[56] = "DIK_LMENU  Left ALT";
    n[57] = "DIK_SPACE";
    n[58] = "DIK_CAPITAL  CAPS LOCK";
    n[59] = "DIK_F1";
    n[60] = "DIK_F2";
    n[61] = "DIK_F3";
    n[62] = "DIK_F4";
    n[63] = "DIK_F5";
    n[64] = "DIK_F6";
    n[65] = "DIK_F7";
    n[66] = "DIK_F8";
    n[67] = "DIK_F9";
    n[68] = "DIK_F10";
    n[69] = "vDIK_NUMLOCK";
    n[70] = "DIK_SCROLL  SCROLL LOCK";
    n[71] = "DIK_NUMPAD7";
    n[72] = "DIK_NUMPAD8";
    n[73] = "DIK_NUMPAD9";
    n[74] = "DIK_SUBTRACT  Hyphen (minus sign) on numeric keypad";
    n[75] = "DIK_NUMPAD4";
    n[76] = "DIK_NUMPAD5";
    n[77] = "DIK_NUMPAD6";
    n[78] = "DIK_ADD  Plus sign on numeric keypad";
    n[79] = "DIK_NUMPAD1";
    n[80] = "DIK_NUMPAD2";
    n[81] = "DIK_NUMPAD3";
    n[82] = "DIK_NUMPAD0";
    n[83] = "DIK_DECIMAL  Period (decimal point) on numeric keypad";
    n[84] = "DIK_F14";
    n[85] = "DIK_F15";
    n[86] = "DIK_F13";
    n[87] = "DIK_F11";
    n[88] = "DIK_F12";
    n[91] = "DIK_NUMPADCOMMA Comma on NEC PC98 numeric keypad";
    n[116] = "DIK_PAUSE";
    n[156] = "DIK_NUMPADENTER";
    n[157] = "DIK_RCTRL";
    n[181] = "DIK_DIVIDE  Forward slash (/)on numeric keypad";
    n[183] = "DIK_SYSRQ";
    n[184] = "DIK_RMENU  Right ALT";
    n[199] = "DIK_HOME";
    n[200] = "DIK_UP";
    n[201] = "DIK_PRIOR  PAGE UP";
    n[203] = "DIK_LEFT";
    n[205] = "DIK_RIGHT";
    n[207] = "DIK_END";
    n[208] = "DIK_DOWN";
    n[209] = "DIK_NEXT  PAGE DOWN";
    n[210] = "DIK_INSERT";
    n[211] = "DIK_DELETE";
    n[219] = "DIK_LWIN  Left Windows key";
    n[220] = "DIK_RWIN  Right Windows key";
    n[221] = "DIK_APPS  Application key";
    return n;
  }();
  return names;
}

// Keeps the 256-byte state current; the pending key is left alone.
void NoteKey(const Event& e) {
  if (e.code < 0 || e.code > 255) return;
  Input.KeyState[static_cast<size_t>(e.code)] = e.type == EventType::KeyDown ? 0x80 : 0;
}

}  // namespace

// Blocks until the display is back. Only the display's own events, a quit
// and the key state are taken meanwhile: no game handler runs, so no timer
// ticks inside this wait and Timer1 cannot nest in itself.
void WaitForDisplay() {
  while (!Sys().HasDisplay()) {
    // Its return is an event of its own.
    Sys().WaitUntil(kNoDeadline);
    TakeQuietEvents(NoteKey);  // the screens are hidden: clicks and typing go nowhere
  }
}


FormTimer::FormTimer(std::string name, uint32_t interval, std::function<void()> onTick)
    : Timer(std::move(name), std::move(onTick)) {
  SetInterval(interval);
}

std::string KeyName(int iNum) {
  if (iNum < 1 || iNum > 255) return "";
  return KeyNames()[static_cast<size_t>(iNum)];
}

void UpdatePendingKey() {
  const auto& keys = Input.KeyState;
  Input.NoKeyPending = true;
  Input.ShiftHeld = keys[kLeftShift] != 0 || keys[kRightShift] != 0;
  if (Input.ShiftHeld) Input.NoKeyPending = false;
  int lowest = -1;
  for (int c = 0; c < 256; ++c) {
    if (keys[static_cast<size_t>(c)] != 0) {
      lowest = c;
      break;
    }
  }
  if (lowest < 0) return;
  Input.DIKey = KeyName(lowest);
  Input.NoKeyPending = false;
  if (Input.ShiftHeld) {
    const std::string& k = Input.DIKey;
    if (k != "DIK_D" && k != "DIK_T" && k != "DIK_NUMPAD8" && k != "DIK_NUMPAD2" && k != "DIK_NUMPAD4" &&
        k != "DIK_NUMPAD6")
      Input.DIKey = "";
  }
}

// A key went down: what is held now is a new press. It acts at the next
// tick and repeats only after the delay.
static void NewPress(const Event& e) {
  if (e.type != EventType::KeyDown) return;
  Input.HeldSince = Sys().Ticks();
  Input.PressActed = false;
}

void KeyboardEvent(const Event& e) {
  if (e.type != EventType::KeyDown && e.type != EventType::KeyUp) return;
  NoteKey(e);
  NewPress(e);
  if (!Input.Acquired) return;
  UpdatePendingKey();
  if (e.type == EventType::KeyDown && !Input.DIKey.empty()) {
    Input.KeyTapped = true;
    Input.TappedKey = Input.DIKey;
    Input.TappedShift = Input.ShiftHeld;
  }
}

// A key that changed while the game paused: the pending key follows the
// keys held, but nothing was tapped. One pressed meanwhile and still held
// when the pause ends acts at once, as any new press.
static void NoteKeyInPause(const Event& e) {
  NoteKey(e);
  NewPress(e);
  if (Input.Acquired) UpdatePendingKey();
}

bool TakePendingKey() {
  const bool tapped = Input.KeyTapped;
  Input.KeyTapped = false;
  if (!Input.NoKeyPending) {
    if (!Input.PressActed) {
      Input.PressActed = true;
      return true;
    }
    return Sys().Ticks() - Input.HeldSince >= kKeyRepeatDelay;
  }
  if (!tapped) return false;
  Input.DIKey = Input.TappedKey;
  Input.ShiftHeld = Input.TappedShift;
  Input.PressActed = true;
  return true;
}

bool KeyWaiting() {
  if (Input.KeyTapped) return true;
  if (Input.NoKeyPending) return false;
  if (Input.Acquired) return true;
  for (uint8_t k : Input.KeyState)
    if (k != 0) return true;
  return false;
}

void SwallowPendingKey() {
  Input.NoKeyPending = true;
  Input.KeyTapped = false;
  // Should the keys show it again while it is held, it has had its action.
  Input.PressActed = true;
}

void AcquireKeyboard() {
  Input.Acquired = true;
  Input.KeyTapped = false;
  // Read the keys as they are now: a key pending from before the device was
  // let go (released while the game was away) must not go on repeating. One
  // held now acts as a new press.
  UpdatePendingKey();
  Input.HeldSince = Sys().Ticks();
  Input.PressActed = false;
}

void UnacquireKeyboard() { Input.Acquired = false; }

void InitKeyboard() {
  // The notification is bound to the main window; without it there is
  // nothing to deliver keys to.
  if (!FindWindow("ZandrekWin")) {
    FatalBox("Error in Direct Input init. Error number : -2147024809: The parameter is incorrect (no main window to "
             "bind the keyboard to)");
  }
  Handlers().OnKey = KeyboardEvent;
  Handlers().OnKeyInPause = NoteKeyInPause;
  // Only a key still held when a pause ends acts: what was tapped before or
  // during it is let go.
  Handlers().OnPauseEnd = [] { Input.KeyTapped = false; };
  Input.Acquired = false;
}

void ResetKeyboard() { Input = InputState{}; }

}  // namespace vx
