#!/usr/bin/env python3
"""Writes the night levels as Tiled maps into assets/levels/.

Run from the repository root:  python3 tools/levelgen/levelgen.py
Each level below is laid out by hand in tile units (x to the right, y downwards, as the map editor
shows it); this script only spells the layouts out as Tiled JSON. Edit a layout here, or edit the
.tmj in the map editor and stop regenerating that level.
"""
import json
import os
import sys

TILE = 16  # pixels per tile; one tile is one world unit


class Level:
    def __init__(self, name, width, height, kind, view_radius=0.9):
        self.name, self.width, self.height, self.kind = name, width, height, kind
        self.view_radius = view_radius
        self.layers = {}  # layer name -> objects
        self.next_id = 1

    # --- objects ---------------------------------------------------------
    def _add(self, layer, obj):
        obj["id"] = self.next_id
        self.next_id += 1
        obj.setdefault("name", "")
        obj.setdefault("rotation", 0)
        obj.setdefault("visible", True)
        self.layers.setdefault(layer, []).append(obj)
        return obj["id"]

    def rect(self, layer, kind, x, y, w, h, name="", **props):
        return self._add(layer, {"type": kind, "name": name, "x": x * TILE, "y": y * TILE,
                                 "width": w * TILE, "height": h * TILE, "properties": _props(props)})

    def point(self, layer, kind, x, y, name="", **props):
        return self._add(layer, {"type": kind, "name": name, "x": x * TILE, "y": y * TILE,
                                 "width": 0, "height": 0, "point": True, "properties": _props(props)})

    def ellipse(self, layer, kind, x, y, r, name="", **props):
        return self._add(layer, {"type": kind, "name": name, "x": (x - r) * TILE, "y": (y - r) * TILE,
                                 "width": 2 * r * TILE, "height": 2 * r * TILE, "ellipse": True,
                                 "properties": _props(props)})

    # --- walls -----------------------------------------------------------
    def wall(self, x0, y0, x1, y1):
        """A solid block covering tiles x0..x1-1, y0..y1-1."""
        self.rect("Walls", "Wall", x0, y0, x1 - x0, y1 - y0)

    def hwall(self, y, x0, x1, gaps=()):
        """A wall one tile thick along row y from x0 to x1, open over each gap (a, b)."""
        for a, b in _spans(x0, x1, gaps):
            self.wall(a, y, b, y + 1)

    def vwall(self, x, y0, y1, gaps=()):
        for a, b in _spans(y0, y1, gaps):
            self.wall(x, a, x + 1, b)

    def box(self, x0, y0, x1, y1, n=(), s=(), w=(), e=()):
        """Walls around the tiles x0..x1, y0..y1 (the walls lie on those rows and columns)."""
        self.hwall(y0, x0, x1 + 1, n)
        self.hwall(y1, x0, x1 + 1, s)
        self.vwall(x0, y0 + 1, y1, w)
        self.vwall(x1, y0 + 1, y1, e)

    # --- furniture and goals ----------------------------------------------
    def start(self, x, y):
        self.point("Start", "Start", x, y, "start")

    def monster(self, x, y):
        self.point("Spawns", "MonsterSpawn", x, y)

    def hole(self, x, y):
        self.ellipse("HolePipes", "HolePipe", x, y, 1)

    def cabinet(self, x, y, w=2, h=1):
        self.rect("Cabinets", "Cabinet", x, y, w, h)

    def mission(self, x, y, task=None, hide=False):
        props = {"randomMission": task is None, "hide": hide}
        if task:
            props["missionIngameName"] = task
        self.rect("Missions", "Mission", x - 1.5, y - 1.5, 3, 3, **props)

    def door(self, x, y, w, h, switches=(), timed=None, vertical=False):
        props = {"isVertical": vertical}
        if timed:
            open_s, close_s, on_start = timed
            props.update(doorModeRun=True, delayDoorOpenModeRun=float(open_s),
                         delayDoorCloseModeRun=float(close_s), delayOnStart=float(on_start))
        door = self.rect("Doors", "Door", x, y, w, h, **props)
        for sx, sy in switches:
            self.point("Doors", "DoorSwitch", sx, sy, door=_Ref(door))
        return door

    def machine(self, x, y):
        self.point("Machines", "Machine", x, y)

    def train(self, x, y, w, h, name):
        self.rect("Train", "Train", x, y, w, h, name)

    def exit(self, x, y, w, h):
        self.rect("Goals", "Exit", x, y, w, h, "exit")

    def room(self, x0, y0, x1, y1, index, door, coins, checkpoint=False):
        self.rect("Rooms", "Room", x0, y0, x1 - x0, y1 - y0, "room %d" % index, index=index,
                  door=_Ref(door), totalCoinRoom=coins, isCheckPoint=checkpoint)

    def checkpoint(self, x, y, w, h, name):
        self.rect("Goals", "Checkpoint", x, y, w, h, name)

    # --- output ----------------------------------------------------------
    def to_json(self):
        layers = []
        order = ["Walls", "Cabinets", "Doors", "HolePipes", "Missions", "Machines", "Train", "Rooms", "Goals",
                 "Spawns", "Start"]
        for index, name in enumerate(n for n in order if n in self.layers):
            layers.append({"id": index + 1, "name": name, "type": "objectgroup", "draworder": "topdown",
                           "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": self.layers[name]})
        return {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
                "renderorder": "right-down", "infinite": False, "width": self.width, "height": self.height,
                "tilewidth": TILE, "tileheight": TILE, "nextlayerid": len(layers) + 1, "nextobjectid": self.next_id,
                "compressionlevel": -1, "tilesets": [], "layers": layers,
                "properties": _props({"kind": self.kind, "viewRadius": self.view_radius, "cellSize": 2})}


