# Writes the menu's window templates, their item templates, the results screen and the menu
# scene under assets/ (GUI/, Scenes/MainMenu.json), then lists localisation keys the templates
# use that the table lacks.   python3 tools/guigen/gen.py assets
import csv, json, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import *
from progression import *

ASSETS = sys.argv[1] if len(sys.argv) > 1 else "assets"
GAME = json.load(open(os.path.join(ASSETS, "GameData.json")))
MAPS = GAME["AllScenes"]
CLICK = {"type": "AudioSource", "clip": "UI_Click", "playOnAwake": False}


# ---- Main menu ----

def main_menu():
    root, panel = window("MainMenu", {"type": "MainMenu", "IsCanHideWindow": True}, 0, 0, close=False, overlay_shade=False)
    content = root.find("Content")
    content.children = []  # the menu has no panel: its parts sit on the screen's edges
    content.add(
        Node("View", stretch(), image(CLEAR), {"type": "Rotator", "_sensitivity": [0.25], "axisRotateMouse": "X",
                                                "axisRotateObject": "Y"}),
        text("Debug", 0, -30, 300, 50, value="DEBUG", size=28, color=RED, anchor=(0.5, 1), active=False),
        text("Title", 0, -140, 900, 120, value="ZOLT RUSH", size=96, color=GOLD, anchor=(0.5, 1)),
        # The weapon's picture gives way to its model in the character's hands (the menu's stage).
        picture("Weapon", 0, -40, 720, 360, anchor=(0.5, 0.5), active=False),
        button("Options", 90, -70, 130, 90, "ui.menu.options", anchor=(0, 1), color=GREY, size=24),
        currency_panel(-200, -70, anchor=(1, 1)),
    )
    left = [("Battle", "ui.menu.battle", GOLD), ("Missions", "ui.menu.missions", BLUE),
            ("Arsenal", "ui.menu.arsenal", BLUE), ("Offers", "ui.menu.offers", GREEN),
            ("BattlePass", "ui.menu.battlepass", BLUE), ("DailyTasks", "ui.menu.dailytasks", BLUE),
            ("OurGames", "ui.menu.ourgames", GREY)]
    for i, (name, key, color) in enumerate(left):
        if name == "BattlePass":
            content.add(battle_pass_widget(230, 330 - i * 115))
            continue
        content.add(button(name, 230, 330 - i * 115, 400, 100, key, color=color, anchor=(0, 0.5),
                           active=False if name == "DailyTasks" else None))
    daily = button("DailyRewards", -230, 300, 400, 150, color=GOLD, anchor=(1, 0.5), extra=[
        {"type": "DailyRewardMenuButton", "_dailyRewardSlot": Ref("Body/Slot"), "_collectedIcon": Ref("Body/Collected"),
         "_scale": Ref("")},
        {"type": "ScalePulse", "amplitude": 0.06}])
    daily.add(Node("Body", stretch(), children=[
        text("Text", -40, 40, 300, 50, "ui.menu.dailyrewards", size=30),
        Node("Slot", rt(-40, -25, 220, 70), {"type": "DailyRewardSlotUI", "_countText": Ref("Count"), "_icon": Ref("Icon")},
             children=[picture("Icon", -50, 0, 64, 64), text("Count", 40, 0, 120, 60, value="", size=30)]),
        picture("Collected", 150, 0, 64, 64, "Icons/Check", active=False)]))
    content.add(daily)
    ads = [("FreeCoins", "ui.menu.freecoins", "CoinsForAd"), ("AddArmor", "ui.menu.getarmor", "ArmorForAd"),
           ("AddMGL", "ui.menu.getmgl", "MGLForAd")]
    for i, (name, key, count) in enumerate(ads):
        content.add(button(name, -230, 130 - i * 115, 400, 100, color=GREEN, anchor=(1, 0.5), children=[
            picture("Advert", -160, 0, 56, 56, "Icons/Advert"),
            text("Text", 10, 12, 260, 44, key, size=26),
            text(count, 10, -24, 260, 40, value="+0", size=26, color=GOLD)]))
    content.add(Node("BattlePassOffer", rt(0, 100, 780, 110, anchor=(0.5, 0)), image(GOLD), {"type": "Button"},
                     {"type": "BattlePassOfferWidget", "_button": Ref(""), "_seasonNumber": Ref("Season"),
                      "_daysLeft": Ref("DaysLeft"), "_price": Ref("Price/Text")}, active=False,
                     children=[text("Title", -100, 24, 540, 44, "ui.allrewards.text", size=28, color=DARK),
                               text("Season", -230, -26, 250, 36, value="", size=24, color=DARK),
                               text("DaysLeft", 20, -26, 250, 36, value="", size=24, color=DARK),
                               Node("Price", rt(280, 0, 180, 76), image(GREEN, raycast=False),
                                    children=[text("Text", 0, 0, 170, 66, value="", size=30)])]))
    root.components[1].update({
        "_debugMark": Ref("Content/Debug"), "rotator": Ref("Content/View"), "_weaponPicture": Ref("Content/Weapon"),
        "_addArmorButton": Ref("Content/AddArmor"), "_armorItemsCountForAd": Ref("Content/AddArmor/ArmorForAd"),
        "_addMGLButton": Ref("Content/AddMGL"), "_mglItemsCountForAd": Ref("Content/AddMGL/MGLForAd"),
        "_addCoinsButton": Ref("Content/FreeCoins"), "_coinsCountForAd": Ref("Content/FreeCoins/CoinsForAd"),
        "_battlePassOfferWidget": Ref("Content/BattlePassOffer"), "_ourGameButton": Ref("Content/OurGames"),
        "_optionsButton": Ref("Content/Options"), "_dailyTasksButton": Ref("Content/DailyTasks"),
        "_battlePassWidget": Ref("Content/BattlePass"), "_offersButton": Ref("Content/Offers"),
        "_missionsButton": Ref("Content/Missions"), "_multiplayerButton": Ref("Content/Battle"),
        "_arsenalButton": Ref("Content/Arsenal"), "_dailyRewardsButton": Ref("Content/DailyRewards")})
    return root


# ---- Options ----

# The settings' rows, top down; the language title gets a line of its own below them.
ROW_TOP, ROW_STEP, ROW_HEIGHT = 350, 68, 64


def row_y(i):
    return ROW_TOP - i * ROW_STEP


def slider_row(name, y, key, minimum, maximum):
    return Node(name, rt(-150, y, 900, ROW_HEIGHT), children=[
        text("Label", -300, 0, 300, 60, key, size=30),
        Node("Slider", rt(150, 0, 560, 40), image(GREY), {"type": "Slider", "minValue": minimum, "maxValue": maximum})])


