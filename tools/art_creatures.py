"""Creatures: each monster name is sorted into a body plan by its words
(the last word counts first: "Giant White Mouse" is a mouse) and tinted by
its colour words ("Ember", "Frost", "Bog" ...). Names with no known word get
a plan and colours from a hash of the name, so new monsters always get a
picture, and neighbours in the sheet differ in shape or colour."""
import math

from bmp import Rng, mix, name_seed, shade
import pixelart as pa

SKIN = (226, 180, 138)
BONE = (230, 222, 196)
STEEL = (176, 184, 198)
GOLD = (232, 186, 52)
WOOD = (132, 86, 44)

COLOURS = [
    ('white', (232, 232, 226)), ('black', (52, 46, 58)), ('grey', (140, 140, 148)), ('gray', (140, 140, 148)),
    ('red', (200, 44, 38)), ('green', (76, 166, 62)), ('blue', (60, 96, 214)), ('yellow', (232, 204, 56)),
    ('brown', (138, 90, 48)), ('violet', (146, 76, 196)), ('purple', (140, 70, 190)), ('clear', (176, 226, 236)),
    ('pale', (214, 210, 196)), ('pallid', (222, 206, 196)), ('ivory', (236, 226, 196)), ('bone', BONE),
    ('ashen', (130, 126, 122)), ('ash', (130, 126, 122)), ('ashfall', (120, 110, 104)),
    ('ember', (236, 112, 34)), ('cinder', (210, 90, 40)), ('pyre', (230, 100, 30)), ('embertide', (240, 120, 40)),
    ('cinderbrood', (220, 90, 40)), ('fire', (240, 110, 30)), ('flue', (200, 90, 50)),
    ('frost', (170, 220, 246)), ('rime', (190, 230, 250)), ('ice', (170, 220, 246)),
    ('gloom', (80, 64, 112)), ('umbral', (70, 56, 104)), ('dusk', (120, 90, 130)), ('night', (60, 50, 96)),
    ('moonless', (60, 56, 90)), ('starless', (50, 40, 80)), ('eclipse', (230, 200, 90)), ('sable', (52, 46, 56)),
    ('shadow', (66, 56, 96)), ('rust', (176, 84, 40)), ('brass', (206, 170, 64)), ('copper', (196, 116, 64)),
    ('bronze', (176, 124, 62)), ('iron', (130, 134, 146)), ('ironhide', (110, 104, 100)),
    ('ironclad', (130, 136, 150)), ('tin', (176, 180, 186)), ('pewter', (160, 164, 170)), ('gold', GOLD),
    ('silver', (206, 210, 222)), ('obsidian', (56, 44, 72)), ('crystal', (150, 226, 236)),
    ('glass', (160, 230, 240)), ('mirror', (200, 220, 236)), ('salt', (236, 236, 228)), ('chalk', (238, 238, 232)),
    ('slate', (110, 116, 130)), ('shale', (120, 118, 126)), ('flint', (110, 106, 110)), ('stone', (126, 124, 130)),
    ('cobble', (130, 124, 116)), ('crag', (150, 130, 110)), ('quarry', (170, 160, 140)),
    ('mire', (96, 108, 58)), ('bog', (98, 104, 60)), ('fen', (104, 124, 70)), ('marsh', (90, 120, 70)),
    ('peat', (96, 72, 48)), ('mud', (120, 86, 52)), ('mudbank', (120, 90, 56)), ('sludge', (110, 116, 64)),
    ('silt', (140, 130, 100)), ('murk', (84, 96, 70)), ('moss', (88, 140, 56)), ('ochre', (204, 144, 54)),
    ('sulphur', (226, 214, 64)), ('plague', (150, 160, 70)), ('blight', (140, 150, 60)),
    ('rotting', (130, 140, 90)), ('blood', (160, 24, 30)), ('thorn', (96, 126, 56)),
    ('thornback', (110, 130, 70)), ('bramble', (110, 96, 60)), ('thistle', (170, 120, 200)),
    ('nettle', (110, 150, 70)), ('brine', (210, 90, 70)), ('tidewater', (60, 150, 160)),
    ('saltmarsh', (80, 130, 130)), ('tarn', (60, 100, 150)), ('blackwater', (40, 60, 80)),
    ('cistern', (90, 120, 90)), ('drowned', (110, 150, 150)), ('brackish', (100, 130, 110)),
    ('storm', (120, 134, 180)), ('thunder', (130, 130, 190)), ('smog', (96, 96, 100)),
    ('sooty', (70, 68, 72)), ('soot', (70, 68, 72)), ('tallow', (236, 214, 150)), ('lamp', (240, 220, 140)),
    ('candle', (244, 226, 170)), ('lantern', (240, 200, 100)), ('hollow', (172, 164, 146)),
    ('grave', (150, 150, 134)), ('barrow', (140, 146, 126)), ('cairn', (150, 156, 150)),
    ('charnel', (140, 110, 100)), ('gallows', (130, 130, 120)), ('gibbet', (80, 76, 84)),
    ('wormwood', (120, 150, 96)), ('dregs', (120, 96, 70)), ('pitch', (40, 36, 42)), ('vapour', (196, 214, 226)),
    ('bleak', (150, 156, 170)), ('dread', (110, 30, 44)), ('lich', (156, 206, 150)), ('ghast', (176, 200, 170)),
    ('dank', (110, 110, 90)), ('sallow', (200, 190, 130)), ('gutter', (110, 100, 80)), ('ditch', (110, 120, 70)),
    ('reed', (150, 160, 90)), ('warren', (150, 120, 90)), ('cellar', (200, 190, 170)), ('marrow', (230, 200, 190)),
    ('stitch', (150, 170, 130)), ('hearth', (190, 110, 60)), ('knotroot', (110, 86, 56)), ('vein', (170, 50, 60)),
    ('scrap', (150, 120, 90)), ('vault', (160, 160, 176)), ('cathedral', (150, 150, 160)), ('quill', (190, 110, 60)),
    ('wailing', (200, 210, 230)), ('howling', (170, 180, 210)), ('weeping', (170, 190, 210)),
    ('sorrow', (140, 140, 170)), ('hex', (130, 60, 160)), ('rattle', (200, 196, 170)), ('spindle', (160, 190, 90)),
    ('lode', (150, 120, 80)), ('skulk', (80, 76, 90)), ('ragged', (140, 120, 90)), ('grim', (70, 60, 70)),
    ('fungal', (180, 150, 120)), ('nightsoil', (110, 90, 50)), ('vexholm', (150, 60, 150)), ('ruin', (150, 60, 50)),
    ('olive', (112, 112, 52)), ('crimson', (176, 20, 40)), ('pink', (232, 146, 160)), ('orange', (236, 130, 40)),
    ('tan', (192, 152, 104)), ('dusky', (130, 110, 110)), ('muddy', (120, 90, 50)), ('mossy', (88, 140, 56)),
    ('dull', (140, 140, 140)), ('shiny', (210, 210, 220)), ('molten', (240, 110, 30)), ('scarlet', (200, 30, 30)),
    ('teal', (50, 140, 140)), ('beige', (210, 190, 150)), ('cream', (236, 226, 196)), ('rusty', (176, 84, 40)),
    ('greasy', (190, 170, 110)), ('mud-brown', (120, 86, 52)),
]

# word -> plan; the words of a name are tried from the last to the first
PLANS = {
    'eye': 'eye', 'mushroom': 'mushroom', 'shrieker': 'mushroom', 'fungus': 'mushroom', 'toadstool': 'mushroom',
    'mould': 'mushroom', 'mold': 'mushroom', 'shambler': 'shambler', 'cube': 'cube', 'mimic': 'mimic',
    'jelly': 'slime', 'ooze': 'slime', 'slime': 'slime', 'puddle': 'puddle', 'blob': 'slime', 'pudding': 'slime',
    'icky': 'icky', 'slug': 'slug', 'worm': 'worm', 'worms': 'worms', 'grub': 'grub', 'leech': 'leech',
    'larva': 'grub', 'maggot': 'grub', 'lamprey': 'lamprey', 'sucker': 'leech', 'snake': 'snake', 'serpent': 'snake',
    'eel': 'eel', 'adder': 'snake', 'viper': 'snake', 'naga': 'naga', 'kraken': 'kraken', 'leviathan': 'kraken',
    'squid': 'kraken', 'hydra': 'hydra', 'dragon': 'dragon', 'drake': 'drake', 'wyrm': 'wyrm', 'wyvern': 'drake',
    'ancient': 'dragon', 'centipede': 'centipede', 'millipede': 'centipede', 'crawler': 'centipede',
    'scuttler': 'crab', 'spider': 'spider', 'weaver': 'spider', 'mantis': 'mantis', 'mantid': 'mantis',
    'beetle': 'beetle', 'scarab': 'beetle', 'mite': 'mite', 'tick': 'mite', 'burrower': 'beetle',
    'fly': 'fly', 'midge': 'fly', 'gnat': 'fly', 'wasp': 'fly', 'moth': 'moth', 'bat': 'bat', 'crab': 'crab',
    'queen': 'queen', 'skeleton': 'skeleton', 'zombie': 'zombie', 'ghoul': 'ghoul', 'ghast': 'ghoul',
    'wretch': 'ghoul', 'ghost': 'ghost', 'wraith': 'wraith', 'spectre': 'ghost', 'specter': 'ghost',
    'shade': 'wraith', 'phantom': 'ghost', 'spirit': 'ghost', 'wisp': 'wisp', 'lantern': 'wisp',
    'banshee': 'ghost', 'revenant': 'wraith', 'wight': 'wraith', 'lich': 'lich', 'golem': 'golem',
    'automaton': 'golem', 'colossus': 'colossus', 'juggernaut': 'colossus', 'sentinel': 'golem',
    'titan': 'giant', 'gargoyle': 'gargoyle', 'elemental': 'elemental', 'treant': 'treant', 'dryad': 'dryad',
    'nettlefolk': 'nettle', 'sprite': 'fairy', 'fairy': 'fairy', 'pixie': 'fairy', 'centaur': 'centaur',
    'manticore': 'manticore', 'chimera': 'manticore', 'crow': 'bird', 'raven': 'bird', 'heron': 'heron',
    'roc': 'bird', 'harrier': 'bird', 'hawk': 'bird', 'rook': 'bird', 'harpy': 'harpy', 'archon': 'angel',
    'seraph': 'angel', 'angel': 'angel', 'mouse': 'rodent', 'rat': 'rodent', 'hare': 'hare', 'rabbit': 'hare',
    'mole': 'mole', 'gnawer': 'rodent', 'hound': 'canine', 'wolf': 'canine', 'jackal': 'canine', 'dog': 'canine',
    'gnasher': 'canine', 'panther': 'feline', 'cat': 'feline', 'lion': 'feline', 'boar': 'boar',
    'behemoth': 'behemoth', 'lizard': 'lizard', 'newt': 'newt', 'salamander': 'newt', 'basilisk': 'basilisk',
    'crocodile': 'crocodile', 'toad': 'toad', 'frog': 'toad', 'horror': 'horror', 'devourer': 'maw',
    'lurker': 'lurker', 'elder': 'horror', 'demon': 'demon', 'fiend': 'demon', 'imp': 'imp', 'reaver': 'demon',
    'herald': 'caster', 'tyrant': 'demon', 'giant': 'giant', 'giantling': 'giant', 'ogre': 'ogre',
    'troll': 'troll', 'brute': 'ogre', 'orc': 'orc', 'goblin': 'goblin', 'kobold': 'kobold', 'gnoll': 'gnoll',
    'gremlin': 'goblin', 'bogle': 'goblin', 'troglodyte': 'troglodyte', 'knight': 'knight', 'guard': 'knight',
    'warden': 'knight', 'warrior': 'warrior', 'veteran': 'warrior', 'mercenary': 'warrior',
    'inquisitor': 'knight', 'mage': 'mage', 'priest': 'priest', 'witch': 'witch', 'witchling': 'witch',
    'hag': 'witch', 'cultist': 'caster', 'abbot': 'priest', 'monk': 'monk', 'preacher': 'priest',
    'alchemist': 'alchemist', 'wizard': 'mage', 'acolyte': 'lich', 'necromancer': 'caster',
    'matriarch': 'witch', 'sorcerer': 'mage', 'rogue': 'rogue', 'thief': 'rogue', 'cutpurse': 'rogue',
    'bandit': 'rogue', 'urchin': 'urchin', 'stalker': 'stalker', 'idiot': 'commoner', 'drunk': 'drunk',
    'beggar': 'beggar', 'leper': 'beggar', 'servant': 'servant', 'shopkeeper': 'shopkeeper', 'sailor': 'sailor',
    'underling': 'underling', 'lord': 'lord', 'king': 'king', 'nargoth': 'lord', 'mirefather': 'horror',
    'thornmother': 'treant', 'duskwarden': 'knight', 'ruinbringer': 'demon', 'vortex': 'elemental',
}

SUBSTRINGS = (('father', 'horror'), ('mother', 'treant'), ('warden', 'knight'), ('bringer', 'demon'),
              ('worm', 'worm'), ('wolf', 'canine'), ('snake', 'snake'), ('drake', 'drake'), ('golem', 'golem'))

FALLBACK = ('ogre', 'goblin', 'canine', 'horror', 'demon', 'lizard', 'beetle', 'slime', 'troglodyte', 'imp')


def words(name):
    out, cur = [], ''
    for ch in name.lower():
        if ch.isalpha():
            cur += ch
        else:
            if cur:
                out.append(cur)
            cur = ''
    if cur:
        out.append(cur)
    return out


def plan_of(name):
    w = words(name)
    for word in reversed(w):
        if word in PLANS:
            return PLANS[word]
    joined = ''.join(w)
    for sub, plan in SUBSTRINGS:
        if sub in joined:
            return plan
    return FALLBACK[name_seed(name) % len(FALLBACK)]


LOOK_PLANS = {
    'humanoid': 'humanoid', 'bird': 'bird', 'blob': 'slime', 'plant': 'nettle', 'elf-like': 'rogue', 'barrel': 'mimic',
    'tree': 'treant', 'tree-woman': 'treant', 'ghost-light': 'wisp', 'fish-blob': 'horror', 'beast': 'canine',
    'statue': 'golem', 'insect': 'queen', 'beetle-mole': 'beetle', 'rodent': 'rodent', 'midge': 'fly',
    'hound': 'canine', 'salamander': 'newt', 'chimera': 'manticore',
    'serpent': 'snake', 'spectre': 'ghost', 'revenant': 'ghoul', 'wight': 'ghoul', 'shade': 'wraith',
}

HUMANOID_PLANS = ('mage', 'priest', 'monk', 'witch', 'caster', 'alchemist', 'lich', 'knight', 'warrior', 'rogue',
                  'stalker', 'urchin', 'beggar', 'commoner', 'servant', 'shopkeeper', 'sailor', 'underling',
                  'drunk', 'lord', 'king', 'orc', 'goblin', 'kobold', 'gnoll', 'troglodyte', 'ogre', 'troll',
                  'giant', 'zombie', 'ghoul', 'demon', 'imp', 'dryad', 'nettle', 'angel', 'shambler', 'fairy')


def look_plan(look):
    """Body plan named by the first word of a look description, or None."""
    if not look:
        return None
    first = look.split()[0].lower().strip(',.;:')
    if first in LOOK_PLANS:
        return LOOK_PLANS[first]
    if first in PLANS:
        return PLANS[first]
    for part in first.split('-'):
        if part in LOOK_PLANS:
            return LOOK_PLANS[part]
        if part in PLANS:
            return PLANS[part]
    return None


def look_colour(look):
    """The first colour named in a look description ("grey-green" mixes the
    pair; "dark" and "pale" shade the colour after them)."""
    if not look:
        return None
    table = dict(COLOURS)
    body = (' ' + look.lower() + ' ').split(' with ')[0].split(' holding ')[0]
    toks = body.replace(',', ' ').split()
    for i, tok in enumerate(toks):
        parts = [p for p in tok.split('-') if p in table]
        if not parts:
            continue
        col = table[parts[0]]
        if len(parts) > 1:
            col = mix(col, table[parts[1]], 0.45)
        prev = toks[i - 1] if i else ''
        if prev in ('dark', 'deep'):
            col = shade(col, -0.35)
        elif prev in ('pale', 'light', 'faint'):
            col = shade(col, 0.35)
        return col
    return None


def colour_of(name, default=None):
    w = words(name)
    for word in w:
        for key, col in COLOURS:
            if word == key:
                return col
    joined = ''.join(w)
    for key, col in COLOURS:
        if len(key) >= 4 and joined.startswith(key):
            return col
    if default is not None:
        return default
    rng = Rng(name_seed(name) ^ 0x5A5A)
    hues = [(170, 70, 60), (70, 140, 80), (90, 100, 170), (160, 120, 60), (140, 80, 150), (60, 140, 140),
            (180, 150, 80), (120, 120, 130), (170, 90, 120), (100, 130, 60)]
    return rng.choice(hues)


class Pen:
    """Draws through a scale about the feet (16, 31) and an optional mirror,
    so one design serves small, normal and big creatures."""

    def __init__(self, L, s=1.0, flip=False, dx=0.0, dy=0.0):
        self.L, self.s, self.flip, self.dx, self.dy = L, s, flip, dx, dy

    def X(self, x):
        v = 16 + (x - 16) * self.s + self.dx
        return 31.999 - v if self.flip else v

    def Y(self, y):
        return 31 + (y - 31) * self.s + self.dy

    def ball(self, cx, cy, rx, ry, col, gloss=0.45):
        pa.ball(self.L, self.X(cx), self.Y(cy), rx * self.s, ry * self.s, col, gloss)

    def poly(self, pts, col, across=0.3):
        q = [(self.X(x), self.Y(y)) for x, y in pts]
        if self.flip:
            across = -across
        pa.poly(self.L, q, col, across)

    def flat(self, pts, col):
        self.L.poly([(self.X(x), self.Y(y)) for x, y in pts], col)

    def rect(self, x0, y0, x1, y1, col):
        xa, xb = sorted((self.X(x0), self.X(x1)))
        ya, yb = self.Y(y0), self.Y(y1)
        self.L.rect(int(round(xa)), int(round(ya)), max(int(round(xa)) + 1, int(round(xb))),
                    max(int(round(ya)) + 1, int(round(yb))), col)

    def line(self, x0, y0, x1, y1, col, w=1):
        ww = max(1, int(round(w * self.s)))
        self.L.line(self.X(x0), self.Y(y0), self.X(x1), self.Y(y1), col, ww)

    def stroke(self, pts, col, w=1):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], col, w)

    def dot(self, x, y, col):
        self.L.set(int(self.X(x)), int(self.Y(y)), col)


# ---- shared parts -----------------------------------------------------------

def eyes(p, x, y, gap, col, pupil=None, big=False):
    for ex in (x - gap / 2, x + gap / 2):
        p.dot(ex, y, col)
        if big:
            p.dot(ex, y - 1, col)
        if pupil:
            p.dot(ex + 0.5, y, pupil)