class _Ref(int):
    """An object reference property."""


def _props(values):
    out = []
    for key, value in values.items():
        if isinstance(value, _Ref):
            kind = "object"
        elif isinstance(value, bool):
            kind = "bool"
        elif isinstance(value, int):
            kind = "int"
        elif isinstance(value, float):
            kind = "float"
        else:
            kind = "string"
        out.append({"name": key, "type": kind, "value": int(value) if kind == "object" else value})
    return out


def _spans(a, b, gaps):
    spans, cursor = [], a
    for g0, g1 in sorted(gaps):
        if g0 > cursor:
            spans.append((cursor, g0))
        cursor = max(cursor, g1)
    if cursor < b:
        spans.append((cursor, b))
    return spans


LEVELS = {}


def level(func):
    LEVELS[func.__name__.replace("level_", "Level_")] = func
    return func


@level
def level_1():
    """The office floor: four offices along the north wall, an open-plan floor with desk islands and a
    meeting room you can walk through, a break room behind a timed door, and the warehouse to the east
    whose shelf aisles give long sight lines and one dead end."""
    lv = Level("Level_1", 80, 60, "ordinary")
    lv.box(0, 0, 79, 59)
    # Offices: dead ends with one door each; the second one shuts behind a switch door.
    lv.hwall(14, 1, 56, gaps=[(6, 10), (20, 24), (34, 38), (48, 52)])
    for x in (14, 28, 42):
        lv.vwall(x, 1, 14)
    lv.door(20, 14, 4, 1, switches=[(18.5, 15.5), (25.5, 12.5)])
    # Warehouse wall with two openings, the northern one behind a switch door.
    lv.vwall(56, 1, 59, gaps=[(18, 23), (40, 45)])
    lv.door(56, 18, 1, 5, switches=[(54.5, 16.5), (58.5, 16.5)])
    for x in (61, 66, 71):
        lv.wall(x, 5, x + 1, 26)
        lv.wall(x, 31, x + 1, 55)
    lv.wall(75, 1, 76, 26)  # the last aisle ends against the north wall
    # Open plan: desk islands, a partition, the meeting room with two doors.
    for x, y in ((6, 20), (16, 20), (30, 20), (40, 20), (6, 31), (14, 31), (4, 38), (48, 22), (48, 30)):
        lv.wall(x, y, x + 4, y + 2)
    lv.wall(16, 38, 17, 43)  # a copier alcove beside the break room
    lv.vwall(44, 26, 40)
    lv.box(22, 28, 36, 40, n=[(27, 31)], e=[(33, 37)])
    # Break room behind a timed door, with a side opening to the lobby.
    lv.hwall(44, 1, 15, gaps=[(6, 10)])
    lv.vwall(14, 45, 59, gaps=[(50, 54)])
    lv.door(6, 44, 4, 1, timed=(5, 5, 0))
    # Lobby: reception counter and two pillars.
    lv.wall(38, 45, 50, 46)
    lv.wall(22, 49, 24, 51)
    lv.wall(30, 49, 32, 51)
    lv.start(44, 50)

    for x in (7.5, 21.5, 35.5, 49.5):
        lv.mission(x, 7)
    lv.mission(29.5, 34, "UploadFile")
    lv.mission(69, 28.5, "ConveyorBelt")
    lv.mission(6, 52, "Beverage")

    lv.cabinet(11, 1)
    lv.cabinet(39, 1)
    lv.cabinet(76, 1)
    lv.cabinet(2, 57)
    lv.cabinet(33, 38)
    lv.cabinet(52, 57)
    lv.cabinet(57, 57)
    lv.cabinet(1, 24, 1, 2)
    lv.hole(63.5, 57)
    lv.hole(3, 17)
    lv.hole(50, 36)
    lv.hole(20, 55)
    lv.monster(68.5, 3)
    lv.monster(10, 26)
    lv.monster(35, 10)
    return lv


