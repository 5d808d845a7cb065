tikkel_bench(render_bench ${CMAKE_CURRENT_SOURCE_DIR}/render_bench.cpp LIBS tikkel_engine)
