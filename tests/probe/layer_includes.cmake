# Fails when a source of a layer below the windows includes a window folder's
# header or a Qt widget/print module header. Run with -DSRC=<src folder>.
set(_bad "")
foreach(dir core odds database charts chartkit reports)
  file(GLOB_RECURSE _files "${SRC}/${dir}/*.cpp" "${SRC}/${dir}/*.h")
  foreach(f IN LISTS _files)
    get_filename_component(_name "${f}" NAME_WE)
    if(_name STREQUAL "chartviewer")
      continue()
    endif()
    file(STRINGS "${f}" _lines REGEX "^[ \t]*#[ \t]*include")
    foreach(l IN LISTS _lines)
      if(l MATCHES "\"(frame|kit|mainwindow|statistics|manager|filters|wheels|tools|app)/"
         OR l MATCHES "<Qt(Widgets|PrintSupport)/"
         OR l MATCHES "chartkit/chartviewer\\.h")
        string(APPEND _bad "${f}: ${l}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(_bad)
  message(FATAL_ERROR "window code included below the windows:\n${_bad}")
endif()
message(STATUS "layers clean")
