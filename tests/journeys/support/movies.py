"""A movie the program wrote, read back with ffprobe and ffmpeg as another program reads it: its video
stream, frame size, frame count and rate, and single frames as pictures, for the journeys that export the
scroll as a movie."""
import io
import json
import subprocess
from fractions import Fraction

from PIL import Image, ImageChops

from harness import SCREEN

# The prompter's scroll bar, to the right of its picture: a frame is the picture without it.
SCROLL_BAR = 16
# A frame is one step of the scroll, made as fast as the movie takes it: never more than this many a second
# of the scroll's own time on the clock.
MOST_FRAMES_A_SECOND = 240


def frame_size(prompter_rect):
    """The size of a movie's frames exported from a prompter of that rectangle: its picture without the scroll
    bar (a full-screen prompter keeps its bar out of sight past the screen's edge, its picture the whole
    screen), each side made even as a movie's colour planes need."""
    w, h = picture_size(prompter_rect)
    return w & ~1, h & ~1


def picture_size(prompter_rect):
    """The size of a prompter's picture: its window without the scroll bar, or the whole screen in full
    screen, where the bar stands out of sight past the screen's edge."""
    bar = 0 if (prompter_rect.w, prompter_rect.h) == (SCREEN.w, SCREEN.h) else SCROLL_BAR
    return prompter_rect.w - bar, prompter_rect.h


def probe(path):
    """The movie's video streams as ffprobe reads them (each a dict with codec_name, width, height,
    nb_read_frames, r_frame_rate…), and what ffprobe said when it could not read them."""
    out = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                          "stream=codec_type,codec_name,width,height,nb_read_frames,r_frame_rate,duration",
                          "-of", "json", str(path)], capture_output=True, text=True, timeout=120)
    try:
        streams = json.loads(out.stdout or "{}").get("streams", [])
    except json.JSONDecodeError:
        streams = []
    return streams, (out.stdout + out.stderr).strip()


def frame(path, index):
    """Frame `index` (from 0) of the movie as a picture, or None."""
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", str(path), "-vf", f"select=eq(n\\,{index})", "-vsync",
                          "0", "-frames:v", "1", "-f", "image2pipe", "-vcodec", "png", "-"],
                         capture_output=True, timeout=120)
    if out.returncode != 0 or not out.stdout:
        return None
    return Image.open(io.BytesIO(out.stdout)).convert("L")


def expect_movie(j, path, size, least_frames, most_frames):
    """Checks the movie at `path`: one video stream of frames `size` (width, height), between `least_frames`
    and `most_frames` frames whose rate agrees with its length, and its first and last frames differ (the
    text moved). Returns the stream as ffprobe reads it."""
    streams, said = probe(path)
    j.expect(len(streams) == 1 and streams[0].get("codec_type") == "video", f"one video stream in {path.name}",
             f"ffprobe reads {said}")
    stream = streams[0]
    shown = (stream.get("width"), stream.get("height"))
    j.expect(shown == tuple(size), f"{path.name}'s frames {size[0]}x{size[1]}, the prompter's picture",
             f"they are {shown[0]}x{shown[1]}")
    count = int(stream.get("nb_read_frames") or 0)
    j.expect(least_frames <= count <= most_frames,
             f"between {least_frames} and {most_frames} frames for the time scrolled", f"{count} frames")
    rate = Fraction(stream.get("r_frame_rate") or "0/1")
    seconds = float(stream.get("duration") or 0)
    j.expect(rate > 0 and abs(seconds - count / rate) <= 2 / rate,
             f"the movie's length to be its {count} frames at its rate", f"{seconds} s at {rate} frames a second")
    first, last = frame(path, 0), frame(path, count - 1)
    j.expect(first is not None and last is not None, f"the first and last frames of {path.name} readable",
             f"ffmpeg gave {first} and {last}")
    # The movie's compression leaves faint differences between two frames of one picture: the text moving
    # changes pixels from ink to paper.
    moved = ImageChops.difference(first, last).point(lambda v: 255 if v > 96 else 0).getbbox()
    j.expect(moved is not None, "the text moved between the movie's first frame and its last",
             "they are the same picture but for the compression's faint differences")
    return stream


def expect_moving_start(j, path, frames=4):
    """Checks that each of the movie's first `frames` frames shows the text moved on from the one before: the
    movie starts with the scroll running, not with the picture that stood still while it waited paused."""
    pictures = [frame(path, index) for index in range(frames)]
    j.expect(all(p is not None for p in pictures), f"the first {frames} frames of {path.name} readable",
             f"ffmpeg gave {pictures}")
    for index in range(1, frames):
        moved = ImageChops.difference(pictures[index - 1], pictures[index]).point(
            lambda v: 255 if v > 96 else 0).getbbox()
        j.expect(moved is not None, f"the text to move between frames {index - 1} and {index} of {path.name}",
                 "they are the same picture: the movie holds the time the scroll stood still")