def held(p, kind, x, y, metal=STEEL):
    """An item in a hand at (x, y), on the viewer's right."""
    if kind == 'sword':
        p.line(x, y + 2, x + 4, y - 9, metal, 2)
        p.line(x - 2, y - 1, x + 3, y, GOLD)
    elif kind == 'dagger':
        p.line(x, y, x + 2, y - 5, metal, 1)
        p.dot(x - 1, y, GOLD)
    elif kind == 'staff':
        p.line(x + 1, y + 9, x + 1, y - 14, WOOD, 2)
        p.ball(x + 1.5, y - 15, 2.5, 2.5, (120, 220, 255), gloss=0.8)
    elif kind == 'crook':
        p.line(x + 1, y + 9, x + 1, y - 12, WOOD, 2)
        p.stroke([(x + 1, y - 12), (x + 3, y - 15), (x + 5, y - 13)], WOOD, 2)
    elif kind == 'axe':
        p.line(x, y + 3, x + 3, y - 10, WOOD, 2)
        p.flat([(x + 2, y - 9), (x + 8, y - 12), (x + 8, y - 4), (x + 3, y - 6)], metal)
    elif kind == 'club':
        p.line(x, y + 2, x + 4, y - 8, WOOD, 3)
        p.ball(x + 4.5, y - 9, 2.5, 2.5, WOOD)
    elif kind == 'spear':
        p.line(x + 1, y + 9, x + 1, y - 14, WOOD, 1)
        p.flat([(x - 0.5, y - 13), (x + 1, y - 18), (x + 2.5, y - 13)], metal)
    elif kind == 'mug':
        p.rect(x - 1, y - 4, x + 3, y + 1, (200, 140, 50))
        p.rect(x - 1, y - 5, x + 3, y - 3, (250, 250, 240))
    elif kind == 'book':
        p.rect(x - 2, y - 3, x + 3, y + 2, (120, 40, 40))
        p.rect(x - 1, y - 3, x + 3, y - 2, (236, 226, 196))
    elif kind == 'scythe':
        p.line(x + 1, y + 9, x + 1, y - 14, WOOD, 1)
        p.stroke([(x + 1, y - 14), (x - 5, y - 12), (x - 9, y - 8)], metal, 1)
    elif kind == 'flask':
        p.ball(x + 1, y, 2.5, 2.5, (60, 200, 90))
        p.rect(x, y - 4, x + 2, y - 1, (200, 224, 236))
    elif kind == 'lantern':
        p.line(x + 1, y - 3, x + 1, y, (60, 60, 60))
        p.rect(x - 1, y, x + 4, y + 5, (250, 220, 100))
    elif kind == 'whip':
        p.stroke([(x, y), (x + 4, y - 5), (x + 7, y - 3), (x + 9, y - 8)], (90, 60, 40), 1)
    elif kind == 'mace':
        p.line(x, y + 2, x + 3, y - 7, WOOD, 2)
        p.ball(x + 3.5, y - 8.5, 2.6, 2.6, metal)
        p.dot(x + 3.5, y - 12, metal)
        p.dot(x + 7, y - 8.5, metal)
    elif kind == 'pick':
        p.line(x, y + 3, x + 3, y - 10, WOOD, 2)
        p.stroke([(x - 3, y - 7), (x + 3, y - 11), (x + 9, y - 8)], metal, 2)
    elif kind == 'bowl':
        p.flat([(x - 3, y - 2), (x + 4, y - 2), (x + 2, y + 1), (x - 1, y + 1)], (150, 110, 70))
    elif kind == 'sack':
        p.ball(x + 2, y + 3, 3.5, 3.5, (170, 140, 90))
        p.line(x, y - 1, x + 3, y - 1, (110, 80, 50))
    elif kind == 'torch':
        p.line(x, y + 2, x + 2, y - 7, WOOD, 2)
        p.flat([(x, y - 7), (x + 2, y - 13), (x + 5, y - 7)], (250, 140, 30))
        p.dot(x + 2, y - 9, (255, 240, 150))
    elif kind == 'key':
        p.line(x, y, x + 5, y - 5, GOLD, 1)
        p.ball(x + 6, y - 6, 1.8, 1.8, GOLD)
        p.dot(x + 1, y - 2, GOLD)
    elif kind == 'tray':
        p.rect(x - 5, y - 2, x + 4, y - 1, (200, 200, 210))
        p.rect(x - 3, y - 6, x, y - 2, (230, 230, 236))
        p.rect(x + 1, y - 5, x + 3, y - 2, (180, 60, 60))
    elif kind == 'crate':
        p.rect(x - 5, y - 9, x + 3, y - 1, (170, 120, 66))
        p.line(x - 5, y - 9, x + 3, y - 1, (110, 72, 36))
        p.line(x - 5, y - 5, x + 3, y - 5, (110, 72, 36))
    elif kind == 'crutch':
        p.line(x + 1, y - 2, x + 2, y + 10, WOOD, 2)
        p.line(x - 1, y - 3, x + 4, y - 3, WOOD, 2)
    elif kind == 'bell':
        p.line(x + 1, y - 4, x + 1, y, (110, 80, 50))
        p.flat([(x - 1, y + 4), (x + 1, y - 1), (x + 3, y + 4)], GOLD)
    elif kind == 'greatsword':
        p.line(x - 1, y + 1, x - 13, y - 17, metal, 2)
        p.line(x + 2, y - 4, x - 4, y + 2, GOLD, 1)
    elif kind == 'scimitar':
        p.stroke([(x, y + 1), (x + 3, y - 4), (x + 4, y - 8), (x + 2, y - 11)], metal, 2)
        p.line(x - 2, y, x + 3, y + 1, GOLD)
    elif kind == 'cleaver':
        p.line(x, y + 2, x + 2, y - 3, WOOD, 2)
        p.flat([(x + 1, y - 3), (x + 7, y - 5), (x + 8, y - 12), (x + 1, y - 10)], metal)
    elif kind == 'halberd':
        p.line(x + 1, y + 10, x + 1, y - 15, WOOD, 1)
        p.flat([(x + 1, y - 11), (x + 6, y - 13), (x + 6, y - 7), (x + 1, y - 8)], metal)
        p.flat([(x, y - 14), (x + 1, y - 18), (x + 2, y - 14)], metal)
    elif kind == 'boulder':
        p.ball(x - 5, y - 2, 6, 4.5, (130, 124, 120), gloss=0.4)
    elif kind == 'claws':
        for k in range(3):
            p.line(x - 1 + k, y + 1, x - 2 + k * 2, y + 5, (230, 226, 210), 1)
    elif kind == 'double axe':
        p.line(x, y + 3, x + 3, y - 10, WOOD, 2)
        p.flat([(x + 2, y - 9), (x + 8, y - 13), (x + 8, y - 3), (x + 3, y - 6)], metal)
        p.flat([(x + 2, y - 9), (x - 4, y - 13), (x - 4, y - 3), (x + 1, y - 6)], metal)
    elif kind == 'maul':
        p.line(x, y + 3, x + 2, y - 9, WOOD, 2)
        p.rect(x - 3, y - 13, x + 6, y - 8, metal)
    elif kind == 'broom':
        p.line(x + 1, y + 9, x + 1, y - 12, WOOD, 1)
        p.flat([(x - 2, y + 8), (x + 4, y + 8), (x + 3, y + 13), (x - 1, y + 13)], (190, 160, 90))
    elif kind == 'noose':
        p.line(x, y, x + 1, y - 12, (170, 140, 90), 1)
        p.ball(x, y + 2, 2, 2, (170, 140, 90))


def shield_on(p, x, y, col):
    p.poly([(x - 4, y - 5), (x + 4, y - 5), (x + 4, y + 1), (x, y + 5), (x - 4, y + 1)], col)
    p.line(x, y - 4, x, y + 3, GOLD)


# ---- humanoids ----------------------------------------------------------------

def humanoid(L, o, rng):
    """o: skin, cloth, legs, garment, head, hat, weapon, shield, size, bulk, eye;
    and for the silhouette: arms ('down', 'up', 'raise' the weapon hand,
    'out', 'face' both hands to the face), hunch (head bowed forward),
    cape (colour), stance ('wide'), belly, ribs, necklace, drips (colour)."""
    s = {'tiny': 0.62, 'small': 0.78, 'normal': 1.0, 'big': 1.1, 'huge': 1.16}[o.get('size', 'normal')]
    p = Pen(L, s, flip=o.get('flip', False))
    skin, cloth = o.get('skin', SKIN), o.get('cloth', (90, 90, 160))
    legs = o.get('legs', shade(cloth, -0.3))
    bulk = o.get('bulk', 0)
    garment = o.get('garment', 'tunic')
    head = o.get('head', 'human')
    eye = o.get('eye', (30, 20, 20))
    hunch = 3 if o.get('hunch') else 0
    hx, hy, hr = 16 - hunch * 0.7, 8 + bulk * 0.5 + hunch, 4.6 - bulk * 0.3
    sy = 12 + hunch  # shoulder line
    arms = o.get('arms', 'down')
    left_hand = {'up': (6 - bulk, 2 + hunch), 'out': (2 - bulk, sy + 1), 'face': (hx - 2, hy + 2)}.get(
        arms, (8 - bulk, 21))
    right_hand = {'up': (26 + bulk, 2 + hunch), 'raise': (26 + bulk, 6 + hunch), 'out': (30 + bulk, sy + 1),
                  'face': (hx + 2, hy + 2)}.get(arms, (24 + bulk, 20))
    if o.get('cape'):
        p.poly([(10 - bulk, sy), (22 + bulk, sy), (28 + bulk, 30), (4 - bulk, 30)], o['cape'], across=0.2)
    # legs
    if garment not in ('robe',):
        spread = 2 if o.get('stance') == 'wide' else 0
        p.rect(12 - bulk / 2 - spread, 21, 15 - bulk / 4 - spread, 30, legs)
        p.rect(17 + bulk / 4 + spread, 21, 20 + bulk / 2 + spread, 30, legs)
        p.rect(11 - bulk / 2 - spread, 29, 15 - bulk / 4 - spread, 31, (50, 36, 30))
        p.rect(17 + bulk / 4 + spread, 29, 21 + bulk / 2 + spread, 31, (50, 36, 30))
    # arms behind the body
    arm = cloth if o.get('sleeves', True) else skin
    p.line(10 - bulk, sy + 1 + bulk * 0.3, left_hand[0], left_hand[1], arm, 3)
    p.line(22 + bulk, sy + 1 + bulk * 0.3, right_hand[0], right_hand[1], arm, 3)
    # body
    if garment == 'robe':
        p.poly([(11 - bulk, sy), (21 + bulk, sy), (24 + bulk, 30), (8 - bulk, 30)], cloth)
        p.line(16, sy + 1, 16, 29, shade(cloth, -0.25))
        trim = o.get('trim')
        if trim:
            p.line(8 - bulk, 30, 24 + bulk, 30, trim)
            p.line(16, 14, 16, 29, trim)
    else:
        belly = 2 if o.get('belly') else 0
        p.poly([(10 - bulk, sy), (22 + bulk, sy), (21 + bulk / 2 + belly, 22), (11 - bulk / 2 - belly, 22)], cloth)
        if belly:
            p.ball(16, 18, 6 + bulk / 2, 4.5, cloth)
        if garment == 'armour':
            p.line(11 - bulk / 2, 17, 21 + bulk / 2, 17, shade(cloth, -0.35))
            p.ball(11 - bulk, 12.5, 2.5, 2, shade(cloth, 0.2))
            p.ball(21 + bulk, 12.5, 2.5, 2, shade(cloth, 0.2))
        elif garment == 'rags':
            for x in (12, 15, 19):
                p.flat([(x - 1, 22), (x + 1, 22), (x, 24)], cloth)
            p.dot(14, 16, shade(cloth, -0.4))
            p.dot(18, 19, shade(cloth, -0.4))
        p.rect(11 - bulk / 2, 20, 21 + bulk / 2, 22, o.get('belt', (70, 44, 26)))
    if o.get('ribs'):
        for y in range(sy + 3, 21, 2):
            p.line(12, y, 20, y, shade(skin, -0.15))
        p.line(16, sy + 2, 16, 20, shade(skin, -0.35))
    if o.get('necklace'):
        for k in range(7):
            p.dot(11.5 + k * 1.5, sy + 2 + abs(k - 3) * 0.6, BONE)
    if o.get('drips'):
        for x, ln in ((9, 4), (13, 2), (19, 3), (23, 5)):
            p.line(x - bulk / 2, 22, x - bulk / 2, 22 + ln, o['drips'], 2)
    # hands
    p.ball(left_hand[0], left_hand[1], 1.6, 1.6, skin)
    p.ball(right_hand[0], right_hand[1] + 0.5, 1.6, 1.6, skin)
    # head
    if head == 'hood':
        p.ball(hx, hy, hr + 1.2, hr + 1.2, o.get('hood', cloth))
        p.ball(hx, hy + 1, hr - 1.2, hr - 1.5, (26, 20, 26))
        eyes(p, hx, hy + 1, 3, o.get('eye', (250, 220, 90)))
    elif head == 'skull':
        p.ball(hx, hy, hr, hr, BONE)
        p.rect(hx - 2, hy + 2, hx + 3, hy + 5, BONE)
        p.rect(hx - 3, hy - 1, hx - 1, hy + 1, (30, 20, 26))
        p.rect(hx + 1, hy - 1, hx + 3, hy + 1, (30, 20, 26))
        if o.get('eye'):
            p.dot(hx - 2, hy, o['eye'])
            p.dot(hx + 2, hy, o['eye'])
    else:
        p.ball(hx, hy, hr, hr, skin)
        if head == 'orc':
            p.flat([(hx - hr - 2, hy - 2), (hx - hr, hy - 1), (hx - hr + 1, hy + 1)], skin)
            p.flat([(hx + hr + 2, hy - 2), (hx + hr, hy - 1), (hx + hr - 1, hy + 1)], skin)
            p.rect(hx - 2, hy + 2, hx + 3, hy + 3, (50, 20, 20))
            p.dot(hx - 2, hy + 1, (250, 250, 230))
            p.dot(hx + 2, hy + 1, (250, 250, 230))
            eyes(p, hx, hy - 1, 3, (250, 60, 40))
        elif head == 'goblin':
            p.flat([(hx - hr - 4, hy - 4), (hx - hr + 1, hy - 1), (hx - hr + 1, hy + 2)], skin)
            p.flat([(hx + hr + 4, hy - 4), (hx + hr - 1, hy - 1), (hx + hr - 1, hy + 2)], skin)
            p.dot(hx, hy + 1, shade(skin, -0.3))
            eyes(p, hx, hy - 1, 3, (250, 230, 60))
            p.line(hx - 2, hy + 3, hx + 2, hy + 3, (60, 20, 20))
        elif head == 'kobold':
            p.ball(hx - 3, hy + 1.5, 3, 2, skin)
            p.flat([(hx + 1, hy - 3), (hx + 4, hy - 8), (hx + 3, hy - 2)], skin)
            p.flat([(hx - 2, hy - 3), (hx - 3, hy - 8), (hx, hy - 3)], skin)
            p.dot(hx - 6, hy + 1, (40, 20, 20))
            eyes(p, hx, hy - 1, 3, (250, 240, 80))
        elif head == 'troll':
            p.ball(hx - 3, hy + 1, 2.5, 2, shade(skin, 0.1))
            p.rect(hx - 2, hy + 3, hx + 3, hy + 4, (40, 30, 30))
            p.dot(hx + 2, hy + 2, (240, 240, 220))
            eyes(p, hx + 1, hy - 1, 3, (240, 200, 60))
            p.ball(hx + 1, hy - hr + 0.5, 3.5, 1.5, o.get('hair', (60, 80, 50)))
        elif head == 'gnoll':
            p.ball(hx - 3.5, hy + 1.5, 3.2, 2, shade(skin, 0.1))
            p.dot(hx - 6.5, hy + 1, (30, 20, 20))
            p.flat([(hx + 1, hy - 3), (hx + 3, hy - 8), (hx + 4, hy - 2)], skin)
            for k in range(4):
                p.dot(hx - 1 + k, hy - hr + 0.5, (70, 50, 30))
            eyes(p, hx, hy - 1, 3, (240, 160, 40))
        elif head == 'zombie':
            eyes(p, hx, hy, 3, (230, 230, 120))
            p.rect(hx - 2, hy + 2, hx + 2, hy + 3, (60, 30, 30))
            p.dot(hx + 2, hy - 3, shade(skin, -0.4))
        elif head == 'troglodyte':
            p.ball(hx, hy + 1, hr, hr - 1, skin)
            for k in range(-2, 3):
                p.dot(hx + k * 1.5, hy - hr, shade(skin, -0.35))
            eyes(p, hx, hy, 4, (255, 90, 40))
            p.line(hx - 2, hy + 3, hx + 2, hy + 3, (40, 30, 20))
        elif head == 'demon':
            eyes(p, hx, hy, 3, (255, 240, 80))
            p.line(hx - 2, hy + 3, hx + 2, hy + 3, (40, 10, 10))
        else:
            eyes(p, hx, hy, 3, eye)
            if o.get('beard'):
                p.flat([(hx - 3, hy + 1), (hx + 3, hy + 1), (hx, hy + 8)], o['beard'])
            if o.get('nose'):
                p.dot(hx, hy + 1, o['nose'])
            if o.get('hair'):
                p.ball(hx, hy - hr + 1.2, hr, 1.8, o['hair'])
    hat = o.get('hat')
    if hat == 'wizard':
        hc = o.get('hatcol', cloth)
        p.poly([(hx - 6, hy - 2), (hx + 6, hy - 2), (hx + 2, hy - 7), (hx + 5, hy - 11), (hx - 1, hy - 8)], hc)
        p.line(hx - 6, hy - 2, hx + 6, hy - 2, shade(hc, -0.3))
        p.dot(hx, hy - 5, GOLD)
    elif hat == 'crown':
        p.flat([(hx - 4, hy - 3), (hx - 4, hy - 7), (hx - 2, hy - 5), (hx, hy - 8), (hx + 2, hy - 5),
                (hx + 4, hy - 7), (hx + 4, hy - 3)], GOLD)
        p.dot(hx, hy - 5, (220, 30, 40))
    elif hat == 'helm':
        hc = o.get('hatcol', STEEL)
        p.ball(hx, hy - 1.5, hr + 0.6, hr - 0.5, hc)
        p.rect(hx - hr - 0.5, hy - 1, hx + hr + 0.5, hy + 1, hc)
        p.rect(hx - 3, hy - 0.5, hx + 3, hy + 0.5, (20, 16, 22))
        p.rect(hx - 0.4, hy - 1, hx + 0.6, hy + 3, hc)
        if o.get('plume'):
            p.stroke([(hx, hy - hr - 1), (hx + 3, hy - hr - 3), (hx + 6, hy - hr - 1)], o['plume'], 2)
    elif hat == 'cap':
        hc = o.get('hatcol', (150, 40, 40))
        p.ball(hx, hy - 2.5, hr, 2.5, hc)
        p.rect(hx - hr, hy - 2, hx + hr, hy - 1, shade(hc, -0.3))
    elif hat == 'horns':
        hc = o.get('horn', BONE)
        p.stroke([(hx - 3, hy - 3), (hx - 5, hy - 6), (hx - 4, hy - 9)], hc, 2)
        p.stroke([(hx + 3, hy - 3), (hx + 5, hy - 6), (hx + 4, hy - 9)], hc, 2)
    elif hat == 'hood':
        hc = o.get('hatcol', cloth)
        p.flat([(hx - hr - 1, hy + 3), (hx - hr - 0.5, hy - 3), (hx, hy - hr - 2), (hx + hr + 0.5, hy - 3),
                (hx + hr + 1, hy + 3), (hx + hr - 1, hy - 1), (hx, hy - hr + 0.5), (hx - hr + 1, hy - 1)], hc)
    elif hat == 'mitre':
        hc = o.get('hatcol', (236, 230, 210))
        p.poly([(hx - 4, hy - 2), (hx + 4, hy - 2), (hx + 3, hy - 8), (hx, hy - 10), (hx - 3, hy - 8)], hc)
        p.line(hx, hy - 9, hx, hy - 3, GOLD)
    elif hat == 'bandana':
        hc = o.get('hatcol', (170, 40, 40))
        p.rect(hx - hr, hy - 3, hx + hr, hy - 1, hc)
        p.line(hx + hr, hy - 2, hx + hr + 3, hy, hc)
    elif hat == 'beak':
        p.flat([(hx - 2, hy), (hx - 9, hy + 3), (hx - 2, hy + 3)], (236, 230, 210))
        p.ball(hx - 1, hy - 1, 1.4, 1.4, (200, 220, 240))
        p.ball(hx + 2, hy - 1, 1.4, 1.4, (200, 220, 240))
        p.rect(hx - hr - 1, hy - hr - 1, hx + hr + 1, hy - hr + 1, (30, 26, 30))
        p.rect(hx - 3, hy - hr - 4, hx + 3, hy - hr, (30, 26, 30))
    elif hat == 'mask':
        p.rect(hx - hr, hy - 1.5, hx + hr, hy + 3, o.get('hatcol', (40, 36, 44)))
        p.dot(hx - 1.5, hy - 0.5, (250, 250, 240))
        p.dot(hx + 1.5, hy - 0.5, (250, 250, 240))
    elif hat == 'turban':
        hc = o.get('hatcol', (230, 220, 190))
        p.ball(hx, hy - 3, hr + 1.5, 3.2, hc)
        p.ball(hx, hy - 5.5, hr - 0.5, 2.4, shade(hc, -0.1))
        p.dot(hx, hy - 3, (220, 40, 60))
    elif hat == 'flatcap':
        hc = o.get('hatcol', (90, 80, 70))
        p.ball(hx, hy - 2.5, hr + 0.5, 2.4, hc)
        p.rect(hx - hr - 3, hy - 2, hx + 1, hy - 1, shade(hc, -0.2))
    elif hat == 'brim':
        hc = o.get('hatcol', (120, 110, 70))
        p.ball(hx, hy - 2, hr + 5, 1.8, hc)
        p.ball(hx, hy - 4.5, hr - 0.8, 3, shade(hc, 0.1))
    elif hat == 'cowl':
        hc = o.get('hatcol', cloth)
        p.poly([(hx - hr - 1.5, hy + 3), (hx, hy - hr - 9), (hx + hr + 1.5, hy + 3)], hc)
        p.ball(hx, hy + 0.5, hr - 1, hr - 1, (26, 18, 22))
        eyes(p, hx, hy + 0.5, 3, o.get('eye', (250, 200, 80)))
    elif hat == 'mohawk':
        for k in range(-2, 3):
            p.line(hx + k, hy - hr + 0.5, hx + k * 0.6, hy - hr - 3, o.get('hatcol', (40, 30, 30)), 1)
    elif hat == 'reeds':
        for k, dx in enumerate((-4, -2, 0, 2, 4)):
            p.line(hx + dx, hy - hr + 1, hx + dx * 1.6, hy - hr - 6 - (k % 2) * 3, o.get('hatcol', (150, 160, 90)))
    elif hat == 'hornhelm':
        hc = o.get('hatcol', (70, 64, 70))
        p.ball(hx, hy - 1.5, hr + 0.6, hr - 0.5, hc)
        p.rect(hx - 3, hy - 0.5, hx + 3, hy + 0.5, (20, 16, 22))
        p.stroke([(hx - 4, hy - 3), (hx - 8, hy - 6), (hx - 8, hy - 10)], BONE, 2)
        p.stroke([(hx + 4, hy - 3), (hx + 8, hy - 6), (hx + 8, hy - 10)], BONE, 2)
    elif hat == 'ears':
        p.flat([(hx - hr + 1, hy - 1), (hx - hr - 6, hy - 5), (hx - hr - 1, hy + 2)], skin)
        p.flat([(hx + hr - 1, hy - 1), (hx + hr + 6, hy - 5), (hx + hr + 1, hy + 2)], skin)
    elif hat == 'leaves':
        for k in range(5):
            p.ball(hx - 4 + k * 2, hy - hr + (k % 2), 1.8, 1.5, o.get('hatcol', (80, 160, 60)))
    if o.get('patch'):
        p.dot(hx - 1.5, hy, (20, 16, 16))
        p.line(hx - 4, hy - 3, hx + 3, hy - 1, (20, 16, 16))
    if arms == 'face':  # hands over the face
        p.ball(left_hand[0], left_hand[1], 1.8, 1.8, skin)
        p.ball(right_hand[0], right_hand[1], 1.8, 1.8, skin)
    if o.get('shield'):
        shield_on(p, left_hand[0], left_hand[1] - 2, o['shield'])
    w = o.get('weapon')
    if w:
        held(p, w, right_hand[0], right_hand[1], o.get('metal', STEEL))
    if o.get('offhand'):
        held(p, o['offhand'], left_hand[0] - 2, left_hand[1], o.get('metal', STEEL))