def toggle_row(name, y, key):
    return Node(name, rt(-150, y, 900, ROW_HEIGHT), children=[
        text("Label", -300, 0, 300, 60, key, size=30),
        Node("Switch", rt(40, 0, 180, 60), image(DARK), {"type": "Slider", "minValue": 0, "maxValue": 1, "wholeNumbers": True},
             {"type": "ToggleSlider", "_slider": Ref(""), "_handle": Ref("Handle"), "_text": Ref("Text"),
              "_onHandleColor": GREEN, "_offHandleColor": GREY, "_onKeyText": "ui.on", "_offKeyText": "ui.off"},
             children=[picture("Handle", 0, 0, 170, 52, color=GREY), text("Text", 0, 0, 170, 52, size=26)])])


def options_window():
    KEYS.update(["ui.on", "ui.off"])
    root, panel = window("OptionsWindow", {"type": "OptionsWindow"}, 1400, 940, "ui.options.title")
    panel.add(slider_row("Sensitivity", row_y(0), "ui.options.sensitivity", 0.05, 10),
              slider_row("AimSensitivity", row_y(1), "ui.options.aimsensitivity", 0.05, 10),
              slider_row("Music", row_y(2), "ui.options.music", 0, 0.3),
              slider_row("Volume", row_y(3), "ui.options.volume", 0, 1),
              toggle_row("AutoShoot", row_y(4), "ui.options.autoshoot"),
              toggle_row("AutoAim", row_y(5), "ui.options.autoaim"),
              text("LanguageTitle", -450, -50, 400, 44, "ui.options.language", size=30),
              Node("Languages", rt(80, -205, 1100, 240),
                   {"type": "GridLayoutGroup", "cellSize": [260, 70], "spacing": [12, 12],
                    "constraint": "FixedColumnCount", "constraintCount": 4}),
              text("Version", -430, -420, 460, 40, value="", size=22, color=[0.7, 0.7, 0.7, 1]),
              button("Privacy", -80, -410, 220, 60, "ui.options.privacy", color=GREY, size=22,
                     extra=[{"type": "UmpButton"}]),
              button("Reset", 200, -410, 240, 76, "ui.options.reset", color=GREY),
              button("Apply", 500, -410, 280, 76, "ui.options.apply", color=GREEN))
    root.components[1].update({
        "_sensitivitySlider": Ref("Content/Panel/Sensitivity/Slider"),
        "_aimSensitivitySlider": Ref("Content/Panel/AimSensitivity/Slider"),
        "_backgroundVolumeSlider": Ref("Content/Panel/Music/Slider"), "_volumeSlider": Ref("Content/Panel/Volume/Slider"),
        "_autoShootToggle": Ref("Content/Panel/AutoShoot/Switch"), "_autoAimToggle": Ref("Content/Panel/AutoAim/Switch"),
        "_languageSettings": Ref("Content/Panel/Languages"), "_languageItemTemplate": "GUI/Items/LanguageItem",
        "_versionText": Ref("Content/Panel/Version"), "_applyButton": Ref("Content/Panel/Apply"),
        "_resetButton": Ref("Content/Panel/Reset")})
    return root


def language_item():
    return Node("LanguageItem", rt(0, 0, 260, 70), image(GREY), {"type": "Button"},
                {"type": "LanguageItem", "_button": Ref(""), "_name": Ref("Name"), "_colors": Ref("")},
                {"type": "ColorChanger", "_colorData": [{"Object": Ref(""), "Colors": [GREY, GREEN]}]},
                children=[text("Name", 0, 0, 250, 60, size=26)], layer=UI_LAYER)


# ---- Match list and missions ----

# (y, height) of a card's picture and map name; a card with a mode line under the name has the
# picture a little smaller and the name higher, so that the two texts keep apart.
CARD_LAYOUT = {False: ((30, 200), (-100, 44)), True: ((38, 190), (-82, 40))}
CARD_MODE_Y = -124


def map_card(name, x, y, map_index, mode_key=None, extra=()):
    scene = MAPS[map_index]
    (preview_y, preview_h), (name_y, name_h) = CARD_LAYOUT[bool(mode_key)]
    node = button(name, x, y, 360, 300, color=DARK, extra=list(extra))
    node.add(picture("Preview", 0, preview_y, 320, preview_h, scene["Preview"]),
             text("MapName", 0, name_y, 320, name_h, scene["ShowName"], size=30))
    if mode_key:
        node.add(text("Mode", 0, CARD_MODE_Y, 320, 36, mode_key, size=24, color=GOLD))
    return node


def multiplayer_window():
    root, panel = window("MultiplayerWindow", {"type": "MultiplayerWindow"}, 1700, 900, "ui.multiplayer.title")
    items = []
    for m in range(len(MAPS)):
        for row, (mode, key) in enumerate([("FFA", "ui.mode.ffa.name"), ("TDM", "ui.teamdm.name")]):
            name = "Map%d_%s" % (m, mode)
            card = map_card(name, -585 + m * 390, 170 - row * 330, m, key, extra=[
                {"type": "MultiplayerItem", "mode": mode, "mapIndex": m, "_button": Ref(""),
                 "_mapName": Ref("MapName"), "_preview": Ref("Preview"), "_clickSound": Ref("")}, CLICK])
            panel.add(card)
            items.append(Ref("Content/Panel/" + name))
    root.components[1]["maps"] = items
    return root


def mission_map_window():
    root, panel = window("MissionMapWindow", {"type": "MissionMapWindow"}, 1700, 620, "ui.missions.selectmap")
    for m in range(len(MAPS)):
        panel.add(map_card("Map%d" % m, -585 + m * 390, -40, m))
    root.components[1]["_mapButtons"] = [Ref("Content/Panel/Map%d" % m) for m in range(len(MAPS))]
    return root


STATE_COLORS = [  # MissionItemState: tile colour, text colour
    (1, [0.25, 0.27, 0.31, 1], [0.55, 0.55, 0.58, 1]),
    (2, [0.2, 0.5, 0.92, 1], [1, 1, 1, 1]),
    (3, [0.22, 0.36, 0.3, 1], [0.6, 0.75, 0.65, 1]),
    (4, [0.86, 0.35, 0.15, 1], [1, 1, 1, 1]),
]


def mission_window():
    root, panel = window("MissionWindow", {"type": "MissionWindow"}, 1500, 900, "ui.missions.title")
    panel.add(picture("Preview", -470, 120, 420, 420),
              text("ValiantLabel", -540, -150, 280, 50, "ui.missions.valiant", size=28),
              Node("Valiant", rt(-340, -150, 180, 60), image(DARK),
                   {"type": "Slider", "minValue": 0, "maxValue": 1, "wholeNumbers": True},
                   {"type": "ToggleSlider", "_slider": Ref(""), "_handle": Ref("Handle"), "_text": Ref("Text"),
                    "_onHandleColor": [0.86, 0.35, 0.15, 1], "_offHandleColor": GREY},
                   children=[picture("Handle", 0, 0, 170, 52, color=GREY), text("Text", 0, 0, 170, 52, size=26)]),
              Node("Missions", rt(230, 0, 900, 640),
                   {"type": "GridLayoutGroup", "cellSize": [160, 160], "spacing": [20, 20],
                    "constraint": "FixedColumnCount", "constraintCount": 5}))
    root.components[1].update({
        "_missionIcon": Ref("Content/Panel/Preview"), "_itemsContainer": Ref("Content/Panel/Missions"),
        "_itemTemplate": "GUI/Items/MissionItem", "_valiantModeToggle": Ref("Content/Panel/Valiant"),
        "_itemColors": [{"state": s, "Icon": icon, "Text": txt} for s, icon, txt in STATE_COLORS]})
    return root


