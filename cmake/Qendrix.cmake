# Folders depend one way: library/ <- plane_generic/, plane_rect/ <- space/ <- shell/, and in
# library/ each module on those it lists. The includes are written from the top of the tree
# ("library/telaio/ModelloTelaio.h"), but no target has the top of the tree as an include
# directory: each sees a folder of its own in the build tree, viste/<target>, holding links
# only to the source folders it may include from (its own and those of the targets it links,
# all the way down). An include of a folder above it is not found and fails to compile.

# qx_vista(<target> [CARTELLE <folders>...] [SOPRA <targets>...] [PROVA]): registers the view
# of target. CARTELLE are its own folders (relative to the top; the current source folder when
# not given); SOPRA the targets it builds on without linking them; PROVA marks a test, which
# also sees tests/support and the test folder of each module it sees. The links are made by
# qx_crea_viste, once every target is known.
function(qx_vista target)
  cmake_parse_arguments(ARG "PROVA" "" "CARTELLE;SOPRA" ${ARGN})
  if(NOT DEFINED ARG_CARTELLE AND NOT "CARTELLE" IN_LIST ARGN)
    file(RELATIVE_PATH ARG_CARTELLE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set_target_properties(${target} PROPERTIES QX_VISTA ON QX_CARTELLE "${ARG_CARTELLE}"
                                             QX_SOPRA "${ARG_SOPRA}" QX_PROVA ${ARG_PROVA})
  get_target_property(tipo ${target} TYPE)
  if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/viste/${target})
    set_property(GLOBAL APPEND PROPERTY QX_VISTE ${target})
  endif()
endfunction()

