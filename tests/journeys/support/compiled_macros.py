"""Compiled macros written as the program stores them, for the journeys of a stranger's macro handed to the
program: the header, no labels, variables or strings, then each command with its parameters, big-endian."""
import struct

MAGIC = 0x01311969
VERSION = 0x20312032
TEXT = 11  # a quoted text parameter

# Command numbers of the macro language.
NEW_QUEUE = 4
SAVE_QUEUE = 6
SAVE_PICTURE = 204


def compiled_macro_bytes(commands, description=b""):
    """The file of a macro running `commands`, each (number, [parameter texts])."""
    # The header, the first command's word index, then the empty label, variable, character and string tables.
    first_command = 272 // 4 + 1 + 1 + 1
    out = struct.pack(">II", MAGIC, VERSION) + description.ljust(256, b"\0")
    out += struct.pack(">IIIII", first_command, 0, 0, 0, 0)
    for number, texts in commands:
        out += struct.pack(">II", number, len(texts))
        for text in texts:
            out += struct.pack(">I", TEXT) + text.ljust((len(text) // 4 + 1) * 4, b"\0")
    return out
