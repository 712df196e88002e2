"""The fighter generator: turns the rig, the poses and the weapon descriptions of
content/bundles/interObjects/fighter/ into the movies of the fighter's clips.

Poses are written as joint angles (degrees) and gun positions; the generator solves the limbs for
every frame (legs forward, arms by two-bone inverse kinematics onto the gun), so joints never drift
apart between keys. Angles: legs hang down at 0, positive swings the foot forwards (+x); a knee or
ankle angle bends backwards. Arms and guns point along +x at 0; positive turns clockwise (y down).
"""
import json
import math
import pathlib


def lerp(a, b, t):
    return a + (b - a) * t


def interpolate(keys: list, frame: int, fields: tuple) -> dict:
    """The pose at `frame` from keys sorted by frame; each key holds every field (lists of
    numbers or numbers). Linear between keys; held after the last one."""
    previous = keys[0]
    for key in keys:
        if key["frame"] == frame:
            return key
        if key["frame"] > frame:
            t = (frame - previous["frame"]) / (key["frame"] - previous["frame"])
            out = {}
            for f in fields:
                a, b = previous[f], key[f]
                out[f] = [lerp(x, y, t) for x, y in zip(a, b)] if isinstance(a, list) else lerp(a, b, t)
            return out
        previous = key
    return previous


def fill(keys: list, fields: dict) -> list:
    """Each key inherits what it leaves out from the key before it (the first from `fields`)."""
    out, current = [], dict(fields)
    for key in keys:
        current = {**current, **key}
        out.append(dict(current))
    return out


def rotate(x, y, degrees):
    r = math.radians(degrees)
    return x * math.cos(r) - y * math.sin(r), x * math.sin(r) + y * math.cos(r)


def key(frame, symbol, x, y, rotation=0.0, **extra):
    out = {"frame": frame, "symbol": symbol, "x": round(x, 3), "y": round(y, 3), "rotation": round(rotation, 3)}
    out.update(extra)
    return out


def solve_arm(target, upper, lower, elbow_down=True):
    """Two-bone inverse kinematics from a shoulder at (0, 0): the upper and lower arm angles in
    degrees; a target out of reach is approached along the straight arm."""
    tx, ty = target
    dist = max(1e-6, math.hypot(tx, ty))
    reach = upper + lower - 1e-3
    d = min(dist, reach)
    base = math.atan2(ty, tx)
    cos_inner = max(-1.0, min(1.0, (upper * upper + d * d - lower * lower) / (2 * upper * d)))
    inner = math.acos(cos_inner)
    a1 = base + inner if elbow_down else base - inner
    ex, ey = upper * math.cos(a1), upper * math.sin(a1)
    a2 = math.atan2(ty * d / dist - ey, tx * d / dist - ex)
    return math.degrees(a1), math.degrees(a2), (ex, ey)


class Rig:
    def __init__(self, data: dict):
        self.data = data
        b = data["bones"]
        self.thigh, self.shin = b["thigh"], b["shin"]
        self.upper_arm, self.fore_arm = b["upperArm"], b["foreArm"]
        self.parts = data["parts"]
        self.skins = data["skins"]

    # Part movies: one frame per skin name plus "default", each showing that skin's drawing.
    def part_movies(self, known: set) -> dict:
        movies = {}
        for part, spec in self.parts.items():
            slot = spec["slot"]
            names = ["default"] + [s for s in self.skins.get(slot, []) if s != "default"]
            keys, labels = [], {}
            for frame, skin in enumerate(names):
                image = f"{spec['image']}_{skin}"
                if image not in known:
                    image = f"{spec['image']}_default"
                keys.append({"frame": frame, "symbol": image})
                labels[skin] = frame
            movies[part_symbol(part)] = {"frames": len(names), "labels": labels,
                                         "layers": [{"name": "skin", "keys": keys}]}
        return movies

    def legs(self, hip, leg, frame, prefix="leg", sep=" p "):
        """The three keys of one leg from the hip position and (thigh, knee, ankle) angles."""
        thigh = -leg[0]
        shin = thigh + leg[1]
        boot = shin + leg[2]
        kx, ky = rotate(0, self.thigh, thigh)
        knee = (hip[0] + kx, hip[1] + ky)
        ax, ay = rotate(0, self.shin, shin)
        ankle = (knee[0] + ax, knee[1] + ay)
        return [
            (f"{prefix}{sep}1", key(frame, part_symbol("thigh"), hip[0], hip[1], thigh)),
            (f"{prefix}{sep}2", key(frame, part_symbol("shin"), knee[0], knee[1], shin)),
            (f"{prefix}{sep}3", key(frame, part_symbol("boot"), ankle[0], ankle[1], boot)),
        ]

    def arm(self, target, hand_rotation, frame, names, elbow_down=True):
        a1, a2, elbow = solve_arm(target, self.upper_arm, self.fore_arm, elbow_down)
        wx, wy = elbow[0] + self.fore_arm * math.cos(math.radians(a2)), elbow[1] + self.fore_arm * math.sin(
            math.radians(a2))
        return [
            (names[0], key(frame, part_symbol("upperArm"), 0, 0, a1)),
            (names[1], key(frame, part_symbol("foreArm"), elbow[0], elbow[1], a2)),
            (names[2], key(frame, part_symbol("hand"), wx, wy, hand_rotation)),
        ]


