# The battle pass's and the daily tasks' templates: the main menu's widget, the pass's window,
# its level and reward items and offer window, and the daily tasks' window with its rows.
from ui import *


def battle_pass_widget(x, y):
    return Node("BattlePass", rt(x, y, 400, 100, anchor=(0, 0.5)), image(BLUE), {"type": "Button"},
                {"type": "BattlePassWidget", "_seasonNumber": Ref("Season"), "_rewardIndex": Ref("Level"),
                 "_exp": Ref("Exp"), "_expVisual": Ref("Bar"), "_button": Ref("")}, active=False,
                children=[text("Title", -70, 26, 240, 40, "ui.menu.battlepass", size=26),
                          text("Season", 120, 26, 140, 40, value="", size=22, color=GOLD),
                          bar("Bar", -40, -12, 290, 14),
                          text("Level", 150, -12, 90, 32, value="", size=24, rich=True),
                          text("Exp", -40, -36, 290, 24, value="", size=18)])


def bar(name, x, y, w, h, active=None):
    """A progress bar the player cannot drag: a slider without a picture takes no taps."""
    return Node(name, rt(x, y, w, h), {"type": "Slider", "minValue": 0, "maxValue": 1}, active=active)


def battle_pass_reward():
    return Node("BattlePassReward", rt(0, 0, 200, 230), image(DARK), {"type": "Button"},
                {"type": "BattlePassItemUI", "_icon": Ref("Icon"), "_name": Ref("Name"), "_type": Ref("Type"),
                 "_lockIcon": Ref("Lock"), "_gotMark": Ref("Got"), "_button": Ref("")},
                children=[picture("Icon", 0, 25, 120, 120),
                          text("Name", 0, -55, 190, 40, value="", size=30, color=GOLD),
                          text("Type", 0, -88, 190, 30, value="", size=20),
                          picture("Lock", 70, 85, 44, 44, "Icons/Lock", active=False),
                          picture("Got", 0, 25, 100, 100, "Icons/Check", active=False)], layer=UI_LAYER)


def battle_pass_level():
    return Node("BattlePassLevel", rt(0, 0, 220, 640),
                {"type": "BattlePassItemBundleUI", "_commonItem": Ref("Common/Item"), "_premiumItem": Ref("Premium/Item"),
                 "_levelNumber": Ref("Number/Text"), "_levelNumberBack": Ref("Number"),
                 "_levelProgress": Ref("Progress"), "_currentLevelProgress": Ref("Current"),
                 "_currentLevelProgressText": Ref("CurrentText")},
                children=[Node("Number", rt(0, 285, 80, 50), image(WHITE, raycast=False),
                               children=[text("Text", 0, 0, 76, 46, value="0", size=30)]),
                          bar("Progress", 0, 235, 220, 16),
                          bar("Current", 0, 235, 220, 16, active=False),
                          text("CurrentText", 0, 205, 220, 30, value="", size=20, active=False),
                          nested("GUI/Items/BattlePassReward", "Common", 0, 70, 200, 230),
                          nested("GUI/Items/BattlePassReward", "Premium", 0, -190, 200, 230)], layer=UI_LAYER)


def battle_pass_window():
    root, panel = window("BattlePassWindow", {"type": "BattlePassWindow"}, 1840, 1000, "ui.battlepass.title")
    panel.add(text("Season", -700, 400, 360, 56, value="", size=40, color=GOLD),
              text("DaysLeft", -700, 350, 360, 40, value="", size=26),
              currency_panel(560, 430),
              text("Free", -830, 10, 150, 50, "ui.battlepass.free", size=28),
              text("Premium", -830, -250, 150, 50, "ui.battlepass.premium", size=28, color=GOLD),
              Node("List", rt(90, -60, 1620, 660), image(DARK), {"type": "ScrollRect", "content": Ref("Rows"),
                                                                "vertical": False}, children=[
                  Node("Rows", rt(0, 0, 220, 640, anchor=(0, 0.5), pivot=(0, 0.5)),
                       {"type": "HorizontalLayoutGroup", "spacing": 10, "fitToContent": True,
                        "childAlignment": "MiddleLeft"})]),
              button("Activate", -420, -440, 460, 90, "ui.battlepass.activate", color=GOLD),
              button("BuyExp", 380, -440, 560, 90, color=BLUE, children=[
                  text("Text", -170, 0, 200, 70, "ui.battlepass.buyxp", size=28),
                  text("Amount", 10, 0, 140, 60, value="", size=26, color=GOLD),
                  picture("Coin", 120, 0, 44, 44, "Icons/Coin"),
                  text("Price", 210, 0, 120, 60, value="", size=28)]))
    root.components[1].update({
        "_seasonNumber": Ref("Content/Panel/Season"), "_daysLeft": Ref("Content/Panel/DaysLeft"),
        "_template": "GUI/Items/BattlePassLevel", "_itemsRoot": Ref("Content/Panel/List/Rows"),
        "_activateButton": Ref("Content/Panel/Activate"), "_priceForExp": Ref("Content/Panel/BuyExp/Price"),
        "_expForBuy": Ref("Content/Panel/BuyExp/Amount"), "_buyExpButton": Ref("Content/Panel/BuyExp")})
    return root


