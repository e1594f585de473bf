"""An RTF script as a word processor writes one: a font table, a colour table, a style sheet and document
information before the text, then lines in bold, italic and colours. Its head alone runs past the first
couple of thousand bytes, as a word processor's does."""

FONTS = ["Times New Roman", "Arial", "Courier New", "Symbol", "Wingdings", "Cambria Math", "Calibri",
         "Calibri Light", "Georgia", "Verdana", "Tahoma", "Trebuchet MS", "Garamond", "Book Antiqua",
         "Palatino Linotype", "Segoe UI", "Consolas", "Lucida Console", "Century Gothic", "Franklin Gothic"]
COLOURS = [(0, 0, 0), (0, 0, 255), (0, 255, 255), (0, 255, 0), (255, 0, 255), (255, 0, 0), (255, 255, 0),
           (255, 255, 255), (0, 0, 128), (0, 128, 128), (0, 128, 0), (128, 0, 128), (128, 0, 0), (128, 128, 0),
           (128, 128, 128), (192, 192, 192)]


def word_processor_rtf(lines, points=14):
    """The RTF bytes of `lines` in type of `points`: every third line bold, every third italic and red, the
    rest blue."""
    fonts = "".join(f"{{\\f{n}\\froman\\fcharset0\\fprq2{{\\*\\panose 02020603050405020304}}{name};}}\n"
                    for n, name in enumerate(FONTS))
    colours = "".join(f"\\red{r}\\green{g}\\blue{b};" for r, g, b in COLOURS)
    styles = "".join(f"{{\\s{n}\\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault\\aspalpha\\aspnum"
                     f"\\faauto\\adjustright\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af0\\afs22\\alang1025 \\ltrch"
                     f"\\fcs0 \\f0\\fs22\\lang2057\\langfe1033\\cgrid\\langnp2057\\langfenp1033 \\snext{n} "
                     f"heading {n};}}\n" for n in range(1, 10))
    body = ""
    for number, line in enumerate(lines):
        kind = number % 3
        if kind == 0:
            body += f"\\pard\\plain \\f0\\fs{2 * points}\\cf1 {{\\b {line}}}\\par\n"
        elif kind == 1:
            body += f"\\pard\\plain \\f1\\fs{2 * points}\\cf6 {{\\i {line}}}\\par\n"
        else:
            body += f"\\pard\\plain \\f0\\fs{2 * points}\\cf2 {line}\\par\n"
    text = ("{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0\\stshfdbch0\\stshfloch0\\stshfhich0"
            "\\stshfbi0\\deflang2057\\deflangfe2057\\themelang2057\n"
            f"{{\\fonttbl{fonts}}}\n{{\\colortbl;{colours}}}\n"
            f"{{\\stylesheet{{\\ql \\li0\\ri0\\widctlpar\\wrapdefault \\f0\\fs22 \\snext0 Normal;}}\n{styles}}}\n"
            "{\\*\\generator A word processor 16.0;}\n"
            "{\\info{\\title Evening script}{\\author Desk}{\\operator Desk}{\\creatim\\yr2026\\mo3\\dy2\\hr9\\min5}"
            "{\\version1}{\\edmins2}{\\nofpages1}{\\nofwords40}{\\nofchars200}}\n"
            "\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt1440\\margb1440\\gutter0\\ltrsect\n"
            f"{body}}}\n")
    return text.encode("cp1252")
