# The layers, from the bottom up. A source file may include headers of its own
# layer and of the layers below it, never of one above:
#   assets < kernel < machine < base_game < ladders < top_feature < composition
#   < platform < app
# Run as: cmake -DWURZEL=<source root> -P schichten.cmake (fails on an upward include).
set(schichten assets kernel machine base_game ladders top_feature composition platform app)

if(NOT DEFINED WURZEL)
  message(FATAL_ERROR "WURZEL (the source root) is not set")
endif()

set(fehler "")
set(gepruefte 0)
foreach(schicht IN LISTS schichten)
  list(FIND schichten ${schicht} eigene)
  file(GLOB_RECURSE dateien "${WURZEL}/${schicht}/*.h" "${WURZEL}/${schicht}/*.cpp"
       "${WURZEL}/${schicht}/*.inc")
  foreach(datei IN LISTS dateien)
    math(EXPR gepruefte "${gepruefte} + 1")
    file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(zeile IN LISTS zeilen)
      if(NOT zeile MATCHES "\"([A-Za-z0-9_]+)/")
        continue()  # a header beside the file
      endif()
      list(FIND schichten "${CMAKE_MATCH_1}" ziel)
      if(ziel GREATER eigene)
        file(RELATIVE_PATH pfad "${WURZEL}" "${datei}")
        string(STRIP "${zeile}" zeile)
        string(APPEND fehler "  ${pfad} (${schicht}) includes upwards: ${zeile}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(gepruefte EQUAL 0)
  message(FATAL_ERROR "no source file found under ${WURZEL}")
endif()
if(NOT fehler STREQUAL "")
  message(FATAL_ERROR "includes that point up a layer:\n${fehler}")
endif()
message(STATUS "${gepruefte} files, every include points down or stays in its layer")
