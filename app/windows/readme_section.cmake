# Copies the README's "Windows" section (from its heading to the next heading of
# the same level) to OUT, for the zip: cmake -DREADME=… -DOUT=… -P readme_section.cmake
file(READ ${README} text)
string(FIND "${text}" "\n## Windows" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${README} has no \"## Windows\" section")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${text}" ${start} -1 section)
string(FIND "${section}" "\n## " end)
if(NOT end EQUAL -1)
    string(SUBSTRING "${section}" 0 ${end} section)
endif()
file(WRITE ${OUT} "${section}\n")