def mission_item():
    return Node("MissionItem", rt(0, 0, 160, 160), image(BLUE), {"type": "Button"},
                {"type": "MissionItem", "_button": Ref(""), "_tile": Ref(""), "_lockMark": Ref("Lock"),
                 "_number": Ref("Number"), "_description": Ref("Description")},
                # The lock sits in the corner, clear of the number.
                children=[text("Number", 0, 20, 140, 80, value="1", size=52),
                          text("Description", 0, -50, 150, 36, size=22),
                          picture("Lock", 56, 56, 40, 40, "Icons/Lock", active=False)], layer=UI_LAYER)


# ---- Small windows ----

def rate_window():
    root, panel = window("RateWindow", {"type": "RateWindow"}, 900, 520, "ui.ratewindow.title", close=False)
    panel.add(text("Text", 0, 40, 800, 200, value="", size=32),
              button("Later", -200, -170, 300, 90, "ui.ratewindow.later", color=GREY),
              button("Rate", 200, -170, 300, 90, "ui.ratewindow.rate", color=GREEN))
    root.components[1].update({"_contentTitle": Ref("Content/Panel/Text"), "_rateButton": Ref("Content/Panel/Rate"),
                               "_closeButton": Ref("Content/Panel/Later")})
    return root


def our_games_popup():
    root, panel = window("OurGamesPopup", {"type": "OurGamesPopup"}, 1500, 860, "ui.ourgames.title")
    panel.add(Node("Grid", rt(0, -40, 1400, 700), {"type": "GridLayoutGroup", "cellSize": [440, 220], "spacing": [20, 20],
                                                   "constraint": "FixedColumnCount", "constraintCount": 3}))
    root.components[1].update({"_template": "GUI/Items/OurGamesItem", "_gridRoot": Ref("Content/Panel/Grid")})
    return root


def our_games_item():
    return Node("OurGamesItem", rt(0, 0, 440, 220), image(DARK),
                {"type": "OurGamesUIElement", "_gameIcon": Ref("Icon"), "_gameName": Ref("Name"),
                 "_gameDescription": Ref("Description"), "_button": Ref("Open")},
                children=[picture("Icon", -150, 40, 110, 110), text("Name", 60, 70, 280, 50, size=30),
                          text("Description", 60, 10, 280, 80, size=22),
                          button("Open", 60, -70, 260, 64, "ui.ourgames.open", color=GREEN, size=26)], layer=UI_LAYER)


def reward_popup():
    root, panel = window("RewardPopup", {"type": "RewardPopup"}, 700, 560, "ui.reward.title", close=False)
    panel.add(Node("Reward", rt(0, 20, 400, 260), {"type": "RewardItemTemplate", "_rewardIcon": Ref("Icon"),
                                                   "_countText": Ref("Count")},
                   children=[picture("Icon", 0, 40, 180, 180), text("Count", 0, -100, 360, 60, value="", size=44, color=GOLD)]),
              button("Claim", 0, -200, 320, 90, "ui.claim.button", color=GREEN))
    root.components[1].update({"_closeButton": Ref("Content/Panel/Claim"), "_rewardItemTemplate": Ref("Content/Panel/Reward"),
                               "_showSound": Ref("")})
    root.components.append({"type": "AudioSource", "clip": "UI_Reward", "playOnAwake": False})
    return root


# ---- Bank and offers ----

def bank_item(name, x, y, product, title_key=None, sprite="Icons/Coins", count=True, badge_key=None):
    item = {"type": "BankItemUI", "_button": Ref(""), "_realPrice": Ref("Price/Text")}
    if count:
        item["_count"] = Ref("Count")
    node = Node(name, rt(x, y, 330, 380), image(DARK), {"type": "Button"}, {"type": "IAPButton", "productId": product}, item)
    node.add(picture("Icon", 0, 70, 170, 170, sprite))
    if count:
        node.add(text("Count", 0, -50, 300, 50, value="", size=36, color=GOLD))
    if title_key:
        node.add(text("Title", 0, -50, 300, 50, title_key, size=28))
    node.add(Node("Price", rt(0, -135, 280, 70), image(GREEN, raycast=False),
                  children=[text("Text", 0, 0, 270, 60, value="...", size=30)]))
    if badge_key:
        node.add(Node("Badge", rt(0, 165, 240, 44), image(RED, raycast=False),
                      children=[text("Text", 0, 0, 230, 40, badge_key, size=22)]))
    return node


PACKS = [p["productId"] for p in GAME["Products"]]


def bank_window():
    root, panel = window("BankWindow", {"type": "BankWindow"}, 1700, 960, "ui.bank.title")
    panel.add(currency_panel(-560, 420))
    featured = bank_item("Featured", -630, 150, PACKS[0])
    # A row that lays its packs out itself: the portal build moves the featured pack into it.
    packs = Node("Packs", rt(175, 150, 1360, 400), {"type": "HorizontalLayoutGroup", "spacing": 10,
                                                    "childAlignment": "MiddleCenter"},
                 children=[bank_item("Pack%d" % i, 0, 0, p) for i, p in enumerate(PACKS) if i > 0])
    panel.add(featured, packs,
              bank_item("RemoveAds", -630, -270, "removeads", "ui.bank.removeads", "Icons/Advert", count=False),
              bank_item("AllMissions", -290, -270, "allmissions", "ui.bank.allmissions", "Icons/Lock", count=False),
              Node("FreeOffer", rt(300, -270, 560, 200), image(DARK), {"type": "FreeOfferLinkUI",
                   "_offerButton": Ref("Button"), "_buttonText": Ref("Button/Text")},
                   children=[text("Title", 0, 50, 520, 60, "ui.bank.freeoffer", size=30),
                             button("Button", 0, -40, 300, 80, color=GREEN, children=[text("Text", 0, 0, 280, 70, size=30)])]))
    iap = [Ref("Content/Panel/Featured")] + [Ref("Content/Panel/Packs/Pack%d" % i) for i in range(1, len(PACKS))]
    iap += [Ref("Content/Panel/RemoveAds"), Ref("Content/Panel/AllMissions")]
    root.components[1].update({"_iapButtons": iap, "_freeOfferLinkUI": Ref("Content/Panel/FreeOffer"),
                               "_goldItemsRoot": Ref("Content/Panel/Packs"), "_goldItem1": Ref("Content/Panel/Featured")})
    return root