def figure(name, plan, main, rng):
    """The humanoid plans: returns the option set for `humanoid`."""
    seed = name_seed(name)
    skins = [(226, 180, 138), (196, 146, 104), (150, 104, 70), (236, 200, 164)]
    skin = skins[seed % len(skins)]
    o = {'skin': skin, 'cloth': main}
    if plan == 'mage':
        o.update(garment='robe', hat='wizard', weapon='staff', trim=GOLD)
    elif plan == 'priest':
        o.update(garment='robe', hat='mitre', weapon='crook', cloth=mix(main, (236, 230, 214), 0.4), trim=GOLD)
    elif plan == 'monk':
        o.update(garment='robe', head='hood', hood=shade(main, -0.1), weapon='staff' if seed % 2 else None)
    elif plan == 'witch':
        o.update(garment='robe', hat='wizard', hatcol=(40, 34, 44), skin=(170, 196, 130) if seed % 2 else skin,
                 weapon='scythe' if seed % 3 == 0 else 'flask', nose=shade(skin, -0.3))
    elif plan == 'caster':
        o.update(garment='robe', head='hood', hood=shade(main, -0.2), weapon='book' if seed % 2 else 'staff',
                 eye=(255, 80, 40))
    elif plan == 'alchemist':
        o.update(garment='robe', hat='cap', hatcol=(90, 60, 140), cloth=(120, 90, 60), weapon='flask',
                 beard=(220, 220, 220))
    elif plan == 'lich':
        o.update(garment='robe', head='skull', hat='hood', hatcol=shade(main, -0.3), cloth=shade(main, -0.2),
                 weapon='staff', eye=(120, 255, 120))
    elif plan == 'knight':
        o.update(garment='armour', hat='helm', hatcol=mix(main, STEEL, 0.5), cloth=mix(main, STEEL, 0.4),
                 weapon='sword', shield=shade(main, -0.1), plume=(200, 40, 40) if seed % 2 else None,
                 legs=mix(main, STEEL, 0.3))
    elif plan == 'warrior':
        o.update(garment='armour', cloth=mix(main, (150, 110, 70), 0.5), weapon=('sword', 'axe')[seed % 2],
                 hat=('helm', 'bandana', None)[seed % 3], hair=(90, 60, 30), shield=(130, 90, 50) if seed % 2 else None)
    elif plan == 'rogue':
        o.update(garment='tunic', hat='hood', hatcol=shade(main, -0.2), cloth=shade(main, -0.1), weapon='dagger',
                 legs=(60, 50, 50))
    elif plan == 'stalker':
        o.update(garment='tunic', head='hood', hood=main, cloth=shade(main, -0.2), weapon='dagger',
                 eye=(250, 250, 120), legs=shade(main, -0.4))
    elif plan == 'urchin':
        o.update(size='small', garment='rags', cloth=(130, 110, 80), hair=(110, 70, 30), weapon=None)
    elif plan in ('beggar', 'commoner', 'servant', 'shopkeeper', 'sailor', 'underling', 'drunk'):
        o.update(garment='rags' if plan == 'beggar' else 'tunic')
        if plan == 'beggar':
            o.update(cloth=(140, 126, 96), hat='hood' if 'leper' in name.lower() else None, hatcol=(170, 160, 130),
                     skin=(210, 196, 170) if 'leper' in name.lower() else skin, weapon='crook')
        elif plan == 'commoner':
            o.update(cloth=(170, 120, 70), hair=(120, 90, 40), weapon=None)
        elif plan == 'servant':
            o.update(cloth=(60, 60, 70), belt=(236, 236, 236), hair=(60, 40, 20))
        elif plan == 'shopkeeper':
            o.update(cloth=(60, 120, 70), belt=(236, 230, 210), hair=(80, 50, 30), beard=(80, 50, 30),
                     weapon='book')
        elif plan == 'sailor':
            o.update(cloth=(60, 90, 140), hat='bandana', hatcol=(180, 40, 40), skin=(150, 190, 180), head='zombie')
        elif plan == 'underling':
            o.update(size='small', cloth=(110, 80, 130), hat='cap', hatcol=(80, 60, 100), weapon='lantern')
        elif plan == 'drunk':
            o.update(cloth=(150, 60, 40), weapon='mug', nose=(230, 60, 60), hair=(140, 90, 40))
    elif plan == 'lord':
        o.update(garment='robe', hat='crown', cloth=(110, 40, 130), trim=GOLD, beard=(230, 230, 236),
                 weapon='staff', skin=(230, 190, 150))
    elif plan == 'king':
        o.update(garment='robe', hat='crown', head='skull', cloth=shade(main, -0.1), trim=GOLD, weapon='sword',
                 eye=(120, 200, 255))
    elif plan == 'orc':
        o.update(head='orc', skin=(96, 150, 64), cloth=(110, 86, 60), weapon='axe', bulk=1)
        if 'warrior' in name.lower() or 'hok' in name.lower():
            o.update(garment='armour', cloth=(120, 120, 134), hat='helm' if 'hok' in name.lower() else None,
                     shield=(130, 50, 40))
    elif plan == 'goblin':
        o.update(head='goblin', size='small', skin=mix(main, (110, 160, 70), 0.4), cloth=(110, 90, 60),
                 weapon='dagger', garment='rags')
    elif plan == 'kobold':
        o.update(head='kobold', size='small', skin=(180, 96, 60), cloth=(120, 90, 50), weapon='spear')
    elif plan == 'gnoll':
        o.update(head='gnoll', skin=(176, 140, 90), cloth=(120, 60, 40), weapon='axe', bulk=1)
    elif plan == 'troglodyte':
        o.update(head='troglodyte', skin=mix(main, (110, 130, 90), 0.4), cloth=(100, 80, 60), weapon='club',
                 sleeves=False, garment='rags')
    elif plan == 'ogre':
        o.update(size='big', bulk=3, skin=mix(main, (190, 150, 100), 0.5), cloth=(120, 90, 60), weapon='club',
                 sleeves=False, garment='rags', head='troll', hair=(80, 60, 40))
    elif plan == 'troll':
        o.update(size='big', bulk=3, skin=mix(main, (110, 140, 100), 0.6), cloth=(90, 80, 60), weapon='club',
                 sleeves=False, garment='rags', head='troll')
        if 'preacher' in name.lower():
            o.update(weapon='book', cloth=(40, 36, 44), garment='robe', trim=(200, 30, 40), hair=(220, 220, 220))
    elif plan == 'giant':
        o.update(size='huge', bulk=3, skin=mix(main, SKIN, 0.3), cloth=shade(main, -0.1), weapon='club',
                 sleeves=False, hair=shade(main, -0.3), beard=shade(main, -0.2))
    elif plan == 'zombie':
        o.update(head='zombie', skin=mix(main, (140, 170, 120), 0.5), cloth=(90, 80, 70), garment='rags',
                 sleeves=False)
    elif plan == 'ghoul':
        o.update(head='zombie', skin=mix(main, (170, 180, 150), 0.5), cloth=(60, 56, 60), garment='rags',
                 sleeves=False, eye=(255, 60, 40), weapon=(None, 'sword', 'axe', None)[seed % 4],
                 hat=(None, 'helm', None, 'hood')[(seed >> 3) % 4], hatcol=(90, 92, 100))
    elif plan == 'demon':
        o.update(head='demon', hat='horns', skin=mix(main, (190, 50, 40), 0.5), cloth=(50, 30, 40), sleeves=False,
                 size='big', bulk=2, weapon=('whip', 'sword', 'axe')[seed % 3])
    elif plan == 'imp':
        o.update(head='demon', hat='horns', skin=mix(main, (200, 70, 50), 0.4), size='tiny', cloth=(60, 30, 30),
                 sleeves=False)
    elif plan == 'dryad':
        o.update(garment='robe', cloth=mix(main, (70, 140, 60), 0.5), skin=(190, 210, 150), hat='leaves',
                 hatcol=(80, 170, 60))
    elif plan == 'nettle':
        o.update(size='small', skin=(110, 160, 70), cloth=(80, 130, 50), hat='leaves', hatcol=(60, 120, 40),
                 sleeves=False)
    elif plan == 'angel':
        o.update(garment='robe', cloth=mix(main, (240, 236, 220), 0.6), trim=GOLD, weapon='sword',
                 skin=(240, 214, 180), hair=(240, 210, 90))
    elif plan == 'shambler':
        o.update(skin=(200, 180, 150), cloth=(150, 120, 90), garment='rags', sleeves=False)
    elif plan == 'fairy':
        o.update(size='tiny', garment='robe', cloth=mix(main, (200, 160, 230), 0.5), skin=(240, 214, 190),
                 hair=(250, 220, 120))
    else:
        o.update(garment='tunic')
    return o


# ---- other body plans ---------------------------------------------------------

def quadruped(p, body, o):
    """Side view facing left. o: head, snout, ears, tail, legs, bulk, mane, tusks, spots, horns;
    pose 'howl' (head thrown up) or 'sniff' (head to the ground), spikes (along the back),
    ribs, lean (long thin legs)."""
    bulk = o.get('bulk', 0)
    leg = shade(body, -0.2)
    by, bx = 18 - bulk / 2, 18
    lean = o.get('lean', 0)
    by -= lean
    for lx in (10 + bulk / 2, 14, 21, 25 - bulk / 2):
        p.rect(lx, by + 2, lx + 2 + bulk / 3, 29, leg if lx in (14, 21) else shade(leg, -0.15))
        p.rect(lx - 0.5, 28, lx + 2.5 + bulk / 3, 29.5, shade(leg, -0.4))
    tail = o.get('tail', 'long')
    if tail == 'long':
        p.stroke([(26, by - 1), (29, by - 4), (30, by - 9)], body, 2)
    elif tail == 'bushy':
        p.ball(28.5, by - 3, 2.5, 4, body)
    elif tail == 'thin':
        p.stroke([(26, by + 1), (29, by + 3), (31, by)], shade(body, -0.1), 1)
    elif tail == 'stinger':
        p.stroke([(26, by - 1), (29, by - 6), (27, by - 11), (23, by - 12)], body, 2)
        p.flat([(23, by - 14), (20, by - 12), (23, by - 10)], (220, 200, 120))
    elif tail == 'snake':
        p.stroke([(26, by - 1), (30, by - 5), (29, by - 10), (26, by - 12)], (90, 140, 80), 2)
        p.ball(25, by - 13, 2, 1.6, (90, 140, 80))
        p.dot(24, by - 14, (250, 220, 60))
    p.ball(bx, by, 10 + bulk, 6 - lean / 2 + bulk / 2, body)
    if o.get('spikes'):
        for k in range(6):
            x = 11 + k * 3
            p.flat([(x - 1.3, by - 4), (x, by - 9 - (k % 2) * 2), (x + 1.3, by - 4)], o['spikes'])
    if o.get('ribs'):
        for x in (14, 17, 20, 23):
            p.line(x, by - 2, x - 1, by + 3, shade(body, -0.4))
    if o.get('spots'):
        for (x, y) in ((15, by - 2), (20, by - 3), (23, by), (18, by + 1)):
            p.dot(x, y, o['spots'])
    if o.get('mane'):
        p.ball(9.5, by - 3, 5, 6, o['mane'])
    if o.get('goat'):
        p.ball(19, by - 7, 3, 3, (200, 190, 170))
        p.stroke([(20, by - 9), (23, by - 13), (21, by - 15)], (230, 220, 200), 1)
        p.dot(18, by - 7, (30, 20, 20))
    if o.get('nohead'):
        return
    pose = o.get('pose')
    hx, hy = 7, by - 5 - bulk / 3
    if pose == 'howl':
        hx, hy = 8, by - 10
        p.line(10, by - 3, hx + 1, hy + 2, body, 4)
    elif pose == 'sniff':
        hx, hy = 5, by + 4
    p.ball(hx, hy, 4.2 + bulk / 3, 3.8 + bulk / 4, body)
    snout = o.get('snout', 3)
    if snout:
        if pose == 'howl':
            p.ball(hx - 2, hy - 2.5, 2, snout * 0.8, shade(body, 0.08))
            p.dot(hx - 3, hy - 2.5 - snout, (20, 14, 14))
        else:
            p.ball(hx - 3, hy + 1.5, snout, 2, shade(body, 0.08))
            p.dot(hx - 3 - snout + 0.5, hy + 1, (20, 14, 14))
    ears = o.get('ears', 'point')
    if ears == 'point':
        p.flat([(hx, hy - 3), (hx + 2, hy - 8), (hx + 3, hy - 2)], body)
    elif ears == 'round':
        p.ball(hx + 1.5, hy - 3.5, 2, 2, body)
        p.dot(hx + 1.5, hy - 3.5, (230, 150, 150))
    elif ears == 'long':
        p.flat([(hx, hy - 3), (hx + 1, hy - 11), (hx + 3, hy - 11), (hx + 3, hy - 2)], body)
    elif ears == 'big':
        p.flat([(hx - 1, hy - 2), (hx - 2, hy - 11), (hx + 2, hy - 3)], body)
        p.flat([(hx + 1, hy - 2), (hx + 4, hy - 11), (hx + 4, hy - 2)], shade(body, -0.1))
    if o.get('horns'):
        p.stroke([(hx + 1, hy - 3), (hx + 4, hy - 7), (hx + 3, hy - 10)], o['horns'], 2)
    if o.get('tusks'):
        p.stroke([(hx - 4, hy + 3), (hx - 6, hy), (hx - 5, hy - 1)], (250, 250, 230), 1)
    if o.get('teeth'):
        for k in range(3):
            p.dot(hx - 5 + k, hy + 3, (250, 250, 240))
    p.dot(hx - 1, hy - 1, o.get('eye', (250, 40, 30)))