def part_symbol(part):
    return "part_" + part


def layers_from(order: list, per_frame: list) -> list:
    """Collects (layer, key) pairs of every frame into layers in the given stacking order; an
    empty key that follows an empty key is dropped."""
    by_layer = {name: [] for name in order}
    for pairs in per_frame:
        for name, k in pairs:
            keys = by_layer[name]
            if "symbol" not in k and keys and "symbol" not in keys[-1]:
                continue
            keys.append(k)
    return [{"name": name, "keys": by_layer[name]} for name in order if by_layer[name]]


LEG_ORDER = ["leg 2 p 1", "leg 2 p 2", "leg 2 p 3", "leg 1 p 1", "leg 1 p 2", "leg 1 p 3"]
ANKLE_Y = 4.0
POSE_FIELDS = {"hip": [0, -20], "body": [0, 0, 0], "leg1": [0, 0, 0], "leg2": [0, 0, 0]}


def reversed_keys(keys: list, end: int) -> list:
    """A cycle played backwards: the pose of frame f becomes the pose of frame end - f."""
    full = fill(keys, POSE_FIELDS)
    return sorted(({**k, "frame": end - k["frame"]} for k in full if k["frame"] <= end), key=lambda k: k["frame"])


def ankle_depth(rig: Rig, leg) -> float:
    thigh = -leg[0]
    return rig.thigh * math.cos(math.radians(thigh)) + rig.shin * math.cos(math.radians(thigh + leg[1]))


def animation(rig: Rig, spec: dict, legs_only=False, anims=None) -> dict:
    """One animation clip. With "grounded", the hip height follows the legs so that the lower
    foot stands on the floor ("lift" raises it); "reverseOf" plays another cycle backwards."""
    raw = spec.get("keys", [])
    if "reverseOf" in spec:
        source = anims[spec["reverseOf"]]
        raw = reversed_keys(source["keys"], spec["reverseEnd"])
        spec = {**source, **spec}
    keys = fill(raw, {**POSE_FIELDS, "lift": 0})
    if "bodyOverride" in spec:
        keys = [{**k, "body": [k["body"][0], k["body"][1], spec["bodyOverride"]]} for k in keys]
    frames = spec["frames"]
    per_frame = []
    for f in range(frames):
        pose = interpolate(keys, f, tuple(POSE_FIELDS) + ("lift",))
        hip = list(pose["hip"])
        if spec.get("grounded"):
            hip[1] = ANKLE_Y - pose["lift"] - max(ankle_depth(rig, pose["leg1"]), ankle_depth(rig, pose["leg2"]))
        pairs = rig.legs(hip, pose["leg2"], f, "leg 2") + rig.legs(hip, pose["leg1"], f, "leg 1")
        if not legs_only:
            body = pose["body"]
            # The holder's rotation and scale belong to the fighter view (damage kick, facing):
            # the animation moves it only.
            pairs.append(("body", {"frame": f, "symbol": "body_holder", "x": round(hip[0] + body[0], 3),
                                   "y": round(hip[1] + body[1], 3)}))
        per_frame.append(pairs)
    order = LEG_ORDER if legs_only else LEG_ORDER[:3] + ["body"] + LEG_ORDER[3:]
    return {"frames": frames, "labels": spec.get("labels", {}), "layers": layers_from(order, per_frame)}


