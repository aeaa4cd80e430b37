/*
 * Keeps paid transactions and owned products in memory and mirrors them to a folder, one file per
 * transaction and one list for ownership. The constructor reads back what an earlier run left, Pay
 * adds a transaction, Finish removes it and AddOwned extends the list. Memory changes first, so a
 * failed write costs persistence and not the current run. With an empty folder name nothing
 * touches the disk.
 */
#include "sdk/local/StoreLedger.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace sdk {
namespace fs = std::filesystem;
namespace {

constexpr const char* TransactionPrefix = "transaction-";
constexpr const char* TransactionSuffix = ".json";
constexpr const char* OwnedFile = "owned.json";

bool ReadJson(const fs::path& path, engine::OrderedJson& value, std::string& error) {
  std::string text;
  return engine::ReadTextFile(path.string(), text, error) && engine::JsonRecord::Parse(text, value, error);
}

// Makes a rename or an unlink in `folder` durable.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

StoreLedger::StoreLedger(std::string storeFolder) : folder(std::move(storeFolder)) {
  if (folder.empty()) return;
  std::error_code ec;
  // With the error code, a missing folder gives an empty loop instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The suffix test also passes over leftovers of WriteWhole, whose names end in .json.tmp.
    if (name.rfind(TransactionPrefix, 0) != 0 || !name.ends_with(TransactionSuffix)) continue;
    engine::OrderedJson record;
    std::string error;
    if (!ReadJson(entry.path(), record, error) || !record.is_object() || !record["transaction"].is_string() ||
        !record["product"].is_string()) {
      engine::Log::Warning("store: " + entry.path().string() + " is not a transaction (" +
                           (error.empty() ? "no transaction and product" : error) + "); left as it is");
      continue;
    }
    unfinished.push_back({record["transaction"].get<std::string>(), record["product"].get<std::string>()});
  }
  // Directory order is unspecified. The ids begin with zero-padded milliseconds, so sorting them
  // as text puts the oldest payment first.
  std::sort(unfinished.begin(), unfinished.end(),
            [](const Transaction& a, const Transaction& b) { return a.Id < b.Id; });

  const fs::path ownedPath = fs::path(folder) / OwnedFile;
  if (!fs::exists(ownedPath, ec)) return;
  engine::OrderedJson list;
  std::string error;
  if (!ReadJson(ownedPath, list, error) || !list.is_array()) {
    engine::Log::Warning("store: " + ownedPath.string() + " is not a list of products (" + error + "); left as it is");
    return;
  }
  for (const engine::OrderedJson& product : list)
    if (product.is_string() && !Owns(product.get<std::string>())) owned.push_back(product.get<std::string>());
}

std::string StoreLedger::TransactionPath(const std::string& id) const {
  return (fs::path(folder) / (TransactionPrefix + id + TransactionSuffix)).string();
}

// The text goes to a neighbouring file that is flushed and then renamed over the target, so a
// crash leaves the old content or the new, and no half-written file under the real name.
bool StoreLedger::WriteWhole(const std::string& path, const std::string& text) const {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const std::string aside = path + ".tmp";
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // The call stands before && so that it, like the close below, runs even after a failed write and
  // the descriptor is released.
  written = ::fsync(fd) == 0 && written;
  written = ::close(fd) == 0 && written;
  if (!written || std::rename(aside.c_str(), path.c_str()) != 0) {
    std::remove(aside.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

StoreLedger::Transaction StoreLedger::Pay(const std::string& product) {
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  char id[48];
  // Fifteen digits of milliseconds and a per-run counter: 1700000000000 with the first payment
  // gives 001700000000000-0001. The counter separates payments within one millisecond and wraps to
  // 0000 at the ten-thousandth.
  std::snprintf(id, sizeof id, "%015lld-%04d", static_cast<long long>(now.count()), ++paidThisRun % 10000);
  Transaction transaction{id, product};
  unfinished.push_back(transaction);
  if (folder.empty()) return transaction;
  engine::OrderedJson record = {{"transaction", transaction.Id}, {"product", product}};
  if (!WriteWhole(TransactionPath(transaction.Id), engine::JsonRecord::Dump(record)))
    engine::Log::Warning("store: cannot write the transaction " + transaction.Id + " to " + folder +
                         "; it is kept for this run only");
  return transaction;
}

void StoreLedger::Finish(const std::string& transactionId) {
  std::erase_if(unfinished, [&](const Transaction& t) { return t.Id == transactionId; });
  if (folder.empty()) return;
  std::error_code ec;
  // An unknown id, or one whose file could not be written, removes nothing and needs no sync.
  if (fs::remove(TransactionPath(transactionId), ec)) SyncFolder(folder);
}

bool StoreLedger::Owns(const std::string& product) const {
  return std::find(owned.begin(), owned.end(), product) != owned.end();
}

void StoreLedger::AddOwned(const std::string& product) {
  // A product already owned costs no write; a new one rewrites the entire list.
  if (Owns(product)) return;
  owned.push_back(product);
  if (folder.empty()) return;
  if (!WriteWhole((fs::path(folder) / OwnedFile).string(), engine::JsonRecord::Dump(engine::OrderedJson(owned))))
    engine::Log::Warning("store: cannot write the owned products to " + folder + "; kept for this run only");
}

}  // namespace sdk
