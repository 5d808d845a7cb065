tikkel_bench(ui_bench ${CMAKE_CURRENT_SOURCE_DIR}/ui_bench.cpp LIBS tikkel_engine)
