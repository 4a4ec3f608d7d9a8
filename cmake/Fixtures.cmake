# The shared fixtures: the folder VANTREL_FIXTURES names, else the fixtures of the shared
# folder beside the checkout in source_dir, else none (the tests that need them say so and
# skip). No machine's own path is assumed: a clone elsewhere finds them only these two ways.
function(vantrel_find_fixtures result source_dir)
  set(found "$ENV{VANTREL_FIXTURES}")
  if(NOT found AND EXISTS ${source_dir}/../shared/fixtures)
    get_filename_component(found ${source_dir}/../shared/fixtures ABSOLUTE)
  endif()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()
