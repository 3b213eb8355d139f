cmake_minimum_required(VERSION 3.25)

set(module "${CMAKE_CURRENT_LIST_DIR}/../../cmake/HomeUrl.cmake")

function(expect_refused url reason)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DONDAVEL_HOME_URL=${url}" -P "${module}"
                  RESULT_VARIABLE failed ERROR_VARIABLE complaint)
  if(NOT failed OR NOT complaint MATCHES "${reason}")
    message(SEND_ERROR "${url} should be refused with \"${reason}\", but got: ${complaint}")
  endif()
endfunction()

foreach(url "" "example.com" "http://example.com/" "https://" "https:///path" "https://:443/" "https://me:pw@a.test/")
  expect_refused("${url}" "not an absolute https URL")
endforeach()
foreach(url [[https://a.test/"]] "https://a.test/a b" [[https://a.test/\n]] "https://a.test/%zz" "https://ä.test/")
  expect_refused("${url}" "character that a URL cannot hold")
endforeach()
expect_refused("https://a.test:65536/" "port outside")

foreach(ONDAVEL_HOME_URL "https://a.test" "https://b.test/" "https://[::1]:8443/" "https://a.test/a%20b;c?d=(e)&f#g")
  include("${module}")
  if(ONDAVEL_APPLICATION_ID IN_LIST ids)
    message(SEND_ERROR "${ONDAVEL_HOME_URL} shares its application id with another home page")
  endif()
  list(APPEND ids "${ONDAVEL_APPLICATION_ID}")
endforeach()