# The folders that target sees, in out.
function(_qx_cartelle target out)
  get_property(fatto GLOBAL PROPERTY QX_CARTELLE_${target} SET)
  if(fatto)
    get_property(r GLOBAL PROPERTY QX_CARTELLE_${target})
    set(${out} ${r} PARENT_SCOPE)
    return()
  endif()
  get_target_property(r ${target} QX_CARTELLE)
  get_target_property(sopra ${target} QX_SOPRA)
  get_target_property(tipo ${target} TYPE)
  if(tipo STREQUAL "INTERFACE_LIBRARY")
    get_target_property(collegati ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(collegati ${target} LINK_LIBRARIES)
  endif()
  foreach(l IN LISTS collegati sopra)
    string(REGEX REPLACE "^\\$<[A-Z_]+:(.*,)?([^,>]+)>$" "\\2" l "${l}")  # $<LINK_LIBRARY:..,x>
    if(TARGET ${l})
      get_target_property(registrato ${l} QX_VISTA)
      if(registrato)
        _qx_cartelle(${l} c)
        list(APPEND r ${c})
      endif()
    endif()
  endforeach()
  get_target_property(prova ${target} QX_PROVA)
  if(prova)
    set(specchio tests/support)
    foreach(c IN LISTS r)
      if(NOT c MATCHES "^tests/" AND IS_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/${c})
        list(APPEND specchio tests/${c})
      endif()
    endforeach()
    list(APPEND r ${specchio})
  endif()
  list(REMOVE_DUPLICATES r)
  list(SORT r)
  set_property(GLOBAL PROPERTY QX_CARTELLE_${target} ${r})
  set(${out} ${r} PARENT_SCOPE)
endfunction()

# The paths to link so that folder rel shows, in out: rel itself, or when it holds a module
# folder (one with a CMakeLists.txt) that the view does not show, its entries but that one.
function(_qx_collegamenti rel cartelle out)
  file(GLOB_RECURSE liste RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${rel}/*/CMakeLists.txt)
  set(nascosti)
  foreach(f IN LISTS liste)
    get_filename_component(d ${f} DIRECTORY)
    if(NOT d IN_LIST cartelle)
      list(APPEND nascosti ${d})
    endif()
  endforeach()
  if(NOT nascosti)
    set(${out} ${rel} PARENT_SCOPE)
    return()
  endif()
  set(r)
  file(GLOB voci LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${rel}/*)
  foreach(v IN LISTS voci)
    if(v IN_LIST nascosti)
      continue()
    endif()
    set(dentro FALSE)
    foreach(n IN LISTS nascosti)
      string(FIND "${n}" "${v}/" p)
      if(p EQUAL 0)
        set(dentro TRUE)
      endif()
    endforeach()
    if(dentro)
      _qx_collegamenti(${v} "${cartelle}" c)
      list(APPEND r ${c})
    else()
      list(APPEND r ${v})
    endif()
  endforeach()
  set(${out} ${r} PARENT_SCOPE)
endfunction()

# Makes the view of every registered target; a view already as it should be is left alone.
function(qx_crea_viste)
  get_property(viste GLOBAL PROPERTY QX_VISTE)
  foreach(target IN LISTS viste)
    _qx_cartelle(${target} cartelle)
    set(collegamenti)
    foreach(c IN LISTS cartelle)
      set(coperta FALSE)  # shown already through a folder above it
      foreach(a IN LISTS cartelle)
        string(FIND "${c}" "${a}/" p)
        if(p EQUAL 0)
          set(coperta TRUE)
        endif()
      endforeach()
      if(NOT coperta)
        _qx_collegamenti(${c} "${cartelle}" l)
        list(APPEND collegamenti ${l})
      endif()
    endforeach()
    set(vista ${PROJECT_BINARY_DIR}/viste/${target})
    set(elenco ${vista}.elenco)
    set(prima "")
    if(EXISTS ${elenco})
      file(READ ${elenco} prima)
    endif()
    if(NOT prima STREQUAL "${collegamenti}" OR NOT IS_DIRECTORY ${vista})
      file(REMOVE_RECURSE ${vista})  # removes the links, never what they point to
      foreach(l IN LISTS collegamenti)
        get_filename_component(su ${vista}/${l} DIRECTORY)
        file(MAKE_DIRECTORY ${su})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${l} ${vista}/${l} SYMBOLIC)
      endforeach()
      file(MAKE_DIRECTORY ${vista})
      file(WRITE ${elenco} "${collegamenti}")
    endif()
  endforeach()
endfunction()

# qx_module(<target> [DEPENDS <targets>...]): a static library of every .cpp in the
# current folder. Folders depend one way, so each module lists only what lies below it.
function(qx_module target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
  qx_vista(${target})
endfunction()

# qx_test(<target> LIBS <targets>... [CLONI [<module>]]): one GoogleTest executable of every
# .cpp in the current test folder; the executable under test and the examples are known to
# the tests. With CLONI the same tests are also built and run once for each kernel clone
# forced, avx2 and the portable default, whatever the machine would choose: linked with
# <module> (the module of the kernels, one of LIBS) built for that clone alone, or with LIBS as
# they are for tests whose only code that depends on the machine is the C library's; and run
# with the C library's own choice of instruction sets restricted to that clone's
# (GLIBC_TUNABLES). Their names begin with clone_avx2. and clone_default.; on a machine without
# AVX2 the avx2 ones are skipped.
function(qx_test target)
  cmake_parse_arguments(ARG "" "" "LIBS;CLONI" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(cloni OFF)
  if("CLONI" IN_LIST ARGN AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    set(cloni ON)
  endif()
  if(NOT cloni)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    qx_vista(${target} PROVA)
    _qx_definizioni_test(${target})
    _qx_registra_test(${target})
    return()
  endif()

  # The tests compiled once, for the three executables.
  add_library(${target}_oggetti OBJECT ${sources})
  target_link_libraries(${target}_oggetti PRIVATE ${ARG_LIBS} GTest::gtest)
  qx_vista(${target}_oggetti PROVA)
  _qx_definizioni_test(${target}_oggetti)
  add_executable(${target} $<TARGET_OBJECTS:${target}_oggetti>)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  _qx_registra_test(${target})

  set(limiti_avx2 "glibc.cpu.hwcaps=-AVX512F")
  set(limiti_default "glibc.cpu.hwcaps=-AVX512F,-AVX2,-FMA,-AVX")
  foreach(clone avx2 default)
    string(TOUPPER ${clone} CLONE)
    set(librerie ${ARG_LIBS})
    if(ARG_CLONI)
      set(modulo ${ARG_CLONI}_${clone})
      get_target_property(sorgenti_modulo ${ARG_CLONI} SOURCES)
      get_target_property(sotto ${ARG_CLONI} LINK_LIBRARIES)
      get_target_property(cartelle ${ARG_CLONI} QX_CARTELLE)
      add_library(${modulo} STATIC ${sorgenti_modulo})
      target_link_libraries(${modulo} PUBLIC ${sotto})
      target_compile_definitions(${modulo} PRIVATE QX_CLONE_${CLONE})
      qx_vista(${modulo} CARTELLE ${cartelle})
      list(TRANSFORM librerie REPLACE "^${ARG_CLONI}$" ${modulo})
    endif()
    set(t ${target}_${clone})
    add_executable(${t} $<TARGET_OBJECTS:${target}_oggetti>
                        ${PROJECT_SOURCE_DIR}/tests/support/CloneForzato.cpp)
    target_link_libraries(${t} PRIVATE ${librerie} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${t} PRIVATE QX_CLONE_${CLONE})
    qx_vista(${t} PROVA)
    _qx_registra_test(${t} PREFISSO clone_${clone}. AMBIENTE GLIBC_TUNABLES=${limiti_${clone}}
                      SALTA "this machine has no AVX2")
  endforeach()
endfunction()

# Where the tests find the sources, their data and the executable under test.
function(_qx_definizioni_test target)
  target_compile_definitions(${target} PRIVATE
    QX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    QX_EXE="$<TARGET_FILE_DIR:qendrix>/qendrix")
endfunction()

# Registers the tests of executable target, their names prefixed by PREFISSO, with the
# variables AMBIENTE (a list) in their environment besides the common ones; a test that prints
# SALTA counts as skipped.
function(_qx_registra_test target)
  cmake_parse_arguments(ARG "" "PREFISSO;SALTA" "AMBIENTE" ${ARGN})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # NO_PRETTY_VALUES: a value-parameterized test keeps its own name (Robustezza.X/TelaioSpaziale)
  # rather than that name followed by its printed value.
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       TEST_PREFIX "${ARG_PREFISSO}" TEST_LIST ${target}_TESTS
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  # The environment of every test, set once the tests are known: gtest_discover_tests would
  # keep only the first entry of a list given through its PROPERTIES.
  set(ambiente QT_QPA_PLATFORM=offscreen LC_ALL=C ${ARG_AMBIENTE})
  set(proprieta "ENVIRONMENT \"${ambiente}\"")
  if(ARG_SALTA)  # besides GoogleTest's own mark of a skipped test
    string(APPEND proprieta " SKIP_REGULAR_EXPRESSION \"\\\\[  SKIPPED \\\\];${ARG_SALTA}\"")
  endif()
  set(file_ambiente ${CMAKE_CURRENT_BINARY_DIR}/${target}_ambiente.cmake)
  file(WRITE ${file_ambiente} "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES ${proprieta})\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file_ambiente})
endfunction()
