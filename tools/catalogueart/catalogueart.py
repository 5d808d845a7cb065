#!/usr/bin/env python3
"""Generates the static catalogues and their pictures.

    python3 tools/catalogueart/catalogueart.py            (from the repository root, after riggen)

writes assets/catalogues/*.json and assets/art/catalogues/**.svg: skin icons composed from the Tikkel
rig (player skins Char/B0..B26, bot looks Char/A0..A8), the boosters with their unavailable looks,
the mini-task pictures, the key-item sets with their victory icons, the night tiles and the reward
items (coin, diamond, skin). Names and
texts are in the tables below."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "riggen"))
sys.path.insert(0, HERE)

import pictures  # noqa: E402
from rigicon import Rig  # noqa: E402
from svg import Svg  # noqa: E402

PLAYER_SKINS = 27
BOT_LOOKS = 9

# id, kind, display name, detail, info text, levels and their modifiers
BOOSTERS = [
    (1, "BoostSpeed", "加速鞋", "跑得更快", "本局移动速度提高", [1.2, 1.3, 1.4]),
    (2, "ShowMap", "夜班地图", "看清全图", "本局显示目标的位置", [1.0]),
    (3, "MoreTime", "加班时间", "多一点时间", "本局倒计时增加", [15.0]),
    (4, "Shield", "护盾", "挡住一次抓捕", "本局被抓时保护一次", [1.0]),
    (5, "Magnet", "磁铁", "吸来金币", "本局自动吸取附近的金币", [3.0, 4.0]),
    (6, "DropStraw", "稻草人", "留下诱饵", "本局可以放下稻草人引开怪物", [1.0]),
]

# kind, display name, description
MISSIONS = [
    ("Wiring", "接线", "把同色的电线连起来"),
    ("MonitorTree", "浇树", "照看显示器上的小树"),
    ("RebootWifi", "重启网络", "重新启动无线路由器"),
    ("ChangeTemperature", "调温度", "把温度调到正确的数值"),
    ("EmptyGarbage", "倒垃圾", "拉下拉杆清空垃圾桶"),
    ("ReplaceWaterJug", "换水桶", "给饮水机换上新水桶"),
    ("WashingMachine", "洗衣服", "启动洗衣机"),
    ("UploadFile", "上传文件", "把文件上传完成"),
    ("ConveyorBelt", "传送带", "把货物送上传送带"),
    ("Beverage", "买饮料", "刷卡买一瓶饮料"),
    ("Camera", "监控", "检查监控摄像头"),
    ("MemoryButton", "记忆按钮", "按记住的顺序按下按钮"),
    ("Memory2Button", "记忆按钮二", "记住更多按钮的顺序"),
    ("PianoMemory", "弹钢琴", "弹出听到的旋律"),
    ("CameraTivi", "修电视", "调好电视的画面"),
    ("CharcoalDisc", "炭盘", "转动炭盘到位"),
    ("FindBear", "找小熊", "在房间里找到小熊"),
    ("PutBox", "放箱子", "把箱子放到架子上"),
    ("CloseBox", "封箱子", "把箱子封好"),
]

# night: name, free, most played, coming soon
NIGHTS = [
    ("第一夜", True, False, False), ("第二夜", False, True, False), ("第三夜", False, False, False),
    ("第四夜", False, False, False), ("第五夜", False, False, False), ("第六夜", False, False, False),
    ("第七夜", False, False, True), ("第八夜", False, False, False), ("第九夜", False, False, False),
    ("第十夜", False, False, True),
]

ITEM_SETS = 3
ITEMS_PER_SET = 6


class Writer:
    def __init__(self, assets):
        self.assets = assets
        self.count = 0

    def svg(self, relative, drawing):
        return self.text(relative, drawing.text() if isinstance(drawing, Svg) else drawing)

    def text(self, relative, text):
        path = os.path.join(self.assets, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        self.count += 1
        return relative

    def json(self, name, value):
        with open(os.path.join(self.assets, "catalogues", name), "w") as f:
            json.dump(value, f, ensure_ascii=False, indent=2)
            f.write("\n")


def main():
    assets = os.path.abspath(os.path.join(HERE, "..", "..", "assets"))
    out = Writer(assets)
    art = "art/catalogues/"
    os.makedirs(os.path.join(assets, "catalogues"), exist_ok=True)

    rig = Rig(assets)
    out.json("SkinResourceData.json", {
        "listSkinResource": [{"id": i, "icon": out.svg(f"{art}skins/skin_b{i}.svg", rig.icon(f"Char/B{i}", "#463a80"))}
                             for i in range(PLAYER_SKINS)],
        "listSkinBot": [{"id": i, "icon": out.svg(f"{art}skins/bot_a{i}.svg", rig.icon(f"Char/A{i}", "#3b2f6e"))}
                        for i in range(BOT_LOOKS)],
    })

    skills = []
    for id_, kind, name, detail, text, modifiers in BOOSTERS:
        drawing = pictures.booster(kind)
        skills.append({"skillNameString": name, "id": id_, "skillName": kind,
                       "icon": out.svg(f"{art}boosters/{kind}.svg", drawing),
                       "iconOff": out.svg(f"{art}boosters/{kind}_off.svg", pictures.greyed(drawing)),
                       "detail": detail, "skillInfoText": text, "levelMax": len(modifiers),
                       "stats": [{"statsModifier": m} for m in modifiers]})
    out.json("SkillInfoData.json", {"listSkillInfo": skills})

    out.json("MissionIngameData.json", {"missionIngameInfo": [
        {"name": name, "missionIngameName": kind,
         "normalSprite": out.svg(f"{art}missions/{kind}.svg", pictures.mission(kind, False)),
         "completedSprite": out.svg(f"{art}missions/{kind}_done.svg", pictures.mission(kind, True)),
         "description": description}
        for kind, name, description in MISSIONS]})

    sets = []
    for c in range(1, ITEM_SETS + 1):
        items = [f"art/rigs/tikkel/item{c}_{i}.svg" for i in range(ITEMS_PER_SET)]
        texts = [open(os.path.join(assets, item)).read() for item in items]
        sets.append({"items": items,
                     "itemsWhite": [out.text(f"{art}items/item{c}_{i}_white.svg", pictures.whitened(t))
                                    for i, t in enumerate(texts)],
                     "iconWin": out.svg(f"{art}items/set{c}_win.svg", pictures.icon_win(texts[0]))})
    out.json("ItemsIngameData.json", {"listItemIngame": sets})

    out.json("MapModeResourceData.json", {"ListInfoMap": [
        {"modeGameType": i, "ModeIMG": out.svg(f"{art}nights/night_{i + 1}.svg", pictures.night(i, soon)),
         "ModeText": name, "isUnlockFree": free, "isMostPlayer": most, "isCommingSoon": soon,
         "isSkipCheckUnlockFirst": False}
        for i, (name, free, most, soon) in enumerate(NIGHTS)]})
    out.json("ItemResourceData.json", {"listItemResource": [
        {"type": kind, "icon": out.svg(f"{art}items/resource_{kind.lower()}.svg", pictures.item_resource(kind))}
        for kind in pictures.ITEMS]})
    print(f"assets/catalogues: 6 catalogues, {out.count} pictures")


if __name__ == "__main__":
    main()