def serpent(p, body, o):
    """o: belly, bands, eye; form 'coil' (coiled, head reared) or 'humps'
    (a sea serpent's loops above the water line, with a fin)."""
    belly = o.get('belly', shade(body, 0.35))
    form = o.get('form')
    if form == 'coil':
        for k in range(46):
            t = k / 45
            a = t * math.pi * 3.2
            r = 10 - 6 * t
            x, y = 16 + r * math.cos(a), 24 + r * 0.45 * math.sin(a)
            p.ball(x, y, 2.6, 2.6, body, gloss=0.2)
        p.line(16, 22, 13, 8, body, 4)
        p.ball(12, 9, 5, 4, body)
        p.ball(12, 11, 3.5, 2, belly)
        p.dot(10, 8, o.get('eye', (250, 220, 40)))
        p.dot(14, 8, o.get('eye', (250, 220, 40)))
        p.stroke([(12, 13), (12, 16), (11, 17), (12, 16), (13, 17)], (220, 30, 40), 1)
        return
    if form == 'humps':
        p.line(0, 27, 31, 27, (70, 110, 150), 2)
        for cx in (26, 17):
            for k in range(16):
                a = math.pi * k / 15
                p.ball(cx + 4 * math.cos(a), 26 - 9 * math.sin(a), 3, 3, body, gloss=0.2)
        p.flat([(15, 18), (18, 11), (20, 18)], shade(body, -0.2))
        p.line(10, 26, 7, 12, body, 5)
        p.ball(6, 10, 5, 4, body)
        p.ball(3, 12, 3, 2, body)
        p.dot(5, 8, o.get('eye', (250, 220, 40)))
        p.stroke([(8, 7), (11, 3)], shade(body, -0.2), 1)
        return
    pts = []
    for k in range(40):
        t = k / 39
        x = 26 - 22 * t
        y = 27 - 4 * math.sin(t * math.pi * 2.2) - 12 * t
        pts.append((x, y))
    for k, (x, y) in enumerate(pts):
        r = 2.2 + 1.3 * math.sin(min(1, k / 36) * math.pi * 0.85)
        p.ball(x + 4, y + 0.5, r, r, body, gloss=0.2)
    for k in range(4, 36, 4):
        x, y = pts[k]
        p.dot(x + 4, y + 2, belly)
        if o.get('bands'):
            p.dot(x + 4, y - 1, o['bands'])
            p.dot(x + 5, y - 1, o['bands'])
    hx, hy = pts[-1][0] + 3, pts[-1][1] - 1
    p.ball(hx, hy, 4, 3, body)
    p.dot(hx - 1, hy - 1, o.get('eye', (250, 220, 40)))
    p.stroke([(hx - 4, hy + 1), (hx - 7, hy + 1), (hx - 8, hy), (hx - 7, hy + 1), (hx - 8, hy + 2)],
             (220, 30, 40), 1)


def eel(p, body):
    for k in range(36):
        t = k / 35
        x = 28 - 24 * t
        y = 18 + 6 * math.sin(t * math.pi * 2.5)
        r = 2.5 - 1.2 * abs(0.5 - t)
        p.ball(x, y, r + 0.5, r + 0.5, body, gloss=0.3)
    p.flat([(27, 16), (31, 12), (31, 24), (27, 20)], shade(body, -0.2))
    p.ball(4, 18, 3, 2.5, body)
    p.dot(3, 17, (250, 240, 90))
    p.line(1, 19, 3, 19, (60, 20, 20))


def worm(p, body, count=1, grub=False, rng=None):
    if grub:
        for k in range(6):
            p.ball(8 + k * 3.4, 22 - math.sin(k * 0.6) * 3, 4 - k * 0.25, 4 - k * 0.3, body, gloss=0.35)
        for k in range(6):
            p.dot(8 + k * 3.4, 25, shade(body, -0.35))
        p.ball(6, 20, 3.5, 3.5, shade(body, -0.2))
        p.dot(4, 19, (30, 20, 20))
        p.line(3, 22, 5, 23, (90, 40, 30))
        return
    if count == 1:
        paths = [(20.0, 5.0, 22.0, 2.4, 0.0)]
    else:
        paths = [(14.0, 3.0, 16.0, 2.0, 0.0), (22.0, 3.0, 18.0, 2.0, 2.0), (27.0, 2.5, 20.0, 2.0, 4.0)]
    for n, (cy, amp, length, r, ph) in enumerate(paths):
        x0 = 16 + length / 2
        pts = []
        for k in range(26):
            t = k / 25
            pts.append((x0 - length * t if n % 2 == 0 else 32 - x0 + length * t,
                        cy + amp * math.sin(t * math.pi * 2 + ph)))
        for k, (x, y) in enumerate(pts):
            p.ball(x, y, r, r, body if k % 3 else shade(body, -0.2), gloss=0.3)
        hx, hy = pts[-1]
        p.ball(hx, hy, r + 0.3, r + 0.3, shade(body, 0.1))
        p.dot(hx + (-1 if n % 2 == 0 else 1), hy, (60, 20, 30))


def leech(p, body):
    """A fat, short, ringed body with a sucker at each end."""
    for k in range(9):
        x = 8 + k * 2
        y = 22 - math.sin(k / 8 * math.pi) * 5
        p.ball(x, y, 3.8 - abs(k - 4) * 0.2, 3.8 - abs(k - 4) * 0.2, body if k % 2 else shade(body, -0.15),
               gloss=0.5)
    p.ball(6, 23, 2.6, 2.6, shade(body, -0.3))
    p.ball(6, 23, 1.2, 1.2, (120, 30, 40))
    p.ball(26, 23, 2.4, 2.4, shade(body, -0.3))


def lamprey(p, body):
    """Long and eel-like, its round mouth full of teeth facing us."""
    for k in range(30):
        t = k / 29
        x = 29 - 20 * t
        y = 24 - 6 * math.sin(t * math.pi * 1.5)
        p.ball(x, y, 2.3 + t, 2.3 + t, body, gloss=0.3)
    p.ball(8, 17, 5, 5, shade(body, -0.1))
    p.ball(8, 17, 3.4, 3.4, (110, 30, 40))
    for a in range(0, 360, 45):
        r = math.radians(a)
        p.dot(8 + 2.4 * math.cos(r), 17 + 2.4 * math.sin(r), (250, 246, 230))
    p.dot(11, 13, (250, 230, 60))


def lizard(p, body, o):
    """o: long, crest, spots, teeth, eye; curl (the tail curled up over the
    back), gills (feathery gills at the head), legs8, raised (the fore body
    reared up)."""
    long_ = o.get('long', 0)
    belly = shade(body, 0.3)
    if o.get('curl'):
        p.stroke([(22, 20), (27, 18), (28, 12), (25, 9), (22, 11)], body, 3)
    else:
        p.stroke([(22, 20), (27, 22), (31, 26)], body, 3)
        p.stroke([(27, 22), (31, 26)], body, 2)
    legs = ((8 - long_ / 2, -1), (12, 1), (19, 1), (23, -1))
    if o.get('legs8'):
        legs = legs + ((10, 1), (15, -1), (17, 1), (21, -1))
    for lx, d in legs:
        p.stroke([(lx, 21), (lx + d, 25), (lx + d * 2, 27)], shade(body, -0.1), 2)
    hx, hy = 4.5 - long_ / 2, 18.5
    if o.get('raised'):
        p.ball(17, 21, 8, 3.6, body)
        p.line(10, 20, 6, 12, body, 4)
        hx, hy = 5, 10
        p.stroke([(7, 14), (5, 18), (4, 21)], shade(body, -0.1), 2)
    else:
        p.ball(15, 20, 10 + long_ / 2, 3.6, body)
        p.line(8, 22, 22, 22, belly)
    p.ball(hx + 1, hy, 4 + long_ / 2, 2.6, body)
    p.dot(hx + 1, hy - 1, o.get('eye', (250, 200, 40)))
    p.line(hx - 3 - long_ / 2, hy + 1, hx + 2, hy + 1, shade(body, -0.4))
    if o.get('gills'):
        for k in range(3):
            p.line(hx + 4, hy - 1 + k * 1.5, hx + 8, hy - 4 + k * 3, o.get('gillcol', (240, 110, 120)), 1)
    if o.get('crest'):
        for k in range(6):
            p.flat([(9 + k * 2.5, 17), (10 + k * 2.5, 13 + (k % 2)), (11 + k * 2.5, 17)], o['crest'])
    if o.get('spots'):
        for (x, y) in ((11, 18), (16, 19), (20, 18)):
            p.dot(x, y, o['spots'])
    if o.get('teeth'):
        for k in range(4):
            p.dot(hx - 2 + k * 1.3 - long_ / 2, hy + 2, (250, 250, 240))


def bird(p, body, o):
    """o: big, neck, beak, beaklen, eye, harpy; flying (wings spread wide,
    feet tucked) or perch (on a post of the gibbet)."""
    big = o.get('big', 0)
    if o.get('flying'):
        p.flat([(16, 16), (1, 5), (4, 12), (2, 16), (8, 15), (12, 21)], shade(body, -0.1))
        p.flat([(16, 16), (31, 5), (28, 12), (30, 16), (24, 15), (20, 21)], shade(body, -0.2))
        p.ball(16, 18, 5, 6, body)
        p.flat([(13, 23), (16, 30), (19, 23)], shade(body, -0.2))
        p.ball(16, 11, 3.5, 3.2, body)
        p.flat([(15, 13), (16, 17), (17, 13)], o.get('beak', (60, 50, 50)))
        p.dot(14.5, 10.5, o.get('eye', (250, 240, 200)))
        p.dot(17.5, 10.5, o.get('eye', (250, 240, 200)))
        return
    if o.get('perch'):
        p.rect(1, 25, 31, 27, (110, 80, 50))
        p.rect(27, 25, 29, 32, (90, 64, 40))
    p.stroke([(14, 24), (13, 29 if not o.get('perch') else 25)], (200, 160, 60), 1)
    p.stroke([(18, 24), (19, 29 if not o.get('perch') else 25)], (200, 160, 60), 1)
    p.flat([(22, 18), (31, 22), (30, 25), (21, 22)], shade(body, -0.2))
    p.ball(16, 19, 8 + big, 6 + big / 2, body)
    p.poly([(13, 16), (22, 4 - big), (27, 8), (24, 15), (20, 20)], shade(body, 0.1))
    for k in range(3):
        p.line(22 - k * 2, 6 + k * 2, 24 - k * 2, 12 + k * 2, shade(body, -0.3))
    if o.get('harpy'):
        p.ball(9, 11, 4, 4, SKIN)
        p.ball(9, 8, 4, 2, (60, 40, 30))
        p.dot(7, 11, (200, 30, 30))
        p.dot(10, 11, (200, 30, 30))
        return
    neck = o.get('neck', 0)
    hx, hy = 8, 13 - neck
    if neck:
        p.line(11, 17, 9, hy + 2, body, 3)
    p.ball(hx, hy, 3.8, 3.5, body)
    beak = o.get('beak', (230, 180, 40))
    bl = o.get('beaklen', 4)
    p.flat([(hx - 3, hy - 0.5), (hx - 3 - bl, hy + 1), (hx - 3, hy + 2)], beak)
    p.dot(hx - 1, hy - 1, o.get('eye', (250, 240, 200)))


def bat(p, body, moth=False, wingcol=None, o=None):
    wing = wingcol or shade(body, -0.15)
    if o and o.get('hang'):
        # hanging head down from a root, wings wrapped round
        p.line(6, 1, 26, 1, (110, 80, 50), 2)
        p.line(14, 2, 14, 6, (60, 40, 40))
        p.line(18, 2, 18, 6, (60, 40, 40))
        p.ball(16, 15, 7, 10, wing)
        p.line(16, 6, 16, 24, shade(wing, -0.3))
        p.ball(16, 25, 4, 3.5, body)
        p.flat([(13, 28), (13, 31), (15, 28)], body)
        p.flat([(19, 28), (19, 31), (17, 28)], body)
        p.dot(14.5, 25, (255, 50, 40))
        p.dot(17.5, 25, (255, 50, 40))
        return
    if moth:
        p.ball(9, 12, 7, 6, wing, gloss=0.2)
        p.ball(23, 12, 7, 6, wing, gloss=0.2)
        p.ball(10, 22, 5, 5, shade(wing, -0.1), gloss=0.2)
        p.ball(22, 22, 5, 5, shade(wing, -0.1), gloss=0.2)
        for (x, y) in ((9, 12), (23, 12)):
            p.ball(x, y, 2.5, 2.5, shade(wing, 0.5))
            p.dot(x, y, (40, 30, 30))
        p.ball(16, 17, 2.5, 8, body)
        p.stroke([(15, 9), (12, 4)], body, 1)
        p.stroke([(17, 9), (20, 4)], body, 1)
        return
    p.flat([(16, 12), (2, 8), (4, 13), (2, 18), (7, 16), (10, 20), (16, 18)], wing)
    p.flat([(16, 12), (30, 8), (28, 13), (30, 18), (25, 16), (22, 20), (16, 18)], wing)
    for x0, x1 in ((3, 14), (29, 18)):
        p.line(x0, 9, x1, 14, shade(wing, 0.3))
    p.ball(16, 16, 4, 5.5, body)
    p.flat([(13, 11), (13, 6), (15, 10)], body)
    p.flat([(19, 11), (19, 6), (17, 10)], body)
    p.dot(14.5, 14, (255, 50, 40))
    p.dot(17.5, 14, (255, 50, 40))
    p.dot(15, 18, (250, 250, 240))
    p.dot(17, 18, (250, 250, 240))


def fly(p, body):
    wing = (200, 220, 236)
    p.ball(9, 12, 6, 4, wing, gloss=0.6)
    p.ball(23, 12, 6, 4, wing, gloss=0.6)
    p.line(5, 12, 13, 13, (150, 170, 190))
    p.line(27, 12, 19, 13, (150, 170, 190))
    p.ball(16, 20, 4.5, 6, body)
    for y in (18, 21, 24):
        p.line(13, y, 19, y, shade(body, -0.4))
    p.ball(16, 12, 4, 3.5, shade(body, -0.1))
    p.ball(14, 12, 1.6, 1.6, (220, 30, 30), gloss=0.8)
    p.ball(18, 12, 1.6, 1.6, (220, 30, 30), gloss=0.8)
    for x0, x1 in ((12, 8), (20, 24)):
        p.stroke([(x0, 20), (x1, 24), (x1, 28)], (40, 30, 30), 1)


def beetle(p, body, o):
    """o: horn, spots; diggers (broad shovel fore legs, a narrow body),
    feelers (long antennae swept back)."""
    leg = (40, 30, 30)
    narrow = 2 if o.get('diggers') else 0
    for y, d in ((12, -1), (18, 0), (24, 1)):
        p.stroke([(10 + narrow, y), (5 + narrow, y + d * 2), (3 + narrow, y + 3 + d)], leg, 1)
        p.stroke([(22 - narrow, y), (27 - narrow, y + d * 2), (29 - narrow, y + 3 + d)], leg, 1)
    if o.get('diggers'):
        for x, d in ((9, -1), (23, 1)):
            p.line(x, 11, x + 5 * d, 7, shade(body, -0.2), 2)
            p.flat([(x + 4 * d, 4), (x + 9 * d, 6), (x + 8 * d, 11), (x + 4 * d, 9)], shade(body, 0.1))
    p.ball(16, 19, 9 - narrow, 10, body)
    p.line(16, 10, 16, 29, shade(body, -0.45))
    p.ball(12.5 + narrow / 2, 15, 2.5, 3.5, shade(body, 0.4), gloss=0.8)
    p.ball(16, 8, 4.5, 3, shade(body, -0.35))
    p.dot(14, 7, (250, 240, 200))
    p.dot(18, 7, (250, 240, 200))
    if o.get('horn'):
        p.stroke([(16, 6), (16, 2), (18, 1)], shade(body, -0.2), 2)
    elif o.get('feelers'):
        p.stroke([(14, 6), (9, 1), (2, 0)], leg, 1)
        p.stroke([(18, 6), (23, 1), (30, 0)], leg, 1)
    else:
        p.stroke([(14, 6), (11, 2), (9, 2)], leg, 1)
        p.stroke([(18, 6), (21, 2), (23, 2)], leg, 1)
    if o.get('spots'):
        for (x, y) in ((12, 21), (20, 16), (19, 24), (13, 26)):
            p.dot(x, y, o['spots'])


def spider(p, body, o):
    if o.get('thread'):
        # let down on a thread, legs drawn up
        p.line(16, 0, 16, 10, (230, 230, 236), 1)
        leg = shade(body, -0.35)
        for k in range(4):
            p.stroke([(13, 16), (6 - k, 12 - k * 2), (9 - k, 6 - k)], leg, 1)
            p.stroke([(19, 16), (26 + k, 12 - k * 2), (23 + k, 6 - k)], leg, 1)
        p.ball(16, 18, 7, 6.5, body)
        if o.get('face'):
            p.ball(16, 19, 3.5, 4, (220, 200, 180))
            p.dot(15, 18, (30, 20, 20))
            p.dot(17, 18, (30, 20, 20))
            p.line(15, 21, 17, 21, (120, 40, 40))
        p.ball(16, 11, 4, 3.5, shade(body, -0.1))
        for (x, y) in ((14, 11), (18, 11)):
            p.dot(x, y, (255, 60, 40))
        return
    leg = shade(body, -0.35)
    for k in range(4):
        y = 12 + k * 3.5
        p.stroke([(13, 16), (7 - k, y - 6), (2 + k, y + 6)], leg, 1)
        p.stroke([(19, 16), (25 + k, y - 6), (30 - k, y + 6)], leg, 1)
    p.ball(16, 22, 7.5, 7, body)
    if o.get('mark'):
        p.flat([(16, 18), (18, 22), (16, 26), (14, 22)], o['mark'])
    p.ball(16, 13, 4.5, 4, shade(body, -0.1))
    for (x, y) in ((14, 12), (18, 12), (15, 14), (17, 14)):
        p.dot(x, y, (255, 60, 40))
    p.dot(14.5, 17, (240, 240, 230))
    p.dot(17.5, 17, (240, 240, 230))
    if o.get('face'):
        p.ball(16, 23, 3.5, 4, (220, 200, 180))
        p.dot(15, 22, (30, 20, 20))
        p.dot(17, 22, (30, 20, 20))
        p.line(15, 25, 17, 25, (120, 40, 40))