@level
def level_2():
    """The warehouse: an office block on the west with a long corridor, dead-end offices on its west
    side and walk-through offices on its east side, opening onto a rack hall with a cross aisle and a
    forklift lane, and the loading docks along the south behind a timed gate."""
    lv = Level("Level_2", 96, 64, "ordinary")
    lv.box(0, 0, 95, 63)
    # Office block: corridor x 13..17 between two rows of offices.
    lv.vwall(12, 1, 63, gaps=[(6, 10), (22, 26), (38, 42), (54, 58)])
    for y in (16, 32, 48):
        lv.hwall(y, 1, 12)
    lv.vwall(18, 1, 63, gaps=[(4, 8), (20, 24), (36, 40), (56, 60)])
    lv.hwall(20, 19, 30)
    lv.hwall(42, 19, 30)
    lv.vwall(30, 1, 63, gaps=[(10, 14), (30, 34), (50, 54)])
    lv.door(30, 30, 1, 4, switches=[(28.5, 28.5), (32.5, 35.5)])
    lv.cabinet(1, 1)
    lv.cabinet(1, 46)
    lv.cabinet(27, 21, 2, 1)
    lv.cabinet(14, 1, 2, 1)
    # Rack hall: three rack rows north, two south, split by a cross aisle at x 60..66.
    for y in (8, 16, 24):
        lv.hwall(y, 36, 90, gaps=[(60, 66)])
    for y in (40, 47):
        lv.hwall(y, 36, 90, gaps=[(60, 66)])
    # Forklift lane: crates to weave between.
    for x, y in ((38, 30), (47, 33), (70, 29), (80, 33), (88, 30)):
        lv.wall(x, y, x + 3, y + 3)
    lv.cabinet(91, 9, 2, 1)
    lv.cabinet(33, 17, 2, 1)
    lv.cabinet(91, 41, 2, 1)
    # Loading docks behind the south wall; two parked trucks.
    lv.hwall(54, 31, 95, gaps=[(40, 48), (64, 72), (84, 90)])
    lv.door(64, 54, 8, 1, timed=(4, 6, 2))
    lv.wall(52, 56, 57, 63)
    lv.wall(76, 56, 81, 63)
    lv.cabinet(92, 60, 2, 1)
    lv.start(15, 57)

    lv.mission(6, 8)
    lv.mission(6, 24)
    lv.mission(6, 40)
    lv.mission(24, 30)
    lv.mission(6, 56, "UploadFile")
    lv.mission(63, 36, "ConveyorBelt")
    lv.mission(66, 59, "CloseBox")
    lv.hole(92, 3)
    lv.hole(50, 20)
    lv.hole(36, 60)
    lv.hole(15, 4)
    lv.monster(80, 37)
    lv.monster(63, 4)
    lv.monster(45, 59)
    return lv


