/*
 * Keeps a short sorted list of scores per board in static memory, mirrors it to a text file and
 * reports scores to the game services when signed in. SubmitScore inserts, sorts, trims and saves
 * before it reports; the answer arrives in ScoreReported, which finds the entry through the last
 * reported board and score. Load reads the file through Parse and hands the result to
 * MergeIntoMemory, falling back on the backup copy. The lists are static, so they outlive the
 * component, whose OnCreate sets the board ids and loads.
 */
#include "services/Leaderboards.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <sstream>

#include "engine/DurableFile.h"
#include "engine/GameServicesClient.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

// Limits of a file we are willing to read: far above anything the game writes.
constexpr std::size_t kMaxFileBytes = 256 * 1024;
constexpr long long kMaxBoards = 64;
constexpr long long kMaxEntries = 10000;

// Hands out the text line by line and counts the lines, so that an error from Parse can name the
// place. A read past the end leaves the count at the last line read.
class LineReader {
 public:
  explicit LineReader(const std::string& text) : _in(text) {}
  int Line() const { return _line; }
  bool Next(std::string& line) {
    if (!std::getline(_in, line)) return false;
    ++_line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }
  std::optional<long long> Integer(long long min, long long max) {
    std::string line;
    if (!Next(line)) return std::nullopt;
    long long value = 0;
    const char* end = line.data() + line.size();
    auto [ptr, ec] = std::from_chars(line.data(), end, value);
    // The whole line must be the number: "12 " or "12x" stops from_chars before the end and is
    // refused, as are an empty line and a number too large for long long.
    if (ec != std::errc() || ptr != end || line.empty() || value < min || value > max) return std::nullopt;
    return value;
  }
  std::optional<bool> Truth() {
    std::string line;
    if (!Next(line)) return std::nullopt;
    if (line == "True") return true;
    if (line == "False") return false;
    return std::nullopt;
  }

 private:
  std::istringstream _in;
  int _line = 0;
};

}  // namespace

void Leaderboards::Describe(engine::FieldBuilder<Leaderboards>& f) {
  f.Field("_boardIds", &Leaderboards::_boardIds);  // game-services board id per board index
}

void Leaderboards::OnCreate() {
  _instance = this;
  if (!_boardIds.empty()) _androidLeaderboardID = _boardIds;
  Load();
}

void Leaderboards::OnDestroyed() {
  // Another component may have become the instance since, so a component clears the reference only
  // when it is its own.
  if (_instance.Get() == this) _instance.Reset();
}

void Leaderboards::SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }

// An unset folder means the settings store's folder, while one set to the empty path stays empty.
// An empty result tells Load and Save to leave the disk alone.
std::filesystem::path Leaderboards::FilePath() {
  std::filesystem::path folder = _folder ? *_folder : engine::Settings::Store().File().parent_path();
  return folder.empty() ? folder : folder / kFileName;
}

void Leaderboards::Reset() {
  _localScores = Boards(1);
  _totalBoards = 1;
  _lastReportedLeadeboard = _lastReportedScore = 0;
  _folder.reset();
}

std::string Leaderboards::BoardId(int leaderboard) {
  if (leaderboard < 0 || leaderboard >= static_cast<int>(_androidLeaderboardID.size())) return "";
  return _androidLeaderboardID[static_cast<std::size_t>(leaderboard)];
}

// One value per line: version, number of boards, then for each board its entry count and two lines
// per entry. One board with 50 reported and 30 not gives 1, 1, 2, 50, True, 30, False. Parse reads
// the same order, so the two must change together.
std::string Leaderboards::Serialize(const Boards& boards) {
  std::string out = std::to_string(_version) + "\n" + std::to_string(boards.size()) + "\n";
  for (const auto& board : boards) {
    out += std::to_string(board.size()) + "\n";
    for (const ScoreData& entry : board)
      out += std::to_string(entry.Score) + "\n" + (entry.Reported ? "True" : "False") + "\n";
  }
  return out;
}