def centipede(p, body, o=None):
    """o: curl (coiled in a C, head raised) instead of a diagonal run."""
    o = o or {}
    leg = shade(body, -0.4)
    pts = []
    for k in range(11):
        t = k / 10
        if o.get('curl'):
            a = math.pi * (0.2 + 1.5 * t)
            pts.append((16 + 10 * math.cos(a), 18 + 9 * math.sin(a)))
        else:
            pts.append((26 - 20 * t, 26 - 16 * t + 4 * math.sin(t * math.pi * 2)))
    for (x, y) in pts[:-1]:
        p.line(x, y, x - 2, y - 4, leg)
        p.line(x, y, x + 2, y + 4, leg)
    for k, (x, y) in enumerate(pts):
        p.ball(x, y, 3, 3, body if k % 2 else shade(body, -0.12), gloss=0.4)
    hx, hy = pts[-1]
    p.ball(hx - 1, hy - 1, 3.4, 3.4, shade(body, -0.15))
    p.stroke([(hx - 2, hy - 3), (hx - 5, hy - 7)], leg, 1)
    p.stroke([(hx, hy - 3), (hx + 1, hy - 8)], leg, 1)
    p.dot(hx - 2, hy - 1, (250, 40, 30))
    p.dot(hx - 3, hy + 2, (250, 230, 200))


def mantis(p, body, o=None):
    """o: reach (the scythe arms raised high and wide), wings (open)."""
    o = o or {}
    leg = shade(body, -0.2)
    if o.get('wings'):
        p.flat([(17, 18), (27, 8), (30, 16), (21, 24)], mix(body, (230, 240, 220), 0.6))
        p.flat([(17, 18), (7, 9), (4, 17), (13, 24)], mix(body, (230, 240, 220), 0.6))
    p.stroke([(15, 22), (11, 26), (9, 30)], leg, 1)
    p.stroke([(17, 22), (21, 26), (24, 30)], leg, 1)
    p.stroke([(16, 22), (16, 30)], leg, 1)
    p.ball(17, 24, 4, 6.5, body)
    p.line(15, 18, 13, 8, body, 3)
    p.flat([(10, 2), (16, 4), (13, 10), (11, 8)], body)
    p.dot(11, 4, (250, 60, 40))
    p.dot(15, 5, (250, 60, 40))
    if o.get('reach'):
        p.stroke([(14, 12), (22, 6), (28, 2)], leg, 2)
        p.stroke([(28, 2), (26, 9)], shade(body, 0.2), 1)
        p.stroke([(12, 13), (5, 8), (2, 3)], leg, 2)
        p.stroke([(2, 3), (3, 10)], shade(body, 0.2), 1)
    else:
        p.stroke([(14, 12), (20, 10), (22, 14)], leg, 2)
        p.stroke([(22, 14), (19, 18)], shade(body, 0.2), 1)
        p.stroke([(12, 13), (6, 12), (5, 17)], leg, 2)
        p.stroke([(5, 17), (8, 20)], shade(body, 0.2), 1)
    if not o.get('wings'):
        p.flat([(18, 18), (27, 26), (22, 27), (16, 21)], mix(body, (230, 240, 200), 0.5))


def crab(p, body, o=None):
    """o: spiky (a narrow ridged shell, small claws held low)."""
    o = o or {}
    leg = shade(body, -0.2)
    for k in range(3):
        p.stroke([(10, 20 + k * 2), (5, 22 + k * 2), (3, 27 + k)], leg, 1)
        p.stroke([(22, 20 + k * 2), (27, 22 + k * 2), (29, 27 + k)], leg, 1)
    if o.get('spiky'):
        p.stroke([(10, 22), (6, 19), (4, 16)], body, 2)
        p.stroke([(22, 22), (26, 19), (28, 16)], body, 2)
        for cx in (4, 28):
            p.ball(cx, 15, 2.2, 2, body)
        p.ball(16, 20, 8, 7, body)
        for k in range(5):
            x = 10 + k * 3
            p.flat([(x - 1.2, 15), (x, 9 + (k % 2) * 2), (x + 1.2, 15)], shade(body, 0.15))
        p.stroke([(14, 14), (13, 10)], leg, 1)
        p.stroke([(18, 14), (19, 10)], leg, 1)
        p.dot(13, 9, (20, 14, 14))
        p.dot(19, 9, (20, 14, 14))
        return
    p.stroke([(10, 16), (6, 12), (5, 8)], body, 2)
    p.stroke([(22, 16), (26, 12), (27, 8)], body, 2)
    for cx in (5, 27):
        p.ball(cx, 6, 3.5, 3, body)
        p.line(cx, 3, cx, 6, (20, 14, 14))
    p.ball(16, 20, 10, 6.5, body)
    p.stroke([(13, 14), (12, 10)], leg, 1)
    p.stroke([(19, 14), (20, 10)], leg, 1)
    p.dot(12, 9, (20, 14, 14))
    p.dot(20, 9, (20, 14, 14))
    p.line(11, 23, 21, 23, shade(body, -0.3))


def slime(p, body, o):
    """o: flat (a puddle), clear, bubbles, eyes, mouth, legs; form 'drip'
    (tall and running, with drops), 'cube' (a wobbling block), 'mound' (a low
    mound grown with moss and roots), 'stalks' (eyes on stalks, steaming),
    'float' (hovering, with trailing wisps and no base)."""
    flat = o.get('flat', False)
    form = o.get('form')
    if flat:
        # a spreading, ragged puddle: lobes and runnels, bubbles, two eyes
        for (x, y, rx, ry) in ((14, 25, 9, 3.5), (22, 23, 6, 3), (7, 22, 4, 2.5), (19, 28, 7, 2.5), (26, 27, 4, 2)):
            p.ball(x, y, rx, ry, body, gloss=0.5)
        for (x, y) in ((3, 26), (29, 22), (11, 30)):
            p.ball(x, y, 1.5, 1.2, body)
        for (x, y) in ((18, 23), (9, 24), (24, 27)):
            p.ball(x, y, 1.3, 1.3, shade(body, 0.45), gloss=0.8)
        p.ball(13, 22.5, 1.6, 1.4, (240, 230, 120))
        p.ball(17, 22.5, 1.6, 1.4, (240, 230, 120))
        p.dot(13, 22.5, (20, 20, 20))
        p.dot(17, 22.5, (20, 20, 20))
        return
    if form == 'drip':
        # a glossy tar heap sagging into its own pool, running down its sides
        p.ball(16, 27, 14, 3.5, body, gloss=0.4)
        p.ball(16, 17, 9, 10, body, gloss=0.5)
        p.ball(16, 9, 5, 4, body, gloss=0.5)
        for (x, y0, y1) in ((7, 14, 24), (25, 12, 22), (12, 22, 29)):
            p.line(x, y0, x, y1, body, 2)
            p.ball(x, y1 + 1, 1.6, 2, body)
        p.ball(12, 11, 1.6, 3, shade(body, 0.7), gloss=0.3)
        p.dot(13, 16, (250, 220, 80))
        p.dot(19, 16, (250, 220, 80))
        return
    if form == 'cube':
        p.poly([(6, 10), (26, 9), (28, 28), (4, 29)], body, across=0.4)
        p.ball(16, 10, 10, 2.5, shade(body, 0.25))
        p.ball(10, 14, 2.5, 2, shade(body, 0.6), gloss=0.3)
        for (x, y) in ((20, 24), (12, 24), (22, 16)):
            p.dot(x, y, shade(body, 0.35))
        p.ball(12, 19, 2, 2.2, (250, 250, 250))
        p.ball(20, 19, 2, 2.2, (250, 250, 250))
        p.dot(12, 20, (20, 20, 20))
        p.dot(20, 20, (20, 20, 20))
        return
    if form == 'mound':
        # a lumpy bank of peat, tufts of grass on top, roots trailing
        for (x, y, r) in ((8, 24, 6), (16, 21, 8), (24, 24, 6), (12, 27, 6), (21, 27, 6)):
            p.ball(x, y, r, r * 0.75, body, gloss=0.3)
        for x in (6, 10, 15, 18, 23, 26):
            top = 16 if 12 < x < 20 else 20
            p.line(x, top, x + (1 if x % 2 else -1), top - 4, (110, 140, 50))
        for (x, y) in ((11, 23), (17, 21), (22, 24)):
            p.ball(x, y, 1.8, 1.2, (250, 230, 110))
            p.dot(x, y, (20, 20, 20))
        for x in (4, 28):
            p.stroke([(x, 27), (x + (3 if x < 16 else -3), 31)], shade(body, -0.3), 1)
        return
    if form == 'stalks':
        p.ball(16, 23, 13, 8, body, gloss=0.5)
        for (x0, x1, y1) in ((12, 9, 8), (20, 23, 6)):
            p.line(x0, 18, x1, y1 + 2, body, 2)
            p.ball(x1, y1, 2.5, 2.5, (250, 246, 220))
            p.dot(x1, y1, (20, 20, 20))
        for x in (6, 26):
            p.stroke([(x, 14), (x - 1, 10), (x + 1, 6), (x, 2)], (170, 160, 150), 1)
        p.line(11, 25, 21, 25, shade(body, -0.5))
        return
    if form == 'float':
        p.ball(16, 14, 12, 9, body, gloss=0.6)
        for x in (7, 12, 17, 22, 26):
            p.stroke([(x, 20), (x + 1, 25), (x - 1, 30)], body, 2)
        if o.get('clear'):
            p.ball(16, 15, 8, 5, shade(body, 0.25), gloss=0.2)
        p.ball(11, 10, 3, 2, shade(body, 0.6), gloss=0.3)
        p.dot(13, 14, (20, 20, 20))
        p.dot(19, 14, (20, 20, 20))
        return
    p.ball(16, 20, 12, 10, body, gloss=0.6)
    p.ball(16, 28, 13, 3, body, gloss=0.1)
    if o.get('clear'):
        p.ball(16, 21, 8, 6, shade(body, 0.25), gloss=0.2)
    p.ball(11, 15, 3, 2, shade(body, 0.6), gloss=0.3)
    for (x, y) in o.get('bubbles', ((20, 24), (13, 25), (22, 16))):
        p.dot(x, y, shade(body, 0.35))
    if o.get('eyes', True):
        p.ball(13, 19, 2, 2.2, (250, 250, 250))
        p.ball(19, 19, 2, 2.2, (250, 250, 250))
        p.dot(13, 20, (20, 20, 20))
        p.dot(19, 20, (20, 20, 20))
    if o.get('mouth'):
        p.line(13, 24, 19, 24, shade(body, -0.5))
    if o.get('legs'):
        for x in (8, 13, 19, 24):
            p.line(x, 28, x - 1, 31, shade(body, -0.3))


def slug(p, body):
    p.ball(17, 24, 12, 5, body, gloss=0.6)
    p.ball(8, 20, 4.5, 4.5, body, gloss=0.6)
    p.stroke([(6, 17), (4, 10)], body, 1)
    p.stroke([(9, 17), (9, 10)], body, 1)
    p.dot(4, 10, (20, 20, 20))
    p.dot(9, 10, (20, 20, 20))
    for (x, y) in ((14, 21), (20, 22), (24, 24)):
        p.dot(x, y, shade(body, 0.5))


def cube(p, body):
    edge = shade(body, 0.4)
    p.poly([(4, 10), (22, 10), (28, 4), (28, 24), (22, 30), (4, 30)], body, across=0.2)
    p.flat([(4, 10), (10, 4), (28, 4), (22, 10)], shade(body, 0.25))
    p.flat([(22, 10), (28, 4), (28, 24), (22, 30)], shade(body, -0.15))
    p.line(4, 10, 22, 10, edge)
    p.line(22, 10, 22, 30, edge)
    p.line(22, 10, 28, 4, edge)
    p.stroke([(9, 22), (15, 18)], BONE, 1)
    p.ball(12, 16, 2, 2, BONE)
    p.dot(11, 16, (60, 60, 60))
    p.dot(17, 25, GOLD)
    p.dot(8, 27, (200, 200, 210))


def mushrooms(p, cap, o):
    """o: shrieker (one tall open-gilled one), tall (two slender, tall
    mushrooms instead of a low cluster)."""
    stalk = (236, 226, 200)
    shrieker = o.get('shrieker')
    if shrieker:
        p.rect(12, 16, 20, 30, stalk)
        p.ball(16, 14, 12, 8, cap)
        p.ball(16, 20, 2.5, 3.5, (40, 10, 10))
        p.dot(13, 17, (20, 20, 20))
        p.dot(19, 17, (20, 20, 20))
        for (x, y) in ((10, 10), (21, 9), (16, 8)):
            p.dot(x, y, shade(cap, 0.55))
        return
    if o.get('tall'):
        for (x, y, r) in ((11, 6, 5.5), (21, 11, 4.5)):
            p.rect(x - 1, y, x + 2, 30, stalk)
            p.ball(x, y, r, r * 0.9, cap)
            p.dot(x - 1, y - 2, shade(cap, 0.55))
        p.ball(16, 30, 12, 1.8, (80, 70, 50))
        return
    for (x, y, r) in ((9, 18, 6), (22, 16, 7), (16, 24, 5)):
        p.rect(x - 1.5, y, x + 2, y + r + 3, stalk)
        p.ball(x, y, r, r * 0.65, cap)
        p.dot(x - r / 2, y - 1, shade(cap, 0.55))
        p.dot(x + 1, y - r * 0.4, shade(cap, 0.55))
    p.ball(16, 30, 13, 1.8, (80, 70, 50))


def eyeball(p, iris):
    p.stroke([(10, 25), (8, 30)], (170, 80, 90), 1)
    p.stroke([(16, 26), (16, 31)], (170, 80, 90), 1)
    p.stroke([(22, 25), (24, 30)], (170, 80, 90), 1)
    p.ball(16, 15, 12, 12, (240, 236, 226), gloss=0.35)
    for (a, b) in (((6, 12), (10, 14)), ((25, 20), (22, 18)), ((9, 23), (12, 21))):
        p.line(a[0], a[1], b[0], b[1], (210, 80, 80))
    p.ball(17, 15, 5.5, 5.5, iris, gloss=0.5)
    p.ball(17, 15, 2.5, 2.5, (14, 10, 14), gloss=0.1)
    p.dot(15, 13, (255, 255, 255))
    p.dot(14, 12, (255, 255, 255))


def ghost(p, body, o):
    """o: hood, eye, noose, flame; form 'smoke' (a billowing hooded cloud
    with no arms), 'howl' (arms flung up, the mouth a wide hole), 'crust'
    (a hood and a hem of jagged salt crystals), 'veil' (a tall woman in a
    trailing veil, hands to her face), 'candle' (a melting candle with a
    flame for a head), 'hang' (hanging from a rope, head on one side)."""
    form = o.get('form')
    dark = (20, 14, 24)
    if form == 'smoke':
        for (x, y, r) in ((16, 9, 8), (9, 17, 6), (23, 16, 6), (12, 24, 6), (21, 25, 6), (16, 19, 8)):
            p.ball(x, y, r, r * 0.9, body, gloss=0.2)
        p.flat([(8, 12), (10, 2), (16, 0), (22, 2), (24, 12), (20, 7), (16, 5), (12, 7)], shade(body, -0.3))
        p.ball(16, 10, 4.5, 4, dark)
        p.dot(14, 10, o.get('eye', (255, 80, 60)))
        p.dot(18, 10, o.get('eye', (255, 80, 60)))
        return
    if form == 'candle':
        p.rect(10, 12, 22, 30, body)
        for (x, ln) in ((11, 6), (15, 3), (20, 8)):
            p.rect(x, 12, x + 2, 12 + ln, shade(body, 0.2))
            p.ball(x + 1, 12 + ln, 1.4, 1.4, shade(body, 0.2))
        p.ball(16, 12, 6.5, 2, shade(body, 0.1))
        p.line(16, 11, 16, 7, (40, 30, 30))
        p.flat([(13, 7), (16, -1), (19, 7)], (250, 170, 40))
        p.flat([(15, 7), (16, 2), (17, 7)], (255, 245, 170))
        p.ball(13.5, 18, 1.6, 2.2, dark)
        p.ball(18.5, 18, 1.6, 2.2, dark)
        p.ball(16, 23, 1.6, 2.4, dark)
        return
    if form == 'veil':
        p.poly([(12, 10), (20, 10), (26, 31), (6, 31)], body, across=0.2)
        p.flat([(10, 13), (16, 1), (22, 13), (27, 30), (23, 24), (9, 24), (5, 30)], shade(body, 0.12))
        p.ball(16, 9, 4.5, 5, body)
        p.ball(16, 10, 3.2, 3.8, dark)
        p.ball(13.5, 11, 1.8, 1.8, body)
        p.ball(18.5, 11, 1.8, 1.8, body)
        p.line(11, 14, 13.5, 11, body, 2)
        p.line(21, 14, 18.5, 11, body, 2)
        return
    if form == 'hang':
        p.line(20, 0, 20, 6, (170, 140, 90), 1)
        p.poly([(9, 14), (23, 13), (24, 27), (20, 25), (16, 29), (12, 25), (8, 27)], body, across=0.2)
        p.ball(18, 10, 6, 6, body)
        p.ball(20, 6, 2.2, 1.4, (170, 140, 90))
        p.line(10, 15, 8, 25, body, 2)
        p.line(23, 15, 25, 25, body, 2)
        p.ball(16, 10, 1.4, 2, dark)
        p.ball(20.5, 9, 1.4, 2, dark)
        p.line(16, 14, 20, 13, dark)
        return
    wavy = [(6, 26), (9, 30), (12, 27), (16, 31), (20, 27), (23, 30), (26, 26)]
    if form == 'crust':
        wavy = [(6, 26), (8, 31), (10, 27), (13, 31), (16, 26), (19, 31), (22, 27), (24, 31), (26, 26)]
    p.poly([(7, 12), (25, 12), (27, 26)] + wavy[::-1], body, across=0.2)
    p.ball(16, 11, 9, 9, body)
    if form == 'howl':
        p.line(7, 15, 2, 3, body, 2)
        p.line(25, 15, 30, 3, body, 2)
    else:
        p.line(7, 16, 3, 22, body, 2)
        p.line(25, 16, 29, 22, body, 2)
    if form == 'crust':
        for (x, y) in ((8, 11), (24, 11), (11, 20), (21, 22)):
            p.flat([(x - 1.5, y + 1), (x, y - 3), (x + 1.5, y + 1)], (250, 250, 255))
    if o.get('hood'):
        p.flat([(7, 14), (9, 4), (16, 1), (23, 4), (25, 14), (21, 8), (16, 6), (11, 8)], shade(body, -0.35))
        p.ball(16, 11, 5, 5, dark)
        p.dot(14, 11, o.get('eye', (120, 220, 255)))
        p.dot(18, 11, o.get('eye', (120, 220, 255)))
        if form == 'howl':
            p.ball(16, 14, 1.6, 2, (60, 10, 20))
    else:
        p.ball(13, 11, 1.8, 2.4, dark)
        p.ball(19, 11, 1.8, 2.4, dark)
        p.ball(16, 17, 1.8, 2.6, dark)
    if o.get('flame'):
        p.flat([(13, 3), (16, -4), (19, 3)], (250, 170, 40))
        p.flat([(15, 3), (16, -1), (17, 3)], (255, 245, 170))
    if o.get('noose'):
        p.line(16, 0, 16, 19, (170, 140, 90), 1)
        p.ball(16, 20, 2.5, 1.5, (170, 140, 90))


