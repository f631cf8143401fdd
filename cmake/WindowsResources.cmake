# The emblem as mur-gm.exe's icon (one .ico of the sizes the Linux desktop gets as PNG files) and
# its version information, compiled into the program by windres.
function(mur_add_windows_resources target)
  set(sizes 16 32 48 64 128 256)
  set(pictures)
  foreach(size IN LISTS sizes)
    list(APPEND pictures ${PROJECT_SOURCE_DIR}/packaging/icons/mur-gm-${size}.png)
  endforeach()
  find_program(MUR_CONVERT convert REQUIRED)
  set(MUR_WINDOWS_ICON ${PROJECT_BINARY_DIR}/packaging/windows/mur-gm.ico)
  add_custom_command(OUTPUT ${MUR_WINDOWS_ICON}
                     COMMAND ${MUR_CONVERT} ${pictures} ${MUR_WINDOWS_ICON}
                     DEPENDS ${pictures} VERBATIM)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/mur-gm.rc.in
                 ${PROJECT_BINARY_DIR}/packaging/windows/mur-gm.rc @ONLY)
  target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/packaging/windows/mur-gm.rc)
  set_source_files_properties(${PROJECT_BINARY_DIR}/packaging/windows/mur-gm.rc PROPERTIES
                              OBJECT_DEPENDS ${MUR_WINDOWS_ICON})
  target_link_libraries(${target} PRIVATE shell32)
endfunction()
