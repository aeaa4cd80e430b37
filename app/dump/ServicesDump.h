#pragma once
// The platform services' fields of the state dump: "store", "remote" and
// "leaderboard". Field names are a contract documented in docs/SCRIPTING.md.
namespace app {

class StateDump;

void AddServicesSections(StateDump& dump);

}  // namespace app