ARM1 = ["arm1part1", "arm1part2", "arm1part3"]
ARM2 = ["arm2part1", "arm2part2", "arm2part3"]
GUN_FIELDS = {"gun": [0, 0, 0], "hand1": None, "hand2": None}


def apply(gun, point):
    px, py = rotate(point[0], point[1], gun[2])
    return gun[0] + px, gun[1] + py


def weapon(rig: Rig, name: str, spec: dict) -> dict:
    """A weapon clip: frame 0 at rest, then the attack and the reload, each from its label to
    its "_stop" label. Hands hold the grip and the support point unless a key moves them."""
    hold = spec["hold"]
    grip, support, muzzle = spec.get("grip", [0, 0]), spec.get("support"), spec["muzzle"]
    frames, labels = [], {}
    sections = [("rest", [{"frame": 0}], 1)]
    for action in ("attack", "reload"):
        section = spec[action]
        sections.append((action, section["keys"], section["frames"]))
    for action, raw_keys, count in sections:
        start = len(frames)
        if action != "rest":
            labels[f"{name}_{action}"] = start
            labels[f"{name}_{action}_stop"] = start + count - 1
        # Hands may name a point of the weapon ("support", "magOut", ...) instead of giving one.
        points = {"grip": grip, "support": support, **spec.get("points", {})}
        raw_keys = [{k: (points[v] if k in ("hand1", "hand2") and isinstance(v, str) else v) for k, v in key.items()}
                    for key in raw_keys]
        keys = fill(raw_keys, {"gun": [0, 0, 0], "hand2": None, "hand2Rot": None, "hand1": None, "mag": "gun"})
        for f in range(count):
            pose = interpolate_hands(keys, f)
            # The fresh magazine is in the far hand from one key until a key puts it in the gun.
            pose["mag"] = [k for k in keys if k["frame"] <= f][-1]["mag"] if action == "reload" else "gun"
            frames.append(pose)
    per_frame = []
    for f, pose in enumerate(frames):
        gun = [hold[0] + pose["gun"][0], hold[1] + pose["gun"][1], pose["gun"][2]]
        h1 = apply(gun, pose["hand1"] if pose["hand1"] is not None else grip)
        pairs = rig.arm(h1, gun[2], f, ARM1)
        if support is not None or pose["hand2"] is not None:
            h2 = apply(gun, pose["hand2"] if pose["hand2"] is not None else support)
            rot2 = pose["hand2Rot"] if pose["hand2Rot"] is not None else gun[2]
            pairs += rig.arm(h2, rot2, f, ARM2)
        else:
            # One-handed: the far arm hangs by the side.
            pairs += rig.arm((1.5, rig.upper_arm + rig.fore_arm - 1), 80, f, ARM2)
        pairs.append(("gun", key(f, f"gun_clip_{name}", gun[0], gun[1], gun[2])))
        mag = spec.get("mag")
        if mag and pose["mag"] == "hand" and pose["hand2"] is not None:
            h2 = apply(gun, pose["hand2"])
            rot2 = pose["hand2Rot"] if pose["hand2Rot"] is not None else gun[2]
            dx, dy = rotate(0, -mag["hold"], rot2)
            pairs.append(("mag", key(f, mag["image"], h2[0] + dx, h2[1] + dy, rot2)))
        elif mag:
            pairs.append(("mag", {"frame": f}))
        mx, my = apply(gun, muzzle)
        pairs.append(("firePoint", key(f, "fire_point", mx, my)))
        per_frame.append(pairs)
    # The far hand grips over the gun, its arm passes behind it.
    order = ARM2[:2] + ["mag", "gun"] + ARM2[2:] + ARM1 + ["firePoint"]
    return {"frames": len(frames), "labels": labels, "layers": layers_from(order, per_frame)}


def interpolate_hands(keys, frame):
    base = interpolate([{**k, "hand1": k["hand1"] or [0, 0], "hand2": k["hand2"] or [0, 0],
                         "hand2Rot": k["hand2Rot"] or 0} for k in keys], frame, ("gun", "hand1", "hand2", "hand2Rot"))
    # A hand only leaves the gun where the surrounding keys both move it.
    before = [k for k in keys if k["frame"] <= frame][-1]
    after = next((k for k in keys if k["frame"] >= frame), before)
    out = {"gun": base["gun"]}
    for hand in ("hand1", "hand2", "hand2Rot"):
        out[hand] = base[hand] if before[hand] is not None and after[hand] is not None else None
    return out


