"""The macro editor (Scroll > Macros) for the journeys that write macros: a new macro named and given its
command, and where its compiled form lands."""


def compiled_macro(j, name):
    """Where Compile Macro writes the macro `name`: the macros folder of the program's data."""
    return j.home / ".local" / "share" / "Orvalis" / "Macros" / name


def new_macro(j, name, command):
    """Scroll > Macros > New Macro, the new macro's name line typed over to name it `name` and a `command` line
    typed above its end line; returns the macro editor once it shows the command."""
    j.menu("Scroll", "Macros", "New Macro")
    editor = j.wait_window("Macro Editor")
    j.wait_text('<M "untitled.macro">', editor.rect)
    j.settle()
    # The caret stands at the start of the end line, three lines under the name line.
    j.key("Up", "Up", "Up", "shift+End")
    j.type(f'<M "{name}">')
    j.key("Down", "Down", "Down", "Home")
    j.type(command + "\n")
    j.wait_text(command, editor.rect)
    return editor


def test_button(editor):
    """The middle of the macro editor's Test button: the bar under the text holds Compile and then Test, 60
    pixels wide, from the scroll bar's left."""
    r = editor.rect
    return r.right - 16 - 109, r.bottom - 8
