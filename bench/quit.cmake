tikkel_bench(quit_bench quit_bench.cpp LIBS tikkel_engine)
