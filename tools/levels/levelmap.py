"""What every level script shares: the tile ids of the tileset, a tile layer as a grid of world
cells, autotiling, object placement and the writing of a Tiled map.

A level is drawn on a grid of world cells (1 cell = 1 unit = one 16-pixel tile, y up) and turned
into Tiled's rows (y down) only when written.
"""
import json
import os

from levelkit import DATA

TILE = 16

# Tile ids of data/levels/tiles.tsj (docs/art.md).
GRASS_TL, GRASS_T, GRASS_TR, COLUMN_TOP, GRASS_FLOWERS, SINGLE = 0, 1, 2, 3, 4, 7
LEFT, FILL, RIGHT, COLUMN, FILL_ROCKS, FILL_EMBER = 8, 9, 10, 11, 12, 13
BOTTOM_L, BOTTOM, BOTTOM_R, COLUMN_BOTTOM = 16, 17, 18, 19
PLAT_L, PLAT_M, PLAT_R, PLAT_SINGLE = 20, 21, 22, 23
WALL_TOP, WALL, WALL_CRACKED, WALL_MOSSY = 24, 25, 26, 27
PILLAR_TOP, PILLAR, PILLAR_BASE = 36, 37, 38
CHAIN, VINES, VINES_END, WALL_TORCH, RUIN_WINDOW = 42, 43, 44, 46, 47
TUFT, TALL_GRASS, FLOWERS, MUSHROOM, CRYSTALS, PEBBLES, BONES, SIGN, BUSH, FERN, LANTERN, EMBER_FLOWER = (
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 59, 60)
BACK_WALL, BACK_WINDOW, BACK_TORCH = 61, 62, 63



class Grid:
    """One tile layer as a set of world cells (x, y), y up."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.cells = {}

    def fill(self, x0, x1, y0, y1, tile=FILL):
        """Cells x0 <= x < x1, y0 <= y < y1."""
        for x in range(x0, x1):
            for y in range(y0, y1):
                self.cells[(x, y)] = tile

    def clear(self, x0, x1, y0, y1):
        for x in range(x0, x1):
            for y in range(y0, y1):
                self.cells.pop((x, y), None)

    def solid(self, x, y):
        return (x, y) in self.cells

    def rows(self):
        """Tiled's data: gids row by row from the top."""
        data = []
        for row in range(self.height):
            y = self.height - 1 - row
            for x in range(self.width):
                tile = self.cells.get((x, y))
                data.append(0 if tile is None else tile + 1)
        return data


def autotile_ground(grid, rng):
    """Grass on exposed tops, edges on exposed sides, fill with a few rocks and ember veins."""
    out = {}
    for (x, y) in grid.cells:
        up, down = grid.solid(x, y + 1), grid.solid(x, y - 1)
        left, right = grid.solid(x - 1, y), grid.solid(x + 1, y)
        if not up:
            if not left and not right:
                tile = SINGLE if not down else COLUMN_TOP
            elif not left:
                tile = GRASS_TL
            elif not right:
                tile = GRASS_TR
            else:
                tile = GRASS_FLOWERS if rng.random() < 0.12 else GRASS_T
        elif not down and y > 0:
            tile = BOTTOM_L if not left else BOTTOM_R if not right else BOTTOM
            if not left and not right:
                tile = COLUMN_BOTTOM
        elif not left and not right:
            tile = COLUMN
        elif not left:
            tile = LEFT
        elif not right:
            tile = RIGHT
        else:
            r = rng.random()
            tile = FILL_ROCKS if r < 0.06 else FILL_EMBER if r < 0.09 else FILL
        out[(x, y)] = tile
    grid.cells = out


def autotile_walls(grid, rng):
    out = {}
    for (x, y) in grid.cells:
        if not grid.solid(x, y + 1):
            tile = WALL_TOP
        else:
            r = rng.random()
            tile = WALL_CRACKED if r < 0.12 else WALL_MOSSY if r < 0.22 else WALL
        out[(x, y)] = tile
    grid.cells = out


def autotile_platforms(grid):
    out = {}
    for (x, y) in grid.cells:
        left, right = grid.solid(x - 1, y), grid.solid(x + 1, y)
        out[(x, y)] = PLAT_SINGLE if not left and not right else PLAT_L if not left else (
            PLAT_R if not right else PLAT_M)
    grid.cells = out


