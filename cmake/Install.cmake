# The headers, the libraries and a CMake package: find_package(ORUcalc [COMPONENTS qt]).

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(header_folder ${CMAKE_INSTALL_INCLUDEDIR}/ORUcalc)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/ORUcalc)

install(DIRECTORY include/orucalc model platform res DESTINATION ${header_folder}
  FILES_MATCHING PATTERN *.h PATTERN pictures EXCLUDE)

set_target_properties(platform model ORUcalc qt PROPERTIES INSTALL_RPATH $ORIGIN)
target_compile_features(platform PUBLIC cxx_std_20)

# The windows are a set of their own, so that a host without them needs no Qt.
install(TARGETS platform model ORUcalc EXPORT ORUcalcTargets INCLUDES DESTINATION ${header_folder})
install(TARGETS qt EXPORT ORUcalcQtTargets)
foreach(targets ORUcalcTargets ORUcalcQtTargets)
  install(EXPORT ${targets} NAMESPACE ORUcalc:: DESTINATION ${package_folder})
endforeach()

write_basic_package_version_file(ORUcalcConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ORUcalcConfig.cmake ${PROJECT_BINARY_DIR}/ORUcalcConfigVersion.cmake
  DESTINATION ${package_folder})
