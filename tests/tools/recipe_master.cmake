# Writes the master text of the macro commands with one command more, added as the guide's recipe says: its
# row with the next number after the last and the function that runs it, its about line and its name on the
# line of its group.
# cmake -DMASTER=commands.txt -DOUT=recipe.txt -P recipe_master.cmake
file(READ ${MASTER} text)
string(REGEX MATCHALL "\ncmd [0-9]+" rows "\n${text}")
set(last -1)
foreach(row IN LISTS rows)
    string(REGEX REPLACE "\ncmd " "" number "${row}")
    if(number GREATER last)
        set(last ${number})
    endif()
endforeach()
math(EXPR next "${last} + 1")
file(WRITE ${OUT} "${text}cmd ${next} Extra extr M ExtraCommand | -\nabout ${next} \"Does nothing.\"\ngroup State Extra\n")
