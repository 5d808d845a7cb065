tikkel_bench(levels_bench levels_bench.cpp LIBS tikkel_match)
