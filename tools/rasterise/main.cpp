// rasterise OUTPUT FOLDER...: renders the drawings below the folders into PNG files below OUTPUT.

#include "drawings.h"
#include "render.h"

#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <thread>

namespace pebpeb::rasterise {
namespace {

namespace fs = std::filesystem;

/// For each picture of the last run, the hash of the text that it was rendered from.
using Ledger = std::map<std::string, std::size_t>;

struct Job {
    const Drawing* drawing = nullptr;
    std::string picture;
    int scale = 1;
    /// Stays 0 unless the picture is up to date.
    std::size_t hash = 0;
};

Ledger readLedger(const fs::path& path) {
    Ledger ledger;
    std::ifstream file(path);
    std::string picture;
    for (std::size_t hash = 0; file >> std::quoted(picture) >> hash;) ledger[picture] = hash;
    return ledger;
}

void writeLedger(const fs::path& path, const std::vector<Job>& jobs) {
    std::ofstream file(path);
    for (const Job& job : jobs) file << std::quoted(job.picture) << ' ' << job.hash << '\n';
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<Job> listJobs(const Drawings& drawings) {
    std::vector<Job> jobs;
    for (const auto& [name, drawing] : drawings) {
        if (name.starts_with("parts/")) continue;
        jobs.push_back({&drawing, name + ".png", 1});
        if (drawing.wantsTwin()) jobs.push_back({&drawing, name + "@2x.png", 2});
    }
    return jobs;
}

void removeOrphans(const fs::path& output, Ledger ledger, const std::vector<Job>& jobs) {
    for (const Job& job : jobs) ledger.erase(job.picture);
    for (const auto& [picture, hash] : ledger) fs::remove(output / picture);
}

/// Reports a failure and carries on, so that one run names every broken source.
bool runJob(Job& job, const Drawings& drawings, const Ledger& ledger, const fs::path& output) {
    try {
        const std::string svg = assemble(*job.drawing, drawings);
        const std::size_t hash = std::hash<std::string>{}(svg);
        const fs::path file = output / job.picture;
        const auto last = ledger.find(job.picture);
        if (last == ledger.end() || last->second != hash || !exists(file)) {
            create_directories(file.parent_path());
            renderPng(svg, job.scale, file);
        }
        job.hash = hash;
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", job.drawing->file, error.what());
        return false;
    }
}

void onEveryCore(const auto& work) {
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
}

bool renderAll(const fs::path& output, const std::vector<std::string>& folders) {
    const fs::path ledgerFile = output / "pictures.ledger";
    const Drawings drawings = readDrawings(folders);
    const Ledger ledger = readLedger(ledgerFile);
    std::vector<Job> jobs = listJobs(drawings);

    create_directories(output);
    removeOrphans(output, ledger, jobs);
    // A run that is cut short must not leave a ledger that vouches for pictures it has since overwritten.
    writeLedger(ledgerFile, jobs);

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> allSound = true;
    onEveryCore([&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            if (!runJob(jobs[i], drawings, ledger, output)) allSound = false;
    });
    writeLedger(ledgerFile, jobs);
    return allSound;
}

} // namespace
} // namespace pebpeb::rasterise

int main(int argc, char** argv) {
    try {
        if (argc < 3) throw std::runtime_error("usage: rasterise OUTPUT FOLDER...");
        return pebpeb::rasterise::renderAll(argv[1], {argv + 2, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
