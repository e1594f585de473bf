"""How a word's letters look on the screen, as a reader tells bold and italic type at a glance: how thick
their strokes are, and how far they lean. Both are measured from a picture of the word alone (a box the
screen reader found), its ink the pixels darker than its paper."""
from statistics import median

from PIL import Image


def ink_mask(picture, level=128):
    """The picture's ink as a one-bit picture: the pixels darker than `level`."""
    return picture.convert("L").point(lambda v: 255 if v < level else 0).convert("1")


def stroke_width(picture):
    """The median width of the word's strokes across: the lengths of the runs of ink along each row."""
    mask = ink_mask(picture)
    width, height = mask.size
    pixels = mask.load()
    runs = []
    for y in range(height):
        run = 0
        for x in range(width):
            if pixels[x, y]:
                run += 1
            elif run:
                runs.append(run)
                run = 0
        if run:
            runs.append(run)
    return median(runs) if runs else 0


def lean(picture):
    """How far the word's letters lean, as the shear (pixels across per pixel up) that stands them most
    upright: the one that gathers their ink into the sharpest columns. Near 0 for upright type, about 0.2
    for italics."""
    mask = ink_mask(picture).convert("L")
    width, height = mask.size
    best, best_score = 0.0, -1
    for step in range(-8, 9):
        shear = step * 0.05
        # Each row is drawn shifted by `shear` pixels a row down: leaning letters stand up.
        turned = mask.transform((width + height, height), Image.AFFINE,
                                (1, shear, -height * shear if shear > 0 else 0, 0, 1, 0),
                                resample=Image.NEAREST)
        columns = [sum(turned.crop((x, 0, x + 1, height)).getdata()) // 255 for x in range(turned.width)]
        score = sum(c * c for c in columns)
        if score > best_score:
            best, best_score = shear, score
    return best
