"""Shared by the stage, loader and arena scripts: the title card that names a
scene as it begins, the remover that takes it away 150 steps later, the
loaders' cards and songs, and the stage exits.

Cards and the remover draw nothing of their own sprite, so they stand in the
top-left corner with the other controllers. Exits are invisible in play; the
rectangle is the area the player body touches."""

# Each boss loader's card (which names the boss at the foot of the screen for
# the loader's whole 300 steps: loaders hold no remover) and the music
# controller of its land, whose song the boss scene's own controller stops.
LOADER_CARDS = {
    "OGREBOSSLOADER": ("LOGODARKOGRELOADER", "WARHAMMERMUS"),
    "HORDEBOSSLOADER": ("LOGODARKRIDERLOADER", "FORESTMUS"),
    "MANOBLUEBOSSLOADER": ("LOGOMANBLUEFIRELOADER", "INDUSTRIMUS"),
    "SANDTOMBOFKAHLOADER": ("LOGOSSANDTOMBLOADER", "ANCIENSTORMSMUS"),
    "WINDGODBOSSLOADER": ("LOGOSANDSLOADER", "DESERTMUS"),
    "KINGOFTHESEASBOSSLOADER": ("LOGOSEABEASTLOADER", "KINGSPARADISEMUS"),
    "RIVERBOSSLLOADER": ("RIVERSKULLLOADER", "RIVERMUS"),
    "ROTTENUNDERGROUNDBOSSLOADER": ("LOGOCREEPERLOADER", "UNDERGRMUS"),
    "DUNGEONBOSSLOADER": ("LOGODUNGEONBEASTLOADER", "DUNGEONMUS"),
    "STONEHEIGHTSLOADER": ("BLINDEICEMANLOADER", "STONEHEIGHTSMUS"),
    "EMERALDSTONESLOADER": ("LOGOANCIENTEMPERORLOADER", "EMERALDNIGHTSMUS"),
    "COLDMOONCAVERNSLOADER": ("LOGOCHIEFMOLELOADER", "COLDMOONMUS"),
}

CORNER_Y = 32


def title_card(scene, card, remover=True):
    """The scene's title card and, unless it stays for the whole scene, the
    remover that takes it away."""
    scene.put(card, 0, CORNER_Y, 16, 16)
    if remover:
        scene.put("LOGODESTROY", 16, CORNER_Y, 16, 16)


def dress_loader(scene, loader):
    """A loader's card and its land's music."""
    card, music = LOADER_CARDS[loader]
    title_card(scene, card, remover=False)
    scene.put(music, 32, CORNER_Y, 32, 32)


def dress_boss(scene, card, backdrop=None, stays=False):
    """A boss scene's land dress: the land's backdrop (if the arena has no
    picture of its own) and the boss's name card, taken away after 150 steps
    unless it stays for the fight."""
    if backdrop:
        scene.put(backdrop, 0, 0, 32, 32)
    title_card(scene, card, remover=not stays)


def stage_exit(scene, exit_kind, right, floor_top, width=32, height=192):
    """An exit standing on a floor top with its right edge at `right`, tall
    enough that a warrior jumping there touches it too."""
    scene.put(exit_kind, right - width, floor_top - height, width, height)
