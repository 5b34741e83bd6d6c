# Which layer may include which (the table in CONTRIBUTING.md) is held by the
# compiler. A layer's headers are included by their path from the top of the
# tree ("surface/core/form.h"), but every layer gets an include root of its
# own in the build tree that holds that layer's folder alone (a link to it).
# A target sees the roots of the layers it links and no others, so an include
# that reaches up a layer does not compile.

# marlix_layer(TARGET FOLDER): TARGET is the layer in FOLDER (a path from the
# top of the tree); whoever links TARGET may include FOLDER's headers.
function(marlix_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
