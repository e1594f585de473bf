"""A window's close box, clicked as a user clicks it: the right-most button of the title bar the window
manager draws (its layout ends in the close button)."""


def click_close_box(j, window):
    """Clicks the close box in the title bar of `window`."""
    frame, client = window.frame, window.rect
    title_height = client.y - frame.y
    # The button is as high as the title bar less its padding, square, and stands a few pixels in from the
    # frame's right edge.
    side = max(title_height - 6, 8)
    j.click(frame.x + frame.w - 4 - side // 2, frame.y + title_height // 2)
