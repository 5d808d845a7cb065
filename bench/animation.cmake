tikkel_bench(animation_bench ${CMAKE_CURRENT_SOURCE_DIR}/animation_bench.cpp LIBS tikkel_engine)
