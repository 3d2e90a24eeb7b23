# The player's templates and the match objects every map scene holds: the game manager, the
# match clock, the pools, the weapon interface and the on-screen controls of phones.
import json, os, sys

ASSETS = sys.argv[1]

def write(path, value):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f: f.write(json.dumps(value, indent=2) + "\n")

RIG = "Head/PlayerCamera/WeaponRoot/Sway"

def player_base():
    weapons = {"name": "Weapons", "components": [
        {"type": "zr_GunManager", "HeadAnimator": "Head", "SwitchFireModeClip": "Weapon_FireModeSwitch"},
        {"type": "AudioSource", "playOnAwake": False}]}
    # The recoil's pivot slips in above WeaponRoot when the player wakes.
    rig = {"name": "WeaponRoot", "components": [{"type": "WeaponBob", "amount": 0.012, "frequency": 1.6, "walkSpeed": 4.5},
                                                {"type": "zr_Recoil", "MaxRecoil": 5, "RecoilSpeed": 2}],
           "children": [{"name": "Sway", "components": [{"type": "WeaponSway", "smoothing": 4, "amount": 0.0015, "maxAmount": 0.03}],
                         "children": [{"name": "Arms"}, weapons]}]}
    camera = {"name": "PlayerCamera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.05, "farClipPlane": 500},
        {"type": "AudioListener"}, {"type": "CameraShaker"}],
        "children": [{"name": "WeaponCamera", "components": [
            {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.01, "farClipPlane": 5, "depth": 1}]}, rig]}
    head = {"name": "Head", "position": [0, 1.6, 0],
            "components": [{"type": "Animator", "controller": "Characters/Player/Head_Controller"}], "children": [camera]}
    return {"name": "Player", "tag": "Player", "layer": 8, "components": [
        {"type": "CharacterController", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0], "stepOffset": 0.35,
         "slopeLimit": 45, "skinWidth": 0.02, "collisionMask": ["Default", "Water", "Ground", "Bot"]},
        {"type": "FirstPersonController", "cameraRoot": "Head", "walkSpeed": 4.5, "runSpeed": 7, "crouchSpeed": 2.2,
         "jumpHeight": 1.1, "runFovOffset": 8},
        {"type": "FirstPersonLook", "cameraRoot": "Head", "minPitch": -85, "maxPitch": 85},
        {"type": "PlayerSettings", "PlayerCamera": "Head/PlayerCamera", "WeaponCamera": "Head/PlayerCamera/WeaponCamera",
         "FirstPersonRoot": RIG + "/Arms", "ThirdPersonRoot": "ThirdPerson"},
        {"type": "PlayerNetworkView"},
        {"type": "CharacterLoader", "_characterFirstPersonRoot": RIG + "/Arms", "_characterThirdPersonRoot": "ThirdPerson"},
        {"type": "PlayerLoader", "_serialLoaders": [""]},
        {"type": "zr_PlayerRig"},
        {"type": "PlayerLookAutoAim", "aimSource": "Head/PlayerCamera"},
        {"type": "MiniMapWorldObject", "isPlayer": True, "Icon": "Icons/MiniMap/Player", "IconColor": [0.35, 0.85, 1, 1],
         "scale": 1.3},
        {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 0},
        {"type": "ArmorManager"},
        {"type": "zr_PlayerHealthManager", "maxHealth": 100, "StartRegenerateIn": 4, "RegenerationSpeed": 8,
         "damageShakerPresent": "Weapons/Presets/Shake_Damage", "HitsSound": ["Impact_Flesh"],
         "InjuredSounds": ["Player_Hurt"], "KillCamTemplate": "Characters/KillCamera"},
        {"type": "CameraEffectsController", "FirstPersonController": "",
         "effects": [{"type": "RecoilEffect", "recoilTimeFactor": 5}]},
        {"type": "CameraEffectsTrigger"},
        {"type": "HandsShakeTrigger"}],
        # Where bots aim at the player: the chest, as on the bots (the root is at the feet).
        "children": [head, {"name": "ThirdPerson"}, {"name": "AimTarget", "position": [0, 1.3, 0]}]}

