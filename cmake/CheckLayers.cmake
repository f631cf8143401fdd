# Fails when a source file includes a header of a layer above its own, or includes a file by a
# path that climbs out of its folder with "..", the one way around the include roots that keep
# the layers apart when compiling. The layers, bottom up:
#   league            file formats, the file system, text fields, the team directory
#   roster            rosters, transfers, the league file store          (on league)
#   lines             the game roster, lines and line file               (on roster)
#   stats             the statistics file and report                     (on league)
#   session           the whole session and the actions across modules   (on lines and stats)
#   demo              the demo league and the builders of league files   (on lines and stats)
#   ui, app           the windows and the program                        (on everything)
# Run at configure time with SOURCE_DIR set (include()), or as `cmake -DSOURCE_DIR=... -P`.
set(MUR_LAYER_ALLOWS_league league)
set(MUR_LAYER_ALLOWS_roster league roster)
set(MUR_LAYER_ALLOWS_lines league roster lines)
set(MUR_LAYER_ALLOWS_stats league stats)
set(MUR_LAYER_ALLOWS_session league roster lines stats session)
set(MUR_LAYER_ALLOWS_demo league roster lines stats demo)
set(MUR_LAYER_ALLOWS_ui league roster lines stats session demo ui)
set(MUR_LAYER_ALLOWS_app league roster lines stats session demo ui app)

# The start of an include as the preprocessor reads it: blanks and tabs may stand before and
# after the "#" and after "include", or none at all ("  #  include  <...>", "#include\"...\"").
set(MUR_INCLUDE_START "^[ \t]*#[ \t]*include[ \t]*[\"<]")

function(mur_check_layers source_dir)
  set(faults "")
  foreach(layer league roster lines stats session demo ui app)
    file(GLOB_RECURSE files "${source_dir}/src/${layer}/*.h" "${source_dir}/src/${layer}/*.cpp")
    foreach(file ${files})
      file(RELATIVE_PATH name "${source_dir}" "${file}")
      file(STRINGS "${file}" climbing REGEX "${MUR_INCLUDE_START}[^\">]*\\.\\./")
      foreach(line ${climbing})
        string(APPEND faults "\n  ${name} includes a file by a path with \"..\": ${line}")
      endforeach()
      file(STRINGS "${file}" includes REGEX "${MUR_INCLUDE_START}[A-Za-z]+/")
      foreach(line ${includes})
        string(REGEX REPLACE "${MUR_INCLUDE_START}([A-Za-z]+)/.*" "\\1" used "${line}")
        list(FIND MUR_LAYER_ALLOWS_${layer} "${used}" allowed)
        if(allowed EQUAL -1 AND DEFINED MUR_LAYER_ALLOWS_${used})
          string(APPEND faults "\n  ${name} (layer ${layer}) includes a header of ${used}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "Includes that break the layers:${faults}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  mur_check_layers("${SOURCE_DIR}")
endif()