class Level:
    """The tile layers and object layers of one map, `width` x `height` cells."""

    def __init__(self, width, height, object_layers, tile_layers=("ground", "walls", "platforms", "steps",
                                                                  "backwall", "decor")):
        self.width, self.height = width, height
        self.grids = {name: Grid(width, height) for name in tile_layers}
        for name, grid in self.grids.items():
            setattr(self, name, grid)
        self.objects = {name: [] for name in object_layers}
        self.next_id = 1

    def column(self, x0, x1, top, bottom=0):
        """Solid ground from `bottom` up to the surface `top`."""
        self.ground.fill(x0, x1, bottom, top)

    def place(self, layer, name, cls, x, y, properties=()):
        entry = {"id": self.next_id, "name": name, "type": cls, "x": x * TILE, "y": (self.height - y) * TILE,
                 "width": 0, "height": 0, "rotation": 0, "visible": True, "point": True}
        if properties:
            entry["properties"] = [dict(p) for p in properties]
        self.next_id += 1
        self.objects[layer].append(entry)
        return entry["id"]

    def on_ground(self, x):
        """The surface height at column x (the top of the highest ground cell)."""
        for y in range(self.height - 1, -1, -1):
            if self.ground.solid(x, y):
                return y + 1
        return 0

    def headroom(self, x, floor):
        """Free cells above `floor` at column x, up to the first ground or wall cell (or the map's top)."""
        for y in range(floor, self.height):
            if self.ground.solid(x, y) or self.walls.solid(x, y):
                return y - floor
        return self.height - floor

    def checkpoint_props(self, x, floor):
        """The properties that stretch a room's checkpoint trigger over the whole height of its passage,
        so a jump over the post still takes it. The narrowest headroom of the trigger's columns counts."""
        height = max(2, min(self.headroom(int(x) + dx, floor) for dx in (-1, 0)))
        return [prop("Checkpoint:BoxCollider2D.size", "string", prop_json([1.2, height])),
                prop("Checkpoint:BoxCollider2D.offset", "string", prop_json([0, height / 2]))]

    def camera_bounds_props(self):
        """The properties that keep the level's follow camera inside the map, whatever the window's shape."""
        return [prop("CvCam:FollowCamera.confine", "bool", True),
                prop("CvCam:FollowCamera.boundsMin", "string", prop_json([0, 0])),
                prop("CvCam:FollowCamera.boundsMax", "string", prop_json([self.width, self.height]))]


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def prop_json(value):
    return json.dumps(value)


TUNING = "Level/Actors/Players/Tuning"
MAIN_CAMERA = "Level/Systems/CameraRig/Main Camera"


def tile_layer(lv, lid, name, grid, properties=()):
    layer = {"id": lid, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": lv.width, "height": lv.height,
             "opacity": 1, "visible": True, "data": grid.rows()}
    if properties:
        layer["properties"] = list(properties)
    return layer


def object_layer(lid, name, objects):
    return {"id": lid, "name": name, "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
            "opacity": 1, "visible": True, "objects": objects}


def write_map(lv, tile_layers, path, script):
    """Writes the first draft of a map to data/`path`: `tile_layers` are (name, grid, properties)
    from the back, then every object layer of `lv` in its order. `script` names the script that
    drafted it. The map is the level's source once drafted (designers edit it in Tiled), so an
    existing map is left alone unless the script is run with --overwrite."""
    import sys
    if os.path.exists(f"{DATA}/{path}") and "--overwrite" not in sys.argv:
        print(f"data/{path} exists and is the level's source now; edit it in Tiled, or run "
              f"tools/levels/{script} --overwrite to start it over from the script")
        return
    layers = [tile_layer(lv, lid, name, grid, props) for lid, (name, grid, props) in enumerate(tile_layers, start=1)]
    for i, name in enumerate(lv.objects, start=len(layers) + 1):
        layers.append(object_layer(i, name, lv.objects[name]))
    tmj = {
        "compressionlevel": -1, "width": lv.width, "height": lv.height, "infinite": False,
        "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2", "version": "1.8",
        "type": "map", "tilewidth": TILE, "tileheight": TILE, "nextlayerid": len(layers) + 1,
        "nextobjectid": lv.next_id,
        "properties": [prop("notes", "string", f"First drafted by tools/levels/{script}; edit this map "
                                               "in Tiled (docs/making_a_level.md).")],
        "tilesets": [{"firstgid": 1, "source": "tiles.tsj"}],
        "layers": layers,
    }
    # Tiled writes a CSV layer's data as one long list; one line per row keeps diffs readable.
    rows_of = {}
    width, height = lv.width, lv.height
    for layer in layers:
        if layer["type"] == "tilelayer":
            key = f"@@rows{layer['id']}@@"
            data = layer["data"]
            rows_of[key] = "[\n" + ",\n".join(",".join(str(v) for v in data[r * width:(r + 1) * width])
                                               for r in range(height)) + "]"
            layer["data"] = key
    text = json.dumps(tmj, indent=1)
    for key, rows in rows_of.items():
        text = text.replace(json.dumps(key), rows)
    with open(f"{DATA}/{path}", "w", encoding="utf-8") as out:
        out.write(text + "\n")