def head_controller():
    # The head's own motion: a kick of the view on each sniper shot, back to rest after.
    return {"parameters": [], "clips": [{"name": "Idle", "length": 1, "loop": True}, {"name": "Sniper", "length": 0.35}],
            "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Sniper", "clip": "Sniper"}],
                        "transitions": [{"from": "Sniper", "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]}]}

def rect(anchor, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size}
    if pivot: r["pivot"] = pivot
    return r

def label(name, anchor, pos, size, text, font=28, colour=(1, 1, 1, 1), active=True):
    n = {"name": name, "components": [rect(anchor, pos, size), {"type": "Label", "text": text, "fontSize": font,
                                                               "color": list(colour), "raycastTarget": False}]}
    if not active: n["active"] = False
    return n

def image(name, anchor, pos, size, colour, extra=None, children=None, raycast=False, sprite=None):
    picture = {"type": "Image", "color": list(colour), "raycastTarget": raycast}
    if sprite: picture["sprite"] = sprite
    n = {"name": name, "components": [rect(anchor, pos, size), picture] + (extra or [])}
    if children: n["children"] = children
    return n

def edge(name, anchor, pivot, size, colour):
    return {"name": name, "components": [rect(anchor, [0, 0], size, pivot),
                                         {"type": "Image", "color": list(colour), "raycastTarget": False}]}

def sight():
    # The gun's sight: arms at the root's edges (the root shrinks while aiming and jumps on a
    # shot), pushed out by the tier's accuracy; hit markers at the corners; the centre point.
    white, red = (1, 1, 1, 0.9), (1, 0.15, 0.1, 1)
    arms = [edge("Up", [0.5, 1], [0.5, 0], [2, 10], white), edge("Down", [0.5, 0], [0.5, 1], [2, 10], white),
            edge("Left", [0, 0.5], [1, 0.5], [10, 2], white), edge("Right", [1, 0.5], [0, 0.5], [10, 2], white)]
    def marker(name, colour, active=False):
        corners = [image(n, centre, p, [9, 9], colour) for n, p in
                   (("A", [-14, 14]), ("B", [14, 14]), ("C", [-14, -14]), ("D", [14, -14]))]
        return {"name": name, "active": active, "components": [rect([0.5, 0.5], [0, 0], [40, 40])], "children": corners}
    centre = [0.5, 0.5]
    def reticle(name, extra=None):
        r = {"entity": "Hud/Sight/" + name, "sides": ["Hud/Sight/%s/%s" % (name, c) for c in "ABCD"]}
        r.update(extra or {})
        return r
    return {"name": "Sight", "components": [
        rect(centre, [0, 0], [20, 20]), {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "SightController", "scaleLerp": 5, "onAimScale": 30, "onFireScaleRate": 0.1, "onFireScale": 50,
         "rootSight": "Hud/Sight",
         "mainReticle": {"entity": "Hud/Sight/Main", "sides": ["Hud/Sight/Main/" + n for n in ("Up", "Down", "Left", "Right")]},
         "hitReticle": reticle("Hit", {"disableDelay": 0.15, "disableSpeed": 5}),
         "criticalReticle": reticle("Critical", {"disableDelay": 0.25, "disableSpeed": 4}),
         "killReticle": reticle("Kill", {"disableDelay": 0.4, "disableSpeed": 3}),
         "point": {"point": "Hud/Sight/Point", "hitColour": [1, 0.85, 0.2, 1]}}],
        "children": [{"name": "Main", "components": [
                          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                      "children": arms},
                     marker("Hit", white), marker("Critical", red), marker("Kill", (1, 0.5, 0.1, 1)),
                     image("Point", centre, [0, 0], [3, 3], (1, 1, 1, 1))]}

def health():
    # Health and armour at the bottom left: a bar and the number of each; the vest shows only
    # with armour.
    def bar(name, y, colour, fill):
        back = image(name + "Back", [0, 0], [150, y], [200, 14], (0, 0, 0, 0.45))
        front = {"name": name, "components": [rect([0, 0], [150, y], [200, 14]),
                 {"type": "Image", "color": list(colour), "raycastTarget": False, "imageType": "Filled",
                  "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": fill}]}
        return back, front
    health_back, health_bar = bar("HealthBar", 40, (0.35, 0.85, 0.35, 0.95), 1)
    armour_back, armour_bar = bar("ArmorBar", 74, (0.35, 0.65, 1, 0.95), 0)
    cross = image("HealthIcon", [0, 0], [30, 40], [26, 26], (0.85, 0.2, 0.2, 0.95),
                  children=[image("Bar", [0.5, 0.5], [0, 0], [16, 5], (1, 1, 1, 1)),
                            image("Post", [0.5, 0.5], [0, 0], [5, 16], (1, 1, 1, 1))])
    # The vest's row sits above the health's, in a group of the same frame so it can hide whole.
    vest = {"name": "Armor", "active": False, "components": [rect([0, 0], [0, 0], [340, 100], [0, 0])], "children": [
        {"name": "Icon", "components": [rect([0, 0], [30, 74], [26, 26]),
                                        {"type": "Image", "sprite": "Icons/Armor", "raycastTarget": False}]},
        armour_back, armour_bar,
        label("ArmorText", [0, 0], [290, 74], [60, 30], "0", 24, (0.75, 0.85, 1, 1))]}
    return [health_back, health_bar, cross, label("HealthText", [0, 0], [290, 40], [60, 30], "100", 26), vest]

def damage_marks():
    overlay = {"name": "DamageOverlay", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [0.75, 0, 0, 0], "sprite": "Icons/DamageVignette", "raycastTarget": False}]}
    indicator = {"name": "DamageIndicator", "components": [rect([0.5, 0.5], [0, 0], [0, 0]),
                 {"type": "DamageIndicator", "marker": "Hud/DamageIndicator/Marker", "radius": 150, "showTime": 1.2,
                  "fadeTime": 0.6}],
                 # A band of the ring with its tip out towards the attacker; the indicator turns it.
                 "children": [image("Marker", [0.5, 0.5], [0, 150], [96, 36], (1, 0.15, 0.1, 0.9),
                                    sprite="Icons/DamageDirection")]}
    return [overlay, indicator]

def hud():
    centre = [0.5, 0.5]
    # The kit's crosshair stays for the state it keeps (the gun halves its spread while it says the
    # player crouches); what is drawn is the sight.
    crosshair = {"name": "Crosshair", "components": [rect(centre, [0, 0], [0, 0]), {"type": "Crosshair"}]}
    bottom_right = [1, 0]
    return {"name": "Hud", "layer": 5, "components": [
        {"type": "Canvas", "sortingOrder": 10, "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
        {"type": "zr_WeaponHud", "MagazineMobile": "Hud/MagazineMobile", "MagazineDesktop": "Hud/Magazine",
         "Reserve": "Hud/Reserve", "FireMode": "Hud/FireMode", "LeftNotifier": "Hud/Notice"},
        {"type": "PlayerHealthHud", "HealthText": "Hud/HealthText", "HealthBar": "Hud/HealthBar",
         "HealthIcon": "Hud/HealthIcon", "DamageAlpha": "Hud/DamageOverlay", "ArmorText": "Hud/Armor/ArmorText",
         "ArmorBar": "Hud/Armor/ArmorBar", "ArmorVisual": "Hud/Armor", "Indicator": "Hud/DamageIndicator"}],
        "children": damage_marks() + [crosshair, sight()] + health() + [
                     label("Magazine", bottom_right, [-150, 60], [120, 50], "", 40),
                     label("MagazineMobile", [1, 1], [-320, -40], [100, 40], "", 32),
                     label("Reserve", bottom_right, [-70, 55], [90, 40], "", 26, (0.8, 0.8, 0.8, 1)),
                     label("FireMode", bottom_right, [-110, 20], [180, 30], "", 20, (0.9, 0.85, 0.5, 1)),
                     label("Timer", [0.5, 1], [0, -30], [160, 40], "00:00", 30),
                     label("Notice", [0, 0.5], [180, 80], [320, 36], "", 24, (0.6, 1, 0.6, 1), active=False)]}

def mobile_controls():
    # Each control shows its picture (tools/icongen: Icons/Touch/<name>, white), tinted by its colour.
    def touch(name):
        return "Icons/Touch/" + name
    def button(name, pos, size, colour, anchor=(1, 0)):
        return image(name, list(anchor), pos, size, colour, [{"type": "TouchButton", "buttonName": name}], raycast=True,
                     sprite=touch(name))
    def switch(name, x):
        return image(name, [1 if x < 0 else 0, 0.5], [x, 0], [45, 60], (1, 1, 1, 0.7), [{"type": "Button"}], raycast=True,
                     sprite=touch(name))
    switcher = {"name": "WeaponSwitcher", "components": [rect([0.5, 0], [0, 70], [260, 80]),
                {"type": "zr_WeaponMobileSwitcher", "PreviewImage": "MobileControls/WeaponSwitcher/Preview",
                 "nextButton": "MobileControls/WeaponSwitcher/Next", "previousButton": "MobileControls/WeaponSwitcher/Previous"}],
                "children": [image("Preview", [0.5, 0.5], [0, 0], [120, 60], (1, 1, 1, 0.85)),
                             switch("Next", -25), switch("Previous", 25)]}
    return {"name": "MobileControls", "layer": 5, "components": [
        {"type": "Canvas", "sortingOrder": 20, "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
        {"type": "zr_TouchHelper", "fireButton": "MobileControls/Fire", "reloadButton": "MobileControls/Reload",
         "aimButton": "MobileControls/Aim"},
        {"type": "zr_TouchPad"}],
        "children": [image("Joystick", [0, 0], [170, 170], [220, 220], (1, 1, 1, 0.45), [{"type": "TouchJoystick", "range": 80}],
                           raycast=True, sprite=touch("Stick")),
                     button("Fire", [-170, 200], [150, 150], (1, 0.45, 0.4, 0.8)),
                     button("Aim", [-330, 260], [100, 100], (0.55, 0.8, 1, 0.75)),
                     button("Reload", [-300, 110], [90, 90], (1, 0.9, 0.5, 0.75)),
                     button("Jump", [-100, 360], [90, 90], (1, 1, 1, 0.7)),
                     button("Crouch", [-210, 420], [80, 80], (1, 1, 1, 0.7)),
                     button("Run", [170, 400], [80, 80], (1, 1, 1, 0.65), (0, 0)),
                     switcher]}

def match_objects():
    effects = [("bullet", "Effects/Bullet", 24), ("decalc", "Effects/Decal", 16), ("blood", "Effects/Blood", 8),
               ("explosionBlood", "Effects/ExplosionBlood", 2), ("explosion", "Effects/Explosion", 4),
               ("explosionLauncher", "Effects/ExplosionLauncher", 3)]
    arms, body = "Characters/Character_1/Arms/Character_1_Arms", "Characters/Character_1/Body/Character_1_Body"
    return {"name": "Match", "children": [
        # The rules of free-for-all, team matches and missions: the one for the battle's mode registers.
        {"name": "GameManager", "components": [{"type": "zr_GameManager", "matchTimer": "MatchTimer"},
                                               {"type": "zr_FreeForAll"}, {"type": "zr_TeamDeathMatch"},
                                               {"type": "zr_Mission"}]},
        {"name": "MatchTimer", "components": [{"type": "MatchTimer", "timeLabel": "Hud/Timer",
                                                       "countDownLabel": "MatchDisplays/CountDown"}]},
        {"name": "ObjectPool", "components": [{"type": "ObjectPool", "pooledObjects":
            [{"name": n, "prefab": p, "count": c} for n, p, c in effects]}]},
        {"name": "SceneObjectPool", "components": [{"type": "SceneObjectPool", "PoolableTemplates": [
            {"templateName": arms, "timeToLive": 0, "prewarmCount": 1},
            {"templateName": body, "timeToLive": 0, "prewarmCount": 1}]}]},
        hud(), mobile_controls(), {"prefab": "GUI/MatchDisplays"}]}

write("Characters/Player/Player_Base.json", player_base())
write("Characters/Player/Head_Controller.json", head_controller())
for team in ("Player_Team1", "Player_Team2"):
    write("Characters/%s.json" % team, {"prefab": "Characters/Player/Player_Base", "name": team})
write("Match/MatchObjects.json", match_objects())
