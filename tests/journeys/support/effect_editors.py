"""The mandala and overlay editors (Windows > Mandala Editor, Windows > Overlay Editor), for the journeys that
save their files: each opened and its Save… clicked."""

MANDALA_SAVE = (63, 126, 81, 168)
MANDALA_NEW = (105, 4, 123, 34)
MANDALA_LIST = (166, 4, 215, 212)
OVERLAY_NEW = (84, 4, 102, 34)
OVERLAY_SAVE = (42, 126, 60, 168)
OVERLAY_LIST = (126, 4, 175, 212)


def save_mandala(j):
    """Opens the mandala editor and clicks its Save…; returns the editor and the save dialog."""
    j.menu("Windows", "Mandala Editor")
    mandalas = j.wait_window("Mandalas")
    j.settle()
    j.click(*mandalas.item_center(MANDALA_SAVE))
    return mandalas, j.new_window({j.prompter.xid, mandalas.xid}, "the mandala's save dialog")


def save_new_overlay(j):
    """Opens the overlay editor, makes an overlay with New and clicks Save…; returns the editor and the save
    dialog."""
    j.menu("Windows", "Overlay Editor")
    overlays = j.wait_window("Overlays")
    j.settle()
    j.click(*overlays.item_center(OVERLAY_NEW))
    j.settle()
    j.click(*overlays.item_center(OVERLAY_SAVE))
    return overlays, j.new_window({j.prompter.xid, overlays.xid}, "the overlays' save dialog")
