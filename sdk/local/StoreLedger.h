#pragma once
// What the local store keeps on disk, as a real store keeps it on its side:
// every paid transaction in a file of its own (transaction-<id>.json) until the
// game finishes it, and the non-consumables the account owns (owned.json). A
// file reaches the disk whole before it counts (written aside, synced, then
// renamed into place), so a game killed at any moment finds each payment
// either recorded or never made.
//
// The folder is created when the first file is written. Without a folder
// (no data folder) the ledger keeps everything in memory for the run.
#include <string>
#include <vector>

namespace sdk {

class StoreLedger {
 public:
  struct Transaction {
    std::string Id;  // orders transactions by payment time
    std::string Product;
  };

  // Reads the transactions and the owned products left in `folder`.
  explicit StoreLedger(std::string folder);

  // A new transaction of `product`, recorded before it returns; the log says
  // when it could only be kept in memory.
  Transaction Pay(const std::string& product);
  // The game has what the transaction bought: its file goes.
  void Finish(const std::string& transactionId);
  // The unfinished transactions, oldest first.
  const std::vector<Transaction>& Unfinished() const { return unfinished; }

  bool Owns(const std::string& product) const;
  // Recorded on disk before it returns, like a payment.
  void AddOwned(const std::string& product);
  const std::vector<std::string>& Owned() const { return owned; }

  const std::string& Folder() const { return folder; }

 private:
  std::string TransactionPath(const std::string& id) const;
  // Writes `text` to `path` so that it is there whole or not at all.
  bool WriteWhole(const std::string& path, const std::string& text) const;

  std::string folder;
  std::vector<Transaction> unfinished;
  std::vector<std::string> owned;
  int paidThisRun = 0;
};

}  // namespace sdk