def punch(rig: Rig, spec: dict) -> dict:
    keys = fill(spec["keys"], {"hand1": [12, 3], "hand2": [8, 6], "rot1": 0, "rot2": 0})
    per_frame = []
    for f in range(spec["frames"]):
        pose = interpolate(keys, f, ("hand1", "hand2", "rot1", "rot2"))
        pairs = rig.arm(pose["hand2"], pose["rot2"], f, ARM2) + rig.arm(pose["hand1"], pose["rot1"], f, ARM1)
        per_frame.append(pairs)
    return {"frames": spec["frames"], "labels": spec["labels"], "layers": layers_from(ARM2 + ARM1, per_frame)}


def generate(folder: pathlib.Path, known: set, extents: dict) -> dict:
    data = json.loads((folder / "rig.json").read_text())
    rig = Rig(data)
    movies = rig.part_movies(known)
    body = data["body"]

    # The head: the face shows emotions in a round; the hat is a skin part.
    movies["face"] = {"frames": 4, "labels": {"default": 0, "attack": 1, "critical": 2, "dead": 3},
                      "layers": [{"name": "skin", "keys": [
                          {"frame": i, "symbol": f"face_{e}"} for i, e in
                          enumerate(("default", "attack", "critical", "dead"))]}]}
    movies["head_round"] = {"layers": [
        {"name": "head", "keys": [{"frame": 0, "symbol": "face"}]},
        {"name": "hat", "keys": [{"frame": 0, "symbol": part_symbol("hat")}]}]}
    movies["body_holder"] = {"layers": []}
    movies["gun_holder"] = {"layers": [{"name": "punch", "keys": [
        {"frame": 0, "symbol": "punch", "x": -2.05, "y": 2.8}]}]}

    sx, sy = body["shoulder"]
    nx, ny = body["neck"]
    movies["bodyAsset"] = {"layers": [
        {"name": "flag", "keys": [key(0, "carried_flag", *body["flag"])]},
        {"name": "torso 3", "keys": [key(0, part_symbol("torso3"), 0, 0)]},
        {"name": "torso 2", "keys": [key(0, part_symbol("torso2"), 0, 0)]},
        {"name": "torso 1", "keys": [key(0, part_symbol("torso1"), 0, 0)]},
        {"name": "neck", "keys": [key(0, part_symbol("neck"), 0, 0)]},
        {"name": "head", "keys": [key(0, "head_round", nx, ny)]},
        {"name": "gun", "keys": [key(0, "gun_holder", sx + 2.05, sy - 2.8)]},
        {"name": "defence_effect", "keys": [key(0, "defence_effect", 0, -14)]},
    ]}

    anims = data["animations"]
    movies["climb_legs"] = animation(rig, anims["climbLegs"], legs_only=True)
    char_layers = []
    for anim_name in ("stay", "run", "runBack", "jump", "climb", "crouch", "crouchWalk", "crouchWalkBack"):
        spec = anims[anim_name]
        symbol = f"anim_{anim_name}"
        if anim_name == "climb":
            body_pose = spec["keys"][0]
            hip = body_pose.get("hip", [0, -20])
            b = body_pose.get("body", [0, 0, 0])
            movies[symbol] = {"frames": 1, "labels": spec.get("labels", {}), "layers": [
                {"name": "legs", "keys": [{"frame": 0, "symbol": "climb_legs"}]},
                {"name": "body", "keys": [{"frame": 0, "symbol": "body_holder", "x": hip[0] + b[0], "y": hip[1] + b[1]}]}]}
        else:
            movies[symbol] = animation(rig, spec, anims=anims)
        char_layers.append({"name": anim_name, "keys": [placed(symbol, data["scale"])]})
    char_layers.append({"name": "bodyAsset", "keys": [placed("bodyAsset", data["scale"])]})
    movies["char"] = {"layers": char_layers}

    templates = data.get("weaponTemplates", {})
    for name, spec in data["weapons"].items():
        if "template" in spec:
            spec = {**templates[spec["template"]], **spec}
        movies[name] = weapon(rig, name, spec)
        # The drawn gun is a clip of its own, labelled with the weapon's name.
        movies[f"gun_clip_{name}"] = {"labels": {name: 0}, "layers": [
            {"name": "skin", "keys": [{"frame": 0, "symbol": f"gun_{name}"}]}]}
    movies["punch"] = punch(rig, data["punch"])
    movies.update(profile(rig, data, anims["profile"]))
    movies.update(ragdolls(rig, data))
    return movies