def offer_window():
    root, panel = window("OfferWindow", {"type": "OfferWindow"}, 1200, 700, "ui.offers.title")
    panel.add(bank_item("RemoveAds", -380, -40, "removeads", "ui.bank.removeads", "Icons/Advert", count=False),
              bank_item("AllMissions", 0, -40, "allmissions", "ui.bank.allmissions", "Icons/Lock", count=False),
              bank_item("BestValue", 380, -40, PACKS[-2], badge_key="ui.offers.bestvalue"))
    return root


# ---- Arsenal ----

# A row shows the price on a line of its own under the name, and the parts gauge (or the
# upgrade notice in its place) below that.
PRICE_Y = -4
GAUGE_X, GAUGE_Y, GAUGE_W, GAUGE_H = 110, -36, 260, 26


def gauge_rt():
    return rt(GAUGE_X, GAUGE_Y, GAUGE_W, GAUGE_H)


def gauge_text(key=None, value=None):
    return text("Text", 0, 0, GAUGE_W - 10, GAUGE_H - 2, key, value=value, size=18)


def arsenal_item():
    return Node("ArsenalItem", rt(0, 0, 520, 110), image(DARK), {"type": "Button"},
                {"type": "ArsenalItemUI", "icon": Ref("Icon"), "equiped": Ref("Equipped"), "selected": Ref("Selected"),
                 "itemName": Ref("Name"), "priceLabel": Ref("Price"), "priceIcon": Ref("PriceIcon"),
                 "background": Ref("Background"), "progressPart": Ref("Progress"), "canUpgradeBar": Ref("CanUpgrade"),
                 "progressFill": Ref("Progress/Fill"), "progressText": Ref("Progress/Text"), "_button": Ref("")},
                children=[picture("Background", -250, 0, 12, 110),
                          picture("Selected", 0, 0, 520, 110, color=[1, 1, 1, 0.12], active=False),
                          picture("Icon", -160, 0, 160, 80),
                          text("Name", 60, 32, 260, 36, size=26),
                          picture("PriceIcon", 12, PRICE_Y, 28, 28, "Icons/Coin"),
                          text("Price", 110, PRICE_Y, 180, 30, value="", size=22, color=GOLD),
                          Node("Progress", gauge_rt(), image(GREY, raycast=False), children=[
                              picture("Fill", 0, 0, GAUGE_W, GAUGE_H, color=BLUE, fill=0), gauge_text(value="0/0")]),
                          Node("CanUpgrade", gauge_rt(), image(GREEN, raycast=False), active=False, children=[
                              gauge_text("ui.arsenal.uprade")]),
                          picture("Equipped", 230, 30, 36, 36, "Icons/Check", active=False)], layer=UI_LAYER)


BARS = [("Damage", "ui.arsenal.damage"), ("Distance", "ui.arsenal.range"), ("Ammo", "ui.arsenal.magazine"),
        ("Speed", "ui.arsenal.firerate"), ("Head", "ui.arsenal.headshot")]


def arsenal_window():
    root, panel = window("ArsenalWindow", {"type": "ArsenalWindow"}, 1840, 1020, "ui.arsenal.title")
    panel.add(currency_panel(-700, 460))
    for i, (slot, key) in enumerate([("Primary", "ui.arsenal.primary"), ("Secondary", "ui.arsenal.secondary")]):
        panel.add(Node(slot + "Tab", rt(-780 + i * 270, 370, 260, 80), image(CLEAR), {"type": "Button"},
                       {"type": "ArsenalWeaponTab", "tabType": slot, "selectedPart": Ref("Selected"),
                        "notSelectedPart": Ref("NotSelected"), "_button": Ref("")},
                       children=[picture("Selected", 0, 0, 260, 80, color=BLUE, active=False),
                                 picture("NotSelected", 0, 0, 260, 80, color=GREY),
                                 text("Text", 0, 0, 250, 70, key, size=28)]))
    panel.add(Node("List", rt(-630, -70, 540, 780), image(DARK), {"type": "ScrollRect", "content": Ref("Rows"),
                                                                   "horizontal": False}, children=[
        Node("Rows", rt(0, 0, 520, 780, anchor=(0.5, 1), pivot=(0.5, 1)),
             {"type": "VerticalLayoutGroup", "spacing": 8, "fitToContent": True},
             {"type": "ArsenalItemTable", "template": "GUI/Items/ArsenalItem"})]))
    # The view shows the arsenal's stage in the menu scene live; the picture stands in without it.
    panel.add(Node("ModelView", rt(-20, 130, 640, 460), image(CLEAR), {"type": "Rotator", "_objects": [Ref("../ModelStage")]},
                   children=[picture("Picture", 0, 0, 560, 280),
                             Node("View", stretch(), {"type": "RawImage", "raycastTarget": False})]))
    panel.add(Node("ModelStage", position=[0, -50, 0]))
    bars = Node("Characteristics", rt(-40, -230, 700, 280), {"type": "ArsenalWeaponInfo",
                                                             "chracters": [Ref(n) for n, _ in BARS]})
    for i, (name, key) in enumerate(BARS):
        bars.add(Node(name, rt(0, 110 - i * 55, 700, 50), {"type": "ArsenalWeaponInfoChracteristic", "type_": name,
                                                           "value": Ref("Value"), "visValue": Ref("Bar/Fill")},
                      children=[text("Label", -240, 0, 220, 44, key, size=24),
                                Node("Bar", rt(40, 0, 300, 22), image(GREY, raycast=False),
                                     children=[picture("Fill", 0, 0, 300, 22, color=GOLD, fill=0)]),
                                text("Value", 280, 0, 160, 44, value="", size=24)]))
    panel.add(bars)
    panel.add(nested("GUI/Items/ArsenalItem", "PrimarySlot", 620, 300, 520, 110),
              nested("GUI/Items/ArsenalItem", "SecondarySlot", 620, 175, 520, 110),
              Node("Armor", rt(530, 60, 160, 80), children=[picture("Mark", -40, 0, 64, 64, "Icons/Armor"),
                                                             text("Count", 40, 0, 80, 60, value="", size=30)]),
              Node("MGL", rt(710, 60, 160, 80), children=[picture("Mark", -40, 0, 64, 64, "Icons/MGL"),
                                                           text("Count", 40, 0, 80, 60, value="", size=30)]),
              button("BuyOrUpgrade", 620, -90, 520, 100, color=GOLD, children=[
                  text("Text", -80, 0, 300, 80, value="", size=32),
                  picture("Coin", 120, 0, 44, 44, "Icons/Coin"),
                  text("Price", 200, 0, 140, 60, value="", size=30)]),
              button("GetParts", 620, -210, 520, 100, color=GREEN, children=[
                  picture("Advert", -200, 0, 56, 56, "Icons/Advert"),
                  text("Text", -10, 0, 280, 80, "ui.arsenal.getparts", size=28),
                  text("Count", 190, 0, 120, 60, value="+0", size=30, color=GOLD)]),
              button("BuyMax", 620, -330, 520, 100, color=BLUE, extra=[{"type": "IAPButton", "productId": "onegun"}], children=[
                  text("Text", -95, 0, 300, 80, "ui.arsenal.buymax", size=28),
                  picture("SoftPrice", 95, 0, 44, 44, "Icons/Coin", active=False),
                  text("Price", 180, 0, 150, 60, value="", size=26)]),
              button("Equip", 620, -450, 520, 100, "ui.arsenal.equip", color=GREEN))
    root.components[1].update({
        "weaponModel": Ref(""), "weaponInfo": Ref("Content/Panel/Characteristics"),
        "_tabs": [Ref("Content/Panel/PrimaryTab"), Ref("Content/Panel/SecondaryTab")],
        "table": Ref("Content/Panel/List/Rows"),
        "_armorEquippedMark": Ref("Content/Panel/Armor/Mark"), "_armorItemsCount": Ref("Content/Panel/Armor/Count"),
        "_mglEquippedMark": Ref("Content/Panel/MGL/Mark"), "_mglItemsCount": Ref("Content/Panel/MGL/Count"),
        "_primaryEquippedWeapon": Ref("Content/Panel/PrimarySlot/Item"),
        "_secondaryEquippedWeapon": Ref("Content/Panel/SecondarySlot/Item"),
        "_primarySlotButton": Ref("Content/Panel/PrimarySlot/Item"),
        "_secondarySlotButton": Ref("Content/Panel/SecondarySlot/Item"),
        "buyOrUpgradeButton": Ref("Content/Panel/BuyOrUpgrade"), "buyOrUpgradeLabel": Ref("Content/Panel/BuyOrUpgrade/Text"),
        "softCurrency": Ref("Content/Panel/BuyOrUpgrade/Price"),
        "buyMaxUpgradeButton": Ref("Content/Panel/BuyMax"), "buyRealPrice": Ref("Content/Panel/BuyMax/Price"),
        "buyMaxUpgradeSoftImage": Ref("Content/Panel/BuyMax/SoftPrice"), "equipButton": Ref("Content/Panel/Equip"),
        "getDetailsButton": Ref("Content/Panel/GetParts"), "getDetailsCount": Ref("Content/Panel/GetParts/Count"),
        "_rotator": Ref("Content/Panel/ModelView")})
    root.components.append({"type": "ArsenalWeaponModel", "parent": Ref("Content/Panel/ModelStage"),
                            "_picture": Ref("Content/Panel/ModelView/Picture"),
                            "_view": Ref("Content/Panel/ModelView/View")})
    return root


