#pragma once
// Appends what the game asks of a platform service, and what the service
// answers, as JSON lines to a file in the data folder (ads.jsonl,
// analytics.jsonl, ...), one line per event:
//
//   {"t":12.5,"event":"mediation.rewarded.show","params":{"placement":"Hint"}}
//
// where t is the game clock in seconds. A person or a test reads the file to
// see what was sent and received. The data folder is the one the stored
// settings live in; without stored settings nothing is written.
#include <nlohmann/json.hpp>
#include <string>

namespace sdk {

class EventLog {
 public:
  explicit EventLog(std::string fileName) : fileName(std::move(fileName)) {}

  // Appends one line; a file that cannot be written is logged once and skipped.
  void Write(const std::string& event, const nlohmann::ordered_json& params = nlohmann::ordered_json::object());

  // The file's full path in the current data folder; empty when there is none.
  std::string FilePath() const;
  // The folder of the current world's stored settings; empty when there are none.
  static std::string DataFolder();

 private:
  std::string fileName;
  bool warned = false;
};

}  // namespace sdk
