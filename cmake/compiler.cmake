set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields out on purpose, all over the scenes.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# The same seed gives the same game on every processor only if no multiply and add are fused.
add_compile_options(-ffp-contract=off)

if(PLINKETT_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Every library is instrumented for the fuzzer's coverage; only the fuzzers link its main.
# Clang 14 cannot emit the check of indirect calls' types beside the coverage's tables, so that one is left out.
if(PLINKETT_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
