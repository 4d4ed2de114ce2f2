#!/usr/bin/env python3
"""Write Quillet's bundled sample game and the five summary-table files.

Output (relative to the repository root):

    samples/zone/fsgame.ltx
    samples/zone/gamedata/config/...      LTX files, string tables, ui_icons_npc.xml
    samples/zone/README.md                (UTF-8)
    data/table_slot2.txt, data/table_slot1.txt, data/table_ammo.txt,
    data/table_artefact.txt, data/table_outfit.txt

Every game file and table file is Windows-1251 text with CR LF line ends,
as the retail game ships them.  The content is our own: it imitates the
layout of the game's files (tabs, inline ";" comments, parent sections after
"]:", #include lines) but copies none of them.

The script is deterministic and uses the standard library only.  After
writing, it checks its own output (encoding, line ends, includes, string ids,
inventory rectangles, NPC figure rectangles, the lists the editor builds) and
exits with status 1 on the first problem.

Usage:  python3 tools/make_sample_game.py [--check-only]
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "samples", "zone")
CONFIG = os.path.join(GAME, "gamedata", "config")
DATA = os.path.join(ROOT, "data")

GRID_CELLS = 20          # 1024 / 50 = 20 whole cells each way
NPC_TEXTURE_W, NPC_TEXTURE_H = 1024, 640   # tools/draw_textures draws it so
NPC_W, NPC_H = 128, 320
NPC_Y_OFFSET = 384


# ---------------------------------------------------------------------------
# helpers
# ---------------------------------------------------------------------------

def write_text(path, lines, encoding="cp1251", eol="\r\n"):
    """Write lines, each terminated by `eol` (CR LF for the game's files)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(line + eol for line in lines)
    with open(path, "wb") as f:
        f.write(text.encode(encoding))


def kv(key, value, comment=None, col=32):
    """An LTX key line, padded with tabs (tab width 4) to column `col`."""
    pad = max(1, (col - len(key) + 3) // 4)
    line = key + "\t" * pad + "= " + str(value)
    if comment:
        line += "\t\t; " + comment
    return line


def banner(title):
    bar = ";" + "-" * 77
    return [bar, ";\t\t" + title, bar]


# ---------------------------------------------------------------------------
# the items
# ---------------------------------------------------------------------------

# Weapons.  grid = (x, y, width, height) in 50-pixel cells.
RIFLES = [
    dict(file="w_ak74.ltx", sec="wpn_ak74", parents="identity_immunities,default_weapon",
         cls="WP_AK74", visual=r"weapons\ak74\wpn_ak74", inv="wpn-ak74",
         name="АК-74", weight="3.3", cost="2200", mag="30", disp="0.2",
         hit="0.35, 0.39, 0.42, 0.45", impulse="140", dist="1000", speed="900", rpm="600",
         sil="0", scope="2", gl="2", ammo="ammo_5.45x39_fmj, ammo_5.45x39_ap",
         hit_type="fire_wound", sil_x="186", sil_y="8", zoom="true", grid=(0, 0, 5, 2)),
    dict(file="w_abakan.ltx", sec="wpn_abakan", parents="identity_immunities",
         cls="WP_AK74", visual=r"weapons\abakan\wpn_abakan", inv="wpn-abakan",
         name="АН-94 «Абакан»", weight="3.6", cost="3800", mag="30", disp="0.1",
         hit="0.38, 0.41, 0.44, 0.47", impulse="150", dist="1000", speed="900", rpm="650",
         sil="2", scope="2", gl="0", ammo="ammo_5.45x39_fmj, ammo_5.45x39_ap",
         hit_type="fire_wound", sil_x="190", sil_y="10", zoom="true", grid=(5, 0, 5, 2)),
    dict(file="w_svd.ltx", sec="wpn_svd", parents="identity_immunities",
         cls="WP_SVD", visual=r"weapons\svd\wpn_svd", inv="wpn-svd",
         name="Снайперская винтовка СВД", weight="4.3", cost="6500", mag="10", disp="0.05",
         hit="0.95, 1.0, 1.05, 1.1", impulse="250", dist="1200", speed="830", rpm="60",
         sil="0", scope="1", gl="0", ammo="ammo_7.62x54_7h1",
         hit_type="fire_wound", sil_x="0", sil_y="0", zoom="true", grid=(10, 0, 6, 2)),
    dict(file="w_toz34.ltx", sec="wpn_toz34", parents="identity_immunities",
         cls="WP_BM16", visual=r"weapons\toz34\wpn_toz34", inv="wpn-toz34",
         name="Двустволка ТОЗ-34", weight="3.2", cost="900", mag="2", disp="0.6",
         hit="0.45, 0.48, 0.5, 0.52", impulse="75", dist="80", speed="300", rpm="300",
         sil="0", scope="0", gl="0", ammo="ammo_12x70_buck",
         hit_type="fire_wound", sil_x="0", sil_y="0", zoom="false", grid=(0, 2, 6, 2)),
    dict(file="w_mp5.ltx", sec="wpn_mp5", parents="identity_immunities",
         cls="WP_MP5", visual=r"weapons\mp5\wpn_mp5", inv="wpn-mp5",
         name="Пистолет-пулемёт MP5", weight="2.6", cost="1600", mag="30", disp="0.35",
         hit="0.3, 0.32, 0.34, 0.36", impulse="110", dist="400", speed="400", rpm="800",
         sil="2", scope="0", gl="0", ammo="ammo_9x19_fmj",
         hit_type="fire_wound", sil_x="152", sil_y="6", zoom="true", grid=(6, 2, 4, 2)),
    dict(file="w_rg6.ltx", sec="wpn_rg-6", parents="identity_immunities",
         cls="WP_RG6", visual=r"weapons\rg6\wpn_rg6", inv="wpn-rg-6",
         name="Гранатомёт РГ-6", weight="6.0", cost="9000", mag="6", disp="0.3",
         hit="1.5, 1.5, 1.5, 1.5", impulse="300", dist="300", speed="60", rpm="120",
         sil="0", scope="0", gl="0", ammo="ammo_vog-25",
         hit_type="explosion", sil_x="0", sil_y="0", zoom="true", grid=(10, 2, 5, 2)),
]

PISTOLS = [
    dict(file="w_pm.ltx", sec="wpn_pm", parents="identity_immunities",
         cls="WP_PM", visual=r"weapons\pm\wpn_pm", inv="wpn-pm",
         name="Пистолет Макарова", weight="0.73", cost="400", mag="8", disp="0.5",
         hit="0.25, 0.26, 0.27, 0.28", impulse="100", dist="100", speed="290", rpm="300",
         sil="2", scope="0", gl="0", ammo="ammo_9x18_fmj, ammo_9x18_pmm",
         hit_type="fire_wound", sil_x="62", sil_y="4", zoom="true", grid=(0, 4, 2, 2)),
    dict(file="w_ups.ltx", sec="wpn_usp", parents="identity_immunities",
         cls="WP_USP45", visual=r"weapons\usp\wpn_usp", inv="wpn-usp",
         name="USP Compact", weight="0.85", cost="2100", mag="8", disp="0.35",
         hit="0.45, 0.47, 0.5, 0.52", impulse="130", dist="150", speed="270", rpm="360",
         sil="2", scope="0", gl="0", ammo="ammo_11.43x23_fmj",
         hit_type="fire_wound", sil_x="64", sil_y="2", zoom="true", grid=(2, 4, 2, 2)),
    dict(file="w_fort.ltx", sec="wpn_fort", parents="identity_immunities",
         cls="WP_PM", visual=r"weapons\fort\wpn_fort", inv="wpn-fort",
         name="Форт-12", weight="0.9", cost="800", mag="12", disp="0.45",
         hit="0.27, 0.29, 0.3, 0.32", impulse="100", dist="110", speed="300", rpm="330",
         sil="0", scope="0", gl="0", ammo="ammo_9x18_fmj, ammo_9x18_pmm",
         hit_type="fire_wound", sil_x="0", sil_y="0", zoom="true", grid=(4, 4, 2, 2)),
    dict(file="w_colt1911.ltx", sec="wpn_colt1911", parents="identity_immunities",
         cls="WP_LR300", visual=r"weapons\colt1911\wpn_colt1911", inv="wpn-colt1911",
         name="Кольт M1911", weight="1.1", cost="1500", mag="7", disp="0.4",
         hit="0.5, 0.52, 0.55, 0.57", impulse="140", dist="120", speed="250", rpm="300",
         sil="2", scope="0", gl="0", ammo="ammo_11.43x23_fmj",
         hit_type="fire_wound", sil_x="66", sil_y="3", zoom="true", grid=(6, 4, 2, 2)),
]

KNIFE = dict(file="w_knife.ltx", sec="wpn_knife", inv="wpn-knife", name="Нож",
             weight="0.5", cost="70", grid=(16, 0, 2, 1))
GRENADE = dict(file="w_rgd5.ltx", sec="wpn_rgd5", inv="grenade-rgd5", name="Граната РГД-5",
               weight="0.35", cost="150", grid=(18, 0, 1, 1))

# Ammunition sections kept in weapons.ltx.
AMMO = [
    dict(sec="ammo_9x18_fmj", inv="ammo-9x18-fmj", short="9x18", name="Патроны 9x18 мм",
         cost="70", box="20", weight="0.2", k=("1", "3", "1", "1", "1", "1", "1"),
         tracer="off", color="0", explosive="off", unlim="false", grid=(0, 6, 1, 1)),
    dict(sec="ammo_9x18_pmm", inv="ammo-9x18-pmm", short="9x18 ПММ", name="Патроны 9x18 мм ПММ",
         cost="110", box="20", weight="0.2", k=("1", "2", "1.1", "1", "1.25", "1", "1"),
         tracer="on", color="1", explosive="off", unlim="false", grid=(1, 6, 1, 1)),
    dict(sec="ammo_11.43x23_fmj", inv="ammo-11.43x23-fmj", short=".45ACP", name="Патроны .45 ACP",
         cost="160", box="15", weight="0.25", k=("1", "2.5", "1.05", "1.1", "1", "1", "1"),
         tracer="off", color="0", explosive="off", unlim="false", grid=(2, 6, 1, 1)),
    dict(sec="ammo_5.45x39_fmj", inv="ammo-5.45x39-fmj", short="5.45x39", name="Патроны 5,45x39 мм",
         cost="140", box="30", weight="0.3", k=("1", "1", "1", "1", "1", "1", "1"),
         tracer="on", color="0", explosive="off", unlim="true", grid=(3, 6, 1, 1)),
    dict(sec="ammo_5.45x39_ap", inv="ammo-5.45x39-ap", short="5.45x39 БП",
         name="Патроны 5,45x39 мм бронебойные",
         cost="230", box="30", weight="0.3", k=("1", "1", "0.9", "1", "1.6", "1.4", "1"),
         tracer="on", color="2", explosive="off", unlim="false", grid=(4, 6, 1, 1)),
    dict(sec="ammo_9x19_fmj", inv="ammo-9x19-fmj", short="9x19", name="Патроны 9x19 мм Парабеллум",
         cost="90", box="30", weight="0.25", k=("1", "1.5", "1", "1", "1", "1", "1"),
         tracer="off", color="0", explosive="off", unlim="false", grid=(5, 6, 1, 1)),
    dict(sec="ammo_7.62x54_7h1", inv="ammo-7.62x54-7h1", short="7.62x54", name="Патроны 7,62x54 мм 7Н1",
         cost="300", box="20", weight="0.4", k=("1.2", "0.5", "1.1", "1.2", "1.5", "1.2", "1"),
         tracer="on", color="3", explosive="off", unlim="false", grid=(6, 6, 2, 1)),
    dict(sec="ammo_12x70_buck", inv="ammo-12x70-buck", short="12x70 др.", name="Патроны 12x70 дробь",
         cost="40", box="10", weight="0.3", k=("0.8", "12", "1", "0.6", "0.5", "0.3", "10"),
         tracer="off", color="4", explosive="off", unlim="false", grid=(8, 6, 2, 1)),
]
# A grenade kept among the ammunition, with a name not containing "ammo".
VOG = dict(sec="ammo_vog-25", inv="grenade-vog-25", short="ВОГ-25", name="Граната ВОГ-25",
           cost="150", box="1", weight="0.08", k=("1", "1", "1", "1", "1.25", "1", "0"),
           tracer="off", color="0", explosive="on", unlim="true", grid=(19, 0, 1, 1))

OUTFITS = [
    dict(sec="novice_outfit", inv="novice_outfit_name", desc="novice_outfit_description",
         name="Кожаная куртка новичка", visual=r"equipments\novice_suit",
         actor=r"actors\hero\stalker_novice.ogf", weight="3.0", cost="1000", scale="0,11",
         prot=("0.1", "0.1", "0.1", "0.1", "0.0", "0.0", "0.1", "0.1", "0.1"),
         imm=("0.04", "0.01", "0.04", "0.025", "0.00", "0.00", "0.04", "0.04", "0.015"),
         icon="npc_icon_novice_outfit", npc=(0, 384), grid=(0, 8, 2, 3)),
    dict(sec="bandit_outfit", inv="bandit_outfit_name", desc="bandit_outfit_description",
         name="Плащ бандита", visual=r"equipments\bandit_suit",
         actor=r"actors\hero\stalker_bandit.ogf", weight="3.5", cost="3000", scale="0,6",
         prot=("0.1", "0.15", "0.1", "0.15", "0.0", "0.0", "0.1", "0.1", "0.15"),
         imm=("0.035", "0.01", "0.035", "0.02", "0.00", "0.00", "0.035", "0.035", "0.012"),
         icon="npc_icon_bandit_outfit", npc=(128, 384), grid=(2, 8, 2, 3)),
    dict(sec="stalker_outfit", inv="stalker_outfit_name", desc="stalker_outfit_description",
         name="Комбинезон «Заря»", visual=r"equipments\stalker_suit",
         actor=r"actors\hero\stalker_stalker.ogf", weight="5.0", cost="5000", scale="2,11",
         prot=("0.2", "0.2", "0.3", "0.2", "0.25", "0.0", "0.3", "0.2", "0.2"),
         imm=("0.03", "0.008", "0.03", "0.02", "0.005", "0.00", "0.03", "0.03", "0.01"),
         icon="npc_icon_stalker_outfit", npc=(256, 384), grid=(4, 8, 2, 3)),
    dict(sec="svoboda_outfit", inv="svoboda_outfit_name", desc="svoboda_outfit_description",
         name="Комбинезон «Ветер свободы»", visual=r"equipments\svoboda_suit",
         actor=r"actors\hero\stalker_freedom.ogf", weight="6.0", cost="9000", scale="4,11",
         prot=("0.25", "0.3", "0.3", "0.3", "0.3", "0.0", "0.3", "0.3", "0.35"),
         imm=("0.025", "0.007", "0.025", "0.018", "0.004", "0.00", "0.025", "0.025", "0.009"),
         icon="npc_icon_svoboda_outfit", npc=(384, 384), grid=(6, 8, 2, 3)),
    dict(sec="ecolog_outfit", inv="ecolog_outfit_name", desc="ecolog_outfit_description",
         name="Научный костюм ССП-99", visual=r"equipments\ecolog_suit",
         actor=r"actors\hero\stalker_ecolog.ogf", weight="4.0", cost="12000", scale="6,11",
         prot=("0.9", "0.05", "0.9", "0.05", "0.95", "0.0", "0.9", "0.05", "0.05"),
         imm=("0.01", "0.015", "0.01", "0.03", "0.001", "0.00", "0.01", "0.04", "0.02"),
         icon="npc_icon_ecolog_outfit", npc=(0, 704), grid=(8, 8, 2, 2)),
    dict(sec="exo_outfit", inv="exo_outfit_name", desc="exo_outfit_description",
         name="Экзоскелет", visual=r"equipments\exo_suit",
         actor=r"actors\hero\stalker_exo.ogf", weight="15.0", cost="40000", scale="8,11",
         prot=("0.5", "0.6", "0.4", "0.6", "0.5", "0.0", "0.5", "0.6", "0.7"),
         imm=("0.02", "0.004", "0.02", "0.01", "0.003", "0.00", "0.02", "0.015", "0.005"),
         icon="npc_icon_exo_outfit", npc=(128, 704), grid=(10, 8, 2, 3)),
]
NPC_WITHOUT = ("npc_icon_without_outfit", 512, 384)

ARTEFACTS = [
    dict(sec="af_medusa", inv="af-medusa", name="«Медуза»", visual=r"physics\anomaly\artefact_medusa.ogf",
         weight="0.5", cost="1000", speeds=("0.0", "0.0005", "0.0", "0.0", "0.0"),
         imm=("1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "0.9"), grid=(0, 12)),
    dict(sec="af_night_star", inv="af-night-star", name="«Ночная звезда»",
         visual=r"physics\anomaly\artefact_night_star.ogf",
         weight="0.5", cost="6000", speeds=("0.0", "0.001", "0.0", "0.0", "0.0"),
         imm=("1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "0.7"), grid=(1, 12)),
    dict(sec="af_gravi", inv="af-gravi", name="«Грави»", visual=r"physics\anomaly\artefact_gravi.ogf",
         weight="0.5", cost="4000", speeds=("0.0", "0.0007", "0.0", "0.0", "0.0"),
         imm=("1.0", "0.8", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0", "1.0"), grid=(2, 12)),
    dict(sec="af_blood", inv="af-blood", name="«Кровь камня»", visual=r"physics\anomaly\artefact_blood.ogf",
         weight="0.5", cost="1500", speeds=("0.0001", "0.0", "0.0", "0.0", "0.002"),
         imm=("1.0", "1.0", "1.0", "1.1", "1.0", "1.0", "1.0", "1.0", "1.0"), grid=(3, 12)),
    dict(sec="af_electra_flash", inv="af-electra-flash", name="«Вспышка»",
         visual=r"physics\anomaly\artefact_flash.ogf",
         weight="0.5", cost="3000", speeds=("0.0", "0.0", "0.0", "0.003", "0.0"),
         imm=("1.0", "1.0", "0.6", "1.0", "1.1", "1.0", "1.0", "1.0", "1.0"), grid=(4, 12)),
    dict(sec="af_rusty_thorn", inv="af-rusty-thorn", name="«Колючка»",
         visual=r"physics\anomaly\artefact_thorn.ogf",
         weight="0.3", cost="800", speeds=("-0.0005", "-0.0002", "0.0", "0.0", "-0.001"),
         imm=("1.0", "1.0", "1.0", "1.0", "0.8", "1.0", "1.0", "1.0", "1.0"), grid=(5, 12)),
]

IMMUNITY_KEYS = ["burn_immunity", "strike_immunity", "shock_immunity", "wound_immunity",
                 "radiation_immunity", "telepatic_immunity", "chemical_burn_immunity",
                 "explosion_immunity", "fire_wound_immunity"]
PROTECTION_KEYS = [k.replace("_immunity", "_protection") for k in IMMUNITY_KEYS]

# The editor's key lists, key names only (the part before ";").
KEYS_SLOT2 = ["visual", "inv_name", "description", "inv_grid_width", "inv_grid_height",
              "inv_grid_x", "inv_grid_y", "inv_weight", "cost", "ammo_mag_size", "ammo_class",
              "fire_dispersion_base", "hit_power", "hit_impulse", "hit_type", "fire_distance",
              "bullet_speed", "rpm", "silencer_status", "silencer_name", "silencer_x",
              "silencer_y", "zoom_enabled", "scope_status", "grenade_launcher_status"]
KEYS_SLOT1 = KEYS_SLOT2[:23]
KEYS_AMMO = ["GroupControlSection", "discovery_dependency", "$spawn", "class", "cform", "visual",
             "description", "$prefetch", "cost", "box_size", "inv_name", "inv_name_short",
             "inv_weight", "inv_grid_width", "inv_grid_height", "inv_grid_x", "inv_grid_y",
             "k_dist", "k_disp", "k_hit", "k_impulse", "k_pierce", "impair", "buck_shot",
             "tracer", "tracers_color_ID", "wm_size", "explosive", "can_be_unlimited"]
KEYS_OUTFIT = ["visual", "actor_visual", "ef_equipment_type", "inv_name", "description",
               "inv_weight", "inv_grid_width", "inv_grid_height", "inv_grid_x", "inv_grid_y",
               "full_icon_name", "cost", "full_scale_icon"] + PROTECTION_KEYS + ["immunities_sect"]
KEYS_ARTEFACT = ["visual", "description", "inv_name", "inv_weight", "inv_grid_x", "inv_grid_y",
                 "cost", "health_restore_speed", "radiation_restore_speed",
                 "satiety_restore_speed", "power_restore_speed", "bleeding_restore_speed",
                 "hit_absorbation_sect"]


def weapon_desc_id(w):
    return "enc_weapons1_" + w["inv"]


def ammo_desc_id(a):
    return "enc_weapons1_ammo_" + a["inv"]


def af_desc_id(a):
    return "enc_zone_artifact_" + a["inv"]


def absorb_sect(a):
    return a["sec"] + "_absorbation"


def immunity_sect(o):
    return "sect_" + o["sec"] + "_immunities"


# ---------------------------------------------------------------------------
# LTX files
# ---------------------------------------------------------------------------

def fsgame_lines():
    return [
        "; Файловая система игры: корни и папки данных",
        "$app_data_root$\t\t= false\t| false\t| $fs_root$\t\t| userdata\\",
        "$arch_dir$\t\t\t= false\t| false\t| $fs_root$",
        "$game_arch_mp$\t\t= false\t| false\t| $fs_root$\t\t| mp\\",
        "$game_data$\t\t\t= false\t| true\t| $fs_root$\t\t| gamedata\\",
        "$game_config$\t\t= false\t| true\t| $game_data$\t| config\\",
        "$game_scripts$\t\t= false\t| true\t| $game_data$\t| scripts\\",
        "$game_textures$\t\t= false\t| true\t| $game_data$\t| textures\\",
        "$game_meshes$\t\t= false\t| true\t| $game_data$\t| meshes\\",
        "$game_sounds$\t\t= false\t| true\t| $game_data$\t| sounds\\",
        "$game_saves$\t\t= true\t| false\t| $app_data_root$\t| savedgames\\",
        "$logs$\t\t\t\t= true\t| false\t| $app_data_root$\t| logs\\",
        "$screenshots$\t\t= true\t| false\t| $app_data_root$\t| screenshots\\",
    ]


def weapon_lines(w, slot, comment_title):
    x, y, gw, gh = w["grid"]
    hud = w["sec"] + "_hud"
    head = "[%s]:%s" % (w["sec"], w["parents"])
    out = banner(comment_title) + [head]
    out += [
        kv("GroupControlSection", "spawn_group"),
        kv("discovery_dependency", ""),
        kv("$spawn", '"weapons\\%s"' % w["sec"][4:], "имя в редакторе уровней"),
        kv("$npc", "on"),
        kv("$prefetch", "8"),
        kv("scheduled", "off"),
        kv("cform", "skeleton"),
        kv("class", w["cls"], "класс оружия в движке"),
        kv("description", weapon_desc_id(w)),
        "",
        kv("cost", w["cost"], "цена предмета"),
        kv("weapon_class", "assault_rifle" if slot == 2 else "pistol"),
        "",
        kv("ammo_mag_size", w["mag"], "ёмкость магазина"),
        kv("fire_modes", "1, -1" if slot == 2 else "1"),
        kv("ammo_class", w["ammo"], "секции используемых патронов"),
        "",
        kv("slot", slot, "слот в инвентаре"),
        kv("animation_slot", slot),
        "",
        kv("inv_name", w["inv"], "имя в инвентаре"),
        kv("inv_name_short", w["inv"]),
        kv("inv_weight", w["weight"], "вес в инвентаре"),
        "",
        kv("inv_grid_width", gw, "размер и место иконки"),
        kv("inv_grid_height", gh),
        kv("inv_grid_x", x, "в клетках текстуры ui_icon_equipment"),
        kv("inv_grid_y", y),
        "",
        ";" + "-" * 77,
        "; базовая дисперсия и отдача",
        kv("fire_dispersion_base", w["disp"], "угол базовой дисперсии, градусы"),
        kv("cam_relax_speed", "5"),
        kv("cam_dispersion", "0.15"),
        "",
        "; ТТХ",
        kv("hit_power", w["hit"], "урон по уровням сложности"),
        kv("hit_impulse", w["impulse"]),
        kv("hit_type", w["hit_type"]),
        kv("fire_distance", w["dist"], "дальность полёта пули"),
        kv("bullet_speed", w["speed"], "начальная скорость пули"),
        kv("rpm", w["rpm"], "выстрелов в минуту"),
        "",
        kv("visual", w["visual"], "модель от третьего лица"),
        kv("hud", hud),
        "",
        ";addons",
        kv("scope_status", w["scope"], "0 - нет, 1 - несъемный"),
        kv("silencer_status", w["sil"], "2 - съемный"),
        kv("grenade_launcher_status", w["gl"]),
        "",
        kv("zoom_enabled", w["zoom"], "режим прицеливания"),
        kv("scope_zoom_factor", "50"),
        kv("silencer_name", "wpn_addon_silencer", "секция глушителя"),
        kv("silencer_x", w["sil_x"], "смещение на иконке"),
        kv("silencer_y", w["sil_y"]),
        "",
        "[%s]" % hud,
        kv("item_visual", w["visual"].replace("\\wpn_", "\\wpn_hud_")),
        kv("fire_point", "0,0.08,0.45"),
        kv("zoom_offset", "-0.05,0.02,0.1"),
    ]
    return out


def knife_lines():
    k = KNIFE
    x, y, gw, gh = k["grid"]
    return banner("НОЖ") + [
        "[%s]:identity_immunities" % k["sec"],
        kv("GroupControlSection", "spawn_group"),
        kv("$spawn", '"weapons\\knife"'),
        kv("cform", "skeleton"),
        kv("class", "WP_KNIFE"),
        kv("description", weapon_desc_id(k)),
        kv("visual", r"weapons\knife\wpn_knife.ogf"),
        kv("inv_name", k["inv"]),
        kv("inv_name_short", k["inv"]),
        kv("inv_weight", k["weight"]),
        kv("inv_grid_width", gw),
        kv("inv_grid_height", gh),
        kv("inv_grid_x", x),
        kv("inv_grid_y", y),
        "",
        kv("slot", "0", "нож всегда в нулевом слоте"),
        kv("animation_slot", "5"),
        kv("cost", k["cost"]),
        kv("hit_type", "wound"),
        kv("hit_power", "0.6, 0.7, 0.8, 0.9"),
        kv("fire_distance", "1.2"),
    ]


def grenade_lines():
    g = GRENADE
    x, y, gw, gh = g["grid"]
    return banner("ГРАНАТА") + [
        "[%s]:identity_immunities" % g["sec"],
        kv("GroupControlSection", "spawn_group"),
        kv("$spawn", '"weapons\\grenade_rgd5"'),
        kv("class", "G_RGD5"),
        kv("cform", "skeleton"),
        kv("visual", r"weapons\rgd5\wpn_rgd5.ogf"),
        kv("description", weapon_desc_id(g)),
        kv("inv_name", g["inv"]),
        kv("inv_name_short", g["inv"]),
        kv("inv_weight", g["weight"], ".1"),
        kv("inv_grid_width", gw),
        kv("inv_grid_height", gh),
        kv("inv_grid_x", x),
        kv("inv_grid_y", y),
        kv("animation_slot", "7"),
        kv("slot", "3"),
        kv("cost", g["cost"]),
        kv("blast", "2.5"),
        kv("blast_r", "6"),
        kv("frags", "40"),
    ]


def defines_lines():
    """The parents every item names, loaded before the item files."""
    immunities = ["burn", "strike", "shock", "wound", "wound_2", "radiation",
                  "telepatic", "chemical_burn", "explosion", "fire_wound"]
    return banner("общие родители предметов") + [
        "[sect_identity_immunities]\t\t; ничего не ослабляет",
    ] + [kv(name + "_immunity", "1.0") for name in immunities] + [
        "",
        "[identity_immunities]",
        kv("immunities_sect", "sect_identity_immunities"),
        "",
        "[default_weapon]\t\t; общие значения оружия: в примере своих нет",
        "",
    ]


def fuse_lines():
    return [
        "; взрыватель замедленного действия: для бочек, баков и прочего",
        "[delayed_action_fuse]",
        "condition_to_explode\t=0.f",
        "time_to_explode\t\t\t=3.f",
        "set_timer_particles\t\t=weapons\\fuse_sparks",
        "",
    ]


def ammo_section(a, parent="ammo_base"):
    x, y, gw, gh = a["grid"]
    k = a["k"]
    return [
        "[%s]:%s" % (a["sec"], parent),
        kv("GroupControlSection", "spawn_group"),
        kv("discovery_dependency", "ammo_base"),
        kv("$spawn", '"weapons\\ammo\\%s"' % a["sec"], "имя в редакторе уровней"),
        kv("class", "A_VOG25" if a is VOG else "AMMO"),
        kv("cform", "skeleton"),
        kv("visual", "weapons\\ammo\\%s.ogf" % a["sec"]),
        kv("description", ammo_desc_id(a)),
        kv("$prefetch", "64"),
        "",
        kv("cost", a["cost"]),
        kv("box_size", a["box"], "патронов в пачке"),
        "",
        kv("inv_name", a["inv"]),
        kv("inv_name_short", a["inv"] + "_s"),
        kv("inv_weight", a["weight"]),
        "",
        kv("inv_grid_width", gw),
        kv("inv_grid_height", gh),
        kv("inv_grid_x", x),
        kv("inv_grid_y", y),
        "",
        kv("k_dist", k[0]),
        kv("k_disp", k[1]),
        kv("k_hit", k[2]),
        kv("k_impulse", k[3]),
        kv("k_pierce", k[4]),
        kv("impair", k[5]),
        kv("buck_shot", k[6], "пуль в патроне"),
        kv("tracer", a["tracer"]),
        kv("tracers_color_ID", a["color"], "номер цвета из tracers_color_table"),
        kv("wm_size", "0.05"),
        kv("explosive", a["explosive"]),
        ";можно ли стрелять без счёта патронов",
        kv("can_be_unlimited", a["unlim"]),
        "",
    ]


INCLUDES = ([w["file"] for w in RIFLES[:3]] + [KNIFE["file"], GRENADE["file"]]
            + [w["file"] for w in RIFLES[3:]] + [p["file"] for p in PISTOLS])


def weapons_ltx_lines():
    out = ['#include "delayed_action_fuse.ltx"']
    for name in INCLUDES[:5]:
        out.append('#include "%s"' % name)
    out.append("")
    out.append(';#include "w_gauss.ltx"\t\t; убрано из примера, файла нет')
    for name in INCLUDES[5:]:
        out.append('#include "%s"' % name)
    out += [
        "",
        ";" * 55,
        ";; Огнестрельное оружие: общие настройки",
        ";" * 55,
        "",
        "[bullet_manager]",
        kv("tracer_width", "0.07"),
        kv("tracer_length_max", "12.0", "было 20.0"),
        kv("tracer_length_min", "1.5"),
        ";ускорение свободного падения для пули",
        kv("gravity_const", "9.81"),
        kv("air_resistance_k", "0.35", "0.3"),
        kv("min_bullet_speed", "3.0"),
        "",
        "[tracers_color_table]\t;цвета трассеров",
        "color_0 = 1.0, 0.6, 0.1\t; жёлтый",
        "color_1 = 1.0, 1.0, 1.0\t; белый",
        "color_2 = 1.0, 0.15, 0.0\t; красный",
        "color_3 = 0.2, 1.0, 0.2\t; зелёный",
        "color_4 = 0.1, 0.2, 1.0\t; синий",
        "",
        ";" * 55,
        ";; БОЕПРИПАСЫ",
        ";" * 55,
        "[ammo_base]:identity_immunities",
        ";belt\t\t\t\t= false",
        kv("inv_grid_width", "1"),
        kv("inv_grid_height", "1"),
        "",
    ]
    for a in AMMO:
        out += ammo_section(a)
        if a["sec"] == "ammo_5.45x39_fmj":
            # the same cartridge for the helicopter's gun: kept out of the editor
            out += [
                "[ammo_5.45x39_heli]:ammo_5.45x39_fmj",
                kv("inv_name", "ammo-5.45x39-fmj"),
                kv("k_hit", "2.5", "вертолётный пулемёт"),
                kv("tracer", "on"),
                "",
            ]
    out += [";" * 55, ";; ГРАНАТЫ ДЛЯ ПОДСТВОЛЬНИКА", ";" * 55]
    out += ammo_section(VOG)
    out += [
        ";" * 55,
        ";; АДДОНЫ",
        ";" * 55,
        "[wpn_addon_silencer]:identity_immunities",
        kv("GroupControlSection", "spawn_group"),
        kv("class", "W_SILENC"),
        kv("visual", r"weapons\upgrade\wpn_upgrade_silencer.ogf"),
        kv("inv_name", "wpn-addon-silencer"),
        kv("inv_weight", "0.2"),
        kv("cost", "600"),
    ]
    return out


def outfit_ltx_lines():
    out = [
        "[outfit_base]",
        "; full_scale_icon устарел, картинку в полный рост задаёт full_icon_name",
        kv("additional_inventory_weight", "0", "добавка к переносимому весу"),
        kv("full_icon_name", NPC_WITHOUT[0]),
        "",
        "[without_outfit]:outfit_base",
        ";без костюма: обычная одежда",
        kv("full_scale_icon", "6,6"),
        "",
    ]
    for o in OUTFITS:
        x, y, gw, gh = o["grid"]
        out += banner(o["name"].upper())
        out += [
            "[%s]:outfit_base" % o["sec"],
            kv("GroupControlSection", "spawn_group"),
            kv("$spawn", '"outfit\\%s"' % o["sec"]),
            kv("class", "E_STLK"),
            kv("cform", "skeleton"),
            kv("visual", o["visual"]),
            kv("actor_visual", o["actor"]),
            "",
            kv("ef_equipment_type", "3"),
            "",
            kv("inv_name", o["inv"]),
            kv("inv_name_short", o["inv"]),
            kv("description", o["desc"]),
            kv("inv_weight", o["weight"]),
            kv("inv_grid_width", gw),
            kv("inv_grid_height", gh),
            kv("inv_grid_x", x),
            kv("inv_grid_y", y),
            "",
            kv("full_icon_name", o["icon"]),
            "",
            kv("cost", o["cost"]),
            kv("slot", "6"),
            kv("full_scale_icon", o["scale"], "иконка в полный рост"),
            "",
            kv("immunities_sect", immunity_sect(o)),
            "",
            "; коэффициенты защиты",
        ]
        for key, val in zip(PROTECTION_KEYS, o["prot"]):
            out.append(kv(key, val))
        out += ["", "[%s]" % immunity_sect(o)]
        for i, (key, val) in enumerate(zip(IMMUNITY_KEYS, o["imm"])):
            out.append(kv(key, val, "иммунитет самого костюма" if i == 0 else None))
        out.append("")
    # Sections of army suits: only NPCs wear them, the editor leaves them out.
    for sec, cost in (("military_stalker_outfit", "6000"),
                      ("military_commander_outfit", "8000"),
                      ("soldier_outfit", "4000")):
        out += [
            "[%s]:outfit_base" % sec,
            kv("visual", r"equipments\military_suit"),
            kv("inv_name", "military_outfit_name"),
            kv("description", "military_outfit_description"),
            kv("inv_weight", "6.0"),
            kv("cost", cost),
            kv("immunities_sect", "sect_%s_immunities" % sec),
            kv("fire_wound_protection", "0.3"),
            "",
            "[sect_%s_immunities]" % sec,
        ]
        for key in IMMUNITY_KEYS:
            out.append(kv(key, "0.02"))
        out.append("")
    return out


def artefacts_ltx_lines():
    out = [
        ";" * 54,
        ";; Артефакты",
        ";" * 54,
        "",
        ";какие аномалии рождает артефакт при активации",
        ";артефакт = зона, радиус, сила",
        "[artefact_spawn_zones]",
        "af_medusa = zone_mosquito_bald_weak, 2.5, 25.0",
        "af_gravi = zone_gravi_zone_weak, 3.5, 40.0",
        "af_electra_flash = zone_witches_galantine, 4, 60.0",
        "",
        "[af_activation_gravi]",
        ";format:\t\ttime(sec),\tsound_name,\t\tlight_R,G,B,\tlight_range",
        "starting\t\t=\t4.0,\t\tanomaly\\gravi_idle00,\t0.5, 1.0, 1.5,\t5.0",
        "flying\t\t\t=\t2.0,\t\tanomaly\\gravi_idle01,\t0.8, 1.0, 1.2,\t3.0",
        "",
        "[af_base]:identity_immunities",
        kv("hud", "artefact_hud"),
        kv("animation_slot", "11"),
        ";slot\t\t\t\t= 10",
        kv("inv_grid_width", "1"),
        kv("inv_grid_height", "1"),
        kv("belt", "true"),
        "",
        "[artefact_hud]",
        kv("visual", r"weapons\artefact\wpn_artefact_hud.ogf"),
        kv("anim_idle", "idle"),
        "",
    ]
    for a in ARTEFACTS:
        x, y = a["grid"]
        s = a["speeds"]
        out += [
            "; " + a["name"],
            "[%s]:af_base" % a["sec"],
            kv("GroupControlSection", "spawn_group"),
            kv("$spawn", '"artifacts\\%s"' % a["sec"][3:]),
            kv("cform", "skeleton"),
            kv("class", "ARTEFACT"),
            "",
            kv("visual", a["visual"]),
            kv("description", af_desc_id(a)),
            kv("inv_name", a["inv"]),
            kv("inv_name_short", ""),
            kv("inv_weight", a["weight"]),
            "",
            kv("inv_grid_x", x),
            kv("inv_grid_y", y),
            "",
            kv("cost", a["cost"]),
            "",
            ";скорость восстановления в секунду, минус - убыль",
            kv("health_restore_speed", s[0]),
            kv("radiation_restore_speed", s[1], "меньше нуля выводит радиацию"),
            kv("satiety_restore_speed", s[2]),
            kv("power_restore_speed", s[3]),
            kv("bleeding_restore_speed", s[4]),
            kv("hit_absorbation_sect", absorb_sect(a)),
            "",
            kv("artefact_activation_seq", "af_activation_gravi"),
            "",
            "[%s]" % absorb_sect(a),
        ]
        for key, val in zip(IMMUNITY_KEYS, a["imm"]):
            out.append(kv(key, val))
        out.append("")
    return out


# ---------------------------------------------------------------------------
# string tables and the NPC icon description
# ---------------------------------------------------------------------------

def xml_table(entries):
    """entries: list of (id, text_lines); text_lines has one or more lines."""
    out = ['<?xml version="1.0" encoding="windows-1251" ?>', "<string_table>"]
    for sid, text in entries:
        out.append('\t<string id="%s">' % sid)
        if isinstance(text, str):
            out.append("\t\t<text>%s</text>" % text)
        else:
            out.append("\t\t<text>%s" % text[0])
            out.extend(text[1:-1])
            out.append("%s</text>" % text[-1])
        out.append("\t</string>")
    out.append("</string_table>")
    return out


WEAPON_TEXTS = {
    "wpn_ak74": "Автомат калибра 5,45 мм, основное оружие армии и многих вольных сталкеров. "
                "Неприхотлив и надёжен, хотя точностью не блещет.\\n Боеприпасы:\\n "
                "обычный 5,45x39 мм,\\n бронебойный 5,45x39 мм БП.",
    "wpn_abakan": "Автомат для спецподразделений с лафетной схемой: первые два выстрела "
                  "очереди уходят почти в одну точку. Встречается в Зоне нечасто.",
    "wpn_svd": "Самозарядная снайперская винтовка с оптическим прицелом. Бьёт далеко и "
               "точно, но магазин всего на десять патронов.",
    "wpn_mp5": "Компактный пистолет-пулемёт под патрон 9x19 мм. Лёгкий, с высоким темпом "
               "стрельбы, хорош на коротких дистанциях.",
    "wpn_rg-6": "Ручной барабанный гранатомёт на шесть выстрелов. Тяжёлый, зато позволяет "
                "быстро накрыть группу противников.",
    "wpn_pm": "Старый армейский пистолет. Слабый патрон, зато оружие простое и всегда "
              "найдётся, чем его зарядить.",
    "wpn_usp": "Надёжный пистолет под патрон .45 ACP с возможностью установки глушителя.",
    "wpn_fort": "Пистолет украинского производства под патрон 9x18 мм, с магазином на "
                "двенадцать патронов.",
    "wpn_colt1911": "Классический пистолет под патрон .45 ACP. Мощный, но магазин небольшой.",
    "wpn_knife": "Обычный нож. Пригодится, чтобы разделать добычу или отбиться в упор.",
    "wpn_rgd5": "Ручная наступательная граната. Небольшой радиус разлёта осколков.",
}

AMMO_TEXTS = {
    "ammo_9x18_fmj": "Пистолетный патрон 9x18 мм с оболочечной пулей.",
    "ammo_9x18_pmm": "Патрон 9x18 мм повышенной мощности.",
    "ammo_11.43x23_fmj": "Пистолетный патрон .45 ACP с тяжёлой пулей.",
    "ammo_5.45x39_fmj": "Автоматный патрон 5,45x39 мм со стальным сердечником.",
    "ammo_5.45x39_ap": "Бронебойный патрон 5,45x39 мм, пробивает лёгкую броню.",
    "ammo_9x19_fmj": "Пистолетный патрон 9x19 мм Парабеллум.",
    "ammo_7.62x54_7h1": "Снайперский винтовочный патрон 7,62x54 мм.",
    "ammo_12x70_buck": "Охотничий патрон 12 калибра, снаряжённый крупной дробью.",
    "ammo_vog-25": "Осколочная граната для подствольного гранатомёта.",
}

OUTFIT_TEXTS = {
    "novice_outfit": "Потёртая кожаная куртка. От пуль почти не спасает, но лучше, чем ничего.",
    "bandit_outfit": "Длинный плащ с нашитыми пластинами. Любимая одежда бандитов.",
    "stalker_outfit": "Комбинезон вольного сталкера: защищает от аномалий и немного от "
                      "радиации.\\n Подходит для большинства вылазок.",
    "svoboda_outfit": "Комбинезон группировки «Свобода» с усиленными вставками.",
    "ecolog_outfit": "Костюм для научных экспедиций. Отлично защищает от радиации и "
                     "аномалий, почти не держит пули.",
    "exo_outfit": "Экзоскелет с приводами: выдерживает огонь автомата и позволяет нести "
                  "много снаряжения, но бегать в нём нельзя.",
}

ARTEFACT_TEXTS = {
    "af_medusa": "Образуется в аномалии «Комариная плешь». Слабо выводит радиацию.",
    "af_night_star": "Светится в темноте. Выводит радиацию, но ослабляет защиту от пуль.",
    "af_gravi": "Рождается в гравитационных аномалиях, смягчает удары.",
    "af_blood": "Красноватый камень. Ускоряет заживление ран.",
    "af_electra_flash": "Возникает в «Электре». Снимает усталость, но усиливает "
                        "облучение.",
    "af_rusty_thorn": "Колючий нарост. Опасен: вызывает кровотечение.",
}


def weapons_table_entries():
    entries = [("Ammo", "Боеприпасы")]
    for a in AMMO + [VOG]:
        entries.append((a["inv"], a["name"]))
        entries.append((a["inv"] + "_s", a["short"]))
        entries.append((ammo_desc_id(a), AMMO_TEXTS[a["sec"]]))
    entries.append(("wpn-addon-silencer", "Глушитель"))
    for w in RIFLES + PISTOLS + [KNIFE, GRENADE]:
        entries.append((w["inv"], w["name"]))
        if w["sec"] == "wpn_toz34":
            # a description written over two lines; the old variant follows it
            entries.append((weapon_desc_id(w), [
                "Охотничье ружьё с двумя вертикально спаренными стволами.",
                "\t\tБоеприпасы: патроны 12 калибра, дробь."]))
            entries.append((weapon_desc_id(w) + "_m1",
                            "Охотничье ружьё 12 калибра, два ствола, вертикальная спарка."))
        else:
            entries.append((weapon_desc_id(w), WEAPON_TEXTS[w["sec"]]))
    return entries


def outfit_table_entries():
    entries = []
    for o in OUTFITS:
        entries.append((o["inv"], o["name"]))
        entries.append((o["desc"], OUTFIT_TEXTS[o["sec"]]))
    entries.append(("military_outfit_name", "Армейский бронежилет"))
    entries.append(("military_outfit_description", "Стандартный бронежилет военных."))
    return entries


def zone_table_entries():
    entries = []
    for a in ARTEFACTS:
        entries.append((a["inv"], a["name"]))
        entries.append((af_desc_id(a), ARTEFACT_TEXTS[a["sec"]]))
    return entries


def npc_xml_lines():
    def tex(ident, x, y):
        return '    <texture id="%s"\t\t\tx="%d" y="%d" width="%d" height="%d" />' % (
            ident, x, y, NPC_W, NPC_H)
    out = [
        "<ui_texture>",
        "    <file_name>ui\\ui_icons_npc</file_name>",
        "",
        "    <!-- фигуры в полный рост: 128 x 320, y отсчитывается от 384 -->",
        tex(NPC_WITHOUT[0], NPC_WITHOUT[1], NPC_WITHOUT[2]),
    ]
    for o in OUTFITS:
        out.append(tex(o["icon"], o["npc"][0], o["npc"][1]))
    out += ["", "</ui_texture>"]
    return out


# ---------------------------------------------------------------------------
# table files
# ---------------------------------------------------------------------------

TABLES = {
    # slot 2: name + edit-index order of the rifle panel
    "table_slot2.txt": [("название", 110), ("вес", 45), ("цена", 50), ("магаз.", 45),
                        ("разбр.", 50), ("урон", 110), ("удар", 45), ("дист.", 50),
                        ("скор.", 50), ("выстр/м", 54), ("глуш.", 45), ("прицел", 50),
                        ("гранат.", 50)],
    "table_slot1.txt": [("название", 110), ("вес", 50), ("цена", 55), ("магаз.", 50),
                        ("разбр.", 55), ("урон", 140), ("удар", 55), ("дист.", 55),
                        ("скор.", 55), ("выстр/м", 55), ("глуш.", 55)],
    # ammunition: weight, box size, cost, distance, dispersion, hit, impulse, pierce,
    # impair, buck shot, tracer, colour, explosive
    "table_ammo.txt": [("название", 120), ("вес", 45), ("упак.", 50), ("цена", 50),
                       ("дист.", 50), ("разбр.", 50), ("урон", 45), ("удар", 45),
                       ("прон.", 45), ("брон.", 45), ("дробь", 45), ("трасс.", 50),
                       ("цвет", 45), ("взрыв.", 50)],
    # Every caption fits its column in the design font; the whole row fits the
    # 780-pixel table.
    "table_artefact.txt": [("название", 100), ("вес", 38), ("цена", 45), ("здор.", 45),
                           ("рад.", 45), ("сыт.", 45), ("вынос.", 45), ("кров.", 45),
                           ("-ожог", 38), ("-удар", 38), ("-шок", 38), ("-порез", 42),
                           ("-рад.", 38), ("-тел.", 38), ("-хим.", 38), ("-взрыв", 44),
                           ("-пуля", 38)],
    # The outfit table's smaller font falls back to a wider one where "MS Serif"
    # is missing; the widths leave room for that.
    "table_outfit.txt": [("название", 80), ("вес", 30), ("цена", 36), ("ожог", 33),
                         ("удар", 32), ("шок", 32), ("порез", 36), ("рад.", 32),
                         ("тел.", 32), ("хим.", 32), ("взрыв", 37), ("пуля", 32),
                         ("-ожог", 36), ("-удар", 34), ("-шок", 32), ("-порез", 39),
                         ("-рад.", 32), ("-тел.", 32), ("-хим.", 33), ("-взрыв", 40),
                         ("-пуля", 35)],
}
TABLE_COLUMNS = {"table_slot2.txt": 13, "table_slot1.txt": 11, "table_ammo.txt": 14,
                 "table_artefact.txt": 17, "table_outfit.txt": 21}


# ---------------------------------------------------------------------------
# README
# ---------------------------------------------------------------------------

def readme_lines():
    def rect(g):
        return "(%d, %d, %d x %d)" % g if len(g) == 4 else "(%d, %d, 1 x 1)" % g

    out = [
        "# Sample game \"zone\"",
        "",
        "A small made-up game folder written for Quillet's tests and for trying the editor",
        "without the real game. It contains no file of the real game: every file is our own",
        "text that only imitates the layout of the game's configuration files (Windows-1251,",
        "CR LF line ends, tabs, inline `;` comments, parent sections after `]:`).",
        "",
        "Generated by `tools/make_sample_game.py`; edit the script, not the files.",
        "Open `fsgame.ltx` in the first-run dialog to use it.",
        "",
        "Odd spots on purpose: a commented-out `#include` of a missing file, a `fuse` include,",
        "`w_ups.ltx` holding `wpn_usp` and `w_rg6.ltx` holding `wpn_rg-6`, literal `\\n` in the",
        "AK-74 and stalker-suit descriptions, and the TOZ-34 description written over two lines",
        "(the editor shows both lines, joined; the entry after it, `enc_weapons1_wpn-toz34_m1`,",
        "must never show up in its place).",
        "",
        "`gamedata/config/defines.ltx` holds the parents the items name (`identity_immunities`,",
        "`default_weapon`), loaded before the item files as the game loads them, so the editor",
        "reports no problem with the sample.",
        "",
        "Grid rectangles are `(inv_grid_x, inv_grid_y, width x height)` in 50-pixel cells of",
        "`gamedata/textures/ui/ui_icon_equipment.dds` (1024 x 1024, DXT5). The full outfit",
        "figures are in `gamedata/textures/ui/ui_icons_npc.dds` (1024 x 640, DXT5). Both are",
        "drawn by `tools/draw_textures` from the items below, a silhouette of each item on a",
        "transparent ground: redraw them when the items change.",
        "",
        "## Rifles (slot 2, `gamedata/config/weapons`)",
        "",
    ]
    for w in RIFLES:
        out.append("- `%s` in `%s`: %s, %s" % (w["sec"], w["file"], w["name"], rect(w["grid"])))
    out += ["", "## Pistols (slot 1)", ""]
    for w in PISTOLS:
        out.append("- `%s` in `%s`: %s, %s" % (w["sec"], w["file"], w["name"], rect(w["grid"])))
    out += ["", "Also `wpn_knife` (`w_knife.ltx`, slot 0) %s and `wpn_rgd5` (`w_rgd5.ltx`, slot 3) %s."
            % (rect(KNIFE["grid"]), rect(GRENADE["grid"])),
            "", "## Ammunition (`weapons.ltx`)", ""]
    for a in AMMO:
        out.append("- `%s`: %s, %s" % (a["sec"], a["name"], rect(a["grid"])))
    out += ["", "Left out by the editor: `ammo_base`, `ammo_5.45x39_heli`, `ammo_vog-25` "
            "(its `inv_name` lacks \"ammo\") %s." % rect(VOG["grid"]),
            "", "## Outfits (`misc/outfit.ltx`)", ""]
    for o in OUTFITS:
        out.append("- `%s`: %s, %s, full icon `%s` at x=%d y=%d" % (
            o["sec"], o["name"], rect(o["grid"]), o["icon"], o["npc"][0], o["npc"][1]))
    out += ["", "Left out by the editor: `outfit_base`, `without_outfit`, the `sect_..._immunities` "
            "sections, `military_stalker_outfit`, `military_commander_outfit`, `soldier_outfit`.",
            "", "## Artefacts (`misc/artefacts.ltx`)", ""]
    for a in ARTEFACTS:
        out.append("- `%s`: %s, %s" % (a["sec"], a["name"], rect(a["grid"])))
    out += ["", "Left out by the editor: `artefact_spawn_zones`, `af_activation_gravi`, `af_base`, "
            "`artefact_hud` and the `..._absorbation` sections.", ""]
    return out


# ---------------------------------------------------------------------------
# writing
# ---------------------------------------------------------------------------

def game_files():
    files = {
        "fsgame.ltx": fsgame_lines(),
        "gamedata/config/defines.ltx": defines_lines(),
        "gamedata/config/misc/artefacts.ltx": artefacts_ltx_lines(),
        "gamedata/config/misc/outfit.ltx": outfit_ltx_lines(),
        "gamedata/config/text/rus/string_table_enc_zone.xml": xml_table(zone_table_entries()),
        "gamedata/config/text/rus/string_table_outfit.xml": xml_table(outfit_table_entries()),
        "gamedata/config/text/rus/string_table_enc_weapons.xml": xml_table(weapons_table_entries()),
        "gamedata/config/ui/ui_icons_npc.xml": npc_xml_lines(),
        "gamedata/config/weapons/weapons.ltx": weapons_ltx_lines(),
        "gamedata/config/weapons/delayed_action_fuse.ltx": fuse_lines(),
        "gamedata/config/weapons/" + KNIFE["file"]: knife_lines(),
        "gamedata/config/weapons/" + GRENADE["file"]: grenade_lines(),
    }
    for w in RIFLES:
        files["gamedata/config/weapons/" + w["file"]] = weapon_lines(w, 2, w["name"].upper())
    for w in PISTOLS:
        files["gamedata/config/weapons/" + w["file"]] = weapon_lines(w, 1, w["name"].upper())
    return files


def write_all():
    for rel, lines in sorted(game_files().items()):
        write_text(os.path.join(GAME, *rel.split("/")), lines)
    for name, cols in sorted(TABLES.items()):
        write_text(os.path.join(DATA, name), [";".join("%s=%d" % c for c in cols)])
    write_text(os.path.join(GAME, "README.md"), readme_lines(), encoding="utf-8", eol="\n")


# ---------------------------------------------------------------------------
# checking (reads the files back from disk, the way the editor sees them)
# ---------------------------------------------------------------------------

class CheckError(Exception):
    pass


def need(cond, msg):
    if not cond:
        raise CheckError(msg)


def read_lines(path):
    data = open(path, "rb").read()
    text = data.decode("cp1251")       # raises on bytes outside Windows-1251
    need(not data.startswith(b"\xef\xbb\xbf"), "byte-order mark in " + path)
    need(data.endswith(b"\r\n"), "no final CR LF in " + path)
    need(b"\n" not in data.replace(b"\r\n", b""), "bare LF in " + path)
    need(b"\r" not in data.replace(b"\r\n", b""), "bare CR in " + path)
    return text.split("\r\n")[:-1]


def parse_ltx(path):
    """Sections in file order: name -> {key: value} (value cleaned as the editor does)."""
    sections = {}
    order = []
    cur = None
    for line in read_lines(path):
        s = line.strip(" \t")
        if s.startswith("[") and "]" in s:
            cur = s[1:s.index("]")].strip()
            need(cur not in sections, "section repeated: %s in %s" % (cur, path))
            sections[cur] = {}
            order.append(cur)
        elif cur is not None and "=" in s and not s.startswith(";"):
            key, val = s.split("=", 1)
            val = val.split(";", 1)[0].strip(" ").strip("\t")
            sections[cur][key.strip(" \t")] = val
    return order, sections


def string_ids(path):
    """Ids whose <text> is on the line after <string id="...">, as the game writes them."""
    lines = read_lines(path)
    ids = {}
    for i, line in enumerate(lines):
        m = re.search(r'<string id="([^"]*)">', line)
        if m:
            need(i + 1 < len(lines) and "<text>" in lines[i + 1],
                 "id %s without <text> on the next line" % m.group(1))
            need(m.group(1) not in ids, "id repeated: " + m.group(1))
            ids[m.group(1)] = lines[i + 1]
    return ids


def check():
    cfg = lambda *p: os.path.join(CONFIG, *p)
    for rel in ["fsgame.ltx"]:
        read_lines(os.path.join(GAME, rel))
    for dirpath, _dirs, names in os.walk(GAME):
        for n in names:
            if n == "README.md":
                continue
            need(n == n.lower(), "file name not lower-case: " + n)
            # The textures are pictures that tools/draw_textures draws.
            if not n.endswith(".dds"):
                read_lines(os.path.join(dirpath, n))
    for n in TABLES:
        lines = read_lines(os.path.join(DATA, n))
        need(len(lines) == 1, "table file must hold one line: " + n)
        cols = lines[0].split(";")
        need(len(cols) == TABLE_COLUMNS[n], "column count of " + n)
        need(sum(int(c.split("=")[1]) for c in cols) <= 770, "columns too wide in " + n)

    wpn_ids = string_ids(cfg("text", "rus", "string_table_enc_weapons.xml"))
    zone_ids = string_ids(cfg("text", "rus", "string_table_enc_zone.xml"))
    out_ids = string_ids(cfg("text", "rus", "string_table_outfit.xml"))
    all_text = "\n".join(list(wpn_ids.values()) + list(zone_ids.values()) + list(out_ids.values()))
    need("\\n" in all_text, "no literal \\n escape in the string tables")
    need(any("</text>" not in t for t in wpn_ids.values()), "no two-line text")

    # weapon scan: include lines, slot lines, section name rule
    wltx = cfg("weapons", "weapons.ltx")
    slots = {0: [], 1: [], 2: [], 3: []}
    for line in read_lines(wltx):
        if "#include" not in line or "fuse" in line:
            continue
        name = line.replace('"', "").replace(" ", "").replace("#include", "")
        path = cfg("weapons", name)
        if line.startswith(";"):
            need(not os.path.exists(path), "commented include should name a missing file")
            continue
        need(os.path.isfile(path), "include does not resolve: " + line)
        slot = None
        for wl in read_lines(path):
            if wl[:4] == "slot":
                v = wl.split(";", 1)[0].replace(" ", "").replace("\t", "")
                slot = int(v.split("=", 1)[1])
                break
        need(slot in slots, "no usable slot line in " + name)
        sec = os.path.splitext(name)[0].replace("w_", "wpn_").replace("ups", "usp").replace("rg6", "rg-6")
        _order, secs = parse_ltx(path)
        need(sec in secs, "section %s missing in %s" % (sec, name))
        slots[slot].append(secs[sec] | {"__sec": sec})
    need(os.path.isfile(cfg("weapons", "delayed_action_fuse.ltx")), "fuse include missing")
    need([w["__sec"] for w in slots[2]] == [w["sec"] for w in RIFLES], "slot 2 list")
    need([w["__sec"] for w in slots[1]] == [w["sec"] for w in PISTOLS], "slot 1 list")
    need([w["__sec"] for w in slots[0]] == [KNIFE["sec"]], "slot 0 list")
    need([w["__sec"] for w in slots[3]] == [GRENADE["sec"]], "slot 3 list")

    rects = {}

    def add_rect(tag, rec, w=None, h=None):
        x, y = int(rec["inv_grid_x"]), int(rec["inv_grid_y"])
        w = int(rec["inv_grid_width"]) if w is None else w
        h = int(rec["inv_grid_height"]) if h is None else h
        need(x >= 0 and y >= 0 and w > 0 and h > 0 and x + w <= GRID_CELLS and y + h <= GRID_CELLS,
             "rectangle outside the texture: " + tag)
        for cx in range(x, x + w):
            for cy in range(y, y + h):
                need((cx, cy) not in rects, "cell (%d,%d) of %s already used by %s"
                     % (cx, cy, tag, rects.get((cx, cy))))
                rects[(cx, cy)] = tag

    for n, keys in ((2, KEYS_SLOT2), (1, KEYS_SLOT1)):
        for rec in slots[n]:
            for k in keys:
                need(rec.get(k, "") != "", "%s lacks %s" % (rec["__sec"], k))
            need(rec["inv_name"] in wpn_ids, "inv_name id missing: " + rec["inv_name"])
            need(rec["description"] in wpn_ids, "description id missing: " + rec["description"])
            add_rect(rec["__sec"], rec)
    for n in (0, 3):
        for rec in slots[n]:
            need(rec["inv_name"] in wpn_ids and rec["description"] in wpn_ids, "ids of " + rec["__sec"])
            add_rect(rec["__sec"], rec)

    # ammunition list
    order, secs = parse_ltx(wltx)
    ammo = [s for s in order if "ammo_" in s and "ammo_base" not in s and "heli" not in s
            and "ammo" in secs[s].get("inv_name", "")]
    need(ammo == [a["sec"] for a in AMMO], "ammunition list: %r" % ammo)
    for s in ("ammo_base", "ammo_5.45x39_heli", VOG["sec"]):
        need(s in order, "filtered-out section missing: " + s)
    for s in ammo:
        for k in KEYS_AMMO:
            need(secs[s].get(k, "") != "", "%s lacks %s" % (s, k))
        need(secs[s]["inv_name"] in wpn_ids and secs[s]["description"] in wpn_ids, "ids of " + s)
        add_rect(s, secs[s])
    add_rect(VOG["sec"], secs[VOG["sec"]])

    # outfits
    order, secs = parse_ltx(cfg("misc", "outfit.ltx"))
    pats = ["_base", "without_", "sect_", "military_stalker_out", "military_commander_out", "soldier_ou"]
    for p in pats:
        need(any(p in s for s in order), "no section for pattern " + p)
    outfits = [s for s in order if not any(p in s for p in pats)]
    need(outfits == [o["sec"] for o in OUTFITS], "outfit list: %r" % outfits)
    for s in outfits:
        for k in KEYS_OUTFIT:
            need(secs[s].get(k, "") != "", "%s lacks %s" % (s, k))
        imm = secs[secs[s]["immunities_sect"]]
        for k in IMMUNITY_KEYS:
            need(imm.get(k, "") != "", "%s immunities lack %s" % (s, k))
        need(secs[s]["inv_name"] in out_ids and secs[s]["description"] in out_ids, "ids of " + s)
        add_rect(s, secs[s])

    # NPC figures
    npc = []
    for line in read_lines(cfg("ui", "ui_icons_npc.xml")):
        if '<texture id="' in line and "without" not in line:
            t = line.replace(" ", "").replace("\t", "").replace('"', "")
            block = t[t.index("id=") + 3:t.index("width", t.index("id="))]
            ident, x, y = block.replace("x=", ";").replace("y=", ";").split(";")
            npc.append((ident, int(x), int(y)))
    need(sorted(i for i, _x, _y in npc) == sorted(secs[s]["full_icon_name"] for s in outfits),
         "NPC texture lines do not match the outfits' full_icon_name")
    boxes = [(x, y - NPC_Y_OFFSET) for _i, x, y in npc]
    boxes.append((NPC_WITHOUT[1], NPC_WITHOUT[2] - NPC_Y_OFFSET))
    for i, (x, t) in enumerate(boxes):
        need(t >= 0 and x >= 0 and x + NPC_W <= NPC_TEXTURE_W and t + NPC_H <= NPC_TEXTURE_H,
             "NPC figure outside the texture")
        for x2, t2 in boxes[i + 1:]:
            need(x + NPC_W <= x2 or x2 + NPC_W <= x or t + NPC_H <= t2 or t2 + NPC_H <= t,
                 "NPC figures overlap")

    # artefacts
    order, secs = parse_ltx(cfg("misc", "artefacts.ltx"))
    pats = ["_activat", "_absorb", "artefact", "af_base"]
    for p in pats:
        need(any(p in s for s in order), "no section for pattern " + p)
    afs = [s for s in order if not any(p in s for p in pats)]
    need(afs == [a["sec"] for a in ARTEFACTS], "artefact list: %r" % afs)
    for s in afs:
        for k in KEYS_ARTEFACT:
            need(secs[s].get(k, "") != "", "%s lacks %s" % (s, k))
        imm = secs[secs[s]["hit_absorbation_sect"]]
        for k in IMMUNITY_KEYS:
            need(imm.get(k, "") != "", "%s absorbation lacks %s" % (s, k))
        need(secs[s]["inv_name"] in zone_ids and secs[s]["description"] in zone_ids, "ids of " + s)
        add_rect(s, secs[s], 1, 1)


def main(argv):
    if "--check-only" not in argv:
        write_all()
    try:
        check()
    except CheckError as e:
        print("check failed:", e, file=sys.stderr)
        return 1
    print("sample game written and checked:", os.path.relpath(GAME, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