# ---- Daily rewards ----

def daily_reward_window():
    root, panel = window("DailyRewardWindow", {"type": "DailyRewardWindow"}, 1760, 720, "ui.dailyrewards.title")
    panel.add(text("Hint", 0, 240, 1400, 50, "ui.dailyrewards.text", size=28))
    days = []
    for d in range(7):
        name = "Day%d" % (d + 1)
        panel.add(Node(name, rt(-735 + d * 245, -60, 225, 420), image(DARK), {"type": "Button"},
                       {"type": "ScalePulse", "amplitude": 0.05},
                       {"type": "DailyRewardItemUI", "_icon": Ref("Icon"), "_back": Ref("Back"), "_background": Ref("Back/Frame"),
                        "_shine": Ref("Shine"), "_dayNumber": Ref("DayNumber"), "_count": Ref("Count"), "_type": Ref("Type"),
                        "_givenMark": Ref("GivenMark"), "_givenBack": Ref("GivenBack"), "_scale": Ref(""), "_button": Ref("")},
                       children=[Node("Back", rt(0, 0, 225, 420), image(DARK, raycast=False),
                                      children=[picture("Frame", 0, 0, 205, 400, color=[1, 1, 1, 0.06])]),
                                 picture("Shine", 0, 40, 180, 180, color=[1, 1, 1, 0.25]),
                                 text("DayNumber", 0, 170, 210, 50, value="", size=30, rich=True),
                                 picture("Icon", 0, 40, 150, 150),
                                 text("Count", 0, -90, 210, 50, value="", size=34, color=GOLD),
                                 text("Type", 0, -150, 210, 40, value="", size=24),
                                 picture("GivenBack", 0, 0, 225, 420, color=[0, 0, 0, 0.55], active=False),
                                 picture("GivenMark", 0, 40, 110, 110, "Icons/Check", active=False)]))
        days.append(Ref("Content/Panel/" + name))
    root.components[1]["_dailyRewards"] = days
    return root


# ---- Battle pass ----

SCORE_ROWS = 10


def score_row(i):
    # One participant: place, name, kills, deaths, score; the results colour the player's row.
    return Node("Row%d" % i, rt(440, 176 - 48 * i, 760, 44), image([1, 1, 1, 0.05], raycast=False), children=[
        text("Rank", -330, 0, 70, 40, value="", size=26),
        text("Name", -130, 0, 300, 40, value="", size=26),
        text("Kills", 90, 0, 130, 40, value="", size=26),
        text("Deaths", 210, 0, 130, 40, value="", size=26),
        text("Score", 320, 0, 110, 40, value="", size=26)])