std::optional<Leaderboards::Boards> Leaderboards::Parse(const std::string& text, std::string* error) {
  auto fail = [&](const LineReader& reader, const std::string& what) -> std::optional<Boards> {
    if (error) *error = "line " + std::to_string(reader.Line()) + ": " + what;
    return std::nullopt;
  };
  LineReader reader(text);
  if (text.size() > kMaxFileBytes) return fail(reader, "file too large");
  const auto version = reader.Integer(0, 1);
  if (!version) return fail(reader, "unknown format version");
  const auto boardCount = reader.Integer(0, kMaxBoards);
  if (!boardCount) return fail(reader, "bad number of boards");
  Boards boards(static_cast<std::size_t>(*boardCount));
  for (auto& board : boards) {
    const auto entries = reader.Integer(0, kMaxEntries);
    if (!entries) return fail(reader, "bad number of scores");
    for (long long i = 0; i < *entries; ++i) {
      const auto score = reader.Integer(INT_MIN, INT_MAX);
      if (!score) return fail(reader, "score is not a whole number");
      ScoreData entry{static_cast<int>(*score), false};
      // Version 0 has only the score line per entry, so its scores load as unreported.
      if (*version == 1) {
        const auto reported = reader.Truth();
        if (!reported) return fail(reader, "reported flag is not True or False");
        entry.Reported = *reported;
      }
      board.push_back(entry);
    }
  }
  return boards;
}

// The loaded boards replace memory, but an entry only memory holds (a save that failed) stays.
void Leaderboards::MergeIntoMemory(const Boards& loaded) {
  Boards merged = loaded;
  if (merged.size() < _localScores.size()) merged.resize(_localScores.size());
  // Each score value ends up as often as on the side that holds it more often. With 50, 30 in the
  // file and 50, 50, 20 in memory, the first 50 uses up the file's one, the second 50 and the 20
  // are added, and the result is 50, 50, 30, 20. Plain appending would double the scores when the
  // same file is loaded again.
  for (std::size_t b = 0; b < _localScores.size(); ++b) {
    std::map<int, int> inFile;
    for (const ScoreData& e : merged[b]) ++inFile[e.Score];
    for (const ScoreData& e : _localScores[b])
      if (inFile[e.Score]-- <= 0) merged[b].push_back(e);
    // A score accepted online stays marked even if the file was written before the answer came.
    for (const ScoreData& e : _localScores[b])
      if (e.Reported)
        for (ScoreData& m : merged[b])
          if (m.Score == e.Score) m.Reported = true;
    std::stable_sort(merged[b].begin(), merged[b].end(), SortDescending);
    if (static_cast<int>(merged[b].size()) > _maxScoresPerLeaderboard)
      merged[b].resize(static_cast<std::size_t>(_maxScoresPerLeaderboard));
  }
  _localScores = std::move(merged);
}

void Leaderboards::Load() {
  const std::filesystem::path file = FilePath();
  if (file.empty()) return;
  const std::filesystem::path backupFile = engine::BackupPathOf(file);
  std::error_code ec;
  const bool present = std::filesystem::exists(file, ec);
  // Having neither file nor backup is normal on a first start, so nothing is logged. A backup
  // alone goes on, with "is missing" as the logged reason.
  if (!present && !std::filesystem::exists(backupFile, ec)) return;
  std::string error = "is missing";
  std::optional<Boards> boards;
  if (present) {
    auto text = engine::ReadWholeFile(file);
    boards = text ? Parse(*text, &error) : std::nullopt;
    if (!text) error = "cannot be read";
  }
  if (boards) return MergeIntoMemory(*boards);
  // A bad or missing file falls back on its last good copy, which is written back at once so
  // the scores it holds are there at the next start too.
  std::string aside;
  // Done before Save below writes a new file under the same name.
  if (present) aside = "; set aside as " + engine::SetAside(file).string();
  std::optional<Boards> backup;
  if (auto backupText = engine::ReadWholeFile(backupFile)) backup = Parse(*backupText, nullptr);
  engine::Log("Leaderboards: " + file.string() + " " + error + aside +
              (backup ? ", restored from " + backupFile.string() : ", scores kept in memory"));
  if (!backup) return;
  MergeIntoMemory(*backup);
  Save();
}

