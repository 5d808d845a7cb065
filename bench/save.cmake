# One save of the player's record, flush to disk included.
tikkel_bench(save_bench save_bench.cpp LIBS tikkel_data)
