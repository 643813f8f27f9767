/*
 * Runs jobs as child processes and turns each child's end into a Finished. RunAll fills the free
 * slots through Start, waits for whichever child ends next and hands its status to Collect, which
 * reads the summary the child left. A job is tied to its child by the pid in RunAll's map and by
 * the folder RunFolder derives from it, which holds settings, log and summary. A job that cannot
 * start or ends badly still yields an entry, with error set and no result.
 */
#include "tools/lab/LabRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

extern char** environ;

namespace lab {
namespace fs = std::filesystem;

namespace {

// Start, RunArguments and Collect each work the path out anew, so it must depend on nothing but
// the job and the options. Level 2, strong, seed 7 gives L3-strong-seed7. Equal jobs share a
// folder that Start empties, so they must not run at the same time.
fs::path RunFolder(const Job& job, const RunnerOptions& options) {
  return fs::path(options.work) /
         ("L" + std::to_string(job.level + 1) + "-" + job.profile + "-seed" + std::to_string(job.seed));
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts the run's process; -1 with error set when it cannot start.
pid_t Start(const Job& job, const RunnerOptions& options, std::string& error) {
  const fs::path folder = RunFolder(job, options);
  std::error_code ec;
  // Clears what an earlier run left; otherwise Collect could take an old summary.json for this
  // run's.
  fs::remove_all(folder, ec);
  fs::create_directories(folder / "data", ec);
  // The level to play is the one the settings store says is current, as after the main menu.
  std::ofstream(folder / "data" / "settings.json") << nlohmann::json{{"ints", {{"BTD_CURRENT_LEVEL", job.level}}}}.dump()
                                                   << "\n";
  std::vector<std::string> args = RunArguments(job, options);
  // The program name goes in before argv is filled, because argv points into these strings and a
  // later insert would move them.
  args.insert(args.begin(), options.game);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const std::string log = (folder / "log.txt").string();
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The child carries these actions out in order, so stderr joins stdout after that already leads
  // to log.txt.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  // posix_spawn returns the error number itself, so strerror gets status and not errno.
  const int status = posix_spawn(&pid, options.game.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (status != 0) {
    error = "cannot start " + options.game + ": " + std::strerror(status);
    return -1;
  }
  return pid;
}

Finished Collect(const Job& job, const RunnerOptions& options, int waitStatus) {
  Finished f{job, std::nullopt, {}};
  const fs::path folder = RunFolder(job, options);
  // A child ended by a signal has no exit code and is reported as -1.
  if (!WIFEXITED(waitStatus) || WEXITSTATUS(waitStatus) != 0) {
    f.error = "the game ended with status " + std::to_string(WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1) +
              "; see " + (folder / "log.txt").string();
    return f;
  }
  // With exceptions off, broken text parses to a discarded value, which is no object, so
  // FromSummary refuses it. An absent file reads as empty text and ends the same way.
  const nlohmann::json summary = nlohmann::json::parse(ReadAll(folder / "summary.json"), nullptr, false);
  f.result = RunResult::FromSummary(summary, &f.error);
  if (f.result && f.result->level >= 0 && f.result->level != job.level)
    std::fprintf(stderr, "bonetide-lab: %s played level %d instead of %d\n", folder.string().c_str(), f.result->level + 1,
                 job.level + 1);
  // A run that ends before play begins has not seen its level: it is the one asked for.
  if (f.result && f.result->level < 0) f.result->level = job.level;
  if (f.result && f.result->profile != job.profile)
    std::fprintf(stderr, "bonetide-lab: %s played as %s instead of %s\n", folder.string().c_str(),
                 f.result->profile.c_str(), job.profile.c_str());
  if (f.result) {
    // The data folder holds a settings store and high scores per run: not needed any more.
    std::error_code ec;
    fs::remove_all(folder / "data", ec);
  } else {
    f.error = (folder / "summary.json").string() + ": " + f.error;
  }
  return f;
}

}  // namespace

std::vector<std::string> RunArguments(const Job& job, const RunnerOptions& options) {
  const fs::path folder = RunFolder(job, options);
  return {"--headless", "--scene", "piratebay", "--bot", job.profile, "--seed", std::to_string(job.seed), "--frames",
          std::to_string(options.frames), "--data-dir", (folder / "data").string(), "--run-summary",
          (folder / "summary.json").string()};
}

std::vector<Finished> RunAll(const std::vector<Job>& jobs, const RunnerOptions& options,
                             const std::function<void(const Finished&)>& done) {
  std::vector<Finished> finished;
  std::map<pid_t, Job> running;
  std::size_t next = 0;
  auto finish = [&](Finished f) {
    if (done) done(f);
    finished.push_back(std::move(f));
  };
  while (next < jobs.size() || !running.empty()) {
    // At least one slot stays open even when options.jobs is 0 or less; with none, no job would
    // ever start and the outer loop would not end.
    while (next < jobs.size() && static_cast<int>(running.size()) < std::max(1, options.jobs)) {
      std::string error;
      const pid_t pid = Start(jobs[next], options, error);
      if (pid < 0)
        finish({jobs[next], std::nullopt, error});
      else
        running[pid] = jobs[next];
      ++next;
    }
    // Nothing is running here only when the last jobs failed to start; the outer condition then
    // ends the loop.
    if (running.empty()) continue;
    int status = 0;
    const pid_t pid = ::waitpid(-1, &status, 0);
    if (pid < 0) {
      if (errno == EINTR) continue;
      break;  // no children left to wait for
    }
    auto it = running.find(pid);
    // waitpid(-1) takes any child of this process, so a pid that is not in the map is passed over.
    if (it == running.end()) continue;
    const Job job = it->second;
    running.erase(it);
    finish(Collect(job, options, status));
  }
  return finished;
}

}  // namespace lab
