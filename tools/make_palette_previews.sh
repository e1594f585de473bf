#!/bin/sh
# Makes the format palette's small pictures of the media that are not files of the user's
# (resources/effects/palette_previews): the animated backgrounds, the live video source, each text widget
# and each device, and the larger pictures the help window shows of the devices. Needs ImageMagick's
# convert; run again only to change the pictures.
set -e
out="$(dirname "$0")/../resources/effects/palette_previews"
mkdir -p "$out"
font=DejaVu-Sans
# tile BACKGROUND DRAWING LABEL FILE [SIZE]: a gradient tile with a drawing and a caption at the bottom.
tile() {
    size=${5:-96x96}
    convert -size "$size" "$1" -fill none -stroke '#e8e8e8' -strokewidth 2 -draw "$2" \
        -stroke none -fill '#f0f0f0' -font "$font" -pointsize 9 -gravity south -annotate +0+3 "$3" \
        -quality 85 -strip "$out/$4"
}
# The animated backgrounds, by their names in the backdrop list followed by "tiny.jpg".
tile 'radial-gradient:#12224a-#03050d' 'circle 20,20 21,21 circle 70,15 71,16 circle 45,40 46,41 circle 80,55 81,56 circle 15,60 16,61 circle 58,30 59,31' \
    'Stars' 'Starstiny.jpg'
tile 'gradient:#06140b-#0b2a17' 'line 20,10 20,60 line 48,5 48,45 line 75,15 75,70' \
    'Falling' 'Falling Characterstiny.jpg'
tile 'radial-gradient:#3a1838-#0d060d' 'circle 48,40 48,12 circle 48,40 48,26' 'Mandala' 'Mandalatiny.jpg'
# The live video source.
tile 'gradient:#0a2328-#050d10' 'roundrectangle 18,22 62,60 4,4 polygon 62,34 80,24 80,58 62,48' \
    'Live Video' 'Live Video Preview.jpg'
# The text widgets, in the order of the built-in widget list.
w=0
for widget in 'Push Button' 'Static Text' 'Check Box' 'Radio Button' 'User Item' 'Edit Field' 'Arrow Button' 'Light' 'List' 'Pop-up Menu' 'Slider' 'Text Block' 'Frame' 'Box' \
    'Horizontal Line' 'Vertical Line' 'Colour Box' 'Picture Radio Button' 'Picture Check Box' 'Switch' \
    'Font Button'; do
    case $w in
    0) d='roundrectangle 18,28 78,52 8,8' ;;
    1) d='line 16,32 80,32 line 16,44 64,44' ;;
    2) d='rectangle 20,28 36,44 line 22,36 28,42 line 28,42 34,30 line 44,36 80,36' ;;
    3) d='circle 28,36 28,28 circle 28,36 28,33 line 44,36 80,36' ;;
    4) d='rectangle 16,18 80,62 line 16,18 80,62 line 16,62 80,18' ;;
    5) d='rectangle 14,28 82,50 line 20,32 20,46' ;;
    6) d='polygon 48,16 30,40 66,40 polygon 48,70 30,46 66,46' ;;
    7) d='circle 48,40 48,22' ;;
    8) d='rectangle 18,12 78,70 line 18,30 78,30 line 18,48 78,48' ;;
    9) d='roundrectangle 14,28 82,52 3,3 polygon 66,36 76,36 71,44' ;;
    10) d='line 14,40 82,40 rectangle 40,30 50,50' ;;
    11) d='line 16,22 80,22 line 16,34 80,34 line 16,46 70,46 line 16,58 56,58' ;;
    12) d='rectangle 12,12 84,70 rectangle 18,18 78,64' ;;
    13) d='rectangle 16,16 80,66' ;;
    14) d='line 12,40 84,40' ;;
    15) d='line 48,8 48,72' ;;
    16) d='rectangle 24,16 72,64 line 24,64 72,16' ;;
    17) d='circle 30,40 30,28 circle 66,40 66,28 point 30,40' ;;
    18) d='rectangle 18,24 42,48 line 20,36 28,46 line 28,46 40,26 rectangle 54,24 78,48' ;;
    19) d='roundrectangle 20,28 76,52 12,12 circle 64,40 64,32' ;;
    20) d='roundrectangle 16,22 80,58 6,6 line 34,30 48,30 line 41,30 41,50' ;;
    esac
    tile 'gradient:#2a2a2c-#141416' "$d" "$widget" "$widget Widget.jpg"
    w=$((w + 1))
done
# The devices: the small pictures of the palette and the larger ones the help window shows.
pedal='polygon 20,60 76,60 70,30 26,40'
hand='roundrectangle 30,14 66,70 10,10 circle 48,32 48,24'
other='rectangle 22,22 74,62 line 22,42 74,42 circle 36,32 36,28 circle 60,32 60,28'
tile 'gradient:#28200a-#100c05' "$pedal" 'Foot Pedal' 'Foot Pedal Preview.jpg'
tile 'gradient:#28200a-#100c05' "$hand" 'Hand Control' 'Hand Control Preview.jpg'
tile 'gradient:#28200a-#100c05' "$other" 'Other Device' 'Other Device Preview.jpg'
for device in 'Foot Pedal' 'Hand Control' 'Other Device'; do
    convert "$out/$device Preview.jpg" -resize 300% -quality 85 -strip "$out/$device.jpg"
done
