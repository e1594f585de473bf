"""Files the program writes in the resource-file layout (header, data, map; big-endian), read back for the
journeys that check what a save wrote: the resources a file holds, and the scripts a saved queue names."""
import struct

QUEUE_TYPE = b"OvQu"
QUEUE_ID = 128
QUEUE_HEADER = 780
QUEUE_ELEMENT = 1060


class NotAResourceFile(ValueError):
    pass


def read_resources(data):
    """The resources of a file in the resource-file layout: {(type, id): bytes}. Raises NotAResourceFile
    when the bytes do not hold that layout whole."""
    if len(data) < 16:
        raise NotAResourceFile(f"{len(data)} bytes, shorter than the header")
    data_at, map_at, data_length, map_length = struct.unpack_from(">IIII", data, 0)
    if data_at + data_length > len(data) or map_at + map_length > len(data) or map_length < 28:
        raise NotAResourceFile(f"header {data_at, map_at, data_length, map_length} past the file's "
                               f"{len(data)} bytes")
    type_list_at, _ = struct.unpack_from(">HH", data, map_at + 24)
    types_at = map_at + type_list_at
    (type_count,) = struct.unpack_from(">H", data, types_at)
    found = {}
    for t in range((type_count + 1) & 0xFFFF):
        kind, count, refs_at = struct.unpack_from(">4sHH", data, types_at + 2 + 8 * t)
        for r in range(count + 1):
            ref = types_at + refs_at + 12 * r
            rid, _, _ = struct.unpack_from(">hHB", data, ref)
            body_at = data_at + int.from_bytes(data[ref + 5:ref + 8], "big")
            (length,) = struct.unpack_from(">I", data, body_at)
            if body_at + 4 + length > data_at + data_length:
                raise NotAResourceFile(f"resource {kind!r} {rid} runs past the data")
            found[(kind, rid)] = data[body_at + 4:body_at + 4 + length]
    return found


def _pascal(block, at):
    return block[at + 1:at + 1 + block[at]].decode("mac_roman")


def queue_scripts(data):
    """The scripts a saved queue file names, in order: (file name, folder) each. Raises NotAResourceFile,
    or ValueError when the queue's bytes do not hold the elements its header counts."""
    queue = read_resources(data).get((QUEUE_TYPE, QUEUE_ID))
    if queue is None:
        raise ValueError("no queue resource in the file")
    if len(queue) < QUEUE_HEADER:
        raise ValueError(f"a queue of {len(queue)} bytes, shorter than its header")
    (count,) = struct.unpack_from(">I", queue, 768)
    if len(queue) != QUEUE_HEADER + count * QUEUE_ELEMENT:
        raise ValueError(f"a queue of {len(queue)} bytes for {count} elements")
    elements = [queue[QUEUE_HEADER + i * QUEUE_ELEMENT:QUEUE_HEADER + (i + 1) * QUEUE_ELEMENT]
                for i in range(count)]
    return [(_pascal(e, 256), _pascal(e, 512)) for e in elements]


def queue_scripts_or_why(data):
    """`queue_scripts`, or the reason the bytes are no queue file, as a text."""
    try:
        return queue_scripts(data)
    except (ValueError, struct.error) as e:
        return f"not a queue file ({e}): {data[:120]!r}"
