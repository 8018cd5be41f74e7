# Writes the Debian symbols file of a shared library: every symbol it exports, by its mangled
# name (dpkg's tools and lintian read those without quoting), each with VERSION.
# Run with cmake -DNM=... -DLIBRARY=... -DSONAME=... -DPACKAGE=... -DDEV_PACKAGE=... -DVERSION=...
#   -DOUTPUT=... -P DebSymbolsFile.cmake
include("${CMAKE_CURRENT_LIST_DIR}/ExportedSymbols.cmake")
read_exported_symbols(${NM} ${LIBRARY} exported)

set(text "${SONAME} ${PACKAGE} #MINVER#\n* Build-Depends-Package: ${DEV_PACKAGE}\n")
foreach(symbol IN LISTS exported)
    string(APPEND text " ${symbol}@Base ${VERSION}\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
