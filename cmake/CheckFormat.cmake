# Fails when any C++ source of the project differs from its clang-format form.
file(GLOB_RECURSE files
  ${SOURCE_DIR}/library/*.cpp ${SOURCE_DIR}/library/*.h
  ${SOURCE_DIR}/plane_generic/*.cpp ${SOURCE_DIR}/plane_generic/*.h
  ${SOURCE_DIR}/plane_rect/*.cpp ${SOURCE_DIR}/plane_rect/*.h
  ${SOURCE_DIR}/space/*.cpp ${SOURCE_DIR}/space/*.h
  ${SOURCE_DIR}/shell/*.cpp ${SOURCE_DIR}/shell/*.h
  ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
  ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h
  ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/fuzz/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "clang-format differences:\n${out}")
endif()