@level
def level_4():
    """The archive atrium: a pillared atrium in the middle (timed door west, switch door east), a ring
    corridor around it, four wings split by long partitions into loops, and four corner rooms: the
    archive stacks, the server racks, the storeroom and the lounge."""
    lv = Level("Level_4", 72, 72, "ordinary")
    lv.box(0, 0, 71, 71)
    mid = [(33, 39)]
    lv.box(24, 24, 47, 47, n=mid, s=mid, w=mid, e=mid)
    for x, y in ((29, 29), (41, 29), (29, 41), (41, 41)):
        lv.wall(x, y, x + 2, y + 2)
    lv.wall(34, 33, 38, 37)  # the fountain
    lv.door(24, 33, 1, 6, timed=(5, 5, 1))
    lv.door(47, 33, 1, 6, switches=[(45.5, 31.5), (49.5, 40.5)])
    ring = [(26, 31), (41, 46)]
    lv.box(17, 17, 54, 54, n=ring, s=ring, w=ring, e=ring)
    # Wings: a long partition with a middle gap in each makes a loop.
    lv.hwall(9, 20, 52, gaps=[(34, 38)])
    lv.hwall(62, 20, 52, gaps=[(34, 38)])
    lv.vwall(9, 20, 52, gaps=[(34, 38)])
    lv.vwall(62, 20, 52, gaps=[(34, 38)])
    # Corner rooms, each with a door to both neighbouring wings.
    for x0, x1, wall_x in ((1, 17, 17), (54, 71, 54)):
        for y0, y1, wall_y in ((1, 17, 17), (54, 71, 54)):
            lv.hwall(wall_y, x0, x1, gaps=[(x0 + 6, x0 + 10)])
            lv.vwall(wall_x, y0, y1, gaps=[(y0 + 6, y0 + 10)])
    for x in (4, 8, 12):
        lv.wall(x, 3, x + 1, 14)  # archive stacks
    for y in (4, 8, 12):
        lv.wall(57, y, 69, y + 1)  # server racks, one aisle open at the east end
    for x, y in ((4, 58), (10, 63), (4, 66)):
        lv.wall(x, y, x + 3, y + 2)  # storeroom crates
    for x, y in ((58, 58), (64, 64)):
        lv.wall(x, y, x + 4, y + 2)  # lounge sofas
    lv.start(36, 44)

    lv.mission(28, 5)
    lv.mission(63, 15)
    lv.mission(66, 36)
    lv.mission(36, 66)
    lv.mission(62, 61, "Beverage")
    lv.mission(12, 58, "PutBox")
    lv.mission(5, 36, "WashingMachine")
    lv.cabinet(1, 1)
    lv.cabinet(69, 15)
    lv.cabinet(1, 69)
    lv.cabinet(68, 69)
    lv.cabinet(25, 25)
    lv.cabinet(44, 45)
    lv.cabinet(10, 18, 1, 2)
    lv.cabinet(52, 10, 1, 2)
    lv.hole(68, 3)
    lv.hole(3, 68)
    lv.hole(36, 20)
    lv.hole(58, 51)
    lv.monster(6, 8)
    lv.monster(66, 61)
    lv.monster(63, 6.5)
    return lv


