tikkel_bench(match_bench match_bench.cpp LIBS tikkel_match)
