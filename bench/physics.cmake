tikkel_bench(physics_bench physics_bench.cpp LIBS tikkel_engine)
