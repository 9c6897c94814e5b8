#include "platform/ui.h"

#include <algorithm>

#include "platform/events.h"

namespace vx {

namespace {
// Owned windows, and their z-order: the last is drawn on top.
std::vector<std::unique_ptr<Window>>& Owned() {
  static std::vector<std::unique_ptr<Window>> w;
  return w;
}
std::vector<Window*>& ZOrder() {
  static std::vector<Window*> z;
  return z;
}
// The control the pointer was last over, for hover pictures.
Control* g_hover = nullptr;
}  // namespace

Control& Window::Add(std::string name, ControlKind kind, int left, int top, int width, int height) {
  auto c = std::make_unique<Control>();
  c->Name = std::move(name);
  c->Kind = kind;
  c->Left = left;
  c->Top = top;
  c->Width = width;
  c->Height = height;
  Controls.push_back(std::move(c));
  return *Controls.back();
}

Control* Window::Find(const std::string& name) {
  for (auto& c : Controls)
    if (c->Name == name) return c.get();
  return nullptr;
}

Control& Window::operator[](const std::string& name) {
  if (auto* c = Find(name)) return *c;
  // A missing control is a programming error; give a harmless hidden one.
  auto& c = Add(name, ControlKind::Label, 0, 0, 0, 0);
  c.Visible = false;
  return c;
}

Window& CreateWindow(const std::string& name) {
  if (auto* w = FindWindow(name)) return *w;
  auto w = std::make_unique<Window>();
  w->Name = name;
  Owned().push_back(std::move(w));
  ZOrder().push_back(Owned().back().get());
  return *Owned().back();
}

Window* FindWindow(const std::string& name) {
  for (auto& w : Owned())
    if (w->Name == name) return w.get();
  return nullptr;
}

std::vector<Window*> WindowsInZOrder() { return ZOrder(); }

static void Raise(Window& w) {
  auto& z = ZOrder();
  z.erase(std::remove(z.begin(), z.end(), &w), z.end());
  // Top-most windows stay above the others; a plain window goes below them.
  if (w.TopMost) {
    z.push_back(&w);
  } else {
    auto it = std::find_if(z.begin(), z.end(), [](Window* x) { return x->TopMost; });
    z.insert(it, &w);
  }
}

void ShowWindow(Window& w) {
  if (!w.Loaded) {
    w.Loaded = true;
    if (w.OnLoad) w.OnLoad();
  }
  w.Visible = true;
  MarkScreenDirty();
}

void PlaceTopMost(Window& w, int x, int y, int width, int height) {
  w.TopMost = true;
  w.Place = {x, y, x + width, y + height};
  Raise(w);
  ShowWindow(w);
}

void HideWindow(Window& w) {
  if (w.Visible) MarkScreenDirty();
  w.Visible = false;
}

void UnloadWindow(Window& w) {
  HideWindow(w);
  w.Loaded = false;
}

void DestroyAllWindows() {
  g_hover = nullptr;
  ZOrder().clear();
  Owned().clear();
}

static Window* WindowAt(int x, int y) {
  auto& z = ZOrder();
  for (auto it = z.rbegin(); it != z.rend(); ++it)
    if ((*it)->Visible && (*it)->Place.Contains(x, y)) return *it;
  return nullptr;
}

void RouteMouse(const Event& e) {
  Window* w = WindowAt(e.x, e.y);
  if (!w) return;
  int lx = e.x - w->Place.Left, ly = e.y - w->Place.Top;
  Control* hit = nullptr;
  for (auto it = w->Controls.rbegin(); it != w->Controls.rend(); ++it) {
    Control& c = **it;
    if (c.Visible && c.Enabled && c.Bounds().Contains(lx, ly)) { hit = &c; break; }
  }
  if (e.type == EventType::MouseMove) {
    g_hover = hit;
    if (hit) {
      if (hit->OnMouseMove) hit->OnMouseMove(lx - hit->Left, ly - hit->Top);
    } else if (w->OnMouseMove) {
      w->OnMouseMove(lx, ly);
    }
  } else if (e.type == EventType::MouseUp && hit && hit->OnClick) {
    hit->OnClick();
  }
}

bool PressDefaultButton() {
  auto& z = ZOrder();
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    Window& w = **it;
    if (!w.Visible) continue;
    for (auto& c : w.Controls)
      if (c->Kind == ControlKind::Button && c->IsDefault && c->Visible && c->Enabled && c->OnClick) {
        c->OnClick();
        return true;
      }
    if (w.OnEnter) { w.OnEnter(); return true; }
    return false;
  }
  return false;
}

