// Feeds arbitrary bytes as a --services file over the shipped defaults: the
// result is either a configuration whose every declared key reads, or an error
// that names the file; it never throws or crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "sdk/ServiceConfig.h"

namespace {

const std::string& Defaults() {
  static const std::string text = [] {
    std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/config/services.json");
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  sdk::ServiceConfig::LoadResult result = sdk::ServiceConfig::Load("services.json", Defaults(), "fuzz.json", text);
  if (!result.Config) {
    if (result.Error.rfind("fuzz.json: ", 0) != 0) std::abort();  // the defaults are fine: the fault is the input's
    return 0;
  }
  // A merged result passes the complete check again and reads every kind.
  if (sdk::ServiceSchema().Check(result.Config->Document(), true)) std::abort();
  (void)result.Config->Number("mediation.initSeconds");
  (void)result.Config->Sizes("second.native.images");
  (void)result.Config->Size("mediation.safeArea");
  return 0;
}
