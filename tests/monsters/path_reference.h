// The path search read straight from its description, for comparing with the
// game's: open and closed lists as plain arrays in the order nodes enter
// them, searched from end to end, and the entry test walking the monster
// list and the objects each time. Slow on purpose; tests only.
#pragma once

#include <cstdlib>
#include <vector>

#include "core/gamedata.h"
#include "dungeon/level.h"
#include "monsters/pathfind.h"

namespace vx {

// Run seeds the start, then alternates PickBestOpenNode and ExpandNeighbours until the goal is
// seen or OpenList empties; Run never clears the lists, so each search needs a fresh object.
struct ReferenceSearch {
  struct Node {
    // G counts steps from the start, diagonal ones costing 1 like straight ones; H is the
    // Manhattan distance to the goal.
    int G = 0, H = 0, F = 0, X = 0, Y = 0, ID = 0, ParentID = 0;
  };
  std::vector<Node> OpenList, ClosedList, PathList;
  Node Current;
  size_t CurrentPos = 0;
  bool Found = false, Empty = false;
  PathSearch Q;
  PathStep Out;

  // For example (43, 32) gives 32043.
  static int NodeID(int x, int y) { return y * 1000 + x; }

  // The entry test with the goal standing in for the player's square.
  bool CanMoveTo(int x, int y) const {
    if (!LevelMapGrid::IsOnMap(x, y) || x == 1 || x == kMapWidth || y == 1 || y == kMapHeight) return false;
    // The goal always fails here, so it is found by being seen as a neighbour, never by being
    // entered.
    if (x == Q.GoalX && y == Q.GoalY) return false;
    const auto& list = Level.MonsterList;
    size_t i = 0;
    // At most size() steps from element 0, so a cycle in the links cannot loop forever; a monster
    // taken out of the links does not block.
    for (size_t steps = 0; steps < list.size(); ++steps) {
      if (list[i].LevelX == x && list[i].LevelY == y) return false;
      if (list[i].IsLast || list[i].NextIndex <= 0 || static_cast<size_t>(list[i].NextIndex) >= list.size()) break;
      i = static_cast<size_t>(list[i].NextIndex);
    }
    const auto& objects = Level.LevelObjectList;
    for (size_t k = 1; k < objects.size(); ++k)
      if (objects[k].LevelX == x && objects[k].LevelY == y) return objects[k].Passable == "Yes";
    const MapCell& cell = Level.LevelMap(x, y);
    if (cell.Passable) return true;
    return cell.TileID == NamedTiles.Wall && Q.ThroughWall;
  }

  bool NodeInList(int id, const char* name) const {
    const std::string which = name;
    const std::vector<Node>* list = which == "OpenList" ? &OpenList : which == "ClosedList" ? &ClosedList : nullptr;
    if (!list) return false;
    for (const Node& n : *list)
      if (n.ID == id) return true;
    return false;
  }

  void AddOpenNode(int x, int y) {
    const int id = NodeID(x, y);
    if (NodeInList(id, "OpenList") || NodeInList(id, "ClosedList")) return;
    Node n;
    n.G = Current.G + 1;
    n.H = std::abs(x - Q.GoalX) + std::abs(y - Q.GoalY);
    n.F = n.G + n.H;
    n.X = x;
    n.Y = y;
    n.ID = id;
    n.ParentID = Current.ID;
    OpenList.push_back(n);
  }

  void ExpandNeighbours(bool isStart) {
    // dx outer, dy inner: this fixes the order nodes enter OpenList, and so which of two tied
    // nodes wins later.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const int x = Current.X + dx, y = Current.Y + dy;
        // The box is centred on BoxX, BoxY, not on the node being expanded.
        if (std::abs(x - Q.BoxX) > Q.Radius || std::abs(y - Q.BoxY) > Q.Radius) continue;
        if (!LevelMapGrid::IsOnMap(x, y)) continue;
        const bool yes = CanMoveTo(x, y);
        // Overwritten for each neighbour, so Out keeps the answer for the last square tried.
        Out.Asked = true;
        Out.LastAnswer = yes;
        if (yes) {
          AddOpenNode(x, y);
          continue;
        }
        const int tile = Level.LevelMap(x, y).TileID;
        const bool ring = x == 1 || x == kMapWidth || y == 1 || y == kMapHeight;
        if (!ring && (((tile == NamedTiles.Door || tile == NamedTiles.SecretDoor) && Q.ThroughDoor) ||
                      (tile == NamedTiles.Wall && Q.ThroughWall) ||
                      ((tile == NamedTiles.Wall || tile == NamedTiles.Earth || tile == NamedTiles.DamagedWall) &&
                       Q.Digs)))
          AddOpenNode(x, y);
        // Seeing the goal is enough: it counts as found even when it was not added as a node.
        if (x == Q.GoalX && y == Q.GoalY) Found = true;
      }
    // The start is never closed, so its square can come back into the search as an ordinary node.
    if (!isStart) {
      ClosedList.push_back(OpenList[CurrentPos]);
      OpenList.erase(OpenList.begin() + static_cast<long>(CurrentPos));
    }
  }

  void PickBestOpenNode() {
    if (OpenList.empty()) {
      Empty = true;
      return;
    }
    size_t best = 0;
    for (size_t k = 1; k < OpenList.size(); ++k) {
      const Node& a = OpenList[k];
      const Node& b = OpenList[best];
      // The <= lets the later of two nodes tied on both F and H win.
      if (a.F < b.F || (a.F == b.F && a.H <= b.H)) best = k;
    }
    Current = OpenList[best];
    CurrentPos = best;
  }

  PathStep Run(const PathSearch& q) {
    Q = q;
    Out = PathStep{};
    // Returned unchanged when the open list empties before the goal is seen.
    Out.X = q.BoxX;
    Out.Y = q.BoxY;
    Current = Node{};
    Current.H = std::abs(q.GoalY - q.StartY) + std::abs(q.GoalX - q.StartX);
    Current.F = Current.H;
    Current.X = q.StartX;
    Current.Y = q.StartY;
    Current.ID = NodeID(q.StartX, q.StartY);
    ExpandNeighbours(true);
    while (!Found) {
      PickBestOpenNode();
      if (Empty) return Out;
      ExpandNeighbours(false);
    }
    PathList.push_back(Current);
    // One backward pass works because each node is closed after its parent; the trace ends at the
    // node whose parent is the start, which is never closed.
    for (size_t k = ClosedList.size(); k-- > 0;) {
      if (ClosedList[k].ID == Current.ParentID) {
        Current = ClosedList[k];
        PathList.push_back(Current);
      }
    }
    // That last node is the first step; if the goal was seen from the start, it is the start
    // itself and the monster stays.
    Out.X = static_cast<int16_t>(PathList.back().X);
    Out.Y = static_cast<int16_t>(PathList.back().Y);
    return Out;
  }
};

}  // namespace vx