def wisp(p, col, o=None):
    """A floating flame with a face; o: lantern (a glowing lantern on a
    ring instead)."""
    o = o or {}
    if o.get('lantern'):
        p.line(16, 1, 16, 5, (70, 64, 60))
        p.ball(16, 3, 2.5, 2, (90, 84, 80))
        p.rect(10, 6, 23, 9, (70, 64, 60))
        p.rect(11, 9, 22, 22, shade(col, 0.25))
        p.rect(10, 22, 23, 25, (70, 64, 60))
        for x in (13, 16, 19):
            p.line(x, 9, x, 22, (70, 64, 60))
        p.dot(14, 15, (40, 30, 40))
        p.dot(18, 15, (40, 30, 40))
        p.stroke([(12, 26), (11, 30)], col, 1)
        p.stroke([(21, 26), (22, 30)], col, 1)
        return
    p.ball(16, 16, 8, 8, shade(col, 0.2), gloss=0.8)
    p.flat([(10, 12), (16, 0), (22, 12)], shade(col, 0.1))
    p.ball(16, 16, 4, 4, (255, 255, 240))
    p.dot(14, 16, (40, 30, 40))
    p.dot(18, 16, (40, 30, 40))
    p.stroke([(12, 23), (10, 28), (13, 31)], col, 1)
    p.stroke([(20, 23), (22, 28), (19, 31)], col, 1)


def skeleton(p, o):
    b = BONE
    if o.get('cloak'):
        p.poly([(10, 11), (22, 11), (25, 29), (7, 29)], o['cloak'])
    p.line(13, 21, 12, 30, b, 2)
    p.line(19, 21, 20, 30, b, 2)
    p.rect(12, 20, 21, 22, b)
    p.line(16, 12, 16, 21, b, 2)
    for y in (13, 15, 17):
        p.line(12, y, 20, y, b)
    p.line(11, 12, 8, 21, b, 2)
    p.line(21, 12, 24, 20, b, 2)
    p.ball(16, 7, 5, 5, b)
    p.rect(14, 10, 19, 13, b)
    p.rect(13, 6, 15, 8, (26, 16, 20))
    p.rect(17, 6, 19, 8, (26, 16, 20))
    p.dot(16, 9, (26, 16, 20))
    for x in (14, 16, 18):
        p.dot(x, 12, (120, 110, 100))
    if o.get('eye'):
        p.dot(14, 7, o['eye'])
        p.dot(18, 7, o['eye'])
    if o.get('helm'):
        p.ball(16, 4.5, 5.5, 3, o['helm'])
    if o.get('crown'):
        p.flat([(11, 4), (11, -1), (13.5, 2), (16, -2), (18.5, 2), (21, -1), (21, 4)], GOLD)
        p.dot(16, 2, (220, 30, 40))
    if o.get('weapon'):
        held(p, o['weapon'], 24, 20)
    if o.get('shield'):
        shield_on(p, 8, 19, o['shield'])


def dragon(p, body, o):
    """o: belly, wing, horn, breath; wyvern (no fore legs, wings folded
    down along the body, the neck held low)."""
    belly = o.get('belly') or mix(body, (240, 220, 150), 0.5)
    wing = o.get('wing', shade(body, -0.2))
    p.stroke([(24, 22), (28, 25), (31, 22), (31, 18)], body, 3)
    p.flat([(31, 18), (29, 14), (31, 13)], shade(body, -0.2))
    if o.get('wyvern'):
        p.poly([(12, 14), (26, 12), (30, 24), (20, 21)], wing, across=0.1)
        for x in (22, 26):
            p.line(14, 14, x, 22, shade(wing, -0.3))
        for lx in (17, 22):
            p.rect(lx, 22, lx + 3, 29, shade(body, -0.15))
            p.dot(lx, 29, (240, 240, 230))
        p.ball(19, 20, 8, 5, body)
        p.line(11, 22, 22, 23, belly, 2)
        p.line(12, 19, 6, 18, body, 4)
        hx, hy = 5, 16
    else:
        p.poly([(14, 16), (18, 2), (22, 6), (30, 5), (26, 12), (24, 17)], wing, across=0.1)
        for x in (20, 24, 27):
            p.line(18, 3, x, 13, shade(wing, -0.3))
        for lx in (11, 15, 20, 24):
            p.rect(lx, 22, lx + 3, 29, shade(body, -0.15))
            p.dot(lx, 29, (240, 240, 230))
        p.ball(18, 21, 9, 5.5, body)
        p.line(11, 24, 24, 24, belly, 2)
        p.line(12, 18, 8, 12, body, 4)
        hx, hy = 6, 9
    p.ball(hx, hy, 4, 3.2, body)
    p.ball(hx - 3.5, hy + 1, 3, 2, body)
    p.stroke([(hx + 1, hy - 2), (hx + 4, hy - 6)], o.get('horn', (240, 230, 200)), 1)
    p.stroke([(hx + 3, hy - 1), (hx + 6, hy - 4)], o.get('horn', (240, 230, 200)), 1)
    p.dot(hx - 1, hy - 1, (255, 230, 60))
    p.dot(hx - 6, hy + 1, (30, 10, 10))
    for k in range(4):
        p.dot(13 + k * 3, 15 + k * 0.4, shade(body, 0.35))
    if o.get('spines'):
        for k in range(4):
            x = 12 + k * 3.5
            p.flat([(x - 1.2, 16.5), (x, 12.5), (x + 1.2, 16.5)], o['spines'])
        p.stroke([(hx - 1, hy - 3), (hx - 3, hy - 8)], o.get('horn', (240, 230, 200)), 2)
    if o.get('breath'):
        c = o['breath']
        p.flat([(hx - 6, hy + 2), (0, hy + 5), (0, hy + 9), (hx - 5, hy + 3)], c)


def wyrm(p, body, o):
    """o: stars; coil (lying in a ring, head raised from the middle)."""
    if o.get('coil'):
        for k in range(40):
            a = math.pi * 2 * k / 39
            p.ball(16 + 11 * math.cos(a), 22 + 7 * math.sin(a), 3 + k / 39, 3 + k / 39, body, gloss=0.3)
        p.poly([(18, 14), (25, 4), (28, 8), (31, 6), (27, 15)], shade(body, -0.2), across=0.1)
        p.line(16, 22, 11, 9, body, 4)
        hx, hy = 9, 7
    else:
        for k in range(30):
            t = k / 29
            x = 28 - 20 * t
            y = 28 - 14 * t + 3 * math.sin(t * math.pi * 3)
            r = 2 + 2.3 * t
            p.ball(x, y, r, r, body, gloss=0.3)
        p.poly([(14, 12), (20, 1), (23, 5), (29, 4), (25, 11), (20, 14)], shade(body, -0.2), across=0.1)
        hx, hy = 6, 10
    if o.get('stars'):
        for (x, y) in ((24, 23), (18, 19), (13, 26), (22, 8), (6, 22)):
            p.dot(x, y, (255, 255, 220))
    p.ball(hx, hy, 4.5, 3.5, body)
    p.ball(hx - 4, hy + 1, 3, 2, body)
    p.stroke([(hx + 1, hy - 2), (hx + 4, hy - 7)], (240, 230, 200), 1)
    p.dot(hx - 1, hy - 1, (255, 240, 80))
    p.dot(hx - 6, hy + 1, (30, 10, 10))
    if o.get('breath'):
        p.flat([(hx - 6, hy + 2), (0, hy + 5), (0, hy + 9), (hx - 5, hy + 3)], o['breath'])


def hydra(p, body):
    p.stroke([(24, 24), (29, 26), (31, 22)], body, 3)
    for lx in (9, 14, 19, 23):
        p.rect(lx, 23, lx + 3, 30, shade(body, -0.15))
    p.ball(17, 22, 10, 6, body)
    for (nx, ny, hx, hy) in ((10, 18, 4, 6), (15, 17, 14, 3), (21, 17, 26, 6)):
        p.line(nx, ny, hx, hy + 2, body, 3)
        p.ball(hx, hy, 3.2, 2.6, body)
        p.dot(hx - 1, hy - 1, (255, 230, 60))
        p.dot(hx - 2, hy + 1, (30, 10, 10))


def golem(p, body, o):
    """o: big, eye, statue, spikes, rivets, core; form 'round' (a pot-bellied
    dome of a body), 'vault' (a tall iron door of a body with a lock),
    'crucible' (a smelting pot for a head, running with metal),
    'scrap' (odd limbs: a great claw and a thin rod arm, a gear)."""
    big = o.get('big', False)
    crack = shade(body, -0.4)
    w = 2 if big else 0
    eye = o.get('eye', (255, 160, 40))
    form = o.get('form')
    if form == 'round':
        p.rect(10, 24, 14, 30, shade(body, -0.1))
        p.rect(18, 24, 22, 30, shade(body, -0.1))
        p.ball(5, 19, 3, 6, body)
        p.ball(27, 19, 3, 6, body)
        p.ball(16, 18, 10, 9, body)
        p.ball(16, 7, 5, 4.5, shade(body, 0.05))
        p.dot(14, 7, eye)
        p.dot(18, 7, eye)
        for (x, y) in ((11, 14), (21, 14), (16, 24)):
            p.dot(x, y, shade(body, 0.5))
        return
    if form == 'vault':
        p.rect(9, 27, 14, 31, shade(body, -0.2))
        p.rect(18, 27, 23, 31, shade(body, -0.2))
        p.rect(4, 9, 8, 24, body)
        p.rect(24, 9, 28, 24, body)
        p.rect(8, 2, 24, 28, body)
        p.rect(10, 4, 22, 26, shade(body, -0.15))
        p.rect(11, 6, 21, 8, eye)
        p.ball(16, 17, 3, 3, shade(body, 0.35))
        p.rect(15, 17, 17, 21, (30, 24, 20))
        for (x, y) in ((11, 11), (20, 11), (11, 23), (20, 23)):
            p.dot(x, y, shade(body, 0.5))
        held(p, 'key', 27, 24, GOLD)
        return
    if form == 'crucible':
        p.rect(10, 21, 15, 30, shade(body, -0.1))
        p.rect(17, 21, 22, 30, shade(body, -0.1))
        p.rect(3, 10, 9, 24, body)
        p.rect(23, 10, 29, 24, body)
        p.poly([(8, 9), (24, 9), (23, 22), (9, 22)], body, across=0.35)
        p.poly([(9, 0), (23, 0), (21, 9), (11, 9)], shade(body, -0.25))
        p.ball(16, 1, 7, 1.5, (255, 170, 40))
        for (x, y0, y1) in ((11, 1, 6), (21, 1, 4)):
            p.line(x, y0, x, y1, (255, 150, 40), 1)
        p.rect(12, 4, 15, 6, eye)
        p.rect(17, 4, 20, 6, eye)
        p.rect(13, 13, 19, 17, o.get('core') or (255, 140, 40))
        for (x, y1) in ((5, 28), (26, 27)):
            p.line(x, 24, x, y1, (255, 150, 40), 1)
        return
    if form == 'scrap':
        p.rect(11, 21, 15, 30, shade(body, -0.1))
        p.line(19, 21, 21, 30, shade(body, -0.2), 2)
        p.poly([(8, 9), (23, 7), (24, 22), (9, 22)], body, across=0.35)
        p.line(23, 10, 29, 18, (120, 120, 130), 1)
        p.line(29, 18, 28, 24, (120, 120, 130), 1)
        p.ball(5, 16, 4, 5, body)
        p.flat([(1, 20), (4, 27), (6, 21)], shade(body, 0.2))
        p.flat([(9, 20), (7, 27), (5, 21)], shade(body, 0.1))
        p.rect(12, 1, 20, 8, shade(body, 0.05))
        p.line(19, 1, 22, -2, (120, 120, 130))
        p.dot(14, 4, eye)
        p.dot(18, 4, (120, 200, 255))
        for k in range(8):
            a = math.radians(k * 45)
            p.dot(16 + 3.5 * math.cos(a), 15 + 3.5 * math.sin(a), shade(body, 0.4))
        p.ball(16, 15, 2, 2, shade(body, -0.3))
        return
    p.rect(10 - w, 21, 15, 30, shade(body, -0.1))
    p.rect(17, 21, 22 + w, 30, shade(body, -0.1))
    p.rect(3 - w, 10, 9 - w / 2, 24, body)
    p.rect(23 + w / 2, 10, 29 + w, 24, body)
    p.poly([(8 - w, 8), (24 + w, 8), (23 + w, 22), (9 - w, 22)], body, across=0.35)
    p.rect(11, 1 + w, 21, 9, shade(body, 0.05))
    p.rect(12, 4 + w, 15, 6 + w, eye)
    p.rect(17, 4 + w, 20, 6 + w, eye)
    if o.get('statue'):
        held(p, 'sword', 29 + w, 20)
    if o.get('spikes'):
        for (x, y) in ((3 - w, 9), (29 + w, 9), (8 - w, 7), (24 + w, 7)):
            p.flat([(x - 1, y + 1), (x, y - 3), (x + 1, y + 1)], (220, 220, 230))
    if o.get('rivets'):
        for (x, y) in ((10, 10), (22, 10), (10, 20), (22, 20), (4, 12), (27, 12)):
            p.dot(x, y, shade(body, 0.5))
        p.rect(13, 13, 19, 17, o.get('core') or (120, 200, 255))
    else:
        p.stroke([(12, 11), (15, 15), (13, 19)], crack, 1)
        p.stroke([(25, 13), (26, 18)], crack, 1)


def treant(p, bark, o):
    """o: leaf, thorns; woman (a slender tree-woman with long trailing vines
    for hair and thorny arms spread)."""
    leaf = o.get('leaf', (70, 140, 50))
    if o.get('woman'):
        p.poly([(13, 10), (19, 10), (25, 31), (7, 31)], bark, across=0.3)
        p.stroke([(13, 12), (6, 8), (1, 9)], bark, 2)
        p.stroke([(19, 12), (26, 8), (31, 9)], bark, 2)
        p.ball(16, 7, 4, 5, bark)
        for (x, x2) in ((11, 8), (13, 10), (19, 22), (21, 24)):
            p.stroke([(x, 4), (x2, 14), (x2 - 1 if x < 16 else x2 + 1, 22)], leaf, 1)
        p.ball(16, 3, 6, 3, leaf)
        p.dot(14.5, 7, (250, 220, 80))
        p.dot(17.5, 7, (250, 220, 80))
        for (x, y) in ((4, 8), (9, 10), (23, 10), (28, 8), (12, 20), (20, 24)):
            p.dot(x, y, (230, 220, 180))
        return
    p.rect(12, 10, 21, 30, bark)
    p.flat([(8, 31), (12, 24), (14, 31)], bark)
    p.flat([(24, 31), (20, 24), (18, 31)], bark)
    if o.get('roots'):
        for (x0, x1) in ((12, 2), (13, 6), (20, 27), (21, 31)):
            p.stroke([(x0, 26), ((x0 + x1) / 2, 28), (x1, 31)], bark, 2)
    p.stroke([(12, 14), (6, 10), (3, 4)], bark, 2)
    p.stroke([(21, 14), (26, 10), (29, 5)], bark, 2)
    for (x, y, r) in ((16, 5, 7), (5, 4, 4), (28, 4, 4), (10, 6, 4), (22, 6, 4)):
        p.ball(x, y, r, r * 0.8, leaf)
    for x in (14, 18):
        p.line(x, 12, x, 29, shade(bark, -0.3))
    p.ball(14, 16, 1.5, 1.5, (20, 14, 10))
    p.ball(19, 16, 1.5, 1.5, (20, 14, 10))
    p.dot(14, 16, (250, 220, 80))
    p.dot(19, 16, (250, 220, 80))
    p.line(14, 21, 19, 21, (30, 20, 14))
    if o.get('thorns'):
        for (x, y) in ((11, 20), (22, 18), (11, 26), (22, 25), (7, 9), (26, 9)):
            p.dot(x, y, (230, 220, 180))


def centaur(p, body, skin, o):
    quadruped(p, body, {'nohead': True, 'tail': 'bushy'})
    # rider's torso replaces the head
    p.rect(6, 4, 11, 15, skin)
    p.ball(8.5, 3.5, 3, 3, skin)
    p.ball(8.5, 1.5, 3, 1.5, o.get('hair', (120, 70, 30)))
    p.dot(7.5, 3.5, (30, 20, 20))
    p.line(6, 7, 2, 13, skin, 2)
    p.line(1, 16, 4, 1, WOOD, 1)
    p.rect(6, 8, 11, 11, o.get('armour', STEEL))


def manticore(p, body, o):
    """o: glass, mane, wing; chimera (a goat's head on the back and a snake
    for a tail, no wings) instead of the winged, quilled manticore."""
    if o.get('chimera'):
        quadruped(p, body, {'snout': 2, 'ears': 'round', 'tail': 'snake', 'mane': o.get('mane', (170, 90, 40)),
                            'eye': (255, 220, 60), 'teeth': True, 'goat': True})
    else:
        quadruped(p, body, {'snout': 2, 'ears': 'round', 'tail': 'stinger', 'mane': o.get('mane', (170, 90, 40)),
                            'eye': (255, 220, 60), 'teeth': True, 'spikes': (230, 220, 190)})
        wing = o.get('wing', (140, 60, 60))
        p.poly([(14, 13), (18, 1), (22, 4), (28, 3), (25, 10), (22, 14)], wing, across=0.1)
        for x in (20, 24):
            p.line(18, 2, x, 12, shade(wing, -0.3))
    if o.get('glass'):
        for (x, y) in ((14, 20), (19, 17), (23, 21)):
            p.dot(x, y, (255, 255, 255))


def gargoyle(p, body):
    wing = shade(body, -0.2)
    p.flat([(10, 14), (1, 4), (3, 12), (1, 18), (9, 20)], wing)
    p.flat([(22, 14), (31, 4), (29, 12), (31, 18), (23, 20)], wing)
    p.ball(16, 22, 8, 7, body)
    p.rect(9, 26, 13, 30, shade(body, -0.1))
    p.rect(19, 26, 23, 30, shade(body, -0.1))
    p.ball(16, 11, 5, 4.5, body)
    p.stroke([(13, 8), (11, 4)], shade(body, 0.2), 1)
    p.stroke([(19, 8), (21, 4)], shade(body, 0.2), 1)
    p.dot(14, 11, (255, 60, 40))
    p.dot(18, 11, (255, 60, 40))
    p.line(14, 14, 18, 14, (30, 20, 20))
    for k in range(4):
        p.dot(12 + k * 2.5, 18 + (k % 2) * 4, shade(body, -0.35))


def horror(p, body, o, rng):
    tent = shade(body, -0.15)
    for k in range(5):
        x0 = 7 + k * 4.5
        sway = rng.range(-4, 4)
        p.stroke([(x0, 22), (x0 + sway / 2, 27), (x0 + sway, 31)], tent, 2)
    p.ball(16, 16, 12, 10, body, gloss=0.35)
    for (x, y) in ((7, 11), (24, 9), (20, 19), (9, 20), (27, 17)):
        if rng.chance(0.7):
            p.dot(x, y, shade(body, 0.4))
    eyes_n = o.get('eyes', 3)
    spots = [(11, 12, 3), (20, 11, 2.5), (16, 7, 2), (24, 15, 2), (8, 17, 1.8)][:eyes_n]
    for (x, y, r) in spots:
        p.ball(x, y, r, r, (250, 246, 220), gloss=0.2)
        p.dot(x, y, o.get('iris', (200, 30, 30)))
    p.ball(16, 19, 5, 2.8, (40, 10, 16))
    for k in range(5):
        p.dot(12.5 + k * 1.8, 17.5, (250, 250, 240))


