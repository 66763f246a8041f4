# Compiles a source of one include against the include folder of a target, viste/<target>:
# the include of VEDE (a header of a folder the target builds on) must compile, that of
# NON_VEDE (a header of a folder above it) must fail, for its header not being found.
#
#   cmake -DCOMPILATORE=<c++> -DVISTA=<folder> -DVEDE=<header> -DNON_VEDE=<header>
#         -DPROVA=<file to write> -P ProvaVista.cmake
cmake_policy(VERSION 3.25)
foreach(caso VEDE NON_VEDE)
  file(WRITE ${PROVA}.cpp "#include \"${${caso}}\"\n")
  execute_process(COMMAND ${COMPILATORE} -std=c++20 -fsyntax-only -I${VISTA} ${PROVA}.cpp
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(caso STREQUAL "VEDE" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${VISTA} does not compile ${VEDE}:\n${out}")
  endif()
  if(caso STREQUAL "NON_VEDE")
    if(rc EQUAL 0)
      message(FATAL_ERROR "${VISTA} compiles ${NON_VEDE}, of a folder above it")
    endif()
    string(FIND "${out}" "${NON_VEDE}: No such file or directory" trovato)
    if(trovato EQUAL -1)
      message(FATAL_ERROR "${NON_VEDE} fails in ${VISTA}, but not for not being found:\n${out}")
    endif()
  endif()
endforeach()
file(REMOVE ${PROVA}.cpp)
