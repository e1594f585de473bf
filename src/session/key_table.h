// What the keys mean apart from any window: the macro of a command-option key, the bookmark of an
// option-digit key and the speed of a digit key while scrolling.
#pragma once

#include "platform/types.h"

// The standard macro (1 to 26) a command-option key runs: a letter runs its place in the alphabet, comma
// 4 and period 8; any other character on a letter key runs the letter at that place of a US keyboard, so
// layouts without Latin letters reach every macro. 0 for other keys.
SInt16 CommandOptionMacro(UInt8 character, UInt8 keyCode);

// How the command-option letter keys (and comma and period) run macros, as the preferences keep it:
// with command and option alone, only with shift as well (for desktops that take some of the plain keys),
// or not at all. Any other stored value reads as the plain keys.
enum : SInt16 { kLetterMacrosPlain = 0, kLetterMacrosWithShift = 1, kLetterMacrosOff = 2 };
// The macro a command-option key runs under that setting; 0 when the setting keeps the key from macros.
SInt16 CommandOptionMacroFor(UInt8 character, UInt8 keyCode, bool shift, SInt16 setting);

// The key that runs the stored command line with command and option, as the preferences keep it: 0 is
// the slash key, a negative value no key at all, any other value the character of the key.
bool UsableCommandLineKey(UInt8 character);
// The character of the command-line key under a setting, 0 when there is none.
UInt8 CommandLineKeyCharacter(SInt16 setting);
// Whether a command-option key is the command-line key: its character, or its place on a US keyboard.
bool IsCommandLineKey(UInt8 character, UInt8 keyCode, SInt16 setting);

// The letter (a to z) an option key chooses a menu of the bar by: the letter it types, or for a character
// outside ASCII the letter at the key's place on a US keyboard; 0 for keys that are no letters.
char MenuLetterOfKey(UInt8 character, UInt8 keyCode);

// The bookmark slot (0 to 9, option-0 the tenth) an option-digit key sets, from the character option and
// the digit type or from the digit's key; -1 for other keys.
SInt16 OptionDigitBookmarkSlot(UInt8 character, UInt8 keyCode);
// The bookmark slot (0 to 9) of a digit key, by its place on the keyboard; -1 for other keys.
SInt16 DigitKeySlot(UInt8 keyCode);
// The scroll amount a digit typed while scrolling presets: 30 per step, 0 the tenth (300); 0 for others.
SInt32 SpeedPresetForDigit(UInt8 character);