def maw(p, body):
    p.ball(16, 17, 14, 13, body, gloss=0.35)
    p.ball(16, 19, 10, 8, (50, 12, 20))
    for k in range(7):
        x = 8 + k * 2.6
        p.flat([(x, 12), (x + 2, 12), (x + 1, 16)], (250, 250, 236))
        p.flat([(x, 27), (x + 2, 27), (x + 1, 23)], (250, 250, 236))
    p.ball(16, 21, 4, 2, (190, 60, 80))
    p.dot(8, 6, (255, 220, 60))
    p.dot(24, 6, (255, 220, 60))


def lurker(p, body):
    p.ball(16, 25, 15, 6, body, gloss=0.2)
    for (x, y) in ((9, 24), (16, 22), (23, 24)):
        p.ball(x, y, 2, 1.6, (250, 240, 120))
        p.dot(x, y, (20, 20, 20))
    for k in range(4):
        p.stroke([(5 + k * 7, 21), (4 + k * 7, 16), (6 + k * 7, 13)], shade(body, 0.1), 1)


def kraken(p, body):
    for k in range(6):
        x0 = 6 + k * 4
        d = -1 if k < 3 else 1
        p.stroke([(x0, 18), (x0 + d * 2, 24), (x0 - d, 28), (x0 + d * 2, 31)], shade(body, -0.1), 2)
    p.ball(16, 11, 10, 10, body)
    p.ball(12, 12, 2.2, 2.2, (250, 230, 120))
    p.ball(20, 12, 2.2, 2.2, (250, 230, 120))
    p.dot(12, 12, (20, 10, 10))
    p.dot(20, 12, (20, 10, 10))
    p.dot(11, 6, shade(body, 0.5))


def naga(p, body, skin):
    for k in range(20):
        t = k / 19
        x = 27 - 14 * t
        y = 28 - 2 * math.sin(t * math.pi)
        p.ball(x, y, 3, 2.5, body, gloss=0.2)
    p.ball(12, 22, 5, 4, body)
    p.rect(10, 9, 16, 20, skin)
    p.line(10, 11, 5, 17, skin, 2)
    p.line(16, 11, 21, 15, skin, 2)
    p.line(21, 19, 23, 3, (200, 190, 120), 1)
    p.flat([(22, 3), (23, 0), (24, 3)], (220, 220, 230))
    p.ball(13, 6, 3.5, 3.5, skin)
    p.flat([(9, 6), (13, 1), (17, 6), (16, 12), (10, 12)], shade(body, -0.2))
    p.ball(13, 6.5, 2.6, 3, skin)
    p.dot(12, 6, (250, 200, 40))
    p.dot(14.5, 6, (250, 200, 40))


def elemental(p, col):
    for k in range(5):
        r = 12 - k * 2
        p.ball(16 + (k % 2) * 2 - 1, 19 - k * 3, r, r * 0.7, shade(col, -0.1 + k * 0.12))
    p.flat([(9, 30), (16, 22), (23, 30)], shade(col, -0.2))
    p.dot(13, 12, (255, 255, 220))
    p.dot(19, 12, (255, 255, 220))
    p.line(14, 16, 18, 16, shade(col, -0.5))


def mimic(p, body):
    wood = (150, 98, 50)
    p.poly([(7, 8), (25, 8), (28, 14), (28, 26), (25, 30), (7, 30), (4, 26), (4, 14)], wood, across=0.4)
    for y in (11, 27):
        p.rect(4, y, 29, y + 2, (80, 80, 92))
    p.ball(16, 19, 9, 4.5, (70, 10, 20))
    for k in range(6):
        x = 9 + k * 2.7
        p.flat([(x, 15), (x + 2, 15), (x + 1, 18)], (250, 250, 236))
        p.flat([(x, 23), (x + 2, 23), (x + 1, 20)], (250, 250, 236))
    p.stroke([(16, 22), (19, 26), (23, 25)], (220, 80, 110), 2)
    p.dot(10, 9, (255, 200, 40))
    p.dot(22, 9, (255, 200, 40))


def toad(p, body):
    p.ball(16, 22, 12, 8, body)
    p.ball(16, 25, 9, 4, shade(body, 0.35))
    for x in (9, 23):
        p.ball(x, 14, 3.5, 3.5, body)
        p.ball(x, 14, 2, 2, (250, 220, 60))
        p.line(x - 1, 14, x + 1, 14, (20, 20, 20))
    p.line(9, 20, 23, 20, shade(body, -0.45))
    for (x, y) in ((6, 29), (26, 29)):
        p.ball(x, y, 3.5, 1.5, shade(body, -0.1))
    for (x, y) in ((12, 17), (21, 25), (18, 16)):
        p.dot(x, y, shade(body, -0.3))


def queen(p, body):
    wing = (200, 220, 236)
    p.ball(10, 10, 7, 4, wing, gloss=0.6)
    p.ball(22, 10, 7, 4, wing, gloss=0.6)
    p.ball(20, 23, 10, 7, body)
    for x in (15, 19, 23, 27):
        p.line(x, 17, x - 1, 29, shade(body, -0.35))
    p.ball(11, 16, 4.5, 4, shade(body, -0.1))
    p.ball(7, 12, 3.5, 3, shade(body, -0.2))
    p.dot(6, 11, (250, 50, 40))
    p.flat([(4, 9), (4, 6), (6, 8), (7, 5), (8, 8), (10, 6), (10, 9)], GOLD)
    for k in range(3):
        p.stroke([(10 + k * 3, 19), (8 + k * 3, 25), (9 + k * 3, 28)], (40, 30, 30), 1)


def rodent(p, body, o):
    if o.get('king'):
        for (dx, dy, fl) in ((-5, -7, False), (5, -5, True), (0, 0, False)):
            rodent(Pen(p.L, 0.75, flip=fl, dx=dx, dy=dy), body, {})
        p.ball(16, 25, 3, 2, (230, 170, 160))
        return
    if o.get('sit'):
        # sat up on its haunches, fore paws raised
        p.stroke([(20, 28), (26, 29), (30, 26)], (230, 170, 160), 1)
        p.ball(16, 22, 6, 7, body)
        p.ball(14, 12, 4.5, 4, body)
        p.ball(11, 13.5, 2.2, 1.6, shade(body, 0.1))
        p.dot(9, 13, (230, 120, 130))
        p.ball(16, 8, 2.5, 2.5, body)
        p.dot(16, 8, (230, 150, 160))
        p.line(11, 18, 9, 16, shade(body, -0.1), 2)
        p.dot(13, 11, o.get('eye', (200, 30, 40)))
        p.rect(13, 28, 19, 30, shade(body, -0.2))
        return
    big_ears = o.get('hare', False)
    p.stroke([(22, 24), (27, 26), (31, 24)], (230, 170, 160) if not o.get('mole') else shade(body, -0.2), 1)
    p.ball(17, 23, 8, 6, body)
    p.ball(8, 21, 4.5, 4, body)
    p.ball(4.5, 22.5, 2.2, 1.6, shade(body, 0.1))
    p.dot(2.5, 22, (230, 120, 130))
    if o.get('mole'):
        for x in (9, 13):
            p.flat([(x, 28), (x + 3, 28), (x + 1, 31)], (230, 200, 190))
        p.dot(7, 20, (30, 20, 20))
        return
    if big_ears:
        p.flat([(8, 18), (9, 6), (12, 7), (11, 18)], body)
        p.flat([(10, 17), (13, 8), (15, 9), (12, 18)], shade(body, -0.1))
        p.line(10, 9, 10, 16, (230, 160, 160))
    else:
        p.ball(10, 16.5, 2.8, 2.8, body)
        p.dot(10, 16.5, (230, 150, 160))
    for x in (12, 21):
        p.rect(x, 27, x + 3, 29.5, shade(body, -0.2))
    p.dot(7, 20, o.get('eye', (200, 30, 40)))
    p.dot(2, 23, (250, 250, 240))
    if o.get('teeth'):
        p.rect(2, 23, 4, 26, (250, 240, 200))


def player_wizard(direction, frame):
    """The player: blue-robed wizard with a pointed hat and a staff. Frames
    1..8 make two steps (left foot, right foot); frame 1 is the standing
    pose and also the pose between the steps."""
    L = pa.layer()
    robe, robe_dark = (56, 86, 196), (36, 56, 140)
    skin = (232, 190, 150)
    hat = (46, 70, 170)
    boot, hose = (84, 56, 36), (50, 44, 70)
    orb = (120, 220, 255)
    k = frame - 1
    phase = math.sin(k * math.pi / 4)       # -1..1: which foot leads, how far
    bob = -1 if k in (2, 6) else 0          # the body rises at full stride
    p = Pen(L, 1.0, dy=bob)
    fp = Pen(L, 1.0)                        # the feet stay on the ground
    if direction in ('down', 'up'):
        lift_l = max(0.0, phase) * 3
        lift_r = max(0.0, -phase) * 3
        for x0, lift in ((11, lift_l), (17, lift_r)):
            fp.rect(x0 + 1, 23, x0 + 3, 29 - lift, hose)
            fp.rect(x0, 28 - lift, x0 + 4, 31 - lift, boot)
        swing = phase * 2
        p.poly([(11, 13), (21, 13), (23 - swing * 0.5, 25), (9 - swing * 0.5, 25)], robe)
        p.rect(9 - swing * 0.5, 24, 23 - swing * 0.5, 25, robe_dark)
        p.line(11, 15, 8 + swing, 21, robe, 3)
        p.ball(8 + swing, 22, 1.6, 1.6, skin)
        p.line(21, 15, 24, 20, robe, 3)
        p.line(25, 27 - swing, 25, 4 - swing, WOOD, 2)
        p.ball(25.5, 4 - swing, 2.4, 2.4, orb, gloss=0.8)
        p.ball(24, 20.5, 1.7, 1.7, skin)
        if direction == 'down':
            p.ball(16, 10, 4.6, 4.6, skin)
            p.dot(14, 10, (30, 30, 60))
            p.dot(18, 10, (30, 30, 60))
            p.flat([(12.5, 12), (19.5, 12), (16, 19)], (236, 236, 240))
            p.line(16, 19, 16, 24, GOLD)
        else:
            p.ball(16, 10, 4.6, 4.6, (196, 196, 206))
            p.line(16, 14, 16, 24, robe_dark)
        p.poly([(9, 7), (23, 7), (18, 2), (20, -1), (14, 1)], hat)
        p.rect(9, 6, 23, 8, shade(hat, -0.3))
        p.dot(16, 4, GOLD)
    else:
        # profile facing left; the right-facing frames are its mirror
        fa = 15 - phase * 4                 # one foot
        fb = 15 + phase * 4                 # the other
        for fx, col in ((fb, shade(hose, -0.2)), (fa, hose)):
            fp.line(15, 23, fx, 29, col, 2)
        fp.rect(fb - 3, 29, fb + 1, 31, shade(boot, -0.25))
        fp.rect(fa - 3, 29, fa + 1, 31, boot)
        p.poly([(12, 13), (20, 13), (22, 25), (10, 25)], robe)
        p.rect(10, 24, 22, 25, robe_dark)
        p.ball(15, 10, 4.5, 4.5, skin)
        p.dot(12, 10, (30, 30, 60))
        p.flat([(10.5, 12), (16, 12), (12, 18)], (236, 236, 240))
        p.poly([(9, 7), (22, 7), (20, 3), (23, 0), (16, 1)], hat)
        p.rect(9, 6, 22, 8, shade(hat, -0.3))
        sx = 6 - phase * 2
        p.line(sx, 28, sx, 4, WOOD, 2)
        p.ball(sx, 4, 2.4, 2.4, orb, gloss=0.8)
        p.line(17, 15, sx + 1, 20, robe, 3)
        p.ball(sx + 0.5, 20, 1.7, 1.7, skin)
    pa.finish(L)
    if direction == 'right':
        L = pa.mirrored(L)
    return L


def lord_nargoth():
    """The village lord: big head, crown, white beard, purple robe, staff.
    Designed to read when enlarged four times."""
    L = pa.layer()
    p = Pen(L)
    robe, trim = (112, 40, 132), GOLD
    skin = (232, 192, 152)
    p.poly([(9, 13), (23, 13), (27, 31), (5, 31)], robe, across=0.35)
    p.poly([(13, 14), (19, 14), (21, 31), (11, 31)], (200, 40, 56), across=0.2)
    p.line(5, 30, 27, 30, trim, 2)
    p.line(13, 14, 11, 30, trim)
    p.line(19, 14, 21, 30, trim)
    p.flat([(7, 12), (25, 12), (23, 17), (9, 17)], (236, 232, 226))
    for x in range(8, 25, 3):
        p.dot(x, 14, (40, 40, 40))
    p.line(25, 31, 27, 1, WOOD, 2)
    p.ball(27.5, 3, 2.8, 2.8, (255, 90, 90), gloss=0.8)
    p.line(9, 16, 5, 24, robe, 3)
    p.line(23, 16, 26, 20, robe, 3)
    p.ball(26, 20, 2, 2, skin)
    p.ball(5, 24.5, 2, 2, skin)
    p.ball(16, 8, 5.6, 6, skin)
    p.flat([(10, 9), (22, 9), (20, 15), (16, 22), (12, 15)], (240, 240, 244))
    p.flat([(12, 9.5), (20, 9.5), (16, 11)], (240, 240, 244))
    p.ball(16, 10.5, 1.5, 1.2, (220, 150, 130))
    p.dot(13.5, 7, (255, 255, 255))
    p.dot(14, 7, (40, 70, 130))
    p.dot(18, 7, (255, 255, 255))
    p.dot(18.5, 7, (40, 70, 130))
    p.line(12, 5, 15, 5.5, (200, 200, 210))
    p.line(17, 5.5, 20, 5, (200, 200, 210))
    p.flat([(10, 3), (10, -2), (12.5, 1), (16, -3), (19.5, 1), (22, -2), (22, 3)], trim)
    p.rect(10, 2, 22, 4, shade(trim, -0.15))
    p.dot(16, 2, (220, 30, 40))
    p.dot(12, 2, (40, 120, 230))
    p.dot(20, 2, (40, 170, 80))
    return pa.finish(L)


LOOK_WEAPONS = (('greatsword', 'sword'), ('longsword', 'sword'), ('sword', 'sword'), ('cutlass', 'sword'),
                ('scimitar', 'sword'), ('cleaver', 'axe'), ('daggers', 'dagger'), ('dagger', 'dagger'),
                ('knife', 'dagger'), ('halberd', 'spear'), ('spear', 'spear'), ('staff', 'staff'),
                ('mace', 'mace'), ('flail', 'mace'), ('maul', 'club'), ('club', 'club'), ('axe', 'axe'),
                ('whip', 'whip'), ('pick', 'pick'), ('flask', 'flask'), ('mug', 'mug'), ('bowl', 'bowl'),
                ('sack', 'sack'), ('torch', 'torch'), ('book', 'book'), ('lantern', 'lantern'), ('key', 'key'),
                ('scythe', 'scythe'), ('noose', 'noose'), ('bell', 'lantern'))


def apply_look(o, look, plan):
    """Accessories, garments, size and colour words of a look description
    laid over a humanoid's option set."""
    toks = look.lower().replace(',', ' ').split()
    if not toks:
        return
    w = set()
    for t in toks:
        w.update(t.split('-'))
    col = look_colour(look)
    for word, kind in LOOK_WEAPONS:
        if word in w:
            o['weapon'] = kind
            break
    if w & {'robe', 'robes', 'habit', 'veil'}:
        o['garment'] = 'robe'
    elif w & {'armour', 'armor', 'armoured', 'mail', 'plate', 'leather'} and (
            plan not in ('zombie', 'ghoul') or 'armoured' in w):
        o['garment'] = 'armour'
    elif w & {'rags', 'torn', 'patched', 'dirty', 'bandages', 'ragged'}:
        o['garment'] = 'rags'
    if 'apron' in w:
        o['belt'] = (230, 220, 190)
    if w & {'crown', 'crowned'}:
        o['hat'] = 'crown'
    elif 'hood' in w and o.get('head') != 'hood':
        o['hat'] = 'hood'
        o['hatcol'] = shade(col or o.get('cloth', (80, 80, 80)), -0.15)
    elif 'witch' in w or 'crone' in w:
        o['hat'] = 'wizard'
        o['hatcol'] = (40, 34, 44)
    elif 'helm' in w or 'helmet' in w:
        o['hat'] = 'helm'
    elif 'mask' in w and 'beak' in w:
        o['hat'] = 'beak'
    elif 'masked' in w or 'mask' in w:
        o['hat'] = 'mask'
    if 'grey' in w and 'hair' in w:
        o['hair'] = (190, 190, 196)
    if w & {'small', 'tiny', 'child', 'young', 'boy'}:
        o['size'] = 'tiny' if 'tiny' in w else 'small'
    elif w & {'hulking', 'huge', 'giant', 'large'}:
        o['size'] = 'big'
        o['bulk'] = max(o.get('bulk', 0), 2)
    if 'patch' in w:
        o['patch'] = True
    if 'bandages' in w:
        o['cloth'] = (200, 196, 180)
        o['skin'] = (200, 196, 180)
    if 'winged' in w:
        o['wings'] = (250, 250, 250)
    if 'glowing' in w and 'eyes' in w:
        o['eye'] = (120, 230, 255)
        if o.get('head') in (None, 'human', 'zombie'):
            o['head'] = 'zombie'
    if col is not None:
        if plan in ('orc', 'goblin', 'kobold', 'gnoll', 'troglodyte', 'ogre', 'troll', 'giant', 'zombie', 'ghoul',
                    'demon', 'imp', 'nettle'):
            o['skin'] = col
        elif o.get('head') == 'hood':
            o['hood'] = col
            o['cloth'] = shade(col, -0.1)
        else:
            o['cloth'] = col
            if o.get('garment') == 'armour' and plan in ('knight', 'warrior'):
                o['hatcol'] = mix(col, STEEL, 0.3)
                o['legs'] = shade(col, -0.25)


