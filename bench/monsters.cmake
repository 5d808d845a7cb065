tikkel_bench(monsters_bench monsters_bench.cpp LIBS tikkel_match)