def results_screen():
    # The match's reward and figures on the left, the scoreboard of everyone on the right.
    left = -440
    panel = Node("Panel", stretch(), active=False, children=[
        shade(),
        Node("Box", rt(0, 0, 1800, 940), image(PANEL), children=[
            text("Title", 0, 400, 1600, 90, value="", size=64, color=GOLD),
            text("RewardLabel", left - 250, 230, 400, 60, "ui.results.reward", size=32),
            picture("Coin", left + 60, 230, 64, 64, "Icons/Coin"),
            text("Reward", left + 200, 230, 220, 70, value="0", size=48, color=GOLD),
            text("Experience", left, 130, 760, 60, value="", size=36),
            text("KDLabel", left - 250, 40, 400, 50, "ui.results.kd", size=30),
            text("KD", left + 120, 40, 200, 60, value="0", size=40),
            Node("KDBar", rt(left, -20, 700, 24), image(GREY, raycast=False),
                 children=[picture("Fill", 0, 0, 700, 24, color=GREEN, fill=0)]),
            text("TimeLabel", left - 250, -110, 400, 50, "ui.results.time", size=30),
            text("Time", left + 120, -110, 200, 60, value="00:00", size=36),
            text("Place", 440, 300, 700, 60, value="", size=44, color=GOLD),
            Node("Header", rt(440, 228, 760, 40), children=[
                text("Name", -130, 0, 300, 40, "ui.results.name", size=24, color=[0.8, 0.8, 0.8, 1]),
                text("Kills", 90, 0, 130, 40, "ui.hud.kills", size=22, color=[0.8, 0.8, 0.8, 1]),
                text("Deaths", 210, 0, 130, 40, "ui.hud.deaths", size=22, color=[0.8, 0.8, 0.8, 1]),
                text("Score", 320, 0, 110, 40, "ui.hud.score", size=22, color=[0.8, 0.8, 0.8, 1])]),
        ] + [score_row(i) for i in range(SCORE_ROWS)] + [
            button("Triple", left - 20, -370, 460, 110, color=GOLD, children=[
                picture("Advert", -180, 0, 56, 56, "Icons/Advert"),
                text("Text", 0, 18, 300, 50, "ui.results.triple", size=28),
                text("Count", 0, -24, 300, 44, value="0", size=32)]),
            button("Continue", 440, -370, 400, 110, "ui.results.tomenu", color=GREEN),
            # Shown where the app keeps the match as a replay.
            button("WatchAgain", left, -230, 400, 70, "ui.results.watchagain", color=[0.22, 0.42, 0.72, 1], size=26,
                   sound=False)])])
    return Node("ResultsScreen", {"type": "Canvas", "sortingOrder": 50, "referenceResolution": [1920, 1080],
                                  "matchWidthOrHeight": 1},
                {"type": "zr_ResultsScreen", "_panel": Ref("Panel"), "_resultTitle": Ref("Panel/Box/Title"),
                 "_rewardCount": Ref("Panel/Box/Reward"), "_tripleCount": Ref("Panel/Box/Triple/Count"),
                 "_tripleButton": Ref("Panel/Box/Triple"), "_experienceText": Ref("Panel/Box/Experience"),
                 "_killDeathText": Ref("Panel/Box/KD"), "_killDeathBar": Ref("Panel/Box/KDBar/Fill"),
                 "_timeText": Ref("Panel/Box/Time"), "_continueButton": Ref("Panel/Box/Continue"),
                 "_watchAgainButton": Ref("Panel/Box/WatchAgain"), "_placeText": Ref("Panel/Box/Place"),
                 "_scoreRows": [Ref("Panel/Box/Row%d" % i) for i in range(SCORE_ROWS)]},
                children=[panel], layer=UI_LAYER)


# ---- The match's displays: the mini-map and its icons ----

ENEMY = [0.93, 0.2, 0.16, 1]
# The mini-map marks the sides in the colours the bots wear: the player's side (the bots'
# template's icon colour) Team1Color, every enemy Team2Color.
ENEMY_SIDE = GAME["Team2Color"]


def mini_map_icon():
    # The icon's place on the map; its picture turns with its object and keeps its size when the
    # map is zoomed. The label sits under it.
    return Node("MiniMapIcon", rt(0, 0, 14, 14), {"type": "MiniMapIcon", "Image": Ref("Icon"), "Text": Ref("Label"),
                                                "IconRectTransform": Ref("Icon")},
                children=[picture("Icon", 0, 0, 14, 14, "Icons/MiniMap/Bot"),
                          text("Label", 0, -14, 80, 16, value="", size=10, active=False)], layer=UI_LAYER)


def mini_map():
    # The frame clips the map (a view that never scrolls) and keeps the player in its middle.
    frame = Node("MiniMap", rt(130, -130, 220, 220, anchor=(0, 1)), image([0, 0, 0, 0.45], raycast=False),
                 {"type": "ScrollRect", "content": Ref("Content"), "horizontal": False, "vertical": False},
                 {"type": "MiniMap", "contentRectTransform": Ref("Content"), "miniMapIconTemplate": "GUI/MiniMap/MiniMapIcon",
                  "_redTeamColor": ENEMY_SIDE, "unitsPerMetre": 3})
    frame.add(Node("Content", rt(0, 0, 300, 300), image([1, 1, 1, 0.85], raycast=False)),
              Node("Border", stretch(), image([1, 1, 1, 0.12], raycast=False)))
    return frame


def auto_fire_bar():
    # Under the crosshair: how long the crosshair has still to rest on a bot before auto-shoot fires.
    return Node("AutoFireBar", rt(0, -60, 120, 10), image([0, 0, 0, 0.5], raycast=False), active=False,
                children=[picture("Fill", 0, 0, 116, 6, color=GOLD, fill=0)])


# ---- The markers over the bots ----

ALLY = [0.3, 0.85, 0.35, 1]
TRAIL = [1, 0.92, 0.6, 1]


def health_bar(name, component, colour, extra=()):
    # Sits on the point above the bot (pivot at its bottom): the tier, and the bar whose slow part
    # trails behind the instant one.
    def layer(part, fill_colour):
        return Node(part, stretch(), {"type": "Slider", "interactable": False, "fillRect": Ref("Fill")},
                    children=[Node("Fill", stretch(), image(fill_colour, raycast=False))])
    bar = Node("Bar", rt(12, 6, 76, 10), {"type": "SlowSlider", "_slow": Ref("Slow"), "_instant": Ref("Instant")},
               children=[Node("Back", stretch(), image([0, 0, 0, 0.6], raycast=False)),
                         layer("Slow", TRAIL), layer("Instant", colour)])
    tier = Node("TierBox", rt(-38, 11, 22, 20), image([0, 0, 0, 0.6], raycast=False),
                children=[text("Tier", 0, 0, 22, 20, value="1", size=15)])
    fields = dict(component, _tierLabel=Ref("TierBox/Tier"), _bar=Ref("Bar"), _yOffset=2.1)
    return Node(name, rt(0, 0, 100, 24, anchor=(0, 0), pivot=(0.5, 0)), {"type": "Canvas"}, fields,
                children=[tier, bar] + list(extra), layer=UI_LAYER)


def ally_health_bar():
    return health_bar("AllyHealthBar", {"type": "AllyHealthBarIndicator"}, ALLY)


def enemy_health_bar():
    skull = picture("Skull", 0, 34, 22, 22, "Icons/Skull", active=False)
    return health_bar("EnemyHealthBar", {"type": "EnemyHealthBarIndicator", "_skull": Ref("Skull")}, ENEMY, [skull])


def dead_body():
    return Node("DeadBody", rt(0, 0, 26, 26, anchor=(0, 0), pivot=(0.5, 0)), {"type": "Canvas"},
                {"type": "DeadBodyIndicator", "_yOffset": 0.5},
                children=[picture("Icon", 0, 0, 26, 26, "Icons/DeadBody", color=[1, 1, 1, 0.85])], layer=UI_LAYER)


# ---- The kill notice ----

