"""Builders of a setting's room: the client places' prefabs, the waypoint graph, the places as
the room holds them, the shop's pictures and the room prefab itself.

The room is drawn 1280 x 720 over the camera's 12.8 x 7.2 units: px and py turn room units
into picture pixels (y up in the room, down in the picture)."""
from .art import characters, click_fx, dump, obj, renderer

DEPTH = 1.3916471  # z per unit of height: the farther up, the farther back


def px(x):
    return round((x + 6.4) * 100)


def py(y):
    return round((3.6 - y) * 100)


def planks(x0, y0, w, h, colours, step=40, vertical=True):
    """Bands of the given colours in turn: wall planks, floor boards, awning stripes."""
    out = []
    n = 0
    pos = x0 if vertical else y0
    end = x0 + w if vertical else y0 + h
    while pos < end:
        size = min(step, end - pos)
        c = colours[n % len(colours)]
        if vertical:
            out.append(f'<rect x="{pos}" y="{y0}" width="{size}" height="{h}" fill="{c}"/>')
        else:
            out.append(f'<rect x="{x0}" y="{pos}" width="{w}" height="{size}" fill="{c}"/>')
        pos += step
        n += 1
    return "".join(out)


# ---------------------------------------------------------------- places

def place(folder, name, comment, collider, pictures, seats, dish_at):
    """prefabs/<folder>/place/<name>: a client place with its pictures, its seats ((x, y,
    mirrored) each, the guest seat prefab sitting there) and where the served dish shows (None
    for a take-away place without seats). The room sets ClientCount and the bubble's place."""
    def seat(n, x, y, mirrored):
        s = {"prefab": f"prefabs/{folder}/guest_seat", "name": n, "position": [x, y, 0.01]}
        if mirrored:
            s["scale"] = [-1, 1, 1]
        return s
    children = list(pictures)
    children.append(obj("Clients", children=[seat(f"Seat{i}", x, y, m) for i, (x, y, m) in enumerate(seats)])
                    if seats else obj("Clients"))
    children.append(obj("ClientPositions", children=[obj("Start", [0, 0, 0])] +
                        [obj(f"Seat{i}", [x, y, 0]) for i, (x, y, _) in enumerate(seats)]))
    if dish_at:
        children.append(obj("Dish", [dish_at[0], dish_at[1], -0.005], [characters(f"sprites/{folder}/place/dish")]))
    children.append(click_fx(0.9 if seats else 0.6))
    children.append({"prefab": "prefabs/setting0/place/order"})
    dump(f"prefabs/{folder}/place/{name}", comment,
         obj(name.title().replace("_", ""), components=[{"type": "ClientPlace", "ClientCount": 1},
                                                        {"type": "BoxCollider2D", "offset": collider[0],
                                                         "size": collider[1]}], children=children))


PAIR_SEATS = [(-0.85, 0.45, False), (0.85, 0.45, True)]
GROUP_SEATS = [(-1.5, 0.45, False), (1.5, 0.45, True), (-0.5, 0.8, False), (0.5, 0.8, True)]


def pair_place(folder, name, comment, table, chair, dish_at, collider=([0, 0.8], [2.4, 1.8]), chair_name="Chair"):
    """A table for two (the Graph's pair_table): the table picture, a chair either side 0.98 off
    its middle (the right one mirrored) and the guests facing each other."""
    P = f"sprites/{folder}/place"
    place(folder, name, comment, collider,
          [obj("Table", [0, 0, 0], [characters(f"{P}/{table}")]),
           obj(f"{chair_name}0", [-0.98, 0.0, 0.03], [characters(f"{P}/{chair}")]),
           obj(f"{chair_name}1", [0.98, 0.0, 0.03], [characters(f"{P}/{chair}", flipX=True)])],
          PAIR_SEATS, dish_at)


# ---------------------------------------------------------------- the graph

