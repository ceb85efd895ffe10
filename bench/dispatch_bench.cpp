// Request dispatch and registration speed. The dispatch index is an exact-match
// hash lookup, so a request for the last registered variable should cost about the
// same as one for the first; the ratio last/first is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "refhost/host.h"

namespace {

refhost::Host& registeredHost() {
    static refhost::Host* host = [] {
        auto* h = new refhost::Host;
        h->loadModule(QRV_MODULE_PATH);
        h->registerAll();
        return h;
    }();
    return *host;
}

void varRequest(benchmark::State& state, const char* name) {
    auto& host = registeredHost();
    auto k = host.kernel();
    auto cm = host.componentModel();
    auto dm = host.dataModel();
    auto obj = plat::Ptr<plat::IUnknown>(static_cast<plat::IUnknown*>(host.item(name)->itemView()))
                   .query<host::IDDVariable>();
    std::string n = name;
    for (auto _ : state) {
        // Validity requests dispatch by name like attribute requests; the two
        // variables carry the same kind of validity procedure.
        benchmark::DoNotOptimize(dm->ComputeVarValidity(k, cm, n, obj));
    }
}

void BM_FirstVariable(benchmark::State& state) { varRequest(state, "KyrDeviceType"); }
void BM_LastVariable(benchmark::State& state) { varRequest(state, "__QRV__DTM_is_online"); }
void BM_FullRegistration(benchmark::State& state) {
    for (auto _ : state) {
        refhost::Host host;
        host.loadModule(QRV_MODULE_PATH);
        auto r = host.registerAll();
        if (!r.ok()) state.SkipWithError("registration failed");
    }
}

BENCHMARK(BM_FirstVariable);
BENCHMARK(BM_LastVariable);
BENCHMARK(BM_FullRegistration)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto first = reporter.times.find("BM_FirstVariable");
    auto last = reporter.times.find("BM_LastVariable");
    if (first != reporter.times.end() && last != reporter.times.end() && first->second > 0)
        std::printf("ratio last/first variable request: %.2f\n", last->second / first->second);
    benchmark::Shutdown();
    return 0;
}
