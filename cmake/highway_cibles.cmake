# SPDX-License-Identifier: MIT
# Whatever Highway needs so that it compiles under this build's flags, in
# mathvaleurs_highway_definitions and mathvaleurs_highway_options: every unit
# that includes Highway (the kernels, the per-target tests) takes the same,
# so that they agree on the targets compiled. Each need is found by asking
# Highway itself, with and without the fix, so a fix goes away with a
# Highway, or a compiler, that compiles without it:
#
# - Some releases of Highway (1.0.3, Debian 12's) test an undefined macro
#   where they decide whether AVX3_DL may be a dynamic target, so it never
#   is; a -march that makes AVX3_DL the static target (-march=native on an
#   AVX-512 processor with VBMI2 and VNNI, -march=sapphirerapids) then stops
#   at Highway's "best baseline should be included in dynamic targets".
#   Asking for AVX3_DL (HWY_WANT_AVX3_DL) puts it back.
# - Highway's RVV target is made of the compiler's RVV intrinsics, which
#   some compilers that take -march=rv64gcv lack (g++ 12): the target is
#   then left out, and the kernels take their one-lane path there.
# - On 32-bit ARM with a half-precision FPU (-mfpu=neon-vfpv4), Highway
#   declares its half-precision type as g++'s __fp16, which exists only once
#   a format is chosen. The library never computes in half precision: the
#   IEEE format, which Highway's own build takes there, changes none of its
#   code.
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
    set(options "")
    if(NOT mathvaleurs_hwy_tel_quel_${empreinte})
        # Each fix by its own, under a name of its own: a definition or an
        # option.
        set(essais avx3_dl rvv fp16)
        set(avx3_dl_definition HWY_WANT_AVX3_DL)
        set(rvv_definition HWY_DISABLED_TARGETS=HWY_RVV)
        set(fp16_option -mfp16-format=ieee)
        foreach(essai ${essais})
            set(CMAKE_REQUIRED_DEFINITIONS "")
            set(CMAKE_REQUIRED_FLAGS "${drapeaux}")
            if(DEFINED ${essai}_definition)
                set(CMAKE_REQUIRED_DEFINITIONS -D${${essai}_definition})
            else()
                string(APPEND CMAKE_REQUIRED_FLAGS " ${${essai}_option}")
            endif()
            check_cxx_source_compiles("${source}" mathvaleurs_hwy_${essai}_${empreinte})
            if(mathvaleurs_hwy_${essai}_${empreinte})
                set(definitions ${${essai}_definition})
                set(options ${${essai}_option})
                break()
            endif()
        endforeach()
        if(NOT definitions AND NOT options)
            cmake_pop_check_state()
            message(FATAL_ERROR "Highway does not compile with these flags (${CMAKE_CXX_FLAGS} "
                "${drapeaux}): see CMakeFiles/CMakeConfigureLog.yaml or CMakeError.log.")
        endif()
        message(STATUS "Highway needs ${definitions}${options} under these flags: "
            "given to the units that include it")
    endif()
    cmake_pop_check_state()
    set(mathvaleurs_highway_definitions ${definitions} PARENT_SCOPE)
    set(mathvaleurs_highway_options ${options} PARENT_SCOPE)
endfunction()
