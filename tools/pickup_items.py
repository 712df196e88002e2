"""The pickups generator: turns content/bundles/interObjects/pickups/pickups.json into the
"map_item" clip (one child per item type, each with a bobbing "anim"), the weapon pickup with a
frame per weapon name, the team flags on their bases, the projectiles and the power-up timer.

Pickups stand on their item point: their drawings lie above y = 0.
"""
import json
import pathlib


def bob(symbol, frames=40, height=2.0, x=0.0, y=0.0, scale=1.0):
    """A loop that lifts a drawing and lets it down again."""
    half = frames // 2
    keys = [{"frame": 0, "symbol": symbol, "x": x, "y": y, "scaleX": scale, "scaleY": scale, "tween": True},
            {"frame": half, "symbol": symbol, "x": x, "y": y - height, "scaleX": scale, "scaleY": scale, "tween": True},
            {"frame": frames - 1, "symbol": symbol, "x": x, "y": y, "scaleX": scale, "scaleY": scale}]
    return {"frames": frames, "labels": {"start": 0}, "layers": [{"name": "item", "keys": keys}]}


def generate(folder: pathlib.Path, known: set, extents: dict) -> dict:
    data = json.loads((folder / "pickups.json").read_text())
    movies = {}
    map_item = []
    for child, spec in data["items"].items():
        anim = f"pickup_anim_{child}"
        movies[anim] = bob(spec["image"], y=-spec.get("lift", 3), scale=spec.get("scale", 1.0))
        movies[child] = {"layers": [{"name": "shadow", "keys": [{"frame": 0, "symbol": "pickup_glow"}]},
                                    {"name": "anim", "keys": [{"frame": 0, "symbol": anim}]}]}
        map_item.append({"name": child, "keys": [{"frame": 0, "symbol": child}]})

    # The weapon pickup: one frame per weapon, its own drawing where there is one, else a case.
    gun_scale = data.get("weaponScale", 0.75)
    keys, labels = [], {}
    for frame, name in enumerate(data["weapons"]):
        image = f"gun_{name}"
        if image in known:
            w, h, ox, oy = extents[image]
            # Centre the drawing over the point, its lower edge a little above the floor.
            x = (ox - w / 2) * gun_scale
            y = (oy - h) * gun_scale - 6
            keys.append({"frame": frame, "symbol": image, "x": round(x, 3), "y": round(y, 3),
                         "scaleX": gun_scale, "scaleY": gun_scale})
        else:
            keys.append({"frame": frame, "symbol": "pickup_case", "y": -3})
        labels[name] = frame
    movies["weapon_mapskin"] = {"frames": len(keys), "labels": labels, "layers": [
        {"name": "shadow", "keys": [{"frame": 0, "symbol": "pickup_glow"}]},
        {"name": "gun", "keys": [{"frame": f, "symbol": k["symbol"], **{a: k[a] for a in ("x", "y", "scaleX", "scaleY") if a in k}}
                                 for f, k in enumerate(keys)]},
        {"name": "anim", "keys": [{"frame": 0, "symbol": "pickup_sparkle"}]}]}
    map_item.insert(2, {"name": "weapon_mapskin", "keys": [{"frame": 0, "symbol": "weapon_mapskin"}]})
    movies["map_item"] = {"layers": map_item}

    # A sparkle that circles over a weapon pickup.
    movies["pickup_sparkle"] = {"frames": 30, "labels": {"start": 0}, "layers": [{"name": "sparkle", "keys": [
        {"frame": 0, "symbol": "pickup_star", "x": -8, "y": -16, "scaleX": 0.2, "scaleY": 0.2, "tween": True},
        {"frame": 6, "symbol": "pickup_star", "x": -8, "y": -16, "scaleX": 1, "scaleY": 1, "rotation": 45, "tween": True},
        {"frame": 12, "symbol": "pickup_star", "x": -8, "y": -16, "scaleX": 0.2, "scaleY": 0.2, "rotation": 90},
        {"frame": 13},
        {"frame": 15, "symbol": "pickup_star", "x": 9, "y": -9, "scaleX": 0.2, "scaleY": 0.2, "tween": True},
        {"frame": 21, "symbol": "pickup_star", "x": 9, "y": -9, "scaleX": 0.9, "scaleY": 0.9, "rotation": 45, "tween": True},
        {"frame": 27, "symbol": "pickup_star", "x": 9, "y": -9, "scaleX": 0.2, "scaleY": 0.2, "rotation": 90},
        {"frame": 28}]}]}

    movies["flag_mapskin"] = {"layers": [{"name": "skin", "keys": [{"frame": 0, "symbol": "flag_skin"}]}]}

    # Projectiles in flight: one frame per explosive weapon.
    keys, labels = [], {}
    for frame, (name, image) in enumerate(data["explosives"].items()):
        keys.append({"frame": frame, "symbol": image})
        labels[name] = frame
    movies["explosive"] = {"frames": len(keys), "labels": labels, "layers": [{"name": "skin", "keys": keys}]}

    # The power-up timer over a fighter: four icons and a ring whose frames show the time gone.
    ring = sorted(n for n in known if n.startswith("power_progress_"))
    movies["power_progress"] = {"frames": len(ring), "labels": {"start": 0}, "layers": [
        {"name": "ring", "keys": [{"frame": i, "symbol": n} for i, n in enumerate(ring)]}]}
    movies["power_up_timers"] = {"layers": [
        {"name": "progress", "keys": [{"frame": 0, "symbol": "power_progress"}]}] + [
        {"name": n, "keys": [{"frame": 0, "symbol": n}]}
        for n in ("power_damage", "power_defence", "power_invisibility", "power_speed")]}

    # The aim cross: four arms drawn around the origin, spread apart by the code.
    movies["aim_arm_v"] = {"layers": [{"name": "arm", "keys": [{"frame": 0, "symbol": "aim_vertical"}]}]}
    movies["aim_arm_h"] = {"layers": [{"name": "arm", "keys": [{"frame": 0, "symbol": "aim_horizontal"}]}]}
    movies["aim"] = {"layers": [
        {"name": "up", "keys": [{"frame": 0, "symbol": "aim_arm_v", "y": -8}]},
        {"name": "down", "keys": [{"frame": 0, "symbol": "aim_arm_v", "y": 8}]},
        {"name": "left", "keys": [{"frame": 0, "symbol": "aim_arm_h", "x": -8}]},
        {"name": "right", "keys": [{"frame": 0, "symbol": "aim_arm_h", "x": 8}]}]}
    return movies
