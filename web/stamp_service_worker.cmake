# Writes the page's service worker from web/sw.js: the files it keeps, and the build's name,
# made from their contents, so that every change to any of them is a new build to install.
#   cmake -DPAGE_DIR=<page folder> -DTEMPLATE=web/sw.js -DFILES=index.html,game.js,...
#         -P web/stamp_service_worker.cmake   ->  <page folder>/sw.js
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(quoted "")
foreach(file ${FILES})
  if(NOT EXISTS ${PAGE_DIR}/${file})
    message(FATAL_ERROR "the page has no ${file} to keep")
  endif()
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 GATEHOLD_BUILD)
list(JOIN quoted ", " GATEHOLD_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