@level
def level_5():
    """Two wings and the goods hall: the west wing is a three-by-three grid of rooms with offset
    doorways (many small loops and blind corners), the east wing an open floor of cubicle partitions
    split by a wall, and between them the goods hall with stacked crates, entered through a switch
    door in the north and a timed door in the south."""
    lv = Level("Level_5", 100, 56, "ordinary")
    lv.box(0, 0, 99, 55)
    lv.vwall(40, 1, 55, gaps=[(10, 15), (40, 45)])
    lv.vwall(59, 1, 55, gaps=[(10, 15), (40, 45)])
    lv.door(40, 10, 1, 5, switches=[(38.5, 8.5), (42.5, 16.5)])
    lv.door(59, 40, 1, 5, timed=(5, 6, 2))
    # West wing: a grid of rooms.
    lv.vwall(14, 1, 55, gaps=[(7, 11), (25, 29), (44, 48)])
    lv.vwall(27, 1, 55, gaps=[(3, 7), (30, 34), (47, 51)])
    lv.hwall(18, 1, 40, gaps=[(5, 9), (19, 23), (32, 36)])
    lv.hwall(36, 1, 40, gaps=[(8, 12), (17, 21), (30, 34)])
    # East wing: cubicle partitions, a dividing wall with two openings.
    lv.hwall(27, 60, 99, gaps=[(66, 70), (84, 88)])
    for x in (65, 72, 79, 86, 93):
        for y in (4, 15, 32, 43):
            lv.wall(x, y, x + 1, y + 7)
    # Goods hall: crate stacks.
    for x, y in ((44, 4), (52, 7), (45, 21), (53, 25), (46, 33), (52, 38)):
        lv.wall(x, y, x + 3, y + 3)
    lv.start(50, 48)

    lv.mission(7, 9)
    lv.mission(33.5, 27)
    lv.mission(7, 45)
    lv.mission(76, 10)
    lv.mission(90, 50, "UploadFile")
    lv.mission(49.5, 15.5, "ConveyorBelt")
    lv.mission(21, 45, "WashingMachine")
    lv.cabinet(1, 1)
    lv.cabinet(25, 19)
    lv.cabinet(1, 53)
    lv.cabinet(97, 1)
    lv.cabinet(60, 28)
    lv.cabinet(97, 53)
    lv.cabinet(41, 1)
    lv.cabinet(57, 53)
    lv.hole(3, 27)
    lv.hole(96, 21)
    lv.hole(50, 2.5)
    lv.hole(34, 52)
    lv.monster(7, 27)
    lv.monster(83, 37)
    lv.monster(56, 18)
    return lv


def tracks(lv, x0, y0, x1, y1, cars):
    """A fenced track bed (blocking) with the train standing on it."""
    lv.wall(x0, y0, x1, y1)
    for index, (x, w) in enumerate(cars):
        lv.train(x, y0 + 1, w, y1 - y0 - 2, "locomotive" if index == 0 else "car %d" % index)


@level
def level_3():
    """The freight depot: the train waits along the north platform (pillars to dodge round, the exit
    at its far east end, shown once the machines run), and behind the platform wall a workshop in the
    west, the freight hall with its crate rows in the middle and, in the east, the control room and
    the generator room. One machine in each of the three far corners of the depot."""
    lv = Level("Level_3", 90, 60, "train")
    lv.box(0, 0, 89, 59)
    tracks(lv, 1, 1, 89, 8, [(4, 20), (26, 18), (46, 18), (66, 18)])
    for x in (12, 28, 44, 60, 74):
        lv.wall(x, 11, x + 2, 13)
    lv.hwall(16, 1, 89, gaps=[(8, 12), (30, 34), (52, 56), (74, 78)])
    lv.exit(84, 9, 4, 6)
    # Workshop: benches, two entrances (the southern one a switch door).
    lv.vwall(28, 17, 59, gaps=[(24, 28), (46, 50)])
    lv.door(28, 46, 1, 4, switches=[(26.5, 44.5), (30.5, 51.5)])
    for x, y in ((5, 22), (15, 22), (5, 36), (15, 36), (8, 50)):
        lv.wall(x, y, x + 6, y + 2)
    # Freight hall: crate rows with a centre lane.
    for y in (22, 30, 38):
        lv.wall(33, y, 43, y + 3)
        lv.wall(48, y, 58, y + 3)
    # Control room (north) and generator room (south, timed door).
    lv.vwall(62, 17, 59, gaps=[(30, 34), (50, 54)])
    lv.hwall(40, 63, 89, gaps=[(74, 78)])
    lv.door(62, 50, 1, 4, timed=(5, 5, 0))
    lv.wall(67, 21, 71, 25)
    lv.wall(80, 30, 86, 32)
    lv.wall(68, 45, 72, 49)
    lv.wall(78, 44, 84, 48)
    lv.start(45, 50)

    lv.machine(8, 30)
    lv.machine(84, 22)
    lv.machine(80, 55)
    lv.cabinet(1, 17, 1, 2)
    lv.cabinet(26, 57)
    lv.cabinet(45, 17)
    lv.cabinet(87, 37, 1, 2)
    lv.cabinet(63, 57)
    lv.cabinet(59, 41, 2, 1)
    lv.hole(20, 56)
    lv.hole(86, 18.5)
    lv.hole(45, 27)
    lv.hole(40, 12)
    lv.monster(20, 30)
    lv.monster(75, 35)
    lv.monster(6, 12)
    return lv