def kill_notice_controller():
    # Shown while "show" holds, then a short hiding before the notice goes.
    return {"parameters": [{"name": "show", "type": "Bool"}],
            "clips": [{"name": "Idle", "length": 1, "loop": True}, {"name": "Show", "length": 0.25},
                      {"name": "Shown", "length": 1, "loop": True}, {"name": "Hide", "length": 0.3}],
            "layers": [{"name": "Base Layer", "states": [{"name": "idle", "clip": "Idle"}, {"name": "show", "clip": "Show"},
                                                          {"name": "shown", "clip": "Shown"}, {"name": "hide", "clip": "Hide"}],
                        "transitions": [
                            {"from": "show", "to": "shown", "hasExitTime": True, "exitTime": 1, "duration": 0},
                            {"from": "show", "to": "hide", "duration": 0,
                             "conditions": [{"parameter": "show", "mode": "IfNot"}]},
                            {"from": "shown", "to": "hide", "duration": 0,
                             "conditions": [{"parameter": "show", "mode": "IfNot"}]},
                            {"from": "hide", "to": "idle", "hasExitTime": True, "exitTime": 1, "duration": 0}]}]}


def kill_ring_controller():
    return {"parameters": [], "clips": [{"name": "Idle", "length": 1, "loop": True}, {"name": "Play", "length": 0.5}],
            "layers": [{"name": "Base Layer", "states": [{"name": "idle", "clip": "Idle"}, {"name": "play", "clip": "Play"}],
                        "transitions": [{"from": "play", "to": "idle", "hasExitTime": True, "exitTime": 1,
                                         "duration": 0}]}]}


def kill_notice():
    panel = Node("Panel", rt(0, 150, 420, 120), image([0.05, 0.05, 0.07, 0.7], raycast=False),
                 {"type": "CanvasGroup", "blocksRaycasts": False},
                 {"type": "Animator", "controller": "GUI/Animations/KillNotice"}, active=False,
                 children=[Node("Ring", rt(-160, 0, 84, 84), image([1, 0.3, 0.25, 0.9], "Icons/KillRing", raycast=False),
                                {"type": "Animator", "controller": "GUI/Animations/KillRing"},
                                children=[picture("Skull", 0, 0, 40, 40, "Icons/Skull")]),
                           text("Name", 40, 30, 300, 40, value="", size=30),
                           text("Value", 40, -8, 300, 30, value="", size=22, color=GOLD),
                           text("Extra", 40, -42, 300, 44, value="", size=18, color=[0.75, 1, 0.7, 1], rich=True)])
    return Node("KillNotice", rt(0, 0, 420, 120), {"type": "zr_LocalKillUI", "Notice": Ref("Panel"),
                                                   "NameText": Ref("Panel/Name"), "ValueText": Ref("Panel/Value"),
                                                   "ExtraText": Ref("Panel/Extra"), "CircleAnim": Ref("Panel/Ring"),
                                                   "Alpha": Ref("Panel"), "Anim": Ref("Panel")},
                children=[panel])


def count_down():
    # The seconds before play, big above the sight; the match clock shows them (and hides it).
    return text("CountDown", 0, 100, 240, 150, value="", size=110, color=GOLD, active=False)


# ---- The match's standing, feed and notices ----
# Texts get room to spare: the longest language's line fits with a third of its box left over.

KILL_FEED_ROWS = 5
SHADOW = [0, 0, 0, 0.35]


def kill_feed():
    # Top right, below where the phones' magazine count sits: newest kill on top.
    def row(i):
        return Node("Row%d" % i, rt(-250, -90 - 30 * i, 470, 28, anchor=(1, 1)), image(SHADOW, raycast=False),
                    {"type": "CanvasGroup", "blocksRaycasts": False}, active=False,
                    children=[text("Killer", -135, 0, 190, 26, value="", size=17),
                              picture("Weapon", 0, 0, 64, 24, "Icons/Weapons/Weapon_0"),
                              picture("HeadShot", 44, 0, 18, 18, "Icons/KillRing", color=[1, 0.3, 0.25, 1]),
                              text("Victim", 148, 0, 170, 26, value="", size=17)])
    rows = [row(i) for i in range(KILL_FEED_ROWS)]
    return Node("KillFeed", stretch(), {"type": "KillFeedDisplay", "_rows": [Ref("Row%d" % i) for i in range(KILL_FEED_ROWS)]},
                children=rows)


def standing():
    # Under the match clock: the player against the leader (or side against side), the goal;
    # missions put their objective and the enemies left in the same place.
    score = Node("Score", stretch(), {"type": "ScoreDisplay", "_own": Ref("Own"), "_other": Ref("Other"),
                                      "_goal": Ref("Goal")},
                 children=[text("Own", 0, -70, 520, 30, value="", size=22, anchor=(0.5, 1)),
                           text("Other", 0, -98, 520, 30, value="", size=22, color=[1, 0.85, 0.8, 1], anchor=(0.5, 1)),
                           text("Goal", 0, -124, 400, 24, value="", size=17, color=[0.85, 0.85, 0.85, 1],
                                anchor=(0.5, 1))])
    mission = Node("Mission", stretch(), {"type": "MissionObjectiveDisplay", "_objective": Ref("Lines/Objective"),
                                          "_enemiesLeft": Ref("Lines/EnemiesLeft"), "_group": Ref("Lines")},
                   children=[Node("Lines", stretch(), children=[
                       text("Objective", 0, -70, 620, 30, value="", size=22, color=GOLD, anchor=(0.5, 1)),
                       text("EnemiesLeft", 0, -98, 460, 30, value="", size=22, anchor=(0.5, 1))])])
    return [score, mission]


def grenade_count():
    # Beside the magazine, the launcher's rounds; hidden with none.
    return Node("Grenades", rt(-300, 40, 110, 36, anchor=(1, 0)),
                {"type": "GrenadeCountDisplay", "_count": Ref("Shown/Count"), "_group": Ref("Shown")},
                children=[Node("Shown", stretch(), children=[picture("Icon", -30, 0, 32, 32, "Icons/MGL"),
                                                             text("Count", 22, 0, 60, 32, value="", size=22)])])


def notices():
    # "Get ready" over the countdown's seconds, "respawn in" while the player is down.
    return Node("Notices", stretch(), {"type": "MatchNotices", "_getReady": Ref("GetReady"), "_respawn": Ref("Respawn")},
                children=[text("GetReady", 0, 200, 760, 50, value="", size=36, color=GOLD, active=False),
                          text("Respawn", 0, 200, 760, 56, value="", size=34, active=False)])


def match_displays():
    # The fire button auto-shoot hides is the touch controls' own.
    return Node("MatchDisplays", {"type": "Canvas", "sortingOrder": 12, "referenceResolution": [1280, 720],
                                  "matchWidthOrHeight": 1},
                {"type": "zr_AutoWeaponFire", "BarUI": Ref("AutoFireBar"), "BarImage": Ref("AutoFireBar/Fill")},
                children=[Node("Indicators", stretch(), {"type": "IndicatorsController"}), mini_map(), auto_fire_bar(),
                          kill_notice(), count_down(), kill_feed()] + standing() + [grenade_count(), notices()],
                layer=UI_LAYER)


