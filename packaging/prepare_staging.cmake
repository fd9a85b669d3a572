# Run by CPack on the staging tree before it is packed.  Programs are stripped
# the way Debian strips them (without the .comment and .note sections), then
# directories and programs become 0755 and all other files 0644, whatever the
# umask of the build.
if(NOT CPACK_TEMPORARY_INSTALL_DIRECTORY OR NOT IS_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
  message(FATAL_ERROR "no staging directory to prepare")
endif()

set(directory_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_SYMLINK "${entry}")
    continue()
  elseif(IS_DIRECTORY "${entry}")
    file(CHMOD "${entry}" PERMISSIONS ${directory_mode})
    continue()
  endif()
  file(READ "${entry}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")  # ELF
    execute_process(COMMAND "${CPACK_KORVESTA_STRIP}" --remove-section=.comment --remove-section=.note "${entry}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not strip ${entry}")
    endif()
    file(CHMOD "${entry}" PERMISSIONS ${directory_mode})
  else()
    file(CHMOD "${entry}" PERMISSIONS ${file_mode})
  endif()
endforeach()