# Creatures that would otherwise share one body with a neighbour of the
# same plan: each gets its own pose, gear or build here, so that no two
# differ only by their colours.
SHAPES = {
    # the village
    'Tower Guard': dict(weapon='halberd', hat='helm', plume=(200, 40, 40)),
    'Underling': dict(hat='flatcap', hatcol=(100, 70, 50), weapon='crate', arms='raise', belt=(200, 190, 160)),
    'Shopkeeper': dict(garment='robe', hat='turban', belly=True, bulk=1, weapon='book'),
    'Servant': dict(weapon='tray', arms='raise', belt=(236, 236, 236), hair=(60, 40, 20)),
    'Blubbering Idiot': dict(arms='up', hair=(200, 150, 60), weapon=None),
    'Happy, Singing Drunk': dict(arms='raise', weapon='mug', belly=True, hat='cap', hatcol=(60, 90, 60)),
    'Pitiful Looking Beggar': dict(hunch=True, weapon='bowl', offhand='crutch', hat='hood', hatcol=(120, 104, 80)),
    'Mangy-Looking Leper': dict(garment='robe', hat='hood', weapon='bell', arms='raise'),
    'Squint-Eyed Rogue': dict(cape=(50, 46, 60), weapon='dagger'),
    'Mean Looking Mercenary': dict(weapon='greatsword', hat='bandana', stance='wide'),
    'Battle-Scarred Veteran': dict(hat=None, hair=None, beard=(200, 200, 200), weapon='spear'),
    'Filthy Street Urchin': dict(hat='flatcap', hatcol=(70, 60, 50)),
    # the dungeon's people
    'Novice Rogue': dict(cape=(90, 90, 96), hat='hood'),
    'Ragged Cutpurse': dict(hunch=True, hat='flatcap', weapon='dagger', offhand='sack'),
    'Skulk Thief': dict(hunch=True, weapon='sack', cape=(40, 36, 46)),
    'Vexholm Bandit': dict(hat='brim', hatcol=(60, 40, 70), weapon='sword', cape=(90, 40, 90)),
    'Reed Stalker': dict(hat='brim', hatcol=(150, 140, 80), weapon='spear', garment='tunic', head='human'),
    'Hollow Monk': dict(weapon='staff', arms='down'),
    'Pyre Cultist': dict(hat='cowl', head='human', arms='raise', weapon='torch'),
    'Dread Inquisitor': dict(hat='cowl', cape=(80, 20, 30), weapon='whip'),
    'Ashen Tyrant': dict(weapon='greatsword', arms='raise', cape=(90, 86, 92), shield=None),
    'Wormwood Dryad': dict(arms='up', hat='leaves', hatcol=(90, 150, 60)),
    'Fen Witchling': dict(weapon='broom'),
    # the dead and the dead-alive
    'Rattle Zombie': dict(arms='out'),
    'Stitch Zombie': dict(hunch=True, arms='raise', ribs=True, weapon=None),
    'Drowned Sailor': dict(drips=(90, 150, 190), hat='bandana', weapon='noose'),
    'Quarry Ghoul': dict(hunch=True, weapon='claws', offhand='claws', hat=None, stance='wide'),
    'Ghoul Reaver': dict(arms='up', weapon='claws', size='big'),
    'Cairn Wight': dict(weapon='sword', shield=(90, 96, 100), hat='helm'),
    'Bleak Revenant': dict(arms='raise', garment='armour', hat='helm', hatcol=(110, 114, 124), weapon='axe',
                           shield=(70, 74, 84)),
    'Ghast Lord': dict(cape=(70, 30, 50), weapon='sword', arms='raise'),
    'Cobble Troglodyte': dict(hunch=True, weapon='club', arms='raise'),
    # the big ones
    'Mudbank Ogre': dict(weapon='club'),
    'Ashfall Ogre': dict(arms='up', weapon='boulder'),
    'Grobozz': dict(arms='raise', weapon='maul', stance='wide'),
    'Warren Brute': dict(weapon='pick', hunch=True),
    'Jurgor': dict(weapon='cleaver', necklace=True, hat='mohawk', head='orc'),
    'Troll': dict(hunch=True, weapon='claws', offhand='claws'),
    'Mirefather': dict(hat='reeds', drips=(80, 70, 40), arms='out', weapon=None),
    'Rotting Colossus': dict(hunch=True, ribs=True, weapon=None, arms='out'),
    'Weeping Titan': dict(arms='face', weapon=None),
    'Orc': dict(weapon='scimitar'),
    'Orc Warrior': dict(weapon='axe'),
    'Hok-Bar Orc': dict(weapon='double axe', hat='hornhelm', shield=None, stance='wide'),
    'Hearth Gnoll': dict(weapon='mace', hunch=True),
    # small folk
    'Bitter Nettlefolk': dict(arms='up'),
    'Tin Gremlin': dict(weapon='key', arms='raise'),
    'Sooty Bogle': dict(arms='up', weapon=None, wings=False, hat='ears', size='small'),
    'Sulphur Imp': dict(weapon='torch', arms='raise'),
    # demons
    'Fozzath': dict(arms='raise', weapon='whip', wings=False, cape=(120, 30, 30)),
    'Ruinbringer': dict(arms='up', weapon='sword', stance='wide'),
    'Umbral Stalker': dict(hunch=True, weapon='claws', offhand='claws', arms='out', wings=False),
    'Veil Reaver': dict(weapon='scythe', arms='raise', wings=False, garment='robe', hat='cowl'),
    'Black Knight': dict(weapon='greatsword', cape=(30, 26, 36), shield=None, hat='helm', plume=None),
    'Duskwarden': dict(weapon='halberd', hat='hornhelm', hatcol=(70, 50, 90), cape=(60, 40, 80), shield=None),
    # beasts and things
    'Hollow Crow': dict(flying=True),
    'Gibbet Crow': dict(perch=True),
    'Smog Shade': dict(form='smoke'),
    'Howling Shade': dict(form='howl'),
    'Salt Wraith': dict(form='crust'),
    'Wailing Matriarch': dict(form='veil'),
    'Candle Ghost': dict(form='candle'),
    'Gallows Spectre': dict(form='hang'),
    'Glass Chimera': dict(chimera=True),
    'Slate Newt': dict(scale=0.8),
    'Ember Newt': dict(scale=0.8, curl=True),
    'Flue Salamander': dict(gills=True, long=2),
    'Shale Basilisk': dict(legs8=True, raised=True),
    'Rust Beetle': dict(feelers=True),
    'Lode Burrower': dict(diggers=True),
    'Tunnel Wolf': dict(pose='howl'),
    'Bramble Hound': dict(spikes=(170, 190, 110)),
    'Dusk Jackal': dict(ears='big', tail='thin', lean=2),
    'Charnel Hound': dict(pose='sniff', ribs=True, tail='thin'),
    'Pewter Golem': dict(form='round'),
    'Vault Warden': dict(form='vault'),
    'Smelter Golem': dict(form='crucible'),
    'Scrap Automaton': dict(form='scrap'),
    'Moonless Drake': dict(wyvern=True, breath=(170, 220, 250)),
    'Knotroot Treant': dict(roots=True),
    'Thornmother': dict(woman=True),
    'Ivory Mantid': dict(reach=True),
    'Spindle Mantis': dict(wings=True),
    'Hollowstar Wyrm': dict(coil=True),
    'Cinder Wyrm': dict(breath=(255, 150, 40)),
    'Pitch Ooze': dict(form='drip'),
    'Nightsoil Horror': dict(form='stalks'),
    'Green Jelly': dict(form='cube'),
    'Peat Lurker': dict(form='mound'),
    'Vapour Jelly': dict(form='float'),
    'Tarn Serpent': dict(form='coil'),
    'Saltmarsh Leviathan': dict(form='humps'),
    'Giant White Centipede': dict(curl=True),
    'Yellow Mushroom Patch': dict(tall=True),
    'Barrow Lantern': dict(lantern=True),
    'Flint Scuttler': dict(spiky=True),
    'Hex Weaver': dict(thread=True),
    'Vexholm Ancient': dict(spines=(240, 220, 150)),
    'Embertide Dragon': dict(breath=(255, 150, 40)),
    'Tallow Rat': dict(sit=True),
    'Mire Gnawer': dict(teeth=True),
    'Vein Sucker': dict(hang=True),
}


def creature_layer(name, look=''):
    """Picture of a monster from its name and, when given, the description
    in tiles.csv (whose first word names the body plan)."""
    n = name.lower()
    if 'nargoth' in n:
        return lord_nargoth()
    lw = set()
    for t in look.lower().replace(',', ' ').split():
        lw.update(t.split('-'))
    plan = look_plan(look) or plan_of(name)
    if plan == 'humanoid':
        plan = plan_of(name)
        if plan not in HUMANOID_PLANS:
            plan = 'commoner'
        if 'winged' in lw:
            plan = 'angel'
        elif lw & {'robe', 'robes', 'habit'} and plan in ('commoner', 'warrior'):
            plan = 'caster'
    if plan == 'worm' and 'maw' in lw:
        plan = 'maw'
    if plan == 'ghost' and ('lantern' in lw or 'light' in lw):
        plan = 'wisp'
    if plan == 'rogue' and 'elf' in lw:
        plan = 'stalker'
    main = look_colour(look) or colour_of(name)
    rng = Rng(name_seed(name))
    L = pa.layer()
    scale = 1.0
    if lw & {'tiny'}:
        scale = 0.66
    elif lw & {'small'} and plan not in HUMANOID_PLANS:
        scale = 0.8
    extra = dict(SHAPES.get(name, {}))
    p = Pen(L, extra.pop('scale', scale))
    w = words(name) + sorted(lw)
    if plan in HUMANOID_PLANS:
        o = figure(name, plan, main, rng)
        if 'novice' in w:
            o['size'] = 'small'
        if 'tower' in w and plan == 'knight':
            o.update(cloth=(60, 80, 160), shield=(60, 80, 160), hatcol=STEEL, weapon='spear')
        apply_look(o, look, plan)
        o.update(SHAPES.get(name, {}))
        if (plan in ('imp', 'demon', 'angel', 'fairy') and o.get('wings') is not False) or o.get('wings'):
            wingcol = {'imp': (120, 40, 40), 'demon': (90, 30, 40), 'angel': (250, 250, 250),
                       'fairy': (210, 236, 250)}.get(plan, o.get('wings'))
            if 'black' in lw and plan == 'angel':
                wingcol = (40, 36, 50)
            s = {'tiny': 0.62, 'small': 0.78, 'normal': 1.0, 'big': 1.1, 'huge': 1.16}[o.get('size', 'normal')]
            wp = Pen(L, s)
            wp.flat([(12, 12), (2, 4), (3, 12), (1, 18), (10, 18)], wingcol)
            wp.flat([(20, 12), (30, 4), (29, 12), (31, 18), (22, 18)], wingcol)
        humanoid(L, o, rng)
        if plan == 'shambler' or 'fungus' in lw:
            fp = Pen(L)
            fp.ball(16, 5, 9, 4.5, (200, 120, 80) if 'grey' not in lw else (170, 166, 160))
            fp.dot(12, 4, (250, 240, 220))
            fp.dot(19, 3, (250, 240, 220))
            fp.dot(14, 17, (170, 166, 160))
            fp.dot(18, 20, (170, 166, 160))
        if plan == 'angel':
            p.stroke([(12, 1), (20, 1)], (255, 240, 120), 1)
        if plan in ('demon', 'imp'):
            s = {'tiny': 0.62, 'small': 0.78, 'normal': 1.0, 'big': 1.1, 'huge': 1.16}[o.get('size', 'normal')]
            Pen(L, s).stroke([(11, 24), (6, 28), (3, 25)], o['skin'], 1)
    elif plan == 'skeleton':
        warrior = 'warrior' in w or 'sword' in lw
        king = 'king' in lw or 'crown' in lw
        skeleton(p, {'weapon': 'sword' if warrior or king else None,
                     'shield': (120, 90, 60) if 'shield' in lw or 'warrior' in w else None,
                     'helm': (120, 120, 130) if 'warrior' in w else None,
                     'eye': (255, 60, 40) if warrior else ((120, 200, 255) if king else None),
                     'crown': king, 'cloak': (90, 30, 60) if 'cloak' in lw else None})
    elif plan in ('ghost', 'wraith'):
        col = mix(main, (220, 226, 240), 0.5)
        ghost(p, col, {'hood': plan == 'wraith' or 'veil' in lw,
                       'eye': (255, 80, 60) if 'salt' not in n else (120, 220, 255),
                       'noose': 'noose' in lw, 'flame': 'candle' in lw or 'flame' in lw, **extra})
    elif plan == 'wisp':
        wisp(p, mix(main, (255, 240, 180), 0.4), extra)
    elif plan in ('canine', 'feline', 'boar', 'behemoth'):
        o = {'canine': {'snout': 3, 'ears': 'point', 'tail': 'bushy', 'teeth': bool(lw & {'fanged', 'teeth'})},
             'feline': {'snout': 1.5, 'ears': 'point', 'tail': 'long', 'eye': (255, 230, 60)},
             'boar': {'snout': 2.5, 'ears': 'point', 'tail': 'thin', 'tusks': True, 'bulk': 1},
             'behemoth': {'snout': 2, 'ears': 'round', 'tail': 'thin', 'tusks': True, 'bulk': 3,
                          'horns': (240, 230, 200)}}[plan]
        if lw & {'thorny', 'thorns', 'spiny'}:
            o['spots'] = (200, 220, 120)
        if lw & {'rotting', 'rotten'}:
            o['spots'] = (230, 220, 200)
            o['eye'] = (120, 255, 120)
        if 'gnasher' in w or 'fanged' in lw:
            o['teeth'] = True
        quadruped(p, main, {**o, **extra})
    elif plan in ('rodent', 'hare', 'mole'):
        rodent(p, main, {'hare': plan == 'hare', 'mole': plan == 'mole', 'king': 'knot' in lw, **extra})
    elif plan in ('snake',):
        serpent(p, main, {'bands': shade(main, -0.4) if rng.chance(0.5) else None, **extra})
    elif plan == 'eel':
        eel(p, main)
    elif plan == 'naga':
        naga(p, main, (200, 180, 150))
    elif plan == 'leech':
        leech(p, shade(mix(main, (120, 100, 90), 0.4), -0.1))
    elif plan == 'lamprey':
        lamprey(p, main)
    elif plan in ('worm', 'worms', 'grub'):
        body = mix(main, (220, 150, 150), 0.4) if plan != 'grub' else mix(main, (236, 226, 200), 0.5)
        worm(p, body, 3 if plan == 'worms' else 1, plan == 'grub', rng)
    elif plan in ('lizard', 'newt', 'basilisk', 'crocodile'):
        if plan == 'lizard' and 'basilisk' in lw:
            plan = 'basilisk'
        o = {'lizard': {'crest': shade(main, -0.3) if lw & {'spiny', 'spines'} or 'thorn' in n else None},
             'newt': {'spots': (250, 200, 60)},
             'basilisk': {'crest': (200, 60, 40), 'eye': (255, 255, 120)},
             'crocodile': {'long': 4, 'teeth': True}}[plan]
        if 'glowing' in lw:
            o['spots'] = (255, 240, 150)
        lizard(p, main, {**o, **extra})
    elif plan == 'toad':
        toad(p, main)
    elif plan in ('bird', 'heron', 'harpy'):
        o = {'bird': {'beak': (60, 50, 50) if sum(main) < 300 else (230, 180, 40),
                      'big': 2 if lw & {'huge', 'eagle'} or 'roc' in w else 0},
             'heron': {'neck': 5, 'beaklen': 7}, 'harpy': {'harpy': True}}[plan]
        if lw & {'skeletal'}:
            main = (230, 222, 196)
        bird(p, main, {**o, **extra})
    elif plan in ('bat', 'moth'):
        bat(p, main, plan == 'moth', wingcol=mix(main, (200, 190, 160), 0.3) if plan == 'moth' else None,
            o=extra)
    elif plan == 'fly':
        fly(p, main)
    elif plan in ('beetle', 'mite'):
        if plan == 'mite':
            p = Pen(L, 0.72, dy=-4)
        beetle(p, main, {'horn': 'scarab' in w or 'mole' in lw or 'burrower' in w,
                         'spots': (250, 230, 90) if 'glowing' in lw or 'lamp' in n else None, **extra})
    elif plan == 'spider':
        spider(p, main, {'mark': (220, 30, 30) if rng.chance(0.5) else (240, 230, 100), 'face': 'face' in lw,
                         **extra})
    elif plan == 'centipede':
        centipede(p, main, extra)
    elif plan == 'mantis':
        mantis(p, main, extra)
    elif plan == 'crab':
        crab(p, main, extra)
    elif plan in ('slime', 'puddle', 'icky'):
        if 'icky' in w:
            plan = 'icky'
        o = {'flat': plan == 'puddle', 'legs': plan == 'icky', 'mouth': plan == 'icky'}
        if 'clear' in w or 'faint' in lw or 'translucent' in lw:
            o['clear'] = True
        slime(p, main, {**o, **extra})
    elif plan == 'slug':
        slug(p, main)
    elif plan == 'cube':
        cube(p, mix(main, (150, 220, 200), 0.5))
    elif plan == 'mushroom':
        mushrooms(p, look_colour(look) or colour_of(name, (180, 90, 60)),
                  {'shrieker': 'shrieker' in w or 'tall' in lw, **extra})
    elif plan == 'eye':
        eyeball(p, (200, 40, 40) if 'red' in lw else (main if main != (232, 232, 226) else (60, 140, 220)))
    elif plan in ('dragon', 'drake'):
        if plan == 'drake' or 'small' in lw:
            p = Pen(L, 0.85)
        breath = (255, 150, 40) if any(x in n for x in ('ember', 'cinder', 'fire')) else None
        dragon(p, main, {'breath': breath, 'belly': GOLD if 'gold' in lw else None, **extra})
    elif plan == 'wyrm':
        wyrm(p, main, {'stars': 'star' in lw or 'speckled' in lw, **extra})
    elif plan == 'hydra':
        hydra(p, main)
    elif plan in ('golem', 'colossus'):
        metal = any(x in n + ' ' + look.lower() for x in ('pewter', 'brass', 'iron', 'scrap', 'automaton',
                                                           'juggernaut', 'tin', 'bronze', 'molten', 'metal'))
        golem(p, main, {'big': plan == 'colossus' or 'giant' in lw, 'rivets': metal,
                        'spikes': 'spikes' in lw, 'core': (255, 140, 40) if 'molten' in lw else None,
                        'statue': 'statue' in look.lower(), **extra})
    elif plan == 'gargoyle':
        gargoyle(p, main)
    elif plan == 'elemental':
        elemental(p, main)
    elif plan == 'treant':
        treant(p, mix(main, (110, 80, 50), 0.5), {'thorns': 'thorn' in n or 'thorn' in lw, **extra})
    elif plan == 'centaur':
        centaur(p, main, SKIN, {})
    elif plan == 'manticore':
        manticore(p, main, {'glass': 'glass' in w or 'glass' in lw, **extra})
    elif plan == 'horror':
        horror(p, main, {'eyes': 5 if 'many' in lw else 3 + rng.rand(2), 'tentacles': 'tentacles' in lw,
                         'teeth': 'teeth' in lw}, rng)
    elif plan == 'maw':
        maw(p, main)
    elif plan == 'lurker':
        lurker(p, main)
    elif plan == 'kraken':
        kraken(p, main)
    elif plan == 'mimic':
        mimic(p, main)
    elif plan == 'queen':
        queen(p, main)
    else:
        humanoid(L, {'cloth': main}, rng)
    pa.finish(L)
    pa.rim_light(L)
    if plan in ('wisp', 'elemental') or 'lantern' in n or 'candle' in n or 'glowing' in lw:
        pa.glow(L, 16, 16, 15, mix(main, (255, 240, 160), 0.5), 0.2)
    return L
