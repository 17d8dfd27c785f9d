# layer_headers(TARGET PATH...): the target's headers, each PATH a folder or a file under the
# source tree, reachable as "PATH/..." only from the target itself and from what links it. Each
# path is linked into an include folder of the target's own in the build tree, which is the
# target's public include folder; no target has the whole source tree as one.
function(layer_headers target)
  set(root ${PROJECT_BINARY_DIR}/headers/${target})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
