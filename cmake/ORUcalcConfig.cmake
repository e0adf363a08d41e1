# Defines ORUcalc::ORUcalc, and with the component qt also ORUcalc::qt.

include(${CMAKE_CURRENT_LIST_DIR}/ORUcalcTargets.cmake)

if(qt IN_LIST ORUcalc_FIND_COMPONENTS)
  include(CMakeFindDependencyMacro)
  find_dependency(Qt6 COMPONENTS Widgets Svg)
  include(${CMAKE_CURRENT_LIST_DIR}/ORUcalcQtTargets.cmake)
endif()