@level
def level_6():
    """The night yard: the train stands on the west track beside a long platform whose south end hides
    the exit; the yard east of it holds the tool room, a north shed split into bays and a south shed
    behind a timed door, with spare-part stacks in the open between them. Each building guards a machine."""
    lv = Level("Level_6", 80, 70, "train")
    lv.box(0, 0, 79, 69)
    lv.wall(1, 1, 8, 69)
    for index, (y, h) in enumerate(((3, 20), (25, 18), (45, 18))):
        lv.train(2, y, 5, h, "locomotive" if index == 0 else "car %d" % index)
    for y in (10, 24, 38, 52):
        lv.wall(11, y, 13, y + 2)
    lv.vwall(16, 1, 69, gaps=[(6, 10), (30, 34), (50, 54)])
    lv.exit(9, 62, 6, 6)
    # Tool room: two doors, one of them a switch door.
    lv.box(20, 26, 36, 42, n=[(24, 28)], e=[(32, 36)])
    lv.door(36, 32, 1, 4, switches=[(34.5, 30.5), (38.5, 37.5)])
    lv.wall(23, 31, 31, 33)
    # North shed: bays off a central aisle.
    lv.box(40, 3, 76, 22, s=[(50, 55)], w=[(10, 14)])
    for x in (48, 57, 66):
        lv.wall(x, 4, x + 1, 10)
        lv.wall(x, 15, x + 1, 22)
    # South shed behind a timed door.
    lv.box(44, 44, 76, 66, n=[(58, 63)], w=[(52, 57)])
    lv.door(44, 52, 1, 5, timed=(6, 5, 1))
    lv.hwall(55, 45, 70)
    lv.wall(50, 60, 56, 62)
    # Spare-part stacks in the open yard.
    for x, y in ((21, 8), (30, 14), (21, 50), (31, 58), (58, 30), (68, 34)):
        lv.wall(x, y, x + 4, y + 3)
    lv.start(52, 36)

    lv.machine(28, 38)
    lv.machine(72, 7)
    lv.machine(72, 62)
    lv.cabinet(17, 1)
    lv.cabinet(34, 27, 1, 2)
    lv.cabinet(74, 20)
    lv.cabinet(45, 64)
    lv.cabinet(77, 40, 1, 2)
    lv.cabinet(17, 67)
    lv.hole(12, 30)
    lv.hole(62, 12)
    lv.hole(40, 62)
    lv.hole(74, 26)
    lv.monster(26, 20)
    lv.monster(60, 50)
    lv.monster(12, 46)
    return lv


@level
def level_8():
    """The tower race: four halls stacked from the start at the bottom to the finish at the top, each
    shut by a timed door whose opening sits to another side than the last, so the crowd has to cross
    every hall: a pillar grid (Plushor), a zigzag of partitions (Spindla) and a crate floor (Cratto)."""
    lv = Level("Level_8", 60, 100, "race")
    lv.box(0, 0, 59, 99)
    lv.hwall(79, 1, 59, gaps=[(27, 33)])
    lv.hwall(55, 1, 59, gaps=[(6, 12)])
    lv.hwall(31, 1, 59, gaps=[(47, 53)])
    lv.hwall(8, 1, 59, gaps=[(27, 33)])
    door0 = lv.door(27, 79, 6, 1, timed=(5, 5, 0))
    door1 = lv.door(6, 55, 6, 1, timed=(4, 6, 1))
    door2 = lv.door(47, 31, 6, 1, timed=(5, 5, 2))
    door3 = lv.door(27, 8, 6, 1, timed=(4, 6, 3))
    # Start hall: two benches.
    lv.wall(10, 86, 18, 88)
    lv.wall(42, 86, 50, 88)
    # Hall 1: pillar grid.
    for x in (8, 18, 28, 38, 48):
        for y in (62, 70):
            lv.wall(x + (4 if y == 70 else 0), y, x + 2 + (4 if y == 70 else 0), y + 2)
    # Hall 2: zigzag partitions.
    lv.hwall(48, 1, 40)
    lv.hwall(40, 20, 59)
    # Hall 3: crates.
    for x, y in ((10, 14), (24, 20), (40, 13), (46, 23), (14, 25)):
        lv.wall(x, y, x + 4, y + 3)
    lv.start(30, 92)

    lv.room(1, 80, 59, 99, 0, door0, 4)
    lv.room(1, 56, 59, 79, 1, door1, 6, checkpoint=True)
    lv.room(1, 32, 59, 55, 2, door2, 6, checkpoint=True)
    lv.room(1, 9, 59, 31, 3, door3, 8, checkpoint=True)
    lv.checkpoint(1, 75, 58, 3, "1")
    lv.checkpoint(1, 51, 58, 3, "2")
    lv.checkpoint(1, 27, 58, 3, "3")
    lv.checkpoint(1, 4, 58, 3, "finish")
    lv.exit(26, 1, 8, 3)
    lv.monster(30, 66)
    lv.monster(40, 36)
    lv.monster(30, 17)
    lv.hole(4, 60)
    lv.hole(55, 44)
    lv.hole(4, 12)
    lv.cabinet(56, 57)
    lv.cabinet(1, 33)
    lv.cabinet(56, 10)
    lv.cabinet(1, 97)
    return lv