def battle_pass_offer_window():
    root, panel = window("BattlePassOfferWindow", {"type": "BattlePassOfferWindow"}, 1300, 800)
    panel.add(text("Title", 0, 330, 1000, 64, value="", size=44),
              text("Season", -400, 260, 400, 44, value="", size=30, color=GOLD),
              text("DaysLeft", 400, 260, 400, 44, value="", size=26),
              Node("Items", rt(0, -10, 1180, 480),
                   {"type": "GridLayoutGroup", "cellSize": [200, 230], "spacing": [20, 20],
                    "constraint": "FixedColumnCount", "constraintCount": 5, "childAlignment": "UpperCenter"}),
              button("Buy", 0, -320, 460, 100, color=GREEN, extra=[{"type": "IAPButton", "productId": "pass_premium"}],
                     children=[picture("Coin", -120, 0, 48, 48, "Icons/Coin", active=False),
                               text("Price", 20, 0, 260, 70, value="", size=36)]))
    root.components[1].update({
        "_seasonNumber": Ref("Content/Panel/Season"), "_title": Ref("Content/Panel/Title"),
        "_daysLeft": Ref("Content/Panel/DaysLeft"), "_itemsRoot": Ref("Content/Panel/Items"),
        "_template": "GUI/Items/BattlePassReward", "_price": Ref("Content/Panel/Buy/Price"),
        "_iapButton": Ref("Content/Panel/Buy"), "_purchaseButton": Ref("Content/Panel/Buy"),
        "_softImage": Ref("Content/Panel/Buy/Coin")})
    return root


# ---- Daily tasks ----

def daily_task_row(name, y):
    return Node(name, rt(0, y, 1400, 180), image(DARK),
                {"type": "DailyTaskItemUI", "_icon": Ref("Icon"), "_back": Ref("Back"), "_isGivenBack": Ref("Given"),
                 "_progressVisual": Ref("Bar/Fill"), "_progressText": Ref("Bar/Text"), "_notification": Ref("Get/Dot"),
                 "_description": Ref("Description"), "_count": Ref("Count"), "_getButton": Ref("Get"),
                 "_refreshButton": Ref("Change"), "_scale": Ref("Get")},
                children=[text("Description", -290, 40, 760, 56, value="", size=32),
                          Node("Bar", rt(-290, -35, 720, 36), image(GREY, raycast=False), children=[
                              picture("Fill", 0, 0, 720, 36, color=BLUE, fill=0),
                              text("Text", 0, 0, 700, 34, value="0/0", size=24)]),
                          # The reward's picture keeps its shape (weapons are wide) on a lighter tile.
                          picture("Back", 190, 10, 150, 150, color=[1, 1, 1, 0.16]),
                          picture("Icon", 190, 20, 140, 100, keep_shape=True),
                          text("Count", 190, -50, 150, 40, value="", size=28, color=GOLD),
                          button("Change", 400, 0, 180, 90, color=GREY, children=[
                              picture("Advert", -55, 0, 48, 48, "Icons/Advert"),
                              text("Text", 25, 0, 120, 80, "ui.dailytasks.change", size=20)]),
                          button("Get", 590, 0, 180, 90, "ui.claim.button", color=GREEN, size=28,
                                 extra=[{"type": "ScalePulse", "amplitude": 0.06}],
                                 children=[picture("Dot", 80, 36, 26, 26, color=RED, active=False)]),
                          Node("Given", rt(0, 0, 1400, 180), image([0, 0, 0, 0.55]), active=False, children=[
                              picture("Check", 480, 0, 90, 90, "Icons/Check"),
                              text("Text", 630, 0, 200, 60, "ui.dailytasks.done", size=30, color=GREEN)])])


def daily_tasks_window():
    root, panel = window("DailyTasksWindow", {"type": "DailyTasksWindow"}, 1500, 860, "ui.dailytasks.title")
    rows = [("Task1", 200), ("Task2", 0), ("Task3", -200)]
    panel.add(*[daily_task_row(name, y) for name, y in rows])
    panel.add(text("Hint", 0, -360, 1200, 44, "ui.dailytasks.comeback", size=26, color=[0.7, 0.7, 0.7, 1]))
    root.components[1]["_dailyTasks"] = [Ref("Content/Panel/" + name) for name, _ in rows]
    return root


# ---- Results of a match (in the map scene, over the match) ----
