"""A script's side file read back, for the journeys that check what a save stored beside the script: its
resources, the style runs of the text and the names of their fonts, all read from the bytes on disk."""
import struct

from resource_files import NotAResourceFile, read_resources


def resources(data):
    """The resources of a side file as {(type, id): bytes}; None when the bytes are not such a file."""
    try:
        return {(kind.decode("mac_roman"), rid): body for (kind, rid), body in read_resources(data).items()}
    except (NotAResourceFile, struct.error):
        return None


def style_runs(styl):
    """The runs of a stored 'styl' resource: a count, then 20-byte runs (start, line height, ascent, font,
    face, size, colour), big-endian. Each run as a dict."""
    count = struct.unpack_from(">H", styl)[0]
    runs = []
    for i in range(count):
        start, height, ascent, font, face, _, size, red, green, blue = struct.unpack_from(
            ">ihhhBBhHHH", styl, 2 + 20 * i)
        runs.append({"start": start, "font": font, "face": face, "size": size, "color": (red, green, blue)})
    return runs


def font_names(table):
    """The font table ('FISH') stored beside the runs: {font number in the runs: font name}."""
    if len(table) < 16 or table[:4] != b"FISH":
        return {}
    count = struct.unpack_from(">I", table, 8)[0]
    names = {}
    for i in range(count):
        font, _, _, place = struct.unpack_from(">hhh6xI", table, 16 + 16 * i)
        names[font] = table[place + 1:place + 1 + table[place]].decode("mac_roman")
    return names
