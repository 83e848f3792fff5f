# cmake -DASSETS=DIR -DEXPECTED=FILE -P PruneAssets.cmake
# Deletes what the resource build no longer makes (a picture or level whose source is gone), so
# that neither the game nor an install finds it. EXPECTED lists the paths to keep, one a line,
# relative to DIR; a bitmap font's further pages (NAME_1.png ...) are kept with its first.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${EXPECTED}" keep)
file(GLOB_RECURSE present RELATIVE "${ASSETS}" "${ASSETS}/*")
foreach(file IN LISTS present)
  if(file IN_LIST keep)
    continue()
  endif()
  string(REGEX REPLACE "_[0-9]+\\.png$" ".png" first_page "${file}")
  if(NOT first_page STREQUAL file AND first_page IN_LIST keep)
    continue()
  endif()
  message(STATUS "Removing ${file}, which nothing makes any more")
  file(REMOVE "${ASSETS}/${file}")
endforeach()

# Folders left empty go as well, deepest first.
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${ASSETS}" "${ASSETS}/*")
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${ASSETS}/${folder}")
    file(GLOB inside "${ASSETS}/${folder}/*")
    if(NOT inside)
      file(REMOVE_RECURSE "${ASSETS}/${folder}")
    endif()
  endif()
endforeach()
