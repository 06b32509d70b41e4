# The DORAK import as a whole with its companion "….pers.dat"
# (import_fuzz_entry.h); seeds and the inputs that once failed in
# import_corpus/, replayed by the corpus tests.  Its oracle aborts the
# fuzzer on a fixed person's case that the fuzzed file changed:
#   cmake --build build/fuzz --target fuzz_dorak_import
#   TMPDIR=/dev/shm build/fuzz/tools/fuzz/fuzz_dorak_import -dict=tools/fuzz/itm.dict -workers=4 -jobs=4 \
#       <scratch corpus folder> tools/fuzz/import_corpus
add_library(zv_fuzz_import_entry STATIC import_fuzz_entry.cpp)
target_include_directories(zv_fuzz_import_entry PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zv_fuzz_import_entry PUBLIC zv_exchange)

if(ZV_BUILD_FUZZ)
  add_executable(fuzz_dorak_import fuzz_dorak_import.cpp)
  # The libraries under test are those of the itm entry, instrumented above.
  target_compile_options(zv_fuzz_import_entry PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
  target_compile_options(fuzz_dorak_import PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_dorak_import PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_dorak_import PRIVATE zv_fuzz_import_entry)
  add_dependencies(zv_fuzz_targets fuzz_dorak_import)
endif()

if(ZV_BUILD_TESTS)
  target_sources(zv_fuzz_corpus_tests PRIVATE import_fuzz_corpus_test.cpp)
  target_link_libraries(zv_fuzz_corpus_tests PRIVATE zv_fuzz_import_entry)
endif()
