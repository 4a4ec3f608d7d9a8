# Run as a script: cmake -DWORK_DIR=<an empty scratch folder> -P FixturesLookupTest.cmake
# Where the build looks for the shared fixtures, for checkouts with and without a shared
# folder beside them, with and without VANTREL_FIXTURES.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Fixtures.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(alone ${WORK_DIR}/alone/checkout)
set(beside ${WORK_DIR}/beside/checkout)
file(MAKE_DIRECTORY ${alone} ${beside} ${WORK_DIR}/beside/shared/fixtures ${WORK_DIR}/named)

function(expect_fixtures source_dir environment expected)
  if(environment)
    set(ENV{VANTREL_FIXTURES} ${environment})
  else()
    unset(ENV{VANTREL_FIXTURES})
  endif()
  vantrel_find_fixtures(found ${source_dir})
  if(NOT found STREQUAL expected)
    message(SEND_ERROR "checkout ${source_dir}, VANTREL_FIXTURES \"${environment}\": "
                       "found \"${found}\", expected \"${expected}\"")
  endif()
endfunction()

expect_fixtures(${alone} "" "")
expect_fixtures(${beside} "" ${WORK_DIR}/beside/shared/fixtures)
expect_fixtures(${alone} ${WORK_DIR}/named ${WORK_DIR}/named)
expect_fixtures(${beside} ${WORK_DIR}/named ${WORK_DIR}/named)
