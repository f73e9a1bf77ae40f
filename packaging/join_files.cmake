# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DOUTPUT=file "-DINPUTS=a;b" -P join_files.cmake: writes the inputs one after another.
set(joined "")
foreach(input IN LISTS INPUTS)
  file(READ ${input} content)
  string(APPEND joined "${content}")
endforeach()
file(WRITE ${OUTPUT}.joining "${joined}")
file(RENAME ${OUTPUT}.joining ${OUTPUT})
