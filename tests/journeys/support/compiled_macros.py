"""Compiled macros written as the program stores them, for the journeys of a stranger's macro handed to the
program: the header, no labels, variables or strings, then each command with its parameters, big-endian."""
import struct

MAGIC = 0x01311969
VERSION = 0x20312032
TEXT = 11  # a quoted text parameter
SWITCH = 1  # on (1), off (0) or toggle
MEDIA_FOLDER_KIND = 42  # music (1), movies (2), pictures (3) or all three (4)
NUMBER = 6  # a whole number
SET_NAME = 27  # a settings set's name, in double quotes

# Command numbers of the macro language.
NEW_QUEUE = 4
SAVE_QUEUE = 6
SAVE_PICTURE = 204
SAVE_PREFERENCES_AT_QUIT = 143
USE_SETTINGS = 18
SCROLL_IN_CAPITALS = 126
DIALOG_ANSWER = 224
MEDIA_FOLDER = 249


def compiled_macro_bytes(commands, description=b""):
    """The file of a macro running `commands`, each (number, [parameters]): a parameter is a text (bytes), a
    (type, value) pair for a number or a keyword's value, or a (type, bytes) pair for a text of that type."""
    # The header, the first command's word index, then the empty label, variable, character and string tables.
    first_command = 272 // 4 + 1 + 1 + 1
    out = struct.pack(">II", MAGIC, VERSION) + description.ljust(256, b"\0")
    out += struct.pack(">IIIII", first_command, 0, 0, 0, 0)
    for number, texts in commands:
        out += struct.pack(">II", number, len(texts))
        for text in texts:
            kind = TEXT
            if isinstance(text, tuple) and not isinstance(text[1], bytes):
                out += struct.pack(">Ii", *text)
                continue
            if isinstance(text, tuple):
                kind, text = text
            out += struct.pack(">I", kind) + text.ljust((len(text) // 4 + 1) * 4, b"\0")
    return out