# ---- The menu's canvas and scene ----

WINDOWS = [("MainMenu", main_menu), ("OptionsWindow", options_window), ("MultiplayerWindow", multiplayer_window),
           ("MissionMapWindow", mission_map_window), ("MissionWindow", mission_window), ("RateWindow", rate_window),
           ("OurGamesPopup", our_games_popup), ("RewardPopup", reward_popup), ("BankWindow", bank_window),
           ("OfferWindow", offer_window), ("ArsenalWindow", arsenal_window), ("DailyRewardWindow", daily_reward_window),
           ("BattlePassWindow", battle_pass_window), ("BattlePassOfferWindow", battle_pass_offer_window),
           ("DailyTasksWindow", daily_tasks_window)]
ITEMS = [("LanguageItem", language_item), ("MissionItem", mission_item), ("OurGamesItem", our_games_item),
         ("ArsenalItem", arsenal_item), ("BattlePassReward", battle_pass_reward), ("BattlePassLevel", battle_pass_level)]
EXISTING = ["GUI/Windows/NewsWindow", "GUI/Windows/ConfirmWindow", "GUI/Windows/SaveFailedWindow",
            "GUI/Windows/FakeAdsPopup"]


def menu_windows():
    templates = ["GUI/Windows/" + name for name, _ in WINDOWS] + EXISTING
    return Node("MenuWindows", {"type": "Canvas", "sortingOrder": 10, "referenceResolution": [1920, 1080],
                                "matchWidthOrHeight": 1},
                {"type": "WindowManager", "_container": Ref("Windows"), "windowTemplates": templates,
                 "_clickSound": Ref("")},
                dict(CLICK), {"type": "NewsShower"},
                children=[Node("Windows", stretch())], layer=UI_LAYER)


RIGHT_HAND = "Hips/Spine/Chest/RightShoulder/RightUpperArm/RightLowerArm/RightHand"


def stage(name, position, camera_name, camera_position, follow_equipped=True):
    """A character on a turntable with the weapon in its right hand, lit by a fill light (the
    scene's key light lights it too), seen by a camera on a pivot that dragging turns."""
    camera = {"type": "Camera", "fieldOfView": 34, "nearClipPlane": 0.1, "backgroundColor": [0.07, 0.08, 0.1, 1]}
    model = {"type": "MainMenuModel", "CameraPoint": name + "/CameraPoint",
             "_weaponContainer": name + "/Turntable/Character/" + RIGHT_HAND + "/WeaponContainer",
             "_ikController": name + "/Turntable/Character", "_turntable": name + "/Turntable", "_turnSpeed": 18}
    if not follow_equipped:
        # Seen only through the arsenal's view.
        camera["interfaceView"] = True
        model["_followEquipped"] = False
    return {"name": name, "position": position, "components": [model],
            "children": [{"name": "CameraPoint", "position": [0, 1.1, 0], "children": [
                              {"name": camera_name, "position": camera_position, "rotation": [2, -1, 0],
                               "components": [camera]}]},
                         {"name": "Turntable", "rotation": [0, 200, 0], "children": [
                              {"prefab": "Characters/MenuCharacter", "name": "Character"},
                              {"name": "Floor", "position": [0, -0.02, 0], "scale": [2.2, 0.02, 2.2],
                               "components": [{"type": "MeshRenderer", "primitive": "Cylinder", "material": "Stage",
                                               "color": [0.22, 0.24, 0.28, 1], "shadowCastingMode": "Off"}]}]},
                         {"name": "FillLight", "position": [-1.5, 2.2, -1.5], "components": [
                              {"type": "Light", "lightType": "Point", "color": [0.6, 0.7, 1], "intensity": 0.6,
                               "range": 6}]}]}


def menu_scene():
    icons = [{"type": "Coins", "sprite": "Icons/Coins"}, {"type": "Armor", "sprite": "Icons/Armor"},
             {"type": "MGL", "sprite": "Icons/MGL"}]
    # The menu canvas comes last: its windows are made when it wakes, and they find the icons
    # and the menu model awake by then (the music is zr_AudioController's, made on first use).
    # The arsenal's stage stands far below the menu's, out of its camera's sight.
    return {"objects": [
        {"name": "Icons", "components": [{"type": "ImageLoader", "_rewardIcons": icons}]},
        stage("MenuModel", [0, 0, 0], "MenuCamera", [0.1, 0.05, -4.6]),
        stage("ArsenalStage", [0, -100, 0], "ArsenalCamera", [0.1, 0.1, -3.6], follow_equipped=False),
        {"name": "KeyLight", "rotation": [40, 30, 0], "components": [
            {"type": "Light", "lightType": "Directional", "color": [1, 0.95, 0.88], "intensity": 0.9}]},
        {"name": "Purchaser", "components": [{"type": "Purchaser"}]},
        {"prefab": "GUI/MenuWindows"},
    ]}


def fix_component_type_fields(node):
    # A component whose own field is called "type" writes it as "type_" here (prefabs use "type"
    # for the component's name); the characteristic reads its kind from "type" of its own data,
    # so it is given as "chareType" instead.
    for c in node.components:
        if isinstance(c, dict) and "type_" in c:
            c["chareType"] = c.pop("type_")
    for child in node.children:
        fix_component_type_fields(child)


def main():
    for name, make in WINDOWS:
        root = make()
        fix_component_type_fields(root)
        write(ASSETS, "GUI/Windows/" + name, root)
    for name, make in ITEMS:
        write(ASSETS, "GUI/Items/" + name, make())
    write(ASSETS, "GUI/ResultsScreen", results_screen())
    write(ASSETS, "GUI/MiniMap/MiniMapIcon", mini_map_icon())
    write(ASSETS, "GUI/MatchDisplays", match_displays())
    write(ASSETS, "GUI/Animations/KillNotice", kill_notice_controller())
    write(ASSETS, "GUI/Animations/KillRing", kill_ring_controller())
    for name, make in (("AllyHealthBar", ally_health_bar), ("EnemyHealthBar", enemy_health_bar), ("DeadBody", dead_body)):
        write(ASSETS, "GUI/Indicators/" + name, make())
    write(ASSETS, "GUI/MenuWindows", menu_windows())
    write(ASSETS, "Scenes/MainMenu", menu_scene())
    with open(os.path.join(ASSETS, "Localization", "Localization.csv"), encoding="utf-8") as f:
        known = {row[0] for row in csv.reader(f) if row}
    missing = sorted(KEYS - known)
    if missing:
        print("keys missing from the table:", ", ".join(missing))
    for sprite in sorted(SPRITES):
        if not os.path.exists(os.path.join(ASSETS, sprite + ".png")):
            print("sprite missing:", sprite)
    print("OK")


main()