@level
def level_9():
    """The ring race: the halls wind round the map, from the start in the south-west, east through
    the pillared hall, north into the partition maze, west into the crate hall and up through the last
    door to the finish band along the north-west wall."""
    lv = Level("Level_9", 72, 96, "race")
    lv.box(0, 0, 71, 95)
    lv.vwall(36, 49, 95, gaps=[(66, 72)])
    lv.hwall(48, 1, 71, gaps=[(56, 62)])
    lv.vwall(36, 1, 48, gaps=[(24, 30)])
    lv.hwall(7, 1, 36, gaps=[(14, 20)])
    door0 = lv.door(36, 66, 1, 6, timed=(5, 5, 0))
    door1 = lv.door(56, 48, 6, 1, timed=(4, 6, 1))
    door2 = lv.door(36, 24, 1, 6, timed=(5, 5, 2))
    door3 = lv.door(14, 7, 6, 1, timed=(4, 6, 3))
    # Start hall: a kiosk.
    lv.wall(8, 58, 14, 62)
    lv.wall(24, 76, 28, 80)
    # Pillared hall.
    for x in (42, 50, 58, 66):
        for y in (54, 64, 76, 86):
            lv.wall(x, y, x + 2, y + 2)
    # Partition maze.
    lv.vwall(44, 8, 30)
    lv.vwall(52, 20, 48)
    lv.vwall(60, 1, 36)
    # Crate hall.
    for x, y in ((6, 14), (20, 12), (8, 30), (22, 36), (27, 22)):
        lv.wall(x, y, x + 4, y + 3)
    lv.start(18, 84)

    lv.room(1, 49, 36, 95, 0, door0, 4)
    lv.room(37, 49, 71, 95, 1, door1, 6, checkpoint=True)
    lv.room(37, 1, 71, 48, 2, door2, 6, checkpoint=True)
    lv.room(1, 8, 36, 48, 3, door3, 8, checkpoint=True)
    lv.checkpoint(37, 64, 3, 10, "1")
    lv.checkpoint(54, 44, 10, 3, "2")
    lv.checkpoint(32, 22, 3, 10, "3")
    lv.checkpoint(1, 3, 35, 3, "finish")
    lv.exit(13, 1, 8, 2)
    lv.monster(54, 70)
    lv.monster(48, 36)
    lv.monster(16, 24)
    lv.hole(68, 92)
    lv.hole(68, 4)
    lv.hole(4, 44)
    lv.cabinet(69, 50, 1, 2)
    lv.cabinet(45, 46)
    lv.cabinet(1, 9)
    lv.cabinet(1, 93)
    return lv


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "levels")
    names = sys.argv[1:] or sorted(LEVELS)
    os.makedirs(root, exist_ok=True)
    for name in names:
        data = LEVELS[name]().to_json()
        with open(os.path.join(root, name + ".tmj"), "w") as out:
            json.dump(data, out, indent=1)
            out.write("\n")
        print("wrote", name)


if __name__ == "__main__":
    main()
