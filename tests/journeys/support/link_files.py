"""A script's links written as the program stores them beside it, for the journeys of a stranger's links:
the link list and the side file that holds it with the links' texts."""
import struct

SHOW_TEXT_FILE = 4  # a link type that shows a text file in the help window
WEB_ADDRESS = 1
ON_CLICK = 0        # fires when clicked while the text scrolls
ON_OPEN = 4         # fires when the script opens


def link_list(links, activation=ON_OPEN, styled=False):
    """The stored link list, big-endian: its styles and includes, then each link (type, activation, first and
    last character, its styles and includes, a parameter text); a link given as (type, first, last,
    activation) fires by its own activation rather than `activation`. Unstyled, the links keep the text's
    look; with `styled` each shows underlined in red while the text is prompted, as links made in the
    Hypertext window do."""
    if styled:
        # A style (font, face underline, size, red) and the include that applies its underline and colour.
        pools = struct.pack(">I", 1) + struct.pack(">hBBhHHH", 0, 4, 0, 12, 0xFFFF, 0, 0)
        pools += struct.pack(">I", 1) + bytes([0, 0, 0, 0, 1, 0, 0, 0, 0, 1]) + bytes(6)
        index = 0
    else:
        pools = struct.pack(">II", 0, 0)
        index = -1
    out = b"HyTx" + b"0001" + pools + struct.pack(">I", len(links))
    for kind, first, last, *own in links:
        out += struct.pack(">HHii4iI", kind, own[0] if own else activation, first, last, index, index, index,
                           index, 1)
    return out


def side_file(resources):
    """A side file of (type, id, bytes) resources in the resource-file layout: header, data, map."""
    data = b""
    places = []
    for _, _, body in resources:
        places.append(len(data))
        data += struct.pack(">I", len(body)) + body
    types = []
    for kind, _, _ in resources:
        if kind not in types:
            types.append(kind)
    type_list = struct.pack(">H", len(types) - 1)
    refs = b""
    ref_start = 2 + 8 * len(types)
    for kind in types:
        members = [i for i, r in enumerate(resources) if r[0] == kind]
        type_list += kind + struct.pack(">HH", len(members) - 1, ref_start + len(refs))
        for i in members:
            refs += struct.pack(">hHB", resources[i][1], 0xFFFF, 0) + places[i].to_bytes(3, "big") + b"\0" * 4
    map_length = 28 + len(type_list) + len(refs)
    header = struct.pack(">IIII", 256, 256 + len(data), len(data), map_length)
    the_map = header + struct.pack(">IHHHH", 0, 0, 0, 28, map_length) + type_list + refs
    return header + b"\0" * (256 - 16) + data + the_map


COMMAND_LINE = 30  # a link whose parameter is a macro command line
# A stranger's letter whose link runs `SaveText "Talk.txt"` as it opens, and the user's own Talk.txt.
LETTER = b"A letter from a stranger.\nIt saves itself.\n"
TALK = b"My own talk, \xe2\x80\x9cdo not lose it\xe2\x80\x9d.\r\nSecond line.\r\n"


def letter_asking_to_save_talk(j):
    """The user's Talk.txt among the scripts, and letter.txt in inbox/ with a link that saves the script as
    "Talk.txt" as soon as it opens: the letter opened, its links allowed, and the link's question up. Returns
    the two files and the question."""
    scripts = j.home / ".local" / "share" / "Orvalis" / "Scripts"
    scripts.mkdir(parents=True)
    talk = scripts / "Talk.txt"
    talk.write_bytes(TALK)
    inbox = j.home / "inbox"
    inbox.mkdir()
    letter = inbox / "letter.txt"
    letter.write_bytes(LETTER)
    first = LETTER.index(b"saves")
    (inbox / "letter.txt.rsrc").write_bytes(side_file([
        (b"HyTx", 128, link_list([(COMMAND_LINE, first, first + 4)])),
        (b"HyDt", 128, b'SaveText "Talk.txt"')]))

    j.step("open the stranger's letter and let its links run")
    j.start(letter, wait_title="letter.txt")
    j.question("not made with this copy", timeout=20)
    j.answer("Allow")

    j.step("the link asks before it saves, naming the file")
    asked = j.question("wants to save", "Talk.txt", "replacing")
    return talk, letter, asked