def placed(symbol, scale):
    """A key that shows a symbol drawn in rig units at the fighter's size, scaled about the
    floor (y = 10) so that the feet stay on it."""
    return key(0, symbol, 0, FLOOR_Y * (1 - scale), 0, scaleX=scale, scaleY=scale)


FLOOR_Y = 10.0


def profile(rig: Rig, data: dict, spec: dict) -> dict:
    """The lobby preview: the whole fighter in one clip, arms named with blanks."""
    body = data["body"]
    keys = fill(spec["keys"], {**POSE_FIELDS, "hand1": [6, 14], "hand2": [-3, 15]})
    movies = {"head_profile": {"layers": [
        {"name": "head", "keys": [{"frame": 0, "symbol": part_symbol("faceSkin")}]},
        {"name": "hat", "keys": [{"frame": 0, "symbol": part_symbol("hat")}]}]}}
    per_frame = []
    for f in range(spec["frames"]):
        pose = interpolate(keys, f, tuple(POSE_FIELDS) + ("hand1", "hand2"))
        hip, b = pose["hip"], pose["body"]
        origin = (hip[0] + b[0], hip[1] + b[1])

        def at(x, y):
            rx, ry = rotate(x, y, b[2])
            return origin[0] + rx, origin[1] + ry

        shoulder = at(*body["shoulder"])

        def arm(target, names):
            out = []
            for n, k in rig.arm(target, 90, f, names, elbow_down=False):
                k["x"], k["y"] = round(k["x"] + shoulder[0], 3), round(k["y"] + shoulder[1], 3)
                out.append((n, k))
            return out

        pairs = arm(pose["hand2"], ["arm 2 part1", "arm 2 part2", "arm 2 part3"])
        pairs += rig.legs(hip, pose["leg2"], f, "leg 2") + rig.legs(hip, pose["leg1"], f, "leg 1")
        for layer, part in (("torso 3", "torso3"), ("torso 2", "torso2"), ("torso 1", "torso1"), ("neck", "neck")):
            pairs.append((layer, key(f, part_symbol(part), origin[0], origin[1], b[2])))
        neck = at(*body["neck"])
        pairs.append(("head", key(f, "head_profile", neck[0], neck[1], b[2])))
        pairs += arm(pose["hand1"], ["arm 1 part1", "arm 1 part2", "arm 1 part3"])
        per_frame.append(pairs)
    order = ["arm 2 part1", "arm 2 part2", "arm 2 part3", "leg 2 p 1", "leg 2 p 2", "leg 2 p 3",
             "leg 1 p 1", "leg 1 p 2", "leg 1 p 3", "torso 3", "torso 2", "torso 1", "neck", "head",
             "arm 1 part1", "arm 1 part2", "arm 1 part3"]
    movies["profile_anim"] = {"frames": spec["frames"], "labels": spec.get("labels", {}),
                              "layers": layers_from(order, per_frame)}
    movies["profile_char"] = {"layers": [{"name": "anim", "keys": [key(0, "profile_anim", 0, 0)]}]}
    movies["profile_char_flipped"] = {"layers": [
        {"name": "anim", "keys": [key(0, "profile_anim", 0, 0, 0, scaleX=-1)]}]}
    return movies


def ragdolls(rig: Rig, data: dict) -> dict:
    """The 17 ragdoll parts: each a "skin" child at index 0, placed so that the symbol's origin is
    the physics body's origin (the offsets are the rig's "ragdoll" table)."""
    movies = {"ragdoll_head_skin": {"layers": [
        {"name": "head", "keys": [{"frame": 0, "symbol": "face"}]},
        {"name": "hat", "keys": [{"frame": 0, "symbol": part_symbol("hat")}]}]}}
    for symbol, spec in data["ragdoll"].items():
        part = spec["part"]
        child = "ragdoll_head_skin" if part == "head" else part_symbol(part)
        k = data["scale"]
        movies[symbol] = {"layers": [{"name": "skin", "keys": [
            key(0, child, spec["offset"][0] * k, spec["offset"][1] * k, spec.get("rotation", 0), scaleX=k, scaleY=k)]}]}
    return movies
