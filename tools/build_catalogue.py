"""Asset build step: the item enumerations and the item catalogue.

Reads the tables in content/catalogue/ (one row per weapon, skin, armour, artifact, achievement and mission
reward) and writes assets/enums/*.json and assets/data.json. Both outputs come from the same rows, so an item's
enumeration entry and its catalogue record can never disagree.
"""
import pathlib

from assetlib import SourceError, as_bool, as_int, as_number, is_stale, read_csv, write_json

SKILLS = ("accuracy", "defence", "strength", "explosions", "health", "luck")
SLOT_NUMBERS = {"HAT": 1, "HEAD": 2, "TORSO": 3, "LEGS": 4, "BOOTS": 5}
TABLES = ("attack_types", "weapon_categories", "weapons", "skins", "armors", "artifacts", "achievements",
          "mission_rewards", "profiles")
ENUMS = ("AttackType", "WeaponCategory", "Weapon", "Skin", "Armor", "Artifact")


def business_data(silver: int, gold: int) -> dict:
    return {
        "silverDaysForever": silver, "goldDaysForever": gold,
        "silverDays1": 0, "silverDays5": 0, "silverDays30": 0, "goldDays1": 0, "goldDays5": 0, "goldDays30": 0,
        "discountTimeLeft": 0, "discountUnits": 0, "discountPercent": 0, "discountDuration": 0, "discountStartDate": 0,
    }


def specs(row: dict, path: pathlib.Path) -> dict:
    return {k: as_bool(path, row, k) for k in
            ("damageUpgradeAllow", "accuracyUpgradeAllow", "fireRateUpgradeAllow", "capacityUpgradeAllow")}