void RouteWindowKey(const Event& e) {
  // Return on the main keyboard and on the keypad.
  if (e.type == EventType::KeyDown && (e.code == 28 || e.code == 156)) PressDefaultButton();
}

static void DrawControl(Surface& screen, const Window& w, const Control& c) {
  if (!c.Visible) return;
  Rect r{w.Place.Left + c.Left, w.Place.Top + c.Top, w.Place.Left + c.Left + c.Width, w.Place.Top + c.Top + c.Height};
  Rect clip{std::max(r.Left, w.Place.Left), std::max(r.Top, w.Place.Top), std::min(r.Right, w.Place.Right),
            std::min(r.Bottom, w.Place.Bottom)};
  if (clip.Left >= clip.Right || clip.Top >= clip.Bottom) return;
  switch (c.Kind) {
    case ControlKind::PictureBox:
      if (!c.BackTransparent) Fill(screen, clip, c.BackColor.ToPixel());
      if (!c.Picture.Empty())
        BlitClipped(screen, {r.Left, r.Top, r.Left + c.Picture.w, r.Top + c.Picture.h}, c.Picture, c.Picture.Bounds(),
                    {clip});
      break;
    case ControlKind::Button: {
      Fill(screen, clip, c.BackColor.ToPixel());
      int tw = 0, th = 0;
      Sys().MeasureText(c.Caption, c.Font, tw, th);
      Sys().DrawText(screen, r.Left + (c.Width - tw) / 2, r.Top + (c.Height - th) / 2, c.Caption, c.Font, c.ForeColor,
                     nullptr, &clip);
      break;
    }
    default: {
      if (!c.BackTransparent) Fill(screen, clip, c.BackColor.ToPixel());
      int tw = 0, th = 0;
      Sys().MeasureText(c.Caption, c.Font, tw, th);
      int x = r.Left;
      if (c.Alignment == Align::Right) x = r.Right - tw;
      if (c.Alignment == Align::Center) x = r.Left + (c.Width - tw) / 2;
      Sys().DrawText(screen, x, r.Top, c.Caption, c.Font, c.ForeColor, nullptr, &clip);
      break;
    }
  }
}

void DrawWindow(Surface& screen, const Window& w) {
  if (!w.Visible) return;
  Rect place{std::max(w.Place.Left, 0), std::max(w.Place.Top, 0), std::min(w.Place.Right, screen.w),
             std::min(w.Place.Bottom, screen.h)};
  if (place.Left >= place.Right || place.Top >= place.Bottom) return;
  Fill(screen, place, w.BackColor.ToPixel());
  if (!w.Picture.Empty())
    BlitClipped(screen, {w.Place.Left, w.Place.Top, w.Place.Left + w.Picture.w, w.Place.Top + w.Picture.h}, w.Picture,
                w.Picture.Bounds(), {place});
  for (auto& c : w.Controls) DrawControl(screen, w, *c);
}

void ComposeScreen(Surface& screen, const Surface& primary, const std::vector<Rect>& regions) {
  if (screen.w != 1024 || screen.h != 768) screen = Surface(1024, 768, 0);
  Fill(screen, {}, 0);
  auto& z = ZOrder();
  // Plain windows (the main window) first, then the display regions, then
  // the top-most windows in their order.
  bool mainShown = false;
  for (Window* w : z)
    if (!w->TopMost && w->Visible) { DrawWindow(screen, *w); mainShown = true; }
  if (mainShown)
    for (const Rect& r : regions) Blit(screen, r, primary, r);
  for (Window* w : z)
    if (w->TopMost) DrawWindow(screen, *w);
}

}  // namespace vx
