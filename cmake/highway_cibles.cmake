# SPDX-License-Identifier: MIT
# Whatever Highway needs defined so that it compiles under this build's flags,
# in mathvaleurs_highway_definitions: every unit that includes Highway (the
# kernels, the per-target test) takes the same, so that they agree on the
# targets compiled.
#
# Some releases of Highway (1.0.3, Debian 12's) test an undefined macro where
# they decide whether AVX3_DL may be a dynamic target, so it never is; a
# -march that makes AVX3_DL the static target (-march=native on an AVX-512
# processor with VBMI2 and VNNI, -march=sapphirerapids) then stops at
# Highway's "best baseline should be included in dynamic targets". Asking for
# AVX3_DL (HWY_WANT_AVX3_DL) puts it back. The test asks Highway itself, so
# the definition goes away with a Highway that compiles without it.
include(CheckCXXSourceCompiles)
include(CMakePushCheckState)

function(mathvaleurs_highway_cibles)
    # The flags the kernels will see: CMAKE_CXX_FLAGS (which the check takes
    # itself), the build type's, and the directory's own plain options.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    get_directory_property(options COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "\\$<")
    string(JOIN " " drapeaux ${CMAKE_CXX_FLAGS_${type}} ${options})
    # A result per set of flags, so that a cache kept across a change of
    # flags does not answer for the old ones.
    string(MD5 empreinte "${CMAKE_CXX_COMPILER} ${CMAKE_CXX_FLAGS} ${drapeaux}")
    set(source "#include <hwy/highway.h>\nint main() { return 0; }\n")
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_FLAGS "${drapeaux}")
    set(CMAKE_REQUIRED_LIBRARIES hwy::hwy)
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("${source}" mathvaleurs_hwy_tel_quel_${empreinte})
    set(definitions "")
    if(NOT mathvaleurs_hwy_tel_quel_${empreinte})
        set(CMAKE_REQUIRED_DEFINITIONS -DHWY_WANT_AVX3_DL)
        check_cxx_source_compiles("${source}" mathvaleurs_hwy_avx3_dl_${empreinte})
        if(NOT mathvaleurs_hwy_avx3_dl_${empreinte})
            cmake_pop_check_state()
            message(FATAL_ERROR "Highway does not compile with these flags (${CMAKE_CXX_FLAGS} "
                "${drapeaux}): see CMakeFiles/CMakeConfigureLog.yaml or CMakeError.log.")
        endif()
        set(definitions HWY_WANT_AVX3_DL)
        message(STATUS "Highway needs HWY_WANT_AVX3_DL under these flags: defined for the kernels")
    endif()
    cmake_pop_check_state()
    set(mathvaleurs_highway_definitions ${definitions} PARENT_SCOPE)
endfunction()
