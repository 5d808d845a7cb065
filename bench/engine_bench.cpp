// Frame costs of the engine core: component updates and routine resumes.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace tikkel {
namespace {

class Counter : public Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// One frame with 10 000 active components, each with an Update; reports the cost per update.
void BM_ComponentUpdate(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) CreateGameObject("Counter")->AddComponent<Counter>();
    engine.StepHeadless();
    for (auto _ : state) engine.StepHeadless();
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComponentUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Waiter : public Component {
public:
    void Start() override {
        StartRoutine([](int& resumes) -> Routine {
            while (true) {
                co_await NextFrame{};
                ++resumes;
            }
        }(resumes));
    }
    int resumes = 0;
};

// One frame with 10 000 routines each resumed once; reports the cost per resume (empty components
// contribute their update calls too, measured above).
void BM_RoutineResume(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) CreateGameObject("Waiter")->AddComponent<Waiter>();
    engine.StepHeadless();
    engine.StepHeadless();
    for (auto _ : state) engine.StepHeadless();
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tikkel
