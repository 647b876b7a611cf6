# Builds tests/layering/uses_qt.cpp as a window unit (it must fail, for want
# of Qt's headers) and as part of the class library's Qt side (it must build).
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layering_as_window_unit
                RESULT_VARIABLE unit_result OUTPUT_VARIABLE unit_output ERROR_VARIABLE unit_output)
if(unit_result EQUAL 0)
  message(FATAL_ERROR "a window unit could include a Qt header")
endif()
if(NOT unit_output MATCHES "QWidget")
  message(FATAL_ERROR "the window unit failed for another reason than Qt's headers:\n${unit_output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layering_as_class_library
                RESULT_VARIABLE lib_result OUTPUT_VARIABLE lib_output ERROR_VARIABLE lib_output)
if(NOT lib_result EQUAL 0)
  message(FATAL_ERROR "the same source does not build beside the class library's Qt side:\n${lib_output}")
endif()
