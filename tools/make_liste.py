#!/usr/bin/env python3
"""Writes the game data "media/Liste.xml" and its sprite manifest
"media/tiles.csv" (tile number, name, x, y, w, h, group), from which
make_sprites.py draws "essentials.bmp".

Entry order is tile order, and tile numbers are persisted (saved games, the
village map's offsets from "Wall"): append new entries at the end of a
section list only after checking what that shifts. Standard library only;
the output is the same on every run.
"""
import csv
import io
import os
import sys
from xml.sax.saxutils import quoteattr

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'media')
SHEET = 'essentials.bmp'

# ---------------------------------------------------------------------------
# Terrain: "Wall" is tile 1 and every tile the village uses follows it, so the
# village map's offsets stay small and positive.
# (element name, Passable, Type)
TERRAIN = [
    ('Wall', 'No', 'Wall'),
    ('Floor', 'Yes', 'Floor'),
    ('FloorBoards', 'Yes', 'Floor'),
    ('GreyFloor', 'Yes', 'Floor'),
    ('SlabFloor', 'Yes', 'Floor'),
    ('Grass', 'Yes', 'Floor'),
    ('RedCarpet', 'Yes', 'Floor'),
    ('StoneFloor', 'Yes', 'Floor'),
    ('Door', 'No', 'Door'),
    ('OpenDoor', 'Yes', 'Door'),
    ('StairsDown', 'Yes', 'Stairs'),
    ('LimeStoneWall', 'No', 'Wall'),
    ('ShadedWall', 'No', 'Wall'),
    ('Water', 'No', 'Water'),
    ('Counter', 'No', 'Decor'),
    ('StepsVert', 'Yes', 'Decor'),
    ('TowerGateLeft', 'Yes', 'Gate'),
    ('TowerGateCenter', 'Yes', 'Gate'),
    ('TowerGateRight', 'Yes', 'Gate'),
    ('ArmorySign', 'No', 'Sign'),
    ('ArmorSign', 'No', 'Sign'),
    ('GenStoreSign', 'No', 'Sign'),
    ('MagicSign', 'No', 'Sign'),
    ('InnSign', 'No', 'Sign'),
    ('AlchemySign', 'No', 'Sign'),
    # The rest of the map tiles: dungeon only.
    ('Earth', 'No', 'Rock'),
    ('StairsUp', 'Yes', 'Stairs'),
    ('BrokenDoor', 'Yes', 'Door'),
    ('DamagedWall', 'No', 'Wall'),
    ('BrokenWall', 'Yes', 'Wall'),
    ('SecretDoor', 'No', 'Door'),
    ('OpenSecretDoor', 'Yes', 'Door'),
    ('RockHeap', 'No', 'Rock'),
    ('Black', 'Yes', 'Rock'),
    ('TorchWall', 'No', 'Wall'),
    ('Fountain', 'No', 'Wall'),
    ('Quartz', 'No', 'Rock'),
    ('FloorVariant1', 'Yes', 'Floor'),
    ('FloorVariant2', 'Yes', 'Floor'),
    ('FloorVariant3', 'Yes', 'Floor'),
    ('StoneFloorVariant1', 'Yes', 'Floor'),
    ('StoneFloorVariant2', 'Yes', 'Floor'),
    ('SlabFloorVariant1', 'Yes', 'Floor'),
    ('SlabFloorVariant2', 'Yes', 'Floor'),
]

# Keyed pictures that stand on map squares: pillars, altars, graves.
FEATURES = [
    ('PillarBase', 'No'), ('PillarTop', 'No'), ('AltarLeft', 'No'), ('AltarRight', 'No'),
    ('BrokenAltarLeft', 'No'), ('BrokenAltarRight', 'No'), ('Tombstone', 'No'), ('Tombstone2', 'No'),
    ('StatueHead', 'No'), ('TombDebris', 'Yes'),
]

# Tiles whose names hold blanks and are neither monsters nor items, the
# walk frames and the player picture.
PLAYER = ([('Wizard%s%d' % (d, i), 'Yes') for d in ('Right', 'Left', 'Up', 'Down') for i in range(1, 9)]
          + [('Wizard', 'Yes'), ('Open Chest', 'No'), ('Open Small Iron Chest', 'No'),
             ('Magic Missile', 'Yes'), ('Stinking Cloud', 'Yes'), ('Happy Singing Drunk', 'No')])

EFFECTS = ['Bash', 'SporeCloud', 'Smoke', 'Stardust', 'Fire', 'Acid', 'Frost', 'MagicMissile', 'Blindness',
           'StinkingCloud', 'StinkBall', 'MissileVert', 'MissileHoriz', 'MissileSlash', 'MissileInvSlash',
           'DetectDoor', 'DetectTrap', 'Rubble']
