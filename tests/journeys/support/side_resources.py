"""A script's side file read back, for the journeys that check what a save stored beside the script: its
resources, the style runs of the text and the names of their fonts, all read from the bytes on disk."""
import struct


def resources(data):
    """The resources of a side file (the resource-file layout: header, data, map) as {(type, id): bytes};
    None when the bytes are not such a file."""
    if len(data) < 16:
        return None
    data_start, map_start, data_length, map_length = struct.unpack_from(">IIII", data)
    if map_start + 28 > len(data) or data_start + data_length > len(data):
        return None
    type_list = map_start + struct.unpack_from(">H", data, map_start + 24)[0]
    found = {}
    types = struct.unpack_from(">H", data, type_list)[0] + 1
    for t in range(types):
        kind, count, refs = struct.unpack_from(">4sHH", data, type_list + 2 + 8 * t)
        for r in range(count + 1):
            at = type_list + refs + 12 * r
            rid, _, place = struct.unpack_from(">hHI", data, at)
            place = data_start + (place & 0xFFFFFF)
            length = struct.unpack_from(">I", data, place)[0]
            found[(kind.decode("mac_roman"), rid)] = data[place + 4:place + 4 + length]
    return found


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