def build(src: pathlib.Path) -> tuple[dict, dict]:
    """Returns (enumeration files by name, catalogue object)."""
    path = {name: src / f"{name}.csv" for name in TABLES}
    rows = {name: read_csv(p) for name, p in path.items()}
    enums = {name: {} for name in ENUMS}
    data = {"result": "OK"}

    for r in rows["attack_types"]:
        p = path["attack_types"]
        enums["AttackType"][r["key"]] = {
            "id": as_int(p, r, "id"), "name": r["name"], "isExplosive": as_bool(p, r, "isExplosive"),
            "explodeOnTouch": as_bool(p, r, "explodeOnTouch"), "explosionEffectName": r["explosionEffectName"],
            "flySpeed": as_number(p, r, "flySpeed")}
    attack_names = {e["name"] for e in enums["AttackType"].values()}

    category_ids = {}
    for r in rows["weapon_categories"]:
        p = path["weapon_categories"]
        category_ids[r["name"]] = as_int(p, r, "categoryId")
        enums["WeaponCategory"][r["key"]] = {
            "name": r["name"], "viewDistance": as_int(p, r, "viewDistance"),
            "deathImpulseMultiplier": as_number(p, r, "deathImpulseMultiplier"), "accuracyType": r["accuracyType"],
            "maxAccuracyFactor": as_number(p, r, "maxAccuracyFactor"), "minAccuracy": as_int(p, r, "minAccuracy"),
            "attacksCountToChangeAccuracy": as_int(p, r, "attacksCountToChangeAccuracy"), "allowedSpecs": specs(r, p)}
    categories = {e["name"]: e for e in enums["WeaponCategory"].values()}

    weapons = []
    for r in rows["weapons"]:
        p = path["weapons"]
        if r["category"] not in categories:
            raise SourceError(f"{p}: weapon {r['key']} names the unknown category {r['category']}")
        attack = r["attackType"] or None
        if attack is not None and attack not in attack_names:
            raise SourceError(f"{p}: weapon {r['key']} names the unknown attack type {attack}")
        allowed = None
        if as_bool(p, r, "noFireRateUpgrade"):
            allowed = dict(categories[r["category"]]["allowedSpecs"], fireRateUpgradeAllow=False)
        wid = as_int(p, r, "id")
        enums["Weapon"][r["key"]] = {"id": wid, "name": r["name"], "category": r["category"],
                                     "attackType": attack, "allowedSpecs": allowed}
        record = {"id": wid, "name": r["title"], "enabled": as_bool(p, r, "enabled"),
                  "listIndex": as_int(p, r, "listIndex"), "categoryId": category_ids[r["category"]]}
        for field in ("capacity", "ammo", "reloadTime", "damage", "shotInterval", "bulletSpread", "bulletsInShot",
                      "bulletsPerReload", "minAccuracy", "minStrength", "minExplosions"):
            record[field] = as_int(p, r, field)
        record["sellAllowed"] = as_bool(p, r, "sellAllowed")
        record["businessData"] = business_data(as_int(p, r, "silver"), as_int(p, r, "gold"))
        weapons.append(record)
    data["weapons"] = weapons

    skins = []
    for r in rows["skins"]:
        p = path["skins"]
        if r["skinType"] not in SLOT_NUMBERS:
            raise SourceError(f"{p}: skin {r['key']} has the unknown slot {r['skinType']}")
        sid = as_int(p, r, "id")
        premium = as_bool(p, r, "isPremium")
        enums["Skin"][r["key"]] = {"id": sid, "name": r["name"], "skinType": r["skinType"],
                                   "isDefault": as_bool(p, r, "isDefault"), "isPremium": premium}
        skins.append({"id": sid, "name": r["title"], "enabled": as_bool(p, r, "enabled"), "premium": premium,
                      "skinArmor": 0, "type": SLOT_NUMBERS[r["skinType"]],
                      "businessData": business_data(as_int(p, r, "silver"), as_int(p, r, "gold"))})
    data["skins"] = skins

    armors = []
    for r in rows["armors"]:
        p = path["armors"]
        aid = as_int(p, r, "id")
        enums["Armor"][r["key"]] = {"id": aid, "name": r["key"]}
        armors.append({"id": aid, "enabled": as_bool(p, r, "enabled"), "armorPoints": as_int(p, r, "armorPoints"),
                       "minDefenceSkill": as_int(p, r, "minDefenceSkill"),
                       "businessData": business_data(as_int(p, r, "silver"), as_int(p, r, "gold"))})
    data["armors"] = armors

    artifacts = []
    for r in rows["artifacts"]:
        p = path["artifacts"]
        skill = r["skill"]
        if skill.lower() not in SKILLS:
            raise SourceError(f"{p}: artifact {r['key']} names the unknown skill {skill}")
        points = as_int(p, r, "skillPoints")
        aid = as_int(p, r, "id")
        enums["Artifact"][r["key"]] = {"id": aid, "name": r["name"], "skill": skill, "skillPoints": points}
        record = {"id": aid, "name": r["name"]}
        record.update({s: points if s == skill.lower() else 0 for s in SKILLS})
        record["businessData"] = business_data(0, as_int(p, r, "gold"))
        artifacts.append(record)
    data["artifacts"] = artifacts

    achievements = []
    for r in rows["achievements"]:
        p = path["achievements"]
        aid = as_int(p, r, "id")
        achievements.append({
            "id": aid, "googleAchId": f"mrv_achievement_{aid:02d}", "name": r["name"], "level": as_int(p, r, "level"),
            "targetValue": as_int(p, r, "targetValue"), "rewardGold": as_int(p, r, "rewardGold"),
            "rewardSilver": as_int(p, r, "rewardSilver"), "rewardPoints": as_int(p, r, "rewardPoints"),
            "rewardSkinId": as_int(p, r, "rewardSkinId"), "enabled": as_bool(p, r, "enabled"),
            "hidden": as_bool(p, r, "hidden"), "clientTrusted": as_bool(p, r, "clientTrusted")})
    data["achievements"] = achievements

    missions = {}
    for r in rows["mission_rewards"]:
        p = path["mission_rewards"]
        mid = as_int(p, r, "id")
        if r["tier"] not in ("low", "medium", "high"):
            raise SourceError(f"{p}: mission {mid} has the unknown reward tier {r['tier']}")
        reward = {k: as_int(p, r, k) for k in
                  ("silver", "gold", "exp", "weaponId", "skinId", "armorId", "artifactId")}
        missions.setdefault(mid, {"id": mid})[r["tier"] + "Reward"] = reward
    for mid, m in missions.items():
        if len(m) != 4:
            raise SourceError(f"{path['mission_rewards']}: mission {mid} needs a low, medium and high reward")
    data["missions"] = [missions[k] for k in sorted(missions)]

    data["profiles"] = [{"id": as_int(path["profiles"], r, "id"), "mod": as_int(path["profiles"], r, "mod"),
                         "defaultProfile": as_bool(path["profiles"], r, "defaultProfile")} for r in rows["profiles"]]
    return enums, data


def run(content: pathlib.Path, out: pathlib.Path) -> None:
    src = content / "catalogue"
    inputs = [src / f"{name}.csv" for name in TABLES] + [pathlib.Path(__file__), pathlib.Path(__file__).with_name("assetlib.py")]
    assets = out / "assets"
    outputs = [assets / "enums" / f"{name}.json" for name in ENUMS] + [assets / "data.json"]
    if not is_stale(inputs, outputs):
        return
    enums, data = build(src)
    for name, value in enums.items():
        write_json(assets / "enums" / f"{name}.json", value)
    write_json(assets / "data.json", data)
