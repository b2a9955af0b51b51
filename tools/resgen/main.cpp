// The resource generator: draws every picture of the manifest, renders every sound, copies the particle
// files, skeletons, word list and font, one folder per search path. Outputs whose sources did not change
// since the last run (same content hash) are left alone, and the work is spread over all cores.
#include "tools/resgen/manifest.h"
#include "tools/resgen/picture_files.h"
#include "tools/resgen/sound_files.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace resgen;

namespace {

// The only folders a picture or sound row may name, and the only ones that run creates and
// removeStale clears. A folder named in addCopyJobs must be listed here too, or its copies may
// have no directory to go to.
const std::vector<std::string> kFolders = {"Resources",  "Common",     "MainScreen",      "LevelScreen",
                                           "Sounds",     "Tools",      "BgItems",         "DustBinDirts",
                                           "NewDirts",   "WordGame",   "OtherActivities", "HalloweenViews",
                                           "Animations", "PuzzelView", "Lvl15_22"};

struct Options {
    fs::path assets, out, state, font;
    unsigned jobs = 0;
};

// One output file. make writes it to the path it is given, which is a temporary name ending in
// .part, so that extension does not tell the format. make runs later on a worker thread, so
// whatever it points to must outlive the workers.
struct Job {
    std::string folder, name;
    std::string key; // everything the output depends on
    std::function<void(const std::string& path)> make;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Throwing here keeps a missing source from being hashed as if it were an empty file.
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Folds each byte into a 64-bit number by XOR and a multiplication that wraps, and returns it as
// 16 hex digits, leading zeros included; the 17th char of the buffer is the terminator.
std::string hashText(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

bool isKnownFolder(const std::string& f) {
    return std::find(kFolders.begin(), kFolders.end(), f) != kFolders.end();
}

void copyTo(const fs::path& from, const std::string& path) {
    fs::copy_file(from, path, fs::copy_options::overwrite_existing);
}

// Works in two passes: the first gathers the atlas regions by page, the second makes one job for
// each row that is not a region. The jobs keep pointers into rows, so that vector must neither
// grow nor go away before the workers are done.
void addPictureJobs(const Options& opt, std::vector<Job>& jobs, const std::vector<PictureRow>& rows,
                    const std::string& manifestPath) {
    std::map<std::string, std::map<std::string, const PictureRow*>> regions; // atlas file -> region -> row
    for (const PictureRow& r : rows)
        if (isAtlasRegion(r)) regions[r.folder.substr(1)][r.name] = &r;
    for (const PictureRow& r : rows) {
        if (isAtlasRegion(r)) continue;
        if (!isKnownFolder(r.folder))
            throw std::runtime_error(manifestPath + ": line " + std::to_string(r.line) + ": unknown folder " +
                                     r.folder);
        std::string key = r.name + "|" + r.folder + "|" + std::to_string(r.width) + "x" +
                          std::to_string(r.height) + "|" + r.recipe;
        // A recipe "atlas hero.atlas" yields hero.atlas once its first six characters are cut. A
        // region lands on this page when its folder, without the first character, is that same
        // name.
        if (r.recipe.rfind("atlas ", 0) == 0) {
            std::string atlasName = r.recipe.substr(6);
            fs::path atlasPath = opt.assets / "skeletons" / atlasName;
            // The atlas file's content and its regions' recipes are part of the key, so changing
            // one region's recipe redraws the whole page.
            key += readFile(atlasPath);
            const auto& parts = regions[atlasName];
            for (const auto& [name, part] : parts)
                key += "|" + name + part->recipe + std::to_string(part->width);
            // parts is captured by value because regions is gone once this function returns.
            jobs.push_back({r.folder, r.name, key, [row = &r, atlasPath, parts](const std::string& path) {
                                writeAtlasPage(*row, atlasPath.string(), parts, path);
                            }});
        } else {
            jobs.push_back(
                {r.folder, r.name, key, [row = &r](const std::string& path) { writePicture(*row, path); }});
        }
    }
}

void addSoundJobs(const Options& opt, std::vector<Job>& jobs, const std::vector<SoundRow>& rows) {
    fs::path scratch = opt.state;
    for (const SoundRow& r : rows) {
        if (!isKnownFolder(r.folder))
            throw std::runtime_error("sounds: unknown folder " + r.folder + " for " + r.name);
        // Several workers may call renderSound at the same time, all with the state folder as
        // scratch.
        jobs.push_back(
            {r.folder, r.name, r.name + "|" + r.recipe, [row = &r, scratch](const std::string& path) {
                 writeMp3(renderSound(row->recipe, scratch.string()), path);
             }});
    }
}

void addCopyJob(std::vector<Job>& jobs, const std::string& folder, const fs::path& from,
                const std::string& name) {
    jobs.push_back(
        {folder, name, name + "|" + readFile(from), [from](const std::string& path) { copyTo(from, path); }});
}

// Missing particles, skeletons or word list give only a note, so a partial asset tree can still be
// processed; an unreadable font throws in readFile.
void addCopyJobs(const Options& opt, std::vector<Job>& jobs) {
    for (const char* dir : {"particles", "skeletons"}) {
        std::vector<fs::path> files;
        if (!fs::is_directory(opt.assets / dir)) {
            std::cout << "resources: note: " << (opt.assets / dir).string() << " does not exist yet\n";
            continue;
        }
        for (const auto& e : fs::directory_iterator(opt.assets / dir)) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        // The extension filter leaves other files, such as the skeletons' pages.txt, out of the
        // resources.
        for (const fs::path& p : files)
            if (p.extension() == ".plist" || p.extension() == ".json" || p.extension() == ".atlas")
                addCopyJob(jobs, "Animations", p, p.filename().string());
    }
    addCopyJob(jobs, "Resources", opt.font, "DroidSans-Bold.ttf");
    fs::path words = opt.assets / "words" / "Words.plist";
    if (fs::exists(words))
        addCopyJob(jobs, "WordGame", words, "Words.plist");
    else
        std::cout << "resources: note: " << words.string()
                  << " does not exist yet; the word list is skipped\n";
}

// Names must be unique over all folders, not just within one. emplace keeps the first entry when a
// name comes again, so the message can give both folders.
void checkUniqueNames(const std::vector<Job>& jobs) {
    std::map<std::string, std::string> seen;
    for (const Job& j : jobs) {
        auto [it, fresh] = seen.emplace(j.name, j.folder);
        if (!fresh)
            throw std::runtime_error(j.name + " is made twice (in " + it->second + " and " + j.folder + ")");
    }
}

// Files in the resource folders that no job makes any more (a renamed or moved picture) are removed,
// so that a name is never found in two folders.
void removeStale(const Options& opt, const std::vector<Job>& jobs) {
    std::set<std::string> wanted;
    for (const Job& j : jobs) wanted.insert(j.folder + "/" + j.name);
    for (const std::string& folder : kFolders) {
        fs::path dir = opt.out / folder;
        if (!fs::exists(dir)) continue;
        // This also clears .part files left by a run that was cut short. Stamps in the state
        // folder stay, which does no harm to a file that returns: runJob wants the target as well
        // before it skips a job.
        for (const auto& e : fs::directory_iterator(dir))
            if (!wanted.count(folder + "/" + e.path().filename().string())) fs::remove(e.path());
    }
}

// Shared by all workers: the counters are atomic, while errors is changed only under lock. run
// reads them after joining the workers, so it takes no lock.
struct Tally {
    std::atomic<int> made{0}, kept{0};
    std::mutex lock;
    std::vector<std::string> errors;
};

// Brings one output up to date. It is kept only if both the file and its stamp exist and the stamp
// holds the current hash. An exception from make goes into the tally, and the other jobs carry on.
void runJob(const Options& opt, const Job& job, const std::string& toolHash, Tally& tally) {
    fs::path target = opt.out / job.folder / job.name;
    fs::path stamp = opt.state / job.folder / (job.name + ".hash");
    std::string hash = hashText(toolHash + "\n" + job.key);
    std::error_code ec;
    if (fs::exists(target, ec) && fs::exists(stamp, ec)) {
        std::ifstream in(stamp);
        std::string old;
        std::getline(in, old);
        if (old == hash) {
            ++tally.kept;
            return;
        }
    }
    try {
        fs::path temp = target;
        // The output gets its real name only when make has finished, and the stamp is written
        // after that. A run stopped between the two leaves an old stamp or none, so the next run
        // makes the file again.
        temp += ".part";
        job.make(temp.string());
        fs::rename(temp, target);
        std::ofstream(stamp) << hash << "\n";
        ++tally.made;
    } catch (const std::exception& e) {
        std::lock_guard<std::mutex> guard(tally.lock);
        tally.errors.push_back(job.folder + "/" + job.name + ": " + e.what());
    }
}

Options parseOptions(int argc, char** argv) {
    Options opt;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--assets")
            opt.assets = v;
        else if (k == "--out")
            opt.out = v;
        else if (k == "--state")
            opt.state = v;
        else if (k == "--font")
            opt.font = v;
        else if (k == "--jobs")
            opt.jobs = static_cast<unsigned>(std::stoul(v));
        else
            throw std::runtime_error("unknown option " + k);
    }
    if (opt.assets.empty() || opt.out.empty() || opt.state.empty() || opt.font.empty())
        throw std::runtime_error(
            "usage: resgen --assets DIR --out DIR --state DIR --font FILE.ttf [--jobs N]");
    if (!fs::exists(opt.font))
        throw std::runtime_error(opt.font.string() + ": font not found (install fonts-dejavu-core)");
    return opt;
}

int run(int argc, char** argv) {
    auto start = std::chrono::steady_clock::now();
    Options opt = parseOptions(argc, argv);
    std::string manifestPath = (opt.assets / "manifest.txt").string();
    std::vector<PictureRow> pictures = readPictureManifest(manifestPath);
    // The skeletons' atlas pages are listed beside the skeletons, in the manifest's format.
    fs::path pages = opt.assets / "skeletons" / "pages.txt";
    if (fs::exists(pages)) {
        std::vector<PictureRow> more = readPictureManifest(pages.string());
        // The rows are joined before addPictureJobs takes pointers to them; growing the vector
        // later could leave those pointers dangling.
        pictures.insert(pictures.end(), more.begin(), more.end());
    }
    std::vector<SoundRow> sounds = readSoundList((opt.assets / "sounds.txt").string());
    std::vector<Job> jobs;
    addPictureJobs(opt, jobs, pictures, manifestPath);
    addSoundJobs(opt, jobs, sounds);
    addCopyJobs(opt, jobs);
    // A bad row or a doubled name throws before removeStale deletes anything.
    checkUniqueNames(jobs);
    for (const std::string& f : kFolders)
        fs::create_directories(opt.out / f), fs::create_directories(opt.state / f);
    removeStale(opt, jobs);

    // A new generator may draw differently, so its own bytes are part of every output's hash.
    std::string toolHash = hashText(readFile("/proc/self/exe"));
    // Slow jobs (speech, long music, big backgrounds) first, so the threads finish together.
    std::vector<const Job*> order;
    for (const Job& j : jobs) order.push_back(&j);
    // For a.png, b.mp3 and c.jpg the weights 0, 2 and 1 give the order b, c, a; jobs of equal
    // weight keep their place in the list.
    std::stable_sort(order.begin(), order.end(), [](const Job* a, const Job* b) {
        auto weight = [](const Job* j) {
            return j->name.ends_with(".mp3") ? 2 : j->name.ends_with(".jpg") ? 1 : 0;
        };
        return weight(a) > weight(b);
    });
    Tally tally;
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
    unsigned n = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < n; ++t)
        workers.emplace_back([&] {
            // next++ hands each index to one worker only, so the list needs no lock; a worker ends
            // when its index is past the last job.
            for (size_t i = next++; i < order.size(); i = next++) runJob(opt, *order[i], toolHash, tally);
        });
    for (auto& w : workers) w.join();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "resources: " << tally.made << " made, " << tally.kept << " up to date, "
              << tally.errors.size() << " failed, in " << seconds << " s on " << n << " threads\n";
    for (const std::string& e : tally.errors) std::cerr << "resources: error: " << e << "\n";
    return tally.errors.empty() ? 0 : 1;
}

// Cairo's and fontconfig's caches are let go at the end, so that a leak checker sees only our own.
int finish(int code) {
    // Cairo goes first because its font caches can hold fontconfig objects. run has returned or
    // thrown by now, so no drawing may follow.
    cairo_debug_reset_static_data();
    FcFini();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return finish(run(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "resources: error: " << e.what() << "\n";
        return finish(1);
    }
}