class Graph:
    """The waypoint graph, built along an aisle (a horizontal line the paths hang from)."""

    def __init__(self, aisle_y):
        self.aisle_y = aisle_y
        self.points, self.edges = [], []
        self.aisle = {}

    def add(self, x, y, prop=None):
        p = {"point": [round(x, 3), round(y, 3), 0]}
        if prop:
            p["property"] = prop
        self.points.append(p)
        return len(self.points) - 1

    def link(self, a, b):
        self.edges.append([a, b])

    def link_along(self, y):
        """Links every point at height y to its neighbours left and right: a second walkway."""
        row = sorted((p["point"][0], i) for i, p in enumerate(self.points) if p["point"][1] == y)
        for (_, a), (_, b) in zip(row, row[1:]):
            self.link(a, b)

    def on_aisle(self, x):
        if x not in self.aisle:
            self.aisle[x] = self.add(x, self.aisle_y)
        return self.aisle[x]

    def chain(self, x, ys, prop=None):
        """A dead-end path from the aisle down (or up) through the given heights; prop marks its end."""
        prev = self.on_aisle(x)
        for i, y in enumerate(ys):
            cur = self.add(x, y, prop if i == len(ys) - 1 else None)
            self.link(prev, cur)
            prev = cur
        return prev

    def entrance(self, outside, door, aisle_x):
        """Where guests wait out of sight, the doorway, and the aisle point it opens onto."""
        o, d = self.add(*outside), self.add(*door)
        self.link(o, d)
        self.link(d, self.on_aisle(aisle_x))

    def counter(self, slots, counter_y):
        for x in slots:
            self.chain(x, [counter_y - 0.4])

    def stand(self, home, at):
        """The brother's home and the service stand next to it: the hero comes round the stand's
        right to stand in front of it; its customer's chair is 0.9 to the left."""
        self.chain(home[0], [home[1], at[1] - 0.4], "isHome_BROTHER")
        self.link(len(self.points) - 1, self.add(at[0], at[1] - 0.4))
        self.chain(at[0] - 0.9, [-0.5, at[1] - 0.45])

    def pair_table(self, cx, ys):
        """A table for two seated either side (0.85 off its middle); ys the path to its front."""
        self.chain(cx, ys)
        self.chain(cx - 0.85, [ys[0], -1.65])
        self.chain(cx + 0.85, [ys[0], -1.65])

    def group_table(self, at):
        """The four-seat table: seats at (-1.5, 0.45), (1.5, 0.45), (-0.5, 0.8), (0.5, 0.8)."""
        x, y = at
        self.chain(x, [-0.95, y + 0.25])
        for dx, dy in ((-1.5, 0.45), (1.5, 0.45)):
            self.chain(x + dx, [-0.95, y + dy])
        for dx, dy in ((-0.5, 0.8), (0.5, 0.8)):
            self.chain(x + dx, [-0.7, y + dy])

    def single_table(self, at, seat_dx=-0.45):
        """A table for one, its seat seat_dx beside it (left by default) and the waiter's
        spot on the other side."""
        x, y = at
        self.chain(x + seat_dx, [-0.95, y + 0.75])
        self.chain(x - seat_dx, [-0.95, y + 0.2])

    def homes(self, hero, waiter):
        self.chain(hero[0], [hero[1]], "isHome_HERO")
        self.chain(waiter[0], [waiter[1]], "isHome_WAITER")

    def done(self):
        """Joins the aisle's points from left to right; returns (points, edges)."""
        xs = sorted(self.aisle)
        for a, b in zip(xs, xs[1:]):
            self.link(self.aisle[a], self.aisle[b])
        return self.points, self.edges


# ---------------------------------------------------------------- the room prefab

def placed(folder, prefab, name, x, y, bubble_at, outside=None, extra=None, **more):
    """A place in the room at x, y with its order bubble at bubble_at (pixels); guests start at
    outside (None for a take-away place they do not walk into)."""
    over = {"Order/Bubble": {"transform": {"rect": {"anchoredPosition": list(bubble_at)}}}}
    if outside is not None:
        over["ClientPositions/Start"] = {"transform": {"position": [round(outside[0] - x, 3),
                                                                    round(outside[1] - y, 3), 0]}}
    if extra:
        over.update(extra)
    o = {"prefab": f"prefabs/{folder}/place/{prefab}", "name": name,
         "position": [x, y, round(y * DEPTH, 4)], "overrides": over}
    o.update(more)
    return o


