#!/usr/bin/env python3
"""Makes the collector's extras screen of the main menu: its icons (SVG, the game's flat
style) and the prefab of its panels (the extras board, the soundtrack player, the
wallpapers and the credits), all in the style of the menu's own panels.

    tools/extras/make_extras_ui.py    # rewrites assets/prefabs/extras/ExtrasPanel.json
                                      # and assets/sprites/extras/*.svg
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ICONS = "sprites/extras"
BROWN, CREAM, RED, WHITE = "#8d3b3f", "#fffaf2ff", "#ea5455", "#ffffff"
OUTLINE = "#5b3a30"


def write(rel, text):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def icon(name, body, size=64):
    write(f"{ICONS}/{name}.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 64 64">\n'
          f'{body}\n</svg>\n')
    return f"{ICONS}/{name}"


DISC = f'<circle cx="32" cy="32" r="29" fill="{RED}" stroke="{OUTLINE}" stroke-width="3"/>'
ICON = {
    "track_play": icon("track_play", DISC + '<path d="M25 19 L46 32 L25 45 Z" fill="#fff7e8" '
                       'stroke-linejoin="round" stroke="#fff7e8" stroke-width="3"/>'),
    "track_pause": icon("track_pause", DISC.replace(RED, "#f4a259") +
                        '<rect x="21" y="19" width="8" height="26" rx="3" fill="#fff7e8"/>'
                        '<rect x="35" y="19" width="8" height="26" rx="3" fill="#fff7e8"/>'),
    "save": icon("save", '<path d="M32 10 L32 38 M20 27 L32 39 L44 27" fill="none" stroke="#fff7e8" '
                 'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
                 '<rect x="12" y="44" width="40" height="9" rx="4" fill="#fff7e8"/>'),
    "arrow_left": icon("arrow_left", DISC + '<path d="M38 18 L24 32 L38 46" fill="none" stroke="#fff7e8" '
                       'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'),
    "arrow_right": icon("arrow_right", DISC + '<path d="M26 18 L40 32 L26 46" fill="none" stroke="#fff7e8" '
                        'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'),
    "music": icon("music", '<path d="M24 46 L24 16 L50 10 L50 40" fill="none" stroke="#fff7e8" stroke-width="6" '
                  'stroke-linejoin="round"/><circle cx="18" cy="47" r="8" fill="#fff7e8"/>'
                  '<circle cx="44" cy="41" r="8" fill="#fff7e8"/>'),
    "wallpapers": icon("wallpapers", '<rect x="8" y="12" width="48" height="40" rx="6" fill="#fff7e8"/>'
                       '<path d="M12 48 L26 30 L36 42 L42 35 L52 48 Z" fill="#52b788"/>'
                       '<circle cx="44" cy="22" r="5" fill="#ffd166"/>'),
    "credits": icon("credits", '<path d="M32 52 C14 38 8 30 8 22 C8 14 14 9 21 9 C26 9 30 12 32 16 C34 12 38 9 '
                    '43 9 C50 9 56 14 56 22 C56 30 50 38 32 52 Z" fill="#fff7e8"/>'),
    "figures": icon("figures", '<circle cx="32" cy="16" r="9" fill="#fff7e8"/><path d="M18 54 L20 32 Q32 24 '
                    '44 32 L46 54 Z" fill="#fff7e8"/><path d="M8 46 L56 46" stroke="#ffd166" stroke-width="4" '
                    'stroke-linecap="round"/>'),
}


def rect(**r):
    return {k: v for k, v in r.items()}


def stretch(margin=0, dx=0, dy=0):
    return rect(anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[dx, dy], sizeDelta=[-margin, -margin])


def label(name, key, size, color=WHITE, r=None, align="MiddleCenter", bold=True, fit=True, active=True):
    t = {"type": "Text", "text": key, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        t["fontStyle"] = "Bold"
    if fit:
        t.update(resizeTextForBestFit=True, resizeTextMinSize=12, resizeTextMaxSize=size)
    o = {"name": name, "rect": r or stretch(16), "components": [t]}
    if not active:
        o["active"] = False
    return o


def picture(name, sprite, r, raycast=False, sliced=False, color=None):
    img = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sliced:
        img["imageType"] = "Sliced"
    else:
        img["preserveAspect"] = True
    if color:
        img["color"] = color
    return {"name": name, "rect": r, "components": [img]}


def button(name, path, r, key=None, icon_sprite=None, calls=(), size=30, extra=()):
    o = {"name": name, "rect": r,
         "components": [{"type": "Image", "sprite": "sprites/ui/button", "imageType": "Sliced"},
                        {"type": "Button", "targetGraphic": path,
                         "onClick": [{"target": t, "method": m} for t, m in calls]}] + list(extra),
         "children": []}
    if icon_sprite:
        o["children"].append(picture("Icon", icon_sprite, rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                                                               pivot=[0, 0.5], anchoredPosition=[22, 3],
                                                               sizeDelta=[52, 52])))
    if key:
        o["children"].append(label("Label", key, size, r=rect(anchorMin=[0, 0], anchorMax=[1, 1],
                                                              anchoredPosition=[30 if icon_sprite else 0, 4],
                                                              sizeDelta=[-100 if icon_sprite else -24, -14])))
    return o


def round_button(name, path, sprite, r, calls):
    return {"name": name, "rect": r,
            "components": [{"type": "Image", "sprite": sprite, "preserveAspect": True},
                           {"type": "Button", "targetGraphic": path,
                            "onClick": [{"target": t, "method": m} for t, m in calls]}]}


def board(name, size, title, children):
    return {"name": name, "rect": rect(anchoredPosition=[0, -10], sizeDelta=size),
            "components": [{"type": "Image", "sprite": "sprites/ui/panel", "imageType": "Sliced",
                            "color": CREAM}],
            "children": [label("Title", title, 40, BROWN, rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                                                               anchoredPosition=[0, -22], sizeDelta=[-300, 64]))]
            + children}


def back(path, target):
    return button("BackButton", path, rect(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1],
                                           anchoredPosition=[18, -18], sizeDelta=[120, 64]),
                  key="Back", size=26, calls=[(target, "Panel.Close")])


def dimmer():
    return {"name": "Dimmer", "rect": stretch(),
            "components": [{"type": "Image", "sprite": "sprites/ui/dimmer"}]}


def sub_panel(name, board_obj, component, extra_children=()):
    return {"name": name, "active": False, "rect": stretch(),
            "components": [{"type": "Panel", "Parent": ".", "ButtonHolder": f"{name}/Board"}, component],
            "children": [dimmer(), board_obj] + list(extra_children)}


def save_text(path):
    return label("SaveText", "file_saved_to_folder", 24, BROWN,
                 rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 14],
                      sizeDelta=[-80, 64]), bold=False)


def music_panel():
    p = "MusicPanel/Board"
    entry = {"name": "TrackTemplate", "active": False, "rect": rect(sizeDelta=[800, 52]),
             "components": [{"type": "Image", "sprite": "sprites/ui/panel", "imageType": "Sliced",
                             "color": "#ffe8d6ff", "raycastTarget": False}],
             "children": [
                 {"name": "Play", "rect": rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                               anchoredPosition=[10, 0], sizeDelta=[44, 44]),
                  "components": [{"type": "Image", "sprite": ICON["track_play"], "preserveAspect": True},
                                 {"type": "Toggle", "isOn": False, "targetGraphic": f"{p}/Tracks/TrackTemplate/Play",
                                  "graphic": f"{p}/Tracks/TrackTemplate/Play/Pause"}],
                  "children": [picture("Pause", ICON["track_pause"], stretch())]},
                 label("Name", "", 26, "#5a3d2b", rect(anchorMin=[0, 0], anchorMax=[1, 1],
                                                        anchoredPosition=[-10, 0], sizeDelta=[-170, -8]),
                       align="MiddleLeft", bold=False),
                 button("Save", f"{p}/Tracks/TrackTemplate/Save",
                        rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-8, 0],
                             sizeDelta=[64, 46]), extra=())]}
    entry["children"][2]["children"].append(picture("Icon", ICON["save"], stretch(18, 0, 2)))
    tracks = {"name": "Tracks", "rect": rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1],
                                             anchoredPosition=[0, -100], sizeDelta=[800, 440]),
              "components": [{"type": "GridLayoutGroup", "cellSize": [800, 52], "spacing": [0, 8],
                              "constraint": "FixedColumnCount", "constraintCount": 1,
                              "childAlignment": "UpperCenter"}],
              "children": [entry]}
    b = board("Board", [900, 640], "extras_music", [tracks, save_text(p), back(f"{p}/BackButton", "MusicPanel")])
    tracks_list = [f"config/soundtrack/track{i:02d}" for i in range(1, 8)]
    comp = {"type": "MusicListCe", "MusicTracks": tracks_list, "MusicTrackTemplate": f"{p}/Tracks/TrackTemplate",
            "SaveText": f"{p}/SaveText"}
    return sub_panel("MusicPanel", b, comp)


def wallpapers_panel():
    p = "WallpapersPanel/Board"
    frame = {"name": "Frame", "rect": rect(anchoredPosition=[0, 20], sizeDelta=[560, 420]),
             "components": [{"type": "Image", "sprite": "sprites/ui/panel", "imageType": "Sliced",
                             "color": "#5a3d2bff", "raycastTarget": False}],
             "children": [label("Empty", "wallpapers_none", 28, WHITE, stretch(40), bold=False),
                          picture("Wallpaper", "sprites/ui/dimmer", stretch(16))]}
    counter = label("Counter", "", 30, BROWN, rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0],
                                                  anchoredPosition=[0, 84], sizeDelta=[200, 48]))
    prev = round_button("Previous", f"{p}/Previous", ICON["arrow_left"],
                        rect(anchoredPosition=[-350, 20], sizeDelta=[84, 84]),
                        [("WallpapersPanel", "WallpapersPanelCE.PreviousWallpaper")])
    nxt = round_button("Next", f"{p}/Next", ICON["arrow_right"], rect(anchoredPosition=[350, 20], sizeDelta=[84, 84]),
                       [("WallpapersPanel", "WallpapersPanelCE.NextWallpaper")])
    save = button("Save", f"{p}/Save", rect(anchorMin=[1, 0], anchorMax=[1, 0], pivot=[1, 0],
                                            anchoredPosition=[-30, 74], sizeDelta=[210, 72]),
                  key="extras_save", icon_sprite=ICON["save"], size=28,
                  calls=[("WallpapersPanel", "WallpapersPanelCE.SaveCurrentWallpaper")])
    b = board("Board", [900, 640], "extras_wallpapers",
              [frame, prev, nxt, counter, save, save_text(p), back(f"{p}/BackButton", "WallpapersPanel")])
    comp = {"type": "WallpapersPanelCE", "CurrentWallpaperImage": f"{p}/Frame/Wallpaper",
            "CurrentWallpaperText": f"{p}/Counter", "SaveText": f"{p}/SaveText"}
    return sub_panel("WallpapersPanel", b, comp)


def credits_panel():
    p = "CreditsPanel/Board"
    line = lambda name, size, color, bold: label(name, "", size, color, rect(anchorMin=[0, 1], anchorMax=[1, 1],
                                                                             pivot=[0.5, 1],
                                                                             sizeDelta=[0, size * 1.6]),
                                                 bold=bold, fit=False)
    content = {"name": "Content", "rect": rect(sizeDelta=[760, 100]),
               "children": [line("HeaderText", 34, RED, True), line("BodyText", 26, "#5a3d2b", False)]}
    # The board's top and bottom edges, drawn over the rising lines, make its window.
    edge = lambda name, anchor: {"name": name, "rect": rect(anchorMin=[0, anchor], anchorMax=[1, anchor],
                                                            pivot=[0.5, anchor], sizeDelta=[0, 96]),
                                 "components": [{"type": "Image", "sprite": "sprites/ui/panel",
                                                 "imageType": "Sliced", "color": CREAM, "raycastTarget": False}]}
    b = {"name": "Board", "rect": rect(anchoredPosition=[0, -10], sizeDelta=[900, 640]),
         "components": [{"type": "Image", "sprite": "sprites/ui/panel", "imageType": "Sliced", "color": CREAM}],
         "children": [content, edge("BottomEdge", 0), edge("TopEdge", 1),
                      label("Title", "extras_credits", 40, BROWN, rect(anchorMin=[0, 1], anchorMax=[1, 1],
                                                                      pivot=[0.5, 1], anchoredPosition=[0, -16],
                                                                      sizeDelta=[-300, 64])),
                      back(f"{p}/BackButton", "CreditsPanel")]}
    comp = {"type": "CreditsPanel", "HeaderText": f"{p}/Content/HeaderText", "BodyText": f"{p}/Content/BodyText",
            "VisibleHeight": 448}
    return sub_panel("CreditsPanel", b, comp)


def extras_panel():
    p = "Board"
    cell = lambda i: rect(anchoredPosition=[(-175 if i % 2 == 0 else 175), (60 if i < 2 else -80)],
                          sizeDelta=[320, 110])
    entries = [("MusicButton", "extras_music", ICON["music"], [("MusicPanel", "Panel.Open")], ()),
               ("WallpapersButton", "extras_wallpapers", ICON["wallpapers"], [("WallpapersPanel", "Panel.Open")], ()),
               ("CreditsButton", "extras_credits", ICON["credits"], [("CreditsPanel", "Panel.Open")], ()),
               ("FiguresButton", "extras_figures", ICON["figures"], [],
                ({"type": "SceneButton", "SceneName": "ModelViewer"},))]
    buttons = [button(n, f"{p}/{n}", cell(i), key=k, icon_sprite=ic, calls=c, size=30, extra=e)
               for i, (n, k, ic, c, e) in enumerate(entries)]
    b = board("Board", [800, 480], "Extras", buttons + [back(f"{p}/BackButton", ".")])
    return {"name": "ExtrasPanel", "rect": stretch(),
            "components": [{"type": "Panel", "ButtonHolder": "Board"}],
            "children": [dimmer(), b, music_panel(), wallpapers_panel(), credits_panel()]}


def main():
    root = extras_panel()
    text = ("// The collector's extras of the main menu (tools/extras/make_extras_ui.py): the board\n"
            "// and its soundtrack, wallpapers and credits panels. The scene sets the board's Parent.\n"
            + json.dumps(root, ensure_ascii=False, indent=1) + "\n")
    write("prefabs/extras/ExtrasPanel.json", text)


if __name__ == "__main__":
    main()
