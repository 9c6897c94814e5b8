// Windows and controls, standing for the original's forms: top-most windows
// at fixed places over the screen, drawn in z-order, with labels, picture
// boxes and buttons. Tests read this model directly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vx {

enum class ControlKind { Label, PictureBox, Button, TextBox, ListView, FileList };
enum class Align { Left, Right, Center };

struct Control {
  std::string Name;
  ControlKind Kind = ControlKind::Label;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;
  Color ForeColor{255, 255, 255};
  Color BackColor{0, 0, 0};
  bool BackTransparent = false;
  FontSpec Font{"Courier New", 12, false};
  Align Alignment = Align::Left;
  bool IsDefault = false;  // a button that Enter presses
  // Picture boxes: what they show. Drawing (points, lines, text) goes here too.
  Surface Picture;
  std::function<void()> OnClick;
  std::function<void(int x, int y)> OnMouseMove;  // control-relative pixels

  Rect Bounds() const { return {Left, Top, Left + Width, Top + Height}; }
};

struct Window {
  std::string Name;
  std::string Caption;
  Rect Place{};            // screen pixels
  bool Visible = false;
  bool TopMost = false;
  Color BackColor{0, 0, 0};
  Surface Picture;         // background picture, drawn at the window's top-left
  std::vector<std::unique_ptr<Control>> Controls;
  std::function<void()> OnLoad;
  bool Loaded = false;
  std::function<void(int x, int y)> OnMouseMove;  // over the background
  std::function<void()> OnEnter;                  // Enter with no default button

  Control& Add(std::string name, ControlKind kind, int left, int top, int width, int height);
  Control* Find(const std::string& name);
  Control& operator[](const std::string& name);  // the control must exist
};

// Registry of the windows, in z-order (last drawn on top).
Window& CreateWindow(const std::string& name);
Window* FindWindow(const std::string& name);
std::vector<Window*> WindowsInZOrder();
// Makes `w` top-most over all others, moves it and shows it.
void PlaceTopMost(Window& w, int x, int y, int width, int height);
void ShowWindow(Window& w);
void HideWindow(Window& w);
void UnloadWindow(Window& w);
void DestroyAllWindows();

// Sends a mouse event to the top-most visible window under the pointer.
void RouteMouse(const Event& e);
// Presses the default button of the top-most visible window (Enter).
bool PressDefaultButton();
// Keys as the windows see them: Enter presses the default button.
void RouteWindowKey(const Event& e);

// Draws the windows and the display regions into the 1024x768 screen.
// `under` is the main window's content and `regions` are the primary
// surface's clip rectangles copied from `primary` over it.
void ComposeScreen(Surface& screen, const Surface& primary, const std::vector<Rect>& regions);
void DrawWindow(Surface& screen, const Window& w);

}  // namespace vx
