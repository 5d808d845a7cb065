tikkel_bench(night_bench night_bench.cpp LIBS tikkel_scenes tikkel_match)