DIGITS = ['Zero', 'One', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine', 'Minus', 'Plus']

# ---------------------------------------------------------------------------
# Monsters. Rows 1-5: the village's fixed cast; 6-14: townspeople drawn at
# random; 15-187: the dungeon, in non-decreasing Level.

MONSTER_FIELDS = ['Level', 'HPRoll', 'HPSides', 'DamRoll', 'DamSides', 'Dam2Roll', 'Dam2Sides', 'Dam3Roll',
                  'Dam3Sides', 'AC', 'Sleep', 'DetectRadius', 'ExpForKill', 'AttackTypes', 'AttackDesc', 'Weapon',
                  'Spells', 'MoveType', 'Speed', 'Carries', 'MaxGoldObj', 'Multiply', 'Invisible', 'ThroughDoor',
                  'ThroughWall', 'ThroughCreat', 'PicksUp', 'Digs', 'Def', 'Intel']


def monster(name, level, hp, dam, ac=4, sleep=10, detect=8, exp=None, attacks='N', desc='1', weapon='claws',
            spells='0', move='Normal', speed=11, carries='0', gold='0', multiply=False, invisible=False,
            door=False, wall=False, creat=False, picks=False, digs=False, defs='', intel=3):
    """hp and dam are (dice, sides); dam may list up to three pairs."""
    pairs = list(dam) + [(0, 0)] * (3 - len(dam))
    yes = lambda b: 'Yes' if b else 'No'
    return {
        'Name': name, 'Level': level, 'HPRoll': hp[0], 'HPSides': hp[1],
        'DamRoll': pairs[0][0], 'DamSides': pairs[0][1], 'Dam2Roll': pairs[1][0], 'Dam2Sides': pairs[1][1],
        'Dam3Roll': pairs[2][0], 'Dam3Sides': pairs[2][1], 'AC': ac, 'Sleep': sleep, 'DetectRadius': detect,
        'ExpForKill': exp if exp is not None else max(0, level * level + 2 * level),
        'AttackTypes': attacks, 'AttackDesc': desc, 'Weapon': weapon, 'Spells': spells, 'MoveType': move,
        'Speed': speed, 'Carries': carries, 'MaxGoldObj': gold, 'Multiply': yes(multiply),
        'Invisible': yes(invisible), 'ThroughDoor': yes(door), 'ThroughWall': yes(wall),
        'ThroughCreat': yes(creat), 'PicksUp': yes(picks), 'Digs': yes(digs), 'Def': defs, 'Intel': intel,
    }


CAST = [
    monster('Lord Nargoth', 30, (60, 10), [(6, 8), (6, 8)], ac=60, sleep=0, detect=20, exp=0, attacks='N+N',
            desc='1,1', weapon='sword', move='none', speed=12, door=True, defs='MHP', intel=1),
    monster('Tower Guard', 25, (40, 10), [(4, 8), (4, 8)], ac=50, sleep=0, detect=15, exp=0, attacks='N+N',
            desc='1,1', weapon='halberd', move='none', speed=12, door=True, defs='MHP', intel=1),
    monster('Underling', 0, (2, 4), [(1, 2)], ac=2, sleep=0, detect=4, exp=0, attacks='EC', desc='14',
            weapon='none', move='none', speed=10, intel=1),
    monster('Shopkeeper', 0, (3, 4), [(1, 2)], ac=3, sleep=0, detect=4, exp=0, attacks='EC', desc='14',
            weapon='none', move='none', speed=10, intel=1),
    monster('Alchemist', 0, (3, 4), [(1, 2)], ac=3, sleep=0, detect=4, exp=0, attacks='EC', desc='14',
            weapon='none', move='none', speed=10, intel=1),
]

TOWNSFOLK = [
    monster('Servant', 0, (2, 4), [(1, 2)], ac=1, sleep=0, detect=4, exp=0, attacks='EC', desc='5',
            weapon='none', move='Normal', speed=10, door=True, intel=1),
    monster('Blubbering Idiot', 0, (2, 4), [(1, 2)], ac=1, sleep=0, detect=4, exp=0, attacks='EC', desc='18',
            weapon='none', speed=10, intel=1),
    monster('Happy, Singing Drunk', 0, (2, 4), [(1, 2)], ac=1, sleep=0, detect=4, exp=0, attacks='EC',
            desc='14', weapon='none', speed=10, carries='G', gold='1d2', intel=1),
    monster('Pitiful Looking Beggar', 0, (1, 4), [(1, 2)], ac=1, sleep=0, detect=4, exp=0, attacks='EC',
            desc='14', weapon='none', speed=10, intel=1),
    monster('Mangy-Looking Leper', 0, (1, 4), [(1, 2)], ac=1, sleep=0, detect=4, exp=0, attacks='EC', desc='5',
            weapon='none', speed=10, intel=1),
    monster('Squint-Eyed Rogue', 0, (2, 8), [(1, 4)], ac=6, sleep=0, detect=6, exp=0, attacks='SM', desc='5',
            weapon='dagger', speed=11, door=True, carries='G', gold='1d2', intel=1),
    monster('Mean Looking Mercenary', 0, (5, 8), [(1, 6)], ac=10, sleep=0, detect=6, exp=0, attacks='N',
            desc='1', weapon='sword', speed=11, door=True, carries='GO', gold='1d2', intel=1),
    monster('Battle-Scarred Veteran', 0, (7, 8), [(2, 4)], ac=14, sleep=0, detect=6, exp=0, attacks='N',
            desc='1', weapon='sword', speed=11, door=True, carries='G', gold='1d2', intel=1),
    monster('Filthy Street Urchin', 0, (1, 4), [(1, 2)], ac=1, sleep=0, detect=4, exp=0, attacks='EC',
            desc='14', weapon='none', speed=11, picks=True, intel=1),
]

# Named dungeon kinds, placed at their levels among the invented ones.
NAMED_DUNGEON = [
    monster('Kobold', 1, (3, 7), [(1, 6)], ac=6, sleep=15, detect=10, attacks='N', desc='1', weapon='club',
            carries='G', gold='1d1', door=True, intel=3),
    monster('Floating Eye', 1, (5, 6), [(0, 0)], ac=6, sleep=10, detect=2, attacks='PA', desc='7',
            weapon='none', move='none', speed=11, intel=2),
    monster('Giant White Mouse', 1, (1, 3), [(1, 2)], ac=4, sleep=20, detect=8, attacks='N', desc='2',
            weapon='teeth', speed=11, multiply=True, intel=2),
    monster('Large White Snake', 1, (3, 4), [(1, 2)], ac=40, sleep=99, detect=4, attacks='N', desc='11',
            weapon='coils', speed=10, intel=2),
    monster('Grey Mushroom Patch', 1, (1, 2), [(1, 4)], ac=1, sleep=0, detect=2, attacks='C', desc='13',
            weapon='none', move='AttackOnly', speed=11, defs='CCS', intel=2),
    monster('Clear Icky-Thing', 1, (2, 5), [(1, 2)], ac=6, sleep=10, detect=6, attacks='N', desc='5',
            weapon='none', speed=11, invisible=True, intel=2),
    monster('White Icky-Thing', 1, (3, 5), [(1, 2)], ac=7, sleep=10, detect=6, attacks='N', desc='5',
            weapon='none', speed=10, intel=2),
    monster('Giant Yellow Centipede', 2, (3, 6), [(1, 3), (1, 3)], ac=12, sleep=30, detect=6, attacks='N+N',
            desc='2,4', weapon='mandibles', speed=11, intel=2),
    monster('Novice Warrior', 2, (9, 8), [(1, 7)], ac=16, sleep=5, detect=10, attacks='N', desc='1',
            weapon='sword', door=True, carries='GO', gold='1d2', defs='HSE', intel=3),
    monster('Novice Rogue', 2, (8, 4), [(1, 6)], ac=12, sleep=5, detect=10, attacks='SM', desc='5',
            weapon='dagger', door=True, carries='GO', gold='1d2', defs='HSE', intel=3),
    monster('Novice Priest', 2, (7, 4), [(1, 5)], ac=10, sleep=5, detect=10, attacks='N', desc='1',
            weapon='mace', spells='12,CLW,CF', door=True, carries='GO', gold='1d2', defs='HSE', intel=3),
    monster('Novice Mage', 2, (6, 4), [(1, 4)], ac=6, sleep=5, detect=10, attacks='N', desc='1',
            weapon='staff', spells='12,CB,TS', door=True, carries='O', gold='1d1', defs='HSE', intel=3),
    monster('Yellow Mushroom Patch', 2, (1, 3), [(1, 6)], ac=1, sleep=0, detect=2, attacks='F', desc='13',
            weapon='none', move='AttackOnly', speed=11, defs='CCS', intel=2),
    monster('Shrieker Mushroom', 2, (1, 2), [(0, 0)], ac=1, sleep=0, detect=4, attacks='AG', desc='10',
            weapon='none', move='AttackOnly', speed=11, defs='CCS', intel=2),
    monster('Large Brown Snake', 3, (4, 6), [(1, 3), (1, 4)], ac=45, sleep=99, detect=4, attacks='N+N',
            desc='2,11', weapon='fangs', speed=10, intel=2),
    monster('Giant White Centipede', 3, (3, 5), [(1, 2), (1, 2)], ac=10, sleep=40, detect=7, attacks='N+N',
            desc='2,4', weapon='mandibles', speed=11, intel=2),
    monster('Mass of Worms', 4, (5, 8), [(1, 3)], ac=5, sleep=10, detect=6, attacks='P', desc='12',
            weapon='none', speed=10, multiply=True, defs='HSA', intel=2),
    monster('Orc', 5, (11, 10), [(1, 8)], ac=30, sleep=20, detect=12, attacks='N', desc='1', weapon='scimitar',
            carries='GO', gold='1d2', door=True, defs='HSE', intel=3),
    monster('Jurgor', 6, (12, 10), [(1, 10), (1, 10)], ac=32, sleep=0, detect=14, exp=90, attacks='N+N',
            desc='1,1', weapon='cleaver', door=True, carries='GO', gold='2d2', defs='HSE,MHP', intel=4),
    monster('Green Jelly', 6, (22, 8), [(1, 6)], ac=1, sleep=99, detect=2, attacks='AC', desc='5',
            weapon='none', move='none', speed=11, defs='HFI,CCS', intel=2),
    monster('Fozzath', 8, (15, 10), [(2, 6), (2, 6)], ac=36, sleep=0, detect=15, exp=140, attacks='N+FI',
            desc='1,8', weapon='whip', spells='6,FI', door=True, carries='GO', gold='2d3', defs='HSE,MHP', intel=4),
    monster('Skeleton Warrior', 8, (12, 10), [(1, 10)], ac=35, sleep=10, detect=12, attacks='N', desc='1',
            weapon='rusty sword', door=True, defs='HSU,CCS', intel=3),
    monster('Orc Warrior', 10, (16, 10), [(2, 6)], ac=36, sleep=20, detect=14, attacks='N', desc='1',
            weapon='axe', carries='GO', gold='1d2', door=True, defs='HSE', intel=3),
    monster('Fumbleril', 11, (18, 10), [(2, 6), (1, 8)], ac=30, sleep=0, detect=16, exp=220, attacks='N+LD',
            desc='1,5', weapon='dagger', spells='5,TS,CB', door=True, carries='GO', gold='2d3', defs='MHP', intel=4),
    monster('Grobozz', 13, (24, 10), [(3, 6), (3, 6)], ac=40, sleep=0, detect=16, exp=300, attacks='N+N',
            desc='1,17', weapon='maul', door=True, digs=True, carries='GO', gold='2d4', defs='HSE,MHP', intel=4),
    monster('Gelatinous Cube', 14, (36, 10), [(1, 10), (1, 10), (1, 10)], ac=18, sleep=10, detect=8,
            attacks='AC+AC+AC', desc='5,5,5', weapon='none', speed=10, picks=True, carries='GO', gold='2d3',
            defs='HFI,CCS', intel=2),
    monster('Hok-Bar Orc', 15, (20, 10), [(2, 8), (2, 8)], ac=40, sleep=20, detect=14, attacks='N+N',
            desc='1,1', weapon='war axe', carries='GO', gold='1d3', door=True, defs='HSE', intel=3),
    monster('Black Knight', 18, (30, 10), [(4, 5), (4, 5)], ac=70, sleep=10, detect=15, attacks='N+N',
            desc='1,1', weapon='longsword', spells='8,CF,CB', door=True, carries='GO', gold='1d3', defs='HSE',
            speed=12, intel=4),
    monster('Troll', 20, (30, 10), [(1, 9), (1, 9), (3, 4)], ac=50, sleep=40, detect=15, attacks='N+N+N',
            desc='3,3,2', weapon='claws', door=True, carries='G', gold='1d2', defs='HSE', intel=3),
    monster('Green Dragon', 22, (40, 10), [(1, 8), (1, 8), (2, 10)], ac=60, sleep=70, detect=18,
            attacks='N+N+N', desc='3,3,2', weapon='claws', spells='9,BG', door=True, carries='GO', gold='2d4',
            defs='HSD,HSE', intel=4),
    monster('Preacher Troll', 25, (60, 10), [(2, 10), (2, 10), (3, 6)], ac=70, sleep=0, detect=20, exp=2000,
            attacks='N+N+LE', desc='3,3,19', weapon='cudgel', spells='6,CC,CF,SU', door=True, carries='GO',
            gold='3d4', defs='WTG,HSE,MHP,CCS', speed=12, intel=4),
]

# Invented kinds, in order of depth; invented_monster gives each its stats.
# Names past the last free row are spares.
INVENTED = [
    'Barrow Skeleton', 'Bog Wretch', 'Ashen Crawler', 'Mire Gnawer', 'Rust Beetle', 'Cellar Grub', 'Tallow Rat', 'Dank Moth',
    'Slate Newt', 'Murk Toad', 'Pallid Leech', 'Cinder Midge', 'Reed Stalker', 'Gutter Imp',
    'Hollow Crow', 'Sludge Puddle', 'Chalk Wisp', 'Thornback Lizard', 'Lamp Mite', 'Sallow Bat',
    'Ditch Goblin', 'Flint Scuttler', 'Gloom Spider', 'Peat Lurker', 'Tin Gremlin', 'Crag Hare', 'Silt Eel',
    'Bramble Hound', 'Ember Newt', 'Blight Fly', 'Quarry Ghoul', 'Warren Brute', 'Rattle Zombie', 'Moss Giantling',
    'Brine Crab', 'Vexholm Bandit', 'Smog Shade', 'Grave Mole', 'Fen Witchling', 'Pewter Golem', 'Spindle Mantis',
    'Sorrow Hag', 'Cask Mimic', 'Dusk Jackal', 'Marrow Worm', 'Stitch Zombie', 'Lantern Fiend', 'Hearth Gnoll',
    'Brass Scarab', 'Knotroot Treant', 'Salt Wraith', 'Mudbank Ogre', 'Crystal Slug', 'Hex Weaver',
    'Cobble Troglodyte', 'Vapour Jelly', 'Bone Harrier', 'Tarn Serpent', 'Scrap Automaton', 'Thistle Sprite',
    'Charnel Hound', 'Ironhide Boar', 'Shale Basilisk', 'Rook Harpy', 'Sable Panther', 'Cairn Wight',
    'Ember Drake', 'Grim Abbot', 'Copper Centaur', 'Frost Gnasher', 'Howling Shade', 'Storm Heron',
    'Ashfall Ogre', 'Vault Warden', 'Pyre Cultist', 'Tidewater Naga', 'Gallows Spectre', 'Ochre Behemoth',
    'Mirror Stalker', 'Sulphur Imp', 'Cathedral Gargoyle', 'Quill Manticore', 'Rime Giant', 'Bleak Revenant',
    'Obsidian Sentinel', 'Plague Herald', 'Ghast Lord', 'Marsh Hydra', 'Brazen Colossus', 'Lich Acolyte',
    'Nightsoil Horror', 'Thunder Roc', 'Umbral Stalker', 'Cinder Wyrm', 'Hollow King', 'Glass Chimera',
    'Saltmarsh Leviathan', 'Dread Inquisitor', 'Blackwater Kraken', 'Embertide Dragon', 'Wailing Matriarch',
    'Ironclad Juggernaut', 'Starless Horror', 'Veil Reaver', 'Ashen Tyrant', 'Gravemind Elder', 'Pale Archon',
    'Cinderbrood Queen', 'Hollowstar Wyrm', 'Eclipse Seraph', 'Vexholm Ancient', 'Mirefather', 'Thornmother',
    'Duskwarden', 'Ruinbringer', 'Moonless Drake', 'Rotting Colossus', 'Weeping Titan', 'Fathom Horror',
    'Chasm Devourer', 'Vein Sucker', 'Stone Lamprey', 'Dregs Elemental', 'Sooty Bogle', 'Pitch Ooze',
    'Tunnel Wolf', 'Candle Ghost', 'Bitter Nettlefolk', 'Skulk Thief', 'Ragged Cutpurse', 'Drowned Sailor',
    'Fungal Shambler', 'Ivory Mantid', 'Brackish Horror', 'Wormwood Dryad', 'Cistern Crocodile', 'Hollow Monk',
    'Gibbet Crow', 'Lode Burrower', 'Flue Salamander', 'Barrow Lantern', 'Ghoul Reaver', 'Bilge Rat King',
    'Smelter Golem',
]


def invented_monster(name, level, serial):
    """Stats grow with level; the serial varies the style of attack."""
    style = serial % 8
    hp = (max(1, level + 1 + serial % 3), 6 + level % 5)
    d = 1 + level // 6
    sides = 4 + level % 5
    ac = min(90, 4 + level * 3 + serial % 5)
    sleep = (0, 10, 20, 99, 40, 5, 30, 15)[serial % 8]
    detect = min(20, 6 + level // 3)
    speed = 10 + (1 if level >= 10 and serial % 3 == 0 else 0) + (1 if level >= 30 and serial % 4 == 0 else 0)
    lname = name.lower()
    undead = any(w in lname for w in ('skeleton', 'zombie', 'wight', 'wraith', 'ghost', 'ghoul', 'spectre',
                                      'revenant', 'lich', 'ghast', 'shade', 'bone'))
    defs = []
    if undead:
        defs.append('HSU')
        defs.append('HSE')
    if any(w in lname for w in ('drake', 'dragon', 'wyrm')):
        defs.append('HSD')
    if any(w in lname for w in ('rat', 'hound', 'wolf', 'boar', 'panther', 'jackal', 'hare', 'crow', 'bat',
                                'heron', 'crab', 'eel', 'lizard', 'newt', 'toad', 'spider', 'beetle')):
        defs.append('HSA')
    if any(w in lname for w in ('golem', 'sentinel', 'colossus', 'gargoyle', 'juggernaut', 'automaton')):
        defs.append('HSM')
    if any(w in lname for w in ('ghost', 'shade', 'wisp', 'spectre', 'moth', 'bat')):
        defs.append('HLW')
    kw = dict(ac=ac, sleep=sleep, detect=detect, speed=speed, defs=','.join(defs), intel=2 + serial % 3)
    if style == 0:
        return monster(name, level, hp, [(d, sides)], attacks='N', desc='1', weapon='claws', **kw)
    if style == 1:
        return monster(name, level, hp, [(d, sides), (1, sides)], attacks='N+N', desc='2,3', weapon='fangs',
                       **kw)
    if style == 2:
        return monster(name, level, hp, [(d, sides)], attacks='P', desc='4', weapon='sting', **kw)
    if style == 3:
        return monster(name, level, hp, [(d, sides)], attacks='N', desc='1', weapon='blade', door=True,
                       carries='GO', gold='1d2', **kw)
    if style == 4:
        spells = '%d,%s' % (8 - min(4, level // 10), ('CLW', 'CB', 'CF', 'SP', 'TS', 'FR')[serial % 6])
        return monster(name, level, hp, [(d, sides)], attacks='N', desc='5', weapon='staff', spells=spells,
                       door=True, carries='O', gold='1d2', **kw)
    if style == 5:
        return monster(name, level, hp, [(d, sides), (d, sides)], attacks='N+N', desc='16,17', weapon='fists',
                       digs=level >= 5, **kw)
    if style == 6:
        breath = ('BG', 'BA', 'FR', 'FI', 'BL')[serial % 5]
        return monster(name, level, hp, [(d, sides)], attacks='N', desc='2', weapon='jaws',
                       spells='10,' + breath, door=True, carries='G', gold='1d2', **kw)
    return monster(name, level, hp, [(d, sides)], attacks='LI' if level >= 8 else 'N', desc='5',
                   weapon='touch', **kw)


def dungeon_levels(count):
    """Levels for `count` rows in non-decreasing order: five kinds a level
    from 1 to 25, three a level from 26 to 40, the rest deeper."""
    levels = []
    for lv in range(1, 26):
        levels += [lv] * 5
    for lv in range(26, 41):
        levels += [lv] * 3
    lv = 41
    while len(levels) < count:
        levels.append(lv)
        lv += 1
    return levels[:count]


def build_monsters():
    rows = CAST + TOWNSFOLK
    count = 187 - len(rows)
    levels = dungeon_levels(count)
    named = sorted(NAMED_DUNGEON, key=lambda m: m['Level'])
    invented = iter(INVENTED)
    dungeon = []
    serial = 0
    # Fill each level slot: the named kinds of that level first, then
    # invented ones; the named kinds push invented ones to later slots.
    pending = list(named)
    for lv in levels:
        if pending and pending[0]['Level'] <= lv:
            m = pending.pop(0)
            dungeon.append(m)
            continue
        dungeon.append(invented_monster(next(invented), lv, serial))
        serial += 1
    assert not pending, 'named kinds left over'
    rows += dungeon
    assert len(rows) == 187, len(rows)
    return rows


# ---------------------------------------------------------------------------
# Items. The first 109 item entries are the item kinds; all have Level 0..50.
# (name, Type, Level, Weight, Value, dice, AC, Passable)

WEAPONS = [
    ('Dagger (Bodkin)', 'Sword', 0, 800, 10, (1, 4)),
    ('Fen Knife', 'Sword', 1, 700, 12, (1, 4)),
    ('Wickthorn Dirk', 'Sword', 2, 900, 25, (1, 5)),
    ('Thrusting Sword (Bilbo)', 'Sword', 3, 3000, 60, (1, 6)),
    ('Hollowblade', 'Sword', 5, 3500, 110, (1, 8)),
    ('Vexholm Sabre', 'Sword', 8, 4000, 200, (2, 5)),
    ('Moonsteel Falchion', 'Sword', 14, 4500, 420, (2, 7)),
    ('Duskglass Rapier', 'Sword', 18, 2500, 650, (3, 5)),
    ('Stormglass Blade', 'Sword', 22, 5000, 900, (3, 6)),
    ('Kingsbane Edge', 'Sword', 32, 6000, 2400, (4, 6)),
    ('Oaken Cudgel', 'Hafted', 0, 3000, 5, (1, 5)),
    ('Iron Knobstick', 'Hafted', 4, 4000, 45, (1, 7)),
    ('Riverstone Mace', 'Hafted', 6, 5000, 90, (2, 4)),
    ('Flanged Maul', 'Hafted', 9, 8000, 180, (2, 6)),
    ('Thornhead Flail', 'Hafted', 13, 7000, 320, (2, 7)),
    ('Warden\'s Hammer', 'Hafted', 18, 9000, 600, (3, 6)),
    ('Gravecrusher', 'Hafted', 27, 12000, 1600, (4, 6)),
    ('Ashwood Spear', 'Pole', 2, 5000, 30, (1, 6)),
    ('Boarsticker', 'Pole', 4, 6000, 55, (1, 8)),
    ('Hooked Glaive', 'Pole', 7, 9000, 150, (2, 5)),
    ('Marsh Pike', 'Pole', 11, 10000, 260, (2, 6)),
    ('Crescent Poleblade', 'Pole', 16, 11000, 480, (3, 5)),
    ('Wyrmspine Halberd', 'Pole', 24, 14000, 1100, (3, 8)),
    ('Dwarven Shovel', 'Digging', 1, 6000, 10, (1, 2)),
    ('Dwarven Pick', 'Digging', 2, 15000, 50, (1, 3)),
    ('Quarryman\'s Bar', 'Digging', 10, 20000, 300, (1, 4)),
    ('Staff', 'Staff', 5, 5000, 200, (1, 6)),
]

ARMOR = [
    ('Soft Leather Armor', 'Armor', 0, 8000, 18, (0, 0), 4),
    ('Padded Jerkin', 'Armor', 1, 6000, 12, (0, 0), 3),
    ('Quilted Gambeson', 'Armor', 2, 7000, 24, (0, 0), 5),
    ('Studded Hide Vest', 'Armor', 3, 10000, 40, (0, 0), 6),
    ('Ringweave Coat', 'Armor', 6, 15000, 110, (1, 1), 10),
    ('Scaled Hauberk', 'Armor', 10, 20000, 250, (1, 2), 14),
    ('Bog-Iron Scalemail', 'Armor', 12, 22000, 320, (1, 2), 16),
    ('Bronze Cuirass', 'Armor', 14, 25000, 420, (1, 3), 18),
    ('Fenwarden Mail', 'Armor', 18, 27000, 700, (1, 3), 22),
    ('Mirrorplate', 'Armor', 25, 32000, 1500, (2, 3), 30),
    ('Gilded Brigandine', 'Armor', 28, 30000, 2000, (1, 4), 32),
    ('Vexsteel Plate', 'Armor', 35, 38000, 3500, (2, 4), 40),
    ('Wicker Buckler', 'Shield', 1, 2000, 10, (1, 1), 1),
    ('Banded Roundshield', 'Shield', 4, 5000, 60, (1, 2), 3),
    ('Iron Heater Shield', 'Shield', 9, 8000, 180, (1, 3), 5),
    ('Tower Pavise', 'Shield', 15, 12000, 450, (1, 3), 8),
    ('Ironbark Shield', 'Shield', 20, 9000, 800, (1, 4), 10),
    ('Runed Aegis', 'Shield', 24, 10000, 1300, (1, 5), 12),
    ('Leather Coif', 'Helm', 1, 1500, 8, (0, 0), 1),
    ('Iron Helm', 'Helm', 3, 5000, 75, (1, 3), 4),
    ('Horned Casque', 'Helm', 8, 6000, 160, (1, 3), 6),
    ('Visored Greathelm', 'Helm', 14, 8000, 400, (1, 4), 9),
    ('Silver Crown', 'Helm', 20, 2000, 1000, (1, 1), 2),
    ('Cloak', 'Cloak', 1, 1000, 5, (0, 0), 1),
    ('Oilskin Cloak', 'Cloak', 5, 1500, 60, (0, 0), 2),
    ('Shadowweave Cloak', 'Cloak', 15, 1000, 500, (0, 0), 4),
    ('Work Gloves', 'Gloves', 1, 500, 5, (0, 0), 1),
    ('Chainlink Gauntlets', 'Gloves', 7, 2500, 120, (1, 1), 3),
    ('Ember Gauntlets', 'Gloves', 16, 2500, 600, (1, 1), 5),
    ('Soft Boots', 'Boots', 1, 2000, 4, (0, 0), 1),
    ('Traveller\'s Boots', 'Boots', 3, 2500, 30, (0, 0), 2),
    ('Hobnailed Boots', 'Boots', 5, 3000, 60, (0, 0), 3),
    ('Strider Boots', 'Boots', 12, 2000, 350, (0, 0), 4),
]

# (name, Type, Level, Weight, Value, Passable)
OBJECTS = [
    ('Beginner\'s Magik', 'Book', 0, 1000, 25, 'Yes'),
    ('Necromancer\'s Tome', 'Book', 10, 1200, 250, 'Yes'),
    ('Chest', 'Chest', 5, 40000, 0, 'No'),
    ('Small Iron Chest', 'Chest', 2, 5000, 0, 'No'),
    ('Barrel', 'Furniture', 40, 150000, 0, 'No'),
    ('Empty Barrel', 'Furniture', 40, 100000, 0, 'No'),
    ('Tapped Barrel', 'Furniture', 40, 150000, 0, 'No'),
    ('Chair', 'Furniture', 40, 100000, 0, 'No'),
    ('Chair ', 'Furniture', 40, 100000, 0, 'No'),
    ('Table', 'Furniture', 40, 200000, 0, 'No'),
    ('Vomit', 'Vomit', 0, 0, 0, 'Yes'),
    ('Blood', 'Blood', 0, 0, 0, 'Yes'),
    ('Mud', 'Mud', 0, 200000, 0, 'Yes'),
    ('Bones', 'Bones', 0, 2000, 0, 'Yes'),
    ('Dead Kobold', 'Cadaver', 0, 30000, 0, 'Yes'),
    ('Dead Orc', 'Cadaver', 0, 50000, 0, 'Yes'),
    ('Dead Rogue', 'Cadaver', 0, 50000, 0, 'Yes'),
    ('Dead Mage', 'Cadaver', 0, 45000, 0, 'Yes'),
    ('Gold Coins', 'Gold', 0, 0, 1, 'Yes'),
    ('Bag of Gold Coins', 'Gold', 5, 0, 20, 'Yes'),
    ('Opal', 'Gem', 1, 0, 40, 'Yes'),
    ('Sapphire', 'Gem', 6, 0, 90, 'Yes'),
    ('Ruby', 'Gem', 10, 0, 160, 'Yes'),
    ('Diamond', 'Gem', 16, 0, 300, 'Yes'),
    ('Emerald', 'Gem', 22, 0, 500, 'Yes'),
    ('Meat', 'Food', 0, 500, 3, 'Yes'),
    ('Apple', 'Food', 0, 200, 1, 'Yes'),
    ('Bread', 'Food', 0, 300, 2, 'Yes'),
    ('Red Mushroom', 'Food', 1, 100, 1, 'Yes'),
    ('Dried Eel', 'Food', 2, 300, 4, 'Yes'),
    ('Honeycake', 'Food', 3, 200, 6, 'Yes'),
    ('Smoked Trout', 'Food', 4, 400, 5, 'Yes'),
    ('Iron Spike', 'Spike', 0, 100, 1, 'Yes'),
    ('Scroll', 'Scroll', 0, 50, 15, 'Yes'),
    ('Gold Ring', 'Ring', 7, 100, 150, 'Yes'),
    ('Copper Ring', 'Ring', 7, 100, 90, 'Yes'),
    ('Jade Ring', 'Ring', 9, 100, 200, 'Yes'),
    ('Onyx Ring', 'Ring', 12, 100, 260, 'Yes'),
    ('Ancient Ruby Amulet', 'Amulet', 14, 300, 400, 'Yes'),
    ('Bone Amulet', 'Amulet', 14, 300, 220, 'Yes'),
    ('Ancient Ruby Amulet of the Overseer', 'Artifact', 22, 300, 5000, 'Yes'),
    ('Wand', 'Wand', 2, 500, 100, 'Yes'),
]

POTIONS = [
    ('Red Potion', 'Potion', 0, 400, 20),
    ('Pint of Ale', 'Ale', 0, 500, 1),
    ('Blue Potion', 'Potion', 2, 400, 35),
    ('Green Potion', 'Potion', 5, 400, 60),
    ('Amber Potion', 'Potion', 8, 400, 90),
    ('Murky Potion', 'Potion', 12, 400, 140),
    ('Violet Potion', 'Potion', 15, 400, 200),
]

# (element name, Name, Level, DamRoll, DamSides, Range, ManaCost, SpellFail)
SPELLS = [
    ('Spell01', 'Magic Missile', 1, 3, 4, 18, 1, 22),
    ('Spell02', 'Detect Monsters', 2, 0, 0, 20, 1, 23),
    ('Spell03', 'Phase Door', 3, 0, 0, 14, 2, 24),
    ('Spell04', 'Light Area', 4, 2, 4, 0, 2, 26),
    ('Spell05', 'Cure Light Wounds', 5, 4, 4, 0, 3, 25),
    ('Spell06', 'Find Hidden Traps/Doors', 6, 0, 0, 0, 3, 25),
    ('Spell07', 'Stinking Cloud', 7, 2, 6, 16, 4, 27),
    ('Spell08', 'Confusion', 9, 0, 0, 16, 4, 30),
    ('Spell09', 'Lightning Bolt', 10, 4, 8, 18, 5, 30),
    ('Spell10', 'Trap/Door Destruction', 11, 0, 0, 18, 6, 35),
    ('Spell11', 'Sleep I', 12, 0, 0, 18, 6, 33),
    ('Spell12', 'Cure Poison', 13, 0, 0, 0, 7, 35),
    ('Spell13', 'Teleport Self', 15, 0, 0, 40, 8, 40),
    ('Spell14', 'Remove Curse', 18, 0, 0, 0, 10, 45),
    ('Spell15', 'Frost Bolt', 20, 6, 8, 18, 10, 40),
    ('Spell16', 'Stone to Mud', 23, 0, 0, 18, 12, 45),
]


# ---------------------------------------------------------------------------

class Liste:
    """Collects the entries in file order; each entry is a tile with a sprite
    cell on a grid of 32x32 cells, 32 to a row of the 1024-wide sheet."""

    def __init__(self):
        self.sections = []  # (section name, [entry numbers])
        self.entries = []   # (element, attrs); attrs holds Name first when the entry has one
        self.tiles = []     # [number, name, x, y, w, h, group]

    def section(self, name):
        self.sections.append((name, []))

    def entry(self, element, tile_name, group, passable, attrs, size=(32, 32)):
        number = len(self.tiles) + 1
        cell = number - 1
        self.tiles.append([number, tile_name, 32 * (cell % 32), 32 * (cell // 32), size[0], size[1], group])
        self.entries.append((element, passable, attrs))
        self.sections[-1][1].append(number)
        return number

    def place(self, number, x, y):
        self.tiles[number - 1][2:4] = [x, y]

    def xml(self):
        out = ['<?xml version="1.0" encoding="us-ascii"?>',
               '<!-- Vexholm game data, made by tools/make_liste.py: edit the tool, not this file. -->',
               '<GameData>']
        for name, numbers in self.sections:
            out.append('  <%s>' % name)
            for n in numbers:
                element, passable, attrs = self.entries[n - 1]
                x, y = self.tiles[n - 1][2:4]
                head = [kv for kv in attrs if kv[0] == 'Name']
                rest = [kv for kv in attrs if kv[0] != 'Name']
                common = [('SourceBMP', SHEET), ('XCoord', x), ('YCoord', y), ('Passable', passable)]
                line = '    <' + element
                for k, v in head + common + rest:
                    line += ' %s=%s' % (k, quoteattr(str(v)))
                out.append(line + '/>')
            out.append('  </%s>' % name)
        out.append('</GameData>')
        return '\n'.join(out) + '\n'


def build():
    doc = Liste()

    doc.section('Terrain')
    for name, passable, kind in TERRAIN:
        doc.entry(name, name, 'terrain', passable, [('Type', kind)])

    doc.section('Features')
    for name, passable in FEATURES:
        doc.entry(name, name, 'feature', passable, [])

    doc.section('Player')
    for name, passable in PLAYER:
        doc.entry('Tile', name, 'player', passable, [('Name', name)])

    doc.section('Effects')
    for name in EFFECTS:
        doc.entry(name, name, 'effect', 'Yes', [])
    for name in DIGITS:
        doc.entry(name, name, 'digit', 'Yes', [], size=(8, 10))
    victory = doc.entry('Victory', 'Victory', 'picture', 'Yes', [], size=(64, 64))

    doc.section('Monsters')
    for m in build_monsters():
        attrs = [('Name', m['Name'])] + [(f, m[f]) for f in MONSTER_FIELDS]
        doc.entry('Monster', m['Name'], 'monster', 'No', attrs)

    count = 0
    doc.section('Weapons')
    for name, kind, level, weight, value, dice in WEAPONS:
        doc.entry('Weapon', name, 'item', 'Yes',
                  [('Name', name), ('Type', kind), ('DamRoll', dice[0]), ('DamSides', dice[1]), ('Level', level),
                   ('Weight', weight), ('Value', value)])
        count += 1
    doc.section('Armor')
    for name, kind, level, weight, value, dice, ac in ARMOR:
        doc.entry('Armor', name, 'item', 'Yes',
                  [('Name', name), ('Type', kind), ('DamRoll', dice[0]), ('DamSides', dice[1]), ('AC', ac),
                   ('Level', level), ('Weight', weight), ('Value', value)])
        count += 1
    doc.section('Objects')
    for name, kind, level, weight, value, passable in OBJECTS:
        doc.entry('Object', name, 'item', passable,
                  [('Name', name), ('Type', kind), ('Level', level), ('Weight', weight), ('Value', value)])
        count += 1
    doc.section('Potions')
    for name, kind, level, weight, value in POTIONS:
        doc.entry('Potion', name, 'item', 'Yes',
                  [('Name', name), ('Type', kind), ('Level', level), ('Weight', weight), ('Value', value)])
        count += 1
    assert count == 109, 'item kinds: %d' % count

    doc.section('Spells')
    for element, name, level, dr, ds, rng, mana, fail in SPELLS:
        doc.entry(element, element, 'spell', 'Yes',
                  [('Name', name), ('Level', level), ('DamRoll', dr), ('DamSides', ds), ('Range', rng),
                   ('ManaCost', mana), ('SpellFail', fail)])

    # The victory picture gets a 64x64 area of its own below the grid.
    rows = (len(doc.tiles) + 31) // 32
    doc.place(victory, 0, 32 * rows)
    return doc


def check(doc):
    names = [t[1] for t in doc.tiles]
    dupes = sorted({n for n in names if names.count(n) > 1})
    assert not dupes, 'duplicate tile names: %s' % dupes
    assert len(doc.tiles) <= 490, len(doc.tiles)
    monsters = build_monsters()
    levels = [m['Level'] for m in monsters[14:]]
    assert levels == sorted(levels) and levels[0] <= 1
    assert sum('WTG' in m['Def'] for m in monsters) == 1
    for m in monsters:
        assert len(m['Name']) <= 24, m['Name']
        assert m['Name'].isascii()
    for row in WEAPONS + ARMOR + OBJECTS + POTIONS:
        long_ok = row[0] == 'Ancient Ruby Amulet of the Overseer'
        assert (len(row[0]) <= 28 or long_ok) and row[0].isascii(), row[0]
        assert 0 <= row[2] <= 50 and row[4] <= 32767, row


def main():
    doc = build()
    check(doc)
    with open(os.path.join(ROOT, 'Liste.xml'), 'w', newline='\n') as f:
        f.write(doc.xml())
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator='\n')
    w.writerow(['tile', 'name', 'x', 'y', 'w', 'h', 'group'])
    for t in doc.tiles:
        w.writerow(t)
    with open(os.path.join(ROOT, 'tiles.csv'), 'w', newline='') as f:
        f.write(buf.getvalue())
    return 0


if __name__ == '__main__':
    sys.exit(main())
