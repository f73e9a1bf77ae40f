# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCLI=vadivu-cli -DSIZE=9|16 -DSEED=n -DBOOK=file -P make_starter_book.cmake
# Fills a new book for one grid size until every level holds 15 puzzles. A fill goes on until
# no level is short and fails (exit code 1) only when a whole round of making added nothing to
# the short levels; another fill with the next seed then carries on from what is stored. The
# same seed gives the same book.
set(making ${BOOK}.making)
file(REMOVE ${making})
foreach(round RANGE 2)
  math(EXPR seed "${SEED} + ${round}")
  execute_process(COMMAND ${CLI} book fill --size ${SIZE} --seed ${seed} --book ${making}
                  RESULT_VARIABLE failed ERROR_VARIABLE messages)
  if(NOT failed)
    file(RENAME ${making} ${BOOK})
    return()
  endif()
  string(REGEX MATCH "vadivu-cli: [^\n]*" reason "${messages}")
  message(STATUS "${SIZE} x ${SIZE}: fill ${round} failed (${failed}): ${reason}")
endforeach()
message(FATAL_ERROR "the ${SIZE} x ${SIZE} starter book could not be filled: ${reason}")