void Leaderboards::Save() {
  const std::filesystem::path file = FilePath();
  if (file.empty()) return;
  if (!engine::WriteFileDurably(file, Serialize(_localScores)))
    engine::Log("Leaderboards: " + file.string() + " could not be written; scores kept in memory");
}

void Leaderboards::SubmitScore(int leaderboard, std::int64_t score, bool descending, bool storeLocal) {
  // Stored scores are int, so 3000000000 is kept as 2147483647, while the online board is sent the
  // full value.
  const int value = static_cast<int>(std::clamp<std::int64_t>(score, INT_MIN, INT_MAX));
  if (storeLocal && leaderboard >= 0 && leaderboard < std::max(_totalBoards, static_cast<int>(_localScores.size()))) {
    if (static_cast<int>(_localScores.size()) < _totalBoards) _localScores.resize(static_cast<std::size_t>(_totalBoards));
    auto& board = _localScores[static_cast<std::size_t>(leaderboard)];
    board.push_back({value, false});
    // The stable sort puts the new entry behind equal older ones. On a full descending board
    // ending in 30, a new 30 is therefore the one cut off, while a 35 pushes the old 30 out.
    std::stable_sort(board.begin(), board.end(), descending ? SortDescending : SortAscending);
    while (static_cast<int>(board.size()) > _maxScoresPerLeaderboard) board.pop_back();
    Save();
  }
  engine::GameServicesClient& client = engine::GameServices::Client();
  if (!client.IsSignedIn()) return;
  // ScoreReported gets nothing but a success flag, so the board and the clamped value are noted
  // before the client can answer.
  _lastReportedLeadeboard = leaderboard;
  _lastReportedScore = value;
  client.ReportScore(BoardId(leaderboard), score, ScoreReported);
}

// A failed report leaves the entry unmarked, which is what ShowLeaderboard looks for later.
// Entries with the same score are marked together, since only the value identifies them.
void Leaderboards::ScoreReported(bool success) {
  if (!success || _lastReportedLeadeboard < 0 || _lastReportedLeadeboard >= static_cast<int>(_localScores.size()))
    return;
  for (ScoreData& entry : _localScores[static_cast<std::size_t>(_lastReportedLeadeboard)])
    if (entry.Score == _lastReportedScore) entry.Reported = true;
}

int Leaderboards::GetHighScore(int leaderboardIndex) {
  if (leaderboardIndex < 0 || leaderboardIndex >= static_cast<int>(_localScores.size())) return 0;
  const auto& board = _localScores[static_cast<std::size_t>(leaderboardIndex)];
  return board.empty() ? 0 : board.front().Score;
}

// The sign-in result is ignored: ShowLeaderboard comes back here with authenticate false, so a
// refused sign-in ends quietly instead of asking again.
void Leaderboards::ShowLeaderboards(bool authenticate) {
  engine::GameServicesClient& client = engine::GameServices::Client();
  if (client.IsSignedIn())
    client.ShowLeaderboard();
  else if (authenticate)
    client.SignIn([](bool) { ShowLeaderboard(); });
}

void Leaderboards::ShowLeaderboard() {
  if (!_localScores.empty())
    for (const ScoreData& entry : _localScores[0])
      if (!entry.Reported) {
        // Nothing is stored here because the score is already in the list and would be added
        // twice. One entry is offered per call.
        SubmitScore(0, entry.Score, true, false);
        break;
      }
  ShowLeaderboards(false);
}
