tikkel_bench(balance_bench balance_bench.cpp LIBS tikkel_balance)
