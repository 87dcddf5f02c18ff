# The fuzz targets: fuzz/<name>.cpp, its seeds in fuzz/corpus/<name>/ and the inputs of faults
# found and mended in fuzz/regressions/<name>/. Shared by the fuzz build (fuzz/CMakeLists.txt) and
# the replay tests of the ordinary build (tests/fuzz/CMakeLists.txt).
set(RUVIZIZ_FUZZ_TARGETS
    csv_import
    import_mapping
    account_file
    font_embedding
    picture
    collection_check
    picture_archive)
set(RUVIZIZ_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
