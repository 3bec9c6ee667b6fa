# Writes the uninstaller's list of what the installer puts in the program folder: a Delete for
# each file of YIGIN, then an RMDir for each of its folders, deepest first, all relative to
# $INSTDIR. Usage: cmake -DYIGIN=<folder> -DLISTE=<.nsh to write> -P kaldirma_listesi.cmake
file(GLOB_RECURSE dosyalar RELATIVE "${YIGIN}" LIST_DIRECTORIES false "${YIGIN}/*")
file(GLOB_RECURSE klasorler RELATIVE "${YIGIN}" LIST_DIRECTORIES true "${YIGIN}/*")
list(REMOVE_ITEM klasorler ${dosyalar})
list(SORT dosyalar)
# In reverse order a folder comes after everything inside it.
list(SORT klasorler)
list(REVERSE klasorler)
set(satirlar "")
foreach(dosya IN LISTS dosyalar)
  string(REPLACE "/" "\\" dosya "${dosya}")
  string(APPEND satirlar "Delete \"$INSTDIR\\${dosya}\"\n")
endforeach()
foreach(klasor IN LISTS klasorler)
  string(REPLACE "/" "\\" klasor "${klasor}")
  string(APPEND satirlar "RMDir \"$INSTDIR\\${klasor}\"\n")
endforeach()
file(WRITE "${LISTE}" "${satirlar}")