def shop_item(name, position, sprite, key, price, tag_at, scale=None):
    o = obj(name, position, [renderer(sprite, "Objects", 20), {"type": "ImageUpgrade", "UpgradeName": key,
                                                                "Price": price}],
            [obj("Price", tag_at, [renderer("sprites/ui/shop/price_tag", "Objects", 21)])], active=False)
    if scale:
        o["scale"] = scale
    return o


def tip_jar(at):
    """The tip jar's decoration, full once the upgrade is bought."""
    return obj("TipJarDecor", [*at, 0], [renderer("sprites/ui/shop/tip_jar_empty", "Objects", 3),
                                         {"type": "UpgradableImage", "UpgradeName": "tip_jar",
                                          "UpgradedSprite": "sprites/ui/shop/tip_jar_full"}],
               scale=[0.7, 0.7, 1])


def room(folder, name, rel, comment, background, graph_name, graph, places, decor, outside, homes, shop,
         fronts=()):
    """prefabs/<folder>/<rel>: the camera, the room picture with the wall above and the floor
    below, the pieces in front (fronts), the decoration, the waypoint graph, the places, the
    guest template, the staff at homes (hero, waiter, brother) and the shop's pictures: shop
    is (tip jar, cushions, quick oven) positions."""
    P = f"sprites/{folder}/place"
    points, edges = graph
    tip, cushions, oven = shop
    hero, waiter, brother = homes
    r = obj(name, children=[
        obj("Main Camera", [0, 0, -10], [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": background},
                                         {"type": "GameCameraScaler", "MinRect": [0, 0, 1280, 720],
                                          "MaxRect": [0, 0, 1280, 1320], "Jackal": 1, "UIwidth": 200},
                                         # Panels that cover the level open over a blurred still.
                                         {"type": "BlurBehindPanels", "Backdrop": "Main Camera/BlurredLevel"}],
            children=[obj("BlurredLevel", components=[
                {"type": "SpriteRenderer", "sortingLayerName": "UI", "sortingOrder": 32767},
                {"type": "BlureCameraPostFxRenderer"}], active=False)], tag="MainCamera"),
        obj("Room", [0, 0, 20], [renderer(f"{P}/room", "Background", 0)]),
        obj("WallAbove", [0, 5.1, 0], [renderer(f"{P}/wall_above", "Foreground", 0)]),
        obj("FloorBelow", [0, -5.1, 20], [renderer(f"{P}/floor_apron", "Background", 0)]),
        *fronts,
        obj("Decor", children=decor),
        obj("Waypoints", components=[{"type": "Graph", "graphName": graph_name, "points": points,
                                      "edges": edges}, {"type": "CWaypoints"}]),
        obj("Places", components=[{"type": "TipsUpgrade", "key": "tip_jar", "bonusTip": 5},
                                  {"type": "WaitTimeUpgrade", "key": "soft_cushions",
                                   "timeScaleMultiplyer": 0.85}], children=places),
        {"prefab": f"prefabs/{folder}/guest", "name": "Guest", "position": [outside[0], outside[1], 0]},
        obj("Staff", children=[
            {"prefab": f"prefabs/{folder}/staff/hero", "name": "Hero", "position": [*hero, 0]},
            {"prefab": f"prefabs/{folder}/staff/waiter", "name": "Waiter", "position": [*waiter, 0]},
            {"prefab": f"prefabs/{folder}/staff/brother", "name": "Brother", "position": [*brother, 0]}]),
        obj("Shop", tag="Shop", children=[
            shop_item("TipJar", [*tip, 0], "sprites/ui/shop/tip_jar_full", "tip_jar", 600, [0.38, 0.8, 0],
                      [0.7, 0.7, 1]),
            shop_item("Cushions", [*cushions, 0], "sprites/ui/shop/cushion", "soft_cushions", 600,
                      [0.55, 0.7, 0]),
            shop_item("QuickOven", [*oven, 0], "sprites/ui/shop/quick_oven", "quick_oven", 900,
                      [0.6, 1.15, 0])]),
        {"prefab": "prefabs/setting0/level_interface", "name": "Interface"},
    ])
    dump(f"prefabs/{folder}/{rel}", comment, r)
